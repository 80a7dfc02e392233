/*
 * Runs the bills list: it keeps the query, fills the rows from the back-end or through the offline
 * controller, and carries a bill through completion or cancellation. Callers set page and
 * m_request first, then getListOrderFromBE() loads with them. Completing goes from
 * checkUpdateOrder() through the payment sheet and the voucher check to updateBillDone, and ends
 * with a reload; each step goes on only if the one before allowed it. The controller can be
 * destroyed during a wait, so coroutines hold a QPointer to it and test it before touching members
 * again.
 */
#include "orderviewctrlimp.h"

#include "createorder/controller/getdatactrl.h"
#include "models/argumentmodel.h"
#include "models/billconversions.h"
#include "models/vaildordermodel.h"
#include "ordercomponent.h"
#include "paymentsheet.h"
#include "recordvariant.h"
#include "utils/orderutils.h"
#include "utils/routepageorder.h"

#include "print/printentry.h"

#include "platform/clock/clock.h"
#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/store/box.h"
#include "platform/tr/tr.h"
#include "popup/showpopup.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "theme/appcolors.h"
#include "utils/appconfig.h"

#include <QFile>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

namespace qorv {

namespace {
Q_LOGGING_CATEGORY(lcOrderView, "qorv.bill.orderview")

const QString kKitchenCode = QStringLiteral("KITCHEN");
// The order processing, completed, cancelled matters: tabsOf() takes a code's place in its list as
// the status number.
const QString kProcessingCode = QStringLiteral("DC/DH");
const QString kCompletedCode = QStringLiteral("HT/DH");
const QString kCancelledCode = QStringLiteral("DH/DH");
const QString kDayPattern = QStringLiteral("yyyy-MM-dd");

/// The tab names when the display configuration gives none: all, processing, completed, cancelled.
QStringList defaultTabNames(const Tr &tr)
{
    // tabsOf() reads these by index: 0 is the tab for every status, and status n takes name n + 1.
    return {tr.t(QStringLiteral("bills_all")), tr.t(QStringLiteral("bills_processing")),
        tr.t(QStringLiteral("bills_complete")), tr.t(QStringLiteral("bills_cancel"))};
}

QVariant statusVariant(std::optional<int> status)
{
    // No status is given to QML as null, which selectTab() turns back into no status.
    return status ? QVariant(*status) : QVariant::fromValue(nullptr);
}

/// What the filter sheet closed with: a request (or its JSON keys), or nothing.
std::optional<OrderRequest> requestFromResult(const QVariant &result)
{
    if (result.metaType() == QMetaType::fromType<OrderRequest>())
        return result.value<OrderRequest>();
    // The types are compared exactly. An invalid variant, as openSheet() returns for a page that
    // does not exist, matches neither and counts as no choice.
    if (result.metaType() != QMetaType::fromType<QVariantMap>())
        return std::nullopt;
    return rec::fromJson<OrderRequest>(QJsonObject::fromVariantMap(result.toMap()));
}
} // namespace

OrderViewCtrlImp::OrderViewCtrlImp(const Services &services, QObject *parent)
    : OrderViewCtrl(services, parent)
    , m_services(services)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appConfig(*services.appConfig)
    , m_appInfor(*services.appInfor)
    , m_clock(*services.clock)
    , m_box(AppBox::box())
    , m_printEntry(PrintEntry::resolve(*services.registry, *services.clock))
    // The order list's own puller of the offline copies: it has no selling screen to fill.
    , m_getDataCtrl(std::make_unique<GetDataCtrl>(nullptr, services))
{
}

OrderViewCtrlImp::~OrderViewCtrlImp() = default;

OrderViewCtrl *OrderViewCtrlImp::findOrRegister(const Services &services)
{
    // Lookup and registration both use the interface type, so a second call gets the controller
    // already registered instead of a new one with its own rows.
    if (auto *found = services.registry->find<OrderViewCtrl>())
        return found;
    return services.registry->put<OrderViewCtrl>(makeShared<OrderViewCtrlImp>(services));
}

QUrl OrderViewCtrlImp::filterPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/orderview/FilterBillPage.qml"));
}

QUrl OrderViewCtrlImp::offlineBillsPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/orderview/OrderOfflineSheet.qml"));
}

QUrl OrderViewCtrlImp::detailPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/orderview/OrderDetailSheet.qml"));
}

// ---- life cycle ----

