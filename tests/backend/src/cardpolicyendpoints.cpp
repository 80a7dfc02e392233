/*
 * Sets the order of a store's card kinds and keeps its card policy, the conditions under which
 * each kind is reached and used. The kinds come from the collection shared with the card-kind
 * endpoints, while the policy is a record of its own whose conditions refer to kinds by cardId.
 * Both writing handlers check the whole request against the store's current kinds before they
 * store anything. Reading a policy, and the answer to an update, go through policyOf(), which
 * joins the stored conditions with the present kinds.
 */
#include "cardpolicyendpoints.h"

#include "cardendpoints.h"
#include "envelope.h"

#include <QDate>
#include <QJsonArray>
#include <QSet>

#include <algorithm>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kComId = QStringLiteral("comId");
const QString kRank = QStringLiteral("rank");
const QString kIsDefault = QStringLiteral("isDefault");
const QString kCardId = QStringLiteral("cardId");
const QString kUpgradeType = QStringLiteral("upgradeType");
const QString kConditions = QStringLiteral("conditions");
const QString kFromDate = QStringLiteral("fromDate");
const QString kUpgradeValue = QStringLiteral("upgradeValue");
const QString kUpgradeTime = QStringLiteral("upgradeTime");
const QString kAccumValue = QStringLiteral("accumValue");
const QString kRedeemValue = QStringLiteral("redeemValue");
const QString kDesc = QStringLiteral("desc");
const QString kChecked = QStringLiteral("checked");

Reply refused(const QString &message, const QString &code)
{
    return Reply::json(Envelope::refused(message, code));
}

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

/// The store's kinds by rank (a kind without one last), then by id.
QList<QJsonObject> kindsByRank(DemoStore &store, qint64 comId)
{
    // A missing collection is treated as a store without kinds.
    Collection *kinds = store.collection(CardEndpoints::kindsCollection);
    QList<QJsonObject> out = kinds ? kinds->records(comId) : QList<QJsonObject>();
    std::stable_sort(out.begin(), out.end(), [](const QJsonObject &a, const QJsonObject &b) {
        // The largest number stands in for a missing rank, which puts such kinds at the end.
        const qint64 ra = a.value(kRank).toInteger(std::numeric_limits<qint64>::max());
        const qint64 rb = b.value(kRank).toInteger(std::numeric_limits<qint64>::max());
        return ra != rb ? ra < rb : a.value(kId).toInteger() < b.value(kId).toInteger();
    });
    return out;
}

// A store is treated as having one policy: the first record found is the one shown and updated,
// and no value means none was saved yet.
std::optional<QJsonObject> storedPolicy(DemoStore &store, qint64 comId)
{
    Collection *policies = store.collection(CardPolicyEndpoints::policyCollection);
    const QList<QJsonObject> found = policies ? policies->records(comId) : QList<QJsonObject>();
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

/// A whole number >= 0, or null; `*ok` false for anything else.
QJsonValue wholeOrNull(const QJsonValue &v, bool *ok)
{
    if (v.isUndefined() || v.isNull())
        return QJsonValue(QJsonValue::Null);
    // The fallback of -1 makes a text or boolean fail the range test. 2.0 is accepted and returned
    // as 2, while 2.5 and -1 are refused.
    const double d = v.toDouble(-1);
    // The flag is lowered and never raised, so one flag can cover several values in a row.
    if (!v.isDouble() || d < 0 || d != std::floor(d)) {
        *ok = false;
        return {};
    }
    return QJsonValue(qint64(d));
}
} // namespace

void CardPolicyEndpoints::add(RouteTable &routes, DemoStore &store)
{
    // Only the policies are registered here. The kinds are registered by CardEndpoints::add, and
    // the handlers below look them up on each request.
    store.addStateCollection(policyCollection, QStringLiteral(":/backend/data/card_policies.json"), {});
    routes.add("POST", sortPath, [&store](const Call &call) { return sort(store, call); });
    routes.add("GET", policyPath, [&store](const Call &call) { return policy(store, call); });
    routes.add("PUT", updatePath, [&store](const Call &call) { return update(store, call); });
}

