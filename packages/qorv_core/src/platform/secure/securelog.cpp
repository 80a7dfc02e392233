#include "securelog.h"

namespace qorv {
Q_LOGGING_CATEGORY(lcSecure, "qorv.core.secure")
} // namespace qorv
