/*
 * Links products to what is offered with them, in two forms: a topping group lists the products it
 * goes with in its "productIds", and a product's units list single toppings in
 * "toppingProductIds". store replaces both from one sent list, forget erases a product from both,
 * and linksOf, offeredWith and hasToppings read them back. Single toppings are named by product id
 * and resolved through the product's main unit, so a link whose product has no such unit drops out
 * of the answers. Nothing is cached; each call reads the current records.
 */
#include "producttoppinglinks.h"

#include "envelope.h"
#include "productendpoints.h"
#include "textfold.h"

#include <algorithm>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kName = QStringLiteral("name");
const QString kProductId = QStringLiteral("productId");
const QString kProductIds = QStringLiteral("productIds");
const QString kToppingIds = QStringLiteral("toppingIds");
const QString kToppingProductIds = QStringLiteral("toppingProductIds");
const QString kIsTopping = QStringLiteral("isTopping");
const QString kIsPrimary = QStringLiteral("isPrimary");
const QString kIsDefault = QStringLiteral("isDefault");

Collection &products(DemoStore &store)
{
    return *store.collection(ProductEndpoints::productCollection);
}

Collection &groups(DemoStore &store)
{
    return *store.collection(ProductEndpoints::toppingGroupCollection);
}

// A missing list reads as empty, so a record never linked needs no special case.
bool holds(const QJsonValue &list, qint64 id)
{
    const QJsonArray a = list.toArray();
    return std::any_of(a.begin(), a.end(), [id](const QJsonValue &v) { return v.toInteger() == id; });
}

// Drops every copy of the id and keeps the order of the rest: [4, 9, 4] without 4 is [9].
QJsonArray without(const QJsonValue &list, qint64 id)
{
    QJsonArray kept;
    for (const QJsonValue &v : list.toArray()) {
        if (v.toInteger() != id)
            kept.append(v);
    }
    return kept;
}

// Sorts its own copy of the list. The sort is stable, so records with an equal key, such as units
// of one product, keep their stored order.
QList<QJsonObject> byId(QList<QJsonObject> records, const QString &key)
{
    std::stable_sort(records.begin(), records.end(), [&key](const QJsonObject &a, const QJsonObject &b) {
        return a.value(key).toInteger() < b.value(key).toInteger();
    });
    return records;
}

// The main unit of a product: the record its name, picture and price are read from.
std::optional<QJsonObject> mainUnit(DemoStore &store, qint64 comId, qint64 productId)
{
    // The first unit that is primary and not a default product wins. Without one the product
    // counts as absent, even if it has other units.
    for (const QJsonObject &r : products(store).records(comId)) {
        if (r.value(kProductId).toInteger() == productId && r.value(kIsPrimary).toBool()
            && !r.value(kIsDefault).toBool())
            return r;
    }
    return std::nullopt;
}

// Unlike mainUnit, this takes the default and secondary units too, so that a write reaches each
// record of the product.
QList<QJsonObject> unitsOf(DemoStore &store, qint64 comId, qint64 productId)
{
    QList<QJsonObject> units;
    for (const QJsonObject &r : products(store).records(comId)) {
        if (r.value(kProductId).toInteger() == productId)
            units << r;
    }
    return units;
}

// A product the store sells as a topping, as the product form's list names it.
QJsonObject toppingEntry(const QJsonObject &main)
{
    // The "id" is the product's, not the unit's. A missing picture or price comes out as an empty
    // string or 0 rather than as null.
    return QJsonObject{
        {kId, main.value(kProductId)},
        {kName, main.value(QLatin1String("productName"))},
        {"imageUrl", main.value(QLatin1String("imageUrl")).toString()},
        {"salePrice", main.value(QLatin1String("salePrice")).toDouble()},
        {kIsTopping, true},
    };
}

// A group and a product may have the same id, so "isTopping" false is what tells the two kinds
// apart when the entry is sent back to store.
QJsonObject groupEntry(const QJsonObject &group)
{
    return QJsonObject{{kId, group.value(kId)}, {kName, group.value(kName)}, {kIsTopping, false}};
}

