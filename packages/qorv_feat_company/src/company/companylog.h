#pragma once

#include <QLoggingCategory>

namespace qorv::company {

/// The company-management package's one logging category, "qorv.company".
Q_DECLARE_LOGGING_CATEGORY(lcCompany)

} // namespace qorv::company
