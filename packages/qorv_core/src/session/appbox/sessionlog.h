#pragma once

#include <QLoggingCategory>

namespace qorv {
/// The session's log: what failed, never a password or a token.
Q_DECLARE_LOGGING_CATEGORY(lcSession)
} // namespace qorv
