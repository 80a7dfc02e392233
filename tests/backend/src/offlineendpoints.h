#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The whole catalogue and customer book of the token's store, for the offline copy the
/// application keeps, behind the token; no query, no body:
///   GET "/api/client/page/product/get-all-for-offline": every product unit (default products
///       included) as {productProductUnitId, productId, comId, productCode, productName, unit,
///       unitId, salePrice, barcode, ..., groups, haveTopping, groupToppings}, by ascending unit id.
///   GET "/api/client/page/product-group/get-all-for-offline": every product group.
///   GET "/api/client/page/customer/get-all-for-offline": every customer (suppliers left out).
/// Each answers a page envelope whose "count" is the number of records. The records come from the
/// collections "product", "topping_group", "product_group" and "customer".
class OfflineEndpoints
{
public:
    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply products(DemoStore &store, const Call &call);
    static Reply productGroups(DemoStore &store, const Call &call);
    static Reply customers(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
