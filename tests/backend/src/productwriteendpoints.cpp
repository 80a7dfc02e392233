/*
 * Answers the requests that create, read, list, change and delete a store's products, and those
 * that keep its unit catalogue and product pictures. A product is not one record: it is the set of
 * unit records sharing a productId, one of them marked isPrimary, and product() folds that set
 * back into the single object the client sees. save() reads and checks the whole form first, then
 * writes the main unit, the further units and the topping links in that order, and answers with
 * what product() reads back. State lives in the DemoStore collections, looked up by the session's
 * company.
 */
#include "productwriteendpoints.h"

#include "billendpoints.h"
#include "envelope.h"
#include "processingareaendpoints.h"
#include "productendpoints.h"
#include "producttoppinglinks.h"
#include "requestbody.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <algorithm>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kComId = QStringLiteral("comId");
const QString kProductId = QStringLiteral("productId");
const QString kBarcode = QStringLiteral("barcode");
const QString kUnit = QStringLiteral("unit");
const QString kUnitId = QStringLiteral("unitId");
const QString kIsPrimary = QStringLiteral("isPrimary");
const QString kProductCode = QStringLiteral("productCode");
const QString kCode2 = QStringLiteral("code2");
const QString kImageUrl = QStringLiteral("imageUrl");
const QString kName = QStringLiteral("name");

// Dereferences the collection without a check, so the product collection must be registered in the
// store before the first request arrives here.
Collection &products(DemoStore &store)
{
    return *store.collection(ProductEndpoints::productCollection);
}

// For a request that could be read but breaks a rule of the store; one that cannot be read goes to
// badRequest() and is answered with HTTP 400.
Reply refused(const QString &reason, const QString &code)
{
    return Reply::json(Envelope::refused(reason, code));
}

Reply notFound()
{
    return refused(QStringLiteral("Không tìm thấy sản phẩm"), QStringLiteral("NOT_FOUND"));
}

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

// The product's units, the main one first.
QList<QJsonObject> unitsOf(DemoStore &store, qint64 comId, qint64 productId)
{
    QList<QJsonObject> units;
    for (const QJsonObject &r : products(store).records(comId)) {
        // Rows marked isDefault do not count as units, so a product that has nothing else comes
        // back as an empty list, which callers take as "no such product".
        if (r.value(kProductId).toInteger() == productId && !r.value(QLatin1String("isDefault")).toBool())
            units.append(r);
    }
    // The sort must be stable: the comparison only tells main from not main, so the further units
    // keep the order the collection gave them. Callers rely on first() being the main unit.
    std::stable_sort(units.begin(), units.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(kIsPrimary).toBool() && !b.value(kIsPrimary).toBool();
    });
    return units;
}

// An absent or blank part gives no value and leaves ok alone; text that is no number sets ok to
// false. The flag is never set back to true, so one flag can gather the result of many reads and
// be tested once after the last.
std::optional<double> decimalOf(const MultipartForm &form, const QString &name, bool *ok)
{
    const std::optional<QString> text = form.text(name);
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    bool parsed = false;
    const double value = text->trimmed().toDouble(&parsed);
    if (!parsed)
        *ok = false;
    return value;
}

// Works as decimalOf() does, but also takes the text "null" as absent. So " 12 " gives 12, "null"
// gives no value, and "1.5" gives no usable number and sets ok to false.
std::optional<qint64> integerOf(const MultipartForm &form, const QString &name, bool *ok)
{
    const std::optional<QString> text = form.text(name);
    if (!text || text->trimmed().isEmpty() || text->trimmed() == QLatin1String("null"))
        return std::nullopt;
    bool parsed = false;
    const qint64 value = text->trimmed().toLongLong(&parsed);
    if (!parsed)
        *ok = false;
    return value;
}

// The processing area an id names, as a product record holds it ({id, name}); null for no area,
// none when the store has no such area.
std::optional<QJsonValue> areaOf(DemoStore &store, qint64 comId, const QJsonValue &id)
{
    // Two kinds of nothing must stay apart: a JSON null inside the optional means "no area" and is
    // valid, while an empty optional means the id names no area and makes the caller refuse.
    if (id.isNull() || id.isUndefined())
        return QJsonValue(QJsonValue::Null);
    // The id may come bare, as 7, or inside an object, as {"id": 7}, which is the shape this
    // function itself returns and product() sends out.
    const qint64 areaId = id.isObject() ? id[kId].toInteger() : id.toInteger();
    const Collection *areas = store.collection(ProcessingAreaEndpoints::areaCollection);
    const std::optional<QJsonObject> area = areas ? areas->get(comId, areaId) : std::nullopt;
    if (!area)
        return std::nullopt;
    // The name is copied into the product record, so it is the area's name as it stood when the
    // product was saved.
    return QJsonObject{{kId, areaId}, {kName, area->value(kName)}};
}

