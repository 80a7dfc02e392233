#pragma once

#include <QLoggingCategory>

namespace qorv::voucher {

/// The simple-voucher side's one logging category, "qorv.voucher".
Q_DECLARE_LOGGING_CATEGORY(lcVoucher)

} // namespace qorv::voucher
