/*
 * Runs the promotion choice for a bill, from collecting the sheet's input to writing its outcome
 * into the shared CreateOrderState. A null line stands for the whole bill and a set line for that
 * line's own gifts, and this choice decides what is offered and where gifts land. initData and
 * list prepare the argument with copied gifts, the sheet is awaited, applyVoucher merges the
 * vouchers, and then updateProdWithPromotion or addProductPromotion places the gifts. Vouchers
 * have to be merged before gifts are placed, because a line finds its voucher through the product
 * unit ids recorded in that merge.
 */
#include "getvoucherctrl.h"

#include "voucherctrlimp.h"
#include "voucherlog.h"

#include "createorder/controller/createorderctrlimp.h"
#include "createorder/subcontroller/producthandlingctrlimp.h"
#include "createorder/subcontroller/promotionhanlingctrl.h"
#include "createorder/subcontroller/removevoucherctrl.h"
#include "createorder/utils/ordertotals.h"
#include "createorder/utils/voucherutils.h"
#include "topping/controllersheet.h"

#include "platform/record/recordio.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>

namespace qorv {

namespace {

/// A line of its own, as the selling logic copies one (its JSON form).
GetVoucherCtrl::Line copyOf(const OrderProductMB &p)
{
    return std::make_shared<OrderProductMB>(rec::copyOf(p));
}

// An empty list gives nothing, since first() must not be called on one.
std::optional<qint64> firstOf(const QList<qint64> &ids)
{
    return ids.isEmpty() ? std::nullopt : std::optional<qint64>(ids.first());
}

} // namespace

GetVoucherCtrl::GetVoucherCtrl(CreateOrderCtrlImp &createOrderCtrl)
    : m_createOrderCtrl(createOrderCtrl)
{
}

QCoro::Task<> GetVoucherCtrl::getVoucher()
{
    co_await gotoVoucherPage(nullptr);
}

QCoro::Task<> GetVoucherCtrl::gotoVoucherPage(Line line)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    CreateOrderState &s = c.state();
    PromotionHanlingCtrl &promotions = c.promotionHanlingCtrl();
    if (!c.isPageBuilt(voucherPage)) {
        qCInfo(lcVoucher) << "not opened, the page is not built yet:" << voucherPage.fileName();
        co_return;
    }
    // For a saved bill the line's groups are rebuilt from the promotion list by product unit id;
    // without a match they stay empty, and the line then offers no group ids to the sheet.
    if (line && s.isUpdate) {
        line->groups.clear();
        for (const Line &entry : promotions.listProdGroupPromotion()) {
            if (entry->productProductUnitId == line->productProductUnitId) {
                line->groups = entry->groups;
                break;
            }
        }
    }
    // Gift lines are gathered from the cart only for the whole bill; a single line keeps its gifts
    // in voucherProducts.
    QList<Line> giftLines;
    if (!line) {
        for (const Line &l : std::as_const(s.listProductOrder)) {
            if (l->isPromotion)
                giftLines.append(l);
        }
    }
    VoucherArgument argument = initData(line, giftLines);

    // The create-order controller may be destroyed while the sheet is open. This pointer then
    // becomes null, and it has to be tested before `c` or `s` is touched again.
    const QPointer<CreateOrderCtrlImp> self(&c);
    auto owned = makeShared<VoucherCtrlImp>(std::move(argument), &c, c.services());
    const QVariant closedWith = co_await showControllerSheet<VoucherCtrl>(
        std::move(owned), voucherPage, QStringLiteral("order_promoCode"), {}, c.services());
    if (!self || closedWith.metaType() != QMetaType::fromType<VoucherArgument>())
        co_return; // dismissed: the bill is left as it was
    const VoucherArgument result = closedWith.value<VoucherArgument>();
    // The steps after the wait go through a local object bound to the living controller, so none
    // of this object's members are read once the sheet has closed.
    GetVoucherCtrl apply(c);
    const std::optional<qint64> lineId
        = line ? std::optional<qint64>(line->productProductUnitId) : std::optional<qint64>();
    // The line's step is passed in as a callback because it must run in the middle of
    // applyVoucher: after the vouchers are merged, which it searches, and before the discount is
    // worked out.
    apply.applyVoucher(result, lineId, [&apply, line](const VoucherArgument &r) {
        if (line)
            apply.updateProdWithPromotion(r, line);
    });
    if (!line)
        apply.addProductPromotion(result);
    c.removeVoucherCtrl().removeType102WithCondition();
    // The totals are recomputed last, so they take in the gifts placed and the vouchers removed
    // just above.
    c.recompute();
}

