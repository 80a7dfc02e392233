/*
 * Computes what promotions take off a bill and keeps the list of applied promotions in step with
 * its amount. Discounts share one path: bestHoldingTier picks the tier, totalDiscountVoucher
 * prices it, and rounding comes last. The list steps work on CreateOrderState: addVoucherType100
 * prunes listVoucher, then addListVoucher merges the automatic promotions, applies the
 * one-promotion rule, sorts and rebuilds the caption. They all test tiers against amountSum, so it
 * must be current before they run. In return mode amountVoucher instead works out how much of each
 * discount the returned goods give back.
 */
#include "voucherutils.h"

#include "rounding.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace qorv {

namespace {
// A promotion without tiers never holds, so addVoucherType100 drops it outside return mode.
bool anyTierHolds(const Voucher &v, double amount)
{
    return std::any_of(
        v.conditions.cbegin(), v.conditions.cend(), [amount](const Conditions &c) { return c.covers(amount); });
}
} // namespace

double totalDiscountVoucher(const Conditions &tier, double amount)
{
    double d = 0;
    // A negative money value also takes this branch and ends as 0; the percent is not tried as a
    // fallback.
    if (tier.discountValue != 0)
        d = double(tier.discountValue);
    else if (tier.discountPercent > 0)
        d = finiteMoney(amount) * tier.discountPercent / 100;
    return d > 0 ? d : 0;
}

Conditions checkCondition(const QList<Conditions> &tiers, double amount)
{
    for (const Conditions &c : tiers) {
        if (c.covers(amount))
            return c;
    }
    return Conditions();
}

std::optional<Conditions> bestHoldingTier(const QList<Conditions> &tiers, double amount)
{
    std::optional<Conditions> best;
    double bestDiscount = 0;
    for (const Conditions &c : tiers) {
        if (!c.covers(amount))
            continue;
        const double d = totalDiscountVoucher(c, amount);
        // The first holding tier is taken even when its discount is 0, so callers can tell "holds
        // but gives nothing" from "does not hold". The strict comparison keeps the earlier tier on
        // a tie.
        if (!best || d > bestDiscount) {
            best = c;
            bestDiscount = d;
        }
    }
    return best;
}

std::optional<Conditions> calcMaxCondition(const Voucher &voucher, double amount)
{
    if (voucher.type != Voucher::TieredBillDiscount)
        return std::nullopt;
    return bestHoldingTier(voucher.conditions, amount);
}

double voucherDiscount(const StoreScales &scales, const Voucher &voucher, double amount)
{
    const auto tier = bestHoldingTier(voucher.conditions, amount);
    return tier ? rounding(scales, totalDiscountVoucher(*tier, amount)) : 0.0;
}

namespace {

// Return mode: what a tiered bill discount gives back for the goods being returned.
double returnedTierDiscount(const CreateOrderState &s, const Voucher &v, double x)
{
    // The tier is the one the bill earned on its amount before the return, not one chosen for the
    // returned goods.
    const auto tier = bestHoldingTier(v.conditions, s.amountOld);
    if (!tier)
        return 0;
    // What stays on the bill after this return decides whether the tier is still earned.
    const bool stillHolds = tier->covers(s.amountRemain - x);
    if (tier->discountPercent > 0) {
        // While the tier holds, only the returned goods' share goes back: 10 % on 50000 returned
        // gives 5000.
        if (stillHolds)
            return rounding(s.scales, totalDiscountVoucher(*tier, x));
        if (!s.orderModelOld)
            return 0;
        // Once the tier is lost, the rest of the recorded discount goes back: with 50000 recorded
        // at 10 % and 200000 returned earlier, 50000 - 20000 = 30000. A promotion the old bill did
        // not record gives 0.
        for (const Voucher &old : s.orderModelOld->vouchers) {
            if (old.id == v.id)
                // What the bill recorded, less what earlier returns already took back; a record
                // smaller than that gives nothing back rather than charging the customer.
                return std::max(
                    0.0, rounding(s.scales, old.voucherValue - tier->discountPercent / 100.0 * s.returnedAmount));
        }
        return 0;
    }
    // A money discount is all or nothing: it stays untouched while the tier holds and goes back
    // whole when the tier is lost.
    if (tier->discountValue <= 0 || stillHolds)
        return 0;
    return rounding(s.scales, double(tier->discountValue));
}

} // namespace