// A conversion rate as sent: a number or its text (a server reads both); absent is 1.
std::optional<double> rateOf(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return 1.0;
    if (value.isDouble())
        return value.toDouble();
    // Text such as " 12 " reads as 12. Empty text, words, and values that are neither number nor
    // text fail here and give no rate, which save() answers as a bad request.
    bool parsed = false;
    const double rate = value.toString().trimmed().toDouble(&parsed);
    return parsed ? std::optional<double>(rate) : std::nullopt;
}

Reply noArea()
{
    return refused(QStringLiteral("Khu vực chế biến không tồn tại"), QStringLiteral("PROCESSING_AREA_NOT_FOUND"));
}

// An id the catalogue does not hold gives an empty name, which save() then refuses as a missing
// unit.
QString catalogueUnitName(DemoStore &store, qint64 comId, qint64 unitId)
{
    const auto unit = store.collection(ProductWriteEndpoints::unitCollection)->get(comId, unitId);
    return unit ? unit->value(kName).toString() : QString();
}

// A product held by a saved bill, which is not paid yet: deleting it would leave the bill
// pointing at nothing.
bool inOpenBill(DemoStore &store, qint64 comId, qint64 productId)
{
    for (const QJsonObject &bill : store.collection(BillEndpoints::billCollection)->records(comId)) {
        // Status 0 marks the open bills; a bill with no status field also reads as 0 and so
        // protects its products too.
        if (bill.value(QLatin1String("status")).toInteger() != 0)
            continue;
        const QJsonArray lines = bill.value(QLatin1String("products")).toArray();
        if (std::any_of(lines.begin(), lines.end(),
                [&](const QJsonValue &l) { return l[kProductId].toInteger() == productId; }))
            return true;
    }
    return false;
}
} // namespace

void ProductWriteEndpoints::add(RouteTable &routes, DemoStore &store)
{
    // The handlers below use both of these collections without testing for null, so they are
    // registered together with the routes.
    store.addStateCollection(unitCollection, QStringLiteral(":/backend/data/product_units.json"), {kName});
    store.addStateCollection(imageCollection, QString(), {});

    const QString prefix = QStringLiteral("/api/client/page/product/");
    routes.add("POST", prefix + QStringLiteral("create1"), [&store](const Call &c) { return save(store, c, false); });
    routes.add("PUT", prefix + QStringLiteral("update1"), [&store](const Call &c) { return save(store, c, true); });
    routes.add("GET", prefix + QStringLiteral("by-id/{id}"), [&store](const Call &c) { return byId(store, c); });
    routes.add("GET", prefix + QStringLiteral("find-by-barcode/{*code}"),
        [&store](const Call &c) { return byBarcode(store, c); });
    routes.add(
        "GET", prefix + QStringLiteral("category-get-with-paging"), [&store](const Call &c) { return page(store, c); });
    routes.add("PUT", prefix + QStringLiteral("delete/{id}"), [&store](const Call &c) { return remove(store, c); });
    routes.add(
        "GET", prefix + QStringLiteral("get-all-product-unit"), [&store](const Call &c) { return units(store, c); });
    routes.add("POST", prefix + QStringLiteral("create-product-unit"),
        [&store](const Call &c) { return createUnit(store, c); });
    routes.add("PUT", prefix + QStringLiteral("delete-product-conversion-unit"),
        [&store](const Call &c) { return removeConversionUnit(store, c); });
    routes.add(
        "GET", prefix + QStringLiteral("check-bar-code"), [&store](const Call &c) { return checkBarcode(store, c); });
    // The path must stay the one save() puts into imageUrl, because stored products keep that full
    // address.
    routes.add("GET", imagePath + QStringLiteral("{id}"), [&store](const Call &c) { return image(store, c); });
}