void OrderViewCtrlImp::onInit()
{
    OrderViewCtrl::onInit();
    // The pointer is a parameter, not a capture: parameters are copied into the coroutine's frame,
    // while captures would die with this temporary lambda at the first wait.
    [](QPointer<OrderViewCtrlImp> self) -> QCoro::Task<> {
        self->setLoadingOverlay(true);
        self->getConfig();
        // The tabs come before the offline controller, which is given the selected status when it
        // is made. The controller must exist before the next wait, which uses it without a test.
        self->updateUiWithDisplayConfig();
        self->initController();
        co_await self->m_offlineCtrl->fetchQuantityListOrderOffline();
        if (!self)
            co_return;
        co_await self->getListOrderFromBE();
        if (!self)
            co_return;
        // Connected only after the first load, because the listener reloads the list and would
        // otherwise start a second load beside this one.
        self->listenDisplayConfig();
        self->setLoadingOverlay(false);
    }(this);
}

void OrderViewCtrlImp::onClose()
{
    m_getDataCtrl->onClose();
    // Removed only when the registered controller is this list's own; one put there by another
    // list stays.
    if (m_offlineCtrl && m_registry.find<OrderViewOfflineCtrl>() == m_offlineCtrl.get())
        m_registry.remove<OrderViewOfflineCtrl>();
    OrderViewCtrl::onClose();
}

void OrderViewCtrlImp::getConfig()
{
    const std::shared_ptr<LastCompany> company = m_appInfor.lastCompany();
    // Without a display configuration the kitchen flag keeps its value. With one, the kitchen
    // entry's active flag decides whether printOrder() prints anything.
    if (!company || company->displayConfig.value_or(QString()).isEmpty())
        return;
    const QList<DisplayConfigModel> &entries = m_appInfor.listDisplayConfig();
    const auto kitchen = std::find_if(
        entries.cbegin(), entries.cend(), [](const DisplayConfigModel &e) { return e.code == kKitchenCode; });
    if (kitchen != entries.cend())
        setKitchen(kitchen->active);
}

std::optional<DisplayConfigModel> OrderViewCtrlImp::processingConfig() const
{
    return m_appInfor.displayConfig(kProcessingCode);
}

std::optional<DisplayConfigModel> OrderViewCtrlImp::completeConfig() const
{
    return m_appInfor.displayConfig(kCompletedCode);
}

std::optional<DisplayConfigModel> OrderViewCtrlImp::cancelConfig() const
{
    return m_appInfor.displayConfig(kCancelledCode);
}

QList<StatusBill> OrderViewCtrlImp::tabsOf(
    const std::function<std::optional<DisplayConfigModel>(const QString &)> &entryOf, const QStringList &names)
{
    // The tab for every status has no number and position -1, so it leads the list as long as no
    // entry is placed below -1.
    QList<StatusBill> tabs{{std::nullopt, names.value(0), -1}};
    const QStringList codes{kProcessingCode, kCompletedCode, kCancelledCode};
    // The index is the status sent in the query: 0 processing, 1 completed, 2 cancelled. A missing
    // or inactive entry gives no tab but does not shift the numbers of the others.
    for (int status = 0; status < int(codes.size()); ++status) {
        const auto entry = entryOf(codes.at(status));
        if (!entry || !entry->active)
            continue;
        const QString name = entry->displayName.isEmpty() ? names.value(status + 1) : entry->displayName;
        tabs.append({status, name, entry->position});
    }
    // Positions 3, 1 and 2 for processing, completed and cancelled give the order all, completed,
    // cancelled, processing. Equal positions keep the order in which the tabs were added.
    std::stable_sort(
        tabs.begin(), tabs.end(), [](const StatusBill &a, const StatusBill &b) { return a.position < b.position; });
    return tabs;
}

void OrderViewCtrlImp::updateUiWithDisplayConfig()
{
    setTabs(tabsOf([this](const QString &code) { return m_appInfor.displayConfig(code); }, defaultTabNames(m_tr)));
    const bool shown = std::any_of(
        m_tabs.cbegin(), m_tabs.cend(), [this](const StatusBill &t) { return t.status == m_selectedStatus; });
    // When the selected tab is gone, the selection falls back to every status. The selection, the
    // query and the offline controller change together; if the query kept the old status,
    // getListOrderFromBE() would drop its answers as belonging to another tab.
    if (!shown) {
        setSelected(std::nullopt);
        m_request.status = std::nullopt;
        if (m_offlineCtrl)
            m_offlineCtrl->setStatus(std::nullopt);
    }
}

