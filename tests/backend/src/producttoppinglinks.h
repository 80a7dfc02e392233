#pragma once

#include "demostore.h"
#include "routetable.h"

#include <QJsonArray>

#include <functional>

namespace qorv::backend {

/// What a product offers to be sold with it: topping groups and single products sold as
/// toppings. A link to a group is the group's own "productIds" (so the group's product links and
/// the product's toppings are one fact seen from both sides); a link to a single topping product
/// is the product's "toppingProductIds". Behind the token:
///   GET "/api/client/page/product/get-all-product-topping" (id, keyword): everything the product
///       form may link, no paging: the store's topping groups ({id, name, isTopping false}) in
///       ascending id, then its products sold as toppings ({id, name, imageUrl, salePrice,
///       isTopping true}) in ascending id; the keyword looks at the name; `id` names the product
///       being edited, which is never offered to itself.
class ProductToppingLinks
{
public:
    /// The selling line of a stored product unit (ProductEndpoints::sellingLine, or the offline
    /// catalogue's own form).
    using LineOf = std::function<QJsonObject(const QJsonObject &record)>;

    static void add(RouteTable &routes, DemoStore &store);

    /// Makes the product's links exactly those sent ("toppings": [{id, isTopping}]) that name a
    /// topping group of the store (isTopping false) or a product it sells as a topping (true),
    /// other than the product itself. A link to nothing is dropped, as a server that keeps link
    /// rows between its own records does.
    static void store(DemoStore &store, qint64 comId, qint64 productId, const QJsonArray &sent, const QDateTime &now);

    /// The product's links as its by-id answer carries them ("toppings").
    [[nodiscard]] static QJsonArray linksOf(DemoStore &store, qint64 comId, qint64 productId);

    /// What the cashier's topping picker is offered with the product: each linked group
    /// (isGroupTopping true) with its toppings, in ascending id; then, when single topping
    /// products are linked, one entry of id 0 (isGroupTopping false) holding them in link order.
    [[nodiscard]] static QJsonArray offeredWith(DemoStore &store, qint64 comId, qint64 productId, const LineOf &lineOf);

    /// Whether the product is offered anything to be sold with it.
    [[nodiscard]] static bool hasToppings(DemoStore &store, qint64 comId, qint64 productId);

    /// Drops every link to or from a deleted product.
    static void forget(DemoStore &store, qint64 comId, qint64 productId, const QDateTime &now);

private:
    static Reply offerable(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
