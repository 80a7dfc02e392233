#pragma once

#include <QLoggingCategory>

namespace qorv {

/// The topping picker and the topping lines.
Q_DECLARE_LOGGING_CATEGORY(lcTopping)

} // namespace qorv
