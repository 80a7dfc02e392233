#pragma once

#include <QLoggingCategory>

namespace qorv {

/// The voucher page and the promotions of a bill.
Q_DECLARE_LOGGING_CATEGORY(lcVoucher)

} // namespace qorv
