#pragma once

#include <QLoggingCategory>
#include <QString>

namespace qorv {

Q_DECLARE_LOGGING_CATEGORY(lcApp)

/// The shared console logger: caught errors and short diagnostics at error level; no log file.
class Logger
{
public:
    static void error(const QString &text);
};

} // namespace qorv
