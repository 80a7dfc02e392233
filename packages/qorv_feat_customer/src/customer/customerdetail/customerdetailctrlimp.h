#pragma once

#include "customerdetailctrl.h"

#include "model/createcusrequest.h"
#include "repository/customerrepository.h"

#include <QCoroTask>
#include <QUrl>

#include <memory>

namespace qorv {
class AppConfig;
class Box;
class Clock;
class Permissions;
class Registry;
class Router;
} // namespace qorv

namespace qorv::customer {

/// The customer detail's controller: opens a record (or the empty create form), fills the form
/// from it, looks a company up by its tax code, saves the form as a new customer or as an update,
/// deletes the customer, and opens the point-and-money sheet. Whether a save creates or updates
/// is decided by the loaded record's id alone. One save, delete, lookup or change runs at a time.
/// After a save or a delete it says so through customersChanged (the list beside it reloads) and,
/// on a phone, closes its page.
class CustomerDetailCtrlImp : public CustomerDetailCtrl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the customer routes make their controllers")

public:
    static inline const QString kRoute = QStringLiteral("/customer_detail");
    static inline const QString kCreateCode = QStringLiteral("0301");
    static inline const QString kUpdateCode = QStringLiteral("0303");
    static inline const QString kDeleteCode = QStringLiteral("0304");

    /// The detail page (the phone's route, and the wide customer page's right pane).
    [[nodiscard]] static QUrl page();
    [[nodiscard]] static QUrl menuPage();
    [[nodiscard]] static QUrl changePointPage();

    /// The route's controller for `routeArgument` (a CustomerResponse, or nothing for the create
    /// form): a new one registered for it, or the registered one, which then opens that record (on
    /// a phone, nothing opens the blank create form; a wide pane given nothing stays as it is).
    static CustomerDetailCtrl *obtain(const QVariant &routeArgument = {},
        const Services &services = Services::process(), std::shared_ptr<Box> appBox = {});
    /// The wide customer page's right pane: the registered detail controller, or a new one; the
    /// list hands it its records (openCustomer) and reloads on customersChanged.
    static CustomerDetailCtrl *pane(const Services &services = Services::process(), std::shared_ptr<Box> appBox = {});
    /// The record a route argument holds, if it holds one.
    [[nodiscard]] static std::optional<CustomerResponse> recordOf(const QVariant &argument);

    /// `routeArgument`: the phone route's record (a CustomerResponse) or nothing. `appBox`: the
    /// session box the store id is read from (none: the application's).
    explicit CustomerDetailCtrlImp(const QVariant &routeArgument = {}, const Services &services = Services::process(),
        std::shared_ptr<Box> appBox = {}, QObject *parent = nullptr);
    ~CustomerDetailCtrlImp() override;

    /// The base start, the tabs, whether the store has card kinds, then the route's record.
    void onInit() override;
    /// The same, awaitable.
    QCoro::Task<> start();

    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    [[nodiscard]] bool isOffline() const override;

    /// Opens `custommer` (a wide window's list hands the tapped row, or the empty record for a new
    /// customer); nothing: the empty pane of a wide window. Completes once the rank is known.
    QCoro::Task<> getArguments(std::optional<CustomerResponse> custommer);
    /// QML's and the list's door: a CustomerResponse, or nothing.
    Q_INVOKABLE void openCustomer(const QVariant &custommer);
    /// Whether the store has at least one card kind (always true offline).
    QCoro::Task<> getCard();
    /// The store's default card's name as the rank; empty offline or without an answer.
    QCoro::Task<QString> getCardDefault();
    /// The form from `customer`.
    void initDataCus(const CustomerResponse &customer);

    /// The tax-code button: the company's name and address into the form.
    Q_INVOKABLE void getInforCustomer();
    QCoro::Task<> lookUpTaxCode();
    /// The birthday row: the date picker, from 1 January 1900 to today.
    Q_INVOKABLE void pickBirthDay();
    QCoro::Task<> chooseBirthday();
    /// The date picker's choice (what pickBirthDay stores).
    void setBirthdayDate(const QDate &day);

    /// The main button: an update of the loaded customer, or a new customer.
    Q_INVOKABLE void importCustomer();
    QCoro::Task<> saveCustomer();
    [[nodiscard]] CreateCusRequest createCreateCusRequest() const;
    QCoro::Task<> createCus(CreateCusRequest request);
    QCoro::Task<> editCus(CreateCusRequest request);
    /// The phone's "Huỷ bỏ": the page closes.
    Q_INVOKABLE void cancel();

    /// The app bar's "more" icon: the action menu.
    Q_INVOKABLE void openMenu();
    /// A row of the action menu, by its id.
    Q_INVOKABLE void menuAction(const QString &id);
    /// The menu's delete: asks, then deletes the customer on display.
    Q_INVOKABLE void deleteCustomer();
    QCoro::Task<> actionDeteteCus(qint64 id);
    /// The menu's point and money changes (a PointChange value): the sheet, then the new balances.
    Q_INVOKABLE void actionCustomer(int type);
    QCoro::Task<> changeCard(int type);

    /// The store the session is in.
    [[nodiscard]] qint64 comId() const;

Q_SIGNALS:
    /// A customer was created, changed or deleted: the list beside the detail reloads.
    void customersChanged();

private:
    /// The permission guard of `code` (offline: the no-internet dialog).
    [[nodiscard]] bool guarded(const QString &code) const;
    void getInitialValues(const CustomerResponse &customer);
    void getResponse(const std::optional<BaseResponsePos<CustomerResponse>> &answer, bool update, quint64 opening);
    /// The text of a type number, when the type map has it.
    [[nodiscard]] static std::optional<QString> typeText(int type);
    void closeMenu();
    /// The phone layout leaves the page (after a save or a delete).
    void leavePage();

    // Services, resolved once.
    Registry &m_registry;
    Router &m_router;
    AppConfig &m_appConfig;
    Permissions &m_permissions;
    Clock &m_clock;
    const Services m_services;
    std::shared_ptr<Box> m_appBox;

    const QVariant m_routeArgument;
    const bool m_isTablet;
    CustomerRepository m_repository;
    /// Counts the openings: an answer for an opening that another has replaced is dropped.
    quint64 m_opening = 0;
    quint64 m_menuSheetId = 0;
};

} // namespace qorv::customer