// The product ids a product links as single toppings, in the order sent.
QList<qint64> linkedProducts(DemoStore &store, qint64 comId, qint64 productId)
{
    QList<qint64> ids;
    // Only the main unit's list is read; store writes the same list to all units, so the links
    // hold whichever of them is the main one.
    if (const std::optional<QJsonObject> main = mainUnit(store, comId, productId)) {
        for (const QJsonValue &v : main->value(kToppingProductIds).toArray())
            ids << v.toInteger();
    }
    return ids;
}

// An empty or "null" text returns no id and leaves the flag alone, so the caller must start it as
// true. For text that is no number the flag turns false and the returned value is not to be used.
std::optional<qint64> queryId(const RecordedRequest &request, bool *ok)
{
    const QString text = request.queryValue(kId).trimmed();
    if (text.isEmpty() || text == QLatin1String("null"))
        return std::nullopt;
    const qint64 id = text.toLongLong(ok);
    return id;
}
} // namespace

void ProductToppingLinks::add(RouteTable &routes, DemoStore &store)
{
    routes.add("GET", QStringLiteral("/api/client/page/product/get-all-product-topping"),
        [&store](const Call &call) { return offerable(store, call); });
}

Reply ProductToppingLinks::offerable(DemoStore &store, const Call &call)
{
    bool ok = true;
    const std::optional<qint64> self = queryId(call.request, &ok);
    if (!ok)
        return Envelope::httpErrorReply(
            400, QStringLiteral("Failed to convert value of id to a number"), call.request.path, store.now());
    // Keyword and names go through the same folding, so both sides of the comparison have the same
    // form. An empty keyword lets every name pass.
    const QString keyword = TextFold::fold(call.request.queryValue(QStringLiteral("keyword")).trimmed());
    const auto named = [&keyword](const QJsonValue &name) {
        return keyword.isEmpty() || TextFold::fold(name.toString()).contains(keyword);
    };

    const qint64 comId = call.session->companyId;
    QJsonArray answer;
    for (const QJsonObject &group : byId(groups(store).records(comId), kId)) {
        if (named(group.value(kName)))
            answer.append(groupEntry(group));
    }
    for (const QJsonObject &r : byId(products(store).records(comId), kProductId)) {
        // Asking for the primary unit gives one entry for each product, however many units it has.
        if (!r.value(kIsPrimary).toBool() || r.value(kIsDefault).toBool() || !r.value(kIsTopping).toBool())
            continue;
        // A product is not offered as a topping of itself; store applies the same rule to what is
        // sent.
        if (self && r.value(kProductId).toInteger() == *self)
            continue;
        if (named(r.value(QLatin1String("productName"))))
            answer.append(toppingEntry(r));
    }
    return Reply::json(Envelope::page(answer, answer.size()));
}

// The sent list replaces all earlier links, so an empty one clears them. Entries that cannot be
// used are skipped rather than refused.
void ProductToppingLinks::store(
    DemoStore &store, qint64 comId, qint64 productId, const QJsonArray &sent, const QDateTime &now)
{
    QList<qint64> groupIds;
    QJsonArray productIds;
    for (const QJsonValue &link : sent) {
        // An entry that is no object has no "id" either, so this check drops it as well.
        if (!link[kId].isDouble())
            continue;
        const qint64 id = link[kId].toInteger();
        if (link[kIsTopping].toBool()) {
            const std::optional<QJsonObject> main = mainUnit(store, comId, id);
            // A single topping is kept only if it is another product, has a main unit marked as a
            // topping and is not in the list yet. For product 5, sent toppings 8, 5 and 8 are
            // stored as [8].
            if (id != productId && main && main->value(kIsTopping).toBool() && !holds(productIds, id))
                productIds.append(id);
        } else if (groups(store).get(comId, id)) {
            groupIds << id;
        }
    }
    // All groups are visited, not just the sent ones, because a group left out must lose the
    // product. If group 1 is linked and only group 2 is sent, 1 drops the product and 2 gains it.
    for (const QJsonObject &group : groups(store).records(comId)) {
        const bool linked = holds(group.value(kProductIds), productId);
        const bool wanted = groupIds.contains(group.value(kId).toInteger());
        // A group already in the wanted state is not written, so its record is not updated for
        // nothing.
        if (linked == wanted)
            continue;
        QJsonArray ids = without(group.value(kProductIds), productId);
        if (wanted)
            ids.append(productId);
        groups(store).update(comId, {{kId, group.value(kId)}, {kProductIds, ids}}, now);
    }
    // Written even when the list is empty, which is how earlier single toppings are removed.
    for (const QJsonObject &unit : unitsOf(store, comId, productId))
        products(store).update(comId, {{kId, unit.value(kId)}, {kToppingProductIds, productIds}}, now);
}

