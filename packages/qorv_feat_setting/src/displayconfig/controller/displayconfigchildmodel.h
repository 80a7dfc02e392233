#pragma once

#include "session/appinfor/displayconfigmodel.h"

#include <QAbstractListModel>
#include <QQmlEngine>

namespace qorv {

/// The sub-functions of the detail in the order shown, each with the text of its name input and
/// its switch. The three lists stay index-aligned: a move moves the same row in all of them.
class DisplayConfigChildModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the display configuration detail")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        CodeRole = Qt::UserRole + 1,
        DisplayNameRole, ///< the name as loaded
        NameRole,        ///< the name input's current text
        ActiveRole,
        HiddenAbleRole,
        RenameAbleRole,
        PositionRole,
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : count(); }
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const { return int(m_entries.size()); }

    /// A new parent's children: names from their display names, switches from their flags.
    void reset(const QList<DisplayConfigModel> &entries);
    /// Moves row `from` so that it ends at `to`.
    void move(int from, int to);
    void setName(int row, const QString &text);
    void setActive(int row, bool on);

    [[nodiscard]] const QList<DisplayConfigModel> &entries() const { return m_entries; }
    [[nodiscard]] const QList<QString> &names() const { return m_names; }
    [[nodiscard]] const QList<bool> &actives() const { return m_actives; }
    [[nodiscard]] bool anyActive() const { return m_actives.contains(true); }

Q_SIGNALS:
    void countChanged();

private:
    QList<DisplayConfigModel> m_entries;
    QList<QString> m_names;
    QList<bool> m_actives;
};

} // namespace qorv
