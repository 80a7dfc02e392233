/*
 * Loads a bill into the detail from the back-end or the local store, and carries out the actions
 * on it: paying, cancelling, reprinting, editing and starting a new bill. A back-end load ends in
 * showOrder, which is also the callback given to the offline controller. Actions that change the
 * bill share a BusyScope, watched through m_busy, so a second one is turned away until the last
 * holder lets go. The coroutines may outlive the controller, so they test a QPointer to it after
 * waiting; paying and cancelling also compare the bill id again before sending, since the pane may
 * show another bill by then.
 */
#include "orderdetailctrlimp.h"

#include "billcontinuation.h"

#include "data/boxdatahiveimp.h"
#include "detaillog.h"
#include "models/billconversions.h"
#include "ordercomponent.h"
#include "orderview/controller/orderviewctrl.h"
#include "orderview/controller/orderviewofflinectrl.h"
#include "orderview/model/handlingorderrequest.h"
#include "orderview/model/orderresponse.h"
#include "orderview/model/paydebt.h"
#include "paymentsheet.h"
#include "utils/orderutils.h"
#include "utils/routepageorder.h"

#include "models/argumentmodel.h"
#include "print/printentry.h"

#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/store/box.h"
#include "platform/tr/tr.h"
#include "popup/showpopup.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "utils/appconfig.h"

#include "platform/async/promise.h"

#include <QTimer>

namespace qorv {

Q_LOGGING_CATEGORY(lcOrderDetail, "qorv.bill.detail")

namespace {
constexpr int kGasBusiness = 4;

/// The bill id a screen closed with; none when it gave none.
std::optional<qint64> idFromResult(const QVariant &result)
{
    // Accepts numeric results alone: a qint64 12 or a double 12.0 gives 12, while a string "12"
    // gives none, although toLongLong could convert it.
    if (!result.isValid() || result.isNull())
        return std::nullopt;
    const int type = result.typeId();
    if (type != QMetaType::LongLong && type != QMetaType::Int && type != QMetaType::ULongLong && type != QMetaType::UInt
        && type != QMetaType::Double)
        return std::nullopt;
    bool ok = false;
    const qint64 id = result.toLongLong(&ok);
    return ok ? std::optional(id) : std::nullopt;
}

/// A confirmation's answer: confirmed, or not once the pop-up is gone without it.
/// The edit, once the back-end allows it; `hold` keeps the action bar disabled until it ends.
QCoro::Task<> continueEdit(QPointer<OrderDetailCtrlImp> self, std::shared_ptr<void> hold)
{
    if (self)
        co_await self->updateOrder();
    // `hold` is taken by value, so the coroutine's frame owns it until updateOrder has finished; a
    // reference would not keep the action bar disabled.
    Q_UNUSED(hold)
}

// Carries the answer of a confirmation, shared by the callbacks of its two buttons. When the last
// callback is dropped without having run, the destructor answers no, so whoever awaits the promise
// is not left waiting.
class ConfirmAnswer
{
public:
    explicit ConfirmAnswer(Promise<bool> answer)
        : m_answer(std::move(answer))
    {
    }
    ~ConfirmAnswer()
    {
        // Closed without a button (the back action): resolved after the bus has let go of it.
        if (!m_answer.isResolved())
            QTimer::singleShot(0, [answer = m_answer] { answer.resolve(false); });
    }
    // Not copyable: the destructor of a copy could answer no while the pop-up is still open.
    ConfirmAnswer(const ConfirmAnswer &) = delete;
    ConfirmAnswer &operator=(const ConfirmAnswer &) = delete;

