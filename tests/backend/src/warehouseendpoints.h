#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The warehouse receipts (type 1) and issues (type 2) of the token's store, behind the token
/// (the collection "warehouse_document", starting empty):
///   GET  "/api/page/rs-inoutward/get-all-transactions" (type, fromDate, toDate as
///        "yyyy-MM-dd HH:mm", keyword, page from 0, size): the documents of that type whose date
///        lies in the period, newest first; the to-date covers its whole day whatever time it
///        carries. The keyword matches the number, the customer's and the supplier's names without
///        case or accents. The answer's data holds the period's totals of both types
///        ("inWardAmount", "outWardAmount", over the period alone) and the page
///        ("inOutWardList");
///   GET  "/api/page/rs-inoutward/by-id/{id}": one document with its lines, each with the stock
///        its product unit has now;
///   POST "/api/page/rs-inoutward/create" and PUT ".../update": the document's body with its
///        lines ("detail"). A new document gets its number ("NK…" or "XK…") and its business-type
///        code ("N5" for a receipt, "X8" for an issue); an update keeps the document's own
///        number, code, type and date;
///   PUT  "/api/page/rs-inoutward/delete" {"comId", "rsInoutwardId"}.
/// Stock is kept per product unit (the "product" collection's "inventoryCount", which the
/// selling catalogue answers): a receipt raises it by each line's quantity, an issue lowers it;
/// an update first moves the old lines back, a deletion moves them all back.
///   PUT  "/api/client/page/product/enable-inventory-tracking" {"comId", "productProductUnitId",
///        "inventoryTracking", "inventoryCount", "purchasePrice"}: tracks the product unit's stock
///        from that opening count and cost price.
/// Refused with a Vietnamese reason, changing nothing: an unknown document, a type other than 1
/// or 2, no lines, a line of an unknown product unit or with a quantity not above 0, editing or
/// deleting a document whose code is neither "N5" nor "X8" (one made by a bill).
class WarehouseEndpoints
{
public:
    static inline const QString documentCollection = QStringLiteral("warehouse_document");
    static inline const QString listPath = QStringLiteral("/api/page/rs-inoutward/get-all-transactions");
    static inline const QString createPath = QStringLiteral("/api/page/rs-inoutward/create");
    static inline const QString updatePath = QStringLiteral("/api/page/rs-inoutward/update");
    static inline const QString deletePath = QStringLiteral("/api/page/rs-inoutward/delete");
    static inline const QString trackingPath = QStringLiteral("/api/client/page/product/enable-inventory-tracking");

    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply list(DemoStore &store, const Call &call);
    static Reply byId(DemoStore &store, const Call &call);
    static Reply save(DemoStore &store, const Call &call, bool create);
    static Reply remove(DemoStore &store, const Call &call);
    static Reply enableTracking(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