void OrderViewCtrlImp::initController()
{
    if (m_offlineCtrl)
        return; // made once
    m_offlineCtrl = makeShared<OrderViewOfflineCtrl>(*this, m_services);
    // The shared pointer owns the object; without this mark the QML engine's garbage collector
    // might claim it.
    QJSEngine::setObjectOwnership(m_offlineCtrl.get(), QJSEngine::CppOwnership);
    m_registry.put<OrderViewOfflineCtrl>(m_offlineCtrl);
    // The status is handed over before the signal, so a view that reacts to it finds the
    // controller set up.
    m_offlineCtrl->setStatus(m_selectedStatus);
    Q_EMIT offlineCtrlChanged();
}

void OrderViewCtrlImp::listenDisplayConfig()
{
    if (m_listening)
        return;
    // A second connection would reload the list twice for each change of the configuration.
    m_listening = true;
    connect(&m_appInfor, &AppInfor::displayConfigMapChanged, this, [this] {
        if (m_appInfor.displayConfigMap().isEmpty())
            return; // a configuration being replaced passes through empty
        updateUiWithDisplayConfig();
        // The task is not awaited: a QCoro task starts at once and runs on after its returned
        // object is dropped.
        onRefresh();
    });
}

// ---- the list ----

QCoro::Task<> OrderViewCtrlImp::getListOrderFromBE(bool isLoadmore)
{
    const QPointer<OrderViewCtrlImp> self(this);
    // Offline, the offline controller does the loading, and neither the page nor the query here is
    // touched.
    if (m_appConfig.isOffline()) {
        if (m_offlineCtrl)
            co_await m_offlineCtrl->fetchListOrderFromHive(isLoadmore);
        co_return;
    }
    m_request.page = page;
    // Kept because the user may choose another tab during the wait. If 0 was asked and 1 is
    // selected when the answer comes, the answer is dropped, so processing bills do not land under
    // the completed tab.
    const std::optional<int> asked = m_request.status;
    const auto answer = co_await m_orderRepository.getListOrderFromBE(m_request);
    if (!self)
        co_return;
    if (!answer) {
        qCWarning(lcOrderView) << "the bills list got no answer: the rows stay as they were";
        co_return;
    }
    if (asked != m_selectedStatus) {
        qCInfo(lcOrderView) << "a page of another tab than the selected one was dropped";
        co_return;
    }
    // A refusal is logged and its data still goes to the rows below; what it skips is the pull of
    // the offline copies.
    if (!answer->status)
        qCWarning(lcOrderView) << "the back-end refused the bills list:" << messageNotification(answer->message);
    // The old rows are cleared only now, so a request without an answer leaves the list as it was.
    if (!isLoadmore)
        m_items.clear();
    m_items.append(answer->data);
    // A page shorter than the asked size is the last one: with a size of 20, 7 rows end the list
    // and 20 do not. If the total is an exact multiple, one more empty page ends it.
    setNoMoreData(answer->data.size() < m_request.size);
    if (!answer->status)
        co_return;
    // The offline copies follow each accepted page; the list does not wait for them.
    if (!m_getDataCtrl->isPulling())
        m_getDataCtrl->getAllFromBE();
}

QCoro::Task<> OrderViewCtrlImp::onRefresh()
{
    const QPointer<OrderViewCtrlImp> self(this);
    // Offline nothing is reloaded, but the pull-to-refresh still has to be ended below. Pages
    // count from 0.
    if (!m_appConfig.isOffline()) {
        page = 0;
        co_await getListOrderFromBE();
        if (!self)
            co_return;
    }
    refreshCompleted();
}

QCoro::Task<> OrderViewCtrlImp::onLoadMore()
{
    const QPointer<OrderViewCtrlImp> self(this);
    if (!m_appConfig.isOffline()) {
        // Raised before the call, which copies it into the query; the argument true makes the new
        // rows follow the old ones instead of replacing them.
        page += 1;
        co_await getListOrderFromBE(true);
        if (!self)
            co_return;
    }
    loadMoreCompleted(noMoreData());
}

QCoro::Task<> OrderViewCtrlImp::functionSearch()
{
    // Text of blanks only counts as no search. The keyword stays in the query, so refreshing and
    // loading further pages keep to the search.
    const QString text = searchText().trimmed();
    setFilterActive(!text.isEmpty());
    page = 0;
    m_items.clear();
    m_request.keyword = text;
    co_await getListOrderFromBE();
}

