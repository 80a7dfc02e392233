#include "routepagesetting.h"

#include "controller/devicenamectrlimp.h"

namespace qorv {

QList<RouteDef> deviceNameRoutes()
{
    return {
        {QStringLiteral("/deviceName"), QUrl(QStringLiteral("qrc:/Qorv/Setting/qml/devicename/DeviceNamePage.qml")),
            [](const QVariant &) -> QObject * {
                return Registry::instance().put<DeviceNameCtrl>(makeShared<DeviceNameCtrlImp>(true));
            }},
    };
}

} // namespace qorv
