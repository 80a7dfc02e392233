#include "pendingscreen.h"

#include "platform/registry/registry.h"

namespace qorv {

RouteDef PendingScreen::route(const QString &name, const QString &screen)
{
    return {name, QUrl(QStringLiteral("qrc:/Qorv/Core/qml/pending/PendingPage.qml")), [name, screen](const QVariant &) {
                // Lives in the page's registry scope, like a controller.
                return Registry::instance().put(makeShared<PendingScreen>(screen), name);
            }};
}

} // namespace qorv
