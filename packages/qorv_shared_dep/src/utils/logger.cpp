/*
 * Writes each message unquoted at critical level under one logging category.
 */
#include "logger.h"

namespace qorv {

Q_LOGGING_CATEGORY(lcApp, "tillora")

void Logger::error(const QString &text)
{
    qCCritical(lcApp).noquote() << text;
}

} // namespace qorv
