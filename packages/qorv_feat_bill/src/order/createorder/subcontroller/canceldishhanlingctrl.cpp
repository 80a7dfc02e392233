/*
 * Takes a cancellation of dishes the kitchen was told about from the sheet to the stored bill.
 * askCancel gets the quantity and applyResult checks it and writes it into the line, afterDialog
 * carries it to the cart's own line, cancelProductKitchen queues the tickets, and actionOrder
 * saves what is left or cancels the whole bill. cancelDish later shows the bill again as stored.
 * The steps share the cart in the controller's state. The screen can close during a wait, so a
 * QPointer to the controller is tested before the object is used again.
 */
#include "canceldishhanlingctrl.h"

#include "cancelkitchensheet.h"
#include "createorder/controller/createorderctrlimp.h"
#include "createorder/utils/lineutils.h"
#include "createorder/utils/ordertotals.h"
#include "createorder/utils/rounding.h"
#include "orderhandlingctrlimp.h"
#include "print/printentry.h"
#include "producthandlingctrlimp.h"
#include "removevoucherctrl.h"

#include "utils/currencyutils.h"

#include <QLoggingCategory>
#include <QPointer>

#include <cmath>

namespace qorv {

namespace {
Q_LOGGING_CATEGORY(lcCancelDish, "qorv.bill.canceldish")
} // namespace

CancelDishHanlingCtrl::CancelDishHanlingCtrl(CreateOrderCtrlImp &createOrderCtrl)
    : m_createOrderCtrl(createOrderCtrl)
{
}

CreateOrderState &CancelDishHanlingCtrl::state() const
{
    return m_createOrderCtrl.state();
}

// With 5 notified: lowered to 2 proposes 3, a removal passing 5 proposes 5, and 0 from the editor
// also gives 5.
double CancelDishHanlingCtrl::proposedQuantity(const OrderProductMB &line, double quantityTemp)
{
    if (quantityTemp == line.notifiedQuantity)
        return quantityTemp;
    const double rest = line.notifiedQuantity - quantityTemp;
    // A temporary quantity above the notified one gives a negative rest: 7 against 5 is -2, so the
    // whole 5 is proposed.
    return rest < 0 ? line.notifiedQuantity : rest;
}

QCoro::Task<> CancelDishHanlingCtrl::checkRemoveProd(
    Line line, double quantityTemp, std::function<void(const Line &)> func)
{
    const QPointer<CreateOrderCtrlImp> owner(&m_createOrderCtrl);
    const Line result = co_await askCancel(line, quantityTemp);
    if (!owner)
        co_return;
    // The callback also hears a null result, so an editor can restore its own display before the
    // cart changes.
    if (func)
        func(result);
    co_await afterDialog(line, result);
}

QCoro::Task<CancelDishHanlingCtrl::Line> CancelDishHanlingCtrl::askCancel(Line line, double quantityTemp)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    // Counted before the sheet opens, so a dismissed sheet counts too.
    ++m_requests;
    const double proposed = rounding(state().scales, proposedQuantity(*line, quantityTemp), true);
    const std::optional<OrderProductMB> given = co_await CancelKitchenSheet::show(*line, proposed, c.services());
    if (!owner)
        co_return Line();
    co_return applyResult(line, given);
}

QCoro::Task<CancelDishHanlingCtrl::Line> CancelDishHanlingCtrl::cancelFromEditor(
    QPointer<CreateOrderCtrlImp> owner, Line copy)
{
    if (!owner)
        co_return Line();
    // No quantity is passed, so the default 0 makes the sheet propose all that was notified.
    const Line result = co_await owner->cancelDishHanlingCtrl().askCancel(copy);
    if (!owner)
        co_return Line();
    // Queued: the editor hears the result before the cart and the save move on.
    QMetaObject::invokeMethod(
        owner.data(),
        [owner, copy, result] {
            // Tested again because this runs at a later turn of the event loop. The task of
            // afterDialog is not awaited: it goes on by itself while the editor already has its
            // result.
            if (owner)
                owner->cancelDishHanlingCtrl().afterDialog(copy, result);
        },
        Qt::QueuedConnection);
    co_return result;
}

// Changes `line` in place and returns the same pointer, which is how afterDialog tells a cart line
// from an editor's copy.
CancelDishHanlingCtrl::Line CancelDishHanlingCtrl::applyResult(
    const Line &line, const std::optional<OrderProductMB> &given) const
{
    if (!given)
        return Line(); // dismissed
    // The sheet checks these too; the line is only changed within what the kitchen was told.
    const double canceled = rounding(state().scales, given->canceledQuantity, true);
    // The finiteness test is needed on its own: NaN compares false with everything and would pass
    // both range tests.
    if (!std::isfinite(canceled) || canceled <= 0 || canceled > line->notifiedQuantity) {
        qCWarning(lcCancelDish) << "the kitchen-cancel sheet gave a quantity outside what the kitchen was told";
        return nullptr;
    }
    // The rest is counted from the notified quantity, not from the line's current one: 5 notified
    // and 2 cancelled leaves 3.
    const double rest = rounding(state().scales, line->notifiedQuantity - canceled, true);
    // With 5 notified and 2 served, cancelling 3 leaves 2 and passes; cancelling 4 leaves 1 and is
    // refused.
    if (rest < line->deliveredQuantity) {
        qCWarning(lcCancelDish) << "a cancellation that would leave less than was served was refused";
        m_createOrderCtrl.showSnackBar(QStringLiteral("order_cannot_cancel_delivered"), 2000, false);
        return nullptr;
    }
    // Written after both checks, so a refused cancellation leaves the line as it was.
    line->quantity = rest;
    line->canceledQuantity = canceled;
    return line;
}

