#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The voucher check that every online save runs, behind the token:
///   POST "/api/client/page/voucher/check-valid" {customerId, ids}: a page of {id, name,
///        errorMessage}, one per id that is not a known, active, in-date voucher of the token's
///        store (in the order asked, repeats once); an empty page when all may be used.
///   GET "/api/client/page/voucher/get-for-bill" ?customerId&keyword: a page of the store's
///        active, in-date promotions offered to that customer (a promotion with "customerIds"
///        only to those), whose code or name holds the keyword (folded, as every search).
/// The vouchers are the collection "voucher" (seed data/vouchers.json): status 1 is active,
/// startTime and endTime ("yyyy-MM-dd HH:mm:ss") bound its days on the back-end's clock.
class VoucherEndpoints
{
public:
    static inline const QString voucherCollection = QStringLiteral("voucher");

    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply checkValid(DemoStore &store, const Call &call);
    static Reply getForBill(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
