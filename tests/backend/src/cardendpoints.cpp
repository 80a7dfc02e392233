/*
 * Registers the collection of member-card kinds and answers the one POST that moves points and
 * card money on customers' cards. A request passes three stages: its values are checked, then each
 * customer is checked and the new balances are worked out in memory, then the records are written
 * and history rows added. Because no write happens before the last stage, a refusal leaves the
 * store as it was. The balances live both at the top level of a customer record and inside its
 * cardInformation, and the two are written together.
 */
#include "cardendpoints.h"

#include "collectionspec.h"
#include "customerendpoints.h"
#include "envelope.h"
#include "requestbody.h"

#include <QJsonArray>

#include <cmath>

namespace qorv::backend {

namespace {
const QString kCustomers = QStringLiteral("customer");
const QString kCard = QStringLiteral("cardInformation");
const QString kPointBalance = QStringLiteral("pointBalance");
const QString kMoneyBalance = QStringLiteral("moneyBalance");

// Every business refusal here carries this one code, so only the text tells the causes apart. A
// malformed body is answered with a 400 instead.
QJsonObject refuse(const QString &text)
{
    return Envelope::refused(text, QStringLiteral("SAVE_POINT_INVALID"));
}

// Why `customer` cannot exchange `point` points for `amount`; empty when it can.
QString refusal(const std::optional<QJsonObject> &customer, qint64 point, double amount)
{
    if (!customer)
        return QStringLiteral("Không tìm thấy khách hàng");
    const QString name = customer->value(QLatin1String("name")).toString();
    const QJsonObject card = customer->value(kCard).toObject();
    if (card.isEmpty())
        return QStringLiteral("Khách hàng %1 chưa có thẻ thành viên").arg(name);
    // The card money one point is worth. A missing, null or fractional value reads as 0 and so
    // counts as no exchange policy. With a rate of 1000, 20 points must come with exactly 20000;
    // 19999 is refused.
    const qint64 rate = card.value(QLatin1String("redeemValue")).toInteger();
    if (rate <= 0)
        return QStringLiteral("Thẻ %1 không có chính sách quy đổi điểm")
            .arg(card.value(QLatin1String("cardName")).toString());
    // Exchanging the whole balance is allowed; only more than that is refused.
    if (point > customer->value(kPointBalance).toInteger())
        return QStringLiteral("Khách hàng %1 không đủ điểm để quy đổi").arg(name);
    // Whole points times a whole rate: the amount is exact, so it is compared as it is.
    if (amount != double(point * rate))
        return QStringLiteral("Số tiền quy đổi không khớp với mức quy đổi của thẻ");
    return {};
}

// Why `customer` cannot take a recharge, added or subtracted points; empty when it can.
QString changeRefusal(const std::optional<QJsonObject> &customer, qint64 kind, qint64 point)
{
    if (!customer)
        return QStringLiteral("Không tìm thấy khách hàng");
    const QString name = customer->value(QLatin1String("name")).toString();
    if (customer->value(kCard).toObject().isEmpty())
        return QStringLiteral("Khách hàng %1 chưa có thẻ thành viên").arg(name);
    // Only subtracting can lower the balance here: savePoint has already refused negative points,
    // and exchanges go through refusal() instead.
    if (kind == CardEndpoints::subtractPointType && point > customer->value(kPointBalance).toInteger())
        return QStringLiteral("Khách hàng %1 không đủ điểm để trừ").arg(name);
    return {};
}

// The card history's rows of one change: points and money each in their own list.
void recordMovements(
    DemoStore &store, const QJsonObject &customer, qint64 kind, qint64 point, double amount, const QString &note)
{
    using E = CustomerEndpoints;
    switch (kind) {
    case CardEndpoints::rechargeType:
        // A money row carries its amount in the first of the two numbers, a point row in the
        // second, with 0 in the other. The money row is unconditional because savePoint demands an
        // amount above 0 for a recharge.
        E::recordMovement(store, customer, E::moneyMovement, 0, QStringLiteral("Nạp tiền"), amount, 0, note);
        if (point > 0)
            E::recordMovement(
                store, customer, E::pointMovement, 1, QStringLiteral("Cộng điểm"), 0, double(point), note);
        break;
    case CardEndpoints::addPointType:
        // The mirror of a recharge: points are certain to be above 0, and the money row appears
        // only when money was given too.
        E::recordMovement(store, customer, E::pointMovement, 1, QStringLiteral("Cộng điểm"), 0, double(point), note);
        if (amount > 0)
            E::recordMovement(store, customer, E::moneyMovement, 0, QStringLiteral("Nạp tiền"), amount, 0, note);
        break;
    case CardEndpoints::subtractPointType:
        E::recordMovement(store, customer, E::pointMovement, 2, QStringLiteral("Trừ điểm"), 0, double(point), note);
        break;
    // savePoint lets only four kinds through, so this branch is the exchange. It leaves two rows,
    // the points spent and the money gained.
    default:
        E::recordMovement(store, customer, E::pointMovement, 3, QStringLiteral("Đổi điểm"), 0, double(point), note);
        E::recordMovement(store, customer, E::moneyMovement, 5, QStringLiteral("Tiền từ đổi điểm"), amount, 0, note);
        break;
    }
}
} // namespace

void CardEndpoints::add(RouteTable &routes, DemoStore &store)
{
    // The store's member-card kinds; a customer's card names its kind by "cardId".
    CollectionSpec kinds;
    kinds.name = kindsCollection;
    kinds.basePath = QStringLiteral("/api/client/page/card");
    kinds.seedFile = QStringLiteral(":/backend/data/card_kinds.json");
    kinds.keywordKeys = {QStringLiteral("name")};
    // The card routes are registered by hand, here and in CardKindEndpoints::add, so the spec asks
    // for no endpoints of its own.
    kinds.endpoints.clear();
    store.addCollection(kinds);

    // The handler keeps a reference to the store, which must therefore outlive the route table.
    routes.add("POST", savePointPath, [&store](const Call &call) { return savePoint(store, call); });
}

Reply CardEndpoints::savePoint(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return Envelope::httpErrorReply(
            400, QStringLiteral("Required request body is missing"), call.request.path, store.now());
    RequestBody body(json.toObject());
    const std::optional<qint64> comId = body.integer(QStringLiteral("comId"));
    const QList<qint64> customerIds = body.integers(QStringLiteral("customerIds"));
    const std::optional<qint64> type = body.integer(QStringLiteral("type"));
    const std::optional<double> amount = body.number(QStringLiteral("amount"));
    const std::optional<qint64> point = body.integer(QStringLiteral("point"));
    const QString description = body.text(QStringLiteral("description")).value_or(QString());
    // One test after all the reads covers every field, so no value is used before the body is
    // known to be well formed.
    if (!body.ok())
        return Envelope::httpErrorReply(400, body.error(), call.request.path, store.now());

    // A missing comId counts as 0 and is refused like another store's id.
    if (comId.value_or(0) != call.session->companyId)
        return Reply::json(refuse(QStringLiteral("Cửa hàng không hợp lệ")));
    // The fallback is -1 because 0 is a real kind: a request without a type must not pass as a
    // recharge.
    const qint64 kind = type.value_or(-1);
    if (kind != exchangeType && kind != rechargeType && kind != addPointType && kind != subtractPointType)
        return Reply::json(refuse(QStringLiteral("Loại giao dịch điểm không hợp lệ")));
    if (customerIds.isEmpty())
        return Reply::json(refuse(QStringLiteral("Chưa chọn khách hàng")));
    const qint64 points = point.value_or(0);
    const double money = amount.value_or(0);
    // This has to come before the comparisons below, since NaN is neither below nor equal to 0 and
    // would pass them all.
    if (!std::isfinite(money))
        return Reply::json(refuse(QStringLiteral("Số tiền không hợp lệ")));
    if (kind == exchangeType && (points <= 0 || money <= 0))
        return Reply::json(refuse(QStringLiteral("Số điểm và số tiền quy đổi phải lớn hơn 0")));
    // Nothing is ever taken below zero, and nothing negative is added.
    if (points < 0 || money < 0)
        return Reply::json(refuse(QStringLiteral("Số điểm và số tiền không được âm")));
    if (kind == rechargeType && money <= 0)
        return Reply::json(refuse(QStringLiteral("Số tiền nạp phải lớn hơn 0")));
    if ((kind == addPointType || kind == subtractPointType) && points <= 0)
        return Reply::json(refuse(QStringLiteral("Số điểm phải lớn hơn 0")));

    // Without the collection each lookup yields no customer and the request is refused, so the
    // write loop runs only with a valid pointer.
    Collection *book = store.collection(kCustomers);
    // Every customer is checked before any is changed: a refusal changes nothing.
    QList<QJsonObject> changed;
    // Runs parallel to `changed`: entry i is the same customer as read, before the change, and is
    // what the history is recorded from.
    QList<QJsonObject> before;
    for (qint64 id : customerIds) {
        const std::optional<QJsonObject> customer = book ? book->get(call.session->companyId, id) : std::nullopt;
        // An exchange must also match the card's rate, so it has its own check.
        const QString why
            = kind == exchangeType ? refusal(customer, points, money) : changeRefusal(customer, kind, points);
        if (!why.isEmpty())
            return Reply::json(refuse(why));
        QJsonObject card = customer->value(kCard).toObject();
        // The effect of each kind: recharging and adding put points and money on, subtracting
        // takes points off, an exchange takes points off and puts money on.
        const qint64 signedPoints = (kind == subtractPointType || kind == exchangeType) ? -points : points;
        const double addedMoney = kind == subtractPointType ? 0.0 : money;
        // Taking 20 points from 50 leaves 30. The checks above ensure that the points taken never
        // exceed this balance.
        const qint64 pointsAfter = customer->value(kPointBalance).toInteger() + signedPoints;
        const double moneyAfter = customer->value(kMoneyBalance).toDouble() + addedMoney;
        // The card's points are overwritten with the new top-level balance, while its amount grows
        // from its own previous value.
        card.insert(QStringLiteral("point"), pointsAfter);
        card.insert(QStringLiteral("amount"), card.value(QLatin1String("amount")).toDouble() + addedMoney);
        // Only the id and the changed keys are handed over. The card goes in whole, as the edited
        // copy, so its other keys are kept.
        changed << QJsonObject{{"id", id}, {kPointBalance, pointsAfter}, {kMoneyBalance, moneyAfter}, {kCard, card}};
        before << *customer;
    }
    for (qsizetype i = 0; i < changed.size(); ++i) {
        book->update(call.session->companyId, changed[i], store.now());
        // Subtracting ignores any amount sent along, here as in the balances above.
        recordMovements(store, before[i], kind, points, kind == subtractPointType ? 0.0 : money, description);
    }
    return Reply::json(Envelope::ok(QJsonValue(QJsonValue::Undefined)));
}

} // namespace qorv::backend
