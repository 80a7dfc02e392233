#pragma once

#include <QLoggingCategory>

namespace qorv::voucher {

/// The simple-voucher apply sheet's logging category, "qorv.voucher.apply".
Q_DECLARE_LOGGING_CATEGORY(lcApplyVoucher)

} // namespace qorv::voucher
