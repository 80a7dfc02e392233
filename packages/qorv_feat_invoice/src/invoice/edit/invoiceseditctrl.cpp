/*
 * Keeps the invoice form mostly as text and turns it into the save request. importInvoice() fills
 * the fields from an invoice, the setters change them and signal the page, and saveData() parses
 * them back into m_request. Money is stored formatted, so a number is read from it through
 * CurrencyUtils. importInvoice() has to run before saveData(), because it is what gives the
 * request its id.
 */
#include "invoiceseditctrl.h"

#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

namespace qorv::invoice {

namespace {

/// Money as the form shows it: the typed number reformatted with its group separators.
QString asMoney(const QString &text)
{
    // Parsing before formatting brings every input to one form, so the setters can compare it with
    // the stored text and stop when nothing changed.
    return CurrencyUtils::formatCurrencyForeign(CurrencyUtils::formatNumberCurrency(text));
}

} // namespace

QStringList InvoicesEditCtrl::paymentOptions()
{
    return {QStringLiteral("bills_money"), QStringLiteral("bills_banking"), QStringLiteral("bills_other")};
}

QString InvoicesEditCtrl::paymentMethodText() const
{
    if (m_paymentIndex == kOther)
        return m_otherMethod;
    // The index is always 0 to 2: importInvoice() sets one of the constants and
    // choosePaymentMethod() refuses other values. The order of paymentOptions() must therefore
    // follow the constants.
    return m_tr.t(paymentOptions().at(m_paymentIndex));
}

void InvoicesEditCtrl::setOtherMethod(const QString &text)
{
    if (m_otherMethod == text)
        return;
    m_otherMethod = text;
    Q_EMIT paymentChanged();
}

void InvoicesEditCtrl::setTotalPreTax(const QString &text)
{
    const QString money = asMoney(text);
    if (m_totalPreTax == money)
        return;
    m_totalPreTax = money;
    // With 100000 before tax and 8000 VAT the total becomes 108000. A total typed by hand is
    // overwritten here, and so it lasts only until one of these two amounts changes.
    updateTotalAmount();
    Q_EMIT moneyChanged();
}

void InvoicesEditCtrl::setVatAmount(const QString &text)
{
    const QString money = asMoney(text);
    if (m_vatAmount == money)
        return;
    m_vatAmount = money;
    updateTotalAmount();
    Q_EMIT moneyChanged();
}

void InvoicesEditCtrl::setTotalAmount(const QString &text)
{
    const QString money = asMoney(text);
    if (m_totalAmount == money)
        return;
    m_totalAmount = money;
    Q_EMIT moneyChanged();
}

void InvoicesEditCtrl::updateTotalAmount()
{
    const double sum
        = CurrencyUtils::formatNumberCurrency(m_totalPreTax) + CurrencyUtils::formatNumberCurrency(m_vatAmount);
    m_totalAmount = CurrencyUtils::formatCurrencyForeign(sum);
    Q_EMIT moneyChanged();
}

void InvoicesEditCtrl::setCustomer(const CustomerResponse &customer)
{
    m_customer = customer;
    Q_EMIT customerChanged();
}

void InvoicesEditCtrl::setArisingDate(const QString &text)
{
    if (m_arisingDate == text)
        return;
    m_arisingDate = text;
    Q_EMIT arisingDateChanged();
}

void InvoicesEditCtrl::setSaving(bool on)
{
    if (m_saving == on)
        return;
    m_saving = on;
    Q_EMIT isSavingChanged();
}

void InvoicesEditCtrl::importInvoice(const InvoiceResponse &invoice)
{
    // The members are set directly, not through the setters, so the invoice's own total is kept
    // instead of being computed again. The signals wait until all fields are filled, so a listener
    // never reads a half-filled form.
    m_invoice = invoice;
    m_request = InvoiceEditRequest{};
    m_request.id = invoice.id;
    m_request.customerId = invoice.customerId;
    // The invoice holds the method as text, so it is compared with the translated words; a text
    // that matches neither, an empty one included, counts as the typed method.
    if (invoice.paymentMethod == m_tr.t(QStringLiteral("invoiceEdit_money")))
        m_paymentIndex = kCash;
    else if (invoice.paymentMethod == m_tr.t(QStringLiteral("invoiceEdit_banking")))
        m_paymentIndex = kBanking;
    else
        m_paymentIndex = kOther;
    // The typed method starts as the invoice's, whatever the option.
    m_otherMethod = invoice.paymentMethod;
    CustomerResponse buyer;
    buyer.type = 1;
    buyer.name = invoice.customerName;
    buyer.id = invoice.customerId;
    m_customer = buyer;
    m_arisingDate = invoice.arisingDate;
    m_amount = CurrencyUtils::formatCurrencyForeign(invoice.amount);
    m_discount = CurrencyUtils::formatCurrencyForeign(invoice.discountAmount);
    m_totalAmount = CurrencyUtils::formatCurrencyForeign(invoice.totalAmount);
    m_totalPreTax = CurrencyUtils::formatCurrencyForeign(invoice.totalPreTax);
    m_vatAmount = CurrencyUtils::formatCurrencyForeign(invoice.vatAmount);
    // A negative rate (not subject, not calculated, typed, none chosen) is saved as 0, as the
    // editor has always sent it.
    m_vatRate = invoice.vatRate >= 0 ? invoice.vatRate : 0;
    // Also announces the VAT rate, whose property notifies through this signal.
    Q_EMIT customerChanged();
    Q_EMIT arisingDateChanged();
    Q_EMIT paymentChanged();
    Q_EMIT moneyChanged();
}

void InvoicesEditCtrl::saveData()
{
    m_request.customerId = m_customer.id;
    m_request.arisingDate = m_arisingDate;
    m_request.paymentMethod = m_paymentIndex == kOther ? m_otherMethod : m_tr.t(paymentOptions().at(m_paymentIndex));
    // The amount and the discount have no setter here, so they go back as imported, after a pass
    // through their formatted text.
    m_request.amount = CurrencyUtils::formatNumberCurrency(m_amount);
    m_request.discountAmount = CurrencyUtils::formatNumberCurrency(m_discount);
    m_request.totalAmount = CurrencyUtils::formatNumberCurrency(m_totalAmount);
    m_request.totalPreTax = CurrencyUtils::formatNumberCurrency(m_totalPreTax);
    m_request.vatAmount = CurrencyUtils::formatNumberCurrency(m_vatAmount);
    m_request.vatRate = m_vatRate;
}

bool InvoicesEditCtrl::choosePaymentMethod(int index)
{
    if (index < kCash || index > kOther)
        return false;
    // Tests the text already stored, so the sheet has to set otherMethod before it confirms option
    // 2. On a refusal the earlier choice stays; choosing the current option again returns true
    // without a signal.
    if (index == kOther && m_otherMethod.trimmed().isEmpty()) {
        showSnackBar(QStringLiteral("invoiceEdit_paymentMethodValidate"), 2000, false);
        return false;
    }
    if (m_paymentIndex != index) {
        m_paymentIndex = index;
        Q_EMIT paymentChanged();
    }
    return true;
}

} // namespace qorv::invoice
