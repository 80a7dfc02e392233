#pragma once

#include "platform/record/recordio.h"

#include <QAbstractListModel>
#include <QQmlEngine>

#include <memory>

namespace qorv {

/// The list model every screen shows records through. Rows expose the record as a map under the
/// role "record" (its JSON keys). Changes are signalled precisely (insert, remove, dataChanged);
/// only a whole new list resets.
class RecordListModelBase : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by controllers")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { RecordRole = Qt::UserRole + 1, IndexRole };
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : count(); }
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] virtual int count() const = 0;
    Q_INVOKABLE QVariantMap get(int row) const { return row >= 0 && row < count() ? recordAt(row) : QVariantMap(); }

Q_SIGNALS:
    void countChanged();

protected:
    [[nodiscard]] virtual QVariantMap recordAt(int row) const = 0;
};

template<class T> class RecordListModel : public RecordListModelBase
{
public:
    using RecordListModelBase::RecordListModelBase;

    [[nodiscard]] int count() const override { return int(m_items.size()); }
    [[nodiscard]] const QList<T> &items() const { return m_items; }
    [[nodiscard]] const T &at(int row) const { return m_items.at(row); }

    /// A whole new list (a first page, a new search).
    void setItems(QList<T> items)
    {
        beginResetModel();
        m_items = std::move(items);
        endResetModel();
        Q_EMIT countChanged();
    }
    /// The next page at the end.
    void append(const QList<T> &items)
    {
        if (items.isEmpty())
            return;
        beginInsertRows({}, count(), count() + int(items.size()) - 1);
        m_items.append(items);
        endInsertRows();
        Q_EMIT countChanged();
    }
    void insert(int row, T item)
    {
        beginInsertRows({}, row, row);
        m_items.insert(row, std::move(item));
        endInsertRows();
        Q_EMIT countChanged();
    }
    void replace(int row, T item)
    {
        m_items[row] = std::move(item);
        Q_EMIT dataChanged(index(row), index(row));
    }
    /// The record at `row` changed in place (shared records).
    void refreshRow(int row) { Q_EMIT dataChanged(index(row), index(row)); }
    void removeAt(int row)
    {
        beginRemoveRows({}, row, row);
        m_items.removeAt(row);
        endRemoveRows();
        Q_EMIT countChanged();
    }
    void clear() { setItems({}); }

protected:
    [[nodiscard]] QVariantMap recordAt(int row) const override
    {
        const T &item = m_items.at(row);
        if constexpr (rec::Record<T>)
            return rec::toVariantMap(item);
        else if constexpr (requires { rec::toVariantMap(*item); })
            return item ? rec::toVariantMap(*item) : QVariantMap();
        else
            return {{QStringLiteral("value"), QVariant::fromValue(item)}};
    }

private:
    QList<T> m_items;
};

} // namespace qorv
