#pragma once

#include "demostore.h"
#include "routetable.h"

#include <QDateTime>

#include <utility>

namespace qorv::backend {

/// The cash book of the token's store, behind the token (the collection "receipt_payment",
/// starting empty): receipts (type 0, money in) and payments (type 1, money out).
///   GET  "/api/page/receipt-payment/get-all-transactions" (comId, fromDate, toDate as
///        "yyyy-MM-dd HH:mm" or a bare day, type empty for every type, keyword, page from 0, size):
///        the entries of the period, newest first; the to-date covers its whole last day whatever
///        time it carries. The keyword (trimmed, without case or accents) matches the note, the
///        business type's name, the number, the partner's name, or the digits of the amount. The
///        answer's receiptAmount and paymentAmount total every entry of the query (all pages),
///        receiptPaymentList holds the page;
///   GET  "/api/page/receipt-payment/by-id" (comId, type, id): one entry with every key of the form;
///   POST "/api/page/receipt-payment/create" and PUT ".../update": the form's body. A new entry gets
///        its number ("PT…" for a receipt, "PC…" for a payment); an update keeps the entry's own
///        number and type. Links in a create body are not taken: only the back-end links entries;
///   PUT  "/api/page/receipt-payment/delete" {comId, id, type, no}.
/// Linked entries follow the store's sales and stock: every paid bill of the "bill" collection
/// (status 1) is a receipt of its total less its debt, linked by billId; every warehouse document
/// paid with a payment method is a payment (a receipt of goods) or a receipt (an issue) of its
/// total, linked by rsInOutWardId. They are brought up to date before each request and go when
/// their bill is cancelled or their document deleted.
/// The store is always the token's. Refused with a Vietnamese reason, changing nothing: an unknown
/// entry, a type other than 0 or 1, an amount not above 0, a date that is not one, a business type
/// the store does not have for that type, updating or deleting a linked entry.
class ReceiptPaymentEndpoints
{
public:
    static inline const QString collectionName = QStringLiteral("receipt_payment");
    static inline const QString listPath = QStringLiteral("/api/page/receipt-payment/get-all-transactions");
    static inline const QString byIdPath = QStringLiteral("/api/page/receipt-payment/by-id");
    static inline const QString createPath = QStringLiteral("/api/page/receipt-payment/create");
    static inline const QString updatePath = QStringLiteral("/api/page/receipt-payment/update");
    static inline const QString deletePath = QStringLiteral("/api/page/receipt-payment/delete");

    static void add(RouteTable &routes, DemoStore &store);

    /// Test hook: stores an entry typed in by hand (no link) of `comId` from `fields` over an
    /// entry's defaults (a receipt of 0 now); its number follows its type. Returns it as stored.
    static QJsonObject seed(DemoStore &store, qint64 comId, const QJsonObject &fields);

    /// The store's receipts and payments other than the sales (the entries not linked to a bill:
    /// typed in, or paid with a warehouse document) dated from `from` up to, not including, `to`:
    /// {receipts, payments}. What a shift's other receipts and payments can be read from.
    [[nodiscard]] static std::pair<double, double> otherAmounts(
        DemoStore &store, qint64 comId, const QDateTime &from, const QDateTime &to);

    /// Brings the store's linked entries up to date with its bills and warehouse documents.
    static void syncLinked(DemoStore &store, qint64 comId);

private:
    static Reply list(DemoStore &store, const Call &call);
    static Reply byId(DemoStore &store, const Call &call);
    static Reply save(DemoStore &store, const Call &call, bool create);
    static Reply remove(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
