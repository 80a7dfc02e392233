/*
 * Defines the log category that the D-Bus and tray backends write to.
 */
#include "notifierlog.h"

namespace qorv {
Q_LOGGING_CATEGORY(lcNotifier, "qorv.core.notifier")
} // namespace qorv
