/*
 * Defines the logging category that the bill filter's controller and sheet write their warnings
 * to.
 */
#include "filterbilllog.h"

namespace qorv {

Q_LOGGING_CATEGORY(lcBillFilter, "qorv.bill.filter")

} // namespace qorv
