/*
 * Keeps the state the invoice list shows and turns row taps into operations that a subclass
 * supplies. The subclass reports back through the protected setters, which emit their signal only
 * when the value really changes. The selection and the open detail are held twice, here for the
 * properties and in the section model for the rows, so both must change through setSelection and
 * setDetailInvoiceId to stay in step.
 */
#include "invoicesctrl.h"

#include "platform/tr/tr.h"

#include <algorithm>

namespace qorv::invoice {

namespace {
// One tab: the status it stands for, its translation key and its icon name. tabs() and
// tabStatuses() both walk the same table, so a position means the same tab in each.
struct Tab
{
    int status;
    const char *key;
    const char *icon;
};
// The tab order is this table's order.
constexpr Tab kTabs[] = {
    {InvoicesCtrl::kAllStatus, "invoice_all", "clear_all"},
    {0, "invoice_invoiceStatusNotYetPublish", "upload"},
    {-1, "invoice_invoiceStatusChecking", "refresh"},
    {1, "invoice_invoiceStatusBillValid", "check_circle"},
    {-2, "invoice_invoiceStatusBillNotValid", "cancel"},
};
} // namespace

InvoicesCtrl::InvoicesCtrl(const Services &services, QObject *parent)
    : BaseSearchAppbarController(services, parent)
{
}

QVariantList InvoicesCtrl::tabs()
{
    QVariantList out;
    for (const Tab &t : kTabs) {
        out.append(QVariantMap{{QStringLiteral("status"), t.status}, {QStringLiteral("text"), QLatin1String(t.key)},
            {QStringLiteral("icon"), QLatin1String(t.icon)}});
    }
    return out;
}

QList<int> InvoicesCtrl::tabStatuses()
{
    QList<int> out;
    for (const Tab &t : kTabs)
        out.append(t.status);
    return out;
}

QVariant InvoicesCtrl::selectionStateValue() const
{
    // An unset state goes out as nullptr, which QML sees as null; an invalid QVariant would arrive
    // as undefined instead.
    return m_selectionState ? QVariant(*m_selectionState) : QVariant::fromValue(nullptr);
}

QString InvoicesCtrl::selectAllText() const
{
    // Compares the whole optional, so both an unset state and false give the select-all text;
    // testing only has_value() would offer to unselect as soon as selecting starts.
    const QString key = m_selectionState == std::optional<bool>(true) ? QStringLiteral("productDetail_unSelect")
                                                                      : QStringLiteral("invoice_selectAll");
    return m_tr.t(key) + QStringLiteral(" (") + QString::number(selectedCount()) + QStringLiteral(")");
}

QString InvoicesCtrl::emptyText() const
{
    return m_tr.t(
        m_dateFilterActive ? QStringLiteral("invoice_resultSearch") : QStringLiteral("invoice_invoiceYetCreate"));
}

bool InvoicesCtrl::isSelected(const InvoiceResponse &invoice) const
{
    // Matches by id alone, so an invoice loaded again with other field values still counts as
    // selected.
    return std::any_of(m_selectedInvoices.cbegin(), m_selectedInvoices.cend(),
        [&](const InvoiceResponse &s) { return s.id == invoice.id; });
}

void InvoicesCtrl::onTapInvoice(int row)
{
    if (row < 0 || row >= m_invoices.count())
        return;
    // Held by value, so the reference handed to selectInvoice stays valid even if the model's rows
    // change during the call.
    const InvoiceResponse invoice = m_invoices.atRow(row);
    // Browsing returns before the isSelectable test, so an invoice that can't be selected still
    // opens its detail.
    if (!selectionMode()) {
        goToInvoiceDetail(invoice.id);
        return;
    }
    if (invoice.isSelectable())
        selectInvoice(invoice);
}

void InvoicesCtrl::onToggleInvoice(int row)
{
    if (row < 0 || row >= m_invoices.count())
        return;
    const InvoiceResponse invoice = m_invoices.atRow(row);
    if (invoice.isSelectable())
        selectInvoice(invoice);
}

void InvoicesCtrl::setTab(int index)
{
    const QList<int> statuses = tabStatuses();
    if (index < 0 || index >= statuses.size() || (index == m_tabIndex && statuses.at(index) == m_tabStatus))
        return;
    // Index and status share one signal, so both are set before it goes out; a binding never sees
    // the new index with the old status.
    m_tabIndex = index;
    m_tabStatus = statuses.at(index);
    Q_EMIT tabChanged();
}

void InvoicesCtrl::setCanLoadMore(bool on)
{
    if (on == m_canLoadMore)
        return;
    m_canLoadMore = on;
    Q_EMIT canLoadMoreChanged();
}

void InvoicesCtrl::setDateFilterActive(bool on)
{
    if (on == m_dateFilterActive)
        return;
    m_dateFilterActive = on;
    Q_EMIT dateFilterActiveChanged();
}

void InvoicesCtrl::setSelection(std::optional<bool> state, QList<InvoiceResponse> selected)
{
    QSet<qint64> ids;
    for (const InvoiceResponse &i : selected)
        ids.insert(i.id);
    // Compared before the move below, which leaves selected without its contents; the ids are
    // gathered earlier for the same reason.
    const bool same = state == m_selectionState && selected == m_selectedInvoices;
    m_selectionState = state;
    m_selectedInvoices = std::move(selected);
    // The model receives the ids even when the selection is the same; only the signal depends on a
    // change.
    m_invoices.setSelectedIds(ids);
    if (!same)
        Q_EMIT selectionChanged();
}

void InvoicesCtrl::setDetailInvoiceId(qint64 id)
{
    // Comes before the early return, so the model is given the id even when it equals the current
    // one.
    m_invoices.setDetailId(id);
    if (id == m_detailInvoiceId)
        return;
    m_detailInvoiceId = id;
    Q_EMIT detailChanged();
}

void InvoicesCtrl::setPublishing(bool on)
{
    if (on == m_isPublishing)
        return;
    m_isPublishing = on;
    Q_EMIT isPublishingChanged();
}

} // namespace qorv::invoice
