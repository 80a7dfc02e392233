/*
 * Decides which vouchers can be used at the store's present time. Both handlers rest on refusal(),
 * whose text is verdict and message in one: getForBill() keeps the vouchers for which it is empty,
 * then narrows them by customer and keyword, while checkValid() reports the ids for which it is
 * not. Neither handler writes to the store.
 */
#include "voucherendpoints.h"

#include "envelope.h"
#include "requestbody.h"
#include "textfold.h"

#include <QJsonArray>

namespace qorv::backend {

namespace {
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Why a voucher may not be used now; empty when it may.
QString refusal(const QJsonObject &voucher, const QDateTime &now)
{
    const QString name = voucher.value(QLatin1String("name")).toString();
    // Status comes before the dates, so a stopped voucher that has also expired is reported as
    // stopped.
    if (voucher.value(QLatin1String("status")).toInteger() != 1)
        return QStringLiteral("%1 đã ngừng áp dụng").arg(name);
    const QDateTime start = QDateTime::fromString(voucher.value(QLatin1String("startTime")).toString(), kTimeFormat);
    const QDateTime end = QDateTime::fromString(voucher.value(QLatin1String("endTime")).toString(), kTimeFormat);
    // Both bounds are inclusive: at exactly startTime or endTime the voucher may be used. A time
    // that is absent or does not fit the format is invalid and leaves that side open.
    if (start.isValid() && now < start)
        return QStringLiteral("%1 chưa đến thời gian áp dụng").arg(name);
    if (end.isValid() && now > end)
        return QStringLiteral("%1 đã hết hạn").arg(name);
    return {};
}
} // namespace

void VoucherEndpoints::add(RouteTable &routes, DemoStore &store)
{
    store.addStateCollection(voucherCollection, QStringLiteral(":/backend/data/vouchers.json"),
        {QStringLiteral("code"), QStringLiteral("name")});
    routes.add("POST", QStringLiteral("/api/client/page/voucher/check-valid"),
        [&store](const Call &call) { return checkValid(store, call); });
    routes.add("GET", QStringLiteral("/api/client/page/voucher/get-for-bill"),
        [&store](const Call &call) { return getForBill(store, call); });
}

Reply VoucherEndpoints::getForBill(DemoStore &store, const Call &call)
{
    bool ok = false;
    const QString customerText = call.request.queryValue(QStringLiteral("customerId")).trimmed();
    // Without a customer the id is 0, and `ok` then stays false, which is why the test below asks
    // for a non-empty text too.
    const qint64 customerId = customerText.isEmpty() ? 0 : customerText.toLongLong(&ok);
    if (!customerText.isEmpty() && !ok)
        return Envelope::httpErrorReply(
            400, QStringLiteral("customerId: not a number"), call.request.path, store.now());
    const QString keyword = TextFold::fold(call.request.queryValue(QStringLiteral("keyword")).trimmed());
    QJsonArray offered;
    for (const QJsonObject &voucher : store.collection(voucherCollection)->records(call.session->companyId)) {
        if (!refusal(voucher, store.now()).isEmpty())
            continue;
        const QJsonArray only = voucher.value(QLatin1String("customerIds")).toArray();
        // An empty or absent list offers the voucher to everyone. Otherwise the customer has to be
        // in it, so a request without a customer gets such a voucher only if the list holds 0.
        if (!only.isEmpty() && !only.contains(QJsonValue(customerId)))
            continue;
        // Keyword and fields are folded the same way before they are compared; an empty keyword
        // matches every voucher.
        const bool named = keyword.isEmpty()
            || TextFold::fold(voucher.value(QLatin1String("code")).toString()).contains(keyword)
            || TextFold::fold(voucher.value(QLatin1String("name")).toString()).contains(keyword);
        if (named)
            offered.append(voucher);
    }
    return Reply::json(Envelope::page(offered, offered.size()));
}

Reply VoucherEndpoints::checkValid(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return Envelope::httpErrorReply(
            400, QStringLiteral("Required request body is missing"), call.request.path, store.now());
    RequestBody body(json.toObject());
    (void)body.integer(QStringLiteral("customerId")); // read for its kind only
    const QList<qint64> ids = body.integers(QStringLiteral("ids"));
    if (!body.ok())
        return Envelope::httpErrorReply(400, body.error(), call.request.path, store.now());

    const Collection *vouchers = store.collection(voucherCollection);
    QList<qint64> asked;
    QJsonArray errors;
    for (qint64 id : ids) {
        // Ids [7, 7, 9] are checked as 7 and 9, so a bad id gives one error however often it is
        // sent.
        if (asked.contains(id))
            continue;
        asked << id;
        const std::optional<QJsonObject> voucher = vouchers->get(call.session->companyId, id);
        // An unknown id gets its message here, and its row below an empty name, as there is no
        // record to take one from.
        const QString why = voucher ? refusal(*voucher, store.now()) : QStringLiteral("Khuyến mại không tồn tại");
        if (why.isEmpty())
            continue;
        errors.append(QJsonObject{
            {"id", id},
            {"name", voucher ? voucher->value(QLatin1String("name")).toString() : QString()},
            {"errorMessage", why},
        });
    }
    return Reply::json(Envelope::page(errors, errors.size()));
}

} // namespace qorv::backend
