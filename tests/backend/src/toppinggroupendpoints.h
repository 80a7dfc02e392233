#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The topping groups of the token's store, on the collection "topping_group"
/// (data/topping_groups.json: "toppingIds" are the product units sold as the group's toppings,
/// "productIds" the products that offer the group):
///   GET "/api/client/page/topping-group/get-with-paging" (comId, page, size, keyword on the
///       name): rows {id, name, requiredOptional, numberOption, numberProductLink}.
///   GET ".../by-id/{id}": {id, name, requiredOptional, products, productLinks}, each product as
///       the product endpoints answer it (ProductWriteEndpoints::product).
///   POST ".../create" {comId, name, requiredOptional, products: [{id, name}]} and PUT
///       ".../update" (the same with "id"): the products are catalogue products (their ids as the
///       product list gives them), stored as their main units; the name is stored trimmed; an
///       update keeps the products that offer the group.
///   PUT ".../delete/{id}": removes the group, so no product offers it any more.
/// Refused with status false: a blank name (NAME_REQUIRED), a name another topping group of the
/// store has without case or accents (TOPPING_GROUP_NAME_EXISTED), a comId other than the token's
/// store (COMPANY_NOT_FOUND), an unknown group or product (NOT_FOUND), a product that is not sold
/// as a topping (PRODUCT_NOT_TOPPING). A body of the wrong kinds is a 400.
class ToppingGroupEndpoints
{
public:
    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply page(DemoStore &store, const Call &call);
    static Reply byId(DemoStore &store, const Call &call);
    static Reply save(DemoStore &store, const Call &call, bool update);
    static Reply remove(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
