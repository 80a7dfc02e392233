#pragma once

#include <QLoggingCategory>

namespace qorv {

/// The offline order store: its boxes, the offline bills and their numbering.
Q_DECLARE_LOGGING_CATEGORY(lcOffline)

} // namespace qorv
