/*
 * Serves the areas of a company and the tables in them (the area units) from two collections of
 * the DemoStore. add() registers the collections and the routes; the read handlers shape stored
 * records into answers, while changeArea() and changeUnit() each serve create, update and delete,
 * told apart by a character. Handlers take the company from the session for their lookups, not
 * from the request. A table is in use while usingBills() finds an open bill for it, which page()
 * shows and both deletes respect. seedOpenBills() puts demo bills on some tables.
 */
#include "areaendpoints.h"

#include "billendpoints.h"
#include "envelope.h"
#include "productendpoints.h"
#include "requestbody.h"
#include "textfold.h"

#include <QJsonArray>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kName = QStringLiteral("name");
const QString kAreaId = QStringLiteral("areaId");
const QString kProductUnitId = QStringLiteral("productProductUnitId");

// The keys of a stored area that its answer carries unchanged.
const QStringList kAreaKeys{
    kId, QStringLiteral("comId"), kName, QStringLiteral("createTime"), QStringLiteral("updateTime")};

Reply notFound()
{
    return Reply::json(Envelope::refused(QStringLiteral("Không tìm thấy khu vực"), QStringLiteral("NOT_FOUND")));
}

// Refusals on business grounds go out as a JSON envelope with a message and a code. A request
// whose body or numbers cannot be read gets httpErrorReply with 400 instead.
Reply refused(const QString &message, const QString &code)
{
    return Reply::json(Envelope::refused(message, code));
}

/// A whole number of the query, `fallback` when absent or empty; nullopt when it is no number.
std::optional<qint64> querySize(const Call &call, const QString &key, qint64 fallback)
{
    const QString text = call.request.queryValue(key);
    if (text.isEmpty())
        return fallback;
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    // Zero is accepted and negatives are not: "0" gives 0, while "-1" and "abc" give nullopt,
    // which page() answers with 400.
    return ok && n >= 0 ? std::optional<qint64>(n) : std::nullopt;
}

/// Whether `name` is taken by a record of `records` other than `exceptId` (trimmed, without case
/// or accents, as the back-end compares names).
bool nameTaken(const QList<QJsonObject> &records, const QString &name, qint64 exceptId)
{
    // Both sides are trimmed and folded before they are compared, so " BÀN 1 " collides with "Bàn
    // 1". exceptId lets a record keep its own name when it is updated.
    const QString folded = TextFold::fold(name.trimmed());
    for (const QJsonObject &r : records) {
        if (r.value(kId).toInteger() != exceptId && TextFold::fold(r.value(kName).toString().trimmed()) == folded)
            return true;
    }
    return false;
}
} // namespace

void AreaEndpoints::add(RouteTable &routes, DemoStore &store)
{
    // Both collections have to be registered before a request arrives, because the handlers use
    // the result of store.collection() without testing it.
    store.addStateCollection(areaCollection, QStringLiteral(":/backend/data/areas.json"), {kName});
    store.addStateCollection(unitCollection, QStringLiteral(":/backend/data/area_units.json"), {kName});

    // The handlers hold the store by reference, so it must outlive the route table.
    routes.add("GET", QStringLiteral("/api/client/page/area/by-id/{id}"),
        [&store](const Call &call) { return area(store, call); });
    routes.add("GET", QStringLiteral("/api/client/page/area-unit/by-id/{id}"),
        [&store](const Call &call) { return unit(store, call); });
    routes.add("GET", QStringLiteral("/api/client/page/area/get-all-with-paging"),
        [&store](const Call &call) { return page(store, call); });
    // 'c' create, 'u' update, 'd' delete.
    routes.add("POST", QStringLiteral("/api/client/page/area/create"),
        [&store](const Call &call) { return changeArea(store, call, 'c'); });
    routes.add("PUT", QStringLiteral("/api/client/page/area/update"),
        [&store](const Call &call) { return changeArea(store, call, 'u'); });
    routes.add("POST", QStringLiteral("/api/client/page/area/delete"),
        [&store](const Call &call) { return changeArea(store, call, 'd'); });
    routes.add("POST", QStringLiteral("/api/client/page/area-unit/create"),
        [&store](const Call &call) { return changeUnit(store, call, 'c'); });
    routes.add("PUT", QStringLiteral("/api/client/page/area-unit/update"),
        [&store](const Call &call) { return changeUnit(store, call, 'u'); });
    routes.add("POST", QStringLiteral("/api/client/page/area-unit/delete"),
        [&store](const Call &call) { return changeUnit(store, call, 'd'); });
}

