#pragma once

#include <QLoggingCategory>

namespace qorv::customer {

/// The customer package's one logging category, "qorv.customer".
Q_DECLARE_LOGGING_CATEGORY(lcCustomer)

} // namespace qorv::customer