    void answer(bool confirmed) const { m_answer.resolve(confirmed); }

private:
    Promise<bool> m_answer;
};
} // namespace

/// Keeps isBusy on while an action that changes the bill runs; off when the last holder lets go,
/// also when the detail closed.
class OrderDetailCtrlImp::BusyScope
{
public:
    explicit BusyScope(OrderDetailCtrlImp &c)
        : m_c(&c)
    {
        c.setBusy(true);
    }
    ~BusyScope()
    {
        if (m_c)
            m_c->setBusy(false);
    }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    QPointer<OrderDetailCtrlImp> m_c;
};

// The bills list is looked up once, here, and may be missing or close later. It is therefore
// tested again wherever it is used.
OrderDetailCtrlImp::OrderDetailCtrlImp(const QVariant &routeArgument, const Services &services, QObject *parent)
    : OrderDetailCtrl(services, parent)
    , m_services(services)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appConfig(*services.appConfig)
    , m_appInfor(*services.appInfor)
    , m_clock(*services.clock)
    , m_box(AppBox::box())
    , m_printEntry(PrintEntry::resolve(*services.registry, *services.clock))
    , m_orderViewCtrl(services.registry->find<OrderViewCtrl>())
    , m_routeArgument(routeArgument)
    , m_offlineCtrl(BoxDataHiveImp::registered(services), *services.ui, *services.tr,
          [this](OrderModelBE bill) { showOrder(std::move(bill)); })
{
    // A route argument of another type leaves argument() empty, and getDetail then loads nothing.
    if (routeArgument.metaType() == QMetaType::fromType<ArgumentToOrderDetail>())
        setArgument(routeArgument.value<ArgumentToOrderDetail>());
    if (!m_orderViewCtrl)
        qCInfo(lcOrderDetail) << "no bills list is registered: the detail will not refresh one";
}

OrderDetailCtrlImp::~OrderDetailCtrlImp() = default;

// An offline bill with id 42 gets the tag "42"; a back-end bill or no argument gets no tag, so
// those share one registration.
QString OrderDetailCtrlImp::tagOf(const std::optional<ArgumentToOrderDetail> &argument)
{
    return argument && argument->isOffline ? QString::number(argument->billId) : QString();
}

OrderDetailCtrl *OrderDetailCtrlImp::obtain(const QVariant &routeArgument, const Services &services)
{
    auto ctrl = makeShared<OrderDetailCtrlImp>(routeArgument, services);
    // The tag has to be read before the next line moves `ctrl` away.
    const QString tag = tagOf(ctrl->argument());
    return services.registry->put<OrderDetailCtrl>(std::move(ctrl), tag);
}

void OrderDetailCtrlImp::onInit()
{
    OrderDetailCtrl::onInit();
    getDetail();
}

// ---- loading ----

QCoro::Task<> OrderDetailCtrlImp::getDetail()
{
    const LastCompany *company = m_appInfor.lastCompany().get();
    // Set before any load, because lineRules and canReturnOrder read the gas flag while the bill
    // is being shown.
    setIsGas(company && company->businessType == kGasBusiness);
    if (!argument())
        co_return; // nothing chosen: the empty bill stays
    co_await getData(*argument());
}

void OrderDetailCtrlImp::showBill(qint64 billId, bool isOffline)
{
    const ArgumentToOrderDetail chosen{billId, isOffline};
    setArgument(chosen);
    // Not waited for, so choosing bills quickly starts overlapping loads; getData and the load
    // serial are written for that.
    getData(chosen);
}

QCoro::Task<> OrderDetailCtrlImp::getData(ArgumentToOrderDetail argument)
{
    const QPointer<OrderDetailCtrlImp> self(this);
    // Loads may overlap (the pane shows another bill): the overlay stays until the last ends.
    ++m_loadsRunning;
    setLoadingOverlay(true);
    // The flag is set before loading because lineRules reads it when the bill arrives.
    setIsOfflineBill(argument.isOffline);
    if (argument.isOffline) {
        // A local load also takes a new serial, so a back-end answer still on its way for an
        // earlier bill is dropped. If that bill was asked for with serial 1, this makes the
        // current one 2 and the late answer no longer matches.
        ++m_loadSerial;
        co_await m_offlineCtrl.getOrderDetailFromHive(argument.billId);
    } else {
        co_await getOrderDetail(argument.billId);
        if (self)
            co_await getInvoiceInfo(argument.billId);
    }
    // Two overlapping loads bring the counter to 2; the first to end leaves 1 and the overlay on,
    // the second reaches 0 and turns it off.
    if (self && --m_loadsRunning == 0)
        setLoadingOverlay(false);
}

QCoro::Task<> OrderDetailCtrlImp::getOrderDetail(std::optional<qint64> id)
{
    const QPointer<OrderDetailCtrlImp> self(this);
    // No id means there is nothing to reload, as when the edit screen closed without giving one.
    // The serial stays untouched then, so a load already running still counts.
    if (!id || isOffline(m_appConfig))
        co_return;
    const quint64 serial = ++m_loadSerial;
    const auto answer = co_await m_orderRepository.getBillDetail(*id);
    if (!self)
        co_return;
    if (serial != m_loadSerial) {
        qCInfo(lcOrderDetail) << "bill" << *id << "arrived after another bill was asked for: dropped";
        co_return;
    }
    // No answer, a refusal and an answer without data end alike: a warning, and the bill shown
    // before stays.
    if (!answer || !answer->status || !answer->data) {
        qCWarning(lcOrderDetail) << "bill" << *id << "did not load:" << (answer ? answer->reason : QString());
        co_return;
    }
    showOrder(std::move(*answer->data));
}

// Runs after getOrderDetail, since the return rule and the tax authority code are read from
// m_order. The answer is not stored; a failure is just logged.
QCoro::Task<> OrderDetailCtrlImp::getInvoiceInfo(qint64 id)
{
    if (isOffline(m_appConfig) || !canReturnOrder() || m_order.taxAuthorityCode == kDefaultTaxAuthorityCode)
        co_return;
    const QPointer<OrderDetailCtrlImp> self(this);
    const auto answer = co_await m_orderRepository.checkInvoiceStatus(id);
    if (self && (!answer || !answer->status))
        qCWarning(lcOrderDetail) << "the e-invoice check of bill" << id << "failed";
}

DetailLineRules OrderDetailCtrlImp::lineRules() const
{
    DetailLineRules rules;
    if (const LastCompany *company = m_appInfor.lastCompany().get())
        rules.scales.roundScaleAmount = company->roundScaleAmount;
    rules.isGas = isGas();
    rules.isOfflineBill = isOfflineBill();
    return rules;
}

void OrderDetailCtrlImp::showOrder(OrderModelBE bill)
{
    // The bill's own lines are prepared, as a reprint and an edit carry them.
    updateDetailLines(bill.products, lineRules());
    setProductDiscountName(detailDiscountName(bill.products));
    // The lines are listed before setOrder, because its signal makes the view read
    // "shownLineCount" and the money rows, which count this list. All reads of bill.products also
    // have to come before the move.
    setListedLines(shownDetailLines(bill.products));
    setOrder(std::move(bill));
}

// ---- helpers ----

std::shared_ptr<OrderDetailCtrlImp::BusyScope> OrderDetailCtrlImp::startAction(const char *what)
{
    // m_busy does not own the scope: it expires by itself when the last holder returned from here
    // is gone. The caller has to keep the result for as long as its action runs, and stop on null.
    if (!m_busy.expired()) {
        qCInfo(lcOrderDetail) << what << "ignored: another action on the bill is running";
        return nullptr;
    }
    auto scope = std::make_shared<BusyScope>(*this);
    m_busy = scope;
    return scope;
}

bool OrderDetailCtrlImp::mayChangeBill(const char *what) const
{
    // Before the first load the empty bill has no id; an offline bill's id is the local store's,
    // and may name another bill at the back-end.
    if (!m_order.id || isOfflineBill()) {
        qCWarning(lcOrderDetail) << what << "refused:" << (isOfflineBill() ? "an offline bill" : "no bill loaded");
        return false;
    }
    return true;
}

// For use after a wait: showBill may have replaced the bill while a sheet or a request was open,
// and the payment or refund entered belongs to `id`.
bool OrderDetailCtrlImp::stillShowing(qint64 id, const char *what) const
{
    if (billId() == id && !isOfflineBill())
        return true;
    qCWarning(lcOrderDetail) << what << "stopped: another bill is shown now, nothing was sent for bill" << id;
    return false;
}

// The result is a plain pointer and may be null. A caller that waits before using it has to keep
// it in a QPointer, as the list can close meanwhile.
OrderViewCtrl *OrderDetailCtrlImp::listFor(const char *what) const
{
    if (!m_orderViewCtrl)
        qCWarning(lcOrderDetail) << what << "needs the bills list, which is not registered";
    return m_orderViewCtrl.data();
}

// The arguments are taken by value so that they live in the coroutine's frame while the screen is
// open. An unregistered route gives an invalid QVariant, which idFromResult reads as no id.
QCoro::Task<QVariant> OrderDetailCtrlImp::openRoute(QString name, QVariant argument)
{
    if (!m_router.hasRoute(name)) {
        qCInfo(lcOrderDetail) << "not opened, the route is not registered:" << name;
        co_return QVariant();
    }
    co_return co_await m_router.toNamed(name, argument);
}

QCoro::Task<bool> OrderDetailCtrlImp::askConfirm(QString message, QString confirmText)
{
    const Promise<bool> answer;
    // The buttons hold the answer: once the pop-up is gone, an unanswered one says no.
    auto holder = std::make_shared<ConfirmAnswer>(answer);
    ShowPopup::showDialogConfirm(
        m_ui, message, confirmText, [holder] { holder->answer(true); }, [holder] { holder->answer(false); });
    // Drops this coroutine's own reference. Kept across the wait below, it would hold the answer
    // alive after the pop-up closed without a button, and the wait would not end.
    holder.reset();
    co_return co_await answer;
}

void OrderDetailCtrlImp::leaveDetailRoute()
{
    // On a mobile device this goes back just when the detail is the current route, so a screen
    // opened above it is not closed by mistake.
    if (isMobile(m_appConfig) && m_router.currentRoute() == RoutePageOrder::orderDetailRoute)
        m_router.back();
}

// ---- paying ----

double OrderDetailCtrlImp::amountToSettle() const
{
    if (!m_order.payment)
        return 0;
    const double debt = m_order.payment->debt;
    // With a total of 200000 and debt 50000, 50000 is asked for; with debt 0, the whole 200000. A
    // bill without a payment record gives 0 above.
    return debt == 0 ? m_order.totalAmount : debt;
}

void OrderDetailCtrlImp::handlingOrder()
{
    handlingOrderAsync();
}

QCoro::Task<> OrderDetailCtrlImp::handlingOrderAsync()
{
    const QPointer<OrderDetailCtrlImp> self(this);
    if (!mayChangeBill("paying the bill"))
        co_return;
    const auto busy = startAction("paying the bill");
    if (!busy)
        co_return;
    // The list is needed for the voucher check, so its absence ends the action before the user
    // fills in a payment.
    const QPointer<OrderViewCtrl> list = listFor("paying the bill");
    if (!list)
        co_return;
    const double debt = m_order.payment ? m_order.payment->debt : 0;
    PaymentArgument argument;
    argument.totalAmount = amountToSettle();
    argument.isPayOff = debt > 0;
    argument.haveCard = m_order.customerCard && m_order.customerCard->cardInformation;
    if (m_order.customerCard)
        argument.cardMoney = m_order.customerCard->moneyBalance;
    argument.isRefund = false;
    const QString title = QStringLiteral("bills_confirmPayment");
    // Remembered before the sheet opens; both stillShowing tests compare the bill shown with this
    // id.
    const qint64 id = billId();
    const auto payment = co_await PaymentSheet::show(argument, title, m_services);
    if (!self || !payment)
        co_return; // dismissed: nothing is sent
    if (!stillShowing(id, "paying the bill"))
        co_return;
    OrderResponse row;
    // The voucher check gets a row with just the customer and the vouchers filled in.
    row.customerId = m_order.customerId;
    row.vouchers = m_order.vouchers;
    if (!list) {
        qCWarning(lcOrderDetail) << "the bills list closed before the voucher check";
        co_return;
    }
    const QList<VoucherErrorModel> refused = co_await list->checkValidOrder(std::move(row));
    if (!self)
        co_return;
    if (!refused.isEmpty()) {
        qCInfo(lcOrderDetail) << "payment stopped:" << refused.size() << "voucher(s) refused";
        co_return;
    }
    // Tested a second time because the voucher check waited too, and the next step sends the
    // payment.
    if (!stillShowing(id, "paying the bill"))
        co_return;
    // A processing bill (0) is completed with this payment; for any other status the payment goes
    // towards its debt.
    if (status() != 0)
        co_await payDebt(*payment);
    else
        co_await doneOrder(*payment);
}

QCoro::Task<> OrderDetailCtrlImp::doneOrder(PaymentMB payment)
{
    const QPointer<OrderDetailCtrlImp> self(this);
    // Joins the hold of the caller when one is running, as under handlingOrderAsync. Calling
    // startAction outright would then find the bill busy and return null.
    const auto busy = m_busy.lock() ? m_busy.lock() : startAction("completing the bill");
    if (!busy)
        co_return;
    const qint64 id = billId();
    HandlingOrderRequest request;
    request.billId = id;
    request.billCode = m_order.code;
    request.paymentMethod = payment.paymentMethod.value_or(QString());
    // The moment of payment, as the selling screen's completion sends it.
    request.paymentTime = m_clock.now().toString(kBillDatePattern);
    request.amount = payment.amount;
    request.cardAmount = payment.cardAmount;
    request.refund = payment.refund;
    request.debt = payment.debt;
    const auto answer = co_await m_orderRepository.updateBillDone(std::move(request));
    if (!self)
        co_return;
    if (!answer) {
        qCWarning(lcOrderDetail) << "completing bill" << id << "got no answer";
        co_return;
    }
    if (answer->status) {
        co_await refreshDataAfterUpdate(id);
        if (!self)
            co_return;
    } else {
        qCWarning(lcOrderDetail) << "the back-end refused to complete bill" << id << ":" << answer->reason;
    }
    // The bus and the list are taken into locals before leaving, because going back may close the
    // detail and destroy this controller.
    UiBus &ui = m_ui;
    const QPointer<OrderViewCtrl> list = m_orderViewCtrl;
    if (answer->status)
        leaveDetailRoute();
    if (list)
        list->onRefresh();
    ui.showSnackBar(messageNotification(answer->message), 2000, answer->status);
}

QCoro::Task<> OrderDetailCtrlImp::payDebt(PaymentMB payment)
{
    const QPointer<OrderDetailCtrlImp> self(this);
    const auto busy = m_busy.lock() ? m_busy.lock() : startAction("paying off the debt");
    if (!busy)
        co_return;
    const qint64 id = billId();
    PayDebt request;
    request.id = id;
    request.amount = payment.amount;
    request.cardAmount = payment.cardAmount;
    request.paymentMethod = payment.paymentMethod.value_or(QString());
    const auto answer = co_await m_orderRepository.payOffDebt(request);
    if (!self)
        co_return;
    if (!answer) {
        qCWarning(lcOrderDetail) << "paying off the debt of bill" << id << "got no answer";
        co_return;
    }
    if (!answer->status)
        qCWarning(lcOrderDetail) << "the back-end refused the debt payment of bill" << id << ":" << answer->reason;
    // Reloads after a refusal as well, so the debt shown is the back-end's current one. Unlike
    // doneOrder, this stays on the detail.
    co_await refreshDataAfterUpdate(id);
    if (!self)
        co_return;
    if (m_orderViewCtrl)
        m_orderViewCtrl->onRefresh();
    // Without a message of the back-end's, its reason, else our own text.
    QString text = answer->message.isEmpty() ? answer->reason : answer->message.first().message;
    if (text.isEmpty())
        text = answer->status ? QStringLiteral("bills_payDebtSuccess") : QStringLiteral("bills_payDebtFailed");
    m_ui.showSnackBar(text, 2000, answer->status);
}

// Brings the screen in line with the back-end after a change. Off mobile it waits for the bills
// list first; on mobile the list's refresh is left to the caller. The bill itself is reloaded even
// when no list is registered.
QCoro::Task<> OrderDetailCtrlImp::refreshDataAfterUpdate(qint64 id)
{
    const QPointer<OrderDetailCtrlImp> self(this);
    if (QPointer<OrderViewCtrl> list = listFor("reloading after a change")) {
        if (!isMobile(m_appConfig)) {
            co_await list->onRefresh();
            if (!self)
                co_return;
        }
        // Tested again because the list may have closed during its refresh.
        if (list)
            list->hideLoadingOverlay();
    }
    co_await getOrderDetail(id);
}

// ---- cancelling ----

void OrderDetailCtrlImp::cancelOrder()
{
    cancelOrderAsync();
}

QCoro::Task<> OrderDetailCtrlImp::cancelOrderAsync()
{
    const QPointer<OrderDetailCtrlImp> self(this);
    if (!mayChangeBill("cancelling the bill"))
        co_return;
    const auto busy = startAction("cancelling the bill");
    if (!busy)
        co_return;
    // The status is fixed here and passed on, so the request built below and the call that sends
    // it agree even if the bill is reloaded meanwhile.
    const int statusAtStart = status();
    CancelUpdateOrderRequest request;
    request.billId = billId();
    // An empty payment method and the company id from the session box serve a bill that is not
    // completed. For a completed one, both are replaced after the refund sheet.
    request.comId = m_box ? AppBox::integer(m_box->get(SessionKeys::comId)).value_or(0) : 0;
    request.billCode = m_order.code;
    request.paymentMethod = QString();
    if (statusAtStart == 1) {
        // A completed bill's money goes back: how, first.
        PaymentArgument argument;
        // What goes back is the amount paid, not the bill's total: with 150000 paid on a total of
        // 200000, the sheet asks about 150000.
        argument.totalAmount = m_order.payment ? m_order.payment->amount : 0;
        argument.isPayOff = false;
        argument.haveCard = false;
        argument.cardMoney = 0;
        argument.isRefund = true;
        const QString title = QStringLiteral("bills_confirmRefund");
        const auto refund = co_await PaymentSheet::show(argument, title, m_services);
        if (!self || !refund)
            co_return; // dismissed: nothing is sent
        if (!stillShowing(request.billId, "cancelling the bill"))
            co_return;
        const LastCompany *company = m_appInfor.lastCompany().get();
        request.comId = company ? company->id.value_or(0) : 0;
        request.paymentMethod = refund->paymentMethod.value_or(QString());
    }
    co_await actionCancelOrder(std::move(request), statusAtStart);
}

// Asks for confirmation, then sends the cancellation. `status` is the one the action started with
// and hides the method of that name, hence `this->status()` below for the reloaded bill.
QCoro::Task<> OrderDetailCtrlImp::actionCancelOrder(CancelUpdateOrderRequest request, int status)
{
    const QPointer<OrderDetailCtrlImp> self(this);
    const auto busy = m_busy.lock() ? m_busy.lock() : startAction("cancelling the bill");
    if (!busy)
        co_return;
    QString message = m_tr.t(QStringLiteral("order_showPopupCancelBill"));
    if (m_order.statusInvoice == 1)
        message += QStringLiteral("\n\n") + m_tr.t(QStringLiteral("order_warningCancelInvoice"));
    const bool confirmed = co_await askConfirm(message, QStringLiteral("order_confirmOrder"));
    if (!self || !confirmed || !stillShowing(request.billId, "cancelling the bill"))
        co_return;
    // Copied out because the request is moved into the call, while the id is still needed for the
    // log, the reload and the ticket.
    const qint64 id = request.billId;
    std::optional<BaseResponsePos<>> answer;
    if (status == 1)
        answer = co_await m_orderRepository.cancelCompletedBill(std::move(request)); // carries the refund method
    else
        answer = co_await m_orderRepository.updateBillCancel(std::move(request));
    if (!self)
        co_return;
    if (!answer) {
        qCWarning(lcOrderDetail) << "cancelling bill" << id << "got no answer";
        co_return;
    }
    if (answer->status) {
        // The reload comes before the ticket, since the status tested there is read from the bill
        // it brings in.
        co_await refreshDataAfterUpdate(id);
        if (!self)
            co_return;
        if (QPointer<OrderViewCtrl> list = m_orderViewCtrl) {
            co_await list->onRefresh();
            if (!self)
                co_return;
            // The kitchen's cancel ticket, once the back-end shows the bill cancelled.
            if (list && this->status() == 2)
                co_await list->printOrder(id);
            if (!self)
                co_return;
        }
    } else {
        qCWarning(lcOrderDetail) << "the back-end refused to cancel bill" << id << ":" << answer->reason;
    }
    m_ui.showSnackBar(messageNotification(answer->message), 2000, answer->status);
}

// ---- printing again ----

OrderModelMB OrderDetailCtrlImp::reprintCopy() const
{
    OrderModelMB copy = mapToOrderModelMB(m_order);
    copy.isReprint = true;
    // Removes null lines and default ones from the copy's list, so the lines the detail shows stay
    // as they are.
    copy.products.removeIf([](const std::shared_ptr<OrderProductMB> &line) { return !line || line->isDefault; });
    return copy;
}

int OrderDetailCtrlImp::reprintType() const
{
    // A completed bill prints as a payment receipt; any other, returned ones included, as a
    // provisional bill.
    return status() == 1 ? PrintEntry::PaymentReceipt : PrintEntry::ProvisionalBill;
}

void OrderDetailCtrlImp::rePrint()
{
    const QString title = QStringLiteral("order_invoiceDetailTitle");
    SheetRequest sheet = OrderComponent::sheetRequest({}, {}, title, {}, m_appConfig.isWinDevice());
    sheet.controller = this;
    // Not waited for; the entry outlives a closed detail.
    [](std::shared_ptr<PrintEntry> entry, UiBus &ui, SheetRequest request, OrderModelMB bill,
        int type) -> QCoro::Task<> {
        // The lambda captures nothing on purpose: it is a temporary, gone while the preview is
        // still open, and captures would go with it. Its by-value parameters live in the
        // coroutine's frame, which also keeps the print entry alive.
        co_await entry->preview(ui, std::move(request), std::move(bill), false, type);
    }(m_printEntry, m_ui, std::move(sheet), reprintCopy(), reprintType());
}

// ---- a new bill, editing ----

void OrderDetailCtrlImp::addNewBill()
{
    addNewBillAsync();
}

QCoro::Task<> OrderDetailCtrlImp::addNewBillAsync()
{
    const QPointer<OrderDetailCtrlImp> self(this);
    // Waits until the create-order screen closes. Its result is not looked at, so the lists are
    // refreshed even when no bill was made.
    co_await openRoute(RoutePageOrder::createOrderRoute, QVariant::fromValue(ArgumentModel()));
    if (!self)
        co_return;
    const QPointer<OrderViewCtrl> list = listFor("reloading after a new bill");
    if (!list)
        co_return;
    co_await list->onRefresh();
    if (!self || !list)
        co_return;
    if (OrderViewOfflineCtrl *offline = list->offlineCtrl())
        co_await offline->refreshPage();
}

OrderModelMB OrderDetailCtrlImp::editCopy() const
{
    return continuationOf(m_order);
}

// Opens nothing itself: the list asks the back-end and runs the continuation once the edit is
// allowed. If the continuation is dropped without being run, its hold goes too and the action bar
// is enabled again.
void OrderDetailCtrlImp::editOrder()
{
    if (!mayChangeBill("editing the bill"))
        return;
    const auto busy = startAction("editing the bill");
    if (!busy)
        return;
    OrderViewCtrl *list = listFor("editing the bill");
    if (!list)
        return;
    const QPointer<OrderDetailCtrlImp> self(this);
    // The hold goes with the continuation: the action bar stays disabled until the edit ends.
    list->checkUpdateOrder(billId(), [self, busy] { return continueEdit(self, busy); });
}

QCoro::Task<> OrderDetailCtrlImp::updateOrder()
{
    const QPointer<OrderDetailCtrlImp> self(this);
    // Normally joins the hold that continueEdit carries, and takes a new one when called with no
    // action running.
    const auto busy = m_busy.lock() ? m_busy.lock() : startAction("editing the bill");
    if (!busy)
        co_return;
    ArgumentModel argument;
    argument.item = std::make_shared<OrderModelMB>(editCopy());
    argument.table = std::make_shared<AreaTableModel>();
    // The table is filled from the copy being edited, so the create-order screen gets the same
    // area, table and reservation in both places.
    argument.table->areaUnitId = argument.item->areaUnitId;
    argument.table->areaName = argument.item->areaName;
    argument.table->areaUnitName = argument.item->areaUnitName;
    argument.table->reservationId = argument.item->reservationId;
    argument.defaultProductName = productDiscountName();
    argument.isFromTable = false;
    argument.isReturn = false;
    const QVariant result = co_await openRoute(RoutePageOrder::createOrderRoute, QVariant::fromValue(argument));
    if (!self)
        co_return;
    const std::optional<qint64> id = idFromResult(result);
    // Without an id from the screen this returns at once and the list is not refreshed either;
    // with one, the bill that id names is loaded, then the list.
    co_await getOrderDetail(id);
    if (self && id && m_orderViewCtrl)
        m_orderViewCtrl->onRefresh();
}

} // namespace qorv