QCoro::Task<> OrderViewCtrlImp::showFilterPage()
{
    const QPointer<OrderViewCtrlImp> self(this);
    const QString title = QStringLiteral("bills_filterInvoice");
    const QVariant result = co_await openSheet(filterPage(), {}, title);
    if (!self)
        co_return;
    const auto chosen = requestFromResult(result);
    if (!chosen)
        co_return; // closed without a choice
    // The whole query is replaced, not just the period, so keyword and status are also those the
    // sheet returned. Closing the sheet without a choice returns earlier and changes nothing.
    m_request = *chosen;
    page = 0;
    // The filter shows as active only with both ends of the period; one date alone does not mark
    // it.
    setFilterActive(m_request.fromDate.has_value() && m_request.toDate.has_value());
    m_items.clear();
    co_await getListOrderFromBE();
}

QCoro::Task<> OrderViewCtrlImp::onChangePage(std::optional<int> status)
{
    const QPointer<OrderViewCtrlImp> self(this);
    setLoadingOverlay(true);
    // Selection and query must agree before the load, because getListOrderFromBE() compares the
    // two when the answer arrives.
    setSelected(status);
    m_request.status = status;
    if (m_offlineCtrl) {
        // The offline controller follows the tab online as well, so its bills match the selected
        // status before the list itself is loaded.
        m_offlineCtrl->setStatus(status);
        co_await m_offlineCtrl->fetchListOrderFromHive();
        if (!self)
            co_return;
    }
    m_items.clear();
    page = 0;
    Q_EMIT scrollToTopRequested();
    co_await getListOrderFromBE();
    if (self)
        setLoadingOverlay(false);
}

QCoro::Task<> OrderViewCtrlImp::changePageAndChangeTab(int status)
{
    // The tab for every status holds no number and so equals no int; this method cannot select it.
    const bool found
        = std::any_of(m_tabs.cbegin(), m_tabs.cend(), [status](const StatusBill &t) { return t.status == status; });
    if (!found)
        co_return;
    // The phone's tab bar follows selectedTabIndex.
    co_await onChangePage(status);
}

// ---- completing a processing bill ----

QCoro::Task<> OrderViewCtrlImp::checkUpdateOrder(qint64 billId, Continuation then, bool isDoneOrder)
{
    const QPointer<OrderViewCtrlImp> self(this);
    CancelUpdateOrderRequest request;
    request.billId = billId;
    request.comId = comId();
    const auto answer = co_await m_orderRepository.checkUpdateOrder(std::move(request));
    if (!self)
        co_return;
    // No answer is not a permission: the continuation does not run, and the log is the only trace.
    if (!answer) {
        qCWarning(lcOrderView) << "the update check of bill" << billId << "got no answer";
        co_return;
    }
    if (!answer->status) {
        QList<Message> messages = answer->message;
        // Both words are the translated ones in lower case, so the swap works only where the
        // message writes them in that form; other messages stay unchanged.
        if (isDoneOrder) {
            // The back-end says it cannot be updated; the cashier is completing it.
            const QString updating = m_tr.t(QStringLiteral("bills_update")).toLower();
            const QString completing = m_tr.t(QStringLiteral("bills_complete")).toLower();
            for (Message &m : messages)
                m.message.replace(updating, completing);
        }
        const QString text = messageNotification(messages);
        qCWarning(lcOrderView) << "the back-end refuses to change bill" << billId << ":" << text;
        // The reason stands in when the answer carries no message text.
        showSnackBar(text.isEmpty() ? answer->reason : text, 2000, false);
        co_return;
    }
    // The continuation is a parameter and lives in this coroutine's frame, so what its lambda
    // captured lasts until the awaited step ends. An empty one is allowed.
    if (then)
        co_await then();
}

// The payment step is passed as the continuation, so the payment sheet opens only after the
// back-end has allowed the change. The row is copied into it, since the list may reload in the
// meantime.
QCoro::Task<> OrderViewCtrlImp::handlingOrder(OrderResponse row)
{
    const QPointer<OrderViewCtrlImp> self(this);
    // Named before the wait: GCC 12 destroys a temporary of a co_await's expression twice.
    Continuation pay = [self, row]() -> QCoro::Task<> {
        if (self)
            co_await self->actionButtonDoneOrder(row);
    };
    const qint64 billId = row.id;
    co_await checkUpdateOrder(billId, std::move(pay), true);
}

