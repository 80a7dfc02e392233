#pragma once

#include "frametabs.h"

#include <QAbstractListModel>
#include <QQmlEngine>

namespace qorv {

/// The tabs the bottom bar shows, in bar order: each with its label (a translation key or a
/// display name), icon, badge text and page. Changes are signalled precisely, so the pages of the
/// tabs that stay are kept when another tab appears or vanishes.
class FrameTabModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the frame controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { KeyRole = Qt::UserRole + 1, LabelRole, IconRole, BadgeRole, PageRole };

    struct Item
    {
        FrameTabs::Tab tab;
        QString label;
        /// "" (no badge), the count, or "99+".
        QString badge;
        friend bool operator==(const Item &, const Item &) = default;
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : count(); }
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_items.size()); }
    [[nodiscard]] const QList<Item> &items() const { return m_items; }
    /// The row of `tab`, or -1 when it is not shown.
    [[nodiscard]] int rowOf(FrameTabs::Tab tab) const;
    /// The key of the tab at `row` ("" outside the list).
    Q_INVOKABLE QString keyAt(int row) const;

    /// Makes `items` the list: tabs that went are removed, new ones inserted in their place and
    /// changed ones signalled, each on its own.
    void sync(const QList<Item> &items);

Q_SIGNALS:
    void countChanged();

private:
    QList<Item> m_items;
};

} // namespace qorv
