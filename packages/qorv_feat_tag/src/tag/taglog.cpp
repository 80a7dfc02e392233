#include "taglog.h"

namespace qorv::tag {

Q_LOGGING_CATEGORY(lcTag, "qorv.tag")

} // namespace qorv::tag
