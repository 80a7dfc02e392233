#pragma once

#include <QLoggingCategory>

namespace qorv::tag {

/// The member-card package's one logging category, "qorv.tag".
Q_DECLARE_LOGGING_CATEGORY(lcTag)

} // namespace qorv::tag