QCoro::Task<> OrderViewCtrlImp::actionButtonDoneOrder(OrderResponse row)
{
    const QPointer<OrderViewCtrlImp> self(this);
    PaymentArgument argument;
    argument.totalAmount = row.totalAmount;
    argument.isPayOff = false;
    argument.haveCard = row.haveCard();
    // Without a customer card the balance keeps the argument's default value.
    if (row.customerCard)
        argument.cardMoney = row.customerCard->moneyBalance;
    argument.isRefund = false;
    const QString title = QStringLiteral("bills_confirmPayment");
    const QVariant result = co_await openSheet(PaymentSheet::sheetPage(), PaymentSheet::properties(argument), title);
    if (!self)
        co_return;
    const auto payment = PaymentController::fromVariant(result);
    if (!payment)
        co_return; // dismissed: nothing is completed
    co_await doneOrder(std::move(row), *payment);
}

QCoro::Task<QList<VoucherErrorModel>> OrderViewCtrlImp::checkValidOrder(OrderResponse row)
{
    // Folds no answer into an empty list, so a caller cannot tell it from a check that refused
    // nothing. doneOrder() needs that difference and calls voucherCheck() itself.
    const auto refused = co_await voucherCheck(std::move(row));
    co_return refused.value_or(QList<VoucherErrorModel>());
}

// Returns nothing when there was no answer or the controller is gone, an empty list when no
// voucher was refused, and otherwise the refused ones, which are also shown. A bill without
// vouchers is posted too, with no ids.
QCoro::Task<std::optional<QList<VoucherErrorModel>>> OrderViewCtrlImp::voucherCheck(OrderResponse row)
{
    const QPointer<OrderViewCtrlImp> self(this);
    VaildOrderModel model;
    model.customerId = row.customerId;
    for (const Voucher &v : std::as_const(row.vouchers))
        model.ids.append(v.id);
    const auto answer = co_await m_orderRepository.checkVaid(std::move(model));
    if (!self)
        co_return std::nullopt;
    if (!answer) {
        qCWarning(lcOrderView) << "the voucher check of bill" << row.id << "got no answer";
        co_return std::nullopt;
    }
    if (!answer->data.isEmpty()) {
        qCWarning(lcOrderView) << "the voucher check refused" << answer->data.size() << "vouchers of bill" << row.id;
        showSnackBar(messageVoucherError(answer->data, m_tr), 2000, false);
    }
    co_return answer->data;
}

HandlingOrderRequest OrderViewCtrlImp::completionOf(
    const OrderResponse &row, const PaymentMB &payment, const QDateTime &paidAt)
{
    // Uses only its arguments, so the caller decides the moment of payment. A payment without a
    // method sends an empty string.
    HandlingOrderRequest request;
    request.billId = row.id;
    request.billCode = row.code;
    request.paymentMethod = payment.paymentMethod.value_or(QString());
    // The moment of payment, as the selling screen's completion sends it (not the bill's creation).
    request.paymentTime = paidAt.toString(kBillDatePattern);
    request.amount = payment.amount;
    request.cardAmount = payment.cardAmount;
    request.refund = payment.refund;
    request.debt = payment.debt;
    return request;
}

QCoro::Task<> OrderViewCtrlImp::doneOrder(OrderResponse row, PaymentMB payment)
{
    const QPointer<OrderViewCtrlImp> self(this);
    // A check that got no answer is no permission to complete.
    const auto refused = co_await voucherCheck(row);
    // Completion goes on only with an answer that refuses nothing; a single refused voucher stops
    // it, after voucherCheck() has shown why.
    if (!self || !refused || !refused->isEmpty())
        co_return;
    // The clock is read after the check has passed, so the wait for it is not counted into the
    // payment time.
    co_await actionDoneOrder(completionOf(row, payment, m_clock.now()));
}

QCoro::Task<> OrderViewCtrlImp::actionDoneOrder(HandlingOrderRequest request)
{
    const QPointer<OrderViewCtrlImp> self(this);
    // Copied first because the request is moved into the call, and the id is still needed for the
    // log and the detail.
    const qint64 billId = request.billId;
    const auto answer = co_await m_orderRepository.updateBillDone(std::move(request));
    if (!self)
        co_return;
    if (!answer) {
        qCWarning(lcOrderView) << "completing bill" << billId << "got no answer";
        co_return;
    }
    if (!answer->status)
        qCWarning(lcOrderView) << "the back-end refused to complete bill" << billId << ":" << answer->reason;
    // The text shown is the message, else the reason, else the success key. A refusal with neither
    // message nor reason shows nothing.
    QString text = messageNotification(answer->message);
    if (text.isEmpty())
        text = answer->reason;
    if (text.isEmpty() && answer->status)
        text = QStringLiteral("order_updateStatusSuccess");
    // The reload is awaited before the text is shown, and it may outlast the controller, hence the
    // second test below.
    if (answer->status)
        co_await afterDone(billId);
    if (self && !text.isEmpty())
        showSnackBar(text, 2000, answer->status);
}

