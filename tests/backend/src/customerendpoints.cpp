/*
 * Serves the customer book, the member cards and the company lookup as route handlers over the
 * demo store's collections. The handlers for customers and cards take the store id from the
 * session, read the body or query, and answer an envelope. Creating and updating share the readers
 * for customer fields and card kinds, so both apply the same rules to name and type, and both
 * build a new card from the store's default kind and its card policy. Card movements live in a
 * collection of their own, which recordMovement fills and history reads back. The company lookup
 * stands apart: it uses neither the session nor the store, only a list loaded once from a
 * resource.
 */
#include "customerendpoints.h"

#include "cardendpoints.h"
#include "cardpolicyendpoints.h"
#include "collectionspec.h"
#include "envelope.h"
#include "requestbody.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace qorv::backend {

namespace {

// What one point of a card of the kind `kindId` is worth by the store's card policy; null while
// the policy gives that kind no rate.
QJsonValue redeemValueOf(DemoStore &store, qint64 comId, const QJsonValue &kindId)
{
    // A policy without "conditions" reads as an empty array, so the loop is skipped and the result
    // is null.
    const QJsonArray conditions
        = CardPolicyEndpoints::policyOf(store, comId).value(QLatin1String("conditions")).toArray();
    for (const QJsonValue &condition : conditions) {
        const QJsonObject c = condition.toObject();
        if (c.value(QLatin1String("cardId")).toInteger() == kindId.toInteger())
            return c.value(QLatin1String("redeemValue"));
    }
    return QJsonValue::Null;
}
// The key of the card object, the same in a request body and in a stored customer, so one constant
// serves both reading and writing.
const QString kCard = QStringLiteral("cardInformation");
// remove refuses the customer that carries this code.
const QString kWalkInCode = QStringLiteral("KH1");

// Builds the envelope for a request that was understood but breaks a rule; callers wrap it in
// Reply::json. A body or query that can't be read goes through badBody instead, which answers with
// HTTP status 400.
QJsonObject refuse(const QString &text, const QString &code = QStringLiteral("CUSTOMER_INVALID"))
{
    return Envelope::refused(text, code);
}

Reply badBody(DemoStore &store, const Call &call, const QString &why)
{
    return Envelope::httpErrorReply(400, why, call.request.path, store.now());
}

// The texts a create or an update takes as they come (null and absent are an empty text).
const QStringList kTexts{QStringLiteral("name"), QStringLiteral("code2"), QStringLiteral("address"),
    QStringLiteral("phoneNumber"), QStringLiteral("email"), QStringLiteral("taxCode"), QStringLiteral("idNumber"),
    QStringLiteral("description"), QStringLiteral("city"), QStringLiteral("district"), QStringLiteral("birthday")};

// Reads the body's customer fields into `out`; empty when they are fine, else why not.
QString readCustomerFields(RequestBody &body, QJsonObject &out)
{
    // Each key is written even when the body leaves it out, so a text missing from an update
    // arrives as an empty string and not as "keep the old one".
    for (const QString &key : kTexts)
        out.insert(key, body.text(key).value_or(QString()));
    const std::optional<qint64> type = body.integer(QStringLiteral("type"));
    const std::optional<qint64> gender = body.integer(QStringLiteral("gender"));
    // An empty result here does not mean the fields are fine: type and gender have not been copied
    // yet. Callers must test body.ok() before they look at the returned text.
    if (!body.ok())
        return {};
    // Trimming is for the test only; a name with outer spaces is kept as it was typed.
    if (out.value(QLatin1String("name")).toString().trimmed().isEmpty())
        return QStringLiteral("Tên khách hàng không được để trống");
    if (!type || *type < 1 || *type > 3)
        return QStringLiteral("Loại khách hàng không hợp lệ");
    out.insert(QStringLiteral("type"), *type);
    // An absent gender becomes 1, whereas an absent type was refused above.
    out.insert(QStringLiteral("gender"), gender.value_or(1));
    return {};
}

// The store's card kind `id`, or its default kind when `id` is none.
std::optional<QJsonObject> cardKind(DemoStore &store, qint64 comId, std::optional<qint64> id)
{
    const Collection *kinds = store.collection(CardEndpoints::kindsCollection);
    if (!kinds)
        return std::nullopt;
    for (const QJsonObject &kind : kinds->records(comId)) {
        // With an id only that kind will do: an unknown id gives nullopt and does not fall back to
        // the default kind, which lets update refuse it. Without an id the first kind flagged
        // isDefault wins.
        const bool wanted
            = id ? kind.value(QLatin1String("id")).toInteger() == *id : kind.value(QLatin1String("isDefault")).toBool();
        if (wanted)
            return kind;
    }
    return std::nullopt;
}

// The next "KH<n>" of the store: one past the highest number its customers carry.
QString nextCode(const QList<QJsonObject> &customers)
{
    // Codes that don't start with "KH", or whose rest is not a number, are passed over. With KH1,
    // KH7, KHX and VIP9 the highest is 7 and the result is KH8; gaps such as KH2 are not filled.
    // An empty book gives KH1.
    qint64 highest = 0;
    for (const QJsonObject &c : customers) {
        const QString code = c.value(QLatin1String("code")).toString();
        if (!code.startsWith(QLatin1String("KH")))
            continue;
        bool ok = false;
        const qint64 n = code.mid(2).toLongLong(&ok);
        if (ok)
            highest = std::max(highest, n);
    }
    return QStringLiteral("KH%1").arg(highest + 1);
}

const QList<QJsonObject> &companies()
{
    // A function-local static: the file is parsed on the first call and the list is kept for the
    // life of the process.
    static const QList<QJsonObject> all = [] {
        QList<QJsonObject> out;
        QFile file(QStringLiteral(":/backend/data/companies.json"));
        // If the resource can't be opened, the empty list is what gets kept, and each later lookup
        // answers that the company was not found.
        if (!file.open(QIODevice::ReadOnly))
            return out;
        for (const QJsonValue &v : QJsonDocument::fromJson(file.readAll()).array())
            out << v.toObject();
        return out;
    }();
    return all;
}
} // namespace

