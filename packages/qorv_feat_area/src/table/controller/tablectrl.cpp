/*
 * Keeps the state behind the table page and the parts of its behaviour that need no back-end. The
 * area list starts with the "all" entry, while the two count lists start with the first real area,
 * so list position k is counted at k - 1. A reload must call clearData, append the areas and then
 * call countStatNumber, which signals the new figures. A tap looks up its table, stores it through
 * getTable and then lets funcOnTapTable decide.
 */
#include "tablectrl.h"

#include "areaform/areaformsheets.h"
#include "utils/tableutils.h"

#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

#include <algorithm>

namespace qorv {

int TableCtrl::shownUsingCount() const
{
    // An area at list position 3 is counted at 2. The all entry and an unknown id both come back
    // as 0 and so give -1, which falls to the total instead of indexing out of range.
    const int position = getIndexOfAreaById(m_selectedAreaId) - 1;
    return m_selectedAreaId == 0 || position < 0 || position >= m_usingCountByArea.size()
        ? m_usingTotal
        : m_usingCountByArea.at(position);
}

int TableCtrl::shownEmptyCount() const
{
    const int position = getIndexOfAreaById(m_selectedAreaId) - 1;
    return m_selectedAreaId == 0 || position < 0 || position >= m_emptyCountByArea.size()
        ? m_emptyTotal
        : m_emptyCountByArea.at(position);
}

void TableCtrl::setSelectedAreaId(qint64 id)
{
    if (m_selectedAreaId == id)
        return;
    m_selectedAreaId = id;
    Q_EMIT selectedAreaIdChanged();
    Q_EMIT countsChanged(); // the count card follows the area shown
}

void TableCtrl::setFilterAreaId(qint64 id)
{
    if (m_filterAreaId == id)
        return;
    m_filterAreaId = id;
    Q_EMIT filterAreaIdChanged();
}

void TableCtrl::setFormAreaId(qint64 id)
{
    if (m_formAreaId == id)
        return;
    m_formAreaId = id;
    Q_EMIT formAreaIdChanged();
}

void TableCtrl::setEditMode(bool on)
{
    if (m_isEditMode == on)
        return;
    m_isEditMode = on;
    Q_EMIT isEditModeChanged();
}

// Signals only when the flag flips, so replacing one carried order with another is silent; C++
// readers of carriedOrder() still see the new one.
void TableCtrl::setCarriedOrder(OrderModelMB order)
{
    const bool before = hasCarriedOrder();
    m_carriedOrder = std::move(order);
    if (before != hasCarriedOrder())
        Q_EMIT carriedOrderChanged();
}

void TableCtrl::setTableBills(QList<UsingBillResponse> bills)
{
    if (m_tableBills == bills)
        return;
    m_tableBills = std::move(bills);
    Q_EMIT tableBillsChanged();
}

// `position` counts from 1 for display, while continueBill takes a row from 0: the card at
// position 1 is row 0. A missing id or amount is given as 0.
QVariantList TableCtrl::tableBills() const
{
    QVariantList out;
    int position = 0;
    for (const UsingBillResponse &bill : m_tableBills) {
        out.append(QVariantMap{{QStringLiteral("id"), bill.id.value_or(0)}, {QStringLiteral("position"), ++position},
            {QStringLiteral("totalAmount"), bill.totalAmount.value_or(0)},
            {QStringLiteral("createTime"), bill.createTime},
            {QStringLiteral("totalText"), CurrencyUtils::formatCurrency(bill.totalAmount.value_or(0))},
            {QStringLiteral("timeText"), bill.createTime.toString(QStringLiteral("dd/MM/yyyy HH:mm"))}});
    }
    return out;
}

int TableCtrl::getIndexOfAreaById(qint64 areaId) const
{
    const QList<AreaResponse> &list = m_areas.items();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).id == areaId)
            return i;
    }
    return 0;
}

// Emits no countsChanged itself; countStatNumber does that once the new areas are in. The all
// entry must be placed here, before areas are appended, or the k - 1 offset breaks.
void TableCtrl::clearData()
{
    AreaResponse all;
    all.name = m_tr.t(QStringLiteral("table_all"));
    m_areas.setItems({all});
    m_usingCountByArea = QList<int>(m_request.areaSize, 0);
    m_emptyCountByArea = QList<int>(m_request.areaSize, 0);
    m_usingTotal = 0;
    m_emptyTotal = 0;
}

