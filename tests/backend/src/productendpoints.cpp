/*
 * Turns stored product units into selling lines and serves them by page, by barcode, by id, by
 * group or as the toppings of a product. Each handler takes the store's id from the session, picks
 * records of the "product" collection and has them shaped by sellingLine, which resolves group ids
 * to group records and asks ProductToppingLinks whether anything is offered with the product. The
 * state lives in the DemoStore alone, and the handlers use its "product" collection without a null
 * check, so add must have registered it before a request arrives. A malformed query or body ends
 * in an HTTP 400, while a product that is not found is refused inside the JSON envelope.
 */
#include "productendpoints.h"

#include "envelope.h"
#include "producttoppinglinks.h"
#include "productwriteendpoints.h"
#include "requestbody.h"

#include <QJsonArray>
#include <QUrl>

#include <algorithm>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kComId = QStringLiteral("comId");
const QString kProductId = QStringLiteral("productId");
const QString kGroupIds = QStringLiteral("groupIds");
const QString kIsDefault = QStringLiteral("isDefault");

// The keys of a stored product unit that its selling line carries unchanged.
const QStringList kLineKeys{
    QStringLiteral("productId"),
    QStringLiteral("comId"),
    QStringLiteral("productCode"),
    QStringLiteral("productName"),
    QStringLiteral("unitId"),
    QStringLiteral("unit"),
    QStringLiteral("salePrice"),
    QStringLiteral("barcode"),
    QStringLiteral("vatRate"),
    QStringLiteral("inventoryCount"),
    QStringLiteral("description"),
    QStringLiteral("inventoryTracking"),
    QStringLiteral("feature"),
    QStringLiteral("isTopping"),
    QStringLiteral("isDefault"),
    QStringLiteral("isPrimary"),
    QStringLiteral("processingArea"),
    QStringLiteral("imageUrl"),
    // The cost price the warehouse picker puts on a new receipt line.
    QStringLiteral("purchasePrice"),
};

// The keys of a group record that a product's "groups" entries carry.
const QStringList kGroupKeys{
    kId, kComId, QStringLiteral("name"), QStringLiteral("code"), QStringLiteral("description")};

// A value that is no array reads as an empty list, so a unit without "groupIds" is in no group. An
// entry that is no integer reads as 0, an id groupFilter never hands on.
bool holds(const QJsonValue &list, qint64 id)
{
    const QJsonArray a = list.toArray();
    return std::any_of(a.begin(), a.end(), [id](const QJsonValue &v) { return v.toInteger() == id; });
}

// A record without the flag, or with one that is no boolean, counts as an ordinary product.
bool isDefaultProduct(const QJsonObject &record)
{
    return record.value(kIsDefault).toBool();
}

Reply notFound()
{
    return Reply::json(Envelope::refused(QStringLiteral("Không tìm thấy sản phẩm"), QStringLiteral("NOT_FOUND")));
}

// The body of the look-ups by id: {"ids": [...], "comId": n}. The ids without repeats, in the
// order first sent; the store is the token's whatever "comId" says, so no store reads another's.
std::optional<QList<qint64>> requestedIds(const Call &call, QString *error)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject()) {
        *error = QStringLiteral("Required request body is missing");
        return std::nullopt;
    }
    // The reader is asked for its errors once, after both reads, so a wrong kind in either "ids"
    // or "comId" refuses the body.
    RequestBody body(json.toObject());
    const QList<qint64> ids = body.integers(QStringLiteral("ids"));
    (void)body.integer(kComId); // read for its kind only
    if (!body.ok()) {
        *error = body.error();
        return std::nullopt;
    }
    // A repeated id would give a repeated line in the answer: [5, 3, 5] becomes [5, 3].
    QList<qint64> unique;
    for (qint64 id : ids) {
        if (!unique.contains(id))
            unique << id;
    }
    return unique;
}

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}
} // namespace

