/*
 * Opens a customer record in the form and carries out its lookups, saves, deletes and balance
 * changes as coroutines. onInit leads through the card check to getArguments, which fills the
 * form; saveCustomer builds a request from it and ends in getResponse, which leaves the page on a
 * phone or blanks the pane on a tablet. Two pieces of state hold this together: the busy flag
 * keeps actions from overlapping, and m_opening, raised with each opening, lets a late answer see
 * that another record has taken over. After a wait, a QPointer tells whether the controller still
 * exists.
 */
#include "customerdetailctrlimp.h"

#include "changepoint/changepointcontrollerimp.h"
#include "customerlog.h"

#include "appcollection/appcollection.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/settings/appsettings.h"
#include "platform/store/box.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"
#include "utils/currencyutils.h"
#include "views/datetimepicker.h"

#include <QPointer>

#include <cmath>

namespace qorv::customer {

namespace {
// setBirthdayDate writes the birthday in this form and birthdayDate of the base class reads it
// back, so the two patterns must stay equal.
const QString kDatePattern = QStringLiteral("yyyy-MM-dd");
// The lower bound both for the picker and for the check in setBirthdayDate.
const QDate kFirstBirthday(1900, 1, 1);
constexpr double kMenuHeight = 300;

// A whole number read from a money text ("1,234" is 1234; empty or no number is 0).
qint64 wholeOf(const QString &text)
{
    // The fraction is cut toward zero: a parsed 12.9 gives 12.
    return qint64(std::trunc(CurrencyUtils::formatNumberCurrency(text.trimmed())));
}
} // namespace

// The services used here are dereferenced at once and must not be null. The route's argument is
// just stored; it is opened later, from onInit. The box may be null, in which case comId gives 0.
CustomerDetailCtrlImp::CustomerDetailCtrlImp(
    const QVariant &routeArgument, const Services &services, std::shared_ptr<Box> appBox, QObject *parent)
    : CustomerDetailCtrl(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appConfig(*services.appConfig)
    , m_permissions(*services.permissions)
    , m_clock(*services.clock)
    , m_services(services)
    , m_appBox(std::move(appBox))
    , m_routeArgument(routeArgument)
    , m_isTablet(services.appConfig->isTabletDevice())
    , m_repository(this, CompanyInfoService::fromSettings(*services.settings))
{
}

CustomerDetailCtrlImp::~CustomerDetailCtrlImp() = default;

QUrl CustomerDetailCtrlImp::page()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Customer/qml/customer/customerdetail/CustomerDetailPage.qml"));
}

QUrl CustomerDetailCtrlImp::menuPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Customer/qml/customer/customerdetail/ListButtonMore.qml"));
}

QUrl CustomerDetailCtrlImp::changePointPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Customer/qml/customer/changepoint/BottomSheetAmountPoint.qml"));
}

// Tells "no record" from "a blank record": nullopt leaves a tablet with its empty pane, while an
// empty CustomerResponse opens the create form. The type must match exactly; nothing is converted.
std::optional<CustomerResponse> CustomerDetailCtrlImp::recordOf(const QVariant &argument)
{
    if (argument.metaType() == QMetaType::fromType<CustomerResponse>())
        return argument.value<CustomerResponse>();
    return std::nullopt;
}

CustomerDetailCtrl *CustomerDetailCtrlImp::obtain(
    const QVariant &routeArgument, const Services &services, std::shared_ptr<Box> appBox)
{
    if (auto *found = services.registry->find<CustomerDetailCtrl>()) {
        // A controller already there shows the record asked for; a phone's page asked for a new
        // customer shows the blank form, never the record before. A wide pane asked for nothing
        // keeps what it shows.
        if (auto *imp = qobject_cast<CustomerDetailCtrlImp *>(found)) {
            if (recordOf(routeArgument))
                imp->openCustomer(routeArgument);
            else if (!imp->isTabletLayout())
                imp->openCustomer(QVariant::fromValue(CustomerResponse::empty()));
        }
        return found;
    }
    // A new controller gets the argument through its constructor and opens it in start, so
    // openCustomer is not called here.
    return services.registry->put<CustomerDetailCtrl>(
        makeShared<CustomerDetailCtrlImp>(routeArgument, services, appBox ? std::move(appBox) : AppBox::box()));
}

