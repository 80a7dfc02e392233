/*
 * Groups a flat list of documents into day headers and document rows, and presents them to a view.
 * build() makes a complete new row list from the caller's state, and show() compares it with the
 * present rows by key and changes what differs. Expansion, search and highlight therefore belong
 * to the caller, which builds and shows again after each change. data() formats amounts and times
 * when the view reads them.
 */
#include "warehousedaymodel.h"

#include "model/documenttype.h"
#include "warehouseperiod.h"

#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

#include <algorithm>
#include <map>

namespace qorv::warehouse {

namespace {
QString money(const Tr &tr, double value)
{
    return CurrencyUtils::formatCurrencyForeign(value) + tr.t(QStringLiteral("bills_vnd"));
}
} // namespace

WarehouseDayModel::WarehouseDayModel(const Tr &tr, QObject *parent)
    : QAbstractListModel(parent)
    , m_tr(tr)
{
}

QString WarehouseDayModel::dayKeyOf(const InOutWardList &document)
{
    // Year first with padded numbers makes text order equal date order, which build() relies on to
    // sort its days: "2024-05-10" comes after "2024-05-09".
    return document.date.isValid() ? document.date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QList<WarehouseDayModel::Row> WarehouseDayModel::build(const QList<InOutWardList> &documents,
    const QSet<QString> &expandedDays, bool searchActive, qint64 highlightedId, const QDateTime &now, const Tr &tr)
{
    // Days newest first; the documents without a date form the last group.
    std::map<QString, QList<InOutWardList>, std::greater<>> days;
    QList<InOutWardList> undated;
    for (const InOutWardList &d : documents) {
        if (!d.type)
            continue;
        const QString key = dayKeyOf(d);
        if (key.isEmpty())
            undated.append(d);
        else
            days[key].append(d);
    }
    QList<Row> rows;
    // A group reaches this with at least one document, which docs.last() needs: a day's entry is
    // created by its first append, and the undated list is checked before the call.
    const auto addGroup = [&](const QString &key, QList<InOutWardList> docs) {
        // Sorts the group's own copy; documents with equal times keep the order they came in.
        std::stable_sort(
            docs.begin(), docs.end(), [](const InOutWardList &a, const InOutWardList &b) { return a.date > b.date; });
        Row header;
        header.isHeader = true;
        header.dayKey = key;
        header.dayLabel
            = key.isEmpty() ? QString() : WarehousePeriod::dayLabel(QDate::fromString(key, Qt::ISODate), now, tr);
        // Sum and count cover the documents passed in for that day, even while it is collapsed, so
        // they grow as further pages load.
        for (const InOutWardList &d : docs)
            header.daySum += d.totalAmount;
        header.dayCount = int(docs.size());
        // The icon follows the last document of the day as loaded (a tab holds one type).
        header.isReceipt = docs.last().type == DocumentType::kReceipt;
        // The undated group has no key to expand by, so its documents appear only during a search.
        header.expanded = searchActive || (!key.isEmpty() && expandedDays.contains(key));
        rows.append(header);
        if (!header.expanded)
            return;
        for (const InOutWardList &d : docs) {
            Row row;
            row.dayKey = key;
            row.document = d;
            row.isReceipt = d.type == DocumentType::kReceipt;
            // An id of 0 means no highlight, so a document whose own id is 0 is not marked by
            // accident.
            row.highlighted = highlightedId != 0 && d.id == highlightedId && d.isPicked;
            rows.append(row);
        }
    };
    for (const auto &[key, docs] : days)
        addGroup(key, docs);
    if (!undated.isEmpty())
        addGroup(QString(), undated);
    return rows;
}

// Example: from headers A, B to A, 1, 2, B, after expanding A, head is 1 and tail is 1. Nothing is
// removed and two rows are inserted at 1 and 2, while A is redrawn for its expanded flag and B
// stays untouched.
void WarehouseDayModel::show(const QList<Row> &rows)
{
    const qsizetype oldCount = m_rows.size();
    const qsizetype newCount = rows.size();
    qsizetype head = 0;
    // Keys are compared, not contents, so a header whose sum changed still counts as the same row.
    while (head < oldCount && head < newCount && m_rows.at(head).key() == rows.at(head).key())
        ++head;
    qsizetype tail = 0;
    // The tail stops where the head ended in either list, so no row is counted at both ends. For
    // two equal lists the head takes all and the tail is 0.
    while (tail < oldCount - head && tail < newCount - head
        && m_rows.at(oldCount - 1 - tail).key() == rows.at(newCount - 1 - tail).key())
        ++tail;
    // Rows kept at both ends: redrawn where they changed.
    const auto refresh = [&](qsizetype oldRow, qsizetype newRow) {
        if (m_rows.at(oldRow) == rows.at(newRow))
            return;
        // Stored before the signal, because views read the new values in answer to it.
        m_rows[oldRow] = rows.at(newRow);
        Q_EMIT dataChanged(index(int(oldRow)), index(int(oldRow)));
    };
    for (qsizetype i = 0; i < head; ++i)
        refresh(i, i);
    // Must run before the removal and insertion below, since these indexes count from the old end
    // of m_rows.
    for (qsizetype i = 0; i < tail; ++i)
        refresh(oldCount - 1 - i, newCount - 1 - i);
    const qsizetype removed = oldCount - head - tail;
    if (removed > 0) {
        // Qt takes the last row inclusively and needs the change made between the begin and end
        // calls.
        beginRemoveRows({}, int(head), int(head + removed - 1));
        m_rows.remove(head, removed);
        endRemoveRows();
    }
    const qsizetype inserted = newCount - head - tail;
    if (inserted > 0) {
        beginInsertRows({}, int(head), int(head + inserted - 1));
        // After the removal the kept tail starts at head, so each insertion pushes it down into
        // its new place.
        for (qsizetype i = 0; i < inserted; ++i)
            m_rows.insert(head + i, rows.at(head + i));
        endInsertRows();
    }
    // Replacing two rows with two others leaves the count alone, so nothing is signalled.
    if (removed != inserted)
        Q_EMIT countChanged();
}

int WarehouseDayModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a row has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant WarehouseDayModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const Row &r = m_rows.at(index.row());
    switch (role) {
    case IsHeaderRole: return r.isHeader;
    case DayKeyRole: return r.dayKey;
    case DayLabelRole: return r.dayLabel;
    case DaySumRole: return money(m_tr, r.daySum);
    case DayCountRole: return r.dayCount;
    case ExpandedRole: return r.expanded;
    case IsReceiptRole: return r.isReceipt;
    // A header holds an empty document, so its id and amount are answered with 0 and blank text.
    case DocumentIdRole: return r.isHeader ? QVariant(qint64(0)) : QVariant(r.document.id);
    case TimeRole: return r.document.date.isValid() ? r.document.date.toString(QStringLiteral("HH:mm")) : QString();
    case AmountRole: return r.isHeader ? QString() : money(m_tr, r.document.totalAmount);
    case ProductTypesRole: return r.document.productTypes;
    case NumberRole: return r.document.no;
    case CustomerNameRole: return r.document.customerName;
    case HighlightedRole: return r.highlighted;
    default: return {};
    }
}

QHash<int, QByteArray> WarehouseDayModel::roleNames() const
{
    return {
        {IsHeaderRole, "isHeader"},
        {DayKeyRole, "dayKey"},
        {DayLabelRole, "dayLabel"},
        {DaySumRole, "daySum"},
        {DayCountRole, "dayCount"},
        {ExpandedRole, "expanded"},
        {IsReceiptRole, "isReceipt"},
        {DocumentIdRole, "documentId"},
        {TimeRole, "time"},
        {AmountRole, "amount"},
        {ProductTypesRole, "productTypes"},
        {NumberRole, "number"},
        {CustomerNameRole, "customerName"},
        {HighlightedRole, "highlighted"},
    };
}

} // namespace qorv::warehouse
