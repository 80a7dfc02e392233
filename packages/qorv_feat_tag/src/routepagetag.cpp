#include "routepagetag.h"

#include "tagdetail/tagdetailctrlimp.h"
#include "taglist/tagctrlimp.h"
#include "tagmanage/tagmanagectrlimp.h"
#include "tagpolicy/tagpolicyctrlimp.h"
#include "tagsort/tagsortctrlimp.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageTag::route()
{
    // One entry per page route, each added with its page. The route table is where each page's
    // services are resolved (the process's, handed to the controller).
    return {
        // The kind list alone (the management screen embeds the same view as a tab and a pane).
        {tag::TagCtrl::kListRoute, QUrl(QStringLiteral("qrc:/Qorv/Tag/qml/tag/taglist/TagPage.qml")),
            [](const QVariant &) -> QObject * { return tag::TagCtrlImp::obtain(Services::process()); }},
        // A phone's kind detail: the TagDetailArgument of the kind (id 0: a new one).
        {tag::TagCtrl::kDetailRoute, QUrl(QStringLiteral("qrc:/Qorv/Tag/qml/tag/tagdetail/TagDetailPage.qml")),
            [](const QVariant &args) -> QObject * { return tag::TagDetailCtrlImp::obtain(args, Services::process()); }},
        {QStringLiteral("/tag_sort"), QUrl(QStringLiteral("qrc:/Qorv/Tag/qml/tag/tagsort/TagSortPage.qml")),
            [](const QVariant &) -> QObject * { return tag::TagSortCtrlImp::obtain(Services::process()); }},
        {QStringLiteral("/tag_policy"), QUrl(QStringLiteral("qrc:/Qorv/Tag/qml/tag/tagpolicy/TagPolicyPage.qml")),
            [](const QVariant &) -> QObject * { return tag::TagPolicyCtrlImp::obtain(Services::process()); }},
        // The management screen, which the home screen's member-card tile opens: tabs on a
        // phone, three panes on a tablet or desktop.
        {tag::TagManageCtrl::kRoute, QUrl(QStringLiteral("qrc:/Qorv/Tag/qml/tag/tagmanage/TagManagePage.qml")),
            [](const QVariant &) -> QObject * { return tag::TagManageCtrlImp::obtain(Services::process()); }},
    };
}

void registerTag(AppRegistration &app)
{
    app.addRoutes(RoutePageTag::package, RoutePageTag::route());
}

} // namespace qorv
