#pragma once

#include <QLoggingCategory>

namespace qorv::report {

/// The report package's one logging category, "qorv.report".
Q_DECLARE_LOGGING_CATEGORY(lcReport)

} // namespace qorv::report
