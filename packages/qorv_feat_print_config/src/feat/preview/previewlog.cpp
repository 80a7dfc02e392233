/*
 * Defines the logging category that the print preview's messages go to.
 */
#include "previewlog.h"

namespace qorv {
Q_LOGGING_CATEGORY(lcPreview, "qorv.print.preview")
} // namespace qorv
