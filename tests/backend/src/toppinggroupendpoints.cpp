/*
 * Serves the topping groups of the token's store from one collection of the demo store. A group
 * record holds ids instead of products: reads turn them back into full products, and writes turn
 * the products sent into the ids of their main units. Create and update share save(), which
 * finishes its checks before it writes, so a refused request leaves the stored group as it was.
 */
#include "toppinggroupendpoints.h"

#include "envelope.h"
#include "productendpoints.h"
#include "productwriteendpoints.h"
#include "requestbody.h"

#include <QJsonArray>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kComId = QStringLiteral("comId");
const QString kName = QStringLiteral("name");
const QString kRequired = QStringLiteral("requiredOptional");
const QString kToppingIds = QStringLiteral("toppingIds");
const QString kProductIds = QStringLiteral("productIds");
const QString kProductId = QStringLiteral("productId");
const QString kBase = QStringLiteral("/api/client/page/topping-group/");

Collection &toppingGroups(DemoStore &store)
{
    return *store.collection(ProductEndpoints::toppingGroupCollection);
}

Reply refused(const QString &reason, const QString &code)
{
    return Reply::json(Envelope::refused(reason, code));
}

Reply notFound()
{
    return refused(QStringLiteral("Không tìm thấy nhóm bán kèm"), QStringLiteral("NOT_FOUND"));
}

Reply companyNotFound()
{
    return refused(QStringLiteral("Không tìm thấy thông tin cửa hàng"), QStringLiteral("COMPANY_NOT_FOUND"));
}

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

// The product a stored product unit belongs to, as the product endpoints answer it.
std::optional<QJsonObject> productOfUnit(DemoStore &store, qint64 comId, qint64 unitId)
{
    // Two steps are needed because toppingIds hold unit ids: a unit 12 whose productId is 5 is
    // answered as product 5. The lookup is limited to comId, so a unit of another store is not
    // found.
    const std::optional<QJsonObject> unit = store.collection(ProductEndpoints::productCollection)->get(comId, unitId);
    if (!unit)
        return std::nullopt;
    return ProductWriteEndpoints::product(store, comId, unit->value(kProductId).toInteger());
}

// The main unit of a catalogue product of the store; none when the store has no such product.
std::optional<QJsonObject> mainUnitOf(DemoStore &store, qint64 comId, qint64 productId)
{
    // Units marked isDefault are passed over, a unit marked isPrimary wins at once, and otherwise
    // the first remaining unit is taken. With units 11 (isDefault), 12 and 13 (isPrimary) the
    // result is 13; without the isPrimary mark it is 12. A product with nothing but isDefault
    // units gives none.
    std::optional<QJsonObject> first;
    for (const QJsonObject &u : store.collection(ProductEndpoints::productCollection)->records(comId)) {
        if (u.value(kProductId).toInteger() != productId || u.value(QLatin1String("isDefault")).toBool())
            continue;
        if (u.value(QLatin1String("isPrimary")).toBool())
            return u;
        if (!first)
            first = u;
    }
    return first;
}
} // namespace

void ToppingGroupEndpoints::add(RouteTable &routes, DemoStore &store)
{
    // Create and update differ by the last argument of save().
    routes.add("GET", kBase + QStringLiteral("get-with-paging"), [&store](const Call &c) { return page(store, c); });
    routes.add("GET", kBase + QStringLiteral("by-id/{id}"), [&store](const Call &c) { return byId(store, c); });
    routes.add("POST", kBase + QStringLiteral("create"), [&store](const Call &c) { return save(store, c, false); });
    routes.add("PUT", kBase + QStringLiteral("update"), [&store](const Call &c) { return save(store, c, true); });
    routes.add("PUT", kBase + QStringLiteral("delete/{id}"), [&store](const Call &c) { return remove(store, c); });
}

Reply ToppingGroupEndpoints::page(DemoStore &store, const Call &call)
{
    QString error;
    const std::optional<PageQuery> query = PageQuery::fromRequest(call.request, &error);
    if (!query)
        return badRequest(store, call, error);
    // The list is taken from the token's store whatever the query says. A comId in the query can
    // only confirm that store: text that is not a number is a 400, and another store's id is
    // refused.
    const qint64 company = call.session->companyId;
    if (call.request.hasQueryItem(kComId)) {
        bool ok = false;
        const qint64 asked = call.request.queryValue(kComId).toLongLong(&ok);
        if (!ok)
            return badRequest(store, call, QStringLiteral("comId must be a number"));
        if (asked != company)
            return companyNotFound();
    }
    const Collection::Page found = toppingGroups(store).list(company, *query);
    QJsonArray rows;
    for (const QJsonValue &value : found.data) {
        const QJsonObject g = value.toObject();
        // Rows carry sizes in place of the products, so toppingIds [12, 15] gives numberOption 2.
        // The ids are counted without being looked up, so the number can be higher than the
        // products byId() returns when an id no longer resolves.
        rows.append(QJsonObject{
            {"id", g.value(kId)},
            {"name", g.value(kName)},
            {"requiredOptional", g.value(kRequired).toBool()},
            {"numberOption", g.value(kToppingIds).toArray().size()},
            {"numberProductLink", g.value(kProductIds).toArray().size()},
        });
    }
    return Reply::json(Envelope::page(rows, found.count));
}

