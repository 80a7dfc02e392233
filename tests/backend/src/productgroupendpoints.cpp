/*
 * Keeps the product groups of a store: lists them, reads one, creates, renames and deletes them. A
 * group record does not hold its members; these are found through the "groupIds" of the product
 * units, so answered works out the count and ids afresh for each reply and never stores them.
 * Create and update share save, told apart by a flag, and remove also takes the group's id out of
 * the units that carry it. The group and product collections must be registered elsewhere before
 * the first request, because the code dereferences them directly.
 */
#include "productgroupendpoints.h"

#include "envelope.h"
#include "productendpoints.h"
#include "requestbody.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kName = QStringLiteral("name");
const QString kDescription = QStringLiteral("description");
const QString kGroupIds = QStringLiteral("groupIds");
const QString kBase = QStringLiteral("/api/client/page/product-group/");

// Dereferences the look-up at once, so the "product_group" collection must exist by the time a
// handler runs.
Collection &groups(DemoStore &store)
{
    return *store.collection(ProductEndpoints::groupCollection);
}

Reply refused(const QString &reason, const QString &code)
{
    return Reply::json(Envelope::refused(reason, code));
}

Reply notFound()
{
    return refused(QStringLiteral("Không tìm thấy nhóm sản phẩm"), QStringLiteral("NOT_FOUND"));
}

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

} // namespace

// The update flag passed to save is what separates create from update; it decides whether an id is
// required and which collection call ends the request.
void ProductGroupEndpoints::add(RouteTable &routes, DemoStore &store)
{
    routes.add("GET", kBase + QStringLiteral("get-with-paging"), [&store](const Call &c) { return page(store, c); });
    routes.add("GET", kBase + QStringLiteral("by-id/{id}"), [&store](const Call &c) { return byId(store, c); });
    routes.add("POST", kBase + QStringLiteral("create"), [&store](const Call &c) { return save(store, c, false); });
    routes.add("PUT", kBase + QStringLiteral("update"), [&store](const Call &c) { return save(store, c, true); });
    routes.add("POST", kBase + QStringLiteral("delete"), [&store](const Call &c) { return remove(store, c); });
}

// Takes the group by value and adds the two derived keys to that copy, so the stored record stays
// as it is. The units of the whole store are scanned for each call, which a page repeats for each
// of its rows.
QJsonObject ProductGroupEndpoints::answered(DemoStore &store, QJsonObject group)
{
    // Counted as the server counts: products, not their units; the default products are no
    // catalogue products.
    const qint64 id = group.value(kId).toInteger();
    const qint64 comId = group.value(QLatin1String("comId")).toInteger();
    // A set, because a product with several units must count once: product 4 with two units and
    // product 2 with one give "productCount" 2 and "productIds" [2, 4].
    QSet<qint64> products;
    for (const QJsonObject &unit : store.collection(ProductEndpoints::productCollection)->records(comId)) {
        if (unit.value(QLatin1String("isDefault")).toBool())
            continue;
        const QJsonArray ids = unit.value(kGroupIds).toArray();
        if (std::any_of(ids.begin(), ids.end(), [id](const QJsonValue &v) { return v.toInteger() == id; }))
            products.insert(unit.value(QLatin1String("productId")).toInteger());
    }
    group.insert(QStringLiteral("productCount"), qint64(products.size()));
    // Its products by id, as the promotion screens compare groups.
    QList<qint64> productIds(products.begin(), products.end());
    // A set has no dependable order, so sorting keeps equal groups equal when their id lists are
    // compared.
    std::sort(productIds.begin(), productIds.end());
    QJsonArray ids;
    for (qint64 productId : productIds)
        ids.append(productId);
    group.insert(QStringLiteral("productIds"), ids);
    return group;
}

Reply ProductGroupEndpoints::page(DemoStore &store, const Call &call)
{
    QString error;
    const std::optional<PageQuery> query = PageQuery::fromRequest(call.request, &error);
    if (!query)
        return badRequest(store, call, error);
    // Only the rows of the found page are given their counts; the total is the one the collection
    // reports.
    const Collection::Page found = groups(store).list(call.session->companyId, *query);
    QJsonArray rows;
    for (const QJsonValue &g : found.data)
        rows.append(answered(store, g.toObject()));
    return Reply::json(Envelope::page(rows, found.count));
}

Reply ProductGroupEndpoints::byId(DemoStore &store, const Call &call)
{
    const std::optional<QJsonObject> group = groups(store).get(call.session->companyId, call.argId());
    return group ? Reply::json(Envelope::ok(answered(store, *group))) : notFound();
}