QCoro::Task<> OrderViewCtrlImp::afterDone(qint64 billId)
{
    const QPointer<OrderViewCtrlImp> self(this);
    co_await onRefresh();
    // Outside the mobile layout the detail pane moves to the completed bill. The argument true
    // marks it as a back-end bill, so it is not looked up offline.
    if (self && !isMobile(m_appConfig))
        co_await goToOrderDetail(billId, true);
}

// ---- cancelling ----

void OrderViewCtrlImp::cancelOrder(OrderResponse row)
{
    // The dialog can be answered after the list has closed, so its callback holds a guarded
    // pointer and its own copy of the row.
    const QPointer<OrderViewCtrlImp> self(this);
    ShowPopup::showDialogConfirm(
        m_ui, QStringLiteral("order_showPopupCancelBill"), QStringLiteral("order_confirmOrder"), [self, row] {
            if (self)
                self->actionCancelOrder(row);
        });
}

QCoro::Task<> OrderViewCtrlImp::actionCancelOrder(OrderResponse row)
{
    const QPointer<OrderViewCtrlImp> self(this);
    CancelUpdateOrderRequest request;
    request.billId = row.id;
    request.comId = comId();
    request.billCode = row.code;
    const auto answer = co_await m_orderRepository.updateBillCancel(std::move(request));
    if (!self)
        co_return;
    if (!answer) {
        qCWarning(lcOrderView) << "cancelling bill" << row.id << "got no answer";
        co_return;
    }
    if (!answer->status) {
        const QString text = messageNotification(answer->message);
        qCWarning(lcOrderView) << "the back-end refused to cancel bill" << row.id << ":" << answer->reason;
        showSnackBar(text.isEmpty() ? answer->reason : text, 2000, false);
        co_return;
    }
    // The list is reloaded before the ticket is printed, so it is up to date while the preview is
    // open.
    co_await getResponse(*answer);
    if (!self)
        co_return;
    co_await printOrder(row.id);
    // Id 0 stands for no bill, so the pane stops showing the cancelled one.
    if (self && !isMobile(m_appConfig))
        co_await goToOrderDetail(0);
}

QCoro::Task<> OrderViewCtrlImp::getResponse(BaseResponsePos<> envelope)
{
    if (!envelope.status) {
        showSnackBar(envelope.reason, 2000, false);
        co_return;
    }
    // One reload from the first page: the cancelled bill may have left the current tab.
    co_await onRefresh();
}

QCoro::Task<> OrderViewCtrlImp::printOrder(qint64 billId)
{
    // Without the kitchen there is no ticket, and the success text at the end is skipped as well.
    if (!m_isKitchen)
        co_return;
    const QPointer<OrderViewCtrlImp> self(this);
    // Built before the wait: GCC 12 cannot keep a string literal's array in a coroutine's await.
    const QString title = QStringLiteral("order_invoiceDetailTitle");
    SheetRequest sheet = OrderComponent::sheetRequest({}, {}, title, {}, m_appConfig.isWinDevice());
    sheet.controller = this;
    const std::shared_ptr<PrintEntry> entry = m_printEntry; // the entry outlives a closed list
    co_await entry->preview(m_ui, std::move(sheet), OrderModelMB::withId(billId), false, PrintEntry::CancelTicket);
    // Shown once the preview returns, whatever its outcome: the bill was already cancelled before
    // printing began.
    if (self)
        showSnackBar(QStringLiteral("order_cancelSuccess"), 2000, true);
}

// ---- the detail ----

