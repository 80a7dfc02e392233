/*
 * Turns the cart into a stored bill and a stored bill back into a cart. To store, checkOrder and
 * confirmPaymentMethod ask the cashier, importOrder builds the request with initData, and the bill
 * goes to the offline boxes, or through the voucher check to the back-end and on to printing. To
 * open, getDataArgument sets table and modes, and updateArgument fills the state and takes the
 * snapshot later changes are measured against. m_orderModelRequest holds the last request built,
 * and m_saving lets overlapping steps share one saving flag. Closing the screen ends this object,
 * so waits are followed by a check of the controller.
 */
#include "orderhandlingctrlimp.h"

#include "createorder/controller/createorderctrlimp.h"
#include "createorder/utils/ordertotals.h"
#include "createorder/utils/returnutils.h"
#include "createorder/utils/rounding.h"
#include "createorderoffctrimp.h"
#include "customerandcategoryhanlingctrl.h"
#include "models/billconversions.h"
#include "models/listorderproductmb.h"
#include "models/reservationrequest.h"
#include "models/vaildordermodel.h"
#include "ordercomponent.h"
#include "orderview/model/cancelupdateorderrequest.h"
#include "orderview/model/handlingorderrequest.h"
#include "paymentsheet.h"
#include "producthandlingctrlimp.h"
#include "recordvariant.h"
#include "utils/orderutils.h"
#include "utils/routepageorder.h"

#include "platform/record/recordio.h"
#include "platform/router/router.h"
#include "popup/showpopup.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/model/lastuser.h"
#include "utils/appconfig.h"

#include <QLoggingCategory>
#include <QPointer>

#include <cmath>

namespace qorv {

namespace {
Q_LOGGING_CATEGORY(lcSave, "qorv.bill.save")

const QString kVoucherCode = QStringLiteral("SP1");

/// The session's store as it is now (0 before a login). Not "key_com_id": a change of store can
/// leave the box's value behind, and a bill or a reservation must never name another store.
qint64 comIdOf(const CreateOrderCtrlImp &c)
{
    const LastCompany *company = c.company();
    return company ? company->id.value_or(0) : 0;
}

} // namespace

/// Keeps the controller's isSaving on while a request that stores the bill (and what follows a
/// stored bill) runs; off again when the last holder lets go, also when the screen closed.
class OrderHandlingCtrlImp::SavingScope
{
public:
    explicit SavingScope(CreateOrderCtrlImp &c)
        : m_c(&c)
    {
        c.setSaving(true);
    }
    ~SavingScope()
    {
        // The pointer is null once the controller is gone, so a scope that outlives the screen
        // does nothing.
        if (m_c)
            m_c->setSaving(false);
    }
    // A copy would switch the flag off at its own end while the first holder is still working.
    SavingScope(const SavingScope &) = delete;
    SavingScope &operator=(const SavingScope &) = delete;

private:
    QPointer<CreateOrderCtrlImp> m_c;
};

OrderHandlingCtrlImp::OrderHandlingCtrlImp(CreateOrderCtrlImp &createOrderCtrl)
    : m_createOrderCtrl(createOrderCtrl)
{
}

// Only asks; holdSaving sets the flag. A caller that stores must take the scope with no wait in
// between, or a second tap could pass this test too.
bool OrderHandlingCtrlImp::mayStore(const char *what) const
{
    if (!m_createOrderCtrl.isSaving())
        return true;
    qCInfo(lcSave) << what << "ignored: the bill is being stored";
    return false;
}

// The first caller switches the flag on and later callers share its scope. The member is a weak
// pointer, so it does not keep the flag on by itself: importOrder can end while the printing step
// still holds its share.
std::shared_ptr<OrderHandlingCtrlImp::SavingScope> OrderHandlingCtrlImp::holdSaving()
{
    if (auto held = m_saving.lock())
        return held;
    auto scope = std::make_shared<SavingScope>(m_createOrderCtrl);
    m_saving = scope;
    return scope;
}

// Drops the tickets queued for this save; left in the list, they would print with the next bill
// that is stored.
void OrderHandlingCtrlImp::saveFailed()
{
    m_createOrderCtrl.listTypePrint().clear();
}

// ---- save and pay ----

QCoro::Task<> OrderHandlingCtrlImp::checkOrder(bool save)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    if (!mayStore("a save or payment"))
        co_return;
    // The gas screen skips the table, cart and zero-total checks as well as the payment sheet: its
    // panel holds what is sold and how it is paid.
    if (c.isGas()) {
        // The panel's shown value is what is sold, also when no choice was tapped since the reset.
        if (!c.sellGasController().sellShownValue()) {
            c.showSnackBar(QStringLiteral("order_noteListProd"), 2000, false);
            co_return;
        }
        ++m_confirmed;
        co_await importOrder(save);
        co_return;
    }
    // Delivery type 1 is a sale at a table, so a table must be chosen first.
    if (c.deliveryType() == 1 && !c.hasTable()) {
        c.showSnackBar(QStringLiteral("order_tableEmpty"), 2000, false);
        co_return;
    }
    if (c.state().listProductOrder.isEmpty()) {
        c.showSnackBar(QStringLiteral("order_noteListProd"), 2000, false);
        co_return;
    }
    if (c.totalAmount() == 0) {
        // A bill worth nothing goes on only when the cashier confirms it.
        QString what;
        if (save)
            what = c.tr().t(QStringLiteral("order_saveOrder")).toLower();
        else if (c.isUpdate())
            what = c.tr().t(QStringLiteral("order_update")).toLower();
        else
            what = c.tr().t(QStringLiteral("order_createOrder"));
        const QString message = c.tr().t(QStringLiteral("order_messageOrderNoValue"), {{QStringLiteral("save"), what}});
        // This coroutine ends here, and the confirmation comes back through the callback. `this`
        // may be used there only while `owner` is still set.
        ShowPopup::showDialogConfirm(c.ui(), message, QStringLiteral("order_confirmOrder"), [this, owner, save] {
            if (owner)
                confirmPaymentMethod(save);
        });
        co_return;
    }
    co_await confirmPaymentMethod(save);
}