// The handlers keep a reference to the store, so it must outlive the route table. The group
// collection is not registered here, which is why sellingLine copes with its absence.
void ProductEndpoints::add(RouteTable &routes, DemoStore &store)
{
    store.addStateCollection(productCollection, QStringLiteral(":/backend/data/products.json"),
        {QStringLiteral("productName"), QStringLiteral("productCode"), QStringLiteral("barcode")});
    store.addStateCollection(
        toppingGroupCollection, QStringLiteral(":/backend/data/topping_groups.json"), {QStringLiteral("name")});

    routes.add("GET", QStringLiteral("/api/client/page/product/get-with-paging"),
        [&store](const Call &call) { return productPage(store, call); });
    routes.add("GET", QStringLiteral("/api/client/page/product/get-product-topping/{id}"),
        [&store](const Call &call) { return productToppings(store, call); });
    routes.add("POST", QStringLiteral("/api/client/page/product-unit/get-by-ids"),
        [&store](const Call &call) { return productUnitsByIds(store, call); });
    routes.add("POST", QStringLiteral("/api/client/page/product-group/get-by-ids"),
        [&store](const Call &call) { return groupsByIds(store, call); });
    routes.add("GET", QStringLiteral("/api/client/page/product/bill/find-by-barcode/{code}"),
        [&store](const Call &call) { return productByBarcode(store, call); });
    ProductWriteEndpoints::add(routes, store);
    ProductToppingLinks::add(routes, store);
}

Reply ProductEndpoints::productByBarcode(DemoStore &store, const Call &call)
{
    // The code is one percent-encoded segment; only an exact barcode finds a product.
    const QString code = QUrl::fromPercentEncoding(call.args.value(0).toUtf8());
    const QList<QJsonObject> units = store.collection(productCollection)->records(call.session->companyId);
    for (const QJsonObject &r : units) {
        // A unit without a barcode reads as an empty string and would match an empty code, so an
        // empty code finds nothing. When two units share a barcode, the first in record order is
        // answered.
        if (isDefaultProduct(r) || code.isEmpty())
            continue;
        if (r.value(QLatin1String("barcode")).toString() == code)
            return Reply::json(Envelope::ok(sellingLine(store, r)));
    }
    return Reply::json(
        Envelope::refused(QStringLiteral("Không tìm thấy sản phẩm"), QStringLiteral("product_not_found")));
}

// Works from a whitelist: a new stored key reaches the clients only once it is listed in
// kLineKeys, so link lists such as "toppingProductIds" stay inside the server.
QJsonObject ProductEndpoints::sellingLine(DemoStore &store, const QJsonObject &record)
{
    QJsonObject line;
    for (const QString &key : kLineKeys) {
        // A key the record lacks stays absent from the line instead of appearing as null.
        if (record.contains(key))
            line.insert(key, record.value(key));
    }
    line.insert(QStringLiteral("productProductUnitId"), record.value(kId));

    // The store comes from the record itself, so the line can be built without a session.
    const qint64 comId = record.value(kComId).toInteger();
    const QJsonArray groupIds = record.value(kGroupIds).toArray();
    QJsonArray groups;
    Collection *groupRecords = store.collection(groupCollection);
    for (const QJsonValue &id : groupIds) {
        // An id whose group no longer exists is skipped, so a stale id in a unit never gives an
        // empty group entry.
        const std::optional<QJsonObject> group = groupRecords ? groupRecords->get(comId, id.toInteger()) : std::nullopt;
        if (!group)
            continue;
        QJsonObject entry;
        for (const QString &key : kGroupKeys) {
            if (group->contains(key))
                entry.insert(key, group->value(key));
        }
        groups.append(entry);
    }
    line.insert(QStringLiteral("groups"), groups);
    // Taken from the groups that were found, not from the stored ids: with "groupIds" [7, 9] and
    // group 7 gone, "groupId" is 9; with neither found it is null.
    line.insert(QStringLiteral("groupId"), groups.isEmpty() ? QJsonValue(QJsonValue::Null) : groups.first()[kId]);

    // Asked by product id, not unit id, so all units of a product give the same answer. The
    // look-up reads the topping groups and may read the product records too, and it runs again for
    // each line.
    line.insert(QStringLiteral("haveTopping"),
        ProductToppingLinks::hasToppings(store, comId, record.value(kProductId).toInteger()));
    return line;
}

// Clears the result first, so a caller's earlier value never survives. "" and "0" both give true
// with no group, "12" gives true with 12, and "abc" gives false with the error set.
bool ProductEndpoints::groupFilter(const RecordedRequest &request, std::optional<qint64> *groupId, QString *error)
{
    // The online screen sends null for every group (an empty value), the offline query 0.
    groupId->reset();
    const QString groupText = request.queryValue(QStringLiteral("groupId")).trimmed();
    if (groupText.isEmpty() || groupText == QLatin1String("null"))
        return true;
    bool ok = false;
    const qint64 id = groupText.toLongLong(&ok);
    if (!ok) {
        *error = QStringLiteral("Failed to convert value of groupId to a number");
        return false;
    }
    if (id != 0)
        *groupId = id;
    return true;
}

