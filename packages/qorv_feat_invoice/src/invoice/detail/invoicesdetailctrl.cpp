/*
 * Turns one loaded invoice into the texts, badges and button labels the detail page shows.
 * setInvoice() is the way in: it fills the line model and the invoice, then signals once, and the
 * getters compute their answers from those two on each call. Until an invoice is there, they fall
 * back to null, empty maps or zero amounts. Load failure and busy state are kept apart from the
 * invoice, each with its own signal.
 */
#include "invoicesdetailctrl.h"

#include "list/invoicestatusbadge.h"

#include "platform/record/recordio.h"
#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

#include <cmath>

namespace qorv::invoice {

namespace {

// QML sees a real null here; an invalid QVariant would arrive as undefined.
QVariant orNull(const std::optional<int> &value)
{
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

} // namespace

// Normally the e-mail state is shared between invoices; a null one is replaced by a state of this
// controller's own, so `m_email` is never null.
InvoicesDetailCtrl::InvoicesDetailCtrl(
    qint64 id, std::shared_ptr<InvoiceEmailState> email, const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_id(id)
    , m_email(email ? std::move(email) : std::make_shared<InvoiceEmailState>())
{
}

QVariantMap InvoicesDetailCtrl::invoiceMap() const
{
    return m_invoice ? rec::toVariantMap(*m_invoice) : QVariantMap();
}

// Null both before the load and for an invoice that has no status.
QVariant InvoicesDetailCtrl::status() const
{
    return m_invoice ? orNull(m_invoice->status) : QVariant::fromValue(nullptr);
}

QVariant InvoicesDetailCtrl::taxCheckStatus() const
{
    return m_invoice ? orNull(m_invoice->taxCheckStatus) : QVariant::fromValue(nullptr);
}

QVariantMap InvoicesDetailCtrl::statusBadge() const
{
    return m_invoice ? InvoiceStatusBadge::forStatus(m_invoice->status).toMap() : QVariantMap();
}

QVariantMap InvoicesDetailCtrl::taxCheckBadge() const
{
    const auto badge = m_invoice ? InvoiceStatusBadge::forTaxCheck(m_invoice->taxCheckStatus) : std::nullopt;
    return badge ? badge->toMap() : QVariantMap();
}

QString InvoicesDetailCtrl::noText() const
{
    // showNo() guards both dereferences, so it may be true only for a loaded invoice that has a
    // number.
    return showNo() ? QString::number(*m_invoice->no) : QString();
}

QString InvoicesDetailCtrl::money(double value) const
{
    return CurrencyUtils::formatCurrencyForeign(value) + m_tr.t(QStringLiteral("bills_vnd"));
}

QString InvoicesDetailCtrl::totalBillLabel() const
{
    // Counts the lines shown, not those received: 3 lines of which 1 is a default line read "(2)".
    return m_tr.t(QStringLiteral("invoice_totalBill")) + QStringLiteral(" (") + QString::number(m_lines.count())
        + QLatin1Char(')');
}

QString InvoicesDetailCtrl::amountText() const
{
    return money(m_invoice ? m_invoice->amount : 0);
}

QString InvoicesDetailCtrl::discountText() const
{
    // The fraction is cut, not rounded; a discount shows with its minus sign.
    const double whole = m_invoice ? std::trunc(m_invoice->discountAmount) : 0;
    // The sign is decided on the cut value: 1500.7 shows as 1500 with a minus, while 0.6 becomes 0
    // and shows none.
    const QString text = money(std::abs(whole));
    return whole != 0 ? QLatin1Char('-') + text : text;
}

QString InvoicesDetailCtrl::totalPreTaxText() const
{
    return money(m_invoice ? m_invoice->totalPreTax : 0);
}

QString InvoicesDetailCtrl::vatText() const
{
    // Cut like the discount, so 99.9 counts as 99; the other amounts reach the formatter with
    // their fraction.
    return money(m_invoice ? std::trunc(m_invoice->vatAmount) : 0);
}

QString InvoicesDetailCtrl::totalText() const
{
    return money(m_invoice ? m_invoice->totalAmount : 0);
}

bool InvoicesDetailCtrl::showOutlined() const
{
    // The outlined button is missing in one case only: an invoice not yet sent whose method is the
    // token.
    if (!isNotSent())
        return true;
    return invoiceMethod() != kInvoiceMethodToken;
}

QString InvoicesDetailCtrl::outlinedText() const
{
    if (isNotSent())
        return QStringLiteral("invoice_edit");
    // Returns a translation key, not a text. Reaching this line requires a loaded invoice; a
    // missing status does not equal 0 and so gives the e-mail label.
    return m_invoice->status == 0 ? QStringLiteral("invoice_releaseTitle") : QStringLiteral("invoice_sendEmail");
}

QString InvoicesDetailCtrl::filledText() const
{
    return isNotSent() ? QStringLiteral("invoice_releaseTitle") : QStringLiteral("invoice_viewInvoice");
}

QString InvoicesDetailCtrl::lineQuantityText(int row) const
{
    // Notes have no quantity, so they get an empty text, as does a row out of range.
    if (row < 0 || row >= m_lines.count() || m_lines.at(row).isNote())
        return {};
    const ProductInvoice &line = m_lines.at(row);
    QString text = m_tr.t(QStringLiteral("report_product_profit_stats_title_quantity")) + QStringLiteral(": ")
        + CurrencyUtils::formatCurrencyForeign(line.quantity);
    // A quantity of 2 with the unit "kg" ends in ": 2 (kg)"; without a unit the brackets are
    // dropped too.
    if (!line.unit.isEmpty())
        text += QStringLiteral(" (") + line.unit + QLatin1Char(')');
    return text;
}

QString InvoicesDetailCtrl::lineAmountText(int row) const
{
    if (row < 0 || row >= m_lines.count() || m_lines.at(row).isNote())
        return {};
    return CurrencyUtils::formatCurrency(m_lines.at(row).totalAmount);
}

QList<ProductInvoice> InvoicesDetailCtrl::shownLines(const InvoiceResponse &invoice) const
{
    // Default lines are recognised by their code being equal to the translated text of the key, so
    // the comparison depends on the language in use.
    const QString defaultCode = m_tr.t(kDefaultLineKey);
    QList<ProductInvoice> shown;
    for (const ProductInvoice &line : invoice.invoiceProducts) {
        if (line.code != defaultCode)
            shown.append(line);
    }
    return shown;
}

void InvoicesDetailCtrl::setInvoice(InvoiceResponse invoice)
{
    // The lines are taken before the move empties `invoice`, and both members are set before the
    // signal, so a handler finds them in agreement.
    m_lines.setItems(shownLines(invoice));
    m_invoice = std::move(invoice);
    Q_EMIT invoiceChanged();
}

void InvoicesDetailCtrl::setLoadFailed(bool failed, const QString &reason)
{
    // A new reason for the same failure still counts as a change and is signalled.
    if (m_loadFailed == failed && m_loadError == reason)
        return;
    m_loadFailed = failed;
    m_loadError = reason;
    Q_EMIT loadStateChanged();
}

void InvoicesDetailCtrl::setBusy(bool on)
{
    if (m_busy == on)
        return;
    m_busy = on;
    Q_EMIT isBusyChanged();
}

} // namespace qorv::invoice
