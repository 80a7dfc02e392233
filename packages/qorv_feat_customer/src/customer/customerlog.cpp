/*
 * Defines the logging category that the customer package's sources write to.
 */
#include "customerlog.h"

namespace qorv::customer {

Q_LOGGING_CATEGORY(lcCustomer, "qorv.customer")

} // namespace qorv::customer
