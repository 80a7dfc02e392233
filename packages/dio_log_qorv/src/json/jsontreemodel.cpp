/*
 * Flattens a JSON-like value into text lines that a list view can show as a tree with collapsible
 * nodes. Setting the value, toggling a node or switching expand-all changes the stored state and
 * then calls rebuild, which walks the value depth first and refills m_lines. The model's roles,
 * copyTextAt and texts only read those lines. Maps and lists are numbered from 1 in the order the
 * walk meets them, and m_flags holds expansion choices under these numbers. Lines that cannot be
 * expanded carry 0.
 */
#include "jsontreemodel.h"

#include "utils/logjsonutils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qorv {

namespace {

enum class Shape { Map, List, Other };

// Decides which values get a header line and members. Null, numbers, booleans and text are all
// Other and take a single line.
Shape shapeOf(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: return Shape::Map;
    case QMetaType::QVariantList:
    case QMetaType::QStringList: return Shape::List;
    default: return Shape::Other;
    }
}

// Decides whether a value is shown in quotes, which keeps the text "5" apart from the number 5.
bool isText(const QVariant &v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray || v.typeId() == QMetaType::QChar;
}

} // namespace

JsonTreeModel::JsonTreeModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // Even an empty value makes one plain line, so the model has a row from the start.
    rebuild();
}

int JsonTreeModel::rowCount(const QModelIndex &parent) const
{
    // The model is flat: nesting exists only as each line's depth, so a row never has child rows.
    return parent.isValid() ? 0 : count();
}

QVariant JsonTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const Line &l = m_lines.at(index.row());
    switch (role) {
    case KindRole: return int(l.kind);
    case DepthRole: return l.depth;
    case TextRole: return l.text;
    case NodeRole: return l.node;
    case ExpandedRole: return l.expanded;
    case HeaderRole: return l.kind == Kind::ObjectHeader || l.kind == Kind::ArrayHeader;
    case CopyableRole: return l.copyable;
    case CopyTextRole: return l.copyText;
    default: return {};
    }
}

QHash<int, QByteArray> JsonTreeModel::roleNames() const
{
    // Delegates read the lines by these names, so a rename here must be made there too.
    return {{KindRole, "kind"}, {DepthRole, "depth"}, {TextRole, "lineText"}, {NodeRole, "node"},
        {ExpandedRole, "expanded"}, {HeaderRole, "header"}, {CopyableRole, "copyable"}, {CopyTextRole, "copyText"}};
}

void JsonTreeModel::setValue(const QVariant &value)
{
    // The value is converted first because shapeOf recognises only Qt's own map, list and string
    // list types. Nested values are converted later, when the walk reaches them.
    m_value = LogJsonUtils::plain(value);
    rebuild();
}

void JsonTreeModel::setExpandAll(bool on)
{
    if (m_expandAll == on)
        return;
    m_expandAll = on;
    // Nodes toggled one by one have their own flag, which would win over the general setting, so
    // those flags are overwritten too. Nodes without a flag follow m_expandAll.
    for (auto it = m_flags.begin(); it != m_flags.end(); ++it)
        it.value() = on;
    Q_EMIT expandAllChanged();
    rebuild();
}

void JsonTreeModel::toggle(int node)
{
    // Closing lines and values carry 0 and cannot be toggled.
    if (node <= 0)
        return;
    m_flags.insert(node, !isExpanded(node));
    rebuild();
}

QString JsonTreeModel::copyTextAt(int row) const
{
    if (row < 0 || row >= m_lines.size() || !m_lines.at(row).copyable)
        return {};
    return m_lines.at(row).copyText;
}

QStringList JsonTreeModel::texts() const
{
    QStringList out;
    for (const Line &l : m_lines)
        out.append(QString(2 * l.depth, QLatin1Char(' ')) + l.text);
    return out;
}

bool JsonTreeModel::isExpanded(int node) const
{
    // The root gets the first number in every rebuild and is kept open whatever its flag says.
    if (node == 1)
        return true;
    const auto it = m_flags.constFind(node);
    return it != m_flags.constEnd() ? it.value() : m_expandAll;
}

