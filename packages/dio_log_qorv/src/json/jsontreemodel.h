#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QQmlEngine>
#include <QVariant>

namespace qorv {

/// The collapsible JSON tree of the log viewer as the lines it draws. Maps and lists are nodes
/// numbered in drawing order (the root is node 1 and always expanded; nothing inside a collapsed
/// node is drawn or numbered); a tap on a node's header records, under its number, the inverse of
/// its state. Flags belong to numbers, not to nodes, so a change renumbers the nodes after it.
/// A new expand-all flag sets every recorded flag to it. Anything but a map or a list is one line
/// of indented JSON text.
class JsonTreeModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the log pages")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool expandAll READ expandAll WRITE setExpandAll NOTIFY expandAllChanged)

public:
    enum class Kind { Plain, ObjectHeader, ArrayHeader, Value, Close };
    Q_ENUM(Kind)

    /// One drawn line.
    struct Line
    {
        Kind kind = Kind::Value;
        int depth = 0;
        QString text;
        int node = 0;          ///< the node number of a header, 0 otherwise
        bool expanded = false; ///< a header's state
        bool copyable = false; ///< a long press copies `copyText`
        QString copyText;
    };

    enum Roles {
        KindRole = Qt::UserRole + 1,
        DepthRole,
        TextRole,
        NodeRole,
        ExpandedRole,
        HeaderRole,
        CopyableRole,
        CopyTextRole
    };

    explicit JsonTreeModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const { return int(m_lines.size()); }

    /// A new value keeps the recorded flags (they belong to numbers).
    void setValue(const QVariant &value);
    [[nodiscard]] const QVariant &value() const { return m_value; }
    [[nodiscard]] bool expandAll() const { return m_expandAll; }
    void setExpandAll(bool on);
    /// A tap on the header of node `node`.
    Q_INVOKABLE void toggle(int node);
    /// The line's copy text, for a long press (empty when it has none).
    Q_INVOKABLE QString copyTextAt(int row) const;

    [[nodiscard]] const QList<Line> &lines() const { return m_lines; }
    /// The texts of the drawn lines, each indented by two blanks per level (tests, copy).
    [[nodiscard]] QStringList texts() const;

Q_SIGNALS:
    void countChanged();
    void expandAllChanged();

private:
    void rebuild();
    [[nodiscard]] bool isExpanded(int node) const;
    void addObject(const QString &key, const QVariant &map, int depth, int &counter);
    void addArray(const QString &key, const QVariant &list, int depth, int &counter);
    void addValue(const QString &key, const QVariant &value, int depth);

    QVariant m_value;
    bool m_expandAll = false;
    QHash<int, bool> m_flags;
    QList<Line> m_lines;
};

} // namespace qorv
