#include "cardendpoints.h"

#include "collectionspec.h"
#include "envelope.h"
#include "requestbody.h"

#include <QJsonArray>

namespace qorv::backend {

namespace {
const QString kCustomers = QStringLiteral("customer");
const QString kCard = QStringLiteral("cardInformation");
const QString kPointBalance = QStringLiteral("pointBalance");
const QString kMoneyBalance = QStringLiteral("moneyBalance");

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
    const qint64 rate = card.value(QLatin1String("redeemValue")).toInteger();
    if (rate <= 0)
        return QStringLiteral("Thẻ %1 không có chính sách quy đổi điểm")
            .arg(card.value(QLatin1String("cardName")).toString());
    if (point > customer->value(kPointBalance).toInteger())
        return QStringLiteral("Khách hàng %1 không đủ điểm để quy đổi").arg(name);
    // Whole points times a whole rate: the amount is exact, so it is compared as it is.
    if (amount != double(point * rate))
        return QStringLiteral("Số tiền quy đổi không khớp với mức quy đổi của thẻ");
    return {};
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
    kinds.endpoints.clear();
    store.addCollection(kinds);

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
    if (!body.ok())
        return Envelope::httpErrorReply(400, body.error(), call.request.path, store.now());

    if (comId.value_or(0) != call.session->companyId)
        return Reply::json(refuse(QStringLiteral("Cửa hàng không hợp lệ")));
    if (type.value_or(0) != exchangeType)
        return Reply::json(refuse(QStringLiteral("Loại giao dịch điểm không hợp lệ")));
    if (customerIds.isEmpty())
        return Reply::json(refuse(QStringLiteral("Chưa chọn khách hàng")));
    if (point.value_or(0) <= 0 || amount.value_or(0) <= 0)
        return Reply::json(refuse(QStringLiteral("Số điểm và số tiền quy đổi phải lớn hơn 0")));

    Collection *book = store.collection(kCustomers);
    // Every customer is checked before any is changed: a refusal changes nothing.
    QList<QJsonObject> changed;
    for (qint64 id : customerIds) {
        const std::optional<QJsonObject> customer = book ? book->get(call.session->companyId, id) : std::nullopt;
        const QString why = refusal(customer, *point, *amount);
        if (!why.isEmpty())
            return Reply::json(refuse(why));
        QJsonObject card = customer->value(kCard).toObject();
        const qint64 points = customer->value(kPointBalance).toInteger() - *point;
        const double money = customer->value(kMoneyBalance).toDouble() + *amount;
        card.insert(QStringLiteral("point"), points);
        card.insert(QStringLiteral("amount"), card.value(QLatin1String("amount")).toDouble() + *amount);
        changed << QJsonObject{{"id", id}, {kPointBalance, points}, {kMoneyBalance, money}, {kCard, card}};
    }
    for (const QJsonObject &fields : std::as_const(changed))
        book->update(call.session->companyId, fields, store.now());
    return Reply::json(Envelope::ok(QJsonValue(QJsonValue::Undefined)));
}

} // namespace qorv::backend