// Unlike obtain, this leaves a controller it finds untouched. A new one gets no argument, so a
// tablet starts with the empty pane until a record is handed over.
CustomerDetailCtrl *CustomerDetailCtrlImp::pane(const Services &services, std::shared_ptr<Box> appBox)
{
    if (auto *found = services.registry->find<CustomerDetailCtrl>())
        return found;
    return services.registry->put<CustomerDetailCtrl>(
        makeShared<CustomerDetailCtrlImp>(QVariant(), services, appBox ? std::move(appBox) : AppBox::box()));
}

bool CustomerDetailCtrlImp::isOffline() const
{
    return m_appConfig.isOffline();
}

qint64 CustomerDetailCtrlImp::comId() const
{
    return m_appBox ? AppBox::integer(m_appBox->get(SessionKeys::comId)).value_or(0) : 0;
}

bool CustomerDetailCtrlImp::guarded(const QString &code) const
{
    // The flag is read as soon as the call returns, so a callback that has not run by then counts
    // as a refusal.
    bool allowed = false;
    BasicFunction::basicComponentFunction([&allowed] { allowed = true; }, m_permissions.value(code));
    if (!allowed)
        qCWarning(lcCustomer) << "a customer action was stopped by the guard of" << code;
    return allowed;
}

// ---- opening ----

void CustomerDetailCtrlImp::onInit()
{
    CustomerDetailCtrl::onInit();
    // The tabs and what shows follow the offline flag (the type's changes notify by themselves).
    connect(&m_appConfig, &AppConfig::isOfflineChanged, this, [this] { notifyLayout(); });
    // Not awaited: onInit returns while the card check may still be waiting, so a record can be
    // opened before start goes on.
    start();
}

QCoro::Task<> CustomerDetailCtrlImp::start()
{
    const QPointer<CustomerDetailCtrlImp> self(this);
    co_await getCard();
    if (!self)
        co_return;
    // Whatever the card-kind check answered, the route's record is opened: a record given to
    // edit never turns into an empty create form.
    const std::optional<CustomerResponse> record = m_isTablet ? std::nullopt : recordOf(m_routeArgument);
    // A value above 0 means that openCustomer was called during the card check. The record it
    // opened stays, and the route's argument is dropped.
    if (m_opening == 0)
        co_await getArguments(record);
}

QCoro::Task<> CustomerDetailCtrlImp::getCard()
{
    // Offline no request is made and a card is taken to exist, which also means that saveCustomer
    // would not ask its question about opening balances.
    if (isOffline()) {
        setHaveCard(true);
        co_return;
    }
    const QPointer<CustomerDetailCtrlImp> self(this);
    const bool any = co_await m_repository.haveTag();
    if (self)
        setHaveCard(any);
}

QCoro::Task<QString> CustomerDetailCtrlImp::getCardDefault()
{
    if (isOffline())
        co_return QString();
    const auto answer = co_await m_repository.getDefaultCard(comId());
    // No answer and an answer without data both end as an empty name, so the caller needs no error
    // path.
    co_return answer && answer->data ? answer->data->cardName : QString();
}

// nullopt stands for a number that is not in the list; the callers then leave the chosen type as
// it is.
std::optional<QString> CustomerDetailCtrlImp::typeText(int type)
{
    for (const AppCollection::Entry &e : AppCollection::listTypeCustomer()) {
        if (e.key == type)
            return e.text;
    }
    return std::nullopt;
}

void CustomerDetailCtrlImp::getInitialValues(const CustomerResponse &customer)
{
    // An id of 0 or below makes this a create form, with no menu, balances or history.
    setIsEdit(customer.id > 0);
    if (const auto text = typeText(customer.type))
        setTypeCustomer(*text);
}

// Starts the opening without waiting for it; the fields are filled before this returns, and the
// default rank may follow later. An argument that is not a record clears the pane on a tablet.
void CustomerDetailCtrlImp::openCustomer(const QVariant &custommer)
{
    getArguments(recordOf(custommer));
}

