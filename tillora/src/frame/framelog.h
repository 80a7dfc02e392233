#pragma once

#include <QLoggingCategory>

namespace qorv {
/// The main frame's and the home screen's log.
Q_DECLARE_LOGGING_CATEGORY(lcFrame)
} // namespace qorv
