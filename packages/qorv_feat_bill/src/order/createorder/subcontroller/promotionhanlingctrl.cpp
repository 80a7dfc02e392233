/*
 * Loads the store's promotion offer and spreads it over the bill: tiered bill discounts go to the
 * state's automatic list, gift promotions become tiers tagged onto products and cart lines. The
 * data runs from getVoucherPromotion through addListVoucherOrder and getTypeVoucher, which
 * flattens the tiers and their ids, to getDataProd, which fetches the named products and fills the
 * candidate lists. The tiers must therefore be in place before getDataProd runs. Lines are shared
 * pointers, so a tag written on one shows wherever that object is held.
 */
#include "promotionhanlingctrl.h"

#include "createorder/controller/createorderctrlimp.h"
#include "createorder/repository/productvoucherrequest.h"
#include "createorder/utils/lineutils.h"
#include "voucher/getvoucherctrl.h"
#include "voucher/voucherctrlimp.h"
#include "voucher/voucherlog.h"

#include "platform/record/recordio.h"
#include "platform/store/box.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/model/lastcompany.h"

#include <QPointer>

namespace qorv {

namespace {

/// A product belongs to a group by its groups list, or by its groupId while that list is empty.
bool belongsTo(const OrderProductMB &p, qint64 groupId)
{
    if (!p.groups.isEmpty())
        return std::any_of(
            p.groups.cbegin(), p.groups.cend(), [groupId](const ProductGroups &g) { return g.id == groupId; });
    return p.groupId == groupId;
}

std::optional<qint64> firstGroupOf(const OrderProductMB &p, const QList<qint64> &ids)
{
    // The order of `ids` decides, not the product's: for ids 7, 3 and a product in both groups the
    // answer is 7.
    for (qint64 id : ids) {
        if (belongsTo(p, id))
            return id;
    }
    return std::nullopt;
}

/// Puts `tier` into `tiers` in place of the one of the same promotion, or appends it.
void mergeTier(QList<Conditions> &tiers, const Conditions &tier)
{
    for (Conditions &c : tiers) {
        // Replacing in place keeps the position: merging tiers of promotions 5, 8 and 5 leaves two
        // entries, with the last tier of 5 first.
        if (c.idVoucher == tier.idVoucher) {
            c = tier;
            return;
        }
    }
    tiers.append(tier);
}

/// A line of its own, as the selling logic copies one (its JSON form).
PromotionHanlingCtrl::Line copyOf(const OrderProductMB &p)
{
    return std::make_shared<OrderProductMB>(rec::copyOf(p));
}

/// A gift candidate named by product id is listed once per product; one found through a group once
/// per product and promotion (the product may come in by its unit and by its group).
std::pair<qint64, qint64> giftKey(const OrderProductMB &c)
{
    // The tier decides the form of the key, not the way the product matched. Unit 40 gives {-1,
    // 40} under a tier without gift groups and {7, 40} under promotion 7 when its tier names some.
    const bool byGroup = c.conditions && !c.conditions->getProductGroupId.isEmpty();
    return {byGroup ? c.conditions->idVoucher.value_or(0) : -1, c.idOld};
}

} // namespace

PromotionHanlingCtrl::PromotionHanlingCtrl(CreateOrderCtrlImp &createOrderCtrl)
    : m_createOrderCtrl(createOrderCtrl)
{
}

// Defaulted here because unique_ptr needs the complete VoucherCtrlImp to delete it, and the header
// only forward-declares that class.
PromotionHanlingCtrl::~PromotionHanlingCtrl() = default;

QCoro::Task<> PromotionHanlingCtrl::getDataInit()
{
    if (!m_voucherCtrl) {
        VoucherArgument holder;
        holder.keepAllKinds = true;
        m_voucherCtrl
            = std::make_unique<VoucherCtrlImp>(std::move(holder), &m_createOrderCtrl, m_createOrderCtrl.services());
    }
    co_await getVoucherPromotion(std::nullopt);
}

QCoro::Task<> PromotionHanlingCtrl::getVoucherPromotion(std::optional<qint64> customerId)
{
    const LastCompany *company = m_createOrderCtrl.company();
    if (!company || company->voucherApply != 1 || !m_voucherCtrl)
        co_return;
    // The order controller can be destroyed during the wait, which would leave m_createOrderCtrl
    // dangling. This pointer lives in the coroutine frame and turns null then, so it is tested
    // before anything else is touched.
    const QPointer<CreateOrderCtrlImp> self(&m_createOrderCtrl);
    co_await m_voucherCtrl->getAllVoucher(customerId.value_or(0));
    if (!self)
        co_return;
    addListVoucherOrder();
    co_await getTypeVoucher(customerId);
}

void PromotionHanlingCtrl::addListVoucherOrder()
{
    CreateOrderState &s = m_createOrderCtrl.state();
    // Taken by value, so selecting a promotion here does not mark the holder's offer.
    for (Voucher p : m_voucherCtrl->listVoucherOffer()) {
        if (p.type != Voucher::TieredBillDiscount)
            continue;
        const bool onBill = std::any_of(
            s.listVoucher.cbegin(), s.listVoucher.cend(), [&p](const Voucher &v) { return v.id == p.id; });
        // A new bill selects each tiered discount; a bill being updated selects those it already
        // carries. With promotion 5 on such a bill and 5 and 6 offered, only 5 is selected here.
        if (!s.isUpdate || onBill)
            p.isSelected = true;
        updateAutoApplyVoucher(p);
        // One entry per promotion: loading the same offer again refreshes it.
        const auto it = std::find_if(
            s.listVoucherAuto.begin(), s.listVoucherAuto.end(), [&p](const Voucher &v) { return v.id == p.id; });
        if (it != s.listVoucherAuto.end())
            *it = p;
        else
            s.listVoucherAuto.append(p);
    }
    // The list is not cleared at the start, so entries of an earlier load that are still there
    // also keep the bill's tiered discounts from being removed.
    if (s.listVoucherAuto.isEmpty())
        s.listVoucher.removeIf([](const Voucher &v) { return v.type == Voucher::TieredBillDiscount; });
}

void PromotionHanlingCtrl::updateAutoApplyVoucher(Voucher &voucher)
{
    const CreateOrderState &s = m_createOrderCtrl.state();
    const bool onBill = std::any_of(
        s.listVoucher.cbegin(), s.listVoucher.cend(), [&voucher](const Voucher &v) { return v.id == voucher.id; });
    if (onBill || !voucher.differentExtConditions)
        return;
    auto &ext = *voucher.differentExtConditions;
    ext.autoApplyVoucher = s.isReturn ? false : ext.autoApplyVoucher.value_or(false);
}

QCoro::Task<> PromotionHanlingCtrl::getTypeVoucher(std::optional<qint64> customerId)
{
    // Every load starts the gift tiers afresh: the offer replaces the last one.
    m_listConditionPromotion.clear();
    m_listUnitIdPromotion.clear();
    m_listGroupIdPromotion.clear();
    bool any = false;
    for (const Voucher &p : m_voucherCtrl->listVoucherOffer()) {
        if (p.type != Voucher::BuyGoodsGetGoods && p.type != Voucher::GiftForBillAmount)
            continue;
        // Set even for a promotion without tiers; getDataProd then empties the candidate lists and
        // stops if no tier was collected.
        any = true;
        // The copy is stamped with customer, promotion and fixed-quantity setting because the flat
        // list no longer tells which promotion a tier came from.
        for (Conditions tier : p.conditions) {
            tier.customerId = customerId;
            tier.idVoucher = p.id;
            tier.isFixedQuantity
                = p.differentExtConditions ? p.differentExtConditions->isFixedQuantity : std::optional<bool>();
            if (tier.type == 0)
                tier.type = p.type; // the tier speaks for its promotion's kind
            m_listConditionPromotion.append(tier);
            // Ids are not made unique: a tier giving unit 10 and buying 10 and 11 adds 10, 10, 11.
            m_listUnitIdPromotion.append(tier.getProductProductUnitId);
            m_listUnitIdPromotion.append(tier.buyProductProductUnitId);
            m_listGroupIdPromotion.append(tier.getProductGroupId);
            m_listGroupIdPromotion.append(tier.buyProductGroupId);
        }
    }
    if (any) {
        const QPointer<CreateOrderCtrlImp> self(&m_createOrderCtrl);
        co_await getDataProd();
        if (!self)
            co_return;
    }
    // Needed here as well, since getDataProd is skipped without gift promotions and returns
    // silently without tiers.
    m_createOrderCtrl.orderChanged();
}

QCoro::Task<> PromotionHanlingCtrl::getDataProd()
{
    // Rebuilt on every load: a group's gift candidates would otherwise be added again with each
    // page of products.
    m_listProdGroupPromotion.clear();
    m_listProdPromotion.clear();
    m_listProdGift.clear();
    if (m_listConditionPromotion.isEmpty())
        co_return;
    const QPointer<CreateOrderCtrlImp> self(&m_createOrderCtrl);
    const qint64 comId
        = m_createOrderCtrl.box() ? AppBox::integer(m_createOrderCtrl.box()->get(SessionKeys::comId)).value_or(0) : 0;
    CreateOrderRepository &repository = m_createOrderCtrl.createOrderRepository();

    if (!m_listUnitIdPromotion.isEmpty()) {
        const auto units = co_await repository.getProductByIds(ProductVoucherRequest::of(m_listUnitIdPromotion, comId));
        if (!self)
            co_return;
        if (units && units->status)
            addListProduct(units->data, false);
        else
            qCWarning(lcVoucher) << "the products of the gift promotions did not load";
    }
    if (!m_listGroupIdPromotion.isEmpty()) {
        const auto groups
            = co_await repository.getProductGroupByIds(ProductVoucherRequest::of(m_listGroupIdPromotion, comId));
        if (!self)
            co_return;
        if (!groups)
            qCWarning(lcVoucher) << "the product groups of the gift promotions did not load";
        for (const VoucherProdGroup &group : groups ? groups->data : QList<VoucherProdGroup>()) {
            if (group.products.isEmpty())
                continue;
            updateCondition(group.products);
            addData(m_listProdGroupPromotion);
        }
    }
    CreateOrderState &s = m_createOrderCtrl.state();
    // Has to follow the spreading, which also writes `conditions`: on an updated bill the tier of
    // the line's first gift wins over the one spread by addData.
    if (s.isUpdate) {
        for (const Line &line : std::as_const(s.listProductOrder)) {
            if (!line->voucherProducts.isEmpty())
                line->conditions = line->voucherProducts.first()->conditions;
        }
    }
    m_createOrderCtrl.orderChanged();
}

void PromotionHanlingCtrl::addListProduct(const QList<Line> &products, bool isProdGroup)
{
    if (products.isEmpty())
        return;
    updateCondition(products);
    addData(isProdGroup ? m_listProdGroupPromotion : m_listProdPromotion);
}

void PromotionHanlingCtrl::updateCondition(const QList<Line> &products)
{
    for (Conditions &tier : m_listConditionPromotion)
        addListPromotion(products, tier);
}

void PromotionHanlingCtrl::addListPromotion(const QList<Line> &products, Conditions &tier)
{
    // Written through the reference into the stored tier, before the candidates below take it as
    // their tier.
    if (tier.type == Voucher::GiftForBillAmount)
        tier.discountPercent = 100; // a gift for the bill amount is free
    for (const Line &p : products) {
        if (!p)
            continue;
        const bool isGift = tier.getProductProductUnitId.contains(p->productProductUnitId);
        const bool isBuy = tier.buyProductProductUnitId.contains(p->productProductUnitId);
        // Group matching runs first, so for a buy-X-get-Y product matched both ways the tier and
        // gift flag written by addList stand. For a bill gift matched both ways giftKey is equal,
        // and the second copy replaces the first.
        updateConditionProd(tier, p);
        if (tier.type == Voucher::BuyGoodsGetGoods && (isGift || isBuy))
            addList(p, tier, isGift);
        if (tier.type == Voucher::GiftForBillAmount && (isGift || isBuy))
            addListProductPromotionOrder(p, tier);
    }
}

void PromotionHanlingCtrl::updateConditionProd(const Conditions &tier, const Line &product)
{
    const std::optional<qint64> buyGroup = firstGroupOf(*product, tier.buyProductGroupId);
    const std::optional<qint64> giftGroup = firstGroupOf(*product, tier.getProductGroupId);
    if (!buyGroup && !giftGroup)
        return;
    if (tier.type == Voucher::BuyGoodsGetGoods)
        addListProGroup(product, tier, giftGroup.has_value());
    else if (tier.type == Voucher::GiftForBillAmount && giftGroup)
        addListProductPromotionOrder(product, tier);
}

void PromotionHanlingCtrl::addList(const Line &product, const Conditions &tier, bool isGift)
{
    // With several matching tiers the last one visited stays in `conditions`, while
    // `listCondition` gathers one tier per promotion in which this unit is bought.
    product->conditions = tier;
    product->isPromotion = isGift;
    QList<Conditions> candidates = product->listCondition.value_or(QList<Conditions>());
    for (const Conditions &c : std::as_const(m_listConditionPromotion)) {
        if (c.buyProductProductUnitId.contains(product->productProductUnitId))
            mergeTier(candidates, c);
    }
    product->listCondition = candidates;
    for (Line &entry : m_listProdPromotion) {
        if (entry->productProductUnitId == product->productProductUnitId) {
            entry = product;
            return;
        }
    }
    m_listProdPromotion.append(product);
}

void PromotionHanlingCtrl::addListProGroup(const Line &product, const Conditions &tier, bool isGift)
{
    // The product's own group is put in a list of one, which leaves the answer of belongsTo
    // unchanged.
    if (product->groups.isEmpty() && m_createOrderCtrl.state().isUpdate) {
        ProductGroups own;
        own.id = product->groupId;
        product->groups.append(own);
    }
    product->isPromotion = isGift;
    product->conditions = tier;
    QList<Conditions> candidates = product->listCondition.value_or(QList<Conditions>());
    for (const Conditions &c : std::as_const(m_listConditionPromotion)) {
        const bool buysGroup = std::any_of(c.buyProductGroupId.cbegin(), c.buyProductGroupId.cend(),
            [&product](qint64 id) { return belongsTo(*product, id); });
        if (buysGroup)
            mergeTier(candidates, c);
    }
    product->listCondition = candidates;
    // `contains` compares the pointers, so the same object is added once however many tiers match
    // it.
    if (!m_listProdGroupPromotion.contains(product))
        m_listProdGroupPromotion.append(product);
}

void PromotionHanlingCtrl::addListProductPromotionOrder(const Line &product, const Conditions &tier)
{
    // Works on a copy because the tier, ids and gift flag set here must not reach the product sold
    // as goods.
    Line candidate = copyOf(*product);
    candidate->conditions = tier;
    // The real unit id is saved before genId replaces it; unit 40 stays findable as `idOld` 40,
    // which giftKey reads.
    candidate->idOld = product->productProductUnitId;
    candidate->isPromotion = true;
    candidate->productProductUnitId = genId();
    QList<Conditions> candidates = candidate->listCondition.value_or(QList<Conditions>());
    for (const Conditions &c : std::as_const(m_listConditionPromotion)) {
        if (c.type == Voucher::GiftForBillAmount)
            mergeTier(candidates, c);
    }
    candidate->listCondition = candidates;
    // Computed after `conditions` and `idOld` are set, since both go into the key.
    const auto key = giftKey(*candidate);
    for (Line &entry : m_listProdGift) {
        if (giftKey(*entry) == key) {
            entry = candidate;
            return;
        }
    }
    m_listProdGift.append(candidate);
}

void PromotionHanlingCtrl::addData(const QList<Line> &list)
{
    CreateOrderState &s = m_createOrderCtrl.state();
    const auto spread = [&list](const QList<Line> &targets) {
        for (const Line &target : targets) {
            for (const Line &entry : list) {
                // The first entry with the target's unit wins and ends the search, even when it is
                // the target itself and there is nothing to copy. The gift flag is not spread.
                if (entry->productProductUnitId != target->productProductUnitId)
                    continue;
                if (entry != target) {
                    target->conditions = entry->conditions;
                    target->listCondition = entry->listCondition;
                }
                break;
            }
        }
    };
    spread(s.listProduct);
    spread(s.listProductOrder);
}

QList<PromotionHanlingCtrl::Line> PromotionHanlingCtrl::listPromotionMulti(const OrderProductMB &line)
{
    return candidatesFor(m_listProdPromotion, line, false);
}

QList<PromotionHanlingCtrl::Line> PromotionHanlingCtrl::listPromotionGroupMulti(const OrderProductMB &line)
{
    return candidatesFor(m_listProdGroupPromotion, line, true);
}

QList<PromotionHanlingCtrl::Line> PromotionHanlingCtrl::candidatesFor(
    const QList<Line> &entries, const OrderProductMB &line, bool byGroup)
{
    QList<Line> result;
    const QList<Conditions> tiers = line.listCondition.value_or(QList<Conditions>());
    for (const Line &entry : entries) {
        for (Conditions tier : tiers) {
            const QList<qint64> &gifts = byGroup ? tier.getProductGroupId : tier.getProductProductUnitId;
            for (qint64 id : gifts) {
                const bool named = byGroup ? entry->groupId == id : entry->productProductUnitId == id;
                if (!named)
                    continue;
                // The shared entry is tagged first and copied after, so each result keeps its own
                // tier while the entry is left with the last. Unit 40 given by promotions 5 and 8,
                // for a line of quantity 3, yields two copies, each with a `primaryQuantity` of 3.
                tier.primaryQuantity = line.quantity;
                entry->conditions = tier;
                entry->listCondition = line.listCondition;
                result.append(copyOf(*entry));
            }
        }
    }
    return result;
}

QCoro::Task<> PromotionHanlingCtrl::gotoVoucherPage(Line line)
{
    // The temporary lives until the full expression ends, so it lasts through the whole wait.
    co_await GetVoucherCtrl(m_createOrderCtrl).gotoVoucherPage(std::move(line));
}

void PromotionHanlingCtrl::clearLists()
{
    // The other lists stay until the next load; with no tiers left, getDataProd would empty the
    // candidates and stop.
    m_listProdGroupPromotion.clear();
    m_listConditionPromotion.clear();
}

} // namespace qorv