QCoro::Task<> OrderViewCtrlImp::goToOrderDetail(qint64 id, bool isOrderOnline, std::optional<OrderResponse> item)
{
    const QPointer<OrderViewCtrlImp> self(this);
    ArgumentToOrderDetail argument;
    argument.billId = id;
    // A bill is offline unless something says otherwise: id 0, the caller's flag or a row from the
    // back-end. Bill 15 with a row whose active is 0 opens offline, with active -1 online; without
    // a row and without the flag it opens offline.
    argument.isOffline = id != 0 && !isOrderOnline && (!item || item->active != OrderResponse::FromBackEnd);
    if (isMobile(m_appConfig)) {
        const QString route = RoutePageOrder::orderDetailRoute;
        if (!m_router.hasRoute(route)) {
            qCInfo(lcOrderView) << "not opened, the route is not registered yet:" << route;
            co_return;
        }
        co_await m_router.toNamed(route, QVariant::fromValue(argument));
        // The unread count is fetched again after the detail route returns; the pane layout below
        // does not do this.
        if (self)
            co_await notificationCount();
        co_return;
    }
    // The pane rebuilds from the argument; the detail controller's reload joins here once it lands.
    setDetailArgument(argument);
}

QCoro::Task<> OrderViewCtrlImp::notificationCount()
{
    const QPointer<OrderViewCtrlImp> self(this);
    const auto answer = co_await m_orderRepository.notificationCount();
    if (!self)
        co_return;
    if (!answer) {
        qCWarning(lcOrderView) << "the unread-notification count got no answer";
        co_return;
    }
    // An answer without a number sets the count to 0, while no answer at all leaves the old count.
    m_appInfor.setCountNoti(int(answer->data.value_or(0)));
}

int OrderViewCtrlImp::getQuantity(const OrderResponse &row)
{
    // Rows without a bill date count with each other (an invalid date writes as "").
    const QString day = row.billDate.toString(kDayPattern);
    // Only loaded rows are counted: a day with 5 bills of which 3 are loaded gives 3, and the
    // number grows with further pages. The result is also kept as the day count that views are
    // notified of.
    const auto &rows = m_items.items();
    const int count = int(std::count_if(rows.cbegin(), rows.cend(),
        [&day](const OrderResponse &r) { return r.billDate.toString(kDayPattern) == day; }));
    setDayCount(count);
    return count;
}

QCoro::Task<> OrderViewCtrlImp::showListOffline(bool isShowOffline)
{
    const QPointer<OrderViewCtrlImp> self(this);
    // Set before the waits, so code that reads the flag during the reload sees the new state.
    setShowListOffline(isShowOffline);
    page = 0;
    if (m_offlineCtrl) {
        co_await m_offlineCtrl->refreshPage();
        if (!self)
            co_return;
    }
    co_await getListOrderFromBE();
}

void OrderViewCtrlImp::addNewOrder()
{
    const QString route = RoutePageOrder::createOrderRoute;
    if (!m_router.hasRoute(route)) {
        qCWarning(lcOrderView) << "the new sale's route is not registered:" << route;
        return;
    }
    ArgumentModel argument; // no bill, no table, neither flag: a new sale
    m_router.push(route, QVariant::fromValue(argument));
}

// ---- what the views call ----

void OrderViewCtrlImp::selectTab(const QVariant &status)
{
    // Undefined and null both mean every status. Testing the value for 0 would be wrong here,
    // because 0 is the processing tab.
    onChangePage(status.isValid() && !status.isNull() ? std::optional<int>(status.toInt()) : std::nullopt);
}

void OrderViewCtrlImp::completeAt(int row)
{
    // The row number counts in the list's own order, as sourceRow does, not in the order shown by
    // day. A number out of range does nothing.
    if (const auto r = rowAt(row))
        handlingOrder(*r);
}

void OrderViewCtrlImp::cancelAt(int row)
{
    if (const auto r = rowAt(row))
        cancelOrder(*r);
}

void OrderViewCtrlImp::openDetailAt(int row)
{
    // The row goes along, so its active value decides between online and offline detail.
    if (const auto r = rowAt(row))
        goToOrderDetail(r->id, false, *r);
}

int OrderViewCtrlImp::quantityAt(int row)
{
    const auto r = rowAt(row);
    return r ? getQuantity(*r) : 0;
}

void OrderViewCtrlImp::openOfflineBills()
{
    openSheet(offlineBillsPage(), {}, QStringLiteral("bills_billOfflineTitle"), AppColors::lightGrey());
}

void OrderViewCtrlImp::openOfflineDetail(qint64 billId)
{
    // The keys are the same as in detailArgumentVariant(), so the detail page reads one shape in
    // the sheet and in the pane.
    const QVariantMap argument{{QStringLiteral("billId"), billId}, {QStringLiteral("isOffline"), true}};
    openSheet(detailPage(), {{QStringLiteral("argument"), argument}}, QStringLiteral("bills_billDetailTitle"),
        AppColors::lightGrey());
}

