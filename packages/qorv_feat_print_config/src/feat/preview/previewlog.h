/*
 * Declares the print preview's logging category so that several sources can share it.
 */
#pragma once

#include <QLoggingCategory>

namespace qorv {
Q_DECLARE_LOGGING_CATEGORY(lcPreview)
} // namespace qorv
