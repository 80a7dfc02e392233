/*
 * Holds the single definition behind the logging category that the header declares.
 */
#include "warehouselog.h"

namespace qorv::warehouse {

Q_LOGGING_CATEGORY(lcWarehouse, "qorv.warehouse")

} // namespace qorv::warehouse
