#pragma once

#include "topping/model/toppingresponse.h"

#include <QAbstractListModel>
#include <QQmlEngine>

#include <functional>

namespace qorv {

/// The topping picker's groups as the page lists them: per group a header row, then one row per
/// topping. A pick or a quantity change redraws that topping's row only.
class ToppingRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the topping picker")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        IsHeaderRole = Qt::UserRole + 1,
        GroupIndexRole,
        ToppingIndexRole, ///< -1 on a header row
        NameRole,
        RequiredRole, ///< the group is required
        SalePriceRole,
        InventoryTrackingRole,
        InventoryCountRole,
        IsSelectedRole,
        QuantityFieldRole, ///< the topping's quantity field (a QORVInputTextModel), null when not picked
    };

    /// The quantity field of a picked topping, or null.
    using FieldOf = std::function<QObject *(const OrderProductMB &topping)>;

    explicit ToppingRowsModel(QObject *parent = nullptr);

    /// Shows `groups` (kept by the caller, which outlives the model's use of it).
    void setGroups(const QList<ToppingResponse> *groups, FieldOf fieldOf);
    /// The topping's row changed in place.
    void refreshTopping(int group, int index);

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : count(); }
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    struct Row
    {
        int group = 0;
        int index = -1;
    };
    QList<Row> m_rows;
    const QList<ToppingResponse> *m_groups = nullptr;
    FieldOf m_fieldOf;
};

} // namespace qorv