// Builds the full answer for one table, shared by area() and unit(). A key whose stored value is
// absent is left out, since QJsonObject drops undefined values; productProductUnitId is converted
// to a number and so reads 0 when absent.
QJsonObject AreaEndpoints::unitShape(DemoStore &store, const QJsonObject &unit, const QJsonObject &area)
{
    QJsonObject out{
        {"id", unit.value(kId)},
        {"name", unit.value(kName)},
        {"areaId", area.value(kId)},
        {"areaName", area.value(kName)},
        {"reservationId", unit.value(QLatin1String("reservationId"))},
        {"productProductUnitId", unit.value(kProductUnitId).toInteger()},
        {"createTime", unit.value(QLatin1String("createTime"))},
        {"updateTime", unit.value(QLatin1String("updateTime"))},
    };
    const qint64 comId = unit.value(QLatin1String("comId")).toInteger();
    // The product is looked up in the company of the table itself. When there is none under that
    // id, the answer simply has no "product" key.
    if (const std::optional<QJsonObject> product
        = store.collection(ProductEndpoints::productCollection)->get(comId, unit.value(kProductUnitId).toInteger()))
        out.insert(QStringLiteral("product"), ProductEndpoints::sellingLine(store, *product));
    return out;
}

Reply AreaEndpoints::area(DemoStore &store, const Call &call)
{
    const qint64 comId = call.session->companyId;
    const std::optional<QJsonObject> found = store.collection(areaCollection)->get(comId, call.argId());
    if (!found)
        return notFound();
    QJsonObject answer;
    for (const QString &key : kAreaKeys)
        answer.insert(key, found->value(key));
    QJsonArray units;
    // Tables refer to their area through areaId and the area record holds no list of them, so the
    // company's tables are scanned for each answer.
    for (const QJsonObject &u : store.collection(unitCollection)->records(comId)) {
        if (u.value(kAreaId).toInteger() == found->value(kId).toInteger())
            units.append(unitShape(store, u, *found));
    }
    answer.insert(QStringLiteral("units"), units);
    return Reply::json(Envelope::ok(answer));
}

Reply AreaEndpoints::unit(DemoStore &store, const Call &call)
{
    const qint64 comId = call.session->companyId;
    const std::optional<QJsonObject> found = store.collection(unitCollection)->get(comId, call.argId());
    if (!found)
        return notFound();
    // A table whose area cannot be found is still answered: the empty object makes areaId and
    // areaName drop out of the shape.
    const QJsonObject area
        = store.collection(areaCollection)->get(comId, found->value(kAreaId).toInteger()).value_or(QJsonObject());
    return Reply::json(Envelope::ok(unitShape(store, *found, area)));
}

// Lists the open bills of one table in short form. The deletes test whether this list is empty, so
// a change to what counts as open also changes which tables and areas can be deleted.
QJsonArray AreaEndpoints::usingBills(DemoStore &store, qint64 comId, qint64 unitId)
{
    QJsonArray out;
    for (const QJsonObject &bill : store.collection(BillEndpoints::billCollection)->records(comId)) {
        // Open means still processing: a paid, cancelled or returned bill has left the table.
        if (bill.value(QLatin1String("areaUnitId")).toInteger(-1) != unitId
            || bill.value(QLatin1String("status")).toInteger() != 0)
            continue;
        const QJsonValue created = bill.value(QLatin1String("createTime"));
        const QJsonValue updated = bill.value(QLatin1String("updateTime"));
        out.append(QJsonObject{
            {"id", bill.value(kId)},
            {"comId", bill.value(QLatin1String("comId"))},
            {"areaUnitId", unitId},
            {"status", bill.value(QLatin1String("status"))},
            {"totalAmount", bill.value(QLatin1String("totalAmount")).toDouble()},
            {"createTime", created},
            {"updateTime", updated.isString() ? updated : created},
        });
    }
    return out;
}

