#include "customerctrlimp.h"

#include "customerlog.h"
#include "customertabs.h"
#include "hive/boxcustomerdatahive.h"

#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "popup/showpopup.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"
#include "utils/customercode.h"

#include <algorithm>

namespace qorv::customer {

namespace {
const QString kOpenCode = QStringLiteral("0302");
const QString kCreateCode = QStringLiteral("0301");
} // namespace

CustomerCtrlImp::CustomerCtrlImp(
    const Services &services, CustomerDetailPane pane, ContactBook &contacts, QObject *parent)
    : CustomerCtrl(services, parent)
    , m_router(*services.router)
    , m_appConfig(*services.appConfig)
    , m_appInfor(*services.appInfor)
    , m_permissions(*services.permissions)
    , m_contacts(contacts)
    , m_hive(BoxCustomerDataHive::registered(services))
    , m_pane(std::move(pane))
    , m_repository(this)
    , m_paged(
          *this,
          [this] {
              CustomerParam param = m_customerParam;
              param.page = page;
              return m_repository.getCustomers(param);
          },
          [this](const Page &answer, bool append) { return readPage(answer, append); },
          [this] { return !m_appConfig.isOffline(); })
{
}

CustomerCtrl *CustomerCtrlImp::obtain(const Services &services, CustomerDetailPane pane)
{
    if (auto *found = services.registry->find<CustomerCtrl>())
        return found;
    return services.registry->put<CustomerCtrl>(makeShared<CustomerCtrlImp>(services, std::move(pane)));
}

QUrl CustomerCtrlImp::routePage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Customer/qml/customer/customerlist/CustomerPage.qml"));
}

void CustomerCtrlImp::onInit()
{
    CustomerCtrl::onInit();
    initTabController();
    [](QPointer<CustomerCtrlImp> self) -> QCoro::Task<> {
        if (self->m_contacts.available())
            co_await self->askPermissions();
        if (self)
            co_await self->onGetCustomers();
    }(this);
}

void CustomerCtrlImp::initTabController()
{
    m_listFilter = CustomerTabs::build([this](const QString &code) { return m_appInfor.displayConfig(code); }, m_tr);
    setIndexTab(0);
    m_customerParam.type = m_listFilter.first().type;
    Q_EMIT tabsChanged();
}

QCoro::Task<> CustomerCtrlImp::askPermissions()
{
    const QPointer<CustomerCtrlImp> self(this);
    const PermissionModule::PermissionStatus status = co_await m_contacts.askPermission();
    if (!self)
        co_return;
    m_permissionStatus = status;
    switch (status) {
    case PermissionModule::PermissionStatus::Granted: updateData(QString()); break;
    case PermissionModule::PermissionStatus::Denied: ShowPopup::openAppSetting(m_ui); break;
    case PermissionModule::PermissionStatus::PermanentlyDenied:
        showSnackBar(m_tr.t(QStringLiteral("customer_errorContactNotAvailable")), 2000, false);
        break;
    }
}

void CustomerCtrlImp::updateData(const QString &text)
{
    if (m_permissionStatus != PermissionModule::PermissionStatus::Granted)
        return;
    m_listContact.append(ContactBook::matching(m_contacts.readAll(), text));
}

QCoro::Task<> CustomerCtrlImp::onGetCustomers()
{
    if (m_appConfig.isOffline()) {
        getOfflineCustomer();
        co_return;
    }
    page = 0;
    co_await getListCustomers(true);
}

QCoro::Task<> CustomerCtrlImp::getListCustomers(bool isRefresh)
{
    const QPointer<CustomerCtrlImp> self(this);
    if (isRefresh) {
        ++m_refreshLoads;
        showLoading();
    }
    co_await m_paged.load(!isRefresh);
    if (!self || !isRefresh)
        co_return;
    if (--m_refreshLoads == 0)
        hideLoading();
}

qsizetype CustomerCtrlImp::readPage(const Page &answer, bool append)
{
    QList<CustomerResponse> shown;
    if (answer.status) {
        for (const CustomerResponse &c : answer.data) {
            if (!hideCusWithCode(c.code))
                shown.append(c);
        }
    } else {
        // A refusal counts as an empty page; its reason is said rather than an empty list shown
        // as if the store had no customers.
        qCWarning(lcCustomer) << "the back-end refused a page of customers";
        if (!answer.message.isEmpty())
            showSnackBar(answer.message.first().message, 2000, false);
    }
    if (append) {
        m_customers.append(shown);
    } else {
        m_contactsShown = false;
        m_customers.setItems(shown);
    }
    appendContacts(shown.size());
    refreshOfflineCopy();
    return answer.data.size();
}

