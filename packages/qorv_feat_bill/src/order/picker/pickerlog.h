#pragma once

#include <QLoggingCategory>

namespace qorv {

/// The product-group page and the customer picker.
Q_DECLARE_LOGGING_CATEGORY(lcPicker)

} // namespace qorv
