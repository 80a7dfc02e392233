/*
 * Keeps stock receipts and issues together with the product stock they move. save() and remove()
 * go through moveStock(), which adds a receipt's quantities to the product units and subtracts an
 * issue's, or the reverse when a document is taken back. Stock and documents therefore have to
 * change together: an update takes back the stored lines, writes the new ones, then applies those.
 * unitOfLine() ties a line to its product unit for checking, moving and showing. Requests are
 * checked before the first write. enableTracking() sets a unit's count directly, without a
 * document.
 */
#include "warehouseendpoints.h"

#include "envelope.h"
#include "productendpoints.h"
#include "requestbody.h"
#include "textfold.h"

#include <QJsonArray>

#include <algorithm>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kType = QStringLiteral("type");
const QString kDate = QStringLiteral("date");
const QString kDetail = QStringLiteral("detail");
const QString kTotalAmount = QStringLiteral("totalAmount");
const QString kCode = QStringLiteral("businessTypeCode");
const QString kInventoryCount = QStringLiteral("inventoryCount");
const QString kUnitLink = QStringLiteral("productProductUnitId");

constexpr int kReceipt = 1;
constexpr int kIssue = 2;

// Dereferenced untested: add() has to register the collection before a request arrives.
Collection &documents(DemoStore &store)
{
    return *store.collection(WarehouseEndpoints::documentCollection);
}

// Dereferenced untested as well, and add() here does not register this collection: it has to be in
// the store already when a request arrives.
Collection &products(DemoStore &store)
{
    return *store.collection(ProductEndpoints::productCollection);
}

Reply refused(const QString &message, const QString &code)
{
    return Reply::json(Envelope::refused(message, code));
}

Reply notFound()
{
    return refused(QStringLiteral("Không tìm thấy chứng từ"), QStringLiteral("RS_INOUTWARD_NOT_FOUND"));
}

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

/// A date of a query or a body: "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm" or ISO-8601.
QDateTime parseDate(const QString &text)
{
    const QString t = text.trimmed();
    // Each pattern has to fit the whole text, so the order does not change the result. A bare date
    // gives midnight: "2024-05-03" reads as 2024-05-03 00:00:00.
    for (const char *pattern : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(pattern));
        if (d.isValid())
            return d;
    }
    // Dates stored by save() carry a "T" between date and time, fit none of the patterns above and
    // are read here. Text that is no date at all comes back invalid, which callers test with
    // isValid().
    return QDateTime::fromString(t, Qt::ISODate);
}

