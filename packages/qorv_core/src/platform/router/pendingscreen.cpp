#include "pendingscreen.h"

#include "platform/registry/registry.h"

namespace qorv {

QUrl PendingScreen::page()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Core/qml/pending/PendingPage.qml"));
}

RouteDef PendingScreen::route(const QString &name, const QString &screen)
{
    return {name, page(), [name, screen](const QVariant &) {
                // Lives in the page's registry scope, like a controller.
                return Registry::instance().put(makeShared<PendingScreen>(screen), name);
            }};
}

} // namespace qorv
