/*
 * Defines the logging category "qorv.employee", which the role picker uses for refused store
 * pages.
 */
#include "stafflog.h"

namespace qorv::employee {

Q_LOGGING_CATEGORY(lcEmployee, "qorv.employee")

} // namespace qorv::employee