QString dateText(const QDateTime &d)
{
    return d.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

/// The documents made here can be changed; one a bill made cannot.
bool editable(const QJsonObject &doc)
{
    // The type and the code have to agree: N5 goes with a receipt and X8 with an issue, the pairs
    // save() writes. Any other pair makes save() and remove() refuse the document.
    const int type = int(doc.value(kType).toInteger());
    const QString code = doc.value(kCode).toString();
    return (type == kReceipt && code == QLatin1String("N5")) || (type == kIssue && code == QLatin1String("X8"));
}

/// The product unit a line is for: its "productProductUnitId", else the product and unit ids.
std::optional<QJsonObject> unitOfLine(DemoStore &store, qint64 comId, const QJsonObject &line)
{
    // An absent or null link reads as 0 and goes straight to the search. A link whose product unit
    // is not found falls through to it too.
    const qint64 link = line.value(kUnitLink).toInteger();
    if (link != 0) {
        if (std::optional<QJsonObject> unit = products(store).get(comId, link))
            return unit;
    }
    const qint64 productId = line.value(QLatin1String("productId")).toInteger();
    const QJsonValue unitId = line.value(QLatin1String("unitId"));
    // The first match wins. Without a unitId any unit of the product will do, so the result then
    // depends on the order of the records. A productId of 0 means none was given and must not
    // match records that lack one.
    for (const QJsonObject &r : products(store).records(comId)) {
        if (r.value(QLatin1String("productId")).toInteger() == productId && productId != 0
            && (unitId.isNull() || unitId.isUndefined()
                || r.value(QLatin1String("unitId")).toInteger() == unitId.toInteger()))
            return r;
    }
    return std::nullopt;
}

/// Moves the stock of every line of `doc`: `sign` 1 applies the document, -1 takes it back.
void moveStock(DemoStore &store, qint64 comId, const QJsonObject &doc, int sign)
{
    // The change is sign times direction times quantity. For a quantity of 5, applying a receipt
    // gives +5 and taking it back -5; applying an issue gives -5 and taking it back +5.
    const double direction = doc.value(kType).toInteger() == kReceipt ? 1.0 : -1.0;
    for (const QJsonValue &v : doc.value(kDetail).toArray()) {
        const QJsonObject line = v.toObject();
        // The unit is read afresh for each line, so several lines of one unit add up: stock 10
        // with receipt lines of 2 and 3 goes to 12, then 15.
        const std::optional<QJsonObject> unit = unitOfLine(store, comId, line);
        // A line whose product unit can no longer be found moves nothing, and the remaining lines
        // still count.
        if (!unit)
            continue;
        // The count is not held at zero: issuing 5 from a stock of 3 leaves -2.
        const double count = unit->value(kInventoryCount).toDouble()
            + sign * direction * line.value(QLatin1String("quantity")).toDouble();
        products(store).update(comId, QJsonObject{{kId, unit->value(kId)}, {kInventoryCount, count}}, store.now());
    }
}

/// A list entry of a document.
QJsonObject entryShape(const QJsonObject &doc)
{
    // A field the document lacks is left out of the entry, because a QJsonObject drops a key given
    // an undefined value.
    return QJsonObject{
        {"id", doc.value(kId)},
        {"type", doc.value(kType)},
        {"date", doc.value(kDate)},
        {"no", doc.value(QLatin1String("no"))},
        {"productTypes", doc.value(QLatin1String("productTypes"))},
        {"quantity", doc.value(QLatin1String("quantity"))},
        {"totalAmount", doc.value(kTotalAmount)},
        {"businessTypeCode", doc.value(kCode)},
        {"customerName", doc.value(QLatin1String("customerName"))},
        {"supplierName", doc.value(QLatin1String("supplierName"))},
    };
}

/// A document with its lines, each carrying its product unit's stock of now.
QJsonObject detailShape(DemoStore &store, qint64 comId, const QJsonObject &doc)
{
    QJsonArray lines;
    for (const QJsonValue &v : doc.value(kDetail).toArray()) {
        // A copy: the stock is added to the answer's line and the stored document stays as it is.
        QJsonObject line = v.toObject();
        const std::optional<QJsonObject> unit = unitOfLine(store, comId, line);
        // A line whose unit is not found shows a stock of 0.
        line.insert(kInventoryCount, unit ? unit->value(kInventoryCount).toDouble() : 0.0);
        lines.append(line);
    }
    QJsonObject out;
    // The fields are named one by one, so a newly stored field stays out of the answer until it is
    // added here. Fields the document lacks are dropped, as inserting an undefined value removes
    // the key.
    for (const char *key :
        {"id", "billId", "type", "typeDesc", "date", "no", "supplierName", "supplierId", "customerName", "customerId",
            "quantity", "amount", "discountAmount", "costAmount", "totalAmount", "description", "creator"})
        out.insert(QLatin1String(key), doc.value(QLatin1String(key)));
    out.insert(kDetail, lines);
    return out;
}

std::optional<qint64> queryNumber(const Call &call, const QString &key, qint64 fallback, bool *ok)
{
    const QString text = call.request.queryValue(key).trimmed();
    // The literal text "null" counts as absent, like a blank value.
    if (text.isEmpty() || text == QLatin1String("null"))
        return fallback;
    bool parsed = false;
    const qint64 n = text.toLongLong(&parsed);
    // The optional is empty only in this case, and the flag is lowered with it. A caller that has
    // tested the flag can dereference the result.
    if (!parsed) {
        *ok = false;
        return std::nullopt;
    }
    return n;
}
} // namespace

// The handlers hold the store by reference, so it has to outlive the routes.
void WarehouseEndpoints::add(RouteTable &routes, DemoStore &store)
{
    store.addStateCollection(documentCollection, QString(),
        {QStringLiteral("no"), QStringLiteral("customerName"), QStringLiteral("supplierName")});
    routes.add("GET", listPath, [&store](const Call &call) { return list(store, call); });
    routes.add("GET", QStringLiteral("/api/page/rs-inoutward/by-id/{id}"),
        [&store](const Call &call) { return byId(store, call); });
    routes.add("POST", createPath, [&store](const Call &call) { return save(store, call, true); });
    routes.add("PUT", updatePath, [&store](const Call &call) { return save(store, call, false); });
    routes.add("PUT", deletePath, [&store](const Call &call) { return remove(store, call); });
    routes.add("PUT", trackingPath, [&store](const Call &call) { return enableTracking(store, call); });
}

