/*
 * Ties the shared name of the tab page to the QML file that draws it.
 */
#include "routepagenotification.h"

#include "platform/router/appregistration.h"

namespace qorv {

void registerNotification(AppRegistration &app)
{
    app.addPage(RoutePageNotification::tabPage,
        QUrl(QStringLiteral("qrc:/Qorv/Notification/qml/notification/NotificationPage.qml")));
}

} // namespace qorv
