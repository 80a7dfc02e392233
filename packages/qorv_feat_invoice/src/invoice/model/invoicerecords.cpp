/*
 * Builds the bodies of the edit and mail requests from an invoice the back-end sent, copying its
 * values unchanged and adding the new date or the cleaned address list.
 */
#include "invoiceeditrequest.h"
#include "invoicemailrequest.h"
#include "invoiceresponse.h"

namespace qorv::invoice {

InvoiceEditRequest InvoiceEditRequest::redated(const InvoiceResponse &invoice, const QString &arisingDate)
{
    InvoiceEditRequest r;
    r.id = invoice.id;
    r.customerId = invoice.customerId;
    r.arisingDate = arisingDate;
    r.paymentMethod = invoice.paymentMethod;
    r.discountAmount = invoice.discountAmount;
    r.totalPreTax = invoice.totalPreTax;
    r.vatRate = invoice.vatRate;
    r.vatAmount = invoice.vatAmount;
    r.totalAmount = invoice.totalAmount;
    r.amount = invoice.amount;
    return r;
}

InvoiceMailRequest InvoiceMailRequest::of(const InvoiceResponse &invoice, const QStringList &emails)
{
    QStringList trimmed;
    for (const QString &e : emails) {
        const QString t = e.trimmed();
        if (!t.isEmpty())
            trimmed.append(t);
    }
    // Three entries of which one is blank give two addresses and one comma; with no usable entry
    // the text is empty.
    return {invoice.id, invoice.ikey, trimmed.join(QLatin1Char(','))};
}

} // namespace qorv::invoice
