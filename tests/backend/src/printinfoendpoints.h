#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// A stored bill of the token's store split by processing area, as the kitchen tickets print it:
///   GET "/api/client/common/print-template/get-by-processing-area" (billId, type in the query):
///       one item {processingAreaId, processingAreaName, dataResponse} per processing area of the
///       bill's lines, in the order the areas first appear; dataResponse holds the bill's code,
///       time, table, customer, totals and payment, and only the lines of that area.
/// A missing or non-numeric billId or type, or a type outside 0 to 4, is a 400; a bill of another
/// store or none answers status false. Lines without a processing area go on no kitchen ticket.
/// The bill's totals are given whole on every area's data (a kitchen ticket prints no totals).
class PrintInfoEndpoints
{
public:
    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply byProcessingArea(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
