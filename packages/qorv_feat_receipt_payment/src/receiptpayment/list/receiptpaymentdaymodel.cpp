/*
 * Turns a flat list of cash-book entries into day-grouped rows and feeds them to a Qt list view
 * with small, targeted updates. The static build() groups, sorts and totals the entries into
 * header and entry rows without touching the model; show() then compares such a list with m_rows
 * by Row::key() and signals just the differences. The view reads m_rows back through rowCount(),
 * data() and roleNames(). The day helpers share one reading of an entry's date, so grouping, keys
 * and displayed times agree on its day.
 */
#include "receiptpaymentdaymodel.h"

#include "platform/tr/tr.h"
#include "utils/currencyutils.h"
#include "utils/dateutils.h"

#include <algorithm>
#include <map>

namespace qorv::receiptpayment {

namespace {
// Day keys are compared as text with the caller's open days, so both sides have to use exactly
// this pattern or an open day would be drawn closed.
const QString kDayPattern = QStringLiteral("dd/MM/yyyy");

// A text that is too short or does not start with a real day gives an invalid QDate, which the
// callers treat as "no day" instead of an error.
QDate dayOf(const ReceiptPaymentItem &entry)
{
    return QDate::fromString(entry.date.left(10), QStringLiteral("yyyy-MM-dd"));
}
} // namespace

// The translator is held by reference and used on later data() calls, so it must outlive the
// model.
ReceiptPaymentDayModel::ReceiptPaymentDayModel(const Tr &tr, QObject *parent)
    : QAbstractListModel(parent)
    , m_tr(tr)
{
}

QString ReceiptPaymentDayModel::dayKeyOf(const ReceiptPaymentItem &entry)
{
    const QDate day = dayOf(entry);
    return day.isValid() ? day.toString(kDayPattern) : QString();
}

// For "2024-05-05T14:30:00" the day is characters 0 to 9, the separator is character 10 and
// mid(11, 5) takes "14:30", giving "05/05/2024 14:30"; the seconds are dropped.
QString ReceiptPaymentDayModel::timeOf(const ReceiptPaymentItem &entry)
{
    const QDate day = dayOf(entry);
    if (!day.isValid())
        return {};
    // "yyyy-MM-dd HH:mm" or "yyyy-MM-ddTHH:mm": the time follows the day and one separator.
    const QTime time = QTime::fromString(entry.date.mid(11, 5), QStringLiteral("HH:mm"));
    return time.isValid() ? day.toString(kDayPattern) + QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm"))
                          : day.toString(kDayPattern);
}

QString ReceiptPaymentDayModel::money(double value, const Tr &tr)
{
    // No separator is added here, so a blank before the sign has to come from one of the two
    // joined texts.
    return CurrencyUtils::formatCurrencyForeign(value) + tr.t(QStringLiteral("bills_vnd"));
}

QList<ReceiptPaymentDayModel::Row> ReceiptPaymentDayModel::build(const QList<ReceiptPaymentItem> &entries,
    const QStringList &openDays, bool isSearching, bool keepTotalsSpace, const Tr &tr)
{
    // Days newest first ("yyyy-MM-dd" sorts as the calendar does); entries without a day last.
    std::map<QString, QList<ReceiptPaymentItem>, std::greater<>> days;
    // Entries without a day are kept out of the map because its key is the ISO day; their group is
    // added after the loop over the days, which puts it last.
    QList<ReceiptPaymentItem> undated;
    for (const ReceiptPaymentItem &e : entries) {
        const QDate day = dayOf(e);
        if (day.isValid())
            days[day.toString(Qt::ISODate)].append(e);
        else
            undated.append(e);
    }
    QList<Row> rows;
    // The group is taken by value because it is sorted here, while the map hands out const lists.
    // One call appends one header, plus the entries when the group is expanded.
    const auto addGroup = [&](const QString &isoDay, QList<ReceiptPaymentItem> group) {
        // Newest first by the date texts; equal texts keep the order they came in.
        std::stable_sort(group.begin(), group.end(),
            [](const ReceiptPaymentItem &a, const ReceiptPaymentItem &b) { return a.date > b.date; });
        Row header;
        header.isHeader = true;
        // The entries of a group share one day, so the first one's key stands for them all; the
        // undated group gets an empty key and label.
        header.dayKey = group.isEmpty() ? QString() : dayKeyOf(group.first());
        header.dayLabel = isoDay.isEmpty() ? QString() : tr.t(convertDateVN(isoDay));
        // Totals and count are taken before the collapsed case returns, so a closed day still
        // shows them. A receipt of 150000 and a payment of 70000 give dayReceipt 150000,
        // dayPayment 70000 and dayCount 2, in one row when closed and three when open.
        for (const ReceiptPaymentItem &e : group) {
            if (e.isPayment())
                header.dayPayment += e.amount;
            else
                header.dayReceipt += e.amount;
        }
        header.keepTotalsSpace = keepTotalsSpace;
        header.dayCount = int(group.size());
        // An empty key never matches an open day, so the undated group unfolds only while a search
        // is on.
        header.expanded = isSearching || (!header.dayKey.isEmpty() && openDays.contains(header.dayKey));
        rows.append(header);
        if (!header.expanded)
            return;
        for (const ReceiptPaymentItem &e : group) {
            Row row;
            row.dayKey = header.dayKey;
            row.entry = e;
            rows.append(row);
        }
    };
    for (const auto &[isoDay, group] : days)
        addGroup(isoDay, group);
    if (!undated.isEmpty())
        addGroup(QString(), undated);
    return rows;
}

// Opening day A turns keys [h:A, h:B] into [h:A, e1, e2, h:B]: head is 1, tail is 1, nothing is
// removed and two rows are inserted at 1 to 2, while both headers stay and are redrawn if their
// content changed.
void ReceiptPaymentDayModel::show(const QList<Row> &rows)
{
    const qsizetype oldCount = m_rows.size();
    const qsizetype newCount = rows.size();
    qsizetype head = 0;
    // Keys are compared here, not whole rows: an entry with an edited amount keeps its key and is
    // redrawn in place, while one whose type changed has a new key and is replaced.
    while (head < oldCount && head < newCount && m_rows.at(head).key() == rows.at(head).key())
        ++head;
    qsizetype tail = 0;
    // Stopping short of head keeps a row from being counted at both ends, which could make the
    // removed or inserted count negative.
    while (tail < oldCount - head && tail < newCount - head
        && m_rows.at(oldCount - 1 - tail).key() == rows.at(newCount - 1 - tail).key())
        ++tail;
    // Rows kept at both ends: redrawn where they changed.
    const auto refresh = [&](qsizetype oldRow, qsizetype newRow) {
        if (m_rows.at(oldRow) == rows.at(newRow))
            return;
        m_rows[oldRow] = rows.at(newRow);
        Q_EMIT dataChanged(index(int(oldRow)), index(int(oldRow)));
    };
    // Both refresh loops must run before the removal and insertion, since they address m_rows by
    // its old positions.
    for (qsizetype i = 0; i < head; ++i)
        refresh(i, i);
    for (qsizetype i = 0; i < tail; ++i)
        refresh(oldCount - 1 - i, newCount - 1 - i);
    const qsizetype removed = oldCount - head - tail;
    if (removed > 0) {
        // Qt expects the begin call before the data changes and the end call after it, with an
        // inclusive last row, hence the -1.
        beginRemoveRows({}, int(head), int(head + removed - 1));
        m_rows.remove(head, removed);
        endRemoveRows();
    }
    const qsizetype inserted = newCount - head - tail;
    if (inserted > 0) {
        beginInsertRows({}, int(head), int(head + inserted - 1));
        for (qsizetype i = 0; i < inserted; ++i)
            m_rows.insert(head + i, rows.at(head + i));
        endInsertRows();
    }
    // Head and tail are the same in both lists, so the row count differs exactly when these two
    // numbers do.
    if (removed != inserted)
        Q_EMIT countChanged();
}

int ReceiptPaymentDayModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ReceiptPaymentDayModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    // Headers carry a default entry and entry rows carry zero day totals, so a role that does not
    // fit the row kind still gets a harmless value, such as id 0 or an empty text.
    const Row &r = m_rows.at(index.row());
    switch (role) {
    case IsHeaderRole: return r.isHeader;
    case DayKeyRole: return r.dayKey;
    case DayLabelRole: return r.dayLabel;
    case DayReceiptRole: return money(r.dayReceipt, m_tr);
    case DayPaymentRole: return money(r.dayPayment, m_tr);
    case ShowDayReceiptRole: return r.isHeader && r.dayReceipt != 0;
    case ShowDayPaymentRole: return r.isHeader && r.dayPayment != 0;
    case KeepTotalsSpaceRole: return r.keepTotalsSpace;
    case DayCountRole: return r.dayCount;
    case ExpandedRole: return r.expanded;
    case EntryIdRole: return r.isHeader ? QVariant(qint64(0)) : QVariant(r.entry.id);
    case IsPaymentRole: return !r.isHeader && r.entry.isPayment();
    case BusinessTypeNameRole: return r.entry.businessTypeName.value_or(QString());
    case AmountRole: return r.isHeader ? QString() : money(r.entry.amount, m_tr);
    case TimeRole: return r.isHeader ? QString() : timeOf(r.entry);
    case NoteRole: return r.entry.note;
    default: return {};
    }
}

QHash<int, QByteArray> ReceiptPaymentDayModel::roleNames() const
{
    return {
        {IsHeaderRole, "isHeader"},
        {DayKeyRole, "dayKey"},
        {DayLabelRole, "dayLabel"},
        {DayReceiptRole, "dayReceipt"},
        {DayPaymentRole, "dayPayment"},
        {ShowDayReceiptRole, "showDayReceipt"},
        {ShowDayPaymentRole, "showDayPayment"},
        {KeepTotalsSpaceRole, "keepTotalsSpace"},
        {DayCountRole, "dayCount"},
        {ExpandedRole, "expanded"},
        {EntryIdRole, "entryId"},
        {IsPaymentRole, "isPayment"},
        {BusinessTypeNameRole, "businessTypeName"},
        {AmountRole, "amount"},
        {TimeRole, "time"},
        {NoteRole, "note"},
    };
}

} // namespace qorv::receiptpayment
