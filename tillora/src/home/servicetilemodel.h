#pragma once

#include "choice.h"

#include <QAbstractListModel>
#include <QQmlEngine>

namespace qorv {

/// The service tiles the home screen shows, in order. The home controller replaces the whole
/// list when the display configuration changes.
class ServiceTileModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { CodeRole = Qt::UserRole + 1, LabelRole, IconRole, IsNewRole };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : count(); }
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_items.size()); }
    [[nodiscard]] const QList<Choice> &items() const { return m_items; }
    void setItems(QList<Choice> items);
    /// Runs the action of the tile at `row`; false outside the list.
    bool run(int row) const;

Q_SIGNALS:
    void countChanged();

private:
    QList<Choice> m_items;
};

} // namespace qorv
