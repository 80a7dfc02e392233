#include "framelog.h"

namespace qorv {
Q_LOGGING_CATEGORY(lcFrame, "tillora.frame")
} // namespace qorv
