#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The selling catalogue of the token's store, behind the token:
///   GET  "/api/client/page/product/get-with-paging" (page from 0, size, groupId, sort, keyword,
///        isDefault): a page of sellable product units; groupId empty, "null" or 0 is every group;
///        isDefault true lists only the store's default products, false or absent only the others.
///   GET  "/api/client/page/product/get-product-topping/{productId}": what is offered with a
///        product (ProductToppingLinks::offeredWith): its topping groups, each with its topping
///        products, then its single toppings.
///   POST "/api/client/page/product-unit/get-by-ids" {ids, comId}: those product units.
///   POST "/api/client/page/product-group/get-by-ids" {ids, comId}: those groups with their products.
/// Every product answer is a line of the selling lists (the keys an order line reads). The state
/// is the collections "product" (one record per product unit, its id the product-unit id; seed
/// data/products.json) and "topping_group" (data/topping_groups.json), with the generic
/// "product_group" naming the groups.
class ProductEndpoints
{
public:
    static inline const QString productCollection = QStringLiteral("product");
    static inline const QString toppingGroupCollection = QStringLiteral("topping_group");
    static inline const QString groupCollection = QStringLiteral("product_group");

    static void add(RouteTable &routes, DemoStore &store);

    /// A stored product unit as the selling lists answer it: "productProductUnitId" for its id,
    /// its groups as group records with the first as "groupId", and "haveTopping" when a topping
    /// is offered with its product. Server-side keys stay out.
    [[nodiscard]] static QJsonObject sellingLine(DemoStore &store, const QJsonObject &record);

    /// The "groupId" of a product query: none for every group (absent, empty, "null" or 0);
    /// false, with `error` set, when it is no number.
    static bool groupFilter(const RecordedRequest &request, std::optional<qint64> *groupId, QString *error);

private:
    static Reply productPage(DemoStore &store, const Call &call);
    static Reply productToppings(DemoStore &store, const Call &call);
    static Reply productByBarcode(DemoStore &store, const Call &call);
    static Reply productUnitsByIds(DemoStore &store, const Call &call);
    static Reply groupsByIds(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
