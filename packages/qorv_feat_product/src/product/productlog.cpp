/*
 * Holds the one definition behind the logging category its header declares.
 */
#include "productlog.h"

namespace qorv::product {

Q_LOGGING_CATEGORY(lcProduct, "qorv.product")

} // namespace qorv::product
