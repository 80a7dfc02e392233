#include "routepagesetting.h"

#include "configaccount/controller/configaccountctrlimp.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "popup/showpopup.h"
#include "utils/basicfunction.h"

#include <QPointer>

namespace qorv {

namespace {
// The link page opens only for a user granted "1801". Otherwise the page shows no form, none of
// the session's e-invoice values is read, and the refusal's close button leaves the page.
QObject *openConfigAccount(const QVariant &)
{
    if (ConfigAccountCtrlImp::isLinkGranted())
        return ConfigAccountCtrlImp::obtain();
    auto *refused = Registry::instance().put<ConfigAccountCtl>(
        makeShared<ConfigAccountCtrlImp>(false), QStringLiteral("refused"));
    const QPointer<QObject> page(refused);
    ShowPopup::showDialogNotification(BasicFunction::kRefusedMessage, [page] {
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
        {RoutePageSetting::configAccountRoute,
            QUrl(QStringLiteral("qrc:/Qorv/Setting/qml/configaccount/ConfigAccountPage.qml")), &openConfigAccount},
    };
}

} // namespace qorv
