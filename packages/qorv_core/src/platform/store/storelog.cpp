#include "storelog.h"

namespace qorv {
Q_LOGGING_CATEGORY(lcStore, "qorv.core.store")
} // namespace qorv
