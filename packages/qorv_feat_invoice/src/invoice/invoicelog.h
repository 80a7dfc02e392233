#pragma once

#include <QLoggingCategory>

namespace qorv::invoice {

/// The invoice package's one logging category, "qorv.invoice".
Q_DECLARE_LOGGING_CATEGORY(lcInvoice)

} // namespace qorv::invoice
