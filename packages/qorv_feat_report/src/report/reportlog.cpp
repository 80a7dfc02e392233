/*
 * Defines the category that the package's sources log through.
 */
#include "reportlog.h"

namespace qorv::report {

Q_LOGGING_CATEGORY(lcReport, "qorv.report")

} // namespace qorv::report