// The paging, the group and the default flag are all checked before the collection is read, and
// the first that fails decides the message.
Reply ProductEndpoints::productPage(DemoStore &store, const Call &call)
{
    QString error;
    const std::optional<PageQuery> query = PageQuery::fromRequest(call.request, &error);
    if (!query)
        return badRequest(store, call, error);

    std::optional<qint64> groupId;
    if (!groupFilter(call.request, &groupId, &error))
        return badRequest(store, call, error);
    const QString defaultText = call.request.queryValue(kIsDefault).trimmed();
    if (!defaultText.isEmpty() && defaultText != QLatin1String("true") && defaultText != QLatin1String("false"))
        return badRequest(store, call, QStringLiteral("isDefault must be true or false"));
    // An absent flag means false here, so default products appear only when asked for and are
    // never mixed with the others.
    const bool defaults = defaultText == QLatin1String("true");

    const Collection::Page page
        = store.collection(productCollection)->list(call.session->companyId, *query, [&](const QJsonObject &record) {
              // The filter runs inside the collection's listing, not on the page it returns.
              // Filtering afterwards would leave pages short and the count too high.
              return isDefaultProduct(record) == defaults && (!groupId || holds(record.value(kGroupIds), *groupId));
          });
    QJsonArray lines;
    for (const QJsonValue &record : page.data)
        lines.append(sellingLine(store, record.toObject()));
    return Reply::json(Envelope::page(lines, page.count));
}

// The path carries a product id, while records are keyed by unit id, so the product is looked up
// by scanning the units. A product known only through default records is not found.
Reply ProductEndpoints::productToppings(DemoStore &store, const Call &call)
{
    const qint64 comId = call.session->companyId;
    const qint64 productId = call.argId();
    Collection *products = store.collection(productCollection);
    const QList<QJsonObject> units = products->records(comId);
    const bool known = std::any_of(units.begin(), units.end(),
        [&](const QJsonObject &r) { return r.value(kProductId).toInteger() == productId && !isDefaultProduct(r); });
    if (!known)
        return notFound();

    // The line builder is handed over as a callback, so toppings come out in the same shape as any
    // other selling line.
    const QJsonArray answer = ProductToppingLinks::offeredWith(
        store, comId, productId, [&store](const QJsonObject &r) { return sellingLine(store, r); });
    return Reply::json(Envelope::page(answer, answer.size()));
}

Reply ProductEndpoints::productUnitsByIds(DemoStore &store, const Call &call)
{
    QString error;
    const std::optional<QList<qint64>> ids = requestedIds(call, &error);
    if (!ids)
        return badRequest(store, call, error);
    Collection *products = store.collection(productCollection);
    QJsonArray lines;
    // Lines follow the order of the ids sent. An unknown id is left out without an error, so the
    // answer can be shorter than the request.
    for (qint64 id : *ids) {
        if (const std::optional<QJsonObject> record = products->get(call.session->companyId, id))
            lines.append(sellingLine(store, *record));
    }
    return Reply::json(Envelope::page(lines, lines.size()));
}

Reply ProductEndpoints::groupsByIds(DemoStore &store, const Call &call)
{
    QString error;
    const std::optional<QList<qint64>> ids = requestedIds(call, &error);
    if (!ids)
        return badRequest(store, call, error);
    const qint64 comId = call.session->companyId;
    // Read once before the loop, since each requested group is matched against the same units.
    const QList<QJsonObject> units = store.collection(productCollection)->records(comId);
    QJsonArray answer;
    for (qint64 id : *ids) {
        const std::optional<QJsonObject> group = store.collection(groupCollection)->get(comId, id);
        if (!group)
            continue;
        QJsonArray lines;
        QJsonArray productIds; // its products by id, each once, as the promotion screens compare groups
        // Membership is stored on the units, so a group's products are found by scanning them. An
        // existing group without products is still answered, with empty lists.
        for (const QJsonObject &record : units) {
            if (!isDefaultProduct(record) && holds(record.value(kGroupIds), id)) {
                lines.append(sellingLine(store, record));
                // A product sold in two units gives two lines but one id: units 11 and 12 of
                // product 4 yield "productIds" [4].
                if (!productIds.contains(record.value(kProductId)))
                    productIds.append(record.value(kProductId));
            }
        }
        answer.append(QJsonObject{{"id", id}, {"comId", comId}, {"name", group->value(QLatin1String("name"))},
            {"products", lines}, {"productIds", productIds}});
    }
    return Reply::json(Envelope::page(answer, answer.size()));
}

} // namespace qorv::backend
