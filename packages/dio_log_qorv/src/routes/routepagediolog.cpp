/*
 * Connects the log pages to the application: it defines the list and detail routes, each with a
 * factory for its controller, and registers the interceptor with the request layer. The
 * interceptor, the list and the detail page all use the same pool instance.
 */
#include "routepagediolog.h"

#include "interceptor/qorvdiologinterceptor.h"
#include "list/httploglistctrl.h"
#include "page/logdetailctrl.h"
#include "utils/logpoolmanager.h"

#include "platform/registry/registry.h"
#include "platform/router/appregistration.h"
#include "request/baserequest.h"

namespace qorv {

namespace {
/// Each page has its own controller: the floating button may open a second list over the first.
QString pageTag(const QString &route)
{
    static quint64 next = 0;
    // One counter serves both routes, so opening the list and then a detail page gives tags ending
    // in "#1" and "#2".
    return route + QLatin1Char('#') + QString::number(++next);
}
} // namespace

QList<RouteDef> RoutePageDioLog::route()
{
    return {
        {listRoute, QUrl(QStringLiteral("qrc:/Qorv/DioLog/qml/HttpLogListWidget.qml")),
            [](const QVariant &arguments) -> QObject * {
                // Without a map argument or a hint in it, the hint is simply empty.
                const QString hint = arguments.toMap().value(HttpLogListCtrl::kHintKey).toString();
                return Registry::instance().put(makeShared<HttpLogListCtrl>(hint), pageTag(listRoute));
            }},
        {detailRoute, QUrl(QStringLiteral("qrc:/Qorv/DioLog/qml/page/LogWidget.qml")),
            [](const QVariant &arguments) -> QObject * {
                const auto entry = LogPoolManager::getInstance()->entry(arguments.toString());
                return Registry::instance().put(makeShared<LogDetailCtrl>(entry), pageTag(detailRoute));
            }},
    };
}

void registerDioLog(AppRegistration &app)
{
    app.addRoutes(RoutePageDioLog::package, RoutePageDioLog::route());
    // The interceptor is created when this callback runs, not at registration.
    app.addService(
        [] { BaseRequest::addInterceptor(std::make_shared<QORVDioLogInterceptor>(LogPoolManager::getInstance())); });
}

} // namespace qorv