QCoro::Task<> OrderHandlingCtrlImp::confirmPaymentMethod(bool save)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    // Counted before the payment sheet opens, so a payment closed without confirming counts as
    // well.
    ++m_confirmed;
    if (save) {
        co_await importOrder(true);
        co_return;
    }
    // Named before the wait: GCC 12 cannot keep a string literal's array across a coroutine's await.
    const QString title = QStringLiteral("order_confirmPaymentOrder");
    const auto payment = co_await openPaymentSheet(showPayment(), title);
    if (!owner || !payment)
        co_return; // closed without confirming: nothing is sent
    // importOrder asks mayStore again, because another store may have begun while the sheet was
    // open.
    co_await importOrder(false, *payment);
}

QCoro::Task<std::optional<PaymentMB>> OrderHandlingCtrlImp::openPaymentSheet(PaymentArgument argument, QString title)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    OrderSheetOptions options;
    options.isMiniSize = true;
    SheetRequest request = OrderComponent::sheetRequest(
        OrderSheets::payment(), PaymentSheet::properties(argument), title, options, c.appConfig().isWinDevice());
    const QVariant result = co_await c.openSheet(std::move(request));
    // An empty result is how both callers learn that no payment was confirmed.
    co_return PaymentController::fromVariant(result);
}

PaymentArgument OrderHandlingCtrlImp::showPayment() const
{
    const CreateOrderCtrlImp &c = m_createOrderCtrl;
    const CustomerResponse &customer = c.customer();
    PaymentArgument argument;
    argument.totalAmount = c.totalAmount();
    argument.isPayOff = false;
    // The card is offered for customer types 1 and 2 only, and only when card details are present.
    argument.haveCard = (customer.type == 1 || customer.type == 2) && customer.cardInformation.has_value();
    argument.cardMoney = customer.moneyBalance;
    argument.isReturn = c.isReturn();
    argument.isRefund = false;
    return argument;
}

