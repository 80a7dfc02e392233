#include "routepagesetting.h"

#include "controller/changepasswordctrimp.h"

namespace qorv {

QList<RouteDef> changePasswordRoutes()
{
    return {
        {RoutePageSetting::changePasswordRoute,
            QUrl(QStringLiteral("qrc:/Qorv/Setting/qml/changepassword/ChangePasswordPage.qml")),
            [](const QVariant &arguments) -> QObject * {
                // Any argument (the login passes true) is the forced change after a default password.
                const bool fromLogin = arguments.isValid() && !arguments.isNull();
                return Registry::instance().put<ChangePasswordCtr>(makeShared<ChangePasswordCtrImp>(fromLogin));
            }},
    };
}

} // namespace qorv
