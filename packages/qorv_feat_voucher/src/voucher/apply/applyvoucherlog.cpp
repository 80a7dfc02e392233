/*
 * Defines the logging category that the apply sheet's repository writes its warnings to.
 */
#include "applyvoucherlog.h"

namespace qorv::voucher {

Q_LOGGING_CATEGORY(lcApplyVoucher, "qorv.voucher.apply")

} // namespace qorv::voucher