void CustomerEndpoints::add(RouteTable &routes, DemoStore &store)
{
    // The movements get no time keys and no endpoints of their own: recordMovement writes
    // usageDate into each row, and history is the route that reads them.
    CollectionSpec movements;
    movements.name = historyCollection;
    movements.seedFile = QStringLiteral(":/backend/data/card_history.json");
    movements.createTimeKey.clear();
    movements.updateTimeKey.clear();
    movements.endpoints.clear();
    store.addCollection(movements);

    const QString customers = QStringLiteral("/api/client/page/customer/");
    const QString cards = QStringLiteral("/api/client/page/card/");
    // The handlers capture the store by reference, so it must outlive the route table.
    routes.add(
        "POST", customers + QStringLiteral("create"), [&store](const Call &call) { return create(store, call); });
    routes.add("PUT", customers + QStringLiteral("update"), [&store](const Call &call) { return update(store, call); });
    routes.add(
        "PUT", customers + QStringLiteral("delete/{id}"), [&store](const Call &call) { return remove(store, call); });
    routes.add(
        "GET", cards + QStringLiteral("history/get-all"), [&store](const Call &call) { return history(store, call); });
    routes.add("GET", cards + QStringLiteral("get-default/{comId}"),
        [&store](const Call &call) { return defaultCard(store, call); });
    routes.add("GET", cards + QStringLiteral("get-all"), [&store](const Call &call) { return cardKinds(store, call); });
    routes.add("GET", companyInfoPath, [&store](const Call &call) { return companyInfo(store, call); });
}

