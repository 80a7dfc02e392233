#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QVariantMap>

namespace qorv::promotion {

/// The list model of the promotion screens: rows that the controller computes from its state, one
/// map per row, each key a role. A new set of rows is applied precisely: rows that changed are
/// announced as changed, rows added or removed at the end as inserted or removed, so a view keeps
/// its delegates (and the focus of a field being typed in) across an update.
class MapListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the promotion controllers")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    /// `roles`: the keys of a row, in their role order.
    explicit MapListModel(QStringList roles, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] const QList<QVariantMap> &rows() const { return m_rows; }
    /// The row as a map (empty outside the list).
    Q_INVOKABLE QVariantMap get(int row) const;

    void setRows(const QList<QVariantMap> &rows);

Q_SIGNALS:
    void countChanged();

private:
    const QStringList m_roles;
    QList<QVariantMap> m_rows;
};

} // namespace qorv::promotion