// The one way to storing a bill, with or without a payment and also for a cancelled dish.
// `isCancelDish` and `product` are not used here but passed on to printing.
QCoro::Task<> OrderHandlingCtrlImp::importOrder(
    bool save, std::optional<PaymentMB> paymentMethod, bool isCancelDish, std::shared_ptr<OrderProductMB> product)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    if (!mayStore("storing the bill"))
        co_return;
    // Taken right after the check and kept across the waits below, until this coroutine ends.
    const auto saving = holdSaving();
    ProductHandlingCtrlImp &cart = c.productHandlingCtrl();
    // These run before initData, which reads the request lines and the bill's values.
    cart.convertListProductRequest();
    cart.updateVoucherValue();
    std::optional<PaymentBE> payment;
    if (paymentMethod)
        payment = mapToOrderPaymentRequest(*paymentMethod);
    // Kept as a member because checkValidOrder reads its customer and vouchers, and backWithResult
    // its id.
    m_orderModelRequest = initData(save, payment);
    if (c.isOffline()) {
        auto printed = co_await c.createOrderOffCtrl().createOrderOff(m_orderModelRequest, save);
        if (!owner)
            co_return;
        if (!printed) {
            saveFailed();
            co_return;
        }
        // As online: the tickets and the screen's reset run on their own, the actions stay off.
        [](CreateOrderCtrlImp *ctrl, [[maybe_unused]] std::shared_ptr<SavingScope> scope, OrderModelMB bill,
            bool isSave, bool cancelDish, std::shared_ptr<OrderProductMB> line) -> QCoro::Task<> {
            // The lambda captures nothing and gets everything as parameters: those are copied into
            // the coroutine and live as long as it does, while captures would end with the lambda
            // object at the end of this statement.
            co_await ctrl->actionPrintOrder(std::move(bill), isSave, cancelDish, std::move(line));
        }(&c, holdSaving(), std::move(*printed), save, isCancelDish, std::move(product));
        co_return;
    }
    const auto blocked = co_await checkValidOrder();
    if (!owner)
        co_return;
    if (blocked) {
        // An empty text means the bill is stopped but there is nothing more to tell the cashier
        // here.
        if (!blocked->isEmpty())
            c.showSnackBar(*blocked, 2000, false);
        saveFailed();
        co_return;
    }
    // The request is passed as a copy, so the member stays whole for backWithResult.
    co_await createUpdateOrder(isCancelDish, m_orderModelRequest, std::move(product), save);
}

// Builds the request from the controller's state and the cart's request lines, which must be
// converted beforehand. It is not free of side effects: updatePayment also writes the payment
// panel back to the controller.
OrderModelBE OrderHandlingCtrlImp::initData(bool save, std::optional<PaymentBE> payment)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const CreateOrderState &s = c.state();
    const OrderModelMB &bill = s.orderModel;
    const AreaTableModel &table = c.table();
    const bool atTable = c.deliveryType() == 1;

    OrderModelBE r;
    r.id = bill.id;
    r.comId = comIdOf(c);
    // 0 is a saved bill still open, 1 a paid one; getDataArgument reads 0 as a bill to update.
    r.status = save ? 0 : 1;
    // A bill without its own customer goes to the default one.
    if (bill.customerId != 0) {
        r.customerId = bill.customerId;
        r.customerName = bill.customerName;
    } else {
        r.customerId = c.customerDefault().id;
        r.customerName = c.customerDefault().name;
    }
    r.buyerName = bill.buyerName;
    r.deliveryType = s.isGas ? 2 : c.deliveryType();
    r.quantity = rounding(s.scales, bill.quantity, true);
    r.amount = s.amountSum;
    // Line and order discounts are sent as one sum: 10000 on lines and 5000 on the order give
    // 15000.
    r.discountAmount = bill.discountAmount + bill.discountAmountOrder.value_or(0);
    r.totalPreTax = bill.totalPreTax;
    r.vatAmount = bill.vatAmount;
    r.totalAmount = bill.totalAmount;
    r.productDiscountAmount = bill.productDiscountAmount;
    // Type 0 sends -1 and type 2 sends 0 whatever rate the bill has. Other types send 10 for gas
    // and the bill's own rate otherwise.
    if (s.typeInv == 0)
        r.vatRate = -1;
    else if (s.typeInv == 2)
        r.vatRate = 0;
    else
        r.vatRate = s.isGas ? 10 : bill.vatRate;
    // The table's id goes only with a sale at a table or a gas sale, while its names are sent in
    // any case, empty when unset.
    if (atTable || s.isGas)
        r.areaUnitId = table.areaUnitId;
    r.areaName = table.areaName.value_or(QString());
    r.areaUnitName = table.areaUnitName.value_or(QString());
    r.taxAuthorityCode = generateTaxAuthorityCode(c.company(), c.currentTime());
    if (atTable)
        r.reservationId = table.reservationId;
    r.typeInv = s.typeInv;
    r.description = bill.description;
    r.billDate = c.billDate();
    r.haveDiscountVat = bill.haveDiscountVat;
    r.discountVatRate = bill.discountVatRate;
    // Sent without its sign, so -2000 becomes 2000; a bill without this discount leaves the field
    // unset.
    if (bill.discountVatAmount)
        r.discountVatAmount = std::fabs(*bill.discountVatAmount);
    r.payment = updatePayment(std::move(payment), bill.totalAmount);
    QList<ProductBE> lines;
    lines.reserve(c.productHandlingCtrl().listRequestLines().size());
    for (const auto &line : c.productHandlingCtrl().listRequestLines())
        lines.append(mapToOrderProductRequest(*line));
    // A return sends only the promotions it takes back, without the percent discounts that still
    // hold.
    const QList<Voucher> vouchers = s.isReturn ? getVoucherReturns(s, true) : s.listVoucher;
    // Changes the voucher ids of the finished lines, so it runs after the mapping and before they
    // are moved into the request.
    if (s.isReturn)
        handleListProductReturn(lines, vouchers);
    r.products = std::move(lines);
    r.vouchers = vouchers;
    return r;
}

