/*
 * Handles the return of a sold bill, where a line's quantity means what is being given back and
 * returnQuantity means what can still be given back. Lines and their gifts are first reset to 0
 * returned; gift quantities then follow from the quantities chosen on their lines. The bill's
 * promotions are judged on what stays with the customer, which is amountRemain less amountSum, so
 * the totals chain must have refreshed amountSum first. From that come the vouchers that go back
 * and the reason, if any, to refuse the return.
 */
#include "returnutils.h"

#include "rounding.h"
#include "voucherutils.h"

#include <algorithm>

namespace qorv {

namespace {
bool givenBack(const OrderProductMB &l)
{
    return l.feature == OrderProductMB::Goods || l.isPromotion;
}
} // namespace

// Run it once per loaded line: a second run would copy the reset quantity of 0 into returnQuantity
// and lose the limit.
void updateProdReturn(const CreateOrderState &s, OrderProductMB &line)
{
    if (!s.isReturn || !givenBack(line))
        return;
    line.returnQuantity = line.quantity;
    line.quantity = 0;
    line.totalAmountMax = 0;
    line.totalPreTax = 0;
}

void updateProdVoucherReturn(const CreateOrderState &s, OrderProductMB &line)
{
    // Relies on updateProdReturn having filled returnQuantity; a line with nothing returnable
    // leaves its gifts untouched.
    if (line.returnQuantity.value_or(0) == 0)
        return;
    for (const auto &gift : std::as_const(line.voucherProducts)) {
        gift->returnQuantity = s.isReturn ? gift->quantity : 0.0;
        gift->quantity = 0;
        gift->amount = 0;
        gift->totalPreTax = 0;
    }
}

// The tier's discount is taken on the amount for the current quantity, so quantity must be set
// first: 3 at 20 000 is 60 000, and a discount of 10 000 leaves 50 000 pre-tax.
void updateVoucherProdReturnAmount(const CreateOrderState &s, OrderProductMB &gift, const Conditions &tier)
{
    gift.amount = finiteMoney(gift.quantity * gift.unitPrice.value_or(0));
    gift.discountAmount = totalDiscountVoucher(tier, gift.amount);
    gift.totalPreTax = sumAtScale(s.scales, gift.amount, -gift.discountAmount);
}

void updateVoucherProdReturn(const CreateOrderState &s, OrderProductMB &line, ReturnFloors *floors)
{
    if (!s.isReturn || line.voucherProducts.isEmpty())
        return;
    // The quantity is set before pricing because the amounts derive from it. When floors is given,
    // it also records the computed quantity under the gift's address, so an entry is meaningful
    // only while that gift object lives.
    const auto take = [&](OrderProductMB &gift, double quantity, const Conditions &tier) {
        gift.quantity = quantity;
        if (floors)
            floors->insert(&gift, quantity);
        updateVoucherProdReturnAmount(s, gift, tier);
    };
    const double returnable = line.returnQuantity.value_or(0);
    // A single gift is governed by its own conditions; several gifts share the line's conditions
    // and one common quantity to give back.
    if (line.voucherProducts.size() == 1) {
        OrderProductMB &gift = *line.voucherProducts.first();
        const double giftsLeft = gift.returnQuantity.value_or(0);
        take(gift, getFixQuantityReturn(gift.conditions, line.quantity, returnable, giftsLeft),
            gift.conditions.value_or(Conditions()));
        return;
    }
    double giftsLeft = 0;
    for (const auto &gift : std::as_const(line.voucherProducts))
        giftsLeft += gift->returnQuantity.value_or(0);
    double back = getFixQuantityReturn(line.conditions, line.quantity, returnable, giftsLeft);
    const Conditions tier = line.conditions.value_or(Conditions());
    // The shared quantity is handed out in list order, each gift taking up to its own limit: with
    // 4 to give back and limits of 2 and 3, the first takes 2 and the second the remaining 2.
    for (const auto &gift : std::as_const(line.voucherProducts)) {
        take(*gift, std::min(gift->returnQuantity.value_or(0), back), tier);
        back -= gift->quantity;
    }
}

void updateReturnQuantityProdType102(CreateOrderState &s)
{
    if (!s.isReturn)
        return;
    // Earlier returns already took part of the bill: judge the gift on what is left of it.
    const double stays = s.amountRemain - s.amountSum;
    for (const auto &line : std::as_const(s.listProductOrder)) {
        // The gift stays with the customer while its tier still covers the remaining amount. With
        // 500 000 left on the bill and 200 000 being returned, 300 000 stays; if the tier does not
        // cover that, the full returnable quantity of the gift goes back.
        if (!line->isPromotion || line->conditions.value_or(Conditions()).covers(stays))
            continue;
        line->quantity = line->returnQuantity.value_or(0);
        line->amount = rounding(s.scales, line->quantity * line->salePrice);
        line->totalAmountMax = line->amount;
    }
}

// Lines that are not promotions pass, so a bill without promotion lines gives true. A missing
// returnQuantity counts as 0.
bool isReturnAllPromotionProduct(const CreateOrderState &s)
{
    return std::all_of(s.listProductOrder.cbegin(), s.listProductOrder.cend(), [](const CreateOrderState::Line &l) {
        return !l->isPromotion || l->quantity == l->returnQuantity.value_or(0);
    });
}

bool hasProductReturn(const CreateOrderState &s)
{
    return std::any_of(s.listProductOrder.cbegin(), s.listProductOrder.cend(), [](const CreateOrderState::Line &l) {
        return l->quantity > 0
            || std::any_of(l->voucherProducts.cbegin(), l->voucherProducts.cend(),
                [](const CreateOrderState::Line &g) { return g->quantity > 0; });
    });
}

// Collects the vouchers this return gives back, kind by kind. With withoutVoucherPercent, percent
// discounts no longer go back merely because something is returned; a percent tier is then listed
// only if the bill falls out of it.
QList<Voucher> getVoucherReturns(const CreateOrderState &s, bool withoutVoucherPercent)
{
    const double stays = s.amountRemain - s.amountSum;
    const bool has = hasProductReturn(s);
    QList<Voucher> k100;
    QList<Voucher> k200;
    std::optional<Voucher> p300;
    for (const Voucher &v : s.listVoucher) {
        if (v.type == Voucher::TieredBillDiscount)
            k100.append(v);
        else if (v.type == Voucher::BuyGoodsGetGoods)
            k200.append(v);
        else if (v.type == Voucher::SimpleVoucher)
            p300 = v;
    }

    QList<Voucher> back;
    for (const Voucher &v : std::as_const(k100)) {
        // The tier is looked up by the amount the bill was sold for, since that decided the
        // discount, and is then tested against what stays.
        const auto tier = std::find_if(
            v.conditions.cbegin(), v.conditions.cend(), [&s](const Conditions &c) { return c.covers(s.amountOld); });
        if (tier == v.conditions.cend() || !has)
            continue;
        const bool fallsOut = !tier->covers(stays);
        // A percent tier goes back with any return unless the flag is set, but a fixed-value tier
        // needs the bill to drop out of its range: sold at 500 000 with 300 000 staying, a fixed
        // discount returns only if its tier does not cover 300 000.
        const bool taken
            = tier->discountPercent > 0 ? (!withoutVoucherPercent || fallsOut) : (tier->discountValue > 0 && fallsOut);
        if (taken)
            back.append(v);
    }
    if (!k200.isEmpty()) {
        for (const auto &line : std::as_const(s.listProductOrder)) {
            if (line->feature != OrderProductMB::Goods || line->voucherProducts.isEmpty())
                continue;
            // The voucher goes back only when every gift of the line is returned in full; a
            // partial return leaves it used.
            const bool whole = std::all_of(line->voucherProducts.cbegin(), line->voucherProducts.cend(),
                [](const CreateOrderState::Line &g) { return g->quantity == g->returnQuantity.value_or(0); });
            if (!whole)
                continue;
            // The line's first gift identifies the voucher. It is appended per line, so two lines
            // with the same voucher list it twice.
            const std::optional<qint64> id = line->voucherProducts.first()->voucherId;
            const auto v
                = std::find_if(k200.cbegin(), k200.cend(), [&id](const Voucher &p) { return id && p.id == *id; });
            if (v != k200.cend())
                back.append(*v);
        }
    }
    const auto gift = std::find_if(s.listVoucher.cbegin(), s.listVoucher.cend(),
        [](const Voucher &v) { return v.type == Voucher::GiftForBillAmount; });
    if (gift != s.listVoucher.cend() && isReturnAllPromotionProduct(s))
        back.append(*gift);
    if (p300 && has && !withoutVoucherPercent && p300->isType300AndDiscountByPercent())
        back.append(*p300);
    return back;
}

// Unlike hasProductReturn, a line's own quantity counts here only for goods and promotion lines,
// so a carrier line with a quantity does not make the return non-empty. Gifts count under any
// line.
bool isListProductEmpty(const CreateOrderState &s)
{
    return std::none_of(s.listProductOrder.cbegin(), s.listProductOrder.cend(), [](const CreateOrderState::Line &l) {
        const bool line
            = (l->feature == OrderProductMB::Goods || l->feature == OrderProductMB::PromotionLine) && l->quantity > 0;
        return line
            || std::any_of(l->voucherProducts.cbegin(), l->voucherProducts.cend(),
                [](const CreateOrderState::Line &g) { return g->quantity > 0; });
    });
}

// A product unit that appears on more than one goods line cannot be returned at all: quantities 0
// and 2 give true, 0 and 0 give false. Keeping just the first quantity is enough, because any
// later line above 0 is caught by its own test.
bool isListMainProductInvalid(const CreateOrderState &s)
{
    QHash<qint64, double> first;
    for (const auto &l : std::as_const(s.listProductOrder)) {
        if (l->feature != OrderProductMB::Goods)
            continue;
        const auto seen = first.constFind(l->productProductUnitId);
        if (seen == first.cend())
            first.insert(l->productProductUnitId, l->quantity);
        else if (*seen > 0 || l->quantity > 0)
            return true;
    }
    return false;
}

// Checks run in order and the first one that fails chooses the message key. The voucher check
// passes true, so simple vouchers stay out and percent tiers count only when the bill falls out of
// them.
QString returnRefusal(const CreateOrderState &s)
{
    if (isListProductEmpty(s))
        return QStringLiteral("bills_listProductCannotEmpty");
    if (isListMainProductInvalid(s))
        return QStringLiteral("bills_productHasToppingCanNotReturn");
    if (isListReturnVoucherInvalid(getVoucherReturns(s, true)))
        return QStringLiteral("bills_cannotReturnProduct");
    return QString();
}

bool isListReturnVoucherInvalid(const QList<Voucher> &vouchers)
{
    // One bill-level discount may go back per return; the second makes it invalid. Goods-for-goods
    // and bill-gift vouchers are not counted.
    const auto n = std::count_if(vouchers.cbegin(), vouchers.cend(),
        [](const Voucher &v) { return v.type == Voucher::TieredBillDiscount || v.type == Voucher::SimpleVoucher; });
    return n >= 2;
}

} // namespace qorv
