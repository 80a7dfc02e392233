/*
 * Turns the cart lines into the bill's totals by rewriting the shared CreateOrderState in a fixed
 * order. The goods amount in amountSum comes first, then pre-tax after bill-level discounts, then
 * VAT, tax reduction and the amount to pay. Each step reads what the one before stored, so running
 * a late step alone is right only while the earlier figures still hold. The loading helpers at the
 * end prepare a saved bill's rates and amounts, and the sheet and editor handlers re-enter the
 * chain near its tail.
 */
#include "ordertotals.h"

#include "lineutils.h"
#include "rounding.h"
#include "voucherutils.h"

#include "utils/convertdecimal.h"

#include <cmath>

namespace qorv {

namespace {
// Has to match the codes lineutils appends to the request lines, because setVatRateDiscountOrder
// finds the saved discounts by these codes when a bill is reloaded.
const QString kVoucherProductCode = QStringLiteral("SP1");
const QString kOrderDiscountProductCode = QStringLiteral("SPCK");
} // namespace

void updateDiscountOrder(CreateOrderState &s, bool isReCalulation)
{
    double preTax = 0;
    double discounts = 0;
    double toppings = 0;
    double gifts = 0;
    double giftDiscounts = 0;
    for (const auto &line : std::as_const(s.listProductOrder)) {
        // The feature filter keeps carrier and promotion lines out of the goods amount; the
        // bill-level discounts are subtracted later, in setTotalPretax.
        if (line->feature == OrderProductMB::Goods)
            preTax += finiteMoney(line->totalPreTax);
        if (!line->isPromotion)
            discounts += finiteMoney(line->discountAmount);
        if (line->quantity > 0)
            toppings += finiteMoney(line->totalAmountTopping);
        if (!line->voucherProducts.isEmpty()) {
            double giftPreTax = 0;
            for (const auto &g : std::as_const(line->voucherProducts)) {
                giftPreTax += finiteMoney(g->totalPreTax);
                giftDiscounts += finiteMoney(g->discountAmount);
            }
            // Gift pre-tax is rounded per cart line before it joins the sum, so the result can
            // differ from rounding one grand total of gifts.
            gifts += rounding(s.scales, giftPreTax);
        }
    }
    s.amountSum = rounding(s.scales, preTax + toppings + gifts);
    OrderModelMB &bill = s.orderModel;
    bill.discountAmountVoucher = amountVoucher(s);
    // A stored percent wins over any stored amount and is applied again whenever the cart changes:
    // 200 000 at 10 gives 20 000. Without a percent, the amount already on the bill stays as it
    // is.
    if (bill.discountPercentOrder) {
        const int percent = *bill.discountPercentOrder;
        bill.discountAmountOrder = percent > 0 ? s.amountSum * percent / 100 : 0.0;
    }
    bill.productDiscountAmount = rounding(s.scales, discounts + giftDiscounts);
    if (isReCalulation)
        updateTotalPreTaxOrder(s);
}

// Toppings are stored per line unit, so they are multiplied by the line quantity, while gift
// quantities count as they stand: a line of 2 with a topping of 3 and a gift of 1 adds 2 + 6 + 1 =
// 9. Gift amounts are left out of the bill amount.
void updateQuantityAndAmountOrder(CreateOrderState &s)
{
    double quantity = 0;
    double amount = 0;
    for (const auto &line : std::as_const(s.listProductOrder)) {
        const double q = finiteMoney(line->quantity);
        quantity += q;
        for (const ProductToppingMB &t : std::as_const(line->toppings))
            quantity += finiteMoney(t.quantity) * q;
        for (const auto &g : std::as_const(line->voucherProducts))
            quantity += finiteMoney(g->quantity);
        amount += finiteMoney(line->amount) + finiteMoney(line->totalAmountTopping);
    }
    s.orderModel.quantity = finiteMoney(ConvertDecimal::d(quantity));
    s.orderModel.amount = finiteMoney(amount);
}

double setTotalPretax(const CreateOrderState &s)
{
    // An empty cart ignores the stored discounts, so a leftover voucher cannot push the amount
    // below zero.
    const bool hasLines = !s.listProductOrder.isEmpty();
    const double v = hasLines ? s.orderModel.discountAmountVoucher.value_or(0) : 0.0;
    const double d = hasLines ? s.orderModel.discountAmountOrder.value_or(0) : 0.0;
    const double r = sumAtScale(s.scales, s.amountSum, -v, -d);
    // A return may go negative, a sale may not: goods of 100 with a voucher of 30 and an order
    // discount of 90 give -20 on a return and 0 on a sale.
    if (s.isReturn)
        return r;
    if (v > s.amountSum)
        return 0;
    return r >= 0 ? r : 0;
}

double linesVatAmount(const CreateOrderState &s)
{
    double vat = 0;
    for (const auto &line : std::as_const(s.listProductOrder)) {
        // Promotion lines add nothing, and the skip covers their toppings and gifts too.
        if (line->isPromotion)
            continue;
        vat += setVatAmount(s.scales, *line);
        for (const ProductToppingMB &t : std::as_const(line->toppings))
            vat += toppingVatForLine(s, *line, t);
        for (const auto &g : std::as_const(line->voucherProducts))
            vat += setVatAmount(s.scales, *g);
    }
    return vat;
}

// Needs totalPreTax, and for fuel also amount, to be up to date. When neither branch applies, the
// VAT already on the bill is kept; in mode 2 without isCalculateVat that is the line sum
// updateTotalPreTaxOrder has just stored.
void updateVatAmountOrder(CreateOrderState &s)
{
    OrderModelMB &bill = s.orderModel;
    if (s.typeInv == 1) {
        // Fuel is fixed at 10 and the rate is written back, so whatever rate the bill held before
        // is replaced.
        const int rate = s.isGas ? 10 : bill.vatRate;
        bill.vatRate = rate;
        double vat = vatOf(bill.totalPreTax, rate);
        if (s.isGas) {
            // Fuel sold by money: the VAT is what the money taken leaves above the amount.
            const double d = std::fabs(sumAtScale(s.scales, bill.amount, -bill.totalHaveTax));
            if (d != 0 && d != vat)
                vat = d;
        }
        bill.vatAmount = rounding(s.scales, vat);
    } else if (s.typeInv == 2 && bill.isCalculateVat) {
        // Bill-level discounts are not spread over the lines, so their VAT comes off here, each at
        // its own rate; a missing amount or rate counts as 0.
        const double vat = linesVatAmount(s) - vatOf(bill.discountAmount, bill.vatRate)
            - vatOf(bill.discountAmountVoucher.value_or(0), bill.vatRateVoucher.value_or(0))
            - vatOf(bill.discountAmountOrder.value_or(0), bill.discountVatRateOrder.value_or(0));
        bill.vatAmount = rounding(s.scales, vat);
    }
    updateDiscountVat(s);
}

void updateDiscountVat(CreateOrderState &s, bool isCal)
{
    OrderModelMB &bill = s.orderModel;
    // Stored as a positive figure here, while the per-line sum is negative; updateTotalAmount
    // takes the absolute value, so both signs work.
    if (bill.haveDiscountVat.value_or(false) && isCal)
        bill.discountVatAmount
            = std::fabs(caculatorVatAmount(s.scales, bill.discountVatRate.value_or(0), bill.totalPreTax));
    updateTotalAmount(s, true);
}

double getDiscountVatAmount(const CreateOrderState &s)
{
    double sum = 0;
    for (const auto &line : std::as_const(s.listProductOrder)) {
        if (line->feature != OrderProductMB::PromotionLine)
            sum += finiteMoney(line->totalDiscount);
    }
    return rounding(s.scales, sum);
}

void updateTotalAmount(CreateOrderState &s, bool isReCalulation)
{
    OrderModelMB &bill = s.orderModel;
    // With per-line reduction the lines are the source, so this overwrites what updateDiscountVat
    // has just worked out from the bill's rate. Passing false keeps the amount already stored.
    if (isReCalulation && s.isTaxReductionProduct)
        bill.discountVatAmount = getDiscountVatAmount(s);
    bill.discountAmount = bill.discountAmountVoucher.value_or(0);
    const double reduction = s.isTaxReduction ? std::fabs(bill.discountVatAmount.value_or(0)) : 0.0;
    // Pre-tax 100 000 with VAT 10 000 and a reduction of 2 000 gives 108 000. Outside return mode
    // a pre-tax amount of 0 or less forces the total to 0, even if some VAT is left.
    const double total = sumAtScale(s.scales, bill.totalPreTax, bill.vatAmount, -reduction);
    bill.totalAmount = s.isReturn || bill.totalPreTax > 0 ? total : 0.0;
}

void updateTotalPreTaxOrder(CreateOrderState &s)
{
    updateQuantityAndAmountOrder(s);
    OrderModelMB &bill = s.orderModel;
    if (s.typeInv == 2) {
        double vat = 0;
        for (const auto &line : std::as_const(s.listProductOrder))
            vat += finiteMoney(line->vatAmount);
        bill.vatAmount = rounding(s.scales, vat);
    }
    // Quantity and amount had to be set before this point and pre-tax must be set before the VAT
    // step, which reads both.
    bill.totalPreTax = setTotalPretax(s);
    updateVatAmountOrder(s);
}

void removeProdType102(CreateOrderState &s)
{
    if (s.isReturn)
        return;
    const bool giftPromotion = std::any_of(s.listVoucher.cbegin(), s.listVoucher.cend(),
        [](const Voucher &v) { return v.type == Voucher::GiftForBillAmount; });
    if (!giftPromotion)
        s.listProductOrder.removeIf([](const CreateOrderState::Line &l) { return l->isPromotion; });
}

// The first call refreshes amountSum before the voucher steps run. Those steps may change the
// applied vouchers, so the voucher amount is taken again afterwards and the tail runs whatever the
// flag says; with the flag set it therefore runs twice.
std::optional<double> updateMutipleItemOrder(CreateOrderState &s, bool isReCalulation)
{
    updateDiscountOrder(s, isReCalulation);
    addVoucherType100(s);
    updateType300(s);
    removeProdType102(s);
    s.orderModel.discountAmountVoucher = amountVoucher(s);
    updateTotalPreTaxOrder(s);
    return showWaringNotApplyPromotion(s);
}

void initVatRateOrder(CreateOrderState &s)
{
    // A bill being edited or returned keeps the rate it was saved with.
    if (!s.isUpdate && !s.isReturn)
        s.orderModel.vatRate = s.typeInv == 0 ? -1 : 0;
}

void setVatRateDiscountOrder(CreateOrderState &, bool isUpdate, OrderModelMB &bill)
{
    if (!isUpdate)
        return;
    // A bill without a carrier line keeps its current value for that discount; if a code occurs
    // twice, the last line wins.
    for (const auto &line : std::as_const(bill.products)) {
        if (line->productCode == kOrderDiscountProductCode) {
            bill.discountVatRateOrder = line->vatRate;
            bill.discountAmountOrder = line->amount;
        } else if (line->productCode == kVoucherProductCode) {
            bill.vatRateVoucher = line->vatRate;
            bill.discountAmountVoucher = line->amount;
        }
    }
}

// Sets the reference amounts that return mode later compares with: amountOld is the bill as sold,
// amountRemain what earlier returns left of it. A bill of 500 000 with 200 000 returned leaves 300
// 000.
void updateOrderArgument(CreateOrderState &s, OrderModelMB &bill)
{
    setVatRateDiscountOrder(s, s.isUpdate, bill);
    s.amountOld = s.isGas ? bill.totalAmount : bill.amount;
    s.returnedAmount = bill.returnedAmount;
    s.amountRemain = sumAtScale(s.scales, bill.amount, -bill.returnedAmount);
    if (s.typeInv == 0)
        bill.vatRate = -1;
    else if (s.typeInv == 2)
        bill.vatRate = 0;
    else if (s.isGas)
        bill.vatRate = 10;
    if (s.isTaxReductionProduct || s.isTaxReduction)
        bill.discountVatAmount = caculatorVatAmount(s.scales, bill.discountVatRate.value_or(0), bill.totalPreTax);
    else
        bill.discountVatAmount = std::nullopt;
    // A reduction that works out to exactly 0 is treated as having none.
    bill.haveDiscountVat = bill.discountVatAmount.has_value() && *bill.discountVatAmount != 0;
    // Mode 2 keeps its saved VAT and total. The others restart from pre-tax, and mode 1 gets its
    // VAT back the next time updateVatAmountOrder runs.
    if (s.typeInv != 2) {
        bill.vatAmount = 0;
        bill.totalAmount = bill.totalPreTax;
    }
}

void getTaxReductionVatRate(CreateOrderState &s, bool haveDiscountVat, std::optional<int> discountVatRate,
    std::optional<double> discountVatAmount)
{
    OrderModelMB &bill = s.orderModel;
    bill.haveDiscountVat = haveDiscountVat;
    if (haveDiscountVat) {
        bill.discountVatRate = discountVatRate.value_or(0);
        bill.discountVatAmount = discountVatAmount;
    } else {
        bill.discountVatRate = 0;
        bill.discountVatAmount = std::nullopt;
    }
    // Both paths keep the amount handed in: the first skips the line sum through its flag, the
    // second skips the rate calculation, and the line sum does not apply there because
    // isTaxReductionProduct is false.
    if (s.isTaxReductionProduct)
        updateTotalAmount(s, false);
    else
        updateDiscountVat(s, false);
}

void changeVatAmountOrder(CreateOrderState &s, std::optional<double> vatAmount)
{
    // Goes in after the VAT step so that the typed figure reaches the total. It lasts until
    // updateTotalPreTaxOrder next runs, which in modes 1 and 2 computes the VAT again.
    s.orderModel.vatAmount = finiteMoney(vatAmount.value_or(0));
    updateDiscountVat(s, true);
}

} // namespace qorv