// Brings the panel's payment in line with `total` and stores it, then picks what to send: the
// panel for gas, otherwise the given payment, or an empty one for a bill that is only saved.
PaymentBE OrderHandlingCtrlImp::updatePayment(std::optional<PaymentBE> payment, double total)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    PaymentBE panel = c.paymentRecord();
    // The total goes wholly to one side: 100000 on debt gives debt 100000 and amount 0, otherwise
    // debt 0 and amount 100000.
    panel.debt = panel.isDebt ? total : 0;
    panel.paymentMethod
        = panel.paymentMethod ? c.tr().t(*panel.paymentMethod) : c.tr().t(QStringLiteral("bills_money"));
    panel.amount = panel.isDebt ? 0 : total;
    // Stored even when another payment is returned below, so the panel shows the current total.
    c.setPayment(panel);
    if (c.isGas())
        return panel;
    if (payment)
        return *payment;
    return PaymentBE();
}

QCoro::Task<std::optional<QString>> OrderHandlingCtrlImp::checkValidOrder()
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    // Returns nothing when the bill may be sent, a text to show when it may not, and an empty text
    // when it is stopped without a message of its own.
    VaildOrderModel model;
    model.customerId = m_orderModelRequest.customerId;
    for (const Voucher &v : std::as_const(m_orderModelRequest.vouchers))
        model.ids.append(v.id);
    const auto answer = co_await c.createOrderRepository().checkVaid(std::move(model));
    if (!answer) {
        qCWarning(lcSave) << "the voucher check got no answer: the bill is not sent";
        co_return QString();
    }
    // Tested before the status, so the cashier sees which vouchers were refused even when the
    // status is false too.
    if (!answer->data.isEmpty()) {
        qCWarning(lcSave) << "the voucher check refused" << answer->data.size() << "vouchers";
        co_return messageVoucherError(answer->data, c.tr());
    }
    if (!answer->status) {
        // A refused check is no permission to send the bill.
        qCWarning(lcSave) << "the voucher check answered with status false";
        const QString text = messageNotification(answer->message);
        // A refusal without messages gets a general error text: an empty one would stop the bill
        // silently.
        co_return text.isEmpty() ? c.tr().t(QStringLiteral("error_errorInternalServer")) : text;
    }
    co_return std::nullopt;
}

QCoro::Task<> OrderHandlingCtrlImp::createUpdateOrder(
    bool isCancelDish, OrderModelBE request, std::shared_ptr<OrderProductMB> product, bool save)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    // The update flag decides whether the back-end gets a change to a bill or a new one.
    const auto answer = co_await c.createOrderRepository().createUpdateOrder(std::move(request), c.isUpdate());
    if (!owner)
        co_return;
    if (!answer) {
        // The request service said what went wrong; the bill stays for another try.
        qCWarning(lcSave) << "storing the bill got no answer";
        saveFailed();
        co_return;
    }
    if (!answer->status) {
        qCWarning(lcSave) << "the back-end refused the bill:" << messageNotification(answer->message);
        notification(*answer);
        saveFailed();
        co_return;
    }
    // Gas bills print nothing here. A changed one closes the screen, while a new one clears it and
    // reloads the products for the next sale.
    if (c.isGas()) {
        if (c.isUpdate()) {
            backWithResult();
            co_return;
        }
        notification(*answer);
        co_await c.resetOrder();
        if (!owner)
            co_return;
        co_await c.productHandlingCtrl().getListProduct();
        co_return;
    }
    // A new bill goes on to printing. A changed one does so only with the kitchen on and kitchen
    // quantities that differ, so a new note alone just closes the screen.
    const bool printed = !c.isUpdate() || (c.isKitchen() && c.isChangedKitchenQuantity());
    if (!printed) {
        backWithResult();
        co_return;
    }
    if (!answer->data) {
        // Stored, but the answer does not say how: the cashier is told it went through and the
        // screen is made ready, so a second tap cannot store the bill twice.
        qCWarning(lcSave) << "the bill was stored but the answer carries no bill: nothing prints";
        c.listTypePrint().clear();
        if (c.isUpdate()) {
            // backWithResult closed the screen, so nothing of this object may be used after it.
            backWithResult();
            co_return;
        }
        co_await c.afterPrinterCreateOrder(save);
        co_return;
    }
    OrderModelBE stored = *answer->data;
    PaymentBE payment = stored.payment.value_or(PaymentBE());
    // The card part is taken out of the amount before the bill is mapped for printing.
    updatePaymentResponse(payment);
    stored.payment = payment;
    co_await passModel(isCancelDish, std::move(stored), std::move(product), save);
}

