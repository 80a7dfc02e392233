#include "voucherlog.h"

namespace qorv::voucher {

// Defines the logging category used for the voucher repositories' "not sent" warnings.
Q_LOGGING_CATEGORY(lcVoucher, "qorv.voucher")

} // namespace qorv::voucher
