/*
 * Declares the logging category shared by template editing and ticket filling.
 */
#pragma once

#include <QLoggingCategory>

namespace qorv {
Q_DECLARE_LOGGING_CATEGORY(lcPrintTemplates)
} // namespace qorv