QCoro::Task<> OrderHandlingCtrlImp::passModel(
    bool isCancelDish, OrderModelBE stored, std::shared_ptr<OrderProductMB> product, bool save)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    // The actions stay off from here until the tickets and the screen's reset end, so the bill on
    // screen cannot be stored a second time meanwhile.
    auto saving = holdSaving();
    // The reservation first: the tickets can close the screen, and closing it cancels its
    // requests, so an update sent after them could be lost on a slow network.
    co_await updateRevervation();
    if (!owner)
        co_return;
    // What is printed comes from the back-end's answer, not from the cart, so it has the number
    // the bill was stored under.
    OrderModelMB bill = mapToOrderModelMB(stored);
    if (const auto user = c.appInfor().lastUser())
        bill.userId = user->id;
    [](CreateOrderCtrlImp *ctrl, [[maybe_unused]] std::shared_ptr<SavingScope> scope, OrderModelMB printed, bool isSave,
        bool cancelDish, std::shared_ptr<OrderProductMB> line) -> QCoro::Task<> {
        // The scope passed along keeps the saving flag on until this ends, although passModel
        // itself has returned by then.
        co_await ctrl->actionPrintOrder(std::move(printed), isSave, cancelDish, std::move(line));
    }(&c, std::move(saving), std::move(bill), save, isCancelDish, std::move(product));
}

// An amount of 100000 with 30000 by card becomes 70000. Calling it twice would take the card part
// off twice.
void OrderHandlingCtrlImp::updatePaymentResponse(PaymentBE &payment)
{
    payment.amount = payment.amount - payment.cardAmount;
}

QCoro::Task<> OrderHandlingCtrlImp::updateRevervation()
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const auto reservationId = c.table().reservationId;
    if (!reservationId)
        co_return;
    ReservationRequest request;
    request.id = *reservationId;
    request.comId = comIdOf(c);
    request.status = 2; // the place is taken
    // After this wait only locals are used, so no check of the controller is needed here;
    // passModel makes it.
    const auto answer = co_await c.createOrderRepository().updateReservation(std::move(request));
    // The bill is stored either way: a failed update is neither undone nor sent again.
    if (!answer)
        qCWarning(lcSave) << "the reservation update got no answer; the bill stays saved";
    else if (!answer->status)
        qCWarning(lcSave) << "the back-end refused the reservation update:" << messageNotification(answer->message);
}

void OrderHandlingCtrlImp::notification(const BaseResponsePos<OrderModelBE> &answer)
{
    // An answer without messages still says something: its reason, when it gives one.
    const QString text = messageNotification(answer.message);
    // Serves accepted and refused answers alike, with the status deciding how the message is
    // shown.
    m_createOrderCtrl.showSnackBar(text.isEmpty() ? answer.reason : text, 2000, answer.status);
}

void OrderHandlingCtrlImp::backWithResult()
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    // The id and the bus are taken before back(), since both are reached through objects that end
    // with the screen. A bill without an id goes back as an empty result.
    const auto id = m_orderModelRequest.id;
    UiBus &ui = c.ui();
    c.router().back(id ? QVariant(*id) : QVariant());
    // The screen is gone now (and this with it): the bus outlives it.
    ui.showSnackBar(QStringLiteral("bills_updateOrderSuccess"), 2000, true);
}

// ---- return mode ----

void OrderHandlingCtrlImp::handleListProductReturn(QList<ProductBE> &lines, const QList<Voucher> &vouchers)
{
    // Clearing comes first: the other way round, the tiered voucher's id just set on a line with a
    // parent product would be cleared again.
    removeIdProductVoucher(lines, vouchers);
    addVoucherIdToProductVoucher(lines, vouchers);
}

