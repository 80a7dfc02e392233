/*
 * Presents the loaded invoices as one flat list in which invoices of the same date sit together.
 * Records stay in m_items in the order they came, while m_order maps each shown row to its record,
 * so grouping moves only indexes. The two lists must change together inside the begin/end calls,
 * because count() and atRow() rely on both. The selected ids and the detail id are held apart from
 * the rows and survive clear(), so a row that is loaded again shows its tick at once.
 */
#include "invoicesectionmodel.h"

#include "invoicestatusbadge.h"

#include "platform/record/recordio.h"
#include "utils/currencyutils.h"

namespace qorv::invoice {

int InvoiceSectionModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: no row has children, so a valid parent gives 0.
    return parent.isValid() ? 0 : count();
}

QHash<int, QByteArray> InvoiceSectionModel::roleNames() const
{
    return {{RecordRole, "record"}, {SectionRole, "section"}, {SelectableRole, "selectable"},
        {SelectedRole, "selected"}, {StatusBadgeRole, "statusBadge"}, {CheckBadgeRole, "checkBadge"},
        {HasErrorRole, "hasError"}, {IsDetailRole, "isDetail"}, {TotalTextRole, "totalText"}};
}

QVariant InvoiceSectionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const InvoiceResponse &i = atRow(index.row());
    switch (role) {
    case RecordRole: return rec::toVariantMap(i);
    case SectionRole: return i.arisingDate;
    case SelectableRole: return i.isSelectable();
    case SelectedRole: return m_selected.contains(i.id);
    case StatusBadgeRole: return InvoiceStatusBadge::forStatus(i.status).toMap();
    case CheckBadgeRole: {
        const auto badge = InvoiceStatusBadge::forTaxCheck(i.taxCheckStatus);
        // No badge becomes an empty map, so a view gets a map in both cases.
        return badge ? badge->toMap() : QVariantMap();
    }
    case HasErrorRole: return !i.errorPublish.isEmpty();
    // Id 0 means no detail is open, so it must not match a record whose own id is 0.
    case IsDetailRole: return m_detailId != 0 && i.id == m_detailId;
    case TotalTextRole: return CurrencyUtils::formatCurrency(i.totalAmount);
    default: return {};
    }
}

QList<QPair<QString, int>> InvoiceSectionModel::sections() const
{
    QList<QPair<QString, int>> out;
    for (int row = 0; row < count(); ++row) {
        const QString &date = atRow(row).arisingDate;
        // Comparing with the last section alone is enough, because appendPage keeps the rows of a
        // date next to each other.
        if (out.isEmpty() || out.last().first != date)
            out.append({date, 0});
        ++out.last().second;
    }
    return out;
}

int InvoiceSectionModel::countOf(const QString &date) const
{
    int n = 0;
    for (const InvoiceResponse &i : m_items)
        n += i.arisingDate == date ? 1 : 0;
    return n;
}

void InvoiceSectionModel::clear()
{
    if (m_items.isEmpty())
        return;
    // The last row is count() - 1, which would be -1 for an empty list; the early return above
    // prevents that range.
    beginRemoveRows({}, 0, count() - 1);
    m_items.clear();
    m_order.clear();
    endRemoveRows();
    Q_EMIT countChanged();
    ++m_revision;
    Q_EMIT revisionChanged();
}

// Places each invoice behind the last row of its date. With dates A, B loaded (m_order 0, 1), a
// page of A, C puts the new A at row 1 and C at row 3, giving m_order 0, 2, 1, 3.
void InvoiceSectionModel::appendPage(const QList<InvoiceResponse> &page)
{
    if (page.isEmpty())
        return;
    for (const InvoiceResponse &invoice : page) {
        // After the last row of its date, or a new section at the end.
        int at = count();
        for (int row = count() - 1; row >= 0; --row) {
            if (atRow(row).arisingDate == invoice.arisingDate) {
                at = row + 1;
                break;
            }
        }
        beginInsertRows({}, at, at);
        m_items.append(invoice);
        // The record is appended first, so its index is the new size less one.
        m_order.insert(at, int(m_items.size()) - 1);
        endInsertRows();
    }
    // Announced once for the whole page, after the last row is in.
    Q_EMIT countChanged();
    ++m_revision;
    Q_EMIT revisionChanged();
}

void InvoiceSectionModel::setSelectedIds(const QSet<qint64> &ids)
{
    const QSet<qint64> before = m_selected;
    // Replaced before the signals go out, since a view may read SelectedRole again while handling
    // them.
    m_selected = ids;
    for (int row = 0; row < count(); ++row) {
        const qint64 id = atRow(row).id;
        if (before.contains(id) != ids.contains(id))
            Q_EMIT dataChanged(index(row), index(row), {SelectedRole});
    }
}

void InvoiceSectionModel::setDetailId(qint64 id)
{
    if (id == m_detailId)
        return;
    const qint64 before = m_detailId;
    m_detailId = id;
    for (int row = 0; row < count(); ++row) {
        const qint64 rowId = atRow(row).id;
        // Two rows can change: the one that loses the mark and the one that gains it.
        if (rowId == before || rowId == id)
            Q_EMIT dataChanged(index(row), index(row), {IsDetailRole});
    }
}

} // namespace qorv::invoice
