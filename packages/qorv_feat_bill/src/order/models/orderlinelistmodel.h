#pragma once

#include "createorder/utils/createorderstate.h"

#include <QAbstractListModel>
#include <QQmlEngine>

#include <functional>
#include <optional>

namespace qorv {

/// What a line row shows besides the line itself: the store settings and the bill's customer,
/// which the derived roles (the tile's quantity text, the line's VAT and total, the promotion
/// icon) depend on.
struct OrderLineView
{
    StoreScales scales;
    int typeInv = 0;
    bool isTaxReductionProduct = false;
    bool voucherApply = false;
    /// The customer a promotion condition must name for its icon: the bill's, or the walk-in
    /// customer while the bill has none.
    qint64 customerId = 0;
};

/// The product grid or the cart: its rows are the shared line objects themselves (grid and cart
/// hold the same object for a plain product). The owner changes its list of lines and then calls
/// sync(); the model works out what moved and what changed and signals exactly that: a row
/// inserted, removed or moved, and dataChanged only for the rows whose shown values differ from
/// what was last shown. A quantity change therefore redraws that one row.
class OrderLineListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the create-order controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using Line = CreateOrderState::Line;

    enum Roles {
        RecordRole = Qt::UserRole + 1, ///< the whole line as a map (its JSON keys)
        IndexRole,                     ///< "rowIndex"
        ProductNameRole,
        ProductCodeRole,
        UnitRole, ///< the unit's name, "" when the line has no unit id
        ImageUrlRole,
        SalePriceRole,
        QuantityRole,
        /// The quantity as the row writes it, at the store's quantity scale. A grid tile: for a
        /// selected product its totalQuantity when it has toppings, else its quantity; 0 when not
        /// selected. A cart row: its quantity.
        QuantityTextRole,
        TotalQuantityRole,
        IsSelectedRole,
        HaveToppingRole,
        IsAddProductRole,
        IsPromotionRole,
        FeatureRole,
        InventoryTrackingRole,
        InventoryCountRole,
        AmountRole,
        DiscountAmountRole,
        TotalPreTaxRole,
        TotalAmountRole,
        TotalAmountMaxRole,
        TotalDiscountRole,
        VatRateRole,
        /// The row's VAT: (totalAmountMax - discountAmount) at the line's rate, rounded; 0 for a rate
        /// not above 0.
        LineVatAmountRole,
        /// The row's total: totalAmountMax - discountAmount plus the tax reduction (per-line
        /// reduction) or the VAT, rounded.
        LineTotalRole,
        /// Whether the total row shows: per-line tax reduction, or VAT per line with a pre-tax
        /// amount other than the line's total.
        ShowTotalRowRole,
        /// A promotion line's price after its tier's percent.
        PromotionPriceRole,
        /// The promotion icon of a tile and the gift icon of a cart row: the line has conditions,
        /// the store applies promotions, it is no promotion line itself, and a condition names the
        /// bill's customer.
        ShowPromotionIconRole,
        ShowGiftIconRole,
        /// The topping icon of a cart row: the line has toppings, is no promotion line and did not
        /// enter the cart while the kitchen was on.
        ShowToppingIconRole,
        NotifiedQuantityRole,
        ReturnQuantityRole,
        /// The line entered the cart while the kitchen was on: no topping icon.
        AddedWithKitchenRole,
        ToppingsRole,        ///< list of maps (JSON keys of each topping)
        VoucherProductsRole, ///< list of maps (the gift lines)
        ConditionsRole,      ///< the promotion line's tier as a map, empty without one
    };

    /// A grid of products or the rows of a cart (they write the quantity differently).
    enum class Kind { Grid, Cart };

    explicit OrderLineListModel(Kind kind, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : count(); }
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_lines.size()); }
    [[nodiscard]] const QList<Line> &lines() const { return m_lines; }
    [[nodiscard]] Line lineAt(int row) const { return row >= 0 && row < count() ? m_lines.at(row) : nullptr; }
    /// The row of this very object, -1 when it is not shown.
    [[nodiscard]] int rowOf(const OrderProductMB *line) const;
    /// The line at `row` as a map; empty for a row out of range.
    Q_INVOKABLE QVariantMap get(int row) const;

    /// Shows `lines`: moves, inserts and removes rows to match, and signals dataChanged for every
    /// kept row whose shown values changed since the last sync.
    void sync(const QList<Line> &lines);
    /// The settings the derived roles use; every row is redrawn when they change.
    void setView(const OrderLineView &view);
    [[nodiscard]] const OrderLineView &view() const { return m_view; }

    /// A fingerprint of what a row shows (every role), to tell a changed row from an unchanged one.
    [[nodiscard]] static size_t fingerprint(const OrderProductMB &line);

Q_SIGNALS:
    void countChanged();

private:
    [[nodiscard]] QVariant roleValue(const OrderProductMB &line, int role) const;
    void checkRow(int row);

    Kind m_kind;
    QList<Line> m_lines;
    QList<size_t> m_shown; ///< the fingerprint of each row as last signalled
    OrderLineView m_view;
};

} // namespace qorv
