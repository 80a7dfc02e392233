/*
 * Defines the logging category that the point exchange writes its messages to.
 */
#include "exchangepointlog.h"

namespace qorv {

Q_LOGGING_CATEGORY(lcExchangePoint, "qorv.bill.exchangepoint")

} // namespace qorv
