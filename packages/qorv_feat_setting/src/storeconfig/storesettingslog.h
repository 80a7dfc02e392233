#pragma once

#include <QLoggingCategory>

namespace qorv {

/// The settings package's log ("qorv.setting") as the store configuration and the e-invoice link
/// write to it.
Q_DECLARE_LOGGING_CATEGORY(lcStoreSettings)

} // namespace qorv
