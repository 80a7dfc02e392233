/*
 * Answers the kitchen view's button presses and keeps the tab, view-type and completion-list state
 * the view binds to. A press comes in as row numbers, is checked against the current list and goes
 * on as a copy of the entry to completeEntry, which the subclass supplies. The protected setters
 * are the subclass's way to change that state; each one signals a real change and stays quiet
 * otherwise.
 */
#include "processingctrl.h"

#include "platform/record/recordio.h"
#include "platform/tr/tr.h"

namespace qorv {

QVariantList ProcessingCtrl::listFilterVariant() const
{
    QVariantList out;
    for (const ProcessingFilterModel &tab : m_listFilter)
        out << rec::toVariantMap(tab);
    return out;
}

QVariantList ProcessingCtrl::viewTypes() const
{
    const auto entry = [this](int type, const char *key) {
        return QVariantMap{{QStringLiteral("type"), type}, {QStringLiteral("label"), m_tr.t(QString::fromLatin1(key))}};
    };
    return {entry(ProcessingCodes::kByEntry, "processing_priority"),
        entry(ProcessingCodes::kByDish, "processing_dishPriority"),
        entry(ProcessingCodes::kByTable, "processing_tablePriority")};
}

ProcessingListModel &ProcessingCtrl::listOf(int status)
{
    return status == ProcessingCodes::kWaiting ? m_listProcessing : m_listCompletion;
}

void ProcessingCtrl::complete(int row, int action, int whichList)
{
    const ProcessingListModel &list = listOf(whichList);
    // The view's row may be stale after a reload: with 3 rows, 0 to 2 pass, while -1 or 3 does
    // nothing.
    if (row < 0 || row >= list.count())
        return;
    // completeEntry takes the entry by value, so a reload that clears the list while the request
    // runs cannot pull it away.
    completeEntry(list.at(row), action);
}

void ProcessingCtrl::completeDish(int row, int dish, int action)
{
    if (row < 0 || row >= m_listProcessing.count())
        return;
    const ProcessingModel &group = m_listProcessing.at(row);
    if (dish < 0 || dish >= group.areaProcessing.size())
        return;
    // A dish of a table group is an entry of its own, in the group's state.
    ProcessingModel entry = group.areaProcessing.at(dish).mapToProcessingModel();
    // completeEntry picks the permission code from this status.
    entry.status = group.status;
    completeEntry(std::move(entry), action);
}

void ProcessingCtrl::completeTable(int row)
{
    if (row < 0 || row >= m_listProcessing.count())
        return;
    completeEntry(m_listProcessing.at(row), CompleteTable);
}

void ProcessingCtrl::setListFilter(QList<ProcessingFilterModel> tabs)
{
    if (tabs == m_listFilter)
        return;
    m_listFilter = std::move(tabs);
    Q_EMIT listFilterChanged();
}

void ProcessingCtrl::setSelectedStatus(int status)
{
    if (status == m_selectedStatus)
        return;
    m_selectedStatus = status;
    Q_EMIT selectedStatusChanged();
}

void ProcessingCtrl::setIndexTab(int viewType)
{
    if (viewType == m_indexTab)
        return;
    m_indexTab = viewType;
    Q_EMIT indexTabChanged();
}

void ProcessingCtrl::setRefreshingSupply(bool on)
{
    if (on == m_refreshingSupply)
        return;
    m_refreshingSupply = on;
    // The three supply flags share this signal, so a change of one makes the view read all three
    // again.
    Q_EMIT supplyStateChanged();
}

void ProcessingCtrl::setLoadingMoreSupply(bool on)
{
    if (on == m_loadingMoreSupply)
        return;
    m_loadingMoreSupply = on;
    Q_EMIT supplyStateChanged();
}

void ProcessingCtrl::setNoMoreDataSupply(bool on)
{
    if (on == m_noMoreDataSupply)
        return;
    m_noMoreDataSupply = on;
    Q_EMIT supplyStateChanged();
}

} // namespace qorv