Reply CardPolicyEndpoints::sort(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    // The body is the bare list of {id, rank} entries, not an object around it.
    if (!json.isArray())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    const qint64 comId = call.session->companyId;
    const QList<QJsonObject> kinds = kindsByRank(store, comId);
    QHash<qint64, QJsonObject> byId;
    for (const QJsonObject &k : kinds)
        byId.insert(k.value(kId).toInteger(), k);

    // These two catch a kind listed twice and a rank given twice.
    QHash<qint64, qint64> rankOf;
    QSet<qint64> ranks;
    for (const QJsonValue &v : json.toArray()) {
        const QJsonObject entry = v.toObject();
        if (!v.isObject() || !entry.value(kId).isDouble() || !entry.value(kRank).isDouble())
            return badRequest(store, call, QStringLiteral("Each entry needs a numeric id and rank"));
        // A fractional rank reads as 0 here and is then refused by the lower bound.
        const qint64 id = entry.value(kId).toInteger();
        const qint64 rank = entry.value(kRank).toInteger();
        if (!byId.contains(id))
            return refused(QStringLiteral("Không tìm thấy thẻ"), QStringLiteral("CARD_NOT_FOUND"));
        // Distinct ranks between 1 and the number of kinds, together with the full count required
        // below, can only be a complete renumbering. For three kinds 2, 1, 3 passes, while 1, 1, 3
        // and 1, 2, 4 do not.
        if (rankOf.contains(id) || ranks.contains(rank) || rank < 1 || rank > kinds.size())
            return refused(QStringLiteral("Thứ hạng thẻ không hợp lệ"), QStringLiteral("CARD_RANK_INVALID"));
        rankOf.insert(id, rank);
        ranks.insert(rank);
    }
    // A partial list would leave two kinds on one rank.
    if (rankOf.size() != kinds.size())
        return refused(QStringLiteral("Danh sách thẻ không đầy đủ"), QStringLiteral("CARD_RANK_INVALID"));
    // The default kind holds rank 1, the same rule that CardKindEndpoints keeps when the default
    // changes.
    for (const QJsonObject &k : kinds) {
        if (k.value(kIsDefault).toBool() && rankOf.value(k.value(kId).toInteger()) != 1)
            return refused(QStringLiteral("Thẻ mặc định luôn là hạng 1"), QStringLiteral("CARD_RANK_INVALID"));
    }
    Collection *collection = store.collection(CardEndpoints::kindsCollection);
    // The hash gives the entries in no particular order, which does no harm since each update sets
    // the rank of a different kind.
    for (auto it = rankOf.cbegin(); it != rankOf.cend(); ++it)
        collection->update(comId, QJsonObject{{kId, it.key()}, {kRank, it.value()}}, store.now());
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Sắp xếp thẻ thành công")));
}