// Lists areas with their tables and the open bills of each table. The two sizes only cap the lists
// from the front; no page number is read here. areaUnitSize applies to each area separately, so 3
// areas with the default of 20 can carry 60 tables together.
Reply AreaEndpoints::page(DemoStore &store, const Call &call)
{
    const qint64 comId = call.session->companyId;
    const std::optional<qint64> areaSize = querySize(call, QStringLiteral("areaSize"), 20);
    const std::optional<qint64> unitSize = querySize(call, QStringLiteral("areaUnitSize"), 20);
    if (!areaSize || !unitSize)
        return Envelope::httpErrorReply(
            400, QStringLiteral("areaSize and areaUnitSize must be whole numbers"), call.request.path, store.now());
    const QList<QJsonObject> areas = store.collection(areaCollection)->records(comId);
    const QList<QJsonObject> units = store.collection(unitCollection)->records(comId);
    QJsonArray data;
    for (const QJsonObject &area : areas) {
        // Zero is a valid size and stops the loop before the first area, giving an empty list with
        // the full total.
        if (data.size() >= *areaSize)
            break;
        QJsonObject out;
        for (const QString &key : kAreaKeys)
            out.insert(key, area.value(key));
        QJsonArray list;
        for (const QJsonObject &u : units) {
            if (u.value(kAreaId).toInteger() != area.value(kId).toInteger() || list.size() >= *unitSize)
                continue;
            list.append(QJsonObject{
                {"id", u.value(kId)},
                {"comId", u.value(QLatin1String("comId"))},
                {"areaId", u.value(kAreaId)},
                {"name", u.value(kName)},
                {"createTime", u.value(QLatin1String("createTime"))},
                {"updateTime", u.value(QLatin1String("updateTime"))},
                {"usingBills", usingBills(store, comId, u.value(kId).toInteger())},
            });
        }
        out.insert(QStringLiteral("units"), list);
        data.append(out);
    }
    // The total counts the company's areas before the cap: with 25 areas and the default areaSize
    // of 20, data holds 20 entries and the total is 25.
    return Reply::json(Envelope::page(data, areas.size()));
}