// Builds the client's view of a product from its unit rows. Fields that belong to the whole
// product are read from the main row, which works because save() writes the shared fields to each
// row of the product. Gives nothing when the product has no units.
std::optional<QJsonObject> ProductWriteEndpoints::product(DemoStore &store, qint64 comId, qint64 productId)
{
    const QList<QJsonObject> units = unitsOf(store, comId, productId);
    if (units.isEmpty())
        return std::nullopt;
    const QJsonObject &main = units.first();
    // The selling line is needed here for its "groups" alone; the record itself holds just the
    // group ids.
    const QJsonObject line = ProductEndpoints::sellingLine(store, main);

    QJsonArray conversionUnits;
    // The list includes the main unit, first and with isPrimary true, whereas save() expects the
    // further units only. Each "id" is the row's own id, the one save() matches on and
    // removeConversionUnit() takes; "productUnitId" is the id in the unit catalogue.
    for (const QJsonObject &u : units) {
        conversionUnits.append(QJsonObject{
            {"id", u.value(kId)},
            {"productUnitId", u.value(kUnitId)},
            {"unitName", u.value(kUnit)},
            {"convertRate", u.contains(QLatin1String("convertRate")) ? u.value(QLatin1String("convertRate")) : 1},
            {"formula", u.value(QLatin1String("formula")).toInt(0)},
            {"barcode", u.value(kBarcode).toString()},
            {"purchasePrice", u.value(QLatin1String("purchasePrice")).toDouble()},
            {"salePrice", u.value(QLatin1String("salePrice")).toDouble()},
            {"directSale", u.value(QLatin1String("directSale")).toBool(true)},
            {"description", u.value(QLatin1String("conversionText")).toString()},
            {"isPrimary", u.value(kIsPrimary).toBool()},
            {"onHand", u.value(QLatin1String("inventoryCount")).toDouble()},
            {"processingArea", u.value(QLatin1String("processingArea"))},
        });
    }
    const QJsonArray toppings = ProductToppingLinks::linksOf(store, comId, productId);
    QJsonObject answer{
        {"id", productId},
        {"comId", comId},
        {"code", main.value(kProductCode).toString()},
        {"code2", main.value(kCode2).toString()},
        {"name", main.value(QLatin1String("productName")).toString()},
        {"barcode", main.value(kBarcode).toString()},
        {"unitId", main.value(kUnitId)},
        {"unit", main.value(kUnit)},
        {"purchasePrice", main.value(QLatin1String("purchasePrice")).toDouble()},
        {"salePrice", main.value(QLatin1String("salePrice")).toDouble()},
        {"vatRate", main.value(QLatin1String("vatRate"))},
        {"inventoryTracking", main.value(QLatin1String("inventoryTracking")).toBool()},
        {"inventoryCount", main.value(QLatin1String("inventoryCount")).toDouble()},
        {"groups", line.value(QLatin1String("groups"))},
        {"description", main.value(QLatin1String("description")).toString()},
        {"updateTime", main.value(QLatin1String("updateTime")).toString()},
        {"createTime", main.value(QLatin1String("createTime")).toString()},
        {"imageUrl", main.value(kImageUrl).toString()},
        {"conversionUnits", conversionUnits},
        {"isTopping", main.value(QLatin1String("isTopping")).toBool()},
        {"toppings", toppings},
        {"processingArea", main.value(QLatin1String("processingArea"))},
        {"isDefault", false},
    };
    // The key is present only if the record has it, so a product saved without this rate is told
    // apart from one saved with 0.
    if (main.contains(QLatin1String("discountVatRate")))
        answer.insert(QStringLiteral("discountVatRate"), main.value(QLatin1String("discountVatRate")));
    return answer;
}

