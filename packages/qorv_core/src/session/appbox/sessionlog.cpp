#include "sessionlog.h"

namespace qorv {
Q_LOGGING_CATEGORY(lcSession, "qorv.session")
} // namespace qorv