// Checks run from general to specific: a JSON object, readable fields, the company, an existing
// area for update and delete, and then the rules of the operation. Writes start after the last
// check that can refuse, so a refused request changes nothing.
Reply AreaEndpoints::changeArea(DemoStore &store, const Call &call, char op)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return Envelope::httpErrorReply(
            400, QStringLiteral("Required request body is missing"), call.request.path, store.now());
    RequestBody body(json.toObject());
    const std::optional<qint64> id = body.integer(kId);
    const std::optional<qint64> comId = body.integer(QStringLiteral("comId"));
    const std::optional<QString> name = body.text(kName);
    // Asked once for the four reads above, so the read of a further field belongs before this
    // line.
    if (!body.ok())
        return Envelope::httpErrorReply(400, body.error(), call.request.path, store.now());
    const qint64 company = call.session->companyId;
    // The body must name the company of the login, and a missing comId is refused like a wrong
    // one. From here on the session's value is used.
    if (!comId || *comId != company)
        return refused(QStringLiteral("Không tìm thấy thông tin cửa hàng"), QStringLiteral("COMPANY_NOT_FOUND"));
    Collection &areas = *store.collection(areaCollection);
    Collection &units = *store.collection(unitCollection);
    // Past this line id holds a value for update and delete, which the later uses of *id rely on.
    if (op != 'c' && (!id || !areas.get(company, *id)))
        return notFound();
    if (op == 'd') {
        // Deleting takes two passes. This one looks at the tables of the area without touching
        // them, so one busy table refuses the request before anything is removed.
        for (const QJsonObject &u : units.records(company)) {
            if (u.value(kAreaId).toInteger() == *id && !usingBills(store, company, u.value(kId).toInteger()).isEmpty())
                return refused(
                    QStringLiteral("Khu vực có bàn đang phục vụ, không thể xoá"), QStringLiteral("AREA_IN_USE"));
        }
        // The tables go before their area, so none is left pointing to an area that no longer
        // exists.
        for (const QJsonObject &u : units.records(company)) {
            if (u.value(kAreaId).toInteger() == *id)
                units.remove(company, u.value(kId).toInteger());
        }
        areas.remove(company, *id);
        return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Xoá khu vực thành công")));
    }
    // Tested after the delete branch because a delete needs no name. A name of blanks counts as
    // empty.
    if (!name || name->trimmed().isEmpty())
        return refused(QStringLiteral("Tên khu vực không được để trống"), QStringLiteral("NAME_REQUIRED"));
    if (nameTaken(areas.records(company), *name, id.value_or(0)))
        return refused(QStringLiteral("Tên khu vực đã tồn tại"), QStringLiteral("AREA_NAME_EXISTED"));
    // One time text serves both keys of a new area, so its createTime and updateTime start out
    // equal.
    const QString when = Collection::timeText(store.now());
    if (op == 'c') {
        areas.insert(
            QJsonObject{{"comId", company}, {"name", name->trimmed()}, {"createTime", when}, {"updateTime", when}});
        return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Tạo khu vực thành công")));
    }
    areas.update(company, QJsonObject{{"id", *id}, {"name", name->trimmed()}, {"updateTime", when}}, store.now());
    return Reply::json(
        Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Cập nhật khu vực thành công")));
}

// Follows the order of changeArea(), with two more rules: a table must belong to an existing area,
// and its name has to be unique within that area instead of the whole company.
Reply AreaEndpoints::changeUnit(DemoStore &store, const Call &call, char op)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return Envelope::httpErrorReply(
            400, QStringLiteral("Required request body is missing"), call.request.path, store.now());
    RequestBody body(json.toObject());
    const std::optional<qint64> id = body.integer(kId);
    const std::optional<qint64> comId = body.integer(QStringLiteral("comId"));
    const std::optional<qint64> areaId = body.integer(kAreaId);
    const std::optional<QString> name = body.text(kName);
    if (!body.ok())
        return Envelope::httpErrorReply(400, body.error(), call.request.path, store.now());
    const qint64 company = call.session->companyId;
    if (!comId || *comId != company)
        return refused(QStringLiteral("Không tìm thấy thông tin cửa hàng"), QStringLiteral("COMPANY_NOT_FOUND"));
    Collection &units = *store.collection(unitCollection);
    const std::optional<QJsonObject> found = id ? units.get(company, *id) : std::nullopt;
    if (op != 'c' && !found)
        return refused(QStringLiteral("Không tìm thấy bàn"), QStringLiteral("NOT_FOUND"));
    if (op == 'd') {
        // The found test above guarantees that id is set here. A table with an open bill stays,
        // since that bill refers to it by id.
        if (!usingBills(store, company, *id).isEmpty())
            return refused(QStringLiteral("Bàn đang phục vụ, không thể xoá"), QStringLiteral("AREA_UNIT_IN_USE"));
        units.remove(company, *id);
        return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Xoá bàn thành công")));
    }
    // A table stays in its area: an update names the area it is in.
    const qint64 area = found ? found->value(kAreaId).toInteger() : areaId.value_or(0);
    // An update may leave areaId out, but naming another area is refused: for a table stored in
    // area 5, a body with areaId 7 gets the not-found answer. A create without areaId looks up
    // area 0.
    if (!store.collection(areaCollection)->get(company, area) || (found && areaId && *areaId != area))
        return notFound();
    if (!name || name->trimmed().isEmpty())
        return refused(QStringLiteral("Tên bàn không được để trống"), QStringLiteral("NAME_REQUIRED"));
    // Names are compared within one area, so "Bàn 1" can exist in two areas at the same time.
    QList<QJsonObject> sameArea;
    for (const QJsonObject &u : units.records(company)) {
        if (u.value(kAreaId).toInteger() == area)
            sameArea.append(u);
    }
    if (nameTaken(sameArea, *name, id.value_or(0)))
        return refused(QStringLiteral("Tên bàn đã tồn tại trong khu vực"), QStringLiteral("AREA_UNIT_NAME_EXISTED"));
    const QString when = Collection::timeText(store.now());
    if (op == 'c') {
        units.insert(QJsonObject{{"comId", company}, {"areaId", area}, {"name", name->trimmed()}, {"createTime", when},
            {"updateTime", when}});
        return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Tạo bàn thành công")));
    }
    // The area is not among the keys passed, in line with the rule that a table stays where it is.
    units.update(company, QJsonObject{{"id", *id}, {"name", name->trimmed()}, {"updateTime", when}}, store.now());
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Cập nhật bàn thành công")));
}

