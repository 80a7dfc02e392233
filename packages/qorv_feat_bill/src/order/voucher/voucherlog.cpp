/*
 * Defines the lcVoucher logging category once, under the name that filter rules match.
 */
#include "voucherlog.h"

namespace qorv {

Q_LOGGING_CATEGORY(lcVoucher, "qorv.bill.voucher")

} // namespace qorv
