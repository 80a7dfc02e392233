/*
 * Defines the logging category that the header declares, named "qorv.setting".
 */
#include "storesettingslog.h"

namespace qorv {

Q_LOGGING_CATEGORY(lcStoreSettings, "qorv.setting")

} // namespace qorv
