#include "routepagearea.h"

#include "controller/reservationctrlimp.h"
#include "controller/tablectrlimp.h"
#include "platform/router/appregistration.h"
#include "utils/routepageorder.h"

namespace qorv {

QList<RouteDef> RoutePageArea::route()
{
    // The table page registers its controller by the abstract type, for the page's life; the
    // create-order screen asking for a table passes an argument.
    return {
        {RoutePageOrder::tableRoute, QUrl(QStringLiteral("qrc:/Qorv/Area/qml/table/TablePage.qml")),
            [](const QVariant &args) -> QObject * { return TableCtrlImp::obtain(args); }},
        // The reservation list registers its controller for the page's life; the phone's form
        // page serves the same one (opened alone, it registers one for its own life).
        {ReservationCtrlImp::kListRoute, QUrl(QStringLiteral("qrc:/Qorv/Area/qml/reservation/ReservationPage.qml")),
            [](const QVariant &) -> QObject * { return ReservationCtrlImp::findOrRegister(); }},
        {ReservationCtrlImp::kFormRoute,
            QUrl(QStringLiteral("qrc:/Qorv/Area/qml/reservation/CreateReservationPage.qml")),
            [](const QVariant &) -> QObject * { return ReservationCtrlImp::findOrRegister(); }},
    };
}

void registerArea(AppRegistration &app)
{
    app.addRoutes(RoutePageArea::package, RoutePageArea::route());
}

} // namespace qorv
