/*
 * Lists, shows, creates, updates and deletes a store's member-card kinds, and keeps their ranks
 * and the single default mark consistent. Reads go through ranked() and kindShape(), which joins
 * each kind with the customers holding it. Writes run all their checks first and only then touch
 * the collection, after which makeDefault() or renumber() puts the ranks back in order where
 * needed. The company id comes from the session, so each request sees its own store's kinds only.
 */
#include "cardkindendpoints.h"

#include "cardendpoints.h"
#include "envelope.h"
#include "requestbody.h"
#include "textfold.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kName = QStringLiteral("name");
const QString kIsDefault = QStringLiteral("isDefault");
const QString kStatus = QStringLiteral("status");
const QString kRank = QStringLiteral("rank");
const QString kCustomers = QStringLiteral("customer");
const QString kCard = QStringLiteral("cardInformation");

Reply refused(const QString &message, const QString &code)
{
    return Reply::json(Envelope::refused(message, code));
}

Reply notFound()
{
    return refused(QStringLiteral("Không tìm thấy thẻ"), QStringLiteral("CARD_NOT_FOUND"));
}

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

// The collection is registered by CardEndpoints::add, which must have run before a request gets
// here, as the pointer is dereferenced at once.
Collection &kinds(DemoStore &store)
{
    return *store.collection(CardEndpoints::kindsCollection);
}

/// The store's customers whose card names the kind `id`.
QList<QJsonObject> holders(DemoStore &store, qint64 comId, qint64 id)
{
    QList<QJsonObject> out;
    // Goes through all the store's customers on each call. A customer without a card reads as
    // cardId 0 and so matches no kind with another id.
    for (const QJsonObject &c : store.collection(kCustomers)->records(comId)) {
        if (c.value(kCard).toObject().value(QLatin1String("cardId")).toInteger() == id)
            out.append(c);
    }
    return out;
}

QJsonValue textOr(const QJsonObject &o, const char *key)
{
    // A missing key, a null or a number all become an empty text, so the client can rely on a
    // string.
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v : QJsonValue(QString());
}

/// A holder as the kind lists it: every key of the record, texts where the customer has none;
/// the card's information as its JSON text.
QJsonObject holderShape(const QJsonObject &c)
{
    const QJsonValue card = c.value(kCard);
    return QJsonObject{
        {"comId", c.value(QLatin1String("comId")).toInteger()},
        {"id", c.value(kId).toInteger()},
        {"name", textOr(c, "name")},
        {"gender", textOr(c, "gender")},
        {"code", textOr(c, "code")},
        {"code2", textOr(c, "code2")},
        {"address", textOr(c, "address")},
        {"phoneNumber", textOr(c, "phoneNumber")},
        {"email", textOr(c, "email")},
        {"taxCode", textOr(c, "taxCode")},
        {"idNumber", textOr(c, "idNumber")},
        {"type", c.value(QLatin1String("type")).toInteger()},
        {"description", textOr(c, "description")},
        {"city", textOr(c, "city")},
        {"district", textOr(c, "district")},
        {"note", textOr(c, "note")},
        {"createTime", c.value(QLatin1String("createTime"))},
        {"updateTime", c.value(QLatin1String("updateTime"))},
        {"pointBalance", c.value(QLatin1String("pointBalance")).toInteger()},
        {"moneyBalance", c.value(QLatin1String("moneyBalance")).toDouble()},
        {"cardInformation",
            card.isObject() ? QString::fromUtf8(QJsonDocument(card.toObject()).toJson(QJsonDocument::Compact))
                            : QString()},
    };
}

// Builds the answer for one kind from its stored record and its present holders. The count is
// taken from the holders found, so the stored "count" is not what the client sees.
QJsonObject kindShape(DemoStore &store, qint64 comId, const QJsonObject &kind)
{
    QJsonArray customers;
    for (const QJsonObject &c : holders(store, comId, kind.value(kId).toInteger()))
        customers.append(holderShape(c));
    return QJsonObject{
        {"id", kind.value(kId)},
        {"comId", kind.value(QLatin1String("comId"))},
        {"name", kind.value(kName)},
        {"count", customers.size()},
        {"isDefault", kind.value(kIsDefault).toBool()},
        {"status", kind.value(kStatus).toInteger()},
        {"rank", kind.value(kRank)},
        {"note", kind.value(QLatin1String("note"))},
        {"customers", customers},
    };
}

/// Renumbers the ranks 1..N in `order`.
void renumber(DemoStore &store, qint64 comId, const QList<QJsonObject> &order)
{
    // `order` should hold each kind of the store exactly once: a kind left out keeps its old rank,
    // which may then clash with a new one.
    qint64 rank = 1;
    for (const QJsonObject &k : order)
        kinds(store).update(comId, QJsonObject{{"id", k.value(kId)}, {"rank", rank++}}, store.now());
}

