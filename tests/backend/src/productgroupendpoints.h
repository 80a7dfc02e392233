#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The product groups of the token's store, on the collection "product_group"
/// (data/product_groups.json), with the rules a real server applies:
///   GET  "/api/client/page/product-group/get-with-paging" (page, size, sort, keyword on the name
///        and code without case or accents) and ".../by-id/{id}": groups whose "productCount" is
///        the number of the store's products filed under them now.
///   POST ".../create" {comId, name, description} and PUT ".../update" {id, comId, name,
///        description}: the name and description stored trimmed. Refused with status false: a
///        blank name (NAME_REQUIRED), a name another group of the store has without case or
///        accents (PRODUCT_GROUP_NAME_EXISTED), a comId other than the token's store
///        (COMPANY_NOT_FOUND), an unknown group (NOT_FOUND).
///   POST ".../delete" {id, comId}: removes the group; its products stay, without it.
/// The offline copy (".../get-all-for-offline") stays the generic collection's.
class ProductGroupEndpoints
{
public:
    static void add(RouteTable &routes, DemoStore &store);

    /// The group as the endpoints answer it, its product count from the products of now.
    [[nodiscard]] static QJsonObject answered(DemoStore &store, QJsonObject group);

private:
    static Reply page(DemoStore &store, const Call &call);
    static Reply byId(DemoStore &store, const Call &call);
    static Reply save(DemoStore &store, const Call &call, bool update);
    static Reply remove(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