void CustomerCtrlImp::appendContacts(qsizetype shownOnPage)
{
    // The first two tabs by position, as the list has always done; once per list, so each pull
    // past the last page does not list the contacts again.
    if (m_contactsShown || shownOnPage >= kPageSize || indexTab() > 1 || m_listContact.isEmpty())
        return;
    m_contactsShown = true;
    m_customers.append(m_listContact);
}

QCoro::Task<> CustomerCtrlImp::refreshOfflineCopy()
{
    // Every page asks for the whole copy; while one pull runs, a second would bring the same.
    if (m_copyRunning)
        co_return;
    if (!m_hive)
        co_return;
    m_copyRunning = true;
    const QPointer<CustomerCtrlImp> self(this);
    // Without an answer, or on a refusal, the copy stays as it was.
    co_await m_hive->pullFrom(m_repository);
    if (self)
        m_copyRunning = false;
}

void CustomerCtrlImp::getOfflineCustomer()
{
    // The list now shows the copy: a page still on its way must not land on it.
    m_paged.dropPending();
    // The copy holds the session's store only, in ascending id order; a record that cannot be
    // read leaves the view as it was.
    const std::optional<QList<CustomerResponse>> stored = m_hive ? m_hive->offlineCustomers() : std::nullopt;
    if (!stored) {
        qCWarning(lcCustomer) << "the offline customer copy could not be read";
        return;
    }
    QList<CustomerResponse> rows;
    for (const CustomerResponse &c : *stored) {
        if (indexTab() == 0 || c.type == m_customerParam.type)
            rows.append(c);
    }
    m_customers.setItems(rows);
}

QCoro::Task<> CustomerCtrlImp::functionSearch(QString text)
{
    // A text of blanks only asks nothing and changes nothing: the rows shown stay those of the
    // last search, and so do its keyword and page counter, so a later load-more goes on with them.
    if (!text.isEmpty() && text.trimmed().isEmpty())
        co_return;
    page = 0;
    m_listContact.clear();
    m_customerParam.keyword = text;
    updateData(text);
    // Offline the back-end cannot answer: the offline view stays rather than emptying; the
    // keyword serves the next load once online.
    if (m_appConfig.isOffline())
        co_return;
    m_customers.clear();
    co_await getListCustomers(true);
}

QCoro::Task<> CustomerCtrlImp::refresh()
{
    const QPointer<CustomerCtrlImp> self(this);
    page = 0;
    if (!m_appConfig.isOffline())
        co_await getListCustomers(true);
    if (self)
        refreshCompleted();
}

QCoro::Task<> CustomerCtrlImp::loadMore()
{
    co_await m_paged.loadMore();
}

QCoro::Task<> CustomerCtrlImp::onPageViewChange(int index)
{
    if (index < 0 || index >= m_listFilter.size())
        co_return;
    setIndexTab(index);
    m_customerParam.type = m_listFilter.at(index).type;
    m_customers.clear();
    if (m_appConfig.isOffline()) {
        getOfflineCustomer();
        co_return;
    }
    page = 0;
    co_await getListCustomers(true);
}

QCoro::Task<> CustomerCtrlImp::onFuncItemCustomer(CustomerResponse customer)
{
    bool allowed = false;
    BasicFunction::basicComponentFunction([&allowed] { allowed = true; }, m_permissions.value(kOpenCode));
    if (!allowed)
        co_return;
    if (m_appConfig.isTabletDevice()) {
        showInPane(customer);
        co_return;
    }
    const QPointer<CustomerCtrlImp> self(this);
    co_await m_router.toNamed(kDetailRoute, QVariant::fromValue(customer));
    if (self)
        co_await onGetCustomers();
}

QCoro::Task<> CustomerCtrlImp::createCustomer()
{
    if (m_appConfig.isTabletDevice()) {
        if (m_permissions.isGranted(kCreateCode))
            showInPane(CustomerResponse::empty());
        else
            ShowPopup::showErrorMessage(m_ui, BasicFunction::kRefusedMessage);
        co_return;
    }
    bool allowed = false;
    BasicFunction::basicComponentFunction([&allowed] { allowed = true; }, m_permissions.value(kCreateCode));
    if (!allowed)
        co_return;
    const QPointer<CustomerCtrlImp> self(this);
    co_await m_router.toNamed(kDetailRoute);
    // The new customer, if one was saved, is listed from page 0.
    if (self)
        co_await onGetCustomers();
}

void CustomerCtrlImp::showInPane(const CustomerResponse &customer)
{
    setChosenCustomer(rec::toVariantMap(customer));
    if (m_pane.show)
        m_pane.show(customer);
}

} // namespace qorv::customer