Reply WarehouseEndpoints::list(DemoStore &store, const Call &call)
{
    bool ok = true;
    const std::optional<qint64> type = queryNumber(call, kType, 0, &ok);
    const std::optional<qint64> page = queryNumber(call, QStringLiteral("page"), 0, &ok);
    const std::optional<qint64> size = queryNumber(call, QStringLiteral("size"), 10, &ok);
    // The flag has to be tested first: a number that did not parse left its optional empty, and
    // the short circuit keeps it from being dereferenced.
    if (!ok || *page < 0 || *size <= 0)
        return badRequest(store, call, QStringLiteral("type, page and size must be whole numbers"));
    const QString fromText = call.request.queryValue(QStringLiteral("fromDate"));
    const QString toText = call.request.queryValue(QStringLiteral("toDate"));
    // A blank date leaves its side of the period open. The test below turns away a text that was
    // sent but could not be read, which would otherwise pass for an open side.
    const QDateTime from = fromText.trimmed().isEmpty() ? QDateTime() : parseDate(fromText);
    const QDateTime to = toText.trimmed().isEmpty() ? QDateTime() : parseDate(toText);
    if ((!fromText.trimmed().isEmpty() && !from.isValid()) || (!toText.trimmed().isEmpty() && !to.isValid()))
        return badRequest(store, call, QStringLiteral("fromDate and toDate must be dates \"yyyy-MM-dd HH:mm\""));
    // The to-date's whole day belongs to the period, whatever time of day it carries.
    const QDateTime toEnd = to.isValid() ? QDateTime(to.date().addDays(1), QTime(0, 0)) : QDateTime();
    const QString keyword = TextFold::fold(call.request.queryValue(QStringLiteral("keyword")).trimmed());
    const qint64 comId = call.session->companyId;

    QList<QJsonObject> kept;
    double inWard = 0;
    double outWard = 0;
    for (const QJsonObject &doc : documents(store).records(comId)) {
        const QDateTime date = parseDate(doc.value(kDate).toString());
        // The end is exclusive: a toDate of 2024-05-03 10:00 gives toEnd 2024-05-04 00:00, so a
        // document of 23:59:59 on the 3rd is kept and one of midnight is not.
        if ((from.isValid() && date < from) || (toEnd.isValid() && date >= toEnd))
            continue;
        // The sums are taken before the type and keyword filters, so both amounts cover the whole
        // period even when the list shows receipts only. They do not depend on the page either.
        const qint64 docType = doc.value(kType).toInteger();
        (docType == kReceipt ? inWard : outWard) += doc.value(kTotalAmount).toDouble();
        if (*type != 0 && docType != *type)
            continue;
        static const char *const searched[] = {"no", "customerName", "supplierName"};
        const bool matches
            = keyword.isEmpty() || std::any_of(std::begin(searched), std::end(searched), [&](const char *key) {
                  return TextFold::fold(doc.value(QLatin1String(key)).toString()).contains(keyword);
              });
        if (matches)
            kept.append(doc);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const QJsonObject &a, const QJsonObject &b) {
        // Newest first. Documents of the same moment go by the higher id first, so their order is
        // fixed and pages do not overlap.
        const QDateTime da = parseDate(a.value(kDate).toString());
        const QDateTime db = parseDate(b.value(kDate).toString());
        return da != db ? da > db : a.value(kId).toInteger() > b.value(kId).toInteger();
    });
    QJsonArray entries;
    // Pages count from 0: page 2 of size 10 starts at index 20. A page past the end gives an empty
    // list.
    for (qint64 i = *page * *size; i < kept.size() && entries.size() < *size; ++i)
        entries.append(entryShape(kept.at(i)));
    // toDate goes back as it was read, not as the extended end of its day; an open side goes back
    // as null.
    const QJsonObject data{
        {"comId", comId},
        {"fromDate", from.isValid() ? QJsonValue(dateText(from)) : QJsonValue(QJsonValue::Null)},
        {"toDate", to.isValid() ? QJsonValue(dateText(to)) : QJsonValue(QJsonValue::Null)},
        {"inWardAmount", inWard},
        {"outWardAmount", outWard},
        {"inOutWardList", entries},
    };
    return Reply::json(Envelope::ok(data));
}

Reply WarehouseEndpoints::byId(DemoStore &store, const Call &call)
{
    const qint64 comId = call.session->companyId;
    const std::optional<QJsonObject> doc = documents(store).get(comId, call.argId());
    if (!doc)
        return notFound();
    return Reply::json(Envelope::ok(detailShape(store, comId, *doc)));
}