VoucherArgument GetVoucherCtrl::initData(const Line &line, const QList<Line> &listProdPromotionOrder)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const CreateOrderState &s = c.state();
    // This writes to the line's own gifts, and it has to happen before list() copies them so that
    // the copies carry the same conditions.
    if (line && line->conditions) {
        for (const Line &gift : std::as_const(line->voucherProducts))
            gift->conditions = line->conditions;
    }
    VoucherArgument a;
    // A customer id of 0 means none is chosen, and the default customer's id is used.
    a.customerId = c.customer().id != 0 ? c.customer().id : c.customerDefault().id;
    a.amount = s.amountSum;
    // A line is shown only the buy-goods-get-goods promotions already on the bill, while the whole
    // bill gets all of its vouchers.
    for (const Voucher &v : s.listVoucher) {
        if (!line || v.type == Voucher::BuyGoodsGetGoods)
            a.listVoucher.append(v);
    }
    a.vatRateVoucher = s.orderModel.vatRateVoucher.value_or(0);
    a.isShowVat = s.typeInv == 2;
    a.discountContent = !s.productVoucher.productName.isEmpty() ? s.productVoucher.productName : s.voucherNames;
    PromotionHanlingCtrl &promotions = c.promotionHanlingCtrl();
    if (line) {
        a.listProductPromotion = promotions.listPromotionGroupMulti(*line);
        a.listProductPromotion.append(promotions.listPromotionMulti(*line));
    } else {
        a.listProductPromotion = promotions.listProdGift();
    }
    a.listProductSelected = list(line, listProdPromotionOrder);
    a.isType200 = line != nullptr;
    if (line) {
        // The line's present voucher, its unit id, its groups and its quantity go along only for a
        // line; groups without an id are skipped.
        a.idVoucher = line->conditions ? line->conditions->idVoucher : std::nullopt;
        a.productProductUnitId = line->productProductUnitId;
        for (const ProductGroups &g : std::as_const(line->groups))
            if (g.id)
                a.listGroupId.append(*g.id);
        a.quantity = line->quantity;
    }
    return a;
}

// Returns the gifts already chosen, as copies, so changes made to them in the sheet do not reach
// the cart before the result is applied. Each copy is given the tiers and the group it belongs to.
QList<GetVoucherCtrl::Line> GetVoucherCtrl::list(const Line &line, const QList<Line> &listProdPromotionOrder) const
{
    const CreateOrderState &s = m_createOrderCtrl.state();
    QList<Line> chosen;
    if (!line) {
        for (const Line &gift : listProdPromotionOrder)
            chosen.append(copyOf(*gift));
        const auto billGift = std::find_if(s.listVoucher.cbegin(), s.listVoucher.cend(),
            [](const Voucher &v) { return v.type == Voucher::GiftForBillAmount; });
        // Only a saved bill with a gift-for-bill-amount voucher needs the tiers filled in below;
        // otherwise the plain copies are enough.
        if (billGift == s.listVoucher.cend() || !s.isUpdate)
            return chosen;
        // The tiers are a copy as well, so stamping the voucher id and the 100 percent discount
        // leaves the bill's voucher unchanged.
        QList<Conditions> tiers = billGift->conditions;
        for (Conditions &t : tiers) {
            t.idVoucher = billGift->id;
            t.discountPercent = 100;
        }
        for (const Line &g : std::as_const(chosen)) {
            // A gift with idOld 0 stays exactly as it was copied.
            if (g->idOld == 0)
                continue;
            g->listCondition = tiers;
            g->groupId = g->conditions ? firstOf(g->conditions->getProductGroupId) : std::nullopt;
            g->totalPreTax = 0;
        }
        return chosen;
    }
    for (const Line &gift : std::as_const(line->voucherProducts)) {
        const Line g = copyOf(*gift);
        const auto v = std::find_if(
            s.listVoucher.cbegin(), s.listVoucher.cend(), [&g](const Voucher &x) { return g->voucherId == x.id; });
        std::optional<Conditions> tier;
        if (v != s.listVoucher.cend()) {
            for (const Conditions &t : v->conditions) {
                // The first tier that buys from one of the line's groups wins: for a line in
                // groups 4 and 7, tiers buying {2} and then {7, 9} give the second.
                const bool buysLineGroup = std::any_of(line->groups.cbegin(), line->groups.cend(),
                    [&t](const ProductGroups &pg) { return pg.id && t.buyProductGroupId.contains(*pg.id); });
                if (buysLineGroup) {
                    tier = t;
                    tier->idVoucher = v->id;
                    break;
                }
            }
        }
        // A tier is set only when the voucher was found, so `v` can be dereferenced here. In the
        // other case the gift takes over the line's own conditions and tier list.
        if (tier) {
            g->listCondition = v->conditions;
            g->conditions = tier;
            g->groupId = firstOf(tier->getProductGroupId);
        } else {
            g->listCondition = line->listCondition;
            g->conditions = line->conditions;
            g->groupId = line->conditions ? firstOf(line->conditions->getProductGroupId) : std::nullopt;
        }
        chosen.append(g);
    }
    return chosen;
}

