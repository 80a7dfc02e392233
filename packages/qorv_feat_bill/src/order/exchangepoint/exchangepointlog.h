#pragma once

#include <QLoggingCategory>

namespace qorv {

/// The exchange of member-card points for card money.
Q_DECLARE_LOGGING_CATEGORY(lcExchangePoint)

} // namespace qorv
