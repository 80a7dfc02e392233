/*
 * Defines the logging category that the header declares for the package.
 */
#include "invoicelog.h"

namespace qorv::invoice {

Q_LOGGING_CATEGORY(lcInvoice, "qorv.invoice")

} // namespace qorv::invoice
