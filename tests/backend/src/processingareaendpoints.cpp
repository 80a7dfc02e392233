/*
 * Manages the processing areas of a store and which product units belong to them. Areas live in
 * their own collection, but membership is kept on the product, whose processingArea field holds a
 * copy of the area's id and name. The lists of units are therefore worked out by scanning
 * products, and a change to an area has to be followed by assign, which brings the products in
 * line. The product collection is not registered here, so it has to exist in the store before a
 * request is handled. The handlers also count on a session being set.
 */
#include "processingareaendpoints.h"

#include "envelope.h"
#include "productendpoints.h"
#include "requestbody.h"
#include "textfold.h"

#include <QJsonArray>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kComId = QStringLiteral("comId");
const QString kName = QStringLiteral("name");
const QString kSetting = QStringLiteral("setting");
const QString kActive = QStringLiteral("active");
const QString kProcessingArea = QStringLiteral("processingArea");

Reply refused(const QString &message, const QString &code)
{
    return Reply::json(Envelope::refused(message, code));
}

Reply notFound()
{
    return refused(QStringLiteral("Không tìm thấy khu vực chế biến"), QStringLiteral("PROCESSING_AREA_NOT_FOUND"));
}

Reply otherStore()
{
    return refused(QStringLiteral("Không tìm thấy thông tin cửa hàng"), QStringLiteral("COMPANY_NOT_FOUND"));
}

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

/// A whole number of the query; `fallback` when absent, empty or "null"; `*ok` false when it is
/// no number.
std::optional<qint64> queryNumber(const Call &call, const QString &key, std::optional<qint64> fallback, bool *ok)
{
    const QString text = call.request.queryValue(key).trimmed();
    if (text.isEmpty() || text == QLatin1String("null"))
        return fallback;
    bool parsed = false;
    const qint64 n = text.toLongLong(&parsed);
    // The flag is cleared on a failure but not set on a success, so one flag can be shared by
    // several reads and tested once after the last of them.
    if (!parsed)
        *ok = false;
    return parsed ? std::optional<qint64>(n) : std::nullopt;
}

/// Whether a comId sent names another store than the token's (absent and 0 name none).
bool namesOtherStore(std::optional<qint64> comId, const Call &call)
{
    return comId && *comId != 0 && *comId != call.session->companyId;
}

// Limits the answer to these five keys, so whatever else the collection keeps in a record is not
// sent.
QJsonObject areaShape(const QJsonObject &area)
{
    return QJsonObject{
        {"id", area.value(kId)},
        {"comId", area.value(kComId)},
        {"name", area.value(kName)},
        {"setting", area.value(kSetting)},
        {"active", area.value(kActive)},
    };
}

// 0 stands for a unit without an area, which works as long as no area has the id 0.
qint64 areaOf(const QJsonObject &product)
{
    const QJsonValue area = product.value(kProcessingArea);
    return area.isObject() ? area.toObject().value(kId).toInteger() : 0;
}

/// A product unit as an area lists it: the unit's id is the row's id too (the unit is in one
/// area at most).
QJsonObject unitShape(const QJsonObject &product)
{
    return QJsonObject{
        {"id", product.value(kId)},
        {"comId", product.value(kComId)},
        {"processingAreaId", areaOf(product)},
        {"productProductUnitId", product.value(kId)},
        {"code2", product.value(QLatin1String("productCode"))},
        {"name", product.value(QLatin1String("productName"))},
        {"unit", product.value(QLatin1String("unit"))},
    };
}

/// The product units an area can take: the store's own, not its reserved lines (discounts,
/// notes), which no station prepares.
QList<QJsonObject> assignable(DemoStore &store, qint64 comId)
{
    QList<QJsonObject> out;
    for (const QJsonObject &p : store.collection(ProductEndpoints::productCollection)->records(comId)) {
        // A missing isDefault reads as false, so such a product can be assigned.
        if (!p.value(QLatin1String("isDefault")).toBool())
            out.append(p);
    }
    return out;
}

