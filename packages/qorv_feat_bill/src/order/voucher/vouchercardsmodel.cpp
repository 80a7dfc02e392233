/*
 * Feeds the voucher cards to the page's list view as a flat Qt model. The controller hands in a
 * complete new list each time, and setCards compares it with the held one to decide between a
 * model reset and single-row updates. data then answers a role from the held card, under the names
 * that roleNames gives to QML delegates.
 */
#include "vouchercardsmodel.h"

namespace qorv {

VoucherCardsModel::VoucherCardsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void VoucherCardsModel::setCards(QList<VoucherCard> cards)
{
    // A different length resets the whole model, and countChanged is emitted only here because the
    // other path keeps the length. Going from 3 cards to 2 resets; 3 to 3 with one card changed
    // sends a single dataChanged.
    if (cards.size() != m_cards.size()) {
        beginResetModel();
        m_cards = std::move(cards);
        endResetModel();
        Q_EMIT countChanged();
        return;
    }
    // Same shape: only the cards that differ redraw, so a tick does not rebuild the list.
    for (int row = 0; row < m_cards.size(); ++row) {
        if (m_cards.at(row) == cards.at(row))
            continue;
        m_cards[row] = cards.at(row);
        // The card is stored before the signal, since a view may call data() while handling it.
        // With no role list given, Qt takes all roles as changed.
        Q_EMIT dataChanged(index(row), index(row));
    }
}

int VoucherCardsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_cards.size());
}

QVariant VoucherCardsModel::data(const QModelIndex &index, int role) const
{
    // Turns away an invalid index, one outside the current rows or one with a parent, so the at()
    // below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const VoucherCard &card = m_cards.at(index.row());
    switch (role) {
    case VoucherRowRole: return card.voucherRow;
    case ConditionIndexRole: return card.conditionIndex;
    case VoucherRole: return card.voucher;
    case ConditionRole: return card.condition;
    case NameRole: return card.voucher.value(QStringLiteral("name"));
    case DescRole: return card.condition.value(QStringLiteral("desc"));
    case TypeRole: return card.voucher.value(QStringLiteral("type"));
    case ConditionTypeRole: return card.condition.value(QStringLiteral("type"));
    case DiscountPercentRole: return card.condition.value(QStringLiteral("discountPercent"));
    case DiscountValueRole: return card.condition.value(QStringLiteral("discountValue"));
    case EndTimeRole: return card.voucher.value(QStringLiteral("endTime"));
    case HasProductsRole: return card.hasProducts;
    case EnabledRole: return card.enabled;
    case TickedRole: return card.ticked;
    case RadioRole: return card.radio;
    case GiftLinkActiveRole: return card.giftLinkActive;
    case GiftLinesRole: return card.giftLines;
    default: return {};
    }
}

QHash<int, QByteArray> VoucherCardsModel::roleNames() const
{
    return {
        {VoucherRowRole, "voucherRow"},
        {ConditionIndexRole, "conditionIndex"},
        {VoucherRole, "voucher"},
        {ConditionRole, "condition"},
        {NameRole, "name"},
        {DescRole, "desc"},
        {TypeRole, "type"},
        {ConditionTypeRole, "conditionType"},
        {DiscountPercentRole, "discountPercent"},
        {DiscountValueRole, "discountValue"},
        {EndTimeRole, "endTime"},
        {HasProductsRole, "hasProducts"},
        {EnabledRole, "enabled"},
        {TickedRole, "ticked"},
        {RadioRole, "radio"},
        {GiftLinkActiveRole, "giftLinkActive"},
        {GiftLinesRole, "giftLines"},
    };
}

} // namespace qorv