void JsonTreeModel::rebuild()
{
    beginResetModel();
    const int before = int(m_lines.size());
    m_lines.clear();
    // Numbering restarts with each rebuild. With nothing expanded, {"a":1,"b":{"c":2}} gives four
    // lines: {, then a:1, with its comma, then b:{...} and the closing line.
    int counter = 0;
    switch (shapeOf(m_value)) {
    case Shape::Map: addObject(QString(), m_value, 0, counter); break;
    case Shape::List: addArray(QString(), m_value, 0, counter); break;
    case Shape::Other: m_lines.append({Kind::Plain, 0, LogJsonUtils::toJson(m_value), 0, false, false, {}}); break;
    }
    endResetModel();
    // Sent after the reset has ended, so a listener that reads the count or the rows sees the
    // finished list.
    if (before != m_lines.size())
        Q_EMIT countChanged();
}

void JsonTreeModel::addObject(const QString &key, const QVariant &map, int depth, int &counter)
{
    // The number is taken before the members are visited, so a container's number is lower than
    // those of the containers inside it.
    const int node = ++counter;
    const bool open = isExpanded(node);
    const QString head = key.isEmpty() ? QString() : key + QLatin1Char(':');
    m_lines.append({Kind::ObjectHeader, depth, head + (open ? QStringLiteral("{") : QStringLiteral("{...}")), node,
        open, false, {}});
    // A collapsed object is its header alone, with no closing line, because the header already
    // shows {...}.
    if (!open)
        return;
    for (const auto &member : LogJsonUtils::entries(map)) {
        const QVariant v = LogJsonUtils::plain(member.second);
        switch (shapeOf(v)) {
        case Shape::List: addArray(member.first, v, depth + 1, counter); break;
        case Shape::Map: addObject(member.first, v, depth + 1, counter); break;
        case Shape::Other: addValue(member.first, v, depth + 1); break;
        }
    }
    m_lines.append({Kind::Close, depth, QStringLiteral("},"), 0, false, false, {}});
}

void JsonTreeModel::addArray(const QString &key, const QVariant &list, int depth, int &counter)
{
    const int node = ++counter;
    const bool open = isExpanded(node);
    // The root list has no key and is always open, so the form without a key needs no collapsed
    // variant.
    QString head;
    if (key.isEmpty())
        head = QStringLiteral("[");
    else
        head = key + (open ? QStringLiteral(":[") : QStringLiteral(":[...]"));
    // A long press on a list's header copies the whole list in its plain text form.
    m_lines.append({Kind::ArrayHeader, depth, head, node, open, true, LogJsonUtils::plainText(list)});
    if (!open)
        return;
    for (const QVariant &element : list.toList()) {
        const QVariant v = LogJsonUtils::plain(element);
        if (shapeOf(v) == Shape::Map)
            addObject(QString(), v, depth + 1, counter);
        else
            addValue(QString(), v, depth + 1); // a nested list is one value line
    }
    m_lines.append({Kind::Close, depth, QStringLiteral("]"), 0, false, false, {}});
}

// The key "a" with the number 5 gives a:5, and with the text x gives a:"x", each ending in a
// comma.
void JsonTreeModel::addValue(const QString &key, const QVariant &value, int depth)
{
    const QString shown = isText(value) ? QLatin1Char('"') + LogJsonUtils::plainText(value) + QLatin1Char('"')
                                        : LogJsonUtils::plainText(value);
    Line l{Kind::Value, depth, key + QLatin1Char(':') + shown + QLatin1Char(','), 0, false, false, {}};
    // Only values with a key can be copied, and the copied text leaves out the key, the quotes and
    // the comma that the line shows.
    if (!key.isEmpty()) {
        l.copyable = true;
        l.copyText = LogJsonUtils::plainText(value);
    }
    m_lines.append(l);
}

} // namespace qorv
