#pragma once

#include "demostore.h"
#include "routetable.h"

#include <QJsonObject>

#include <map>
#include <optional>
#include <utility>

namespace qorv::backend {

/// The bills of the token's store, behind the token (the collection "bill", empty at start):
///   POST "/api/client/page/bill/create", "/api/client/page/bill/update": the bill record with its
///        37 keys, each line's 38 and the payment's 12 in their order (BillContract); a body that
///        breaks it is refused with the breach as the reason. Answer: the stored bill.
///   GET  "/api/client/page/bill/by-id/{id}", "/api/client/page/bill/get-with-paging" (page, size,
///        sort, keyword, status, fromDate, toDate; rows of the bills list, newest first),
///        "/api/client/page/bill/check-bill-update" (billId, comId, billCode in the query).
///   PUT  "/api/client/page/bill/done-by-id" (pays a saved bill), "/api/client/page/bill/cancel-by-id"
///        (cancels a saved one), "/api/client/page/bill/complete/cancel-by-id" (cancels a paid one),
///        "/api/client/page/bill/complete/return-by-id" (records a return).
///   POST "/api/client/page/bill/pay-off-debt".
///   GET  "/api/client/page/invoice/check-status-by-bill-id/{id}": no e-invoice published yet.
/// A stored bill has an id, a code "HD" + number counted per store, the store and creator of the
/// session, its create time, a payment with the bill's id, and ids on its lines. A line with a
/// processing area counts its quantity as told to the kitchen at every save. A create whose
/// taxAuthorityCode, status, total and lines equal a stored bill's is a resent request: it answers
/// the stored bill (the all-zero code of a store without a real one never matches).
/// A return records each line given back in the bill's productReturns; it is refused when a line
/// would come back more often than it was bought (over every return of the bill). The same lines
/// as the bill's last return, with the bill not read (by-id) since, are a resent return: answered
/// as taken, stored once.
class BillEndpoints
{
public:
    static inline const QString billCollection = QStringLiteral("bill");

    static void add(RouteTable &routes, DemoStore &store);

    /// Test hook: stores a bill of `comId` as a create by `userId` would (ids, code, payment,
    /// kitchen counters), from `fields` over a saved bill's defaults; returns it as stored.
    static QJsonObject seed(DemoStore &store, qint64 comId, qint64 userId, const QJsonObject &fields);
    /// A bill with every key of the bill record at its default: status 0, an empty payment.
    [[nodiscard]] static QJsonObject blankBill();
    /// A line with every key of the bill line at its default, selling `quantity` at `unitPrice`.
    [[nodiscard]] static QJsonObject blankLine(qint64 productProductUnitId, double quantity, double unitPrice);

private:
    static Reply create(DemoStore &store, const Call &call);
    static Reply update(DemoStore &store, const Call &call);
    static Reply byId(DemoStore &store, const Call &call);
    static Reply page(DemoStore &store, const Call &call);
    static Reply checkUpdate(DemoStore &store, const Call &call);
    static Reply done(DemoStore &store, const Call &call);
    static Reply cancel(DemoStore &store, const Call &call);
    static Reply cancelCompleted(DemoStore &store, const Call &call);
    /// Cancels the bill of a {billId, ...} body when it is in `from`; any other state is refused
    /// with its (reason, code) of `refusals`.
    static Reply cancelFrom(
        DemoStore &store, const Call &call, qint64 from, const std::map<qint64, std::pair<QString, QString>> &refusals);
    static Reply payOffDebt(DemoStore &store, const Call &call);
    static Reply returnLines(DemoStore &store, const Call &call);
    static Reply invoiceStatus(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