QCoro::Task<> CustomerDetailCtrlImp::getArguments(std::optional<CustomerResponse> custommer)
{
    // Taken before the wait so that a late answer can be recognised. If record A opens as 1 and B
    // as 2 while A's default card is fetched, A finds 1 != 2 and leaves B's rank alone.
    const quint64 opening = ++m_opening;
    setCustomerArg(custommer);
    setIsEmptyPane(m_isTablet && !custommer);
    // Without a record the form's texts stay untouched; the layout alone is told to refresh.
    if (!custommer) {
        notifyLayout();
        co_return;
    }
    // The record and its form first, so that nothing saved meanwhile mixes two records; the
    // default card's name comes after, for a customer whose card has none.
    getInitialValues(*custommer);
    setCurrentCustomer(*custommer);
    initDataCus(*custommer);
    setTabIndex(0);
    notifyLayout();
    const QPointer<CustomerDetailCtrlImp> self(this);
    const QString defaultRank = co_await getCardDefault();
    if (!self || opening != m_opening)
        co_return; // another record was opened meanwhile
    // The name on the customer's own card wins over the default. An empty default is set too,
    // which clears the rank of the record shown before.
    const bool named = custommer->cardInformation && !custommer->cardInformation->cardName.isEmpty();
    setRankName(named ? custommer->cardInformation->cardName : defaultRank);
}

// Copies the record into the form through the setters, so each bound field that differs is told.
// It runs before the first wait of getArguments, so form and record change together.
void CustomerDetailCtrlImp::initDataCus(const CustomerResponse &customer)
{
    if (const auto text = typeText(customer.type))
        setTypeCustomer(*text);
    setCode(customer.code2);
    setName(customer.name);
    setAddress(customer.address);
    setEmail(customer.email);
    setPhone(customer.phoneNumber);
    setTaxCode(customer.taxCode);
    setIdNumber(customer.idNumber);
    setDescription(customer.description);
    setDistrict(customer.district);
    setCity(customer.city);
    setGender(customer.gender);
    // An empty birthday becomes the hint text, the value birthdayDate knows as "no date".
    setBirthday(customer.birthday.isEmpty() ? noBirthdayText() : customer.birthday);
    const std::optional<CardInformation> &card = customer.cardInformation;
    if (card && !card->cardName.isEmpty())
        setRankName(card->cardName);
    // A missing number is shown as "0". saveCustomer compares the amount and point texts with this
    // same "0" to see whether opening balances were typed, so the two must agree.
    const auto text
        = [](const auto &value) { return value ? CurrencyUtils::formatCurrencyForeign(*value) : QStringLiteral("0"); };
    setAmount(card ? text(card->amount) : QStringLiteral("0"));
    // The card code is formatted like a number here, and createCreateCusRequest reads it back
    // through wholeOf, which takes "1,234" as 1234.
    setCardCode(card ? text(card->cardCode) : QStringLiteral("0"));
    setPoint(card ? text(card->point) : QStringLiteral("0"));
}

// ---- tax code and birthday ----

void CustomerDetailCtrlImp::getInforCustomer()
{
    lookUpTaxCode();
}

QCoro::Task<> CustomerDetailCtrlImp::lookUpTaxCode()
{
    // Tests the length again, since the call does not depend on how the button is bound, and keeps
    // a lookup from overlapping a save or a delete.
    if (!canLookupTaxCode() || isBusy())
        co_return;
    const QPointer<CustomerDetailCtrlImp> self(this);
    setBusy(true);
    showLoading();
    const auto answer = co_await m_repository.getInforCustomer(taxCode());
    if (!self)
        co_return;
    // The overlay and the busy flag are released before the answer is judged, so a failed lookup
    // leaves the form usable too.
    hideLoading();
    setBusy(false);
    if (!answer || !answer->data) {
        showSnackBar(QStringLiteral("customerDetail_notFoundInfor"), 2000, false);
        co_return;
    }
    // A company that was found replaces the name and address already typed; the other fields stay.
    setName(answer->data->comName);
    setAddress(answer->data->comAddress);
}

void CustomerDetailCtrlImp::pickBirthDay()
{
    chooseBirthday();
}

