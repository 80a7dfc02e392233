#pragma once

#include <QString>

namespace qorv {

/// One desktop notification as the application asks for it. The texts are plain text: a backend
/// whose server reads markup escapes them.
struct DesktopNotification
{
    QString title;
    QString body;
    /// The application's own identifier, reported back when the user clicks it.
    QString id;
};

} // namespace qorv
