/*
 * Holds the state the cash-book views read and derives rows, texts and day sums from it. Taps are
 * checked here and handed to the virtual load and open methods; a successful answer comes back
 * through takeAnswer, which stores it, signals and redraws. The setters store a value before
 * signalling, because the views read the getters again on the signal. Day sums cover loaded
 * entries only, while the three period totals come from the last answer.
 */
#include "receiptpaymentctrl.h"

#include "receiptpaymenttabs.h"

#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

namespace qorv::receiptpayment {

namespace {
// Cuts a back-end text to its day: "2024-05-03 08:15" and "2024-05-03 19:40" both give
// "2024-05-03" and so count as one day.
QString dayOf(const QString &date)
{
    return date.left(10);
}
} // namespace

ReceiptPaymentCtrl::ReceiptPaymentCtrl(const Services &services, QObject *parent)
    : BaseSearchAppbarController(services, parent)
    , m_rows(m_tr)
    , m_dateFilterName(m_tr.t(QStringLiteral("receiptPayment_thisMonth")))
{
}

QVariantList ReceiptPaymentCtrl::tabs() const
{
    return ReceiptPaymentTabs::toVariantList(m_listFilterMode);
}

int ReceiptPaymentCtrl::tabIndex() const
{
    // The all tab has no type, and two empty optionals compare equal, so it is found like the
    // others. With no match, or before the tabs are built, the index is 0.
    for (qsizetype i = 0; i < m_listFilterMode.size(); ++i) {
        if (m_listFilterMode.at(i).type == m_request.type)
            return int(i);
    }
    return 0;
}

QString ReceiptPaymentCtrl::balance() const
{
    const double value = m_model ? m_model->balance() : 0.0;
    return CurrencyUtils::formatCurrencyForeign(value) + m_tr.t(QStringLiteral("receiptPayment_vnd"));
}

QString ReceiptPaymentCtrl::totalReceive() const
{
    return CurrencyUtils::formatCurrencyForeign(m_model ? m_model->receiptAmount : 0.0)
        + m_tr.t(QStringLiteral("receiptPayment_vnd"));
}

QString ReceiptPaymentCtrl::totalPayment() const
{
    return CurrencyUtils::formatCurrencyForeign(m_model ? m_model->paymentAmount : 0.0)
        + m_tr.t(QStringLiteral("receiptPayment_vnd"));
}

int ReceiptPaymentCtrl::getTotalGroup(const QString &date) const
{
    const QString day = dayOf(date);
    int n = 0;
    for (const ReceiptPaymentItem &e : m_listReceiptPayment) {
        if (dayOf(e.date) == day)
            ++n;
    }
    return n;
}

double ReceiptPaymentCtrl::getTotalAmountHeader(const ReceiptPaymentItem &item, bool isPayment) const
{
    const QString day = dayOf(item.date);
    double sum = 0;
    for (const ReceiptPaymentItem &e : m_listReceiptPayment) {
        if (dayOf(e.date) == day && e.isPayment() == isPayment)
            sum += e.amount;
    }
    return sum;
}

void ReceiptPaymentCtrl::onTapTab(int index)
{
    if (index < 0 || index >= m_listFilterMode.size())
        return;
    // A tap on the tab already selected still reloads: setType returns early, the load does not.
    getFilter(m_listFilterMode.at(index).type);
}

void ReceiptPaymentCtrl::tapDay(int row)
{
    if (row < 0 || row >= m_rows.count() || !m_rows.rows().at(row).isHeader)
        return;
    const QString key = m_rows.rows().at(row).dayKey;
    if (key.isEmpty())
        return;
    if (m_listExpandedDate.contains(key))
        m_listExpandedDate.removeAll(key);
    else
        m_listExpandedDate.append(key);
    redraw();
}

void ReceiptPaymentCtrl::tapEntry(int row)
{
    if (row < 0 || row >= m_rows.count() || m_rows.rows().at(row).isHeader)
        return;
    // The entry is passed by value, so it outlives a redraw of the rows while the form opens.
    navToEditReceiptPayment(m_rows.rows().at(row).entry);
}

void ReceiptPaymentCtrl::setListFilterMode(QList<ReceiptFilterMode> tabs)
{
    if (tabs == m_listFilterMode)
        return;
    m_listFilterMode = std::move(tabs);
    Q_EMIT tabsChanged();
    // tabIndex is notified by typeChanged and depends on the order of the tabs, so new tabs must
    // raise it too.
    Q_EMIT typeChanged();
}

void ReceiptPaymentCtrl::setType(std::optional<int> type)
{
    if (m_request.type == type)
        return;
    m_request.type = type;
    Q_EMIT typeChanged();
    // The day totals keep their place under the all tab only.
    redraw();
}

void ReceiptPaymentCtrl::setPeriod(DateFilterModel model)
{
    m_fromDateFilter = model.fromDate;
    m_toDateFilter = model.toDate;
    m_dateFilterName = model.name;
    // Moved last, since the lines above still read the model.
    m_dateFilterModel = std::move(model);
    Q_EMIT periodChanged();
}

void ReceiptPaymentCtrl::takeAnswer(const ReceiptPaymentModel &answer, bool append)
{
    // Taken before the list changes, so entriesChanged is raised only when the list turns from
    // empty to filled or back.
    const bool hadEntries = hasEntries();
    m_model = answer;
    if (append)
        m_listReceiptPayment.append(answer.receiptPaymentList);
    else
        m_listReceiptPayment = answer.receiptPaymentList;
    Q_EMIT totalsChanged();
    if (hadEntries != hasEntries())
        Q_EMIT entriesChanged();
    redraw();
}

void ReceiptPaymentCtrl::redraw()
{
    m_rows.show(ReceiptPaymentDayModel::build(
        m_listReceiptPayment, m_listExpandedDate, isSearching(), !m_request.type.has_value(), m_tr));
}

} // namespace qorv::receiptpayment
