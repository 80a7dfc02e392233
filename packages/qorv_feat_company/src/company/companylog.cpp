/*
 * Defines the logging category that the header declares for the package.
 */
#include "companylog.h"

namespace qorv::company {

Q_LOGGING_CATEGORY(lcCompany, "qorv.company")

} // namespace qorv::company