// Merges the chosen vouchers into the bill, lets the line's step place its gifts, then works out
// the discount and notifies the controller. An argument without vouchers leaves the bill's list
// alone here, and a missing argument still leads to a recompute.
void GetVoucherCtrl::applyVoucher(const std::optional<VoucherArgument> &argument,
    std::optional<qint64> productProductUnitId, const LineStep &funcProdWithPromotion)
{
    CreateOrderState &s = m_createOrderCtrl.state();
    if (argument && !argument->listVoucher.isEmpty()) {
        if (onlyAllowOneVoucher(s)) {
            // One promotion per bill: the new choice replaces the old one and its gifts.
            s.listVoucher.clear();
            for (const Line &l : std::as_const(s.listProductOrder))
                l->voucherProducts.clear();
        }
        for (const Voucher &v : argument->listVoucher)
            addListVoucher(v, productProductUnitId);
    }
    if (argument && funcProdWithPromotion)
        funcProdWithPromotion(*argument);
    setDiscountVoucher(argument);
    m_createOrderCtrl.vouchersChanged();
    m_createOrderCtrl.checkUpdate();
}

// Keeps one entry per voucher id. A voucher already held gains the unit id and takes the new
// selection flag, and its other data stays: voucher 5 held for unit 10 and picked for unit 12
// remains one entry listing both. An empty unit id is recorded too and marks a choice for the
// whole bill.
void GetVoucherCtrl::addListVoucher(Voucher voucher, std::optional<qint64> productProductUnitId)
{
    CreateOrderState &s = m_createOrderCtrl.state();
    for (Voucher &held : s.listVoucher) {
        if (held.id != voucher.id)
            continue;
        if (!held.listProductUnitId.contains(productProductUnitId))
            held.listProductUnitId.append(productProductUnitId);
        held.isSelected = voucher.isSelected;
        return;
    }
    if (!voucher.listProductUnitId.contains(productProductUnitId))
        voucher.listProductUnitId.append(productProductUnitId);
    s.listVoucher.append(voucher);
}

void GetVoucherCtrl::setDiscountVoucher(const std::optional<VoucherArgument> &argument)
{
    CreateOrderState &s = m_createOrderCtrl.state();
    if (argument) {
        s.orderModel.vatRateVoucher = argument->vatRateVoucher;
        // The amount is computed from the bill's voucher list, so this must follow the merge in
        // applyVoucher.
        s.orderModel.discountAmountVoucher = amountVoucher(s);
        QString caption = argument->discountContent.trimmed();
        // A caption from the sheet is kept; a blank one is rebuilt from the vouchers, leaving out
        // gift promotions and vouchers without tiers.
        if (caption.isEmpty()) {
            // The best tier of each money promotion, as the totals and the saved bill use it.
            QStringList names;
            for (const Voucher &v : std::as_const(s.listVoucher)) {
                if (v.type == Voucher::GiftForBillAmount || v.type == Voucher::BuyGoodsGetGoods
                    || v.conditions.isEmpty())
                    continue;
                // When no tier holds for the bill's sum, the first tier's description is used;
                // descriptions "A" and "B" give "A+B".
                const std::optional<Conditions> best = bestHoldingTier(v.conditions, s.amountSum);
                names.append(best ? best->desc : v.conditions.first().desc);
            }
            caption = names.join(QLatin1Char('+'));
        }
        s.productVoucher.productName = caption;
    }
    m_createOrderCtrl.recompute();
}

