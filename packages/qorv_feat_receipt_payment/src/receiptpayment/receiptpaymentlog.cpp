/*
 * Defines the logging category once for the whole package, outside the header.
 */
#include "receiptpaymentlog.h"

namespace qorv::receiptpayment {

Q_LOGGING_CATEGORY(lcReceiptPayment, "qorv.receiptpayment")

} // namespace qorv::receiptpayment
