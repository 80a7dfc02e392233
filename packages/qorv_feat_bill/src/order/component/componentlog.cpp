/*
 * Defines the logging category shared by the order components.
 */
#include "componentlog.h"

namespace qorv {

Q_LOGGING_CATEGORY(lcOrderComponent, "qorv.bill.component")

} // namespace qorv
