#pragma once

#include <QLoggingCategory>

namespace qorv {

/// The bill filter sheet.
Q_DECLARE_LOGGING_CATEGORY(lcBillFilter)

} // namespace qorv