// Lines without a parent product are left alone. A line that has one keeps voucher id 7 only if
// voucher 7 is in the list and is of the buy-goods-get-goods type.
void OrderHandlingCtrlImp::removeIdProductVoucher(QList<ProductBE> &lines, const QList<Voucher> &vouchers)
{
    for (ProductBE &line : lines) {
        if (!line.parentProductId)
            continue;
        const bool kept = std::any_of(vouchers.cbegin(), vouchers.cend(), [&line](const Voucher &v) {
            return v.type == Voucher::BuyGoodsGetGoods && line.voucherId && *line.voucherId == v.id;
        });
        if (!kept)
            line.voucherId = std::nullopt;
    }
}

void OrderHandlingCtrlImp::addVoucherIdToProductVoucher(QList<ProductBE> &lines, const QList<Voucher> &vouchers)
{
    const Voucher *tiered = nullptr;
    int count = 0;
    for (const Voucher &v : vouchers) {
        if (v.type == Voucher::TieredBillDiscount) {
            // Points into the caller's list, which is not changed while this runs.
            tiered = &v;
            ++count;
        }
    }
    // With two tiered discounts it is not clear which one the line belongs to, so none is set.
    if (count != 1)
        return;
    for (ProductBE &line : lines) {
        // Only the first line with this code takes the id.
        if (line.productCode == kVoucherCode) {
            line.voucherId = tiered->id;
            return;
        }
    }
}

// ---- a saved bill: pay later, cancel ----

QCoro::Task<> OrderHandlingCtrlImp::handlingOrder()
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    // Checked but not held: the flag stays off while the sheet is open, and doneOrder checks again
    // before it sends.
    if (!mayStore("completing the bill"))
        co_return;
    PaymentArgument argument;
    argument.totalAmount = c.totalAmount();
    argument.cardMoney = 0;
    const QString title = QStringLiteral("bills_confirmPayment");
    const auto payment = co_await openPaymentSheet(argument, title);
    if (owner && payment)
        co_await doneOrder(*payment);
}

QCoro::Task<> OrderHandlingCtrlImp::doneOrder(PaymentMB payment)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    if (!mayStore("completing the bill"))
        co_return;
    const auto saving = holdSaving();
    // A reference into the controller's state, so after the wait it may be read only once `owner`
    // was checked.
    const OrderModelMB &bill = c.state().orderModel;
    HandlingOrderRequest request;
    request.billId = bill.id.value_or(0);
    request.billCode = bill.code.value_or(QString());
    request.paymentMethod = payment.paymentMethod.value_or(QString());
    request.paymentTime = c.currentTime().toString(kBillDatePattern);
    request.amount = payment.amount;
    request.cardAmount = payment.cardAmount;
    request.refund = payment.refund;
    request.debt = payment.debt;
    const auto answer = co_await c.orderRepository().updateBillDone(std::move(request));
    if (!owner)
        co_return;
    // Without an answer the screen stays open and the bill can be completed again.
    if (!answer) {
        qCWarning(lcSave) << "completing the bill got no answer";
        co_return;
    }
    if (!answer->status)
        qCWarning(lcSave) << "the back-end refused to complete the bill:" << answer->reason;
    // Comes last, as it can close the screen. `saving` is released after that, which its guarded
    // pointer allows.
    getBackAfterHandling(answer->status, answer->reason, bill.id.value_or(0), false);
}

QCoro::Task<> OrderHandlingCtrlImp::cancelOrder()
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    if (!mayStore("cancelling the bill"))
        co_return;
    // The id and code are fixed when the question is asked, so the bill the cashier confirmed is
    // the one cancelled.
    CancelUpdateOrderRequest request;
    request.billId = c.state().orderModel.id.value_or(0);
    request.comId = 0;
    request.billCode = c.state().orderModel.code.value_or(QString());
    request.paymentMethod = QString();
    ShowPopup::showDialogConfirm(c.ui(), QStringLiteral("order_showPopupCancelBill"),
        QStringLiteral("order_confirmOrder"), [this, owner, request] {
            // The dialog may be answered after the screen closed.
            if (!owner)
                return;
            [](OrderHandlingCtrlImp *self, QPointer<CreateOrderCtrlImp> alive,
                CancelUpdateOrderRequest sent) -> QCoro::Task<> {
                CreateOrderCtrlImp &ctrl = *alive;
                // Asked again because a store may have started while the dialog was open.
                if (!self->mayStore("cancelling the bill"))
                    co_return;
                const auto saving = self->holdSaving();
                // Copied before the request is moved away; the preview and the way back still need
                // it.
                const qint64 billId = sent.billId;
                const auto answer = co_await ctrl.orderRepository().updateBillCancel(std::move(sent));
                if (!alive)
                    co_return;
                if (!answer) {
                    qCWarning(lcSave) << "cancelling the bill got no answer";
                    co_return;
                }
                if (!answer->status)
                    qCWarning(lcSave) << "the back-end refused to cancel the bill:" << answer->reason;
                if (answer->status && ctrl.isKitchen()) {
                    // The preview is awaited before the screens close, since it needs the
                    // controller.
                    co_await ctrl.showPreviewPage(OrderModelMB::withId(billId), 3);
                    if (!alive)
                        co_return;
                }
                self->getBackAfterHandling(answer->status, answer->reason, billId, true);
            }(this, owner, request);
        });
    // Completes as soon as the dialog is requested, so a caller that awaits this goes on before
    // the cashier has answered.
    co_return;
}