// Builds the policy as the client sees it, one row for each present kind in rank order, whether or
// not a condition was saved for it. A saved condition whose kind has since been deleted is not
// shown, because the rows follow the kinds.
QJsonObject CardPolicyEndpoints::policyOf(DemoStore &store, qint64 comId)
{
    const std::optional<QJsonObject> stored = storedPolicy(store, comId);
    QHash<qint64, QJsonObject> storedConditions;
    if (stored) {
        for (const QJsonValue &v : stored->value(kConditions).toArray())
            storedConditions.insert(v.toObject().value(kCardId).toInteger(), v.toObject());
    }
    QJsonArray conditions;
    for (const QJsonObject &kind : kindsByRank(store, comId)) {
        const qint64 id = kind.value(kId).toInteger();
        const bool isDefault = kind.value(kIsDefault).toBool();
        const QJsonObject c = storedConditions.value(id);
        // Being stored is what makes a kind "checked"; without a condition its values are null.
        const bool has = storedConditions.contains(id);
        const QJsonValue null(QJsonValue::Null);
        // The default kind is the exception: with nothing stored its upgradeValue shows as 0, the
        // only value update() accepts for it.
        conditions.append(QJsonObject{
            {kCardId, id},
            {QStringLiteral("cardName"), kind.value(QLatin1String("name"))},
            {kAccumValue, has ? c.value(kAccumValue) : null},
            {kRedeemValue, has ? c.value(kRedeemValue) : null},
            {kUpgradeValue, has ? c.value(kUpgradeValue) : (isDefault ? QJsonValue(0) : null)},
            {kDesc, has ? c.value(kDesc) : null},
            {kUpgradeTime, has ? c.value(kUpgradeTime) : null},
            {kChecked, has},
            {QStringLiteral("checkLocal"), false},
            {kIsDefault, isDefault},
        });
    }
    // A store without a saved policy still gets a full answer, with null for the id and
    // upgradeType and an empty fromDate.
    return QJsonObject{
        {kComId, comId},
        {kId, stored ? stored->value(kId) : QJsonValue(QJsonValue::Null)},
        {kUpgradeType, stored ? stored->value(kUpgradeType) : QJsonValue(QJsonValue::Null)},
        {kConditions, conditions},
        {kFromDate, stored ? stored->value(kFromDate).toString() : QString()},
    };
}

Reply CardPolicyEndpoints::policy(DemoStore &store, const Call &call)
{
    const QString asked = call.request.queryValue(kComId).trimmed();
    bool ok = false;
    const qint64 comId = asked.toLongLong(&ok);
    // A missing, empty or non-numeric comId all end here as a bad request, whereas a number of
    // another store is refused below.
    if (!ok)
        return badRequest(store, call, QStringLiteral("Required parameter 'comId' is not present"));
    if (comId != call.session->companyId)
        return refused(QStringLiteral("Không tìm thấy thông tin cửa hàng"), QStringLiteral("COMPANY_NOT_FOUND"));
    return Reply::json(Envelope::ok(policyOf(store, comId)));
}

