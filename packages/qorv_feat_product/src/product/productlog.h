#pragma once

#include <QLoggingCategory>

namespace qorv::product {

/// The product package's one logging category, "qorv.product".
Q_DECLARE_LOGGING_CATEGORY(lcProduct)

} // namespace qorv::product
