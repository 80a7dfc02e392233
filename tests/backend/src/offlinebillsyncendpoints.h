#pragma once

#include "backendoptions.h"
#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The bills a device made offline, sent when it is back online, behind the token:
///   POST "/api/client/page/offline-bill/sync" with a JSON array of bills, each with the bill's 37
///        keys, each line's 38 and the payment's 12 in their order (BillContract). Each accepted
///        bill is stored as a create by the token's user would store it ("HD" code of the store,
///        ids, payment), so the bills list shows it; its offline number stays in `code2`.
/// The answer is a page envelope with one result per bill sent, in order:
/// {code, message, billInfo: {id, code}, status}, `billInfo.code` being the bill's offline number
/// and `id` the stored bill's (null when refused). A bill of the same store, offline number,
/// bill date and total as a stored one is a second copy of it (its answer was lost): it is not
/// stored again and gets the same result. A bill that breaks the contract, has no offline number
/// or is refused by the test (BackendOptions::refusedOfflineBills) gets status false with the
/// reason as its message, and nothing is stored for it. The envelope's status is false when any
/// bill was refused, with the first refusal as its message.
class OfflineBillSyncEndpoints
{
public:
    static inline const QString syncPath = QStringLiteral("/api/client/page/offline-bill/sync");

    static void add(RouteTable &routes, DemoStore &store, const BackendOptions &options);

private:
    static Reply sync(DemoStore &store, const BackendOptions &options, const Call &call);
};

} // namespace qorv::backend