Reply CustomerEndpoints::create(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badBody(store, call, QStringLiteral("Required request body is missing"));
    // The customer and its card are read by two separate readers, each with its own error. A body
    // without a card gives the second one an empty object, so the opening balances fall back to 0.
    RequestBody body(json.toObject());
    QJsonObject fields;
    const QString why = readCustomerFields(body, fields);
    const QJsonObject card = json.toObject().value(kCard).toObject();
    RequestBody cardBody(card);
    const std::optional<qint64> cardCode = cardBody.integer(QStringLiteral("cardCode"));
    const std::optional<qint64> point = cardBody.integer(QStringLiteral("point"));
    const std::optional<double> amount = cardBody.number(QStringLiteral("amount"));
    // Both readers are checked before `why`, because readCustomerFields returns an empty text when
    // the body itself could not be read.
    if (!body.ok())
        return badBody(store, call, body.error());
    if (!cardBody.ok())
        return badBody(store, call, cardBody.error());
    if (!why.isEmpty())
        return Reply::json(refuse(why));
    if (point.value_or(0) < 0 || amount.value_or(0) < 0)
        return Reply::json(refuse(QStringLiteral("Số điểm và số tiền trên thẻ không được âm")));

    const qint64 comId = call.session->companyId;
    Collection *book = store.collection(customerCollection);
    if (!book)
        return Reply::json(refuse(QStringLiteral("Không tìm thấy danh sách khách hàng")));
    // The code is worked out from the customers already stored, so this has to come before the new
    // record is created.
    fields.insert(QStringLiteral("code"), nextCode(book->records(comId)));
    fields.insert(QStringLiteral("active"), true);
    // The balances are kept on the customer as well as inside the card; for a store without a
    // default kind these two fields are the only place that holds them.
    fields.insert(QStringLiteral("pointBalance"), point.value_or(0));
    fields.insert(QStringLiteral("moneyBalance"), amount.value_or(0));
    QJsonObject stored = book->create(comId, fields, store.now());
    // The card is added in a second step because its default code needs the id that the first
    // write assigned: customer 42 gets card code 100042 unless the body brings one.
    if (const std::optional<QJsonObject> kind = cardKind(store, comId, std::nullopt)) {
        const qint64 id = stored.value(QLatin1String("id")).toInteger();
        const QJsonObject withCard{{"id", id},
            {kCard,
                QJsonObject{{"cardId", kind->value(QLatin1String("id"))}, {"cardCode", cardCode.value_or(100000 + id)},
                    {"cardName", kind->value(QLatin1String("name"))}, {"point", point.value_or(0)},
                    {"amount", amount.value_or(0)}, {"rank", kind->value(QLatin1String("rank"))}, {"accumValue", 0},
                    {"redeemValue", redeemValueOf(store, comId, kind->value(QLatin1String("id")))}}}};
        // Should the second write give nothing back, the answer is the customer as first stored,
        // without the card.
        stored = book->update(comId, withCard, store.now()).value_or(stored);
    }
    return Reply::json(Envelope::ok(stored));
}

Reply CustomerEndpoints::update(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badBody(store, call, QStringLiteral("Required request body is missing"));
    RequestBody body(json.toObject());
    const std::optional<qint64> id = body.integer(QStringLiteral("id"));
    QJsonObject fields;
    const QString why = readCustomerFields(body, fields);
    RequestBody cardBody(json.toObject().value(kCard).toObject());
    const std::optional<qint64> cardId = cardBody.integer(QStringLiteral("cardId"));
    const std::optional<qint64> cardCode = cardBody.integer(QStringLiteral("cardCode"));
    const std::optional<qint64> point = cardBody.integer(QStringLiteral("point"));
    const std::optional<double> amount = cardBody.number(QStringLiteral("amount"));
    if (!body.ok())
        return badBody(store, call, body.error());
    if (!cardBody.ok())
        return badBody(store, call, cardBody.error());

    const qint64 comId = call.session->companyId;
    Collection *book = store.collection(customerCollection);
    // A missing collection, a missing id and an unknown id all end in the same "not found" answer.
    // Once `before` is set, `book` is not null and `id` has a value, which the dereferences below
    // rely on.
    const std::optional<QJsonObject> before = book && id ? book->get(comId, *id) : std::nullopt;
    if (!before)
        return Reply::json(refuse(QStringLiteral("Không tìm thấy khách hàng"), QStringLiteral("NOT_FOUND")));
    // Field errors are reported only after the customer has been found, so an unknown id with a
    // blank name answers NOT_FOUND.
    if (!why.isEmpty())
        return Reply::json(refuse(why));
    fields.insert(QStringLiteral("id"), *id);
    // Work starts from the stored card, not the one in the body, so whatever is not inserted below
    // keeps its stored value, points and money included.
    QJsonObject card = before->value(kCard).toObject();
    // A customer without a card object reads as cardId 0, which counts as holding none.
    const bool holdsCard = card.value(QLatin1String("cardId")).toInteger() != 0;
    if (holdsCard) {
        // A card holder's balances change through save-point only (which keeps their history).
        if (cardId && *cardId != card.value(QLatin1String("cardId")).toInteger()) {
            // Moving to another kind must bring its name, rank and redeem value along, since the
            // card holds copies of them. An id that is not one of the store's kinds is refused
            // before anything is written.
            const std::optional<QJsonObject> kind = cardKind(store, comId, cardId);
            if (!kind)
                return Reply::json(refuse(QStringLiteral("Hạng thẻ không hợp lệ")));
            card.insert(QStringLiteral("cardId"), *cardId);
            card.insert(QStringLiteral("cardName"), kind->value(QLatin1String("name")));
            card.insert(QStringLiteral("rank"), kind->value(QLatin1String("rank")));
            card.insert(QStringLiteral("redeemValue"), redeemValueOf(store, comId, *cardId));
        }
        if (cardCode)
            card.insert(QStringLiteral("cardCode"), *cardCode);
        fields.insert(kCard, card);
    } else if (point || amount) {
        // Without a card the opening balances may be typed.
        if (point.value_or(0) < 0 || amount.value_or(0) < 0)
            return Reply::json(refuse(QStringLiteral("Số điểm và số tiền trên thẻ không được âm")));
        // One balance is enough to enter this branch, and the other then becomes 0: a body with
        // only point 50 stores 50 points and 0 money. With neither sent, no balance or card is put
        // into `fields`, and a card code sent alone is not used.
        fields.insert(QStringLiteral("pointBalance"), point.value_or(0));
        fields.insert(QStringLiteral("moneyBalance"), amount.value_or(0));
        // The same card that create builds, except that the id is already known, so a single write
        // is enough. Without a default kind only the two balances are stored.
        if (const std::optional<QJsonObject> kind = cardKind(store, comId, std::nullopt)) {
            fields.insert(kCard,
                QJsonObject{{"cardId", kind->value(QLatin1String("id"))}, {"cardCode", cardCode.value_or(100000 + *id)},
                    {"cardName", kind->value(QLatin1String("name"))}, {"point", point.value_or(0)},
                    {"amount", amount.value_or(0)}, {"rank", kind->value(QLatin1String("rank"))}, {"accumValue", 0},
                    {"redeemValue", redeemValueOf(store, comId, kind->value(QLatin1String("id")))}});
        }
    }
    return Reply::json(Envelope::ok(book->update(comId, fields, store.now()).value_or(*before)));
}