QCoro::Task<> CustomerDetailCtrlImp::chooseBirthday()
{
    if (isOffline())
        co_return;
    const QDate today = m_clock.now().date();
    const QDate stored = birthdayDate();
    // A stored day after today cannot be shown in a picker that ends today, so the picker starts
    // at today instead, as it does when no date is stored.
    const QDate initial = stored.isValid() && stored <= today ? stored : today;
    const QPointer<CustomerDetailCtrlImp> self(this);
    const std::optional<QDate> chosen = co_await DateTimePicker::buildDateTimePicker(initial, kFirstBirthday, today);
    // A picker closed without a choice returns nothing, and the birthday stays as it was.
    if (self && chosen)
        setBirthdayDate(*chosen);
}

void CustomerDetailCtrlImp::setBirthdayDate(const QDate &day)
{
    const QDate today = m_clock.now().date();
    // Both ends are allowed: 1 January 1900 and today pass, tomorrow is ignored without a message.
    if (!day.isValid() || day < kFirstBirthday || day > today)
        return;
    setBirthday(day.toString(kDatePattern));
}

// ---- saving ----

CreateCusRequest CustomerDetailCtrlImp::createCreateCusRequest() const
{
    // Gathers the form as a new record with id 0; editCus puts in the ids of the loaded record
    // afterwards. The request is a snapshot, so typing during a later wait does not change what is
    // sent.
    CreateCusRequest r;
    r.id = 0;
    r.comId = comId();
    r.name = name().trimmed();
    r.code2 = code().trimmed();
    r.address = address().trimmed();
    r.phoneNumber = phone().trimmed();
    r.email = email().trimmed();
    r.taxCode = taxCode().trimmed();
    r.idNumber = idNumber().trimmed();
    r.description = description().trimmed();
    r.district = district().trimmed();
    r.type = typeNumber();
    r.city = city();
    r.gender = gender();
    const QDate day = birthdayDate();
    // The hint text must not reach the back-end as a date, so an unreadable birthday is sent
    // empty. A valid one goes out as stored, including a time the back-end may have added.
    r.birthday = day.isValid() ? birthday() : QString();
    CardInformation card;
    card.amount = CurrencyUtils::formatNumberCurrency(amount().trimmed());
    const QString code = cardCode().trimmed();
    // "0" is how initDataCus shows a missing card code, so it is left unset here rather than sent
    // as the number 0.
    if (!code.isEmpty() && code != QStringLiteral("0"))
        card.cardCode = wholeOf(code);
    // Points are cut to whole numbers, while the amount above is taken as parsed.
    card.point = wholeOf(point());
    r.cardInformation = card;
    return r;
}

void CustomerDetailCtrlImp::importCustomer()
{
    saveCustomer();
}

QCoro::Task<> CustomerDetailCtrlImp::saveCustomer()
{
    // The checks run from cheap to visible: busy or empty pane first, then the permission, then
    // the fields, so a user without the right is stopped before field errors show.
    if (isBusy() || isEmptyPane())
        co_return;
    // The loaded record decides: one with an id is updated, whatever was typed since.
    const bool update = currentCustomer().id > 0;
    if (!guarded(update ? kUpdateCode : kCreateCode))
        co_return;
    if (!formValid()) {
        Q_EMIT validationFailed();
        co_return;
    }
    CreateCusRequest request = createCreateCusRequest();
    if (update) {
        co_await editCus(std::move(request));
        co_return;
    }
    // With no card kind, amount "0" and point "50" lead to the question below; "0" and "0" are
    // sent at once, and so is everything when a card kind exists.
    const bool opening = amount() != QStringLiteral("0") || point() != QStringLiteral("0");
    if (haveCard() || !opening) {
        co_await createCus(std::move(request));
        co_return;
    }
    // No card kind yet: the opening points and money are saved only when the user says so. The
    // question is modal; cancelling it (or leaving it) sends nothing.
    const QPointer<CustomerDetailCtrlImp> self(this);
    const QString message = m_tr.t(QStringLiteral("customerDetail_additionalInfoConfirm")) + QLatin1Char('\n')
        + m_tr.t(QStringLiteral("customerDetail_companyNotHaveCard"));
    // The callback holds its own copy of the request, so the answer sends the form as it was when
    // the question was asked.
    ShowPopup::showDialogConfirm(m_ui, message, QStringLiteral("label_confirm"), [self, request] {
        if (self)
            self->createCus(request);
    });
}

