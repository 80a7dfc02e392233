#pragma once

#include "chartordermanagement.h"

#include <QAbstractListModel>
#include <QQmlEngine>

namespace qorv::report {

/// The dashboard's cards in display order, each by its identity (1 orders, 2 finance — on a wide
/// window the row of finance and invoices —, 3 invoices). Moves are signalled as moves.
class HomeChartListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dashboard")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { IdentityRole = Qt::UserRole + 1 };
    static constexpr int BillCard = 1;
    static constexpr int FinanceCard = 2;
    static constexpr int InvoiceCard = 3;

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : count(); }
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const { return int(m_identities.size()); }
    [[nodiscard]] const QList<int> &identities() const { return m_identities; }
    Q_INVOKABLE int identityAt(int row) const { return row >= 0 && row < count() ? m_identities.at(row) : 0; }

    /// A whole new set of cards.
    void setIdentities(QList<int> identities);
    /// A drop: `oldPosition` is the card's place, `newPosition` the gap it was dropped in, counted
    /// before the card is taken out. The card lands at newPosition - 1 when it moves down, else at
    /// newPosition. False when nothing moved (a bad place or its own place).
    bool reorder(int oldPosition, int newPosition);
    /// Puts the cards in the order of `order`: for each entry, the first remaining card of its
    /// identity; entries without a card add nothing and a card named by no entry is left out.
    void applyOrder(const ChartOrderManagement::OrderMap &order);

Q_SIGNALS:
    void countChanged();

private:
    QList<int> m_identities;
};

} // namespace qorv::report