Reply CustomerEndpoints::remove(DemoStore &store, const Call &call)
{
    const qint64 comId = call.session->companyId;
    Collection *book = store.collection(customerCollection);
    // The record is fetched before it is removed because the walk-in customer is recognised by its
    // code, while the route supplies only an id.
    const std::optional<QJsonObject> found = book ? book->get(comId, call.argId()) : std::nullopt;
    if (!found)
        return Reply::json(refuse(QStringLiteral("Không tìm thấy khách hàng"), QStringLiteral("NOT_FOUND")));
    if (found->value(QLatin1String("code")).toString() == kWalkInCode)
        return Reply::json(refuse(QStringLiteral("Không thể xóa khách lẻ")));
    book->remove(comId, call.argId());
    return Reply::json(Envelope::ok(QJsonValue(QJsonValue::Undefined)));
}

Reply CustomerEndpoints::history(DemoStore &store, const Call &call)
{
    // Reads one numeric query value. A blank one takes the fallback; an unreadable one sets `ok`
    // to false, and nothing sets it back to true, so a single check after the five reads covers
    // them all.
    auto number = [&call](const char *key, qint64 fallback, bool *ok) {
        const QString text = call.request.queryValue(QLatin1String(key)).trimmed();
        if (text.isEmpty())
            return fallback;
        bool read = false;
        const qint64 n = text.toLongLong(&read);
        if (!read)
            *ok = false;
        return n;
    };
    bool ok = true;
    const qint64 page = number("page", 0, &ok);
    const qint64 size = number("size", 10, &ok);
    const qint64 customerId = number("customerId", 0, &ok);
    const qint64 kind = number("type", 0, &ok);
    const qint64 comId = number("comId", call.session->companyId, &ok);
    // Pages count from 0, and a size of 0 is refused along with negative ones.
    if (!ok || page < 0 || size <= 0)
        return badBody(store, call, QStringLiteral("Failed to convert the paging parameters"));
    // The caller may name a store, but only the one its session belongs to.
    if (comId != call.session->companyId)
        return Reply::json(refuse(QStringLiteral("Cửa hàng không hợp lệ"), QStringLiteral("HISTORY_INVALID")));
    // Only the exact text "false" turns paging off; an absent value or another text leaves it on.
    const bool paged = call.request.queryValue(QStringLiteral("getWithPaging")).trimmed() != QLatin1String("false");

    const Collection *movements = store.collection(historyCollection);
    QList<QJsonObject> matching;
    for (const QJsonObject &m : movements ? movements->records(comId) : QList<QJsonObject>()) {
        if (m.value(QLatin1String("customerId")).toInteger() != customerId)
            continue;
        // The query's "type" is matched against the record's "kind" (points or money), not against
        // the record's own "type", which tells what sort of movement it was. 0 lets both kinds
        // through.
        if (kind != 0 && m.value(QLatin1String("kind")).toInteger() != kind)
            continue;
        matching << m;
    }
    // Newest first: the ids grow with time.
    std::stable_sort(matching.begin(), matching.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(QLatin1String("id")).toInteger() > b.value(QLatin1String("id")).toInteger();
    });
    QJsonArray rows;
    // For 25 matches, page 2 of size 10 gives first 20 and end 30; the loop stops at 25 and
    // returns 5 rows. A page past the end returns no rows. The total sent is still 25, as it
    // counts the matches and not the rows.
    const qint64 first = paged ? page * size : 0;
    const qint64 end = paged ? first + size : qint64(matching.size());
    for (qint64 i = first; i < end && i < qint64(matching.size()); ++i)
        rows.append(matching[i]);
    return Reply::json(Envelope::page(rows, matching.size()));
}