void OrderHandlingCtrlImp::getBackAfterHandling(bool status, const QString &reason, qint64 id, bool isCancel)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    // A refusal keeps the screen open with the bill as it was.
    if (!status) {
        c.showSnackBar(reason, 2000, false);
        return;
    }
    // Taken before back(), because the controller they are reached through ends with the screen.
    UiBus &ui = c.ui();
    Router &router = c.router();
    router.back(QVariant(id));
    // The screen is gone now (and this with it); a cancelled bill's screen below it goes too.
    if (isCancel)
        router.back();
    ui.showSnackBar(
        isCancel ? QStringLiteral("order_cancelSuccess") : QStringLiteral("order_updateStatusSuccess"), 2000, true);
}

// ---- opening a bill or a table ----

QCoro::Task<> OrderHandlingCtrlImp::getDataArgument(ArgumentModel argument)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    // Without a table record nothing is opened, even if the argument holds a bill.
    if (!argument.table)
        co_return;
    c.setTable(*argument.table);
    c.state().orderModel.areaUnitId = argument.table->areaUnitId;
    const bool fromTable = argument.fromTable();
    c.setSelectProduct(fromTable && !c.isGas());
    // A bill with status 0 is opened for changing. Without a bill the current mode stays.
    const bool isUpdate = argument.item ? argument.item->status == 0 : c.isUpdate();
    c.setModes(isUpdate, argument.isReturn, fromTable);
    if (argument.item) {
        if (argument.defaultProductName) {
            // The voucher product is copied to change its name; the other two default products are
            // set again unchanged.
            OrderProductMB voucher = c.state().productVoucher;
            voucher.productName = *argument.defaultProductName;
            c.setDefaultProducts(voucher, c.state().productDiscountOrder, c.productTaxReduction());
        }
        co_await updateOrder(*argument.item);
        if (!owner)
            co_return;
        // A bill the table page carried here from another table moves with its next save: the
        // new table is a change of the bill as loaded.
        if (argument.item->keyFromTablePage && argument.item->areaUnitId != argument.table->areaUnitId) {
            // Set after updateOrder, which replaces the whole order model and takes the snapshot
            // while the bill still names its old table.
            c.state().orderModel.areaUnitId = argument.table->areaUnitId;
            c.checkUpdate();
        }
    }
    getDeliveryType(argument);
    c.orderChanged();
}

void OrderHandlingCtrlImp::getDeliveryType(const ArgumentModel &argument)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    // A bill keeps its own type. Without one, a table with an area unit gives 1 and anything else
    // 2.
    if (argument.item)
        c.setDeliveryTypeValue(argument.item->deliveryType);
    else
        c.setDeliveryTypeValue(argument.table && argument.table->areaUnitId ? 1 : 2);
}

QCoro::Task<> OrderHandlingCtrlImp::updateOrder(OrderModelMB bill)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    c.setSelectProduct(false);
    // Customer and date are read before the bill is moved into updateArgument.
    const qint64 customerId = bill.customerId;
    const auto billDate = formatDateTime(bill.billDate);
    updateArgument(std::move(bill));
    co_await c.customerAndCategoryHanlingCtrl().getInfoCustomer(customerId);
    if (!owner)
        co_return;
    // A date that cannot be read falls back to the current time.
    c.setBillDate((billDate ? *billDate : c.currentTime()).toString(kBillDatePattern));
}