// Both names are trimmed and folded before they are compared, so names that differ just in what
// TextFold::fold removes count as the same. An update passes its own id as exceptId, as an area
// may keep its name.
bool nameTaken(const QList<QJsonObject> &areas, const QString &name, qint64 exceptId)
{
    const QString folded = TextFold::fold(name.trimmed());
    for (const QJsonObject &a : areas) {
        if (a.value(kId).toInteger() != exceptId && TextFold::fold(a.value(kName).toString().trimmed()) == folded)
            return true;
    }
    return false;
}

/// Points each product of the store at `area` (null: none) as the rule says: the listed units
/// go to it, the units it held and no longer lists leave it.
void assign(DemoStore &store, qint64 comId, qint64 areaId, const QJsonValue &area, const QList<qint64> &listed)
{
    Collection &products = *store.collection(ProductEndpoints::productCollection);
    // Suppose area 5 holds units 1 and 2 and the list is {2, 3}: units 2 and 3 are pointed at 5,
    // unit 1 is set to null, and a unit of area 6 that is not listed stays as it is. Unit 3 leaves
    // any former area because its single field is overwritten. Unit 2 is written again although it
    // stays, which refreshes the copied name after a rename.
    for (const QJsonObject &p : products.records(comId)) {
        const qint64 id = p.value(kId).toInteger();
        const bool wanted = listed.contains(id);
        if (wanted)
            products.update(comId, QJsonObject{{"id", id}, {"processingArea", area}}, store.now());
        else if (areaOf(p) == areaId)
            products.update(comId, QJsonObject{{"id", id}, {"processingArea", QJsonValue::Null}}, store.now());
    }
}
} // namespace

void ProcessingAreaEndpoints::add(RouteTable &routes, DemoStore &store)
{
    // The name field is the one handed to the collection; the page handler below does its own
    // filtering on the records.
    store.addStateCollection(areaCollection, QStringLiteral(":/backend/data/processing_areas.json"), {kName});
    routes.add("GET", QStringLiteral("/api/client/page/processing-area/get-with-paging"),
        [&store](const Call &call) { return page(store, call); });
    routes.add("GET", QStringLiteral("/api/client/page/processing-area/find/{id}"),
        [&store](const Call &call) { return find(store, call); });
    routes.add("GET", QStringLiteral("/api/client/page/product-processing-area/get-with-paging"),
        [&store](const Call &call) { return catalogue(store, call); });
    routes.add("POST", QStringLiteral("/api/client/page/processing-area/create"),
        [&store](const Call &call) { return change(store, call, true); });
    routes.add("POST", QStringLiteral("/api/client/page/processing-area/update"),
        [&store](const Call &call) { return change(store, call, false); });
    routes.add("POST", QStringLiteral("/api/client/page/processing-area/delete/{id}"),
        [&store](const Call &call) { return remove(store, call); });
}

