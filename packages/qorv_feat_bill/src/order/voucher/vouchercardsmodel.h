#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>

namespace qorv {

/// One card of the voucher page: one shown condition of one listed voucher, with the states the
/// card draws from.
struct VoucherCard
{
    int voucherRow = 0;          ///< the voucher's row in the controller's list
    int conditionIndex = 0;      ///< the condition's position in the voucher's conditions
    QVariantMap voucher;         ///< the voucher's JSON keys
    QVariantMap condition;       ///< the condition's JSON keys
    bool hasProducts = false;    ///< a gift promotion (102, 200)
    bool enabled = true;         ///< the order qualifies for the condition
    bool ticked = false;         ///< the tick shows checked
    bool radio = false;          ///< a radio button rather than a check box
    bool giftLinkActive = false; ///< "Chọn sản phẩm" is active, and the gift lines show
    QVariantList giftLines;      ///< the gift lines shown under the card (their JSON keys)

    bool operator==(const VoucherCard &) const = default;
};

/// The voucher page's cards, rebuilt by the controller after each load and each tick.
class VoucherCardsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the voucher controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        VoucherRowRole = Qt::UserRole + 1, ///< "voucherRow": what a tick or the gift link passes back
        ConditionIndexRole,                ///< "conditionIndex"
        VoucherRole,                       ///< "voucher": the voucher's JSON keys
        ConditionRole,                     ///< "condition": the condition's JSON keys
        NameRole,                          ///< "name": the voucher's name
        DescRole,                          ///< "desc": the condition's text
        TypeRole,                          ///< "type": the voucher's type
        ConditionTypeRole,                 ///< "conditionType"
        DiscountPercentRole,               ///< "discountPercent"
        DiscountValueRole,                 ///< "discountValue"
        EndTimeRole,                       ///< "endTime"
        HasProductsRole,                   ///< "hasProducts": a gift promotion (102, 200)
        EnabledRole,                       ///< "enabled"
        TickedRole,                        ///< "ticked"
        RadioRole,                         ///< "radio"
        GiftLinkActiveRole,                ///< "giftLinkActive"
        GiftLinesRole,                     ///< "giftLines"
    };

    explicit VoucherCardsModel(QObject *parent = nullptr);

    [[nodiscard]] int count() const { return int(m_cards.size()); }
    [[nodiscard]] const QList<VoucherCard> &cards() const { return m_cards; }
    /// Replaces the cards; rows whose card is unchanged are not redrawn.
    void setCards(QList<VoucherCard> cards);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<VoucherCard> m_cards;
};

} // namespace qorv