// Handles both create and update. All checks come first and the writes after them, because a
// product spans several records and a refusal halfway through would leave some changed and others
// not.
Reply ProductWriteEndpoints::save(DemoStore &store, const Call &call, bool update)
{
    QString error;
    const std::optional<MultipartForm> form
        = MultipartForm::parse(call.request.header("Content-Type"), call.request.body, &error);
    if (!form)
        return badRequest(store, call, error);
    const qint64 comId = call.session->companyId;
    // Shared by the number reads below: a failed read leaves it false, and the test after the
    // groups loop answers for all of them.
    bool ok = true;

    std::optional<qint64> productId;
    QList<QJsonObject> before;
    if (update) {
        productId = integerOf(*form, kId, &ok);
        if (!ok || !productId)
            return badRequest(store, call, QStringLiteral("Required request part 'id' is not present"));
        // The rows as they stood before the save. They serve three later steps: carrying over the
        // main row's id, code and picture, telling known unit rows from new ones, and finding the
        // rows the form left out.
        before = unitsOf(store, comId, *productId);
        if (before.isEmpty())
            return notFound();
    }
    // Sending the company is optional, but when sent it must be the session's own; the session
    // alone decides which store is written to.
    const std::optional<qint64> sentComId = integerOf(*form, kComId, &ok);
    if (sentComId && *sentComId != comId)
        return refused(QStringLiteral("Không có quyền với cửa hàng này"), QStringLiteral("ACCESS_DENIED"));

    const QString name = form->text(kName).value_or(QString()).trimmed();
    if (name.isEmpty())
        return refused(QStringLiteral("Tên sản phẩm không được để trống"), QStringLiteral("PRODUCT_NAME_REQUIRED"));
    const QString unitName = form->text(kUnit).value_or(QString()).trimmed();
    if (unitName.isEmpty())
        return refused(QStringLiteral("Đơn vị tính không được để trống"), QStringLiteral("PRODUCT_UNIT_REQUIRED"));

    const std::optional<qint64> unitId = integerOf(*form, kUnitId, &ok);
    const std::optional<double> purchasePrice = decimalOf(*form, QStringLiteral("purchasePrice"), &ok);
    const std::optional<double> salePrice = decimalOf(*form, QStringLiteral("salePrice"), &ok);
    const std::optional<qint64> vatRate = integerOf(*form, QStringLiteral("vatRate"), &ok);
    const std::optional<qint64> discountVatRate = integerOf(*form, QStringLiteral("discountVatRate"), &ok);
    const std::optional<double> inventoryCount = decimalOf(*form, QStringLiteral("inventoryCount"), &ok);
    const std::optional<qint64> area = integerOf(*form, QStringLiteral("processingArea"), &ok);
    QJsonArray groupIds;
    // "groups" may occur several times in the form, one id each; a single unreadable id spoils the
    // whole request.
    for (const QString &g : form->texts(QStringLiteral("groups"))) {
        bool parsed = false;
        groupIds.append(g.trimmed().toLongLong(&parsed));
        ok = ok && parsed;
    }
    if (!ok)
        return badRequest(store, call, QStringLiteral("Failed to convert a form value to a number"));

    // A missing part counts as an empty list, meaning a product with just its main unit. On an
    // update the further units already stored are not deleted by that.
    QJsonParseError pe{};
    const QJsonDocument unitsDoc = QJsonDocument::fromJson(
        form->text(QStringLiteral("conversionUnits")).value_or(QStringLiteral("[]")).toUtf8(), &pe);
    if (pe.error != QJsonParseError::NoError || !unitsDoc.isArray())
        return badRequest(store, call, QStringLiteral("conversionUnits is not a JSON list"));
    // A missing part counts as an empty list here too, but with another effect: the links are made
    // exactly those sent, so an update without "toppings" leaves the product with no links.
    const QJsonDocument toppingsDoc
        = QJsonDocument::fromJson(form->text(QStringLiteral("toppings")).value_or(QStringLiteral("[]")).toUtf8(), &pe);
    if (pe.error != QJsonParseError::NoError || !toppingsDoc.isArray())
        return badRequest(store, call, QStringLiteral("toppings is not a JSON list"));
    const QJsonArray toppings = toppingsDoc.array();

    // Codes and barcodes are the store's own: none may be another product's, nor repeat in the form.
    const QString code2 = form->text(kCode2).value_or(QString()).trimmed();
    const QString barcode = form->text(kBarcode).value_or(QString()).trimmed();
    const QJsonArray further = unitsDoc.array();
    // Empty barcodes are never entered, so any number of units may go without one.
    QStringList barcodes;
    if (!barcode.isEmpty())
        barcodes << barcode;
    // Starts with the main unit's name so that a further unit cannot repeat it. Names are compared
    // in lower case: "Box" as main unit and "box" as a further one is a duplicate.
    QStringList unitNames{unitName.toLower()};
    for (const QJsonValue &u : further) {
        const QString b = u[kBarcode].toString().trimmed();
        if (!b.isEmpty()) {
            if (barcodes.contains(b))
                return refused(QStringLiteral("Mã vạch %1 bị trùng").arg(b), QStringLiteral("BARCODE_EXISTED"));
            barcodes << b;
        }
        QString n = u[QLatin1String("unitName")].toString().trimmed();
        // A unit may be named by its catalogue id alone. The name is looked up before the
        // duplicate test, so a unit sent by id still clashes with one sent by the same name.
        if (n.isEmpty() && u[QLatin1String("productUnitId")].isDouble())
            n = catalogueUnitName(store, comId, u[QLatin1String("productUnitId")].toInteger());
        if (n.isEmpty())
            return refused(QStringLiteral("Đơn vị tính không được để trống"), QStringLiteral("PRODUCT_UNIT_REQUIRED"));
        if (unitNames.contains(n.toLower()))
            return refused(QStringLiteral("Đơn vị tính %1 bị trùng").arg(n), QStringLiteral("UNIT_DUPLICATE"));
        unitNames << n.toLower();
        const std::optional<double> rate = rateOf(u[QLatin1String("convertRate")]);
        if (!rate)
            return badRequest(store, call, QStringLiteral("convertRate is not a number"));
        // A rate of 0 or less is refused, since a further unit must stand for some positive
        // amount; a missing rate has already become 1 and passes.
        if (*rate <= 0)
            return refused(QStringLiteral("Tỷ lệ quy đổi phải lớn hơn 0"), QStringLiteral("CONVERT_RATE_INVALID"));
        // The area found is thrown away here; the call only proves that it exists, which the write
        // loop later depends on.
        if (!areaOf(store, comId, u[QLatin1String("processingArea")]))
            return noArea();
    }
    const QList<QJsonObject> all = products(store).records(comId);
    for (const QJsonObject &r : all) {
        // An update skips the product's own rows, otherwise saving it with an unchanged barcode or
        // code would clash with itself. A create has no productId yet and is compared with each
        // row.
        if (productId && r.value(kProductId).toInteger() == *productId)
            continue;
        const QString b = r.value(kBarcode).toString();
        if (!b.isEmpty() && barcodes.contains(b))
            return refused(QStringLiteral("Mã vạch %1 đã tồn tại").arg(b), QStringLiteral("BARCODE_EXISTED"));
        // A given code2 also becomes the productCode, so it is compared with both fields of the
        // other products. Their further units count as well: "SP000042-2" is taken if such a row
        // exists.
        if (!code2.isEmpty() && (r.value(kProductCode).toString() == code2 || r.value(kCode2).toString() == code2))
            return refused(QStringLiteral("Mã sản phẩm %1 đã tồn tại").arg(code2), QStringLiteral("CODE_EXISTED"));
    }

    const std::optional<QJsonValue> productArea
        = areaOf(store, comId, area ? QJsonValue(*area) : QJsonValue(QJsonValue::Null));
    if (!productArea)
        return noArea();

    // Nothing is written before this point: a refusal leaves the store as it was.
    if (!productId) {
        // The next product number is the highest in the store plus one: 41 gives 42, and a store
        // without products starts at 1. This is the productId shared by the unit rows, not the id
        // the collection gives each row.
        qint64 next = 0;
        for (const QJsonObject &r : all)
            next = std::max(next, r.value(kProductId).toInteger());
        productId = next + 1;
    }
    const QJsonObject main = before.isEmpty() ? QJsonObject() : before.first();
    // An update that brings no new picture keeps the old address; on a create the main record is
    // empty and so is the address.
    QString imageUrl = main.value(kImageUrl).toString();
    // A part named "images" without a file name is not taken as an upload and leaves the picture
    // unchanged.
    if (const MultipartForm::Part *picture = form->part(QStringLiteral("images")); picture && picture->fileName) {
        const QJsonObject stored = store.collection(imageCollection)
                                       ->create(comId,
                                           {{kProductId, *productId}, {"fileName", *picture->fileName},
                                               {"contentType", QString::fromLatin1(picture->contentType)},
                                               {"data", QString::fromLatin1(picture->data.toBase64())}},
                                           store.now());
        // The address is built on the host name the client itself used for this request, so the
        // client can reach the picture the same way.
        const QString host = QString::fromLatin1(call.request.header("Host"));
        imageUrl = QStringLiteral("http://") + host + imagePath + QString::number(stored.value(kId).toInteger());
    }
    // A given code2 wins. Without one, an update keeps the stored code, and a create derives it
    // from the product number padded to six digits: product 42 becomes "SP000042".
    const QString baseCode = code2.isEmpty()
        ? (main.isEmpty() ? QStringLiteral("SP%1").arg(*productId, 6, 10, QLatin1Char('0'))
                          : main.value(kProductCode).toString())
        : code2;

    // What every unit of the product carries, beside its own unit, prices and barcode.
    QJsonObject shared{
        {kProductId, *productId},
        {kCode2, code2},
        {"productName", name},
        {"vatRate", vatRate.value_or(-4)},
        {"groupIds", groupIds},
        {"inventoryTracking", form->text(QStringLiteral("inventoryTracking")) == QLatin1String("true")},
        {"isTopping", form->text(QStringLiteral("isTopping")) == QLatin1String("true")},
        {"isDefault", false},
        {"feature", 1},
        {"description", form->text(QStringLiteral("description")).value_or(QString())},
        {kImageUrl, imageUrl},
    };
    // Left out when not sent, so that product() does not report a rate nobody gave.
    if (discountVatRate)
        shared.insert(QStringLiteral("discountVatRate"), *discountVatRate);

    Collection &book = products(store);
    // The main unit is the measure for the others, hence its fixed rate of 1.
    QJsonObject primary = shared;
    primary.insert(kProductCode, baseCode);
    primary.insert(kUnitId, unitId ? QJsonValue(*unitId) : QJsonValue(QJsonValue::Null));
    primary.insert(kUnit, unitName);
    primary.insert(QStringLiteral("salePrice"), salePrice.value_or(0));
    primary.insert(QStringLiteral("purchasePrice"), purchasePrice.value_or(0));
    primary.insert(kBarcode, barcode);
    primary.insert(QStringLiteral("inventoryCount"), inventoryCount.value_or(0));
    primary.insert(kIsPrimary, true);
    primary.insert(QStringLiteral("convertRate"), 1);
    primary.insert(QStringLiteral("formula"), 0);
    primary.insert(QStringLiteral("directSale"), true);
    primary.insert(QStringLiteral("processingArea"), *productArea);
    if (main.isEmpty()) {
        book.create(comId, primary, store.now());
    } else {
        // Carrying the old row id over makes this a change of the same record, so the product
        // keeps a single main row.
        primary.insert(kId, main.value(kId));
        book.update(comId, primary, store.now());
    }

    // The main unit holds place 1, so the first further unit is 2.
    int place = 1;
    for (const QJsonValue &value : further) {
        const QJsonObject u = value.toObject();
        ++place;
        QJsonObject record = shared;
        const qint64 catalogueId = u.value(QLatin1String("productUnitId")).toInteger();
        // Must derive the name just as the checking loop did, or a name other than the checked one
        // would be stored.
        QString n = u.value(QLatin1String("unitName")).toString().trimmed();
        if (n.isEmpty())
            n = catalogueUnitName(store, comId, catalogueId);
        // Without a numeric catalogue id, null is stored rather than the 0 that toInteger() gives.
        record.insert(kUnitId,
            u.value(QLatin1String("productUnitId")).isDouble() ? QJsonValue(catalogueId)
                                                               : QJsonValue(QJsonValue::Null));
        record.insert(kUnit, n);
        record.insert(QStringLiteral("salePrice"), u.value(QLatin1String("salePrice")).toDouble());
        record.insert(QStringLiteral("purchasePrice"), u.value(QLatin1String("purchasePrice")).toDouble());
        record.insert(kBarcode, u.value(kBarcode).toString().trimmed());
        record.insert(QStringLiteral("inventoryCount"), u.value(QLatin1String("onHand")).toDouble());
        record.insert(kIsPrimary, false);
        record.insert(QStringLiteral("convertRate"), rateOf(u.value(QLatin1String("convertRate"))).value_or(1));
        record.insert(QStringLiteral("formula"), u.value(QLatin1String("formula")).toInt(0));
        record.insert(QStringLiteral("directSale"), u.value(QLatin1String("directSale")).toBool(true));
        record.insert(QStringLiteral("conversionText"), u.value(QLatin1String("description")).toString());
        const QJsonValue unitArea = u.value(QLatin1String("processingArea"));
        // A unit sent without an area takes the product's. The result of areaOf() can be
        // dereferenced because the checking loop has already refused areas that do not exist.
        record.insert(QStringLiteral("processingArea"),
            unitArea.isNull() || unitArea.isUndefined() ? *productArea : *areaOf(store, comId, unitArea));
        const qint64 rowId = u.value(kId).toInteger();
        // An id counts only if the product had that row before the save. An id of another product,
        // or none at all, leads to a new row, so a form cannot change another product's units; on
        // a create the list is empty and each unit is new.
        const bool known = std::any_of(
            before.begin(), before.end(), [rowId](const QJsonObject &r) { return r.value(kId).toInteger() == rowId; });
        if (known && rowId != 0) {
            record.insert(kId, rowId);
            // An existing unit keeps its code even when the product's own code changes.
            record.insert(kProductCode, book.get(comId, rowId)->value(kProductCode));
            book.update(comId, record, store.now());
        } else {
            // The suffix is the unit's position in the sent list, with known units counted: for
            // "SP000042", a known unit followed by a new one gives the new one "SP000042-3".
            record.insert(kProductCode, QStringLiteral("%1-%2").arg(baseCode).arg(place));
            book.create(comId, record, store.now());
        }
    }
    // The units an update leaves out keep the product's shared fields (their delete is its own call).
    for (const QJsonObject &old : before) {
        // The main row was already written above with its full set of fields.
        if (old.value(kIsPrimary).toBool())
            continue;
        const qint64 rowId = old.value(kId).toInteger();
        const bool sent = std::any_of(
            further.begin(), further.end(), [rowId](const QJsonValue &u) { return u[kId].toInteger() == rowId; });
        if (!sent) {
            // Holds the shared fields and the row id and nothing of the unit itself, so a new
            // product name or group reaches this row without the form having to send its prices or
            // barcode.
            QJsonObject keep = shared;
            keep.insert(kId, rowId);
            book.update(comId, keep, store.now());
        }
    }

    // Comes after the unit rows, since on a create the product number does not exist in the store
    // until they are written.
    ProductToppingLinks::store(store, comId, *productId, toppings, store.now());

    // Read back from the store rather than put together from the form, so the answer has the same
    // shape and values as a later by-id request.
    const std::optional<QJsonObject> saved = product(store, comId, *productId);
    return Reply::json(Envelope::ok(saved ? QJsonValue(*saved) : QJsonValue(QJsonValue::Undefined),
        update ? QStringLiteral("Cập nhật sản phẩm thành công") : QStringLiteral("Thêm sản phẩm thành công")));
}

