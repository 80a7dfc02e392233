#include "routepagetag.h"

#include "tagpolicy/tagpolicyctrlimp.h"
#include "tagsort/tagsortctrlimp.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageTag::route()
{
    // One entry per page route, each added with its page. The route table is where each page's
    // services are resolved (the process's, handed to the controller).
    return {
        {QStringLiteral("/tag_sort"), QUrl(QStringLiteral("qrc:/Qorv/Tag/qml/tag/tagsort/TagSortPage.qml")),
            [](const QVariant &) -> QObject * { return tag::TagSortCtrlImp::obtain(Services::process()); }},
        {QStringLiteral("/tag_policy"), QUrl(QStringLiteral("qrc:/Qorv/Tag/qml/tag/tagpolicy/TagPolicyPage.qml")),
            [](const QVariant &) -> QObject * { return tag::TagPolicyCtrlImp::obtain(Services::process()); }},
    };
}

void registerTag(AppRegistration &app)
{
    app.addRoutes(RoutePageTag::package, RoutePageTag::route());
}

} // namespace qorv