CancelDishHanlingCtrl::Line CancelDishHanlingCtrl::cartLineOf(const Line &line) const
{
    const QList<Line> &cart = state().listProductOrder;
    // Compares pointers, so this finds the cart's own object; an editor's copy falls through to
    // the search by content below.
    if (cart.contains(line))
        return line;
    const qsizetype i = getIndex(cart, *line, !line->toppings.isEmpty());
    return i >= 0 ? cart.at(i) : nullptr;
}

QCoro::Task<> CancelDishHanlingCtrl::afterDialog(Line line, Line result)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    // Looked up after the sheet closed, since the cart may have changed while it was open.
    const Line target = cartLineOf(line);
    if (!target) {
        qCWarning(lcCancelDish) << "the line to cancel is no longer in the cart";
        co_return;
    }
    if (!result) {
        c.productHandlingCtrl().updateAmountProduct(target); // its quantity did not change
        co_return;
    }
    if (target != result) {
        // An editor's copy: the cart's line takes what was cancelled.
        target->quantity = result->quantity;
        target->canceledQuantity = result->canceledQuantity;
    }
    // The promotions and voucher quantities are worked out from the new quantity, so they follow
    // the copy above and come before the save.
    c.removeVoucherCtrl().removeListPromotionType200(*target);
    updateQuantityVoucherProd(state(), *target, c.productHandlingCtrl().sellingSettings().stockCheck);
    co_await cancelProductKitchen(target);
    if (!owner)
        co_return;
    // actionOrder may already have taken the line out of the cart; the shared pointer keeps it
    // alive for this call.
    if (target->quantity <= 0)
        c.productHandlingCtrl().removeProd(target);
}

QCoro::Task<> CancelDishHanlingCtrl::cancelProductKitchen(Line line)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    bool kitchenWaits = false;
    for (const Line &l : std::as_const(state().listProductOrder)) {
        // Lines of the cancelled product unit are passed over, as are lines without a processing
        // area: neither calls for a kitchen ticket here.
        if (!l->processingArea || l->productProductUnitId == line->productProductUnitId)
            continue;
        // More than the kitchen was told, or a line picked since the bill was opened.
        if (l->quantity > l->notifiedQuantity || l->idUpdateTopping == 0) {
            kitchenWaits = true;
            break;
        }
    }
    // Queued before actionOrder, because the save started there is what leads to printing.
    c.addTypePrint(PrintEntry::CancelTicket);
    if (kitchenWaits)
        c.addTypePrint(PrintEntry::KitchenTicket);
    co_await actionOrder(line);
}

QCoro::Task<> CancelDishHanlingCtrl::actionOrder(Line line)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    QList<Line> &cart = state().listProductOrder;
    // Tested before the lines at 0 are removed; afterwards the cart would be empty and an empty
    // bill would be saved.
    if (cart.size() == 1 && cart.first()->quantity <= 0) {
        // The whole bill goes, and its cancel prints its own ticket: the queued ones would print
        // at the next save.
        c.listTypePrint().clear();
        co_await c.orderHandlingCtrl().cancelOrder();
        co_return;
    }
    cart.removeIf([](const Line &l) { return l->quantity <= 0; });
    // The line, the VAT and the totals are brought up to date first, because importOrder builds
    // its request from this state.
    c.productHandlingCtrl().updateAmountProduct(line);
    updateVatAmountOrder(state());
    c.orderChanged();
    // Saved without a payment; the flag and the line travel on to the printing step, which needs
    // to know what was cancelled.
    co_await c.orderHandlingCtrl().importOrder(true, std::nullopt, true, line);
}

QCoro::Task<> CancelDishHanlingCtrl::cancelDish(Line line, OrderModelMB bill)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    if (line) {
        const QString quantity
            = CurrencyUtils::formatCurrencyForeign(line->canceledQuantity, state().scales.roundScaleQuantity);
        c.showSnackBar(
            c.tr().t(QStringLiteral("configPrint_cancelSuccessMessage"),
                {{QStringLiteral("quantity"), quantity}, {QStringLiteral("productName"), line->productName}}),
            2000, true);
    } else {
        c.showSnackBar(QStringLiteral("configPrint_cancelSuccessMessageSimple"), 2000, true);
    }
    co_await c.resetOrder();
    if (!owner)
        co_return;
    // getOldModel keeps a snapshot that is not empty, so without this the reloaded bill would be
    // compared with the one from before the cancellation.
    c.setOrderJsonOld(QString(), QuantityMap());
    co_await c.productHandlingCtrl().getListProduct();
    if (!owner)
        co_return;
    // The bill as the back-end now has it, at its table.
    ArgumentModel argument;
    // The table is filled from the bill before the bill is moved into the argument.
    argument.table = std::make_shared<AreaTableModel>();
    argument.table->areaUnitId = bill.areaUnitId;
    argument.table->areaName = bill.areaName;
    argument.table->areaUnitName = bill.areaUnitName;
    argument.item = std::make_shared<OrderModelMB>(std::move(bill));
    argument.isFromTable = false;
    argument.isReturn = false;
    co_await c.orderHandlingCtrl().getDataArgument(std::move(argument));
    if (!owner)
        co_return;
    c.checkUpdate();
}

} // namespace qorv