Reply ProductWriteEndpoints::byId(DemoStore &store, const Call &call)
{
    const std::optional<QJsonObject> found = product(store, call.session->companyId, call.argId());
    return found ? Reply::json(Envelope::ok(*found)) : notFound();
}

// The barcode of any unit finds the product, and the answer is the whole product, not the unit
// that matched.
Reply ProductWriteEndpoints::byBarcode(DemoStore &store, const Call &call)
{
    const QString code = call.args.value(0);
    const qint64 comId = call.session->companyId;
    for (const QJsonObject &r : products(store).records(comId)) {
        // An empty code must match nothing: units without a barcode store an empty text and would
        // all be equal to it.
        if (code.isEmpty() || r.value(kBarcode).toString() != code || r.value(QLatin1String("isDefault")).toBool())
            continue;
        if (const std::optional<QJsonObject> found = product(store, comId, r.value(kProductId).toInteger()))
            return Reply::json(Envelope::ok(*found));
    }
    return notFound();
}

Reply ProductWriteEndpoints::page(DemoStore &store, const Call &call)
{
    QString error;
    const std::optional<PageQuery> query = PageQuery::fromRequest(call.request, &error);
    if (!query)
        return badRequest(store, call, error);
    std::optional<qint64> groupId;
    if (!ProductEndpoints::groupFilter(call.request, &groupId, &error))
        return badRequest(store, call, error);
    // The filter has three states: absent lists all products, "true" only toppings, "false" only
    // the rest; other text is a bad request rather than being ignored.
    const QString toppingText = call.request.queryValue(QStringLiteral("isTopping")).trimmed();
    if (!toppingText.isEmpty() && toppingText != QLatin1String("true") && toppingText != QLatin1String("false"))
        return badRequest(store, call, QStringLiteral("isTopping must be true or false"));
    const qint64 comId = call.session->companyId;
    // Letting only main rows through makes one row stand for one product, so page size and count
    // are in products: one with three units counts once.
    const Collection::Page found = products(store).list(comId, *query, [&](const QJsonObject &r) {
        if (!r.value(kIsPrimary).toBool() || r.value(QLatin1String("isDefault")).toBool())
            return false;
        if (groupId) {
            // A product may be in several groups, and one match is enough.
            const QJsonArray groups = r.value(QLatin1String("groupIds")).toArray();
            if (!std::any_of(
                    groups.begin(), groups.end(), [&](const QJsonValue &g) { return g.toInteger() == *groupId; }))
                return false;
        }
        return toppingText.isEmpty()
            || r.value(QLatin1String("isTopping")).toBool() == (toppingText == QLatin1String("true"));
    });
    QJsonArray answer;
    // Each row found is replaced by the full product, further units included, in the order of the
    // page.
    for (const QJsonValue &r : found.data) {
        if (const std::optional<QJsonObject> p = product(store, comId, r[kProductId].toInteger()))
            answer.append(*p);
    }
    return Reply::json(Envelope::page(answer, found.count));
}

