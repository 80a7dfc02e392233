#pragma once

#include <QLoggingCategory>

namespace qorv {

/// The bill detail: loading a bill and the actions on it.
Q_DECLARE_LOGGING_CATEGORY(lcOrderDetail)

} // namespace qorv
