/*
 * Presents a source list of bills as day groups for a QML view. Source rows are sorted by a text
 * day key, and data() works out the group roles from that key and the neighbouring row, while
 * roles below DayRole go straight to the source. The rows per day are counted once into a cache on
 * first request; regroup() drops that cache when rows come, go or are reordered. Rows are reached
 * through m_typed, which is guarded by m_rows, so setRows() has to set both before the source
 * model is attached.
 */
#include "orderlistrows.h"

#include "platform/clock/clock.h"
#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

namespace qorv {

namespace {
const QString kDayKey = QStringLiteral("yyyy-MM-dd");
} // namespace

OrderListRows::OrderListRows(QObject *parent)
    : OrderListRows(Services::process(), parent)
{
}

OrderListRows::OrderListRows(const Services &services, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_clock(*services.clock)
{
    setDynamicSortFilter(true);
    // regroup() answers these signals with dataChanged, which is not among them, so it does not
    // call itself again.
    connect(this, &QAbstractItemModel::rowsInserted, this, &OrderListRows::regroup);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &OrderListRows::regroup);
    connect(this, &QAbstractItemModel::modelReset, this, &OrderListRows::regroup);
    connect(this, &QAbstractItemModel::layoutChanged, this, &OrderListRows::regroup);
}

void OrderListRows::setRows(RecordListModelBase *rows)
{
    if (m_rows == rows)
        return;
    m_rows = rows;
    // Null when the rows hold another record type; the day roles then give an invalid value. It is
    // set before setSourceModel(), whose reset already makes views read data.
    m_typed = dynamic_cast<RecordListModel<OrderResponse> *>(rows);
    setSourceModel(rows);
    // A proxy keeps the source order until sort() is called once; dynamic sorting then places
    // later rows by lessThan().
    sort(0);
    Q_EMIT rowsChanged();
    Q_EMIT countChanged();
}

QString OrderListRows::dayOf(const OrderResponse &row)
{
    // An absent date is an invalid one, which writes as "".
    return row.billDate.toString(kDayKey);
}

const OrderResponse *OrderListRows::sourceAt(int sourceRow) const
{
    // m_rows is tested first because it turns null when the list is destroyed, while the plain
    // pointer m_typed does not.
    if (!m_rows || !m_typed || sourceRow < 0 || sourceRow >= m_typed->count())
        return nullptr;
    return &m_typed->at(sourceRow);
}

QString OrderListRows::sourceDay(int sourceRow) const
{
    const OrderResponse *row = sourceAt(sourceRow);
    return row ? dayOf(*row) : QString();
}

QString OrderListRows::dayAt(int row) const
{
    return row >= 0 && row < rowCount() ? sourceDay(mapToSource(index(row, 0)).row()) : QString();
}

bool OrderListRows::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // The key has fixed-width parts with the year first, so comparing text compares dates:
    // "2024-10-02" is greater than "2024-09-30" and comes first.
    const QString l = sourceDay(left.row());
    const QString r = sourceDay(right.row());
    if (l != r)
        return l > r; // newest day first; "" (no date) after every day
    return left.row() < right.row();
}

QVariant OrderListRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role < DayRole)
        return QSortFilterProxyModel::data(index, role);
    const int sourceRow = mapToSource(index).row();
    const OrderResponse *row = sourceAt(sourceRow);
    if (!row)
        return {};
    const QDateTime &billDate = row->billDate;
    switch (role) {
    case DayRole: return dayOf(*row);
    case DayTextRole: return billDate.toString(QStringLiteral("dd/MM/yyyy"));
    case DayCountRole: {
        // One pass counts all days, so the remaining rows cost a lookup each until regroup()
        // clears the flag.
        if (!m_countsValid) {
            m_dayCounts.clear();
            for (int r = 0; m_typed && r < m_typed->count(); ++r)
                ++m_dayCounts[sourceDay(r)];
            m_countsValid = true;
        }
        return m_dayCounts.value(dayOf(*row));
    }
    // The comparison uses the row above in sorted order, not in the source, since headers follow
    // what is shown.
    case FirstOfDayRole: return index.row() == 0 || dayAt(index.row() - 1) != dayOf(*row);
    case TimeRole: return (billDate.isValid() ? billDate : m_clock.now()).toString(QStringLiteral("HH:mm"));
    case TotalRole: return CurrencyUtils::formatCurrency(row->totalAmount) + tr_(QStringLiteral("bills_vnd"));
    case SourceRowRole: return sourceRow;
    case ActiveRole: return row->active;
    case AmountRole: return row->amount;
    default: return {};
    }
}

QHash<int, QByteArray> OrderListRows::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(DayRole, "day");
    names.insert(DayTextRole, "dayText");
    names.insert(DayCountRole, "dayCount");
    names.insert(FirstOfDayRole, "firstOfDay");
    names.insert(TimeRole, "time");
    names.insert(TotalRole, "total");
    names.insert(SourceRowRole, "sourceRow");
    names.insert(ActiveRole, "active");
    names.insert(AmountRole, "amount");
    return names;
}

void OrderListRows::regroup()
{
    m_countsValid = false;
    Q_EMIT countChanged();
    // Rows that did not move can still get another count or lose their header, so the whole range
    // is announced. With no rows there is no valid index to name.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {DayCountRole, FirstOfDayRole});
}

} // namespace qorv