// Deletes a product by deleting each of its unit rows. The open-bill test must come before the
// first removal, as nothing here puts rows back.
Reply ProductWriteEndpoints::remove(DemoStore &store, const Call &call)
{
    const qint64 comId = call.session->companyId;
    const qint64 productId = call.argId();
    const QList<QJsonObject> units = unitsOf(store, comId, productId);
    if (units.isEmpty())
        return notFound();
    if (inOpenBill(store, comId, productId))
        return refused(QStringLiteral("Sản phẩm đang có trong đơn hàng chưa thanh toán, không thể xoá"),
            QStringLiteral("PRODUCT_IN_USE"));
    // Walks a list gathered beforehand, so removing rows does not disturb the loop.
    for (const QJsonObject &u : units)
        products(store).remove(comId, u.value(kId).toInteger());
    // Links must go with the product because numbers can return: if 42 was the highest and is
    // deleted, the next create gets 42 again and would inherit links left behind.
    ProductToppingLinks::forget(store, comId, productId, store.now());
    return Reply::json(Envelope::ok(QJsonValue(QJsonValue::Undefined), QStringLiteral("Xoá sản phẩm thành công")));
}

Reply ProductWriteEndpoints::units(DemoStore &store, const Call &call)
{
    // The whole catalogue goes out as a single page, so the count is simply the length of the
    // list.
    const QJsonArray all = store.collection(unitCollection)->all(call.session->companyId);
    return Reply::json(Envelope::page(all, all.size()));
}

