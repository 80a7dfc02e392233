/*
 * Defines the logging category that the topping code writes to.
 */
#include "toppinglog.h"

namespace qorv {

Q_LOGGING_CATEGORY(lcTopping, "qorv.bill.topping")

} // namespace qorv
