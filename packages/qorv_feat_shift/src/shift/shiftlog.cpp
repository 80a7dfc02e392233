/*
 * Defines the logging category that the shift controllers write their debug lines to.
 */
#include "shiftlog.h"

namespace qorv::shift {

Q_LOGGING_CATEGORY(lcShift, "qorv.shift")

} // namespace qorv::shift
