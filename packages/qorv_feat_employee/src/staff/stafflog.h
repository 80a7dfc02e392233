#pragma once

#include <QLoggingCategory>

namespace qorv::employee {

/// The staff package's one logging category, "qorv.employee".
Q_DECLARE_LOGGING_CATEGORY(lcEmployee)

} // namespace qorv::employee
