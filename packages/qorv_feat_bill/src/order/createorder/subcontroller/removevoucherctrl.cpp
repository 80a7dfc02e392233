/*
 * Removes promotions and gift lines from the order state as the cart changes. The methods edit
 * `listVoucher`, `listProductOrder` or a line's own gifts directly, and nothing here calls
 * orderChanged, so telling the screen is left to the caller. Bill gifts are cart lines flagged
 * `isPromotion`, while buy-X-get-Y gifts hang in `voucherProducts` of the bought line.
 */
#include "removevoucherctrl.h"

#include "createorder/controller/createorderctrlimp.h"
#include "createorder/utils/ordertotals.h"
#include "createorder/utils/voucherutils.h"
#include "promotionhanlingctrl.h"

namespace qorv {

namespace {
bool hasGiftLine(const CreateOrderState &s)
{
    return std::any_of(s.listProductOrder.cbegin(), s.listProductOrder.cend(),
        [](const CreateOrderState::Line &l) { return l->isPromotion; });
}

void dropBillGiftPromotions(CreateOrderState &s)
{
    s.listVoucher.removeIf([](const Voucher &v) { return v.type == Voucher::GiftForBillAmount; });
}
} // namespace

RemoveVoucherCtrl::RemoveVoucherCtrl(CreateOrderCtrlImp &createOrderCtrl)
    : m_createOrderCtrl(createOrderCtrl)
{
}

CreateOrderState &RemoveVoucherCtrl::state() const
{
    return m_createOrderCtrl.state();
}

void RemoveVoucherCtrl::removeProdType102()
{
    // The qualifier is needed: inside this class the plain name finds the member, which takes no
    // argument.
    qorv::removeProdType102(state());
}

void RemoveVoucherCtrl::removeType102WithCondition()
{
    CreateOrderState &s = state();
    if (!s.isReturn) {
        const double amount = s.amountSum;
        s.listProductOrder.removeIf([amount](const CreateOrderState::Line &l) {
            // A gift line without a tier is tested against a default-made one.
            return l->isPromotion && !l->conditions.value_or(Conditions()).covers(amount);
        });
    }
    // Runs after the removal, so losing the last gift line also drops the promotion; in return
    // mode this check still runs.
    if (!hasGiftLine(s))
        dropBillGiftPromotions(s);
}

void RemoveVoucherCtrl::removeListVoucherType102()
{
    CreateOrderState &s = state();
    if (!hasGiftLine(s))
        dropBillGiftPromotions(s);
}

void RemoveVoucherCtrl::removeVoucherType200(const OrderProductMB &line)
{
    if (!line.listCondition)
        return;
    QList<qint64> ids;
    for (const Conditions &c : *line.listCondition) {
        if (c.idVoucher)
            ids.append(*c.idVoucher);
    }
    state().listVoucher.removeIf(
        [&ids](const Voucher &v) { return v.type == Voucher::BuyGoodsGetGoods && ids.contains(v.id); });
}

void RemoveVoucherCtrl::removeListPromotionType200(OrderProductMB &line)
{
    CreateOrderState &s = state();
    if (s.isReturn)
        return;
    const Conditions tier = line.conditions.value_or(Conditions());
    double gifts = 0;
    for (const auto &g : std::as_const(line.voucherProducts))
        gifts += g->quantity;
    const double earned = getFixQuantity(tier, line.quantity);
    // With a `buyQuantity` of 3, lowering the line to 2 loses the gifts; a line without gifts is
    // left alone.
    const bool belowBuy = line.quantity < tier.buyQuantity && !line.voucherProducts.isEmpty();
    // A single gift entry is not withdrawn for exceeding what is earned; two entries totalling 3
    // when 2 are earned are.
    const bool overEarned = line.voucherProducts.size() > 1 && gifts > earned;
    if (!belowBuy && !overEarned)
        return;
    if (tier.idVoucher) {
        const qint64 id = *tier.idVoucher;
        s.listVoucher.removeIf([id](const Voucher &v) { return v.id == id; });
    }
    line.voucherProducts.clear();
}

void RemoveVoucherCtrl::removeListProdVoucher()
{
    CreateOrderState &s = state();
    m_createOrderCtrl.promotionHanlingCtrl().clearLists();
    s.listVoucherAuto.clear();
    s.listVoucher.clear();
    s.listProductOrder.removeIf([](const CreateOrderState::Line &l) { return l->isPromotion; });
    for (const auto &l : std::as_const(s.listProductOrder))
        l->voucherProducts.clear();
    s.orderModel.discountAmountVoucher = std::nullopt;
}

} // namespace qorv
