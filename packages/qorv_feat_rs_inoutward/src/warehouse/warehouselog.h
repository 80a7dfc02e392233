#pragma once

#include <QLoggingCategory>

namespace qorv::warehouse {

/// The warehouse package's one logging category, "qorv.warehouse".
Q_DECLARE_LOGGING_CATEGORY(lcWarehouse)

} // namespace qorv::warehouse
