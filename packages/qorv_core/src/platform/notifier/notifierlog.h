/*
 * Declares the notification log category for the sources that write to it.
 */
#pragma once

#include <QLoggingCategory>

namespace qorv {
Q_DECLARE_LOGGING_CATEGORY(lcNotifier)
} // namespace qorv
