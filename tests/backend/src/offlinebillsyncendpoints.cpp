/*
 * Takes an array of bills made offline and answers with one result per bill, in the order sent.
 * sync checks each bill in turn, looks for a stored copy of it, and only then hands it to
 * BillEndpoints::seed. A refused bill does not stop the ones after it, and bills stored before it
 * stay stored. The handler holds the store and the options by reference, so both must outlive the
 * route table, and refusals added to the options later still take effect.
 */
#include "offlinebillsyncendpoints.h"

#include "billcontract.h"
#include "billendpoints.h"
#include "envelope.h"
#include "jsonshape.h"

#include <QJsonArray>

namespace qorv::backend {

namespace {
const QString kCode2 = QStringLiteral("code2");
const QString kBillDate = QStringLiteral("billDate");
const QString kTotal = QStringLiteral("totalAmount");

// `id` is the stored bill's, or null for a refusal; `code2` lets the device match the result to
// its own bill.
QJsonObject result(const QString &code, const QString &message, const QJsonValue &id, const QString &code2, bool ok)
{
    return QJsonObject{
        {"code", code},
        {"message", message},
        {"billInfo", QJsonObject{{"id", id}, {"code", code2}}},
        {"status", ok},
    };
}

// The stored bill that `sent` is a second copy of: the same offline number, and the same sale
// (bill date and total). Numbers start again at 1 on a device whose offline bills were all sent
// and cleared, so a later sale under a number seen before is another bill.
std::optional<QJsonObject> storedCopyOf(DemoStore &store, qint64 comId, const QJsonObject &sent)
{
    const QString code2 = sent.value(kCode2).toString();
    const QString billDate = sent.value(kBillDate).toString();
    for (const QJsonObject &bill : store.collection(BillEndpoints::billCollection)->records(comId)) {
        // A bill sent without a date is matched on number and total alone. Totals are compared
        // exactly, and a missing one reads as 0 on either side.
        if (bill.value(kCode2).toString() == code2 && (billDate.isEmpty() || bill.value(kBillDate) == billDate)
            && bill.value(kTotal).toDouble() == sent.value(kTotal).toDouble())
            return bill;
    }
    return std::nullopt;
}
} // namespace

void OfflineBillSyncEndpoints::add(RouteTable &routes, DemoStore &store, const BackendOptions &options)
{
    routes.add("POST", syncPath, [&store, &options](const Call &call) { return sync(store, options, call); });
}

Reply OfflineBillSyncEndpoints::sync(DemoStore &store, const BackendOptions &options, const Call &call)
{
    const QJsonValue json = call.request.json();
    // The body is read twice because QJsonObject sorts its keys: `json` gives the values, while
    // the shape read from the raw text still has the keys in the order sent, which the contract
    // check needs.
    const std::optional<JsonShape> shape = JsonShape::read(call.request.body);
    if (!json.isArray() || !shape || shape->kind() != JsonShape::Kind::Array)
        return Envelope::httpErrorReply(
            400, QStringLiteral("Required request body is missing"), call.request.path, store.now());
    const qint64 comId = call.session->companyId;
    const QJsonArray sent = json.toArray();
    QJsonArray results;
    QString firstRefusal;
    for (qsizetype i = 0; i < sent.size(); ++i) {
        const QJsonObject bill = sent.at(i).toObject();
        const QString code2 = bill.value(kCode2).toString();
        QString refusal;
        // The first failing check gives the refusal. The object check comes first because toObject
        // turns anything else into an empty object, and the contract would then report the wrong
        // reason.
        if (!sent.at(i).isObject())
            refusal = QStringLiteral("Đơn hàng thứ %1 không phải là một đối tượng").arg(i + 1);
        else if (const QString breach = BillContract::check(shape->elements()[size_t(i)], bill); !breach.isEmpty())
            refusal = QStringLiteral("Dữ liệu đơn hàng không hợp lệ: %1").arg(breach);
        else if (code2.isEmpty())
            refusal = QStringLiteral("Thiếu số đơn hàng ngoại tuyến");
        else if (const auto refused = options.refusedOfflineBills.constFind(code2);
                 refused != options.refusedOfflineBills.constEnd())
            refusal = refused.value();
        // Empty text means accepted, so an entry in refusedOfflineBills needs a text to have an
        // effect. Since this comes before the copy search, a listed bill is refused even if it is
        // already stored.
        if (!refusal.isEmpty()) {
            if (firstRefusal.isEmpty())
                firstRefusal = refusal;
            results.append(result(QStringLiteral("BILL_SYNC_FAILED"), refusal, QJsonValue::Null, code2, false));
            continue;
        }
        const QString done = QStringLiteral("Đồng bộ đơn hàng thành công");
        // The search runs afresh for each bill, so a bill sent twice in one array is stored once
        // and both results carry the same id.
        if (const std::optional<QJsonObject> copy = storedCopyOf(store, comId, bill)) {
            results.append(result(QStringLiteral("SUCCESS"), done, copy->value(QLatin1String("id")), code2, true));
            continue;
        }
        const QJsonObject stored = BillEndpoints::seed(store, comId, call.session->userId, bill);
        results.append(result(QStringLiteral("SUCCESS"), done, stored.value(QLatin1String("id")), code2, true));
    }
    QJsonObject envelope = Envelope::page(results, results.size());
    // With three bills of which the second is refused, the answer still lists three results, but
    // status is false and reason and message carry the second bill's text.
    if (!firstRefusal.isEmpty()) {
        envelope.insert(QStringLiteral("status"), false);
        envelope.insert(QStringLiteral("reason"), firstRefusal);
        envelope.insert(QStringLiteral("message"),
            QJsonArray{QJsonObject{{"code", QStringLiteral("BILL_SYNC_FAILED")}, {"message", firstRefusal}}});
    }
    return Reply::json(envelope);
}

} // namespace qorv::backend
