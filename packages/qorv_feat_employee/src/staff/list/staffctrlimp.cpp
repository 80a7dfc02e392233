/*
 * Loads the staff list page by page and opens members from it. Callers set the page counter first,
 * then getStaffList copies it into the request and replaces or extends the rows; m_loadTicket
 * drops answers overtaken by a newer load. Opening a member fills the detail pane on a wide
 * screen, or pushes the detail route and waits for its result on a phone.
 */
#include "staffctrlimp.h"

#include "detail/staffdetailctrl.h"
#include "stafflog.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include <QPointer>

namespace qorv::employee {

StaffCtrlImp::StaffCtrlImp(const Services &services, QObject *parent)
    : StaffCtrl(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_permissions(*services.permissions)
    , m_isTablet(services.appConfig->isTabletDevice())
{
    // title() reads the display configuration, so the page must ask for it again when that
    // changes.
    connect(&m_appInfor, &AppInfor::displayConfigMapChanged, this, &StaffCtrl::titleChanged);
}

StaffCtrl *StaffCtrlImp::obtain(const Services &services)
{
    if (auto *found = services.registry->find<StaffCtrl>())
        return found;
    return services.registry->put<StaffCtrl>(makeShared<StaffCtrlImp>(services));
}

void StaffCtrlImp::onInit()
{
    StaffCtrl::onInit();
    page = 0;
    getStaffList();
}

QString StaffCtrlImp::title() const
{
    const auto entry = m_appInfor.displayConfig(kConfigCode);
    if (entry && !entry->displayName.isEmpty())
        return entry->displayName;
    return QStringLiteral("staff_staff");
}

StaffDetailCtrl *StaffCtrlImp::staffDetailCtrl() const
{
    // Looked up at each call, as the detail controller may not be registered yet.
    return m_registry.find<StaffDetailCtrl>();
}

bool StaffCtrlImp::guarded(const QString &code) const
{
    return BasicFunction::basicComponentFunction({}, m_permissions.value(code)) == BasicFunction::Outcome::Ran;
}

QCoro::Task<> StaffCtrlImp::getStaffList(bool isRefresh)
{
    const QPointer<StaffCtrlImp> self(this);
    const quint64 ticket = ++m_loadTicket;
    m_request.page = page;
    const auto answer = co_await m_repository.getStaffs(m_request);
    if (!self || ticket != m_loadTicket)
        co_return;
    // A failure keeps the rows already shown.
    if (!answer || !answer->status) {
        if (answer)
            qCWarning(lcEmployee) << "the back-end refused the staff list:" << answer->message.value(0).message;
        co_return;
    }
    if (isRefresh)
        m_staffs.setItems(answer->data);
    else
        m_staffs.append(answer->data);
}

QCoro::Task<> StaffCtrlImp::refresh()
{
    const QPointer<StaffCtrlImp> self(this);
    page = 0;
    co_await getStaffList();
    // Reached after a failed or overtaken load too, so the pull-to-refresh ends either way.
    if (self)
        refreshCompleted();
}

QCoro::Task<> StaffCtrlImp::loadMore()
{
    const QPointer<StaffCtrlImp> self(this);
    // The counter moves on even when the page comes back empty: the next pull asks the page after.
    ++page;
    co_await getStaffList(false);
    if (self)
        loadMoreCompleted(false);
}

QCoro::Task<> StaffCtrlImp::goToStaffDetail(qint64 id)
{
    if (!guarded(id != 0 ? kCodeView : kCodeCreate))
        co_return;
    const QPointer<StaffCtrlImp> self(this);
    if (m_isTablet) {
        // Marked before the read, so the selection follows the tap without waiting for the answer.
        setSelectedStaffId(id);
        if (StaffDetailCtrl *detail = staffDetailCtrl())
            co_await detail->getStaffDetail(id);
        co_return;
    }
    const QVariant result = co_await m_router.toNamed(kDetailRoute, QVariant::fromValue(id));
    // A string is the success message of a save or delete; any other result means there is nothing
    // to reload.
    if (!self || result.typeId() != QMetaType::QString)
        co_return;
    // The detail controller has already set the page counter to 0, so this replaces the list with
    // its first page.
    co_await getStaffList();
    if (self)
        showSnackBar(result.toString(), 2000, true);
}

} // namespace qorv::employee