// Entries have the shape offerable gives, groups by id first and then the single toppings in
// stored order, so they can be sent back to store unchanged.
QJsonArray ProductToppingLinks::linksOf(DemoStore &store, qint64 comId, qint64 productId)
{
    QJsonArray links;
    for (const QJsonObject &group : byId(groups(store).records(comId), kId)) {
        if (holds(group.value(kProductIds), productId))
            links.append(groupEntry(group));
    }
    for (qint64 id : linkedProducts(store, comId, productId)) {
        if (const std::optional<QJsonObject> main = mainUnit(store, comId, id))
            links.append(toppingEntry(*main));
    }
    return links;
}

// A linked group is offered even when none of its toppings can be found, with an empty "products"
// list. The caller's lineOf decides how a topping looks.
QJsonArray ProductToppingLinks::offeredWith(DemoStore &store, qint64 comId, qint64 productId, const LineOf &lineOf)
{
    QJsonArray offered;
    for (const QJsonObject &group : byId(groups(store).records(comId), kId)) {
        if (!holds(group.value(kProductIds), productId))
            continue;
        QJsonArray toppings;
        for (const QJsonValue &id : group.value(kToppingIds).toArray()) {
            // A group's "toppingIds" are unit ids, fetched directly, while single toppings are
            // product ids that need mainUnit. Mixing the two would fetch the wrong records.
            if (const std::optional<QJsonObject> topping = products(store).get(comId, id.toInteger()))
                toppings.append(lineOf(*topping));
        }
        offered.append(QJsonObject{
            {kId, group.value(kId)},
            {kName, group.value(kName)},
            {"isGroupTopping", true},
            {"requiredOptional", group.value(QLatin1String("requiredOptional")).toBool()},
            {"products", toppings},
        });
    }
    QJsonArray singles;
    for (qint64 id : linkedProducts(store, comId, productId)) {
        if (const std::optional<QJsonObject> main = mainUnit(store, comId, id))
            singles.append(lineOf(*main));
    }
    if (!singles.isEmpty()) {
        // Single toppings are no group: they come as one entry of their own, id 0, which no
        // stored group has.
        offered.append(QJsonObject{
            {kId, 0},
            {kName, QStringLiteral("Bán kèm")},
            {"isGroupTopping", false},
            {"requiredOptional", false},
            {"products", singles},
        });
    }
    return offered;
}

// Gives true exactly when offeredWith would return something, but builds no lines. sellingLine
// relies on that: it calls this while offeredWith may be calling it, and building lines here could
// recurse.
bool ProductToppingLinks::hasToppings(DemoStore &store, qint64 comId, qint64 productId)
{
    const QList<QJsonObject> all = groups(store).records(comId);
    if (std::any_of(
            all.begin(), all.end(), [&](const QJsonObject &g) { return holds(g.value(kProductIds), productId); }))
        return true;
    // Reached only if no group is linked. A stored id alone is not enough; at least one must still
    // have a main unit.
    const QList<qint64> singles = linkedProducts(store, comId, productId);
    return std::any_of(
        singles.begin(), singles.end(), [&](qint64 id) { return mainUnit(store, comId, id).has_value(); });
}

// Clears the product from the lists of others, in both forms. Its own "toppingProductIds" stay on
// its units.
void ProductToppingLinks::forget(DemoStore &store, qint64 comId, qint64 productId, const QDateTime &now)
{
    for (const QJsonObject &group : groups(store).records(comId)) {
        if (holds(group.value(kProductIds), productId))
            groups(store).update(
                comId, {{kId, group.value(kId)}, {kProductIds, without(group.value(kProductIds), productId)}}, now);
    }
    // The list is repeated on each unit of a product, so all units are searched, not just the main
    // ones. Only records that hold the id are written.
    for (const QJsonObject &r : products(store).records(comId)) {
        if (holds(r.value(kToppingProductIds), productId))
            products(store).update(comId,
                {{kId, r.value(kId)}, {kToppingProductIds, without(r.value(kToppingProductIds), productId)}}, now);
    }
}

} // namespace qorv::backend
