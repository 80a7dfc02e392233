/*
 * Defines the logging category, whose output can be filtered by "qorv.bill.offline".
 */
#include "offlinelog.h"

namespace qorv {

Q_LOGGING_CATEGORY(lcOffline, "qorv.bill.offline")

} // namespace qorv
