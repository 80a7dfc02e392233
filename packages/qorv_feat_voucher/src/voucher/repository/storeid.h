#pragma once

#include <functional>
#include <optional>

#include <QtGlobal>

namespace qorv::voucher {

/// Gives the session's store when a request is written (none before a login).
using StoreId = std::function<std::optional<qint64>()>;

/// The store of the application box (`key_com_id`), read anew at every call.
[[nodiscard]] StoreId sessionStoreId();

} // namespace qorv::voucher
