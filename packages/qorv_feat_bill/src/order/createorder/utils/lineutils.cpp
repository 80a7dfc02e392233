/*
 * Prices cart lines, their toppings and gifts, and prepares them for the request. The steps build
 * on each other: setVatRate gives the rate, the pre-tax total follows from amount and discount,
 * and VAT, tax reduction and line total are taken from that. The cart functions work while the
 * cashier edits, and the request functions later add positions and the carrier lines for
 * bill-level discounts. No state is kept here; it comes in through CreateOrderState and the line
 * passed.
 */
#include "lineutils.h"

#include "rounding.h"
#include "voucherutils.h"

#include <QRandomGenerator>

#include <cmath>

namespace qorv {

namespace {
// A stored rate of -4 is sold at 0 percent. Other negative rates pass through soldRate unchanged
// and bring no VAT either, since VAT is computed only for rates above 0.
constexpr int kRateNotChosen = -4;

int soldRate(int rate)
{
    return rate == kRateNotChosen ? 0 : rate;
}
} // namespace

int setVatRate(const CreateOrderState &s, const OrderProductMB &line, const ProductToppingMB *topping)
{
    switch (s.typeInv) {
    case 1: return s.orderModel.vatRate;
    case 2:
        // A topping's own rate is looked at only for the not-chosen mark; otherwise the topping
        // follows its line. On a line at 8, a topping at 10 gives 8 and a topping at -4 gives 0.
        if (topping && topping->vatRate == kRateNotChosen)
            return 0;
        return soldRate(line.vatRate);
    default: return -1;
    }
}

double setVatAmount(const StoreScales &scales, const OrderProductMB &line)
{
    return line.vatRate > 0 ? rounding(scales, vatOf(line.totalPreTax, line.vatRate)) : 0.0;
}

double toppingVatForLine(const CreateOrderState &s, const OrderProductMB &line, const ProductToppingMB &topping)
{
    const int rate = setVatRate(s, line, &topping);
    if (rate <= 0)
        return 0;
    // A topping's totalPreTax is for one unit of the line, so it is multiplied first: 5,000 on a
    // line of 3 is taxed on 15,000.
    const double base = rounding(s.scales, finiteMoney(topping.totalPreTax) * finiteMoney(line.quantity));
    return rounding(s.scales, vatOf(base, rate));
}

double getTotalDiscountTopping(const StoreScales &scales, const QList<ProductToppingMB> &toppings, double lineQuantity)
{
    double sum = 0;
    for (const ProductToppingMB &t : toppings) {
        if (t.discountVatRate != 0)
            sum += caculatorVatAmount(scales, t.discountVatRate, t.totalPreTax) * finiteMoney(lineQuantity);
    }
    return rounding(scales, sum);
}

double getTotalDiscountVoucher(const StoreScales &scales, const QList<CreateOrderState::Line> &gifts)
{
    double sum = 0;
    for (const auto &g : gifts) {
        if (g->discountVatRate != 0)
            sum += caculatorVatAmount(scales, g->discountVatRate, g->totalPreTax);
    }
    return rounding(scales, sum);
}

double setTotalDiscountTopping(const StoreScales &scales, bool isTaxReductionProduct, const ProductToppingMB &topping)
{
    if (!isTaxReductionProduct || topping.discountVatRate == 0)
        return 0;
    return caculatorVatAmount(scales, topping.discountVatRate, topping.totalPreTax);
}

double setTotalDiscountProduct(
    const StoreScales &scales, const OrderProductMB &line, bool isTaxReductionProduct, bool isRemoveVat)
{
    if (!isTaxReductionProduct)
        return 0;
    const double toppings = getTotalDiscountTopping(scales, line.toppings, line.quantity);
    if (line.discountVatRate == 0 && toppings == 0)
        return 0;
    double sum = caculatorVatAmount(scales, line.discountVatRate, line.totalPreTax);
    // With isRemoveVat the sum covers the line alone. updateListProductPrimaryRequest stores that
    // as totalDiscount, and the sum with toppings and gifts as displayTotalDiscount.
    if (!isRemoveVat)
        sum += toppings + getTotalDiscountVoucher(scales, line.voucherProducts);
    return rounding(scales, sum);
}

qsizetype getIndex(const QList<CreateOrderState::Line> &list, const OrderProductMB &line, bool haveTopping)
{
    // One product can be in the cart on several lines with different toppings; haveTopping tells
    // them apart by idUpdateTopping. The first match wins, and -1 means there is none.
    for (qsizetype i = 0; i < list.size(); ++i) {
        const bool same = haveTopping ? list[i]->idUpdateTopping == line.idUpdateTopping
                                      : list[i]->productProductUnitId == line.productProductUnitId;
        if (same)
            return i;
    }
    return -1;
}

qint64 genId()
{
    // The limit is excluded, so ids run from 0 to 899,999.
    return qint64(QRandomGenerator::global()->bounded(900000));
}

void updateDiscountProd(const CreateOrderState &s, OrderProductMB &line)
{
    if (line.isPromotion)
        return;
    const double base = finiteMoney(line.quantity * line.salePrice);
    // A percentage wins over a stored amount and is worked out again on each call: 10 percent of 3
    // x 20,000 gives 6,000. A negative percentage, or one that exceeds the line's value, gives 0.
    if (line.discountPercent && *line.discountPercent != 0) {
        const int percent = *line.discountPercent;
        const double d = percent > 0 ? rounding(s.scales, base * percent / 100) : 0.0;
        line.discountAmount = d > base ? 0.0 : d;
    } else if (line.discountAmount > base) {
        // A fixed discount larger than the line's value is dropped, not capped: 50,000 holds on
        // 60,000 but becomes 0 once the quantity falls and the line is worth 40,000.
        line.discountAmount = 0;
    }
}

void updateProductCreateOrder(const CreateOrderState &s, OrderProductMB &line)
{
    line.vatRate = setVatRate(s, line);
    if (!s.isDiscountProduct)
        line.discountAmount = 0;
    // Outside an edit totalPreTax is used as the caller left it, so it must be set before this
    // call; the steps below read it.
    if (s.isUpdate)
        line.totalPreTax = sumAtScale(s.scales, line.amount, -line.discountAmount);
    line.totalDiscount = setTotalDiscountProduct(s.scales, line, s.isTaxReductionProduct);
    line.vatAmount = setVatAmount(s.scales, line);
    // Without a rate per line or tax reduction per line, the line total stays pre-tax; vatAmount
    // is filled but not added to it.
    if (s.typeInv == 2 || s.isTaxReductionProduct)
        line.totalAmount = setTotalAmount(s.scales, line, s.isTaxReductionProduct);
    else
        line.totalAmount = line.totalPreTax;
}

void updateProductTopping(const CreateOrderState &s, OrderProductMB &line, bool taxReductionType)
{
    double sum = 0;
    for (ProductToppingMB &t : line.toppings) {
        t.quantity = t.quantityInUse();
        t.amount = rounding(s.scales, t.quantity * t.unitPrice.value_or(0));
        t.totalPreTax = sumAtScale(s.scales, t.amount, -t.discountAmount);
        t.totalDiscount = taxReductionType && t.discountVatRate != 0
            ? caculatorVatAmount(s.scales, t.discountVatRate, t.totalPreTax)
            : 0.0;
        // This sum is for one unit of the line and is multiplied by the line's quantity only after
        // the loop: toppings of 5,000 and 3,000 on a quantity of 2 give 16,000.
        sum += t.totalPreTax;
    }
    line.totalAmountTopping = rounding(s.scales, sum * finiteMoney(line.quantity));
    // Adding the discount back gives the value before the line's discount: 16,000 of toppings,
    // 36,000 pre-tax and a 4,000 discount make 56,000.
    line.totalAmountMax = sumAtScale(s.scales, line.totalAmountTopping, line.totalPreTax, line.discountAmount);
}

void updateVatTopping(const CreateOrderState &s, OrderProductMB &line)
{
    for (ProductToppingMB &t : line.toppings) {
        t.totalDiscount = s.isTaxReductionProduct && t.discountVatRate != 0
            ? std::fabs(caculatorVatAmount(s.scales, t.discountVatRate, t.totalPreTax))
            : 0.0;
        const int rate = setVatRate(s, line, &t);
        // "No rate chosen" stays marked, so the topping is sold at 0 again on the next pass
        // instead of at its line's rate.
        if (t.vatRate != kRateNotChosen)
            t.vatRate = rate;
        // This is the VAT for one unit of the line; toppingVatForLine gives the figure for the
        // whole quantity.
        t.vatAmount = rate > 0 ? rounding(s.scales, vatOf(t.totalPreTax, rate)) : 0.0;
    }
}

void updateQuantityVoucherProd(const CreateOrderState &s, OrderProductMB &line, const StockCheck &stockCheck)
{
    const std::optional<Conditions> &tier = line.conditions;
    // Only a single gift whose tier scales with the bought quantity is adjusted. Without a tier,
    // with a fixed quantity, a buyQuantity of 0 or several gifts, the quantities stay as they are.
    if ((tier && tier->isFixedQuantity.value_or(false)) || line.quantity == 0 || line.voucherProducts.size() != 1
        || !tier || tier->buyQuantity == 0)
        return;
    const double quantity = getFixQuantity(tier, line.quantity);
    OrderProductMB &gift = *line.voucherProducts.first();
    const double price = gift.unitPrice.value_or(0);
    const auto take = [&gift, price](double q) {
        gift.quantity = q;
        gift.amount = finiteMoney(q * price);
    };
    // A return takes the computed quantity without asking the stock check.
    if (s.isReturn) {
        take(quantity);
    } else {
        // Without a stock check the quantity counts as accepted. A refusal falls back to the
        // gift's inventoryCount, and an undecided answer keeps the earlier quantity and amount.
        switch (stockCheck ? stockCheck(gift, quantity) : StockDecision::Accepted) {
        case StockDecision::Accepted: take(quantity); break;
        case StockDecision::Refused: take(gift.inventoryCount); break;
        case StockDecision::Undecided: break;
        }
    }
    // Runs after each decision, so the discount and pre-tax total match whatever amount the gift
    // ended up with.
    gift.discountAmount = totalDiscountVoucher(tier.value_or(Conditions()), gift.amount);
    gift.totalPreTax = sumAtScale(s.scales, gift.amount, -gift.discountAmount);
}

void setQuantityProdHaveTopping(CreateOrderState &s, const OrderProductMB &line)
{
    const qsizetype i = getIndex(s.listProduct, line);
    if (i < 0)
        return;
    // Adds up the cart lines of the same product: 2 without toppings and 1 with a topping show as
    // 3.
    double total = 0;
    for (const auto &l : std::as_const(s.listProductOrder)) {
        if (l->productProductUnitId == line.productProductUnitId)
            total += l->quantity;
    }
    s.listProduct[i]->totalQuantity = rounding(s.scales, total, true);
}

void getListAfterApplyFilter(CreateOrderState &s)
{
    for (qsizetype i = 0; i < s.listProduct.size(); ++i) {
        const qsizetype c = getIndex(s.listProductOrder, *s.listProduct[i]);
        if (c < 0)
            continue;
        const auto cartLine = s.listProductOrder[c];
        // The count must be copied before the list entry is replaced by the cart line, or the
        // newly listed stock figure would be lost. Afterwards the list and the cart share one
        // object.
        cartLine->inventoryCount = s.listProduct[i]->inventoryCount;
        s.listProduct[i] = cartLine;
        if (!cartLine->toppings.isEmpty())
            setQuantityProdHaveTopping(s, *cartLine);
    }
}

void updateListProductPrimaryRequest(const CreateOrderState &s, OrderProductMB &line, int position)
{
    line.position = position;
    line.vatRate = setVatRate(s, line);
    line.amount = setAmountProductVoucher(s.scales, line);
    line.totalDiscount = std::fabs(setTotalDiscountProduct(s.scales, line, s.isTaxReductionProduct, true));
    line.displayTotalDiscount = std::fabs(setTotalDiscountProduct(s.scales, line, s.isTaxReductionProduct));
    line.vatAmount = setVatAmount(s.scales, line);
    line.totalAmount = setTotalAmount(s.scales, line, s.isTaxReductionProduct);
}

void updateProdVoucherOrderRequest(const CreateOrderState &s, OrderProductMB &line, int position)
{
    if (!line.isPromotion || line.idOld == 0)
        return;
    // The request carries idOld as the product id; a line whose idOld is 0 was left untouched
    // above.
    line.productProductUnitId = line.idOld;
    line.position = position;
    line.vatRate = setVatRate(s, line);
    line.amount = finiteMoney(line.unitPrice.value_or(0) * line.quantity);
    line.discountAmount = 0;
    line.feature = OrderProductMB::PromotionLine;
    line.totalPreTax = line.amount;
    line.totalDiscount = std::fabs(caculatorVatAmount(s.scales, line.discountVatRate, line.totalPreTax));
    line.vatAmount = setVatAmount(s.scales, line);
    line.totalAmount = setTotalAmount(s.scales, line, s.isTaxReductionProduct);
}

void updateListVoucherProdRequest(const CreateOrderState &s, OrderProductMB &gift, int position)
{
    gift.position = position;
    priceGiftLine(s, gift);
}

void priceGiftLine(const CreateOrderState &s, OrderProductMB &gift)
{
    const double a = finiteMoney(gift.amount);
    // A gift with conditions has its discount worked out from them; otherwise its stored discount
    // is used. The cap below keeps the pre-tax total from going under 0: a stored 25,000 on a gift
    // worth 20,000 becomes 20,000.
    const double d = gift.conditions ? totalDiscountVoucher(*gift.conditions, a) : gift.discountAmount;
    gift.vatRate = setVatRate(s, gift);
    gift.discountAmount = std::min(d, a);
    gift.totalPreTax = sumAtScale(s.scales, a, -gift.discountAmount);
    gift.totalDiscount = s.isTaxReductionProduct
        ? std::fabs(caculatorVatAmount(s.scales, gift.discountVatRate, gift.totalPreTax))
        : 0.0;
    gift.vatAmount = setVatAmount(s.scales, gift);
    gift.totalAmount = setTotalAmount(s.scales, gift, s.isTaxReductionProduct);
}

void updateListToppingRequest(
    const CreateOrderState &s, const OrderProductMB &line, ProductToppingMB &topping, int position)
{
    topping.position = position;
    // The quantity is changed in place from per unit to the whole line, so this may run only once
    // per topping: 2 on a line of 3 becomes 6, and a second run would make it 18.
    topping.quantity = finiteMoney(topping.quantity * line.quantity);
    topping.vatRate = setVatRate(s, line, &topping);
    // Reads totalPreTax while it is still per unit, so it must stay ahead of the assignment below
    // that replaces it with the whole line's amount.
    topping.totalDiscount = std::fabs(rounding(
        s.scales, setTotalDiscountTopping(s.scales, s.isTaxReductionProduct, topping) * finiteMoney(line.quantity)));
    topping.amount = rounding(s.scales, topping.quantity * topping.unitPrice.value_or(0));
    topping.totalPreTax = topping.amount;
    const auto asLine = topping.mapToOrderProductMB();
    topping.vatAmount = setVatAmount(s.scales, *asLine);
    // The mapped line was made before the VAT was known, so it is passed on before the total is
    // taken.
    asLine->vatAmount = topping.vatAmount;
    topping.totalAmount = setTotalAmount(s.scales, *asLine, s.isTaxReductionProduct);
}

namespace {
void fillCarrier(const CreateOrderState &s, OrderProductMB &carrier, double amount, int rate)
{
    // A carrier is not goods: it has no quantity and holds the whole discount as its amount.
    carrier.quantity = 0;
    carrier.feature = OrderProductMB::DiscountLine;
    carrier.amount = amount;
    carrier.totalPreTax = amount;
    carrier.vatRate = rate;
    carrier.discountAmount = 0;
    carrier.vatAmount = vatOf(amount, rate);
    carrier.totalAmount = setTotalAmount(s.scales, carrier, s.isTaxReductionProduct);
}
} // namespace

void updateProductVoucher(CreateOrderState &s)
{
    const double v = s.orderModel.discountAmountVoucher.value_or(0);
    if (v == 0)
        return;
    fillCarrier(s, s.productVoucher, v, s.orderModel.vatRateVoucher.value_or(0));
    if (s.productVoucher.productName.isEmpty())
        s.productVoucher.productName = s.voucherNames;
    // A copy goes into the request, so later changes to the state's carrier do not reach it.
    s.listRequestProduct.append(std::make_shared<OrderProductMB>(s.productVoucher));
}

void updateProductDiscountOrder(CreateOrderState &s)
{
    const double d = s.orderModel.discountAmountOrder.value_or(0);
    // Written as a negation so that NaN is turned away along with 0 and negative amounts.
    if (!(d > 0))
        return;
    fillCarrier(s, s.productDiscountOrder, d, s.orderModel.discountVatRateOrder.value_or(0));
    s.listRequestProduct.append(std::make_shared<OrderProductMB>(s.productDiscountOrder));
}

void getDiscountVatRateOrder(CreateOrderState &s, const QList<CreateOrderState::Line> &lines)
{
    if (!s.isTaxReductionProduct)
        return;
    OrderModelMB &bill = s.orderModel;
    if (lines.isEmpty()) {
        bill.haveDiscountVat = false;
        // No value here means there are no lines; a filled list sets the rate to 0 instead.
        bill.discountVatRate = std::nullopt;
        return;
    }
    const OrderProductMB &first = *lines.first();
    // Apart from a discountVatAmount already on the bill, the first line alone decides, and only
    // when it is not a promotion and has an amount.
    bill.haveDiscountVat = bill.discountVatAmount.value_or(0) != 0
        || (!first.isPromotion && first.discountVatRate != 0 && first.amount != 0);
    bill.discountVatRate = 0;
}

} // namespace qorv