/// Makes `id` the store's one default kind: rank 1, the others after it in their order.
void makeDefault(DemoStore &store, qint64 comId, qint64 id)
{
    QList<QJsonObject> order;
    QJsonObject chosen;
    // ranked() returns its own list, so the updates inside the loop do not disturb the iteration
    // or the order being collected.
    for (const QJsonObject &k : CardKindEndpoints::ranked(store, comId)) {
        const bool isIt = k.value(kId).toInteger() == id;
        // The mark is written on every kind, true for one and false for the rest, so the former
        // default loses it in the same pass.
        kinds(store).update(comId, QJsonObject{{"id", k.value(kId)}, {"isDefault", isIt}}, store.now());
        if (isIt)
            chosen = k;
        else
            order.append(k);
    }
    // The id must belong to one of the store's kinds, or an empty record would take the first
    // place. With A, B, C on ranks 1, 2, 3, choosing C gives C 1, A 2, B 3.
    order.prepend(chosen);
    renumber(store, comId, order);
}

/// A whole number of the query; `fallback` when absent or empty; `*ok` false when it is no number.
std::optional<qint64> queryNumber(const Call &call, const QString &key, std::optional<qint64> fallback, bool *ok)
{
    const QString text = call.request.queryValue(key).trimmed();
    // An empty parameter counts as absent and is no error.
    if (text.isEmpty())
        return fallback;
    bool parsed = false;
    const qint64 n = text.toLongLong(&parsed);
    // The flag is only ever lowered here, so a caller can set it to true once, read several
    // numbers and test it at the end. A number too large for 64 bits fails to parse as well.
    if (!parsed)
        *ok = false;
    return parsed ? std::optional<qint64>(n) : std::nullopt;
}
} // namespace

QList<QJsonObject> CardKindEndpoints::ranked(DemoStore &store, qint64 comId)
{
    QList<QJsonObject> out = kinds(store).records(comId);
    std::stable_sort(out.begin(), out.end(), [](const QJsonObject &a, const QJsonObject &b) {
        // A kind without a numeric rank sorts after all ranked ones.
        const qint64 ra = a.value(kRank).isDouble() ? a.value(kRank).toInteger() : std::numeric_limits<qint64>::max();
        const qint64 rb = b.value(kRank).isDouble() ? b.value(kRank).toInteger() : std::numeric_limits<qint64>::max();
        // The id settles equal ranks, which keeps the order the same from one request to the next.
        return ra != rb ? ra < rb : a.value(kId).toInteger() < b.value(kId).toInteger();
    });
    return out;
}

void CardKindEndpoints::add(RouteTable &routes, DemoStore &store)
{
    routes.add("GET", listPath, [&store](const Call &call) { return list(store, call); });
    routes.add("GET", QStringLiteral("/api/client/page/card/by-id/{id}"),
        [&store](const Call &call) { return byId(store, call); });
    // Creating and updating share one handler, so both obey the same rules on name, status and
    // default.
    routes.add("POST", createPath, [&store](const Call &call) { return change(store, call, true); });
    routes.add("PUT", updatePath, [&store](const Call &call) { return change(store, call, false); });
    routes.add("PUT", QStringLiteral("/api/client/page/card/delete/{id}"),
        [&store](const Call &call) { return remove(store, call); });
}

Reply CardKindEndpoints::list(DemoStore &store, const Call &call)
{
    bool ok = true;
    const std::optional<qint64> pageNo = queryNumber(call, QStringLiteral("page"), std::nullopt, &ok);
    const std::optional<qint64> size = queryNumber(call, QStringLiteral("size"), std::nullopt, &ok);
    // Pages count from 0, so page 0 is valid, whereas a size of 0 is refused.
    if (!ok || (pageNo && *pageNo < 0) || (size && *size <= 0))
        return badRequest(store, call, QStringLiteral("page and size must be whole numbers"));
    const qint64 comId = call.session->companyId;
    // The keyword and the names are folded the same way, so that case and accents do not matter in
    // the comparison.
    const QString keyword = TextFold::fold(call.request.queryValue(QStringLiteral("keyword")).trimmed());
    QList<QJsonObject> kept;
    for (const QJsonObject &k : ranked(store, comId)) {
        if (keyword.isEmpty() || TextFold::fold(k.value(kName).toString()).contains(keyword))
            kept.append(k);
    }
    // Page 2 of size 10 starts at index 20. Without a size there is no paging: the page number is
    // ignored and every match is returned.
    const qint64 from = size ? pageNo.value_or(0) * *size : 0;
    QJsonArray data;
    // A start past the end yields an empty list. Customers are looked up only for the kinds on
    // this page, after the filtering.
    for (qint64 i = from; i < kept.size() && (!size || data.size() < *size); ++i)
        data.append(kindShape(store, comId, kept.at(i)));
    // The total is the number of matches before paging, which a client needs to work out the
    // number of pages.
    return Reply::json(Envelope::page(data, kept.size()));
}

Reply CardKindEndpoints::byId(DemoStore &store, const Call &call)
{
    const qint64 comId = call.session->companyId;
    // The lookup is limited to the session's store, so an id from another store is answered as not
    // found.
    const std::optional<QJsonObject> kind = kinds(store).get(comId, call.argId());
    if (!kind)
        return notFound();
    return Reply::json(Envelope::ok(kindShape(store, comId, *kind)));
}

