/*
 * Loads the role list page by page and opens single roles. The first load, searches, refreshes and
 * load-more all go through getAllPermission, which sends the shared page counter and keyword and
 * then replaces or extends m_roles. Since coroutines can outlive the controller, each one that
 * touches members after a wait checks a QPointer first.
 */
#include "permissionctrlimp.h"

#include "editor/permissiondetailctrl.h"
#include "stafflog.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include <QPointer>

namespace qorv::employee {

PermissionCtrlImp::PermissionCtrlImp(const Services &services, QObject *parent)
    : PermissionCtrl(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_permissions(*services.permissions)
    , m_isTablet(services.appConfig->isTabletDevice())
{
    m_request.size = m_isTablet ? PermissionRequest::kWideSize : PermissionRequest::kPhoneSize;
    // title() looks the name up at each read, so bindings need this signal to read it again.
    connect(&m_appInfor, &AppInfor::displayConfigMapChanged, this, &PermissionCtrl::titleChanged);
}

void PermissionCtrlImp::onInit()
{
    getAllPermission();
    PermissionCtrl::onInit();
}

QString PermissionCtrlImp::title() const
{
    const auto entry = m_appInfor.displayConfig(kConfigCode);
    if (entry)
        return entry->displayName;
    return QStringLiteral("permission_label");
}

PermissionDetailCtrl *PermissionCtrlImp::permissionDetailCtrl() const
{
    return m_registry.find<PermissionDetailCtrl>();
}

QCoro::Task<> PermissionCtrlImp::getAllPermission(bool isRefresh)
{
    const QPointer<PermissionCtrlImp> self(this);
    // If one load takes ticket 1 and a newer one ticket 2, the first answer finds m_loadTicket at
    // 2 and is dropped, even when it arrives last.
    const quint64 ticket = ++m_loadTicket;
    if (isRefresh)
        page = 0;
    m_request.page = page;
    m_request.keyword = m_searchKeyword;
    const auto answer = co_await m_repository.getAllPermisisonPaging(m_request);
    // The order matters: m_loadTicket is a member, so it may be read only once the controller is
    // known to be alive.
    if (!self || ticket != m_loadTicket)
        co_return;
    // On no answer or a refusal the rows already shown stay, also during a refresh.
    if (!answer || !answer->status) {
        if (answer)
            qCWarning(lcEmployee) << "the back-end refused the role list:" << answer->message.value(0).message;
        co_return;
    }
    if (isRefresh)
        m_roles.setItems(answer->data);
    else
        m_roles.append(answer->data);
}

QCoro::Task<> PermissionCtrlImp::refresh()
{
    const QPointer<PermissionCtrlImp> self(this);
    page = 0;
    co_await getAllPermission();
    // This runs after a failed or overtaken load too, as getAllPermission returns normally in
    // those cases.
    if (self)
        refreshCompleted();
}

QCoro::Task<> PermissionCtrlImp::loadMore()
{
    const QPointer<PermissionCtrlImp> self(this);
    // The counter moves on even when the page comes back empty: the next pull asks the page after.
    ++page;
    co_await getAllPermission(false);
    if (self)
        loadMoreCompleted(false);
}

QCoro::Task<> PermissionCtrlImp::goToDetail(qint64 id)
{
    const QString code = id == 0 ? kCodeCreate : kCodeView;
    // The check comes before the layout split, so the editor column and the phone route share the
    // same permission gate.
    if (BasicFunction::basicComponentFunction({}, m_permissions.value(code)) != BasicFunction::Outcome::Ran)
        co_return;
    if (m_isTablet) {
        if (PermissionDetailCtrl *detail = permissionDetailCtrl())
            detail->getArguments(id);
        co_return;
    }
    co_await m_router.toNamed(kDetailRoute, QVariant::fromValue(id));
}

} // namespace qorv::employee