double amountVoucher(const CreateOrderState &s, bool isOnlyType100)
{
    const double x = s.amountSum;
    double sum = 0;
    for (const Voucher &v : s.listVoucher) {
        const bool counted
            = v.type == Voucher::TieredBillDiscount || (!isOnlyType100 && v.type == Voucher::SimpleVoucher);
        if (!counted)
            continue;
        if (!s.isReturn) {
            // Each promotion is priced on the full amountSum, not on what the previous ones left,
            // which is why the sum may exceed the bill and is capped below.
            sum += voucherDiscount(s.scales, v, x);
        } else if (v.type == Voucher::SimpleVoucher) {
            // A money voucher is not given back on a return; a percent one is.
            if (v.isType300AndDiscountByPercent())
                sum += voucherDiscount(s.scales, v, x);
        } else {
            sum += returnedTierDiscount(s, v, x);
        }
    }
    sum = rounding(s.scales, sum);
    if (!s.isReturn && sum > s.amountSum)
        return s.amountSum;
    return sum;
}

double getFixQuantity(const std::optional<Conditions> &tier, double quantity)
{
    const int buy = tier ? tier->buyQuantity : 0;
    const int get = tier ? tier->getQuantity : 0;
    if (buy == 0 || quantity == 0 || !std::isfinite(quantity))
        return 0;
    // Only complete sets earn gifts: 7 bought on a buy 3, get 1 tier gives trunc(2.33) * 1 = 2.
    return std::trunc(quantity / buy) * get;
}

double getFixQuantityReturn(const std::optional<Conditions> &tier, double returning, double bought, double gifts)
{
    const int buy = tier ? tier->buyQuantity : 0;
    const int get = tier ? tier->getQuantity : 0;
    if (buy == 0 || returning == 0)
        return 0;
    double back = 0;
    // Fixed-quantity gifts do not grow with the sets, so they all go back once fewer than `buy`
    // units stay: with 5 bought and buy 3, returning 2 takes none and returning 3 takes all.
    if (tier->isFixedQuantity.value_or(false))
        back = returning > bought - buy ? gifts : 0;
    else
        back = gifts - std::trunc((bought - returning) / buy) * get;
    // The result is negative when the bill holds fewer gifts than the remaining goods earn;
    // nothing is taken back then.
    if (!std::isfinite(back) || back < 0)
        return 0;
    return std::min(back, gifts);
}

double totalDiscountAmountVoucher(const StoreScales &scales, const Conditions &tier, double amount)
{
    const double left = sumAtScale(scales, amount, -totalDiscountVoucher(tier, amount));
    return left >= 0 ? left : 0;
}

double setAmountProductVoucher(const StoreScales &scales, const OrderProductMB &line)
{
    if (line.isPromotion)
        return totalDiscountAmountVoucher(scales, line.conditions.value_or(Conditions()), line.amount);
    return rounding(scales, line.amount);
}

double setTotalAmount(const StoreScales &scales, const OrderProductMB &line, bool isTaxReductionProduct)
{
    // The size of the reduction is subtracted whichever sign totalDiscount carries, and vatAmount
    // is left out of this total.
    if (isTaxReductionProduct)
        return sumAtScale(scales, line.totalPreTax, -std::fabs(line.totalDiscount));
    return sumAtScale(scales, line.totalPreTax, line.vatAmount);
}

bool isCheckMinus(bool flag, const OrderProductMB &line, double quantity)
{
    // Both limits must be crossed: with 3 notified, going from 5 to 4 is not a minus, from 5 to 2
    // is, and raising 1 to 2 is not.
    return flag && quantity < line.notifiedQuantity && quantity < line.quantity;
}

bool onlyAllowOneVoucher(const CreateOrderState &s)
{
    return s.combineVoucherApply == 0;
}

