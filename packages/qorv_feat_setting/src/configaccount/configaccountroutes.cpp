#include "routepagesetting.h"

#include "configaccount/controller/configaccountctrlimp.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "utils/basicfunction.h"

#include <QPointer>
#include <QTimer>

namespace qorv {

namespace {
// The link page opens only for a user granted "1801": otherwise the refusal shows and the page
// leaves at once, before any of the session's e-invoice values is read.
QObject *openConfigAccount(const QVariant &)
{
    if (ConfigAccountCtrlImp::isLinkGranted())
        return ConfigAccountCtrlImp::obtain();
    BasicFunction::basicComponentFunction({}, false, true);
    auto *refused = Registry::instance().put<ConfigAccountCtl>(makeShared<ConfigAccountCtrlImp>(false),
                                                               QStringLiteral("refused"));
    const QPointer<QObject> page(refused);
    QTimer::singleShot(0, refused, [page] {
        const RouteEntry *top = Router::instance().top();
        if (page && top && top->controller() == page)
            Router::instance().back();
    });
    return refused;
}
} // namespace

QList<RouteDef> configAccountRoutes()
{
    return {
        {QStringLiteral("/configAccount"), QUrl(QStringLiteral("qrc:/Qorv/Setting/qml/configaccount/ConfigAccountPage.qml")),
         &openConfigAccount},
    };
}

} // namespace qorv