Reply CardKindEndpoints::change(DemoStore &store, const Call &call, bool create)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    RequestBody body(json.toObject());
    const std::optional<qint64> id = body.integer(kId);
    const std::optional<QString> name = body.text(kName);
    const std::optional<qint64> status = body.integer(kStatus);
    // Read as a raw value because its type is checked below: a missing key or null means false,
    // and anything else that is not a boolean is a bad request.
    const QJsonValue defaultValue = body.object().value(kIsDefault);
    if (!body.ok())
        return badRequest(store, call, body.error());
    if (!defaultValue.isUndefined() && !defaultValue.isNull() && !defaultValue.isBool())
        return badRequest(store, call, QStringLiteral("isDefault: expected a boolean"));
    const bool wantsDefault = defaultValue.toBool();
    const qint64 comId = call.session->companyId;
    std::optional<QJsonObject> current;
    // An unknown id is answered before the other fields are judged, and past this point an update
    // has both `id` and `current`.
    if (!create) {
        current = id ? kinds(store).get(comId, *id) : std::nullopt;
        if (!current)
            return notFound();
    }
    if (!name || name->trimmed().isEmpty())
        return refused(QStringLiteral("Tên thẻ không được để trống"), QStringLiteral("CARD_NAME_REQUIRED"));
    // The trimmed name is compared because that is the form stored below.
    if (kinds(store).textTaken(comId, kName, name->trimmed(), create ? 0 : *id))
        return refused(QStringLiteral("Tên thẻ đã tồn tại"), QStringLiteral("CARD_NAME_EXISTED"));
    // A missing status means active on an update too, so leaving it out switches an inactive kind
    // back on.
    const qint64 newStatus = status.value_or(1);
    if (newStatus != 0 && newStatus != 1)
        return refused(QStringLiteral("Trạng thái thẻ không hợp lệ"), QStringLiteral("CARD_STATUS_INVALID"));
    const bool wasDefault = current && current->value(kIsDefault).toBool();
    // The default moves only by marking another kind. An update of the default kind must therefore
    // send isDefault true, as leaving it out reads as taking the mark off.
    if (wasDefault && !wantsDefault)
        return refused(QStringLiteral("Cửa hàng phải có một thẻ mặc định"), QStringLiteral("CARD_DEFAULT_REQUIRED"));
    // Covers both the kind that is already the default and the one about to become it.
    if ((wasDefault || wantsDefault) && newStatus != 1)
        return refused(
            QStringLiteral("Không thể ngừng hoạt động thẻ mặc định"), QStringLiteral("CARD_DEFAULT_INACTIVE"));

    QJsonObject stored;
    if (create) {
        const QList<QJsonObject> all = ranked(store, comId);
        // Stored without the mark even when it was asked for, so that two defaults never stand
        // side by side; makeDefault() sets it afterwards. With three kinds in the store, the new
        // one gets rank 4.
        stored = kinds(store).create(comId,
            QJsonObject{{"name", name->trimmed()}, {"count", 0}, {"isDefault", false}, {"status", newStatus},
                {"rank", all.size() + 1}, {"note", QJsonValue::Null}},
            store.now());
    } else {
        // Neither the rank nor the default mark is written here; those change through
        // makeDefault(). The result can be dereferenced because the kind was found above.
        stored = *kinds(store).update(
            comId, QJsonObject{{"id", *id}, {"name", name->trimmed()}, {"status", newStatus}}, store.now());
    }
    // A kind that already was the default keeps its place, so nothing needs renumbering.
    if (wantsDefault && !wasDefault)
        makeDefault(store, comId, stored.value(kId).toInteger());
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined),
        create ? QStringLiteral("Tạo thẻ thành công") : QStringLiteral("Cập nhật thẻ thành công")));
}

Reply CardKindEndpoints::remove(DemoStore &store, const Call &call)
{
    const qint64 comId = call.session->companyId;
    const qint64 id = call.argId();
    const std::optional<QJsonObject> kind = kinds(store).get(comId, id);
    if (!kind)
        return notFound();
    // Deleting the default would leave the store without one.
    if (kind->value(kIsDefault).toBool())
        return refused(QStringLiteral("Không thể xoá thẻ mặc định"), QStringLiteral("CARD_DEFAULT_DELETE"));
    // Customers refer to the kind by cardId, and deleting a held kind would leave their cards
    // pointing at nothing.
    if (!holders(store, comId, id).isEmpty())
        return refused(QStringLiteral("Thẻ đang có khách hàng, không thể xoá"), QStringLiteral("CARD_HAS_CUSTOMERS"));
    kinds(store).remove(comId, id);
    // Closes the gap, reading the list again after the removal: when rank 2 of 1, 2, 3, 4 goes,
    // the remaining 1, 3, 4 become 1, 2, 3.
    renumber(store, comId, ranked(store, comId));
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Xoá thẻ thành công")));
}

} // namespace qorv::backend