// Adds a unit to the store's catalogue, from which products may name their units by id; it does
// not touch any product.
Reply ProductWriteEndpoints::createUnit(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    RequestBody body(json.toObject());
    // The application sends the name as "unitName"; "name" is the record's own key.
    const QString unitName = body.text(QStringLiteral("unitName")).value_or(QString());
    const QString name = (unitName.isEmpty() ? body.text(kName).value_or(QString()) : unitName).trimmed();
    const QString description = body.text(QStringLiteral("description")).value_or(QString());
    const std::optional<qint64> sentComId = body.integer(kComId);
    // The body gathers errors while its fields are read, so this test belongs after the last read.
    if (!body.ok())
        return badRequest(store, call, body.error());
    const qint64 comId = call.session->companyId;
    if (sentComId && *sentComId != comId)
        return refused(QStringLiteral("Không có quyền với cửa hàng này"), QStringLiteral("ACCESS_DENIED"));
    if (name.isEmpty())
        return refused(QStringLiteral("Tên đơn vị tính không được để trống"), QStringLiteral("UNIT_NAME_REQUIRED"));
    Collection *book = store.collection(unitCollection);
    for (const QJsonObject &u : book->records(comId)) {
        // Case is ignored, as in the duplicate test of save(): with "Box" in the catalogue, "box"
        // is refused.
        if (u.value(kName).toString().compare(name, Qt::CaseInsensitive) == 0)
            return refused(QStringLiteral("Đơn vị tính %1 đã tồn tại").arg(name), QStringLiteral("UNIT_EXISTED"));
    }
    const QJsonObject created = book->create(comId, {{kName, name}, {"description", description}}, store.now());
    return Reply::json(Envelope::ok(created));
}

