/*
 * Derives the discount and VAT lines of the footer from the create-order state and writes the
 * user's choice back into it. The line and editor functions only read the state. Each apply() sets
 * the bill's fields first and recalculates last: a discount through updateMutipleItemOrder, a VAT
 * rate through updateVatAmountOrder.
 */
#include "orderfooterlines.h"

#include "componentlog.h"
#include "createorder/utils/ordertotals.h"
#include "createorder/utils/rounding.h"
#include "models/vatmodel.h"
#include "ordertexts.h"

#include <algorithm>
#include <cmath>

namespace qorv {

OrderFooterLine UpdateDiscountOrder::line(const CreateOrderState &s)
{
    OrderFooterLine out;
    out.shown = !s.listProductOrder.isEmpty() && s.isDiscountOrder;
    const OrderModelMB &bill = s.orderModel;
    if (s.typeInv == 2)
        out.detail = OrderTexts::vatBracket(bill.discountVatRateOrder);
    const double amount = finiteMoney(bill.discountAmountOrder.value_or(0));
    // The prefix carries the minus, so the amount is written without its own sign; a stored -20000
    // and 20000 read the same.
    out.value = (amount != 0 ? QStringLiteral("- ") : QString()) + OrderTexts::money(std::fabs(amount));
    return out;
}

UpdateMoneyOrderModel UpdateDiscountOrder::editorModel(const CreateOrderState &s)
{
    const OrderModelMB &bill = s.orderModel;
    UpdateMoneyOrderModel m;
    m.value = bill.discountAmountOrder;
    m.vatRate = bill.discountVatRateOrder;
    m.percent = bill.discountPercentOrder;
    m.allowPercent = true;
    m.invoiceType = s.typeInv;
    // The same sum that apply() uses as its ceiling.
    m.maxValue = s.amountSum;
    m.showVat = true;
    m.allowDecimal = false;
    m.name = s.productDiscountOrder.productName;
    return m;
}

OrderSheetOptions UpdateDiscountOrder::sheetOptions(double windowHeight)
{
    OrderSheetOptions options;
    options.isSecondDisplay = true;
    options.miniSizeHeight = windowHeight * 2 / 3;
    return options;
}

std::optional<double> UpdateDiscountOrder::apply(CreateOrderState &s, const UpdateMoneyOrderModel &answer)
{
    OrderModelMB &bill = s.orderModel;
    // Never below 0, because std::clamp needs its upper bound to be no less than its lower one.
    const double ceiling = std::max(0.0, finiteMoney(s.amountSum));
    bill.discountVatRateOrder = answer.vatRate;
    // A percent wins over the money value, even when it is 0. With goods of 200,000, 15 percent
    // gives 30,000, and 150 is held at 100 and gives the full 200,000.
    if (answer.percent) {
        const int percent = std::clamp(*answer.percent, 0, 100);
        bill.discountPercentOrder = percent;
        bill.discountAmountOrder = percent > 0 ? ceiling * percent / 100 : 0.0;
    } else {
        // The old percent is cleared so that it does not stay beside an amount typed as money.
        bill.discountPercentOrder = std::nullopt;
        const double value = finiteMoney(answer.value.value_or(0));
        if (value < 0 || value > ceiling)
            qCWarning(lcOrderComponent) << "order discount" << value << "held between 0 and" << ceiling;
        bill.discountAmountOrder = std::clamp(value, 0.0, ceiling);
    }
    s.productDiscountOrder.productName = answer.name.value_or(QString());
    return updateMutipleItemOrder(s);
}

OrderFooterLine SelectVatCompoment::line(const CreateOrderState &s)
{
    OrderFooterLine out;
    out.shown = s.typeInv == 1 && !s.listProductOrder.isEmpty() && !s.isGas;
    const int rate = s.orderModel.vatRate;
    // NoRateChosen is a marker, not a rate, so it is kept away from the title lookup.
    out.value = rate == VatModel::NoRateChosen ? QString() : OrderTexts::vatShortTitle(rate);
    return out;
}

bool SelectVatCompoment::apply(CreateOrderState &s, int rate)
{
    // Checked before anything is written, so a refused rate leaves the state untouched.
    if (rate < VatModel::NoRateChosen || rate > 100) {
        qCWarning(lcOrderComponent) << "VAT rate refused:" << rate;
        return false;
    }
    OrderModelMB &bill = s.orderModel;
    bill.vatRate = rate;
    // A pre-tax total of 100,000 less a discount of 20,000 at 10 percent gives 8,000. The negative
    // markers carry no VAT.
    bill.vatAmount = rate > 0 ? finiteMoney((bill.totalPreTax - bill.discountAmount) * rate / 100) : 0.0;
    updateVatAmountOrder(s);
    return true;
}

} // namespace qorv