// The order matters: the model is replaced before its discounts are cleared, vouchers and lines
// are loaded next, and getOldModel comes last so the snapshot shows the bill fully loaded.
void OrderHandlingCtrlImp::updateArgument(OrderModelMB bill)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    CreateOrderState &s = c.state();
    updateOrderArgument(s, bill);
    // The store's default products (voucher, order discount, note) are carriers, not cart lines.
    bill.products.removeIf([](const std::shared_ptr<OrderProductMB> &l) { return l->isDefault; });
    s.orderModel = bill;
    getPaymentArg(bill);
    clearDiscountAmountOrder();
    addVoucherArg(bill);
    c.productHandlingCtrl().getListProductCreateOrder(s.orderModel);
    getOldModel();
}

void OrderHandlingCtrlImp::getPaymentArg(const OrderModelMB &bill)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    if (!bill.payment) {
        c.setPayment(PaymentBE());
        return;
    }
    PaymentBE payment = mapToOrderPaymentRequest(*bill.payment);
    // The index comes from comparing with the bank transfer text in the current language; any
    // other method gives 0.
    payment.methodIndex = payment.paymentMethod == c.tr().t(QStringLiteral("bills_banking")) ? 1 : 0;
    c.setPayment(payment);
}

void OrderHandlingCtrlImp::clearDiscountAmountOrder()
{
    CreateOrderState &s = m_createOrderCtrl.state();
    // A return starts without the order discount, while other modes keep it.
    if (!s.isReturn)
        return;
    s.orderModel.discountAmountOrder = std::nullopt;
    s.orderModel.discountPercentOrder = std::nullopt;
}

void OrderHandlingCtrlImp::addVoucherArg(const OrderModelMB &bill)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    CreateOrderState &s = c.state();
    for (Voucher voucher : bill.vouchers) {
        // The loop variable is a copy, so the bill's own vouchers stay unmarked.
        voucher.isSelected = true;
        for (const auto &line : bill.products) {
            const bool carries = std::any_of(line->voucherProducts.cbegin(), line->voucherProducts.cend(),
                [&voucher](const std::shared_ptr<OrderProductMB> &g) { return g->voucherId == voucher.id; });
            // A line counts when one of its voucher products names this voucher: with voucher 7
            // and a line of unit 12 holding a product of voucher 7, the list gets 12.
            if (carries)
                voucher.listProductUnitId.append(line->productProductUnitId);
        }
        s.listVoucher.append(voucher);
    }
    c.vouchersChanged();
}

void OrderHandlingCtrlImp::getOldModel()
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    CreateOrderState &s = c.state();
    // The bill's lines are the cart, as the change test compares them.
    s.orderModel.products = s.listProductOrder;
    std::optional<QString> json = c.orderJsonOld();
    // A snapshot that is already there is kept, so loading again does not hide earlier changes.
    // cancelDish empties it to get a new one.
    if (!json || json->isEmpty()) {
        json = QString::fromUtf8(rec::toJsonText(s.orderModel));
        if (s.isReturn)
            s.orderModelOld = rec::copyOf(s.orderModel);
    }
    QuantityMap kitchen = c.kitchenQuantityOld();
    // Kitchen quantities follow the same rule: taken from the cart only when none are held yet.
    if (kitchen.isEmpty())
        kitchen = ListOrderProductMB::toMapQuantity(s.listProductOrder);
    c.setOrderJsonOld(std::move(json), std::move(kitchen));
}

QCoro::Task<> OrderHandlingCtrlImp::gotoTablePage()
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    if (c.isFromTable()) {
        // The table page opened this screen: the order goes back to it as a payment would send it.
        c.productHandlingCtrl().convertListProductRequest();
        // Built with an empty payment and nothing is sent; the request serves only as the source
        // of the order handed back.
        m_orderModelRequest = initData(false, mapToOrderPaymentRequest(PaymentMB()));
        OrderModelMB order = mapToOrderModelMB(m_orderModelRequest);
        order.billDate = c.billDate();
        // The cart's own lines replace those mapped from the request, so the next screen gets them
        // as they are here.
        order.products = c.state().listProductOrder;
        // A saved bill stays that bill (the request above reads as a payment's, status 1): at the
        // next table it is updated, never stored a second time.
        if (c.isUpdate())
            order.status = 0;
        c.router().back(QVariant::fromValue(order));
        co_return;
    }
    const QVariant result = co_await c.openRoute(RoutePageOrder::tableRoute, QVariant::fromValue(ArgumentModel()));
    // Closing the table page without a choice gives a result of another type, and the order stays
    // as it is.
    if (!owner || !result.canConvert<ArgumentModel>())
        co_return;
    co_await getDataArgument(result.value<ArgumentModel>());
    if (owner)
        c.checkUpdate();
}

} // namespace qorv
