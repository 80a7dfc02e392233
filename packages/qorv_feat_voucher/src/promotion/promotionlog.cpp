/*
 * Holds the one definition behind the category declared in the header.
 */
#include "promotionlog.h"

namespace qorv::promotion {

Q_LOGGING_CATEGORY(lcPromotion, "qorv.promotion")

} // namespace qorv::promotion
