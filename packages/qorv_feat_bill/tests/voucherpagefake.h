#pragma once
// A stand-in for the voucher page's controller, for the page's tests and the gallery (with the
// vouchers and gift lines they show): it holds
// the vouchers and the states it is given, builds the cards from them with the plain rules of a
// tick (enabled by the order amount, ticked by the selection, a radio button for a single choice
// or a gift promotion) and records what the page asked. The discount total, the names and the
// footer come from what the test sets, so a test checks what the page binds and forwards, not
// the selling rules.

#include "voucher/voucherctrl.h"

#include "platform/record/recordio.h"

#include <QCoroTask>

namespace qorv::test {

/// A condition: its text, a whole percent or a money value, and the bill amounts it holds for
/// (a maximum of 0: no upper limit).
inline Conditions voucherTier(const QString &desc, int percent, qint64 value, double minValue = 0, double maxValue = 0)
{
    Conditions c;
    c.desc = desc;
    c.discountPercent = percent;
    c.discountValue = value;
    c.minValue = minValue;
    c.maxValue = maxValue;
    return c;
}

/// An offered voucher whose conditions carry its id (and, for a gift for the bill amount, its type).
inline Voucher offeredVoucher(qint64 id, int type, const QString &name, QList<Conditions> conditions,
    const QString &endTime = QStringLiteral("2099-12-31 23:59:59"))
{
    Voucher v;
    v.id = id;
    v.type = type;
    v.name = name;
    v.endTime = endTime;
    for (Conditions &c : conditions) {
        c.idVoucher = id;
        if (type == Voucher::GiftForBillAmount)
            c.type = type;
    }
    v.conditions = std::move(conditions);
    return v;
}

/// A gift line of promotion `idVoucher`: `quantity` of a product at `price`, given for nothing.
inline VoucherArgument::Line giftLineOf(const QString &name, double quantity, double price, qint64 idVoucher)
{
    auto l = std::make_shared<OrderProductMB>();
    l->productName = name;
    l->quantity = quantity;
    l->amount = price * quantity;
    l->totalPreTax = 0;
    l->feature = 2;
    Conditions c;
    c.idVoucher = idVoucher;
    c.type = Voucher::GiftForBillAmount;
    l->conditions = c;
    return l;
}

class FakeVoucherCtrl : public VoucherCtrl
{
public:
    explicit FakeVoucherCtrl(VoucherArgument argument, bool combine = false)
        : VoucherCtrl(std::move(argument))
    {
        m_isCombine = combine && !m_voucherArgument.isType200;
    }

    /// What the page asked, one entry a call: "search:<text>", "refresh", "loadMore",
    /// "tick:<voucher row>", "gift:<voucher row>", "vat", "confirm".
    QStringList calls;

    /// The listed vouchers; the cards follow.
    void setVouchers(QList<Voucher> vouchers)
    {
        for (Voucher &v : vouchers)
            v.isProductPromotion = hasProducts(v);
        m_listVoucher.setItems(std::move(vouchers));
        rebuild();
    }
    /// The gift lines chosen so far (their promotion's id in `conditions.idVoucher`).
    void setGiftLines(QList<VoucherArgument::Line> lines)
    {
        setPromotionLines(std::move(lines));
        rebuild();
    }
    void setTotal(double total) { setDiscountTotal(total); }
    /// Ticks the voucher at `row` as the selling rules would: with the combine flag its own tick
    /// (a gift promotion also becomes the single choice), otherwise the single choice.
    void tick(int row)
    {
        QList<Voucher> list = m_listVoucher.items();
        if (row < 0 || row >= list.size())
            return;
        Voucher &v = list[row];
        if (m_isCombine && !v.isProductPromotion) {
            v.isSelected = !v.isSelected;
        } else {
            const bool same = m_voucherSelected.id == v.id;
            for (Voucher &other : list) {
                if (m_isCombine ? other.isProductPromotion : true)
                    other.isSelected = false;
            }
            v.isSelected = !same;
            m_voucherSelected = same ? Voucher() : v;
        }
        m_listVoucher.setItems(list);
        QList<Voucher> selected;
        for (const Voucher &s : list) {
            if (s.isSelected)
                selected << s;
        }
        m_listVoucherSelected.setItems(selected);
        Q_EMIT selectionChanged();
        rebuild();
    }

    double vatAmountVoucher() const override
    {
        return vatRateVoucher() > 0 ? discountTotal() * vatRateVoucher() / 100 : 0;
    }
    QCoro::Task<bool> getAllVoucher(std::optional<qint64>, bool) override { co_return true; }
    QCoro::Task<> functionSearch(QString text) override
    {
        calls << QStringLiteral("search:") + text;
        co_return;
    }
    QCoro::Task<> onRefresh() override
    {
        calls << QStringLiteral("refresh");
        co_return;
    }
    QCoro::Task<> onLoadMore() override
    {
        calls << QStringLiteral("loadMore");
        co_return;
    }
    void selectVoucher(int row) override
    {
        calls << QStringLiteral("tick:%1").arg(row);
        tick(row);
    }
    void openGiftPicker(int row) override { calls << QStringLiteral("gift:%1").arg(row); }
    void setVatRate(int rate) override
    {
        m_voucherArgument.vatRateVoucher = rate;
        Q_EMIT vatRateVoucherChanged();
    }
    QCoro::Task<> pickVatRate() override
    {
        calls << QStringLiteral("vat");
        co_return;
    }
    void applyToOrder() override { calls << QStringLiteral("confirm"); }

private:
    static bool hasProducts(const Voucher &v)
    {
        return v.type == Voucher::GiftForBillAmount || v.type == Voucher::BuyGoodsGetGoods;
    }
    void rebuild()
    {
        const double amount = m_voucherArgument.amount;
        QList<VoucherCard> cards;
        const QList<Voucher> &list = m_listVoucher.items();
        for (int row = 0; row < list.size(); ++row) {
            const Voucher &v = list[row];
            for (int i = 0; i < v.conditions.size(); ++i) {
                VoucherCard card;
                card.voucherRow = row;
                card.conditionIndex = i;
                card.voucher = rec::toVariantMap(v);
                card.condition = rec::toVariantMap(v.conditions[i]);
                card.hasProducts = v.isProductPromotion;
                card.enabled = v.conditions[i].covers(amount);
                const bool chosen
                    = m_isCombine && !v.isProductPromotion ? v.isSelected : m_voucherSelected.id == v.id && v.id != 0;
                card.ticked = card.enabled && chosen;
                card.radio = !m_isCombine || v.isProductPromotion;
                card.giftLinkActive = v.isProductPromotion && card.enabled && m_voucherSelected.id == v.id;
                for (const VoucherArgument::Line &line : m_listPromotion) {
                    if (line && line->conditions && line->conditions->idVoucher == v.id)
                        card.giftLines << rec::toVariantMap(*line);
                }
                cards << card;
            }
        }
        m_cards.setCards(cards);
    }
};

} // namespace qorv::test