void addVoucherType100(CreateOrderState &s)
{
    if (!s.isReturn) {
        // Tiered discounts must also still be selected; other types stay as long as one of their
        // tiers holds.
        s.listVoucher.removeIf([&s](const Voucher &v) {
            return !anyTierHolds(v, s.amountSum) || (v.type == Voucher::TieredBillDiscount && !v.isSelected);
        });
    }
    if (!s.listVoucherAuto.isEmpty())
        addListVoucher(s);
}

void addListVoucher(CreateOrderState &s)
{
    for (const Voucher &p : std::as_const(s.listVoucherAuto)) {
        if (!p.differentExtConditions || !p.differentExtConditions->autoApplyVoucher.value_or(false))
            continue;
        if (!anyTierHolds(p, s.amountSum))
            continue;
        const auto it
            = std::find_if(s.listVoucher.begin(), s.listVoucher.end(), [&p](const Voucher &v) { return v.id == p.id; });
        // An entry already in the list is refreshed from the automatic copy whatever its
        // selection; a new one is added only when selected, so a deselected promotion is not
        // forced back.
        if (it != s.listVoucher.end())
            *it = p;
        else if (p.isSelected)
            s.listVoucher.append(p);
    }

    if (onlyAllowOneVoucher(s)) {
        // A chosen gift promotion wins over the tiered bill discounts; only without one are the
        // discounts compared with each other.
        const bool giftChosen = std::any_of(
            s.listVoucher.cbegin(), s.listVoucher.cend(), [](const Voucher &v) { return v.isProductPromotion; });
        if (giftChosen)
            s.listVoucher.removeIf([](const Voucher &v) { return v.type == Voucher::TieredBillDiscount; });
        else
            handleNoApplyCombineVoucher(s);
    }

    // Sorting comes before the caption because the names are joined in list order.
    sortListVoucher(s);

    QStringList names;
    for (const Voucher &v : std::as_const(s.listVoucher)) {
        if (v.type == Voucher::GiftForBillAmount || v.type == Voucher::BuyGoodsGetGoods)
            continue;
        const auto tier = calcMaxCondition(v, s.amountSum);
        names.append(tier ? tier->desc : QString());
    }
    s.voucherNames = names.join(QLatin1Char('+'));
}

void handleNoApplyCombineVoucher(CreateOrderState &s)
{
    if (s.listVoucher.isEmpty())
        return;
    // A copy, not a pointer into the list: the removal below would leave a pointer dangling.
    std::optional<Voucher> best;
    double bestDiscount = 0;
    for (const Voucher &v : std::as_const(s.listVoucher)) {
        const auto tier = calcMaxCondition(v, s.amountSum);
        if (!tier)
            continue;
        const double d = totalDiscountVoucher(*tier, s.amountSum);
        if (!best || d > bestDiscount) {
            best = v;
            bestDiscount = d;
        }
    }
    // With no tiered discount holding, the list stays as it is. Otherwise only type 100 entries
    // are replaced by the winner, so simple vouchers remain.
    if (!best)
        return;
    s.listVoucher.removeIf([](const Voucher &v) { return v.type == Voucher::TieredBillDiscount; });
    s.listVoucher.append(*best);
}

void sortListVoucher(CreateOrderState &s)
{
    const double x = s.amountSum;
    // Entries with no holding tier count as 0 and so sort ahead of those with a positive lower
    // bound; equal bounds keep their order.
    const auto lowerBound = [x](const Voucher &v) {
        const auto tier = bestHoldingTier(v.conditions, x);
        return tier ? tier->minValue : 0.0;
    };
    std::stable_sort(s.listVoucher.begin(), s.listVoucher.end(),
        [&lowerBound](const Voucher &a, const Voucher &b) { return lowerBound(a) < lowerBound(b); });
}

void updateType300(CreateOrderState &s)
{
    s.listVoucher.removeIf([](const Voucher &v) { return v.type == Voucher::SimpleVoucher && !v.isSelected; });
}

std::optional<double> showWaringNotApplyPromotion(CreateOrderState &s)
{
    const double a = amountVoucher(s, true);
    std::optional<double> dropped;
    if (a == 0 && s.amountVoucher100Old > 0)
        dropped = s.amountVoucher100Old;
    // Remembering the new figure makes the warning fire once: the next call at 0 finds 0 here and
    // returns none.
    s.amountVoucher100Old = a;
    return dropped;
}

} // namespace qorv