// The checks run in a fixed order: the kinds of the fields, the id, the store, the group's
// existence, then the name. Nothing is written until all have passed, so a refused request leaves
// the group as it was.
Reply ProductGroupEndpoints::save(DemoStore &store, const Call &call, bool update)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    RequestBody body(json.toObject());
    const std::optional<qint64> id = body.integer(kId);
    const std::optional<qint64> comId = body.integer(QStringLiteral("comId"));
    const std::optional<QString> name = body.text(kName);
    const std::optional<QString> description = body.text(kDescription);
    if (!body.ok())
        return badRequest(store, call, body.error());
    // Only an update needs the id; a create reads it for its kind and otherwise ignores it.
    if (update && !id)
        return badRequest(store, call, QStringLiteral("id must not be null"));
    const qint64 company = call.session->companyId;
    // A body without "comId" is accepted and falls to the session's store; one naming another
    // store is refused.
    if (comId && *comId != company)
        return refused(QStringLiteral("Không tìm thấy thông tin cửa hàng"), QStringLiteral("COMPANY_NOT_FOUND"));
    Collection &all = groups(store);
    if (update && !all.get(company, *id))
        return notFound();
    if (!name || name->trimmed().isEmpty())
        return refused(QStringLiteral("Tên nhóm sản phẩm không được để trống"), QStringLiteral("NAME_REQUIRED"));
    // On an update the group's own id goes along, so that keeping its name is no clash with
    // itself. A create has no id yet and passes 0.
    if (all.textTaken(company, kName, *name, update ? *id : 0))
        return refused(QStringLiteral("Tên nhóm sản phẩm đã tồn tại"), QStringLiteral("PRODUCT_GROUP_NAME_EXISTED"));
    QJsonObject fields{{kName, name->trimmed()}};
    // A create always stores a description, empty when none was sent. An update without one leaves
    // the key out of its fields, so a client that sends only a name does not blank the text.
    if (description || !update)
        fields.insert(kDescription, description.value_or(QString()).trimmed());
    if (!update) {
        const QJsonObject created = all.create(company, fields, store.now());
        return Reply::json(Envelope::ok(answered(store, created), QStringLiteral("Thêm mới thành công")));
    }
    fields.insert(kId, *id);
    const std::optional<QJsonObject> changed = all.update(company, fields, store.now());
    // The result is dereferenced on the strength of the existence check made earlier in this
    // method.
    return Reply::json(Envelope::ok(answered(store, *changed), QStringLiteral("Cập nhật thành công")));
}

// The group goes first and the units are cleaned afterwards, so an unknown id ends the request
// before any product is touched.
Reply ProductGroupEndpoints::remove(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    RequestBody body(json.toObject());
    const std::optional<qint64> id = body.integer(kId);
    const std::optional<qint64> comId = body.integer(QStringLiteral("comId"));
    if (!body.ok())
        return badRequest(store, call, body.error());
    if (!id)
        return badRequest(store, call, QStringLiteral("Required parameter 'id' is not present"));
    const qint64 company = call.session->companyId;
    if (comId && *comId != company)
        return refused(QStringLiteral("Không tìm thấy thông tin cửa hàng"), QStringLiteral("COMPANY_NOT_FOUND"));
    const std::optional<QJsonObject> removed = groups(store).remove(company, *id);
    if (!removed)
        return notFound();
    // The products stay, filed under their other groups only.
    Collection &products = *store.collection(ProductEndpoints::productCollection);
    // Default products are visited as well, since their records may carry the id too.
    for (const QJsonObject &unit : products.records(company)) {
        QJsonArray kept;
        const QJsonArray ids = unit.value(kGroupIds).toArray();
        for (const QJsonValue &v : ids) {
            if (v.toInteger() != *id)
                kept.append(v);
        }
        // A unit is written only if it lost an id. Deleting group 3 turns [3, 7] into [7] and
        // writes the unit, while a unit with [7] alone is left untouched.
        if (kept.size() != ids.size()) {
            products.update(company, QJsonObject{{kId, unit.value(kId)}, {kGroupIds, kept}}, store.now());
        }
    }
    // The removed record is answered as it was stored, without the derived count and ids that the
    // other replies carry.
    return Reply::json(Envelope::ok(*removed, QStringLiteral("Xoá thành công")));
}

} // namespace qorv::backend