// Removes one further unit of a product. The id is that of the unit's row, given as "id" in the
// product's conversionUnits, not the catalogue's unit id.
Reply ProductWriteEndpoints::removeConversionUnit(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    RequestBody body(json.toObject());
    const std::optional<qint64> id = body.integer(kId);
    const std::optional<qint64> sentComId = body.integer(kComId);
    // Two failures share this answer: a body with unreadable fields reports its own error, while a
    // readable one without an id gets the fixed message.
    if (!body.ok() || !id)
        return badRequest(store, call, body.ok() ? QStringLiteral("id is required") : body.error());
    const qint64 comId = call.session->companyId;
    if (sentComId && *sentComId != comId)
        return refused(QStringLiteral("Không có quyền với cửa hàng này"), QStringLiteral("ACCESS_DENIED"));
    const std::optional<QJsonObject> unit = products(store).get(comId, *id);
    if (!unit)
        return refused(QStringLiteral("Không tìm thấy đơn vị quy đổi"), QStringLiteral("NOT_FOUND"));
    // The main row cannot go on its own: product() takes the product-wide fields from it and
    // page() lists main rows only. It is deleted together with the product.
    if (unit->value(kIsPrimary).toBool())
        return refused(QStringLiteral("Không thể xoá đơn vị tính chính"), QStringLiteral("PRIMARY_UNIT"));
    products(store).remove(comId, *id);
    return Reply::json(Envelope::ok(QJsonValue(QJsonValue::Undefined), QStringLiteral("Xoá thành công")));
}

// Tells whether a barcode is still free in the store, with further units searched as well. An
// empty barcode is reported as free, in line with save(), which lets units go without one.
Reply ProductWriteEndpoints::checkBarcode(DemoStore &store, const Call &call)
{
    const QString barcode = call.request.queryValue(kBarcode).trimmed();
    if (!barcode.isEmpty()) {
        for (const QJsonObject &r : products(store).records(call.session->companyId)) {
            if (r.value(kBarcode).toString() == barcode)
                return refused(QStringLiteral("Mã vạch đã tồn tại"), QStringLiteral("BARCODE_EXISTED"));
        }
    }
    return Reply::json(Envelope::ok(QJsonValue(QJsonValue::Undefined)));
}

Reply ProductWriteEndpoints::image(DemoStore &store, const Call &call)
{
    // Pictures are read without a token, as the image widgets load them; ids are the only key.
    for (const QJsonObject &r : store.collection(imageCollection)->records()) {
        if (r.value(kId).toInteger() != call.argId())
            continue;
        Reply reply;
        // save() stores the bytes as Base64 text because a JSON record cannot hold raw binary;
        // this is the way back.
        reply.body = QByteArray::fromBase64(r.value(QLatin1String("data")).toString().toLatin1());
        const QByteArray type = r.value(QLatin1String("contentType")).toString().toLatin1();
        // A picture uploaded without a content type is still served, as plain bytes of unknown
        // kind.
        reply.contentType = type.isEmpty() ? QByteArrayLiteral("application/octet-stream") : type;
        return reply;
    }
    return Envelope::httpErrorReply(404, QStringLiteral("No message available"), call.request.path, store.now());
}

} // namespace qorv::backend