Reply ProcessingAreaEndpoints::page(DemoStore &store, const Call &call)
{
    bool ok = true;
    const std::optional<qint64> comId = queryNumber(call, kComId, std::nullopt, &ok);
    const std::optional<qint64> pageNo = queryNumber(call, QStringLiteral("page"), 0, &ok);
    const std::optional<qint64> size = queryNumber(call, QStringLiteral("size"), 10, &ok);
    const std::optional<qint64> setting = queryNumber(call, kSetting, std::nullopt, &ok);
    const std::optional<qint64> active = queryNumber(call, kActive, std::nullopt, &ok);
    // Testing ok first is what allows the dereferences: page and size have a fallback, so they are
    // empty just when parsing failed.
    if (!ok || *pageNo < 0 || *size <= 0)
        return badRequest(store, call, QStringLiteral("comId, page, size, setting and active must be whole numbers"));
    if (namesOtherStore(comId, call))
        return otherStore();
    const QString name = TextFold::fold(call.request.queryValue(kName).trimmed());
    QList<QJsonObject> kept;
    for (const QJsonObject &a : store.collection(areaCollection)->records(call.session->companyId)) {
        // An empty name filter lets each area through; otherwise a folded part of the name is
        // enough.
        if (!name.isEmpty() && !TextFold::fold(a.value(kName).toString()).contains(name))
            continue;
        // A filter that was not sent is not applied. One that was sent is compared with toInteger,
        // so a record lacking the field counts as 0.
        if ((setting && a.value(kSetting).toInteger() != *setting)
            || (active && a.value(kActive).toInteger() != *active))
            continue;
        kept.append(a);
    }
    QJsonArray data;
    // With 25 areas and size 10, page 2 starts at index 20 and yields five rows, and page 3 starts
    // at 30 and yields none. The count in the envelope stays 25 in both cases, because it is taken
    // from the filtered list.
    for (qint64 i = *pageNo * *size; i < kept.size() && data.size() < *size; ++i)
        data.append(areaShape(kept.at(i)));
    return Reply::json(Envelope::page(data, kept.size()));
}

Reply ProcessingAreaEndpoints::find(DemoStore &store, const Call &call)
{
    const qint64 comId = call.session->companyId;
    const std::optional<QJsonObject> area = store.collection(areaCollection)->get(comId, call.argId());
    if (!area)
        return notFound();
    QJsonArray units;
    // The scan covers all products of the store and not just the assignable ones, so whatever
    // points at this area is listed. An area without units gives an empty array.
    for (const QJsonObject &p : store.collection(ProductEndpoints::productCollection)->records(comId)) {
        if (areaOf(p) == area->value(kId).toInteger())
            units.append(unitShape(p));
    }
    return Reply::json(
        Envelope::ok(QJsonObject{{"processingArea", areaShape(*area)}, {"processingAreaProductItemResponses", units}}));
}

Reply ProcessingAreaEndpoints::catalogue(DemoStore &store, const Call &call)
{
    bool ok = true;
    const std::optional<qint64> comId = queryNumber(call, kComId, std::nullopt, &ok);
    const std::optional<qint64> pageNo = queryNumber(call, QStringLiteral("page"), 0, &ok);
    const std::optional<qint64> size = queryNumber(call, QStringLiteral("size"), 10, &ok);
    if (!ok || *pageNo < 0 || *size <= 0)
        return badRequest(store, call, QStringLiteral("comId, page and size must be whole numbers"));
    if (namesOtherStore(comId, call))
        return otherStore();
    const QString keyword = TextFold::fold(call.request.queryValue(QStringLiteral("keyword")).trimmed());
    QList<QJsonObject> kept;
    // Units that already belong to an area are included, and unitShape tells which area that is.
    for (const QJsonObject &p : assignable(store, call.session->companyId)) {
        const bool found = TextFold::fold(p.value(QLatin1String("productName")).toString()).contains(keyword)
            || TextFold::fold(p.value(QLatin1String("productCode")).toString()).contains(keyword);
        if (keyword.isEmpty() || found)
            kept.append(p);
    }
    QJsonArray data;
    for (qint64 i = *pageNo * *size; i < kept.size() && data.size() < *size; ++i)
        data.append(unitShape(kept.at(i)));
    // Unless isCountAll is exactly "true", the count is that of the rows on this page: for the
    // last page of 25 matches at size 10 it is 5 instead of 25.
    const bool countAll = call.request.queryValue(QStringLiteral("isCountAll")) == QLatin1String("true");
    return Reply::json(Envelope::page(data, countAll ? kept.size() : data.size()));
}

