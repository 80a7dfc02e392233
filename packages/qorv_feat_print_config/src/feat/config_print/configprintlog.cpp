/*
 * Defines the logging category that the template code's warnings go to.
 */
#include "configprintlog.h"

namespace qorv {
Q_LOGGING_CATEGORY(lcPrintTemplates, "qorv.print.templates")
} // namespace qorv
