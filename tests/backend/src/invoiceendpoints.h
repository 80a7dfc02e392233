#pragma once

#include "demostore.h"
#include "routetable.h"

#include <QJsonObject>

namespace qorv::backend {

/// The electronic invoices of the token's store (the collection "invoice"). Every paid bill of
/// the store becomes an invoice the first time the invoices are asked for: not numbered, not yet
/// sent to the tax authority (`no`, `status` and `taxCheckStatus` null), dated the bill's day.
///   GET  "/api/client/page/invoice/get-with-paging": taxCheckStatus (empty: every invoice), page,
///        size, customerName (matched without case or accents against the buyer's name, or equal
///        to the invoice number), fromDate and toDate ("yyyy-MM-dd", either may be empty); newest
///        invoice date first, then the highest id.
///   GET  "/api/client/page/invoice/by-id/{id}".
///   PUT  "/api/client/page/invoice/modify/{id}": the ten values of the edit body; an invoice that
///        has a number or a tax check can no longer change, and the date must read "dd/MM/yyyy".
///   POST "/api/client/page/invoice/publish": a JSON array of {invoiceId, invoiceIKey}; all of
///        them are published or none: each must exist with that key, be unpublished and be dated
///        today or later (an older one is refused with its reason). A published invoice gets the
///        store's next number, status 1 and taxCheckStatus -1 (being checked). Answers data true.
///   POST "/api/client/page/invoice/send-mail": {invoiceId, ikey, emails}; at least one address.
///   GET  "/api/client/page/invoice/view-pdf": invoiceId and ikey; data is the PDF of
///        data/invoice_sample.pdf as Base64 text, null for an invoice the store does not have.
/// Mails sent are kept in the collection "invoice_mail" ({invoiceId, ikey, emails}).
class InvoiceEndpoints
{
public:
    static inline const QString invoiceCollection = QStringLiteral("invoice");
    static inline const QString mailCollection = QStringLiteral("invoice_mail");
    /// The template symbol every stand-in invoice carries.
    static inline const QString demoPattern = QStringLiteral("1C26TAA");

    static void add(RouteTable &routes, DemoStore &store);

    /// Makes the invoices of the store's paid bills that have none yet.
    static void invoiceBills(DemoStore &store, qint64 comId);
    /// Test hook: stores an invoice of `comId` from `fields` over an unpublished invoice's
    /// defaults (an id is assigned when missing); returns it as stored.
    static QJsonObject seed(DemoStore &store, qint64 comId, const QJsonObject &fields);
    /// The fixture PDF's bytes.
    [[nodiscard]] static QByteArray samplePdf();

private:
    static Reply page(DemoStore &store, const Call &call);
    static Reply byId(DemoStore &store, const Call &call);
    static Reply modify(DemoStore &store, const Call &call);
    static Reply publish(DemoStore &store, const Call &call);
    static Reply sendMail(DemoStore &store, const Call &call);
    static Reply viewPdf(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
