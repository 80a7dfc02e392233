#pragma once

#include "demostore.h"
#include "routetable.h"

#include <QJsonObject>

namespace qorv::backend {

/// The kitchen queue of the token's store, behind the token. It is no collection of its own: it
/// is read from the stored bills (BillEndpoints), whose lines keep the kitchen's counters, so the
/// selling screens and the kitchen see one truth. A dish is a line with a processing area of a
/// saved or paid bill; it waits to be prepared for what the kitchen was told (notifiedQuantity,
/// already less what was cancelled) less what was prepared and what was served, and waits to be
/// served for what was prepared (processedQuantity).
///   GET  "/api/client/page/processing-area/get-for-processing" (type, status, page, size): one
///        page of what waits in `status` (0 to be prepared, 1 to be served), oldest first, by
///        view type: 1 one entry per line (with its bill's time, creator and table, and its
///        cancellation), 2 one entry per product unit with the quantities summed, 3 one group per
///        table with its dishes in "areaProcessing" (an order without a table is a group alone).
///   POST "/api/client/page/processing-area/update-status" {quantity, status, type, billId, id,
///        haveTopping, doneWithTable, productProductUnitId}: moves `quantity` on (status 0 to
///        prepared, 1 to served): for type 2 over that product unit's dishes oldest first; with
///        doneWithTable over the dishes of the bill's table (of the bill alone without one)
///        oldest first, so the group's quantity moves every dish of the table as the kitchen saw
///        it; else the line `id` of bill `billId`. A quantity above what waits, none, an unknown entry
///        or a status outside 0 and 1 is refused with a message.
class KitchenEndpoints
{
public:
    static void add(RouteTable &routes, DemoStore &store);

    /// Sets a line's processingQuantity from its other counters: what waits to be prepared.
    static void settle(QJsonObject &line);

private:
    static Reply queue(DemoStore &store, const Call &call);
    static Reply updateStatus(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
