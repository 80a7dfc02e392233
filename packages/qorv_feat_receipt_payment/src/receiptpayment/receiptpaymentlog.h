#pragma once

#include <QLoggingCategory>

namespace qorv::receiptpayment {

/// The cash-book package's one logging category, "qorv.receiptpayment".
Q_DECLARE_LOGGING_CATEGORY(lcReceiptPayment)

} // namespace qorv::receiptpayment