// Creates the demo's open bills in company 101, inserts each into the bill collection and returns
// them as a list. The bill collection must therefore be registered before this is called.
QList<QJsonObject> AreaEndpoints::seedOpenBills(DemoStore &store, const QDateTime &now)
{
    struct Open
    {
        qint64 unit;
        const char *area;
        const char *table;
        int minutesAgo;
        qint64 productUnit;
        const char *product;
        double quantity;
        double price;
    };
    // Each row makes one bill with a single line. Table 1103 has two rows and so gets two bills,
    // opened 70 and 20 minutes before now. Area and table names are written into the bill as given
    // here and not looked up by id, so they have to agree with the seeded areas.
    const QList<Open> open{
        {1101, "Tầng 1", "Bàn 1", 35, 21, "Cà phê sữa đá", 2, 29000},
        {1103, "Tầng 1", "Bàn 3", 70, 22, "Cà phê sữa đá", 1, 79000},
        {1103, "Tầng 1", "Bàn 3", 20, 21, "Cà phê sữa đá", 1, 29000},
        {1105, "Sân vườn", "Bàn 5", 5, 21, "Cà phê sữa đá", 3, 29000},
    };
    const DemoUser *cashier = store.user(QStringLiteral("thungan.giobien"));
    QList<QJsonObject> made;
    for (const Open &o : open) {
        QJsonObject line = BillEndpoints::blankLine(o.productUnit, o.quantity, o.price);
        line.insert(QStringLiteral("productName"), QString::fromUtf8(o.product));
        // The first row gives 2 * 29000 = 58000, and the same figure fills amount, totalPreTax and
        // totalAmount.
        const double total = o.quantity * o.price;
        // Without the cashier's account in the store the bill is seeded with user id 0.
        QJsonObject bill = BillEndpoints::seed(store, 101, cashier ? cashier->id : 0,
            QJsonObject{{"areaUnitId", o.unit}, {"areaName", QString::fromUtf8(o.area)},
                {"areaUnitName", QString::fromUtf8(o.table)}, {"deliveryType", 1}, {"quantity", o.quantity},
                {"amount", total}, {"totalPreTax", total}, {"totalAmount", total}, {"products", QJsonArray{line}}});
        // Set after BillEndpoints::seed() so that the bill's age comes from the row: 35 minutes
        // ago is now minus 2100 seconds.
        const QString opened = Collection::timeText(now.addSecs(-60 * o.minutesAgo));
        bill.insert(QStringLiteral("createTime"), opened);
        store.collection(BillEndpoints::billCollection)->insert(bill);
        made.append(bill);
    }
    return made;
}

} // namespace qorv::backend
