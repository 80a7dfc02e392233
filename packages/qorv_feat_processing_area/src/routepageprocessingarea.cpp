#include "routepageprocessingarea.h"

#include "controller/processingareactrlimp.h"
#include "controller/processingareadetailctrlimp.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageProcessingArea::route()
{
    // The list: side by side with the detail on a tablet or desktop (whose pane controller the
    // route makes with the list's, from its argument), the list alone on a phone.
    // The detail: an area to edit (its record), or nothing to create; a phone's list opens it.
    return {
        {ProcessingAreaCtrlImp::kListRoute,
            QUrl(QStringLiteral("qrc:/Qorv/ProcessingArea/qml/processingarea/ProcessingAreaListScreen.qml")),
            [](const QVariant &args) -> QObject * { return ProcessingAreaCtrlImp::obtain(args); }},
        {ProcessingAreaCtrlImp::kDetailRoute,
            QUrl(QStringLiteral("qrc:/Qorv/ProcessingArea/qml/processingarea/ProcessingAreaDetailPage.qml")),
            [](const QVariant &args) -> QObject * { return ProcessingAreaDetailCtrlImp::obtain(args); }},
    };
}

void registerProcessingArea(AppRegistration &app)
{
    app.addRoutes(RoutePageProcessingArea::package, RoutePageProcessingArea::route());
}

} // namespace qorv