Reply ToppingGroupEndpoints::byId(DemoStore &store, const Call &call)
{
    const qint64 company = call.session->companyId;
    const std::optional<QJsonObject> group = toppingGroups(store).get(company, call.argId());
    if (!group)
        return notFound();
    QJsonArray products;
    // An id that no longer leads to a product is skipped, so the rest of the group is still
    // answered.
    for (const QJsonValue &unitId : group->value(kToppingIds).toArray()) {
        if (const std::optional<QJsonObject> p = productOfUnit(store, company, unitId.toInteger()))
            products.append(*p);
    }
    QJsonArray links;
    // productIds already hold product ids, so these go to the product lookup without the step
    // through a unit.
    for (const QJsonValue &productId : group->value(kProductIds).toArray()) {
        if (const std::optional<QJsonObject> p = ProductWriteEndpoints::product(store, company, productId.toInteger()))
            links.append(*p);
    }
    return Reply::json(Envelope::ok(QJsonObject{
        {"id", group->value(kId)},
        {"name", group->value(kName)},
        {"requiredOptional", group->value(kRequired).toBool()},
        {"products", products},
        {"productLinks", links},
    }));
}

Reply ToppingGroupEndpoints::save(DemoStore &store, const Call &call, bool update)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    const QJsonObject object = json.toObject();
    RequestBody body(object);
    const std::optional<qint64> id = body.integer(kId);
    const std::optional<qint64> comId = body.integer(kComId);
    const std::optional<QString> name = body.text(kName);
    if (!body.ok())
        return badRequest(store, call, body.error());
    // A missing or null requiredOptional passes and is stored as false; a number or a string such
    // as "true" is a 400.
    const QJsonValue required = object.value(kRequired);
    if (!required.isUndefined() && !required.isNull() && !required.isBool())
        return badRequest(store, call, QStringLiteral("requiredOptional must be a boolean"));
    // A missing or null list counts as empty. On an update this clears the group's toppings,
    // because toppingIds is written each time.
    const QJsonValue sent = object.value(QLatin1String("products"));
    if (!sent.isUndefined() && !sent.isNull() && !sent.isArray())
        return badRequest(store, call, QStringLiteral("products must be a list"));
    if (update && !id)
        return badRequest(store, call, QStringLiteral("id must not be null"));
    const qint64 company = call.session->companyId;
    // comId may be left out; the token's store is used either way.
    if (comId && *comId != company)
        return companyNotFound();
    Collection &all = toppingGroups(store);
    // The group is looked up before the name is checked, so an unknown id answers NOT_FOUND even
    // with a blank name. The id is present here because an update without one has already
    // returned.
    if (update && !all.get(company, *id))
        return notFound();
    if (!name || name->trimmed().isEmpty())
        return refused(QStringLiteral("Tên nhóm bán kèm không được để trống"), QStringLiteral("NAME_REQUIRED"));
    // An update passes its own id to be left out of the comparison, so a group can be saved again
    // under its present name.
    if (all.textTaken(company, kName, *name, update ? *id : 0))
        return refused(QStringLiteral("Tên nhóm bán kèm đã tồn tại"), QStringLiteral("TOPPING_GROUP_NAME_EXISTED"));
    QJsonArray toppingIds;
    for (const QJsonValue &entry : sent.toArray()) {
        RequestBody product(entry.toObject());
        // An entry that is not an object converts to an empty one, which raises no error by
        // itself; the isObject() test turns it into the 400 below.
        const std::optional<qint64> productId = entry.isObject() ? product.integer(kId) : std::nullopt;
        if (!product.ok() || !productId)
            return badRequest(store, call, QStringLiteral("every product needs its id"));
        // The client sends product ids while the group stores unit ids, so each product is
        // replaced by its main unit. The first entry that fails ends the request.
        const std::optional<QJsonObject> unit = mainUnitOf(store, company, *productId);
        if (!unit)
            return refused(QStringLiteral("Không tìm thấy sản phẩm"), QStringLiteral("NOT_FOUND"));
        if (!unit->value(QLatin1String("isTopping")).toBool())
            return refused(
                QStringLiteral("Sản phẩm không phải sản phẩm bán kèm"), QStringLiteral("PRODUCT_NOT_TOPPING"));
        // Keeps each unit once: product 5 sent twice, with main unit 13, is stored as [13].
        if (!toppingIds.contains(unit->value(kId)))
            toppingIds.append(unit->value(kId));
    }
    QJsonObject fields{{kName, name->trimmed()}, {kRequired, required.toBool(false)}, {kToppingIds, toppingIds}};
    if (!update) {
        // A new group starts with no product offering it. An update leaves productIds out of its
        // fields, which is how the existing links are kept.
        fields.insert(kProductIds, QJsonArray());
        all.create(company, fields, store.now());
        return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Thêm mới thành công")));
    }
    fields.insert(kId, *id);
    all.update(company, fields, store.now());
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Cập nhật thành công")));
}

Reply ToppingGroupEndpoints::remove(DemoStore &store, const Call &call)
{
    // The products that offer a group are listed in the group's own record, so removing that
    // record drops those links with it.
    if (!toppingGroups(store).remove(call.session->companyId, call.argId()))
        return notFound();
    return Reply::json(Envelope::ok(QJsonValue(QJsonValue::Undefined), QStringLiteral("Xoá thành công")));
}

} // namespace qorv::backend