QCoro::Task<> CustomerDetailCtrlImp::createCus(CreateCusRequest request)
{
    // Checked again because the busy flag is down while the question of saveCustomer is open, and
    // another action may have started by the time it is answered.
    if (isBusy())
        co_return;
    const QPointer<CustomerDetailCtrlImp> self(this);
    // Remembered before the wait, so getResponse can tell whether the list opened another record
    // while the save was running.
    const quint64 opening = m_opening;
    setBusy(true);
    showLoadingOverlay();
    const auto answer = co_await m_repository.addCustomer(std::move(request));
    if (!self)
        co_return;
    hideLoadingOverlay();
    setBusy(false);
    getResponse(answer, false, opening);
}

QCoro::Task<> CustomerDetailCtrlImp::editCus(CreateCusRequest request)
{
    if (isBusy())
        co_return;
    // The ids are read before the wait, while the loaded record is still the one being saved. The
    // card id has no field in the form, so without this line of copying the update would go out
    // without it.
    const CustomerResponse &loaded = currentCustomer();
    request.id = loaded.id;
    request.cardInformation.cardId = loaded.cardInformation ? loaded.cardInformation->cardId : std::nullopt;
    const QPointer<CustomerDetailCtrlImp> self(this);
    const quint64 opening = m_opening;
    setBusy(true);
    showLoadingOverlay();
    const auto answer = co_await m_repository.editCustomer(std::move(request));
    if (!self)
        co_return;
    hideLoadingOverlay();
    setBusy(false);
    // Comes last, after the busy flag is down: it may leave the page or open a blank record, and
    // nothing of this controller is used after it.
    getResponse(answer, true, opening);
}

// Tells three outcomes apart: no answer and a refusal both keep the form as typed, and success
// reports the change and then closes or blanks the form.
void CustomerDetailCtrlImp::getResponse(
    const std::optional<BaseResponsePos<CustomerResponse>> &answer, bool update, quint64 opening)
{
    if (!answer) {
        // The request service has said what went wrong; everything typed stays.
        qCWarning(lcCustomer) << "the customer save got no answer";
        return;
    }
    if (!answer->status) {
        qCWarning(lcCustomer) << "the back-end refused the customer save:" << answer->reason;
        showSnackBar(answer->reason, 2000, false);
        return;
    }
    // The back-end's own text is shown when it sends one; the fixed keys are the fallback, chosen
    // by whether this was an update.
    const QString done = answer->reason.isEmpty() ? (update ? QStringLiteral("customerDetail_messageUpdateSuccess")
                                                            : QStringLiteral("customerDetail_messageAddSuccess"))
                                                  : answer->reason;
    showSnackBar(done, 2000, true);
    // Sent before the page is left, while this controller is still there to signal.
    Q_EMIT customersChanged();
    if (!m_isTablet) {
        leavePage();
        return;
    }
    // The pane becomes a blank create form, unless the list opened another record meanwhile.
    if (opening == m_opening)
        getArguments(CustomerResponse::empty());
}

void CustomerDetailCtrlImp::leavePage()
{
    // menuAction does not close the menu sheet itself, so it can still be open when a delete
    // succeeds.
    closeMenu();
    m_router.back();
}

void CustomerDetailCtrlImp::cancel()
{
    // On a tablet the form is a pane of the list's page, so there is no page to go back from and
    // nothing happens.
    if (!m_isTablet)
        m_router.back();
}

// ---- the action menu ----