void TableCtrl::countStatNumber()
{
    const QList<AreaResponse> &list = m_areas.items();
    // Entry k of the list (after the all entry) counts at position k - 1.
    for (int i = 1; i < list.size(); ++i) {
        const AreaCounts counts = TableUtils::countsOf(list.at(i));
        // An answer may hold more areas than were asked for. With 20 places and i = 21, both lists
        // grow to 21, so index 20 becomes valid.
        if (i - 1 >= m_usingCountByArea.size()) {
            m_usingCountByArea.resize(i, 0);
            m_emptyCountByArea.resize(i, 0);
        }
        m_usingCountByArea[i - 1] = counts.busy;
        m_emptyCountByArea[i - 1] = counts.free;
    }
    // The totals are rebuilt from zero, so counting the same list again does not add to them.
    m_usingTotal = 0;
    m_emptyTotal = 0;
    for (const int n : std::as_const(m_usingCountByArea))
        m_usingTotal += n;
    for (const int n : std::as_const(m_emptyCountByArea))
        m_emptyTotal += n;
    Q_EMIT countsChanged();
}

// Returns a copy, which stays valid when a reload replaces the list. A table without an id never
// matches, not even for 0.
std::optional<TableResponse> TableCtrl::tableById(qint64 tableId) const
{
    for (const AreaResponse &area : m_areas.items()) {
        for (const TableResponse &table : area.units) {
            if (table.id == tableId)
                return table;
        }
    }
    return std::nullopt;
}

void TableCtrl::tapTable(qint64 areaId, qint64 tableId)
{
    const std::optional<TableResponse> table = tableById(tableId);
    if (!table)
        return;
    // getTable goes first because funcOnTapTable and the order screen it may open work from the
    // selected table stored there.
    getTable(areaId, *table);
    funcOnTapTable(table->isBusy(), areaId, *table);
}

void TableCtrl::continueBill(int row)
{
    // The bills may have been emptied or replaced since the dialog was drawn, so the row is
    // checked against the current list.
    if (row < 0 || row >= m_tableBills.size())
        return;
    viewOrderDetail(m_tableBills.at(row).id.value_or(0));
}

void TableCtrl::selectArea(qint64 areaId)
{
    // Both ids move together, so the picker's highlight agrees with the area on screen.
    setSelectedAreaId(areaId);
    setFilterAreaId(areaId);
}

void TableCtrl::openAreaForm(qint64 areaId)
{
    AreaFormSheets::openAreaForm(m_ui, *this, areaId);
}

void TableCtrl::openTableForm(qint64 areaId, qint64 tableId)
{
    AreaFormSheets::openTableForm(m_ui, *this, areaId, tableId);
}

void TableCtrl::pickFormArea()
{
    AreaFormSheets::pickFormArea(m_ui, *this);
}

// For the list {all, 5, 9} with 9 highlighted, the result is 2, and from the menu area 9 is then
// shown. With 0 highlighted the menu gets 0 and the table form gets -1. getIndexOfAreaById would
// not do here, since it also answers 0 for an area that is gone.
int TableCtrl::applyFilter(bool isFromTableForm)
{
    const qint64 highlighted = m_filterAreaId;
    const QList<AreaResponse> &list = m_areas.items();
    const auto at = std::find_if(
        list.cbegin(), list.cend(), [highlighted](const AreaResponse &a) { return a.id == highlighted; });
    // A highlighted area that is gone closes the picker without a result, never on "all".
    if (at == list.cend())
        return -1;
    const int position = int(at - list.cbegin());
    // A new table needs a real area: the form's picker refuses the all entry.
    if (isFromTableForm)
        return position > 0 ? position : -1;
    setSelectedAreaId(highlighted);
    return position;
}

QString TableCtrl::areaFreeText(qint64 areaId) const
{
    // Unlike shownEmptyCount, the all entry and an unknown area give 0 here, not the total.
    const int position = getIndexOfAreaById(areaId) - 1;
    const int free
        = areaId != 0 && position >= 0 && position < m_emptyCountByArea.size() ? m_emptyCountByArea.at(position) : 0;
    return m_tr.t(QStringLiteral("table_empty"), {{QStringLiteral("amount"), TableUtils::twoDigits(free)}});
}

} // namespace qorv
