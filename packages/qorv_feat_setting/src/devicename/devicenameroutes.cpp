/*
 * Declares the device-name route. Its factory registers a new controller under the abstract
 * DeviceNameCtrl type, made with true so that leaving goes back in the router.
 */
#include "routepagesetting.h"

#include "controller/devicenamectrlimp.h"

namespace qorv {

QUrl deviceNamePageFile()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Setting/qml/devicename/DeviceNamePage.qml"));
}

QList<RouteDef> deviceNameRoutes()
{
    return {
        {RoutePageSetting::deviceNameRoute, deviceNamePageFile(),
            [](const QVariant &) -> QObject * {
                return Registry::instance().put<DeviceNameCtrl>(makeShared<DeviceNameCtrlImp>(true));
            }},
    };
}

} // namespace qorv