void CustomerDetailCtrlImp::openMenu()
{
    // m_menuSheetId is 0 while no menu is open; a second tap finds the id set and opens nothing.
    if (!showMenu() || m_menuSheetId != 0)
        return;
    // The pointer is passed as a parameter, not captured: the coroutine keeps its parameters
    // across the wait, while captures would vanish with the temporary lambda.
    [](QPointer<CustomerDetailCtrlImp> self) -> QCoro::Task<> {
        SheetRequest request;
        request.component = menuPage();
        request.controller = self.data();
        request.title = QStringLiteral("label_menu");
        request.properties = {{QStringLiteral("isMiniSize"), true}, {QStringLiteral("miniSizeHeight"), kMenuHeight}};
        UiBus &ui = self->m_ui;
        QCoro::Task<QVariant> shown = ui.showSheet(std::move(request));
        // The sheet is listed from here on (showSheet runs up to its wait at once).
        const QVariantList sheets = ui.sheets();
        const quint64 id = sheets.isEmpty() ? 0 : sheets.last().toMap().value(QStringLiteral("id")).toULongLong();
        // Must be set before the wait, or closeMenu could not find the sheet while it is open.
        self->m_menuSheetId = id;
        co_await shown;
        // Cleared only if it is still this sheet's id. If menu 7 was closed and menu 8 opened
        // before this wait ends, the 8 stays.
        if (self && self->m_menuSheetId == id)
            self->m_menuSheetId = 0;
    }(this);
}

void CustomerDetailCtrlImp::closeMenu()
{
    if (m_menuSheetId == 0)
        return;
    const quint64 id = m_menuSheetId;
    // Reset before the sheet is closed, so that code resumed by the closing already sees that no
    // menu is open.
    m_menuSheetId = 0;
    m_ui.closeSheet(id);
}

// The ids are those of the rows in menuEntries; an unknown id does nothing. The four changes share
// one path and differ by number, while the delete has its own.
void CustomerDetailCtrlImp::menuAction(const QString &id)
{
    static const QHash<QString, int> changes{
        {QStringLiteral("recharge"), int(PointChange::RechargeMoney)},
        {QStringLiteral("addPoint"), int(PointChange::AddPoint)},
        {QStringLiteral("minusPoint"), int(PointChange::SubtractPoint)},
        {QStringLiteral("exchange"), int(PointChange::ExchangePoint)},
    };
    if (const auto it = changes.constFind(id); it != changes.cend())
        actionCustomer(*it);
    else if (id == QStringLiteral("delete"))
        deleteCustomer();
}

// ---- deleting ----

void CustomerDetailCtrlImp::deleteCustomer()
{
    // The permission is checked before the question is asked, so a user without it does not see
    // the question.
    if (isBusy() || !isEdit() || !guarded(kDeleteCode))
        return;
    // The customer asked about is the one deleted, whatever the pane shows by the answer.
    const qint64 id = currentCustomer().id;
    const QPointer<CustomerDetailCtrlImp> self(this);
    ShowPopup::showDialogConfirm(m_ui,
        m_tr.t(QStringLiteral("customerDetail_messageDeleteCustomer")) + currentCustomer().name,
        QStringLiteral("customerDetail_delete"), [self, id] {
            if (self)
                self->actionDeteteCus(id);
        });
}

QCoro::Task<> CustomerDetailCtrlImp::actionDeteteCus(qint64 id)
{
    // The question is asked with the busy flag down, so another action may be running by the time
    // it is confirmed.
    if (isBusy() || id <= 0)
        co_return;
    const QPointer<CustomerDetailCtrlImp> self(this);
    setBusy(true);
    showLoadingOverlay();
    const auto answer = co_await m_repository.deleteCustomerDb(id);
    if (!self)
        co_return;
    hideLoadingOverlay();
    setBusy(false);
    if (!answer) {
        qCWarning(lcCustomer) << "the delete of customer" << id << "got no answer";
        co_return;
    }
    if (!answer->status) {
        qCWarning(lcCustomer) << "the back-end refused to delete customer" << id << answer->reason;
        showSnackBar(answer->reason, 2000, false);
        co_return;
    }
    showSnackBar(QStringLiteral("customerDetail_deleteSuccess"), 2000, true);
    // The list is told even if the pane has moved on, because the customer is gone from it either
    // way.
    Q_EMIT customersChanged();
    if (!m_isTablet) {
        leavePage();
        co_return;
    }
    closeMenu();
    // Compares ids rather than openings: the pane is blanked if it shows the deleted customer,
    // even when that record was opened again during the wait.
    if (currentCustomer().id == id)
        getArguments(CustomerResponse::empty());
}

