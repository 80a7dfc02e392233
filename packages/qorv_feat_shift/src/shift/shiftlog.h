#pragma once

#include <QLoggingCategory>

namespace qorv::shift {

/// The shift package's one logging category, "qorv.shift".
Q_DECLARE_LOGGING_CATEGORY(lcShift)

} // namespace qorv::shift