// Ties the gifts to the voucher that lists this line's unit id, brings the line's conditions in
// step with it, then either stores the gifts or, when nothing was chosen, takes the promotion off
// the line.
void GetVoucherCtrl::updateProdWithPromotion(const VoucherArgument &result, const Line &line)
{
    if (!line)
        return;
    CreateOrderState &s = m_createOrderCtrl.state();
    const QList<Line> gifts = result.listProductSelected;
    const auto v = std::find_if(s.listVoucher.cbegin(), s.listVoucher.cend(),
        [&line](const Voucher &x) { return x.listProductUnitId.contains(line->productProductUnitId); });
    const std::optional<qint64> voucherId = v != s.listVoucher.cend() ? std::optional<qint64>(v->id) : std::nullopt;
    // The list holds shared pointers, so this marks the very gift objects that are stored on the
    // line below. Without a matching voucher the mark is cleared.
    for (const Line &g : gifts)
        g->voucherId = voucherId;
    // A line still on another voucher's tier moves to the first tier in its list that belongs to
    // the new one; if there is none, it keeps its conditions.
    if (line->conditions && line->conditions->idVoucher != voucherId && line->listCondition) {
        for (const Conditions &t : *line->listCondition) {
            if (t.idVoucher == voucherId) {
                line->conditions = t;
                break;
            }
        }
    }
    // The line's conditions carry the summed discount of all its gifts, with empty conditions
    // standing in for a gift that has none; with no gifts the sum is 0.
    if (line->conditions) {
        double total = 0;
        for (const Line &g : gifts)
            total += totalDiscountAmountVoucher(s.scales, g->conditions.value_or(Conditions()), g->amount);
        line->conditions->totalAmount = total;
    }
    // With vouchers chosen, the new gifts replace the old ones and the work ends here, so the
    // removal below is reached only when the sheet came back without any.
    if (!result.listVoucher.isEmpty()) {
        line->voucherProducts = gifts;
        for (const Line &g : gifts)
            m_createOrderCtrl.productHandlingCtrl().updateAmountProduct(g);
        return;
    }
    if (result.isType200 && gifts.isEmpty()) {
        line->voucherProducts.clear();
        const int kind = line->conditions ? line->conditions->type : 0;
        if (kind == Voucher::BuyGoodsGetGoods) {
            // Buy-goods-get-goods vouchers that name this line's unit go, and so do those that
            // name no unit at all.
            s.listVoucher.removeIf([&line](const Voucher &x) {
                return x.type == Voucher::BuyGoodsGetGoods
                    && (x.listProductUnitId.isEmpty() || x.listProductUnitId.contains(line->productProductUnitId));
            });
        }
        m_createOrderCtrl.orderChanged();
    }
}

// Puts the gifts of a whole-bill choice into the cart as lines of their own. A result made for a
// single line is ignored, because its gifts sit inside that line.
void GetVoucherCtrl::addProductPromotion(const VoucherArgument &result)
{
    if (result.isType200 || result.listProductSelected.isEmpty())
        return;
    CreateOrderState &s = m_createOrderCtrl.state();
    ProductHandlingCtrlImp &products = m_createOrderCtrl.productHandlingCtrl();
    const qint64 now = m_createOrderCtrl.currentTime().toMSecsSinceEpoch() * 1000;
    for (int i = 0; i < result.listProductSelected.size(); ++i) {
        const Line &g = result.listProductSelected.at(i);
        // A gift that has an id keeps it. New ids start from the time in milliseconds times 1000
        // and grow by 10 per position, so the third gift gets the base plus 20 and ids made in one
        // pass do not collide.
        if (!g->idAddPromotion)
            g->idAddPromotion = now + i * 10;
        bool replaced = false;
        // A promotion line with the same idOld is replaced in its place, so choosing a gift again
        // does not add a second line.
        for (Line &l : s.listProductOrder) {
            if (l->isPromotion && l->idOld == g->idOld) {
                l = g;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            products.addListProductCreateOrder(g);
        // Without a voucher the gift just placed is taken out again, found by the id it was given
        // above.
        if (result.listVoucher.isEmpty()) {
            const std::optional<qint64> id = g->idAddPromotion;
            s.listProductOrder.removeIf([id](const Line &l) { return l->idAddPromotion == id; });
        } else {
            // With vouchers, unselected promotion lines are dropped unless their unit id equals
            // their idOld; ordinary lines are not affected.
            s.listProductOrder.removeIf(
                [](const Line &l) { return l->isPromotion && !l->isSelected && l->productProductUnitId != l->idOld; });
        }
    }
    // The order's quantity and amount are updated once, after the last line has been added or
    // removed.
    updateQuantityAndAmountOrder(s);
}

} // namespace qorv