// ---- point and money changes ----

void CustomerDetailCtrlImp::actionCustomer(int type)
{
    changeCard(type);
}

QCoro::Task<> CustomerDetailCtrlImp::changeCard(int type)
{
    // The range check relies on the four changes being consecutive numbers, from recharge to
    // exchange. A new record or a supplier has no balances to change and stops here as well.
    if (isBusy() || !showBalances() || type < int(PointChange::RechargeMoney) || type > int(PointChange::ExchangePoint))
        co_return;
    if (!guarded(ChangePointControllerImp::kChangeCode))
        co_return;
    CustomerResponse customer = currentCustomer();
    // The chosen change travels inside the record, which is how the sheet's controller receives
    // it.
    customer.action = ActionModel{type};
    setCurrentCustomer(customer);
    const QPointer<CustomerDetailCtrlImp> self(this);
    const quint64 opening = m_opening;
    // Stays up for as long as the sheet is open, so no save or delete can start from balances that
    // are about to change.
    setBusy(true);
    // The sheet's controller lives while the sheet is open, registered by its type.
    auto sheet = makeShared<ChangePointControllerImp>(customer, comId(), m_services);
    QPointer<ChangePointControllerImp> sheetCtrl = sheet.get();
    m_registry.put<ChangePointController>(sheet);
    SheetRequest request;
    request.component = changePointPage();
    request.controller = sheetCtrl.data();
    // Kept apart from this controller: after the wait it may be gone, yet the registry still has
    // to be cleaned up.
    UiBus *ui = &m_ui;
    Registry *registry = &m_registry;
    QCoro::Task<QVariant> shown = ui->showSheet(std::move(request));
    // The sheet is listed from here on (showSheet runs up to its wait at once).
    const QVariantList sheets = ui->sheets();
    const quint64 sheetId = sheets.isEmpty() ? 0 : sheets.last().toMap().value(QStringLiteral("id")).toULongLong();
    // Connected after showSheet because the sheet's id is not known earlier. The sheet's
    // controller is also the context object, so the connection ends with it and does not depend on
    // this controller.
    connect(sheetCtrl.data(), &ChangePointController::closeRequested, sheetCtrl.data(),
        [ui, sheetId](const QVariant &result) { ui->closeSheet(sheetId, result); });
    const QVariant result = co_await shown;
    // Runs before the check on self, so the entry goes even if the page was left. A different
    // controller registered meanwhile is not removed.
    if (sheetCtrl && registry->find<ChangePointController>() == sheetCtrl.data())
        registry->remove<ChangePointController>();
    if (!self)
        co_return;
    setBusy(false);
    // The sheet hands back a changed record on success; a result of another type means there is
    // nothing to take over.
    if (result.metaType() != QMetaType::fromType<CustomerResponse>())
        co_return; // closed without a change
    const CustomerResponse changed = result.value<CustomerResponse>();
    closeMenu();
    showSnackBar(changed.reason, 2000, true);
    // The change itself has been made and reported by now; just the redraw is skipped when the
    // pane has moved on.
    if (opening != m_opening || currentCustomer().id != changed.id)
        co_return; // the pane shows another record by now
    CustomerResponse shownRecord = changed;
    // The card on the record follows its balances, and so do the card tab's texts: an update
    // saved afterwards must not send the balances from before the change.
    if (shownRecord.cardInformation) {
        // With 100 points before and 50 added, pointBalance is 150; the card's own count and the
        // text in the form both become 150, and a later save sends 150.
        shownRecord.cardInformation->point = shownRecord.pointBalance;
        shownRecord.cardInformation->amount = shownRecord.moneyBalance;
    }
    // Sets the record directly instead of going through getArguments, so other texts typed but not
    // yet saved stay in the form.
    setCurrentCustomer(shownRecord);
    setPoint(CurrencyUtils::formatCurrencyForeign(shownRecord.pointBalance));
    setAmount(CurrencyUtils::formatCurrencyForeign(shownRecord.moneyBalance));
}

} // namespace qorv::customer