void OrderViewCtrlImp::deleteOfflineAt(int row)
{
    const auto r = rowAt(row);
    // Bills of the back-end are not deleted here; those go through cancelAt().
    if (!r || r->active == OrderResponse::FromBackEnd || !m_offlineCtrl)
        return;
    m_offlineCtrl->deleteOrder(*r);
}

// ---- state ----

QVariantList OrderViewCtrlImp::tabsVariant() const
{
    QVariantList out;
    for (const StatusBill &t : m_tabs) {
        out.append(QVariantMap{{QStringLiteral("status"), statusVariant(t.status)}, {QStringLiteral("name"), t.name},
            {QStringLiteral("position"), t.position}});
    }
    return out;
}

QVariant OrderViewCtrlImp::selectedStatusVariant() const
{
    return statusVariant(m_selectedStatus);
}

int OrderViewCtrlImp::selectedTabIndex() const
{
    for (int i = 0; i < int(m_tabs.size()); ++i) {
        if (m_tabs.at(i).status == m_selectedStatus)
            return i;
    }
    // The first tab stands in while no tabs are built or none has the selected status.
    return 0;
}

QVariantMap OrderViewCtrlImp::detailArgumentVariant() const
{
    return {
        {QStringLiteral("billId"), m_detailArgument.billId}, {QStringLiteral("isOffline"), m_detailArgument.isOffline}};
}

void OrderViewCtrlImp::setTabs(QList<StatusBill> tabs)
{
    if (m_tabs == tabs)
        return;
    m_tabs = std::move(tabs);
    Q_EMIT tabsChanged();
    Q_EMIT selectionChanged(); // the index of the selected tab may have moved
}

void OrderViewCtrlImp::setSelected(std::optional<int> status)
{
    if (m_selectedStatus == status)
        return;
    m_selectedStatus = status;
    Q_EMIT selectionChanged();
}

void OrderViewCtrlImp::setDetailArgument(ArgumentToOrderDetail argument)
{
    // Choosing the bill already shown emits nothing, so the pane is not rebuilt for it.
    if (m_detailArgument == argument)
        return;
    m_detailArgument = argument;
    Q_EMIT detailArgumentChanged();
}

void OrderViewCtrlImp::setShowListOffline(bool on)
{
    if (m_isShowListOffline == on)
        return;
    m_isShowListOffline = on;
    Q_EMIT isShowListOfflineChanged();
}

void OrderViewCtrlImp::setKitchen(bool on)
{
    if (m_isKitchen == on)
        return;
    m_isKitchen = on;
    Q_EMIT isKitchenChanged();
}

void OrderViewCtrlImp::setFilterActive(bool on)
{
    if (m_isFilterActive == on)
        return;
    m_isFilterActive = on;
    Q_EMIT isFilterActiveChanged();
}

void OrderViewCtrlImp::setDayCount(int count)
{
    if (m_dayCount == count)
        return;
    m_dayCount = count;
    Q_EMIT dayCountChanged();
}

qint64 OrderViewCtrlImp::comId() const
{
    // Gives 0 when there is no box or the stored value does not read as an integer.
    return m_box ? AppBox::integer(m_box->get(SessionKeys::comId)).value_or(0) : 0;
}

std::optional<OrderResponse> OrderViewCtrlImp::rowAt(int row) const
{
    if (row < 0 || row >= m_items.count())
        return std::nullopt;
    // Returned as a copy, so an operation that waits keeps its bill even if the list is cleared
    // meanwhile.
    return m_items.at(row);
}

QCoro::Task<QVariant> OrderViewCtrlImp::openSheet(
    QUrl view, QVariantMap properties, QString title, std::optional<QColor> background)
{
    // QFile needs the resource form of the address: "qrc:/Qorv/Bill/x.qml" has the path
    // "/Qorv/Bill/x.qml" and is looked up as ":/Qorv/Bill/x.qml". When m_pageExists is set, it
    // answers instead.
    const bool built = m_pageExists ? m_pageExists(view) : QFile::exists(QLatin1Char(':') + view.path());
    if (!built) {
        qCInfo(lcOrderView) << "not opened, the page is not built yet:" << view.fileName();
        // An invalid variant reads as a sheet closed without a choice, so callers need no separate
        // case for it.
        co_return QVariant();
    }
    OrderSheetOptions options;
    options.isMiniSize = true;
    options.backgroundColor = background;
    co_return co_await OrderComponent::openbottomSheet(
        m_ui, m_appConfig, std::move(view), std::move(properties), std::move(title), options, this);
}

} // namespace qorv
