#pragma once

#include <QLoggingCategory>

namespace qorv {

/// The shared order views and editors.
Q_DECLARE_LOGGING_CATEGORY(lcOrderComponent)

} // namespace qorv