Reply CustomerEndpoints::defaultCard(DemoStore &store, const Call &call)
{
    // A path value that is not a number reads as 0 and is then compared with the session's store
    // like any other id.
    const qint64 comId = call.args.value(0).toLongLong();
    if (comId != call.session->companyId)
        return Reply::json(refuse(QStringLiteral("Cửa hàng không hợp lệ"), QStringLiteral("CARD_INVALID")));
    const std::optional<QJsonObject> kind = cardKind(store, comId, std::nullopt);
    if (!kind)
        return Reply::json(
            refuse(QStringLiteral("Cửa hàng chưa có hạng thẻ mặc định"), QStringLiteral("CARD_NOT_FOUND")));
    return Reply::json(Envelope::ok(*kind));
}

Reply CustomerEndpoints::cardKinds(DemoStore &store, const Call &call)
{
    // A missing collection gives an empty page, not a refusal. No paging values are read: all of
    // the store's kinds go out at once, so the total equals the number of rows.
    const Collection *kinds = store.collection(CardEndpoints::kindsCollection);
    QJsonArray rows;
    for (const QJsonObject &kind : kinds ? kinds->records(call.session->companyId) : QList<QJsonObject>())
        rows.append(kind);
    return Reply::json(Envelope::page(rows, rows.size()));
}

Reply CustomerEndpoints::companyInfo(DemoStore &, const Call &call)
{
    // This route checks its own header and does not look at the session. Its answers use the
    // success/data/error shape directly instead of the Envelope used by the other handlers.
    if (QString::fromUtf8(call.request.header("Authorization")) != demoCompanyAccessValue)
        return Reply::json(QJsonObject{{"success", false}, {"data", QJsonValue::Null},
                               {"error", QStringLiteral("Khóa truy cập không hợp lệ")}},
            401);
    const QString taxCode = call.request.queryValue(QStringLiteral("taxCode")).trimmed();
    for (const QJsonObject &company : companies()) {
        // The tax code is compared as text, so leading zeros and dashes count; the first company
        // that matches is answered.
        if (company.value(QLatin1String("taxCode")).toString() == taxCode) {
            return Reply::json(QJsonObject{{"success", true},
                {"data",
                    QJsonObject{{"ComName", company.value(QLatin1String("ComName"))},
                        {"ComAddress", company.value(QLatin1String("ComAddress"))}}},
                {"error", QJsonValue::Null}});
        }
    }
    return Reply::json(QJsonObject{{"success", false}, {"data", QJsonValue::Null},
        {"error", QStringLiteral("Không tìm thấy doanh nghiệp với mã số thuế này")}});
}

void CustomerEndpoints::recordMovement(DemoStore &store, const QJsonObject &customer, qint64 kind, qint64 type,
    const QString &typeName, double amount, double point, const QString &description)
{
    // Without the collection the movement is dropped and the caller is not told.
    Collection *movements = store.collection(historyCollection);
    if (!movements)
        return;
    // The store comes from the customer record, not from a session, so callers must pass the
    // customer as stored, with its id, comId and card.
    const qint64 comId = customer.value(QLatin1String("comId")).toInteger();
    // The card name is copied into the row, so a later change of card kind leaves old movements as
    // they were. `kind` decides which history filter finds the row. Amount and point are written
    // as passed, and the customer's balances are not touched here.
    movements->create(comId,
        QJsonObject{{"customerId", customer.value(QLatin1String("id"))}, {"kind", kind},
            {"cardName", customer.value(kCard).toObject().value(QLatin1String("cardName"))},
            {"usageDate", store.now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}, {"typeName", typeName},
            {"billCode", QString()}, {"amount", amount}, {"point", point}, {"description", description},
            {"type", type}},
        store.now());
}

} // namespace qorv::backend
