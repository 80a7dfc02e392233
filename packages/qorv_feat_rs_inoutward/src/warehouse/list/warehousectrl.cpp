/*
 * Keeps the state that the list page shows and signals its changes to the views. Each setter
 * returns early on an unchanged value, so a signal stands for a real change. The subclass fills
 * the tabs, rows and totals, and starts the loads.
 */
#include "warehousectrl.h"

#include "warehousetabs.h"

#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

namespace qorv::warehouse {

WarehouseCtrl::WarehouseCtrl(const Services &services, QObject *parent)
    : BaseSearchAppbarController(services, parent)
    , m_rows(m_tr)
    , m_periodTitle(m_tr.t(QStringLiteral("wareHouse_thisMonth")))
{
}

QVariantList WarehouseCtrl::tabs() const
{
    return WarehouseTabs::toVariantList(m_listFilter);
}

int WarehouseCtrl::tabIndex() const
{
    for (qsizetype i = 0; i < m_listFilter.size(); ++i) {
        if (m_listFilter.at(i).type == m_documentType)
            return int(i);
    }
    return -1;
}

QString WarehouseCtrl::headerAmount() const
{
    // Any type but 1 reads the outward total, and a missing total shows as 0.
    const std::optional<double> amount = m_documentType == 1 ? m_header.inWardAmount : m_header.outWardAmount;
    return CurrencyUtils::formatCurrencyForeign(amount.value_or(0)) + m_tr.t(QStringLiteral("bills_vnd"));
}

void WarehouseCtrl::setDocumentType(int type)
{
    if (m_documentType == type)
        return;
    m_documentType = type;
    Q_EMIT documentTypeChanged();
    // The header's title and amount are picked by type, so they must be read again at once, before
    // new data arrives.
    Q_EMIT headerChanged();
}

void WarehouseCtrl::setPeriod(const QString &title, const QString &start, const QString &end)
{
    if (m_periodTitle == title && m_periodStart == start && m_periodEnd == end)
        return;
    m_periodTitle = title;
    m_periodStart = start;
    m_periodEnd = end;
    Q_EMIT periodChanged();
}

void WarehouseCtrl::setSearchActive(bool on)
{
    if (m_searchActive == on)
        return;
    m_searchActive = on;
    Q_EMIT searchActiveChanged();
}

void WarehouseCtrl::setHighlightedId(qint64 id)
{
    if (m_highlightedId == id)
        return;
    m_highlightedId = id;
    Q_EMIT highlightChanged();
}

} // namespace qorv::warehouse
