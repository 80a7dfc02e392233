#pragma once

#include "demostore.h"
#include "multipartform.h"
#include "routetable.h"

namespace qorv::backend {

/// The catalogue's product writes, behind the token (the store is always the token's):
///   POST "/api/client/page/product/create1" and PUT ".../update1" (multipart/form-data: the
///        product's fields, "groups" once per group, "conversionUnits" and "toppings" as JSON
///        texts, the picture as the file part "images"): a product is stored as its sellable
///        units in the collection "product", so the selling lists serve it at once.
///   GET  ".../by-id/{id}": the product with all its units ("conversionUnits", the main one
///        with isPrimary); ".../find-by-barcode/{code}" the product one of whose units has it.
///   GET  ".../category-get-with-paging" (page, size, groupId, sort, keyword, isTopping): a page of
///        products in that form, one per product (the keyword looks at the main unit).
///   PUT  ".../delete/{id}": refused while a saved (unpaid) bill of the store holds the product.
///   GET  ".../get-all-product-unit" and POST ".../create-product-unit" {name, description}: the
///        store's units of measure (the collection "product_unit", data/product_units.json).
///   PUT  ".../delete-product-conversion-unit" {comId, id}: removes one further unit.
///   GET  ".../check-bar-code?barcode=": status true when no product unit uses the barcode (an
///        empty barcode is always free).
///   GET  "/api/client/common/product-image/{id}": a stored picture, as it was sent.
///   GET  ".../get-all-product-topping": what the form may link (ProductToppingLinks); "toppings"
///        ([{id, isTopping}]) links topping groups (false) and products sold as toppings (true).
/// Refusals as a real server gives them: a blank name or main unit, a code or barcode already
/// used by another product (or twice in one form), a unit name repeated in one product, a
/// conversion rate of 0 or less (400 when it is no number), a processing area the store has not.
/// A refused form writes nothing; a topping link to nothing of the store is dropped.
class ProductWriteEndpoints
{
public:
    static inline const QString unitCollection = QStringLiteral("product_unit");
    static inline const QString imageCollection = QStringLiteral("product_image");
    static inline const QString imagePath = QStringLiteral("/api/client/common/product-image/");

    static void add(RouteTable &routes, DemoStore &store);

    /// The product `productId` of the store as the product endpoints answer it; none when the
    /// store has no such product.
    [[nodiscard]] static std::optional<QJsonObject> product(DemoStore &store, qint64 comId, qint64 productId);

private:
    static Reply save(DemoStore &store, const Call &call, bool update);
    static Reply byId(DemoStore &store, const Call &call);
    static Reply byBarcode(DemoStore &store, const Call &call);
    static Reply page(DemoStore &store, const Call &call);
    static Reply remove(DemoStore &store, const Call &call);
    static Reply units(DemoStore &store, const Call &call);
    static Reply createUnit(DemoStore &store, const Call &call);
    static Reply removeConversionUnit(DemoStore &store, const Call &call);
    static Reply checkBarcode(DemoStore &store, const Call &call);
    static Reply image(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