// Saves the sent conditions over the stored ones and answers with the joined policy. Customers'
// cards are not touched, and savePoint takes its redeemValue from the customer's card, not from
// this record.
Reply CardPolicyEndpoints::update(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    const QJsonObject body = json.toObject();
    const qint64 comId = call.session->companyId;
    if (!body.value(kComId).isDouble() || body.value(kComId).toInteger() != comId)
        return refused(QStringLiteral("Không tìm thấy thông tin cửa hàng"), QStringLiteral("COMPANY_NOT_FOUND"));
    // A missing or non-numeric type reads as 0 and is refused with the other unknown values.
    const qint64 type = body.value(kUpgradeType).toInteger(0);
    if (type != 1 && type != 2)
        return refused(QStringLiteral("Căn cứ xét hạng không hợp lệ"), QStringLiteral("CARD_POLICY_INVALID"));
    // A date that does not exist, such as 2023-02-30, is invalid too and not moved to the next
    // month.
    const QDate from = QDate::fromString(body.value(kFromDate).toString(), QStringLiteral("yyyy-MM-dd"));
    if (!from.isValid())
        return refused(QStringLiteral("Ngày áp dụng không hợp lệ"), QStringLiteral("CARD_POLICY_INVALID"));
    if (!body.value(kConditions).isArray())
        return badRequest(store, call, QStringLiteral("conditions must be a list"));

    // Serves two checks below: whether a cardId belongs to the store at all, and whether it is the
    // default kind.
    QHash<qint64, bool> defaultOf;
    for (const QJsonObject &k : kindsByRank(store, comId))
        defaultOf.insert(k.value(kId).toInteger(), k.value(kIsDefault).toBool());

    const std::optional<QJsonObject> stored = storedPolicy(store, comId);
    // What the store held, by kind, with the sent conditions put over it.
    QList<qint64> order;
    // The hash has no order of its own, so `order` remembers the sequence in which the conditions
    // are stored.
    QHash<qint64, QJsonObject> merged;
    if (stored) {
        for (const QJsonValue &v : stored->value(kConditions).toArray()) {
            const qint64 id = v.toObject().value(kCardId).toInteger();
            order << id;
            merged.insert(id, v.toObject());
        }
    }
    // Works on local copies only, so a refusal at any entry leaves the stored policy as it was,
    // even when earlier entries were fine.
    for (const QJsonValue &v : body.value(kConditions).toArray()) {
        const QJsonObject c = v.toObject();
        const qint64 id = c.value(kCardId).toInteger(0);
        if (!v.isObject() || !defaultOf.contains(id))
            return refused(QStringLiteral("Không tìm thấy thẻ"), QStringLiteral("CARD_NOT_FOUND"));
        // Kinds that are not ticked have to be left out of the list. Leaving one out does not drop
        // a condition stored earlier, which stays as it was.
        if (c.value(kChecked).toBool() != true)
            return refused(
                QStringLiteral("Thẻ chưa được chọn để áp dụng chính sách"), QStringLiteral("CARD_POLICY_INVALID"));
        bool ok = true;
        const QJsonValue upgrade = wholeOrNull(c.value(kUpgradeValue), &ok);
        const QJsonValue accum = wholeOrNull(c.value(kAccumValue), &ok);
        const QJsonValue redeem = wholeOrNull(c.value(kRedeemValue), &ok);
        const QJsonValue time = c.value(kUpgradeTime);
        // Unlike the three values above, the time may have a fraction; it may also be missing or
        // null, but not negative.
        const bool timeOk = time.isUndefined() || time.isNull() || (time.isDouble() && time.toDouble() >= 0);
        if (!ok || !timeOk)
            return refused(
                QStringLiteral("Giá trị chính sách thẻ không hợp lệ"), QStringLiteral("CARD_POLICY_INVALID"));
        // The upgrade value is the only one that must be given; the accumulating and redeeming
        // values may stay null.
        if (upgrade.isNull())
            return refused(
                QStringLiteral("Giá trị nâng hạng không được để trống!"), QStringLiteral("CARD_POLICY_INVALID"));
        // The default kind is the starting one, so nothing may be required to reach it.
        if (defaultOf.value(id) && upgrade.toInteger() != 0)
            return refused(QStringLiteral("Giá trị nâng hạng của thẻ mặc định phải bằng 0"),
                QStringLiteral("CARD_POLICY_INVALID"));
        // A known kind keeps its place and a new one goes to the end. With conditions stored for 1
        // and 2, sending 2 and 3 gives 1, 2, 3 with 2 replaced. If a kind is sent twice, the later
        // entry wins.
        if (!merged.contains(id))
            order << id;
        // The whole condition is replaced, not merged key by key, so a value left out of the
        // request becomes null even if one was stored before.
        merged.insert(id,
            QJsonObject{
                {kCardId, id},
                {kAccumValue, accum},
                {kRedeemValue, redeem},
                {kUpgradeValue, upgrade},
                {kDesc, c.value(kDesc).isString() ? c.value(kDesc) : QJsonValue(QJsonValue::Null)},
                {kUpgradeTime, time.isDouble() ? time : QJsonValue(QJsonValue::Null)},
            });
    }
    QJsonArray conditions;
    // The const view keeps the range loop from detaching the list.
    for (qint64 id : std::as_const(order))
        conditions.append(merged.value(id));
    QJsonObject record{
        {kComId, comId},
        {kUpgradeType, type},
        {kFromDate, from.toString(QStringLiteral("yyyy-MM-dd"))},
        {kConditions, conditions},
    };
    Collection *policies = store.collection(policyCollection);
    // The stored id is carried over so that the update reaches the existing record and the store
    // keeps a single policy.
    if (stored) {
        record.insert(kId, stored->value(kId));
        policies->update(comId, record, store.now());
    } else {
        policies->insert(record);
    }
    // Read back from the store after the write, so the answer has the same shape as the GET and
    // includes the kinds that have no condition.
    return Reply::json(Envelope::done(policyOf(store, comId), QStringLiteral("Cập nhật chính sách thẻ thành công")));
}

} // namespace qorv::backend