Reply WarehouseEndpoints::save(DemoStore &store, const Call &call, bool create)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    RequestBody body(json.toObject());
    const std::optional<qint64> id = body.integer(kId);
    const std::optional<qint64> type = body.integer(kType);
    const std::optional<QString> typeDesc = body.text(QStringLiteral("typeDesc"));
    const std::optional<QString> date = body.text(kDate);
    const std::optional<QString> customerName = body.text(QStringLiteral("customerName"));
    const std::optional<qint64> customerId = body.integer(QStringLiteral("customerId"));
    const std::optional<double> quantity = body.number(QStringLiteral("quantity"));
    const std::optional<double> amount = body.number(QStringLiteral("amount"));
    const std::optional<double> discount = body.number(QStringLiteral("discountAmount"));
    const std::optional<double> cost = body.number(QStringLiteral("costAmount"));
    const std::optional<double> total = body.number(kTotalAmount);
    const std::optional<QString> description = body.text(QStringLiteral("description"));
    const std::optional<QString> payment = body.text(QStringLiteral("paymentMethod"));
    // The list is taken raw from the body, so its kind is checked by hand below. Absent or null
    // passes there and is refused later as an empty list.
    const QJsonValue detailValue = body.object().value(kDetail);
    if (!body.ok())
        return badRequest(store, call, body.error());
    if (!detailValue.isUndefined() && !detailValue.isNull() && !detailValue.isArray())
        return badRequest(store, call, QStringLiteral("detail: expected a list"));
    const qint64 comId = call.session->companyId;

    std::optional<QJsonObject> current;
    if (!create) {
        // An update without an id is answered like one with an unknown id.
        current = id ? documents(store).get(comId, *id) : std::nullopt;
        if (!current)
            return notFound();
        if (!editable(*current))
            return refused(QStringLiteral("Không thể sửa chứng từ này"), QStringLiteral("RS_INOUTWARD_NOT_EDITABLE"));
    }
    // An update keeps the document's own type: its stock moves by the kind it was made as.
    const qint64 docType = current ? current->value(kType).toInteger() : type.value_or(0);
    // A creation without a type arrives here as 0 and is refused.
    if (docType != kReceipt && docType != kIssue)
        return refused(QStringLiteral("Loại chứng từ không hợp lệ"), QStringLiteral("RS_INOUTWARD_TYPE_INVALID"));

    QJsonArray lines;
    // The distinct product units among the lines, counted for productTypes: three lines over two
    // units give 2.
    QList<qint64> units;
    for (const QJsonValue &v : detailValue.toArray()) {
        if (!v.isObject())
            return badRequest(store, call, QStringLiteral("detail: expected objects"));
        QJsonObject line = v.toObject();
        // Each line has to lead to a product unit now, because moveStock() passes over lines that
        // do not.
        const std::optional<QJsonObject> unit = unitOfLine(store, comId, line);
        if (!unit)
            return refused(QStringLiteral("Không tìm thấy sản phẩm"), QStringLiteral("PRODUCT_NOT_FOUND"));
        // A quantity sent as text is refused too. Zero or less must not get in, since a negative
        // quantity would turn the direction of the stock movement round.
        if (!line.value(QLatin1String("quantity")).isDouble() || line.value(QLatin1String("quantity")).toDouble() <= 0)
            return refused(QStringLiteral("Số lượng sản phẩm phải lớn hơn 0"), QStringLiteral("QUANTITY_INVALID"));
        const qint64 unitId = unit->value(kId).toInteger();
        // The unit found is written into the line, so that taking the document back later looks up
        // this unit first and does not depend on the search by product and unit ids.
        line.insert(kUnitLink, unitId);
        // Lines are numbered from 1 in the order sent, replacing any id the line came with.
        line.insert(QStringLiteral("id"), lines.size() + 1);
        line.remove(kInventoryCount); // the stock is read when the document is, never stored
        if (!units.contains(unitId))
            units << unitId;
        lines.append(line);
    }
    if (lines.isEmpty())
        return refused(
            QStringLiteral("Danh sách sản phẩm không được để trống"), QStringLiteral("RS_INOUTWARD_DETAIL_EMPTY"));

    // The fields common to creation and update. Totals are stored as sent, not worked out from the
    // lines, and absent ones become 0. On a receipt the customer sent is also stored as the
    // supplier; on an issue the supplier stays blank.
    QJsonObject fields{
        {"typeDesc", typeDesc.value_or(docType == kReceipt ? QStringLiteral("Nhập kho") : QStringLiteral("Xuất kho"))},
        {"customerName", customerName.value_or(QString())},
        {"customerId", customerId ? QJsonValue(*customerId) : QJsonValue(0)},
        {"supplierName", docType == kReceipt ? customerName.value_or(QString()) : QString()},
        {"supplierId", docType == kReceipt && customerId ? QJsonValue(*customerId) : QJsonValue(0)},
        {"quantity", quantity.value_or(0)},
        {"amount", amount.value_or(0)},
        {"discountAmount", discount.value_or(0)},
        {"costAmount", cost.value_or(0)},
        {"totalAmount", total.value_or(0)},
        {"description", description.value_or(QString())},
        {"paymentMethod", payment.value_or(QString())},
        {"productTypes", units.size()},
        {"detail", lines},
    };
    QJsonObject stored;
    if (create) {
        // A missing or unreadable date becomes the store's present time.
        const QDateTime when = date ? parseDate(*date) : QDateTime();
        fields.insert(kType, docType);
        fields.insert(kDate, dateText(when.isValid() ? when : store.now()));
        // This code is what editable() looks for: without it the document could be neither changed
        // nor deleted afterwards.
        fields.insert(kCode, docType == kReceipt ? QStringLiteral("N5") : QStringLiteral("X8"));
        fields.insert(QStringLiteral("billId"), 0);
        fields.insert(QStringLiteral("creator"), QString());
        stored = documents(store).create(comId, fields, store.now());
        // The number is built from the record's id, which exists only after create(), hence the
        // second write. Receipt 42 becomes "NK000042"; an id longer than six digits is kept whole.
        const QString prefix = docType == kReceipt ? QStringLiteral("NK") : QStringLiteral("XK");
        stored = *documents(store).update(comId,
            QJsonObject{{kId, stored.value(kId)},
                {"no", prefix + QString::number(stored.value(kId).toInteger()).rightJustified(6, QLatin1Char('0'))}},
            store.now());
    } else {
        // The old lines have to be taken back from the document as it was read before the write.
        // With stock 20, a receipt changed from 5 to 8 goes 20 - 5 = 15 here, then 15 + 8 = 23
        // below.
        moveStock(store, comId, *current, -1);
        fields.insert(kId, *id);
        stored = *documents(store).update(comId, fields, store.now());
    }
    moveStock(store, comId, stored, 1);
    const QString message
        = create ? QStringLiteral("Tạo mới chứng từ thành công") : QStringLiteral("Cập nhật chứng từ thành công");
    // The answer is shaped after the stock has moved, so its lines show the new counts.
    return Reply::json(Envelope::done(detailShape(store, comId, stored), message));
}