// Creation and update share one path, so they obey the same rules. All checks come before the
// first write, which means a refused request leaves both areas and products untouched. The area is
// stored first and the products follow, since they need its id.
Reply ProcessingAreaEndpoints::change(DemoStore &store, const Call &call, bool create)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    RequestBody body(json.toObject());
    const std::optional<qint64> id = body.integer(kId);
    const std::optional<qint64> comId = body.integer(kComId);
    const std::optional<QString> name = body.text(kName);
    const std::optional<qint64> setting = body.integer(kSetting);
    const std::optional<qint64> active = body.integer(kActive);
    const QList<qint64> listed = body.integers(QStringLiteral("listProduct"));
    if (!body.ok())
        return badRequest(store, call, body.error());
    const qint64 company = call.session->companyId;
    // Stricter than the list requests: here the comId has to be sent, and 0 is refused like
    // another store's id.
    if (!comId || *comId != company)
        return otherStore();
    Collection &areas = *store.collection(areaCollection);
    // An id sent with a creation is ignored. For an update this test also secures the two
    // dereferences further down, of id and of the result of areas.update.
    if (!create && (!id || !areas.get(company, *id)))
        return notFound();
    if (!name || name->trimmed().isEmpty())
        return refused(QStringLiteral("Tên khu vực không được để trống"), QStringLiteral("NAME_REQUIRED"));
    // A creation has no area to leave out, so it passes 0 and is compared with all areas of the
    // store.
    if (nameTaken(areas.records(company), *name, create ? 0 : *id))
        return refused(QStringLiteral("Tên khu vực đã tồn tại"), QStringLiteral("PROCESSING_AREA_NAME_EXISTED"));
    // Accepted are 0 to 2 for setting and -1 to 1 for active. Values that were not sent skip the
    // test and get their defaults below.
    if ((setting && (*setting < 0 || *setting > 2)) || (active && (*active < -1 || *active > 1)))
        return refused(QStringLiteral("Thiết lập khu vực không hợp lệ"), QStringLiteral("INVALID_SETTING"));
    if (listed.isEmpty())
        return refused(QStringLiteral("Danh sách sản phẩm không được để trống"), QStringLiteral("PRODUCT_REQUIRED"));
    // The listed units are matched against what assignable returns, so another store's unit or a
    // reserved line is refused as not found. One unknown id refuses the whole request.
    QList<qint64> known;
    for (const QJsonObject &p : assignable(store, company))
        known.append(p.value(kId).toInteger());
    for (qint64 unit : listed) {
        if (!known.contains(unit))
            return refused(QStringLiteral("Không tìm thấy sản phẩm"), QStringLiteral("PRODUCT_NOT_FOUND"));
    }
    // The defaults hold for updates as well: leaving out setting or active writes 0 or 1 and does
    // not keep the stored value.
    const QJsonObject fields{
        {"name", name->trimmed()}, {"setting", setting.value_or(0)}, {"active", active.value_or(1)}};
    QJsonObject stored;
    if (create) {
        stored = areas.create(company, fields, store.now());
    } else {
        QJsonObject withId = fields;
        withId.insert(kId, *id);
        stored = *areas.update(company, withId, store.now());
    }
    const qint64 areaId = stored.value(kId).toInteger();
    // The id and name come from the stored record, because a new area gets its id from create and
    // the name was trimmed. The products keep this pair as their copy.
    assign(store, company, areaId, QJsonObject{{"id", areaId}, {"name", stored.value(kName)}}, listed);
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined),
        create ? QStringLiteral("Thêm mới khu vực thành công") : QStringLiteral("Cập nhật khu vực thành công")));
}

Reply ProcessingAreaEndpoints::remove(DemoStore &store, const Call &call)
{
    const qint64 company = call.session->companyId;
    Collection &areas = *store.collection(areaCollection);
    const qint64 id = call.argId();
    // Tested before anything is removed, so an unknown id does not reach assign and no product is
    // changed for it.
    if (!areas.get(company, id))
        return notFound();
    areas.remove(company, id);
    // With an empty list no unit is wanted, so assign takes just its second branch: units that
    // point at the removed id are set to null and the others stay. Without this step they would go
    // on naming an area that is gone.
    assign(store, company, id, QJsonValue::Null, {});
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Xoá khu vực thành công")));
}

} // namespace qorv::backend
