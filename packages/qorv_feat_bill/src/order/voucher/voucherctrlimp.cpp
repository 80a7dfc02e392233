/*
 * Loads the promotions on offer, tracks the cashier's choice and writes it back to the order. The
 * choice lives in three places that must agree: the isSelected flags of the listed vouchers,
 * m_voucherSelected for the single or gift choice, and m_listVoucherSelected, which calculatorCard
 * rebuilds from the other two. A tick updates the first two, then the totals, the discount text
 * and the cards, in that order. Applying checks the gifts, may ask for confirmation, edits the
 * order state and finally emits closeRequested with the result.
 */
#include "voucherctrlimp.h"

#include "voucherlog.h"

#include "component/ordercomponent.h"
#include "createorder/controller/createorderctrlimp.h"
#include "createorder/utils/rounding.h"
#include "createorder/utils/voucherutils.h"

#include "popup/showpopup.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "utils/appconfig.h"

#include <QStringList>

#include <algorithm>

namespace qorv {

namespace {

// The kinds that give goods instead of money off. isProductPromotion is derived from this test
// after a load, and getNameVoucher uses it to keep these kinds out of the discount text.
bool isGiftKind(int type)
{
    return type == Voucher::GiftForBillAmount || type == Voucher::BuyGoodsGetGoods;
}

bool anyOf(const QList<Voucher> &list, const std::function<bool(const Voucher &)> &test)
{
    return std::any_of(list.cbegin(), list.cend(), test);
}

} // namespace

VoucherCtrlImp::VoucherCtrlImp(
    VoucherArgument argument, CreateOrderCtrlImp *createOrderCtrl, const Services &services, QObject *parent)
    : VoucherCtrl(std::move(argument), services, parent)
    , m_ui(*services.ui)
    , m_appConfig(*services.appConfig)
    , m_appInfor(*services.appInfor)
    , m_createOrderCtrl(createOrderCtrl)
    , m_selectProduct(services)
{
    const std::shared_ptr<LastCompany> company = m_appInfor.lastCompany();
    // Rounding follows the open order when there is one, else the last company. With neither,
    // m_scales keeps its defaults.
    if (m_createOrderCtrl) {
        m_scales = m_createOrderCtrl->state().scales;
    } else if (company) {
        m_scales.roundScaleAmount = company->roundScaleAmount;
        m_scales.roundScaleQuantity = company->roundScaleQuantity;
    }
    m_combineVoucherApply = company ? company->combineVoucherApply : std::nullopt;
    // Several vouchers need the store setting to be exactly 1, so an unset setting gives radio
    // buttons. Line mode is single choice whatever the setting says.
    m_isCombine = m_combineVoucherApply == 1 && !m_voucherArgument.isType200;
    m_discountController.setText(m_voucherArgument.discountContent);
    if (m_createOrderCtrl) {
        m_selectProduct.setSettings(SellingSettings::fromState(
            m_createOrderCtrl->state(), m_createOrderCtrl->isKitchen(), m_createOrderCtrl->company()));
    }
}

void VoucherCtrlImp::onInit()
{
    VoucherCtrl::onInit();
    initialLoad();
}

// Runs once at start. The list has to be loaded before getVoucherArgument, which matches the
// order's vouchers against its rows, and getListPromotionArg comes before both readers of the
// argument because it may set isProductPromotion on its vouchers. A failed load does not stop the
// later steps, so the order's own choice is still taken over in single-choice mode.
QCoro::Task<> VoucherCtrlImp::initialLoad()
{
    // The page can be closed while the request is pending; the QPointer then turns null and no
    // member may be touched after the co_await.
    const QPointer<VoucherCtrlImp> self(this);
    co_await getAllVoucher();
    if (!self)
        co_return;
    getListPromotionArg();
    m_selectProduct.setArgument(m_voucherArgument);
    getVoucherArgument();
    rebuildCards();
}

QCoro::Task<bool> VoucherCtrlImp::getAllVoucher(std::optional<qint64> customerId, bool isRefresh)
{
    const QPointer<VoucherCtrlImp> self(this);
    m_voucherRequest.customerId = customerId.value_or(m_voucherArgument.customerId);
    // A refresh takes a new number and an append shares the current one, so an answer that arrives
    // after a later refresh began is dropped. If searches 4 and 5 overlap, answer 4 finds
    // m_listGeneration at 5 and returns false, whichever arrives first.
    const quint64 generation = isRefresh ? ++m_listGeneration : m_listGeneration;
    const auto answer = co_await m_cardVoucherRepository.getAllVoucher(m_voucherRequest);
    if (!self || generation != m_listGeneration)
        co_return false; // the page is gone, or a newer list was started
    // A failed answer leaves m_listVoucher as it is; the callers that cleared it beforehand are
    // left with an empty list.
    if (!answer || !answer->status) {
        qCWarning(lcVoucher) << "the promotions offered for the bill did not load";
        co_return false;
    }
    QList<Voucher> kept;
    for (Voucher v : answer->data) {
        // Set from the type for each loaded voucher, because selection, the gift picker and the
        // cards test this flag rather than the type.
        v.isProductPromotion = isGiftKind(v.type);
        if (m_voucherArgument.isType200) {
            // A line's page: only promotions whose buy side names the line's product or a group.
            const bool buysLine = std::any_of(
                v.conditions.cbegin(), v.conditions.cend(), [this](const Conditions &c) { return conditionShown(c); });
            if (!buysLine)
                continue;
        } else if (!m_voucherArgument.keepAllKinds && v.type == Voucher::BuyGoodsGetGoods) {
            continue; // chosen on the line's own page
        }
        kept.append(v);
    }
    if (isRefresh)
        m_listVoucher.setItems(kept);
    else
        m_listVoucher.append(kept);
    rebuildCards();
    co_return true;
}

QCoro::Task<> VoucherCtrlImp::functionSearch(QString text)
{
    const QPointer<VoucherCtrlImp> self(this);
    page = 0;
    m_voucherRequest.keyword = text.trimmed();
    // Clearing the rows does not touch m_listVoucherSelected, and that is what lets
    // getListAfterRefresh put the ticks back on the new rows.
    m_listVoucher.clear();
    rebuildCards();
    co_await getAllVoucher();
    if (!self)
        co_return;
    getListAfterRefresh();
}

QCoro::Task<> VoucherCtrlImp::onRefresh()
{
    const QPointer<VoucherCtrlImp> self(this);
    // The keyword stays in m_voucherRequest, so a refresh repeats the current search.
    m_listVoucher.clear();
    rebuildCards();
    co_await getAllVoucher();
    if (!self)
        co_return;
    refreshCompleted();
    getListAfterRefresh();
}

QCoro::Task<> VoucherCtrlImp::onLoadMore()
{
    // The offer comes whole (the request has no page): asking again would only repeat it.
    loadMoreCompleted(true);
    co_return;
}

void VoucherCtrlImp::getListPromotionArg()
{
    if (m_createOrderCtrl && m_createOrderCtrl->state().isUpdate) {
        for (Voucher &v : m_voucherArgument.listVoucher)
            v.isProductPromotion = isGiftKind(v.type);
    }
    setPromotionLines(m_voucherArgument.listProductSelected);
}

// Carries the order's existing choice into the page. The discount text is taken from the argument
// and getNameVoucher is not called, so wording the cashier entered earlier is kept. The cards are
// not rebuilt here; initialLoad does that next.
void VoucherCtrlImp::getVoucherArgument()
{
    const QList<Voucher> &ordered = m_voucherArgument.listVoucher;
    m_discountController.setText(m_voucherArgument.discountContent);
    if (m_isCombine) {
        for (int row = 0; row < m_listVoucher.count(); ++row) {
            const qint64 id = m_listVoucher.at(row).id;
            const auto it
                = std::find_if(ordered.cbegin(), ordered.cend(), [id](const Voucher &v) { return v.id == id; });
            if (it == ordered.cend())
                continue;
            // The order's copy replaces the freshly loaded row, so the discount is worked out from
            // the conditions held in the order.
            Voucher held = *it;
            held.isSelected = true;
            m_listVoucher.replace(row, held);
        }
        // A gift promotion stays a single choice even when vouchers combine, so it is also held in
        // m_voucherSelected, which the gift link and calculatorCard look at.
        const auto gift = std::find_if(ordered.cbegin(), ordered.cend(),
            [](const Voucher &v) { return v.isProductPromotion && v.type == Voucher::GiftForBillAmount; });
        if (gift != ordered.cend()) {
            m_voucherSelected = *gift;
            m_voucherSelected.isSelected = true;
        }
    } else {
        for (const Voucher &v : ordered) {
            if (!v.isSelected)
                continue;
            // In line mode a voucher counts only if it was applied to this very line; one chosen
            // for another line of the bill is passed over.
            if (m_voucherArgument.isType200
                && !(m_voucherArgument.productProductUnitId
                    && v.listProductUnitId.contains(m_voucherArgument.productProductUnitId)))
                continue;
            // There is no break, so the last matching voucher wins when several are marked as
            // selected.
            m_voucherSelected = v;
        }
    }
    calculatorCard();
    Q_EMIT selectionChanged();
}

// Puts the chosen copies, with their isSelected flag, back over freshly loaded rows of the same
// id. Rows that were not chosen keep what the load delivered.
void VoucherCtrlImp::getListAfterRefresh()
{
    for (int row = 0; row < m_listVoucher.count(); ++row) {
        const qint64 id = m_listVoucher.at(row).id;
        for (const Voucher &chosen : m_listVoucherSelected.items()) {
            if (chosen.id == id) {
                m_listVoucher.replace(row, chosen);
                break;
            }
        }
    }
    rebuildCards();
}

void VoucherCtrlImp::storeVoucher(const Voucher &voucher)
{
    for (int row = 0; row < m_listVoucher.count(); ++row) {
        if (m_listVoucher.at(row).id == voucher.id) {
            m_listVoucher.replace(row, voucher);
            return;
        }
    }
}

// Makes the tapped voucher the single choice, or clears the choice when it already was. In bill
// mode with 7 held, a tap on 9 unticks row 7 and holds 9; a second tap on 9 leaves id 0. The
// argument is the caller's copy of the row, so the caller must store it back.
void VoucherCtrlImp::selectOnly(Voucher &voucher)
{
    if (m_voucherSelected.id != 0) {
        for (int row = 0; row < m_listVoucher.count(); ++row) {
            if (m_listVoucher.at(row).id != m_voucherSelected.id)
                continue;
            Voucher previous = m_listVoucher.at(row);
            // In line mode the flag stays true on a dropped row. That does not show, because
            // m_isCombine is false there and the cards draw their tick from m_voucherSelected.
            previous.isSelected = m_voucherArgument.isType200;
            m_listVoucher.replace(row, previous);
        }
        if (voucher.id == m_voucherSelected.id)
            voucher.isSelected = m_voucherArgument.isType200;
    }
    if (m_voucherSelected.id == voucher.id) {
        m_voucherSelected = Voucher(); // a second tap clears the choice
        return;
    }
    voucher.isSelected = true;
    m_voucherSelected = voucher;
}

// Handles a tap on a card; row is the voucher's row, not the card's. Out-of-range rows are
// ignored, as the list can shrink between drawing and tapping.
void VoucherCtrlImp::selectVoucher(int row)
{
    if (row < 0 || row >= m_listVoucher.count())
        return;
    Voucher voucher = m_listVoucher.at(row);
    if (m_isCombine) {
        voucher.isSelected = !voucher.isSelected;
        // When vouchers combine, plain discounts simply toggle, while a gift promotion also goes
        // through selectOnly, which sets its flag again and unticks the gift promotion held
        // before.
        if (voucher.isProductPromotion)
            selectOnly(voucher);
    } else {
        selectOnly(voucher);
    }
    // Has to precede calculatorCard, which reads the ticks from the list rather than from this
    // copy.
    storeVoucher(voucher);
    if (voucher.isProductPromotion) {
        setPromotionLines({}); // its gifts are picked again
        // The picker keeps its own selection, so it is emptied together with the page's lines;
        // otherwise it would reopen with the former gifts.
        m_selectProduct.setSelected({});
    }
    calculatorCard();
    getNameVoucher();
    rebuildCards();
    Q_EMIT selectionChanged();
}

void VoucherCtrlImp::openGiftPicker(int row)
{
    pickGifts(row);
}

QCoro::Task<> VoucherCtrlImp::pickGifts(int row)
{
    if (row < 0 || row >= m_listVoucher.count())
        co_return;
    // A copy, since the list may be replaced while the picker is open.
    const Voucher voucher = m_listVoucher.at(row);
    // The link is live only under the gift promotion held as the choice.
    if (!voucher.isProductPromotion || voucher.id == 0 || voucher.id != m_voucherSelected.id)
        co_return;
    const QPointer<VoucherCtrlImp> self(this);
    const std::optional<bool> picked = co_await m_selectProduct.selectProduct(voucher);
    // This tests whether an answer came, not the bool inside it: without an answer the current
    // gift lines stay, while an answer of false still takes over the picker's lines.
    if (!self || !picked)
        co_return;
    setPromotionLines(m_selectProduct.listProductSelected());
    rebuildCards();
}

// The discount of one voucher: the tier that bestHoldingTier finds for the amount, rounded to the
// order's scale, or 0 when no tier holds.
double VoucherCtrlImp::calculateMaxDiscount(const QList<Conditions> &tiers, double amount) const
{
    const std::optional<Conditions> best = bestHoldingTier(tiers, amount);
    return best ? rounding(m_scales, totalDiscountVoucher(*best, amount)) : 0.0;
}

// Rebuilds m_listVoucherSelected and the discount total from the current ticks. When vouchers
// combine, the ticked discounts come in list order with the gift promotion last; otherwise the
// list has one entry or none.
void VoucherCtrlImp::calculatorCard()
{
    QList<Voucher> selected;
    const QList<Voucher> &listed = m_listVoucher.items();
    if (m_isCombine) {
        for (const Voucher &v : listed) {
            if (v.isSelected && v.type != Voucher::GiftForBillAmount)
                selected.append(v);
        }
        const bool giftTicked = anyOf(listed, [](const Voucher &v) {
            return v.isSelected && v.isProductPromotion && v.type == Voucher::GiftForBillAmount;
        });
        if (giftTicked && m_voucherSelected.id != 0)
            selected.append(m_voucherSelected);
    } else if (m_voucherSelected.id != 0) {
        selected.append(m_voucherSelected);
    }
    m_listVoucherSelected.setItems(selected);

    const double amount = m_voucherArgument.amount;
    double sum = 0;
    // Each voucher is worked out on the full order amount, not on what the others leave. The cap
    // then keeps the total within the order: on 100,000, vouchers worth 70,000 and 50,000 add up
    // to 120,000 and count as 100,000.
    for (const Voucher &v : selected) {
        if (v.isSelected && !v.conditions.isEmpty())
            sum += calculateMaxDiscount(v.conditions, amount);
    }
    setDiscountTotal(std::min(amount, rounding(m_scales, sum)));
}

// Writes the discount text from the holding tiers' descriptions, such as "A + B" for two vouchers.
// It runs on each tick and replaces whatever the field held, including typed text.
void VoucherCtrlImp::getNameVoucher()
{
    QStringList names;
    for (const Voucher &v : m_listVoucherSelected.items()) {
        if (isGiftKind(v.type) || v.conditions.isEmpty())
            continue;
        const std::optional<Conditions> best = bestHoldingTier(v.conditions, m_voucherArgument.amount);
        names.append(best ? best->desc : QString());
    }
    m_discountController.setText(names.join(QStringLiteral(" + ")));
}

// The rate is kept in the argument, where resultArgument picks it up. The signal also refreshes
// vatAmountVoucher, which shares it.
void VoucherCtrlImp::setVatRate(int rate)
{
    if (m_voucherArgument.vatRateVoucher == rate)
        return;
    m_voucherArgument.vatRateVoucher = rate;
    Q_EMIT vatRateVoucherChanged();
}

QCoro::Task<> VoucherCtrlImp::pickVatRate()
{
    const QPointer<VoucherCtrlImp> self(this);
    const std::optional<int> rate = co_await OrderComponent::pickVatRate(m_ui, m_appConfig, vatRateVoucher());
    if (self && rate)
        setVatRate(*rate);
}

// A total of 50,000 at rate 10 gives 5,000. Zero and negative rates, among them -4 for no rate
// chosen, give 0.
double VoucherCtrlImp::vatAmountVoucher() const
{
    const int rate = m_voucherArgument.vatRateVoucher;
    return rate > 0 ? rounding(m_scales, discountTotal() * rate / 100.0) : 0.0;
}

// Fills in the choice alone. The remaining fields, such as customerId and amount, keep their
// defaults, so a receiver must not read them as facts about the order.
VoucherArgument VoucherCtrlImp::resultArgument() const
{
    VoucherArgument result;
    result.discountContent = m_discountController.text().trimmed();
    result.vatRateVoucher = m_voucherArgument.vatRateVoucher;
    result.listVoucher = m_listVoucherSelected.items();
    result.listProductSelected = m_listPromotion;
    result.isType200 = m_voucherArgument.isType200;
    return result;
}

void VoucherCtrlImp::applyToOrder()
{
    if (m_listVoucherSelected.count() == 0) {
        setPromotionLines({});
        // Dropping every promotion on purpose is no "promotion stopped applying".
        if (m_createOrderCtrl)
            m_createOrderCtrl->state().amountVoucher100Old = 0;
    }
    // Built after the gift lines may have been cleared above, because it copies m_listPromotion.
    VoucherArgument result = resultArgument();
    const bool giftWithoutProducts = m_listPromotion.isEmpty()
        && anyOf(m_listVoucherSelected.items(), [](const Voucher &v) { return v.isSelected && isGiftKind(v.type); });
    // A gift promotion without gifts cannot be applied: the message shows, and the page stays open
    // with its choice.
    if (giftWithoutProducts) {
        showSnackBar(QStringLiteral("order_notSelectProduct"), 2000, false);
        return;
    }
    // An unset setting counts as 1 here, although it does not turn on check boxes. The switch
    // question is therefore limited to stores whose setting is 0.
    if (m_combineVoucherApply.value_or(1) != 0)
        backWithResult(std::move(result));
    else
        checkChangeTypeVoucher(std::move(result));
}

// Prefers the live order: in line mode the argument lists buy-X-get-Y vouchers only, so a bill
// promotion about to be mixed with them would not be seen there.
QList<Voucher> VoucherCtrlImp::billVouchers() const
{
    return m_createOrderCtrl ? m_createOrderCtrl->state().listVoucher : m_voucherArgument.listVoucher;
}

// Asks before bill promotions and line promotions meet. A bill holding a tiered discount and a
// chosen buy-X-get-Y voucher brings up the question; if either side is empty, or both are of the
// same kind, the result goes straight back.
void VoucherCtrlImp::checkChangeTypeVoucher(VoucherArgument result)
{
    const QList<Voucher> bill = billVouchers();
    const QList<Voucher> &chosen = m_listVoucherSelected.items();
    const auto isBillKind = [](const Voucher &v) {
        return v.type == Voucher::TieredBillDiscount || v.type == Voucher::GiftForBillAmount
            || v.type == Voucher::SimpleVoucher;
    };
    const auto isLineKind = [](const Voucher &v) { return v.type == Voucher::BuyGoodsGetGoods; };
    const bool switching = !chosen.isEmpty() && !bill.isEmpty()
        && ((anyOf(bill, isBillKind) && anyOf(chosen, isLineKind))
            || (anyOf(bill, isLineKind) && anyOf(chosen, isBillKind)));
    if (!switching) {
        backWithResult(std::move(result));
        return;
    }
    const QPointer<VoucherCtrlImp> self(this);
    // The result is captured by value because this function returns before the answer. Until the
    // callback runs, the order state is untouched.
    ShowPopup::showDialogConfirm(m_ui, QStringLiteral("order_messageSwitchVoucherType"),
        QStringLiteral("promotion_confirm"), [this, self, result] {
            if (self)
                backWithResult(result);
        });
}

// Edits the order state first and emits closeRequested last, so the page's opener finds vouchers
// and lines already matching the result. Without an order controller the result is all that is
// handed over.
void VoucherCtrlImp::backWithResult(VoucherArgument result)
{
    if (m_createOrderCtrl) {
        CreateOrderState &s = m_createOrderCtrl->state();
        // The gifts unchosen in the picker leave the bill now, with the result.
        m_selectProduct.apply(s.listProductOrder);
        const QList<Voucher> &chosen = m_listVoucherSelected.items();
        const QList<Voucher> &listed = m_listVoucher.items();
        // Tells whether the page currently lists a voucher. Tiered discounts outside the list, for
        // instance while a keyword narrows it, were not up for choice and so stay on the bill.
        const auto listedWith = [&listed](qint64 id) {
            return std::find_if(listed.cbegin(), listed.cend(), [id](const Voucher &v) { return v.id == id; });
        };
        const auto chosenWith = [&chosen](qint64 id) {
            return std::any_of(chosen.cbegin(), chosen.cend(), [id](const Voucher &v) { return v.id == id; });
        };

        // Tiered discounts: the automatic ones follow the cashier's ticks; a listed one left
        // unticked leaves the bill.
        const auto tiered = std::find_if(
            chosen.cbegin(), chosen.cend(), [](const Voucher &v) { return v.type == Voucher::TieredBillDiscount; });
        for (Voucher &automatic : s.listVoucherAuto) {
            const auto it = listedWith(automatic.id);
            if (it == listed.cend())
                continue;
            // When vouchers combine, the listed copy brings its tick along. Otherwise the entry
            // becomes the chosen tiered discount, or a blank voucher with id 0 that the removeIf
            // after the loop drops.
            if (m_isCombine)
                automatic = *it;
            else
                automatic = tiered != chosen.cend() ? *tiered : Voucher();
        }
        s.listVoucherAuto.removeIf([](const Voucher &v) { return v.id == 0; });
        s.listVoucher.removeIf([&](const Voucher &v) {
            return v.type == Voucher::TieredBillDiscount && listedWith(v.id) != listed.cend() && !chosenWith(v.id);
        });

        if (!m_voucherArgument.isType200) {
            // Gift goods by bill total: only the chosen promotion keeps its gift lines.
            const auto gift = std::find_if(chosen.cbegin(), chosen.cend(),
                [](const Voucher &v) { return v.isProductPromotion && v.type == Voucher::GiftForBillAmount; });
            const std::optional<qint64> giftId = gift != chosen.cend() ? std::optional<qint64>(gift->id) : std::nullopt;
            // giftId is an optional, and an id compared with an empty optional is unequal, so with
            // no gift promotion chosen all vouchers of this kind leave.
            s.listVoucher.removeIf(
                [&](const Voucher &v) { return v.type == Voucher::GiftForBillAmount && v.id != giftId; });
            // Ordinary lines stay. With no gift promotion chosen, promotion lines that carry
            // conditions leave and those without stay; with promotion 12 chosen, only promotion
            // lines whose conditions name 12 stay.
            s.listProductOrder.removeIf([&](const CreateOrderState::Line &l) {
                if (!l->isPromotion)
                    return false;
                if (!giftId)
                    return l->conditions.has_value();
                return !l->conditions || l->conditions->idVoucher != giftId;
            });
        } else {
            // Buy-X-get-Y: the line's other promotions leave it.
            const auto gift = std::find_if(chosen.cbegin(), chosen.cend(),
                [](const Voucher &v) { return v.isProductPromotion && v.type == Voucher::BuyGoodsGetGoods; });
            const std::optional<qint64> giftId = gift != chosen.cend() ? std::optional<qint64>(gift->id) : std::nullopt;
            const std::optional<qint64> lineId = m_voucherArgument.productProductUnitId;
            s.listVoucher.removeIf([&](const Voucher &v) {
                return v.type == Voucher::BuyGoodsGetGoods && v.id != giftId && v.listProductUnitId.size() == 1
                    && v.listProductUnitId.first() == lineId;
            });
            for (Voucher &v : s.listVoucher) {
                if (v.type == Voucher::BuyGoodsGetGoods && v.id != giftId && v.listProductUnitId.size() > 1)
                    v.listProductUnitId.removeAll(lineId);
            }
            // With the setting at 0 a line promotion does not go together with automatic ones, so
            // these stay in the list but lose their tick.
            if (m_combineVoucherApply.value_or(1) == 0) {
                for (Voucher &v : s.listVoucherAuto)
                    v.isSelected = false;
            }
        }
    }
    Q_EMIT closeRequested(QVariant::fromValue(result));
}

// Decides which conditions get a card. In line mode the buy side must name the line's unit or one
// of its groups; getAllVoucher filters with the same test, so a voucher kept there has at least
// one card.
bool VoucherCtrlImp::conditionShown(const Conditions &c) const
{
    if (!m_voucherArgument.isType200)
        return true;
    const bool byUnit = m_voucherArgument.productProductUnitId
        && c.buyProductProductUnitId.contains(*m_voucherArgument.productProductUnitId);
    const bool byGroup = std::any_of(c.buyProductGroupId.cbegin(), c.buyProductGroupId.cend(),
        [this](qint64 id) { return m_voucherArgument.listGroupId.contains(id); });
    return byUnit || byGroup;
}

bool VoucherCtrlImp::conditionEnabled(const Voucher &v, const Conditions &c) const
{
    // Line tiers are judged by quantity: with buyQuantity 2, a line of 3 qualifies and a line of 1
    // does not. Other tiers go by the order amount.
    const bool lineTier = c.type == Voucher::BuyGoodsGetGoods || v.type == Voucher::BuyGoodsGetGoods;
    if (m_voucherArgument.isType200 && lineTier)
        return m_voucherArgument.quantity >= c.buyQuantity;
    return c.covers(m_voucherArgument.amount);
}

// Flattens vouchers and their shown conditions into cards. Two conditions on voucher 0 and one on
// voucher 1 give cards with voucherRow 0, 0, 1, which is why a tap passes voucherRow and not the
// card's own position.
void VoucherCtrlImp::rebuildCards()
{
    QList<VoucherCard> cards;
    const QList<Voucher> &listed = m_listVoucher.items();
    for (int row = 0; row < listed.size(); ++row) {
        const Voucher &v = listed.at(row);
        const bool held = m_voucherSelected.id != 0 && m_voucherSelected.id == v.id;
        QVariantMap voucherKeys = rec::toVariantMap(v);
        for (int i = 0; i < v.conditions.size(); ++i) {
            const Conditions &c = v.conditions.at(i);
            if (!conditionShown(c))
                continue;
            VoucherCard card;
            card.voucherRow = row;
            card.conditionIndex = i;
            card.voucher = voucherKeys;
            card.condition = rec::toVariantMap(c);
            card.hasProducts = v.isProductPromotion;
            card.enabled = conditionEnabled(v, c);
            // A tier the order does not reach shows no tick even when its voucher is chosen, so a
            // multi-tier voucher is ticked just on the tiers that qualify.
            card.ticked = card.enabled && (m_isCombine ? v.isSelected : held);
            card.radio = !m_isCombine || v.isProductPromotion;
            card.giftLinkActive = card.enabled && v.isProductPromotion && held;
            if (card.giftLinkActive) {
                for (const VoucherArgument::Line &line :
                    SelectProduct::listPromotionMulti(m_listPromotion, v, m_voucherArgument.amount))
                    card.giftLines.append(rec::toVariantMap(*line));
            }
            cards.append(card);
        }
    }
    m_cards.setCards(std::move(cards));
}

} // namespace qorv