Reply WarehouseEndpoints::remove(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    RequestBody body(json.toObject());
    const std::optional<qint64> id = body.integer(QStringLiteral("rsInoutwardId"));
    (void)body.integer(QStringLiteral("comId")); // read for its kind only: the store is the token's
    if (!body.ok())
        return badRequest(store, call, body.error());
    const qint64 comId = call.session->companyId;
    // A missing id is answered like an unknown one.
    const std::optional<QJsonObject> doc = id ? documents(store).get(comId, *id) : std::nullopt;
    if (!doc)
        return notFound();
    if (!editable(*doc))
        return refused(QStringLiteral("Không thể xoá chứng từ này"), QStringLiteral("RS_INOUTWARD_NOT_EDITABLE"));
    // Deleting undoes the movement: a receipt of 5 lowers the stock by 5, an issue of 5 raises it
    // by 5.
    moveStock(store, comId, *doc, -1);
    documents(store).remove(comId, *id);
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Xoá chứng từ thành công")));
}

Reply WarehouseEndpoints::enableTracking(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    RequestBody body(json.toObject());
    const std::optional<qint64> link = body.integer(kUnitLink);
    const std::optional<double> count = body.number(kInventoryCount);
    const std::optional<double> price = body.number(QStringLiteral("purchasePrice"));
    (void)body.integer(QStringLiteral("comId"));
    if (!body.ok())
        return badRequest(store, call, body.error());
    const qint64 comId = call.session->companyId;
    // The product unit is looked up by its link id alone, without the search by product and unit
    // ids that document lines get.
    const std::optional<QJsonObject> unit = link ? products(store).get(comId, *link) : std::nullopt;
    if (!unit)
        return refused(QStringLiteral("Không tìm thấy sản phẩm"), QStringLiteral("PRODUCT_NOT_FOUND"));
    // The count sent replaces the unit's stock rather than adding to it, and an absent count sets
    // it to 0. An absent price keeps the unit's present one, or gives 0 when it has none.
    products(store).update(comId,
        QJsonObject{{kId, *link}, {"inventoryTracking", true}, {kInventoryCount, count.value_or(0)},
            {"purchasePrice", price.value_or(unit->value(QLatin1String("purchasePrice")).toDouble())}},
        store.now());
    return Reply::json(
        Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Cập nhật tồn kho thành công")));
}

} // namespace qorv::backend
