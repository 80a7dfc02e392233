#pragma once

#include "contactbook.h"
#include "customerctrl.h"
#include "repository/customerrepository.h"

#include "controller/pagedload.h"
#include "response/baseresponsebolist.h"

#include <QPointer>

#include <functional>
#include <optional>

namespace qorv {
class AppConfig;
class AppInfor;
class Permissions;
class Router;
} // namespace qorv

namespace qorv::customer {

class BoxCustomerDataHive;

/// The detail pane beside the list on a wide window: its controller (for the view) and how the
/// list hands it a customer (an empty one for a new customer).
struct CustomerDetailPane
{
    QObject *controller = nullptr;
    std::function<void(const CustomerResponse &customer)> show;
};

/// The customer list's controller. Every load of the list replaces what an older search, tab or
/// refresh asked for: the answer of a superseded load is dropped. The offline view shows only
/// the records of the session's store.
class CustomerCtrlImp : public CustomerCtrl
{
    Q_OBJECT

public:
    explicit CustomerCtrlImp(const Services &services = Services::process(), CustomerDetailPane pane = {},
        ContactBook &contacts = ContactBook::unavailable(), QObject *parent = nullptr);

    /// The list's controller, registered under CustomerCtrl: the one there, or a new one.
    static CustomerCtrl *obtain(const Services &services = Services::process(), CustomerDetailPane pane = {});

    /// The list's route, and its page (the phone list, or the list beside the detail pane).
    static inline const QString kRoute = QStringLiteral("/customer");
    [[nodiscard]] static QUrl routePage();

    /// The tabs, the contacts permission where the device has contacts, then the first load.
    void onInit() override;

    [[nodiscard]] QObject *detailController() const override { return m_pane.controller; }
    /// The answer of the contacts permission request (none until asked).
    [[nodiscard]] std::optional<PermissionModule::PermissionStatus> permissionStatus() const
    {
        return m_permissionStatus;
    }

    void initTabController() override;
    QCoro::Task<> onGetCustomers() override;
    QCoro::Task<> getListCustomers(bool isRefresh = false) override;
    void getOfflineCustomer() override;
    QCoro::Task<> functionSearch(QString text) override;
    QCoro::Task<> refresh() override;
    QCoro::Task<> loadMore() override;
    QCoro::Task<> onPageViewChange(int index) override;
    QCoro::Task<> onFuncItemCustomer(CustomerResponse customer) override;
    QCoro::Task<> createCustomer() override;

    /// The contacts permission, asked once at the start on a device with contacts.
    QCoro::Task<> askPermissions();
    /// Appends the contacts that match `text` to the contact rows (granted permission only).
    void updateData(const QString &text);

private:
    using Page = BaseResponseBoList<CustomerResponse>;

    /// Puts an answered page into the list; see getListCustomers.
    qsizetype readPage(const Page &answer, bool append);
    /// The contact rows after the customers, once per list, on the first two tabs.
    void appendContacts(qsizetype shownOnPage);
    /// The offline copy refreshed from the back-end's full list.
    QCoro::Task<> refreshOfflineCopy();
    /// The chosen customer handed to the detail pane (a wide window).
    void showInPane(const CustomerResponse &customer);

    // Services, resolved once.
    Router &m_router;
    AppConfig &m_appConfig;
    AppInfor &m_appInfor;
    Permissions &m_permissions;
    ContactBook &m_contacts;
    /// The offline copy of the store's customers (none before the splash opened it).
    const std::shared_ptr<BoxCustomerDataHive> m_hive;

    const CustomerDetailPane m_pane;
    CustomerRepository m_repository;
    PagedLoad<Page> m_paged;
    std::optional<PermissionModule::PermissionStatus> m_permissionStatus;
    /// The contact rows follow the customers once per list.
    bool m_contactsShown = false;
    /// Loads that replace the list and raise the loading flag, still running.
    int m_refreshLoads = 0;
    /// One offline-copy refresh at a time; a page that lands meanwhile asks for one more.
    bool m_copyRunning = false;
    bool m_copyAgain = false;
};

} // namespace qorv::customer
