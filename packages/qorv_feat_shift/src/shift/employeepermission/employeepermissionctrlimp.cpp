/*
 * Loads the store's employees page by page and sends each permission change. Loads go through
 * getListEmployee, which numbers first pages so that only the current list takes answers; refresh
 * and loadMore set the page counter before calling it, as the request reads it. Each coroutine
 * keeps a QPointer to the controller and checks it after a wait, since the controller can be
 * destroyed meanwhile.
 */
#include "employeepermissionctrlimp.h"

#include "shiftlog.h"

#include "platform/registry/registry.h"
#include "utils/appconfig.h"

#include <QPointer>

namespace qorv::shift {

EmployeePermissionCtrlImp::EmployeePermissionCtrlImp(const Services &services, QObject *parent)
    : EmployeePermissionCtrl(services, parent)
    , m_appConfig(*services.appConfig)
    , m_isTablet(services.appConfig->isTabletDevice())
{
}

EmployeePermissionCtrl *EmployeePermissionCtrlImp::obtain(const Services &services)
{
    if (auto *found = services.registry->find<EmployeePermissionCtrl>())
        return found;
    return services.registry->put<EmployeePermissionCtrl>(makeShared<EmployeePermissionCtrlImp>(services));
}

void EmployeePermissionCtrlImp::onInit()
{
    EmployeePermissionCtrl::onInit();
    getListEmployee();
}

ListEmployeeRequest EmployeePermissionCtrlImp::listEmployeeRequest() const
{
    return ListEmployeeRequest{page, m_isTablet ? 20 : 10};
}

QCoro::Task<> EmployeePermissionCtrlImp::getListEmployee(bool isLoadmore)
{
    if (m_appConfig.isOffline())
        co_return;
    const QPointer<EmployeePermissionCtrlImp> self(this);
    // A first page takes a new number, a load-more borrows the current one: with 3 current, a
    // refresh makes it 4, and a load-more sent under 3 is dropped when it returns.
    const quint64 ticket = isLoadmore ? m_loadTicket : ++m_loadTicket;
    showLoading();
    const auto answer = co_await m_repository.getListStaff(listEmployeeRequest());
    if (!self || ticket != m_loadTicket)
        co_return;
    if (!answer) {
        qCDebug(lcShift) << "shift employees: no answer";
    } else if (isLoadmore) {
        appendItems(answer->data);
    } else {
        setItems(answer->data);
    }
    hideLoading();
}

QCoro::Task<> EmployeePermissionCtrlImp::refresh()
{
    const QPointer<EmployeePermissionCtrlImp> self(this);
    if (!m_appConfig.isOffline()) {
        page = 0;
        co_await getListEmployee();
    }
    // Reached offline too, so the refresh indicator ends even when nothing was requested.
    if (self)
        refreshCompleted();
}

QCoro::Task<> EmployeePermissionCtrlImp::loadMore()
{
    const QPointer<EmployeePermissionCtrlImp> self(this);
    if (!m_appConfig.isOffline()) {
        ++page;
        co_await getListEmployee(true);
    }
    if (self)
        loadMoreCompleted(false);
}

QCoro::Task<> EmployeePermissionCtrlImp::updatePermission(EmployeeModel employee)
{
    if (m_appConfig.isOffline())
        co_return;
    const QPointer<EmployeePermissionCtrlImp> self(this);
    const auto answer = co_await m_repository.updatePermission(employee);
    if (!self || !answer)
        co_return;
    if (answer->status) {
        replaceItem(employee);
        co_return;
    }
    QString text = answer->reason;
    // The reason comes first, then the first message, then a general label.
    if (text.isEmpty() && !answer->message.isEmpty())
        text = answer->message.first().message;
    showSnackBar(text.isEmpty() ? QStringLiteral("label_errorDio") : text, 2000, false);
}

} // namespace qorv::shift
