#pragma once

#include <QString>

namespace qorv {

class AppRegistration;

/// The notification package has no route of its own: the main frame shows its list as a tab.
struct RoutePageNotification
{
    /// The shared name of the notification list's tab page.
    static inline const QString tabPage = QStringLiteral("Notification/NotificationPage");
};

/// Registers the notification package: the tab page it shares.
void registerNotification(AppRegistration &app);

} // namespace qorv
