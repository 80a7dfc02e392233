/*
 * Splits one stored bill into a print item per processing area. The request is checked for a
 * session and for its two numbers, then the bill is fetched by the session's company, and its
 * product lines are grouped by the id of their area. Each group is passed with the whole bill to
 * areaData, which shapes the data a ticket is printed from. Nothing is stored.
 */
#include "printinfoendpoints.h"

#include "billendpoints.h"
#include "envelope.h"

#include <QJsonArray>

namespace qorv::backend {

namespace {
// Absent, empty and non-numeric values all come back as nullopt, because toLongLong fails on each
// of them. The caller can therefore treat them as one error.
std::optional<qint64> queryInteger(const Call &call, const QString &key)
{
    bool ok = false;
    const qint64 value = call.request.queryValue(key).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QString text(const QJsonObject &bill, const char *key)
{
    return bill.value(QLatin1String(key)).toString();
}

/// A text the back-end sends as null when the bill has none.
QJsonValue textOrNull(const QJsonObject &bill, const char *key)
{
    const QString value = text(bill, key);
    return value.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(value);
}

QJsonObject areaData(const QJsonObject &bill, const QJsonArray &lines)
{
    // The bill's own date is preferred, and the creation time stands in when that is empty or
    // missing.
    QString created = text(bill, "billDate");
    if (created.isEmpty())
        created = text(bill, "createTime");
    QJsonObject data{
        {"companyName", QStringLiteral("")},
        {"phoneNumber", QStringLiteral("")},
        {"address", QStringLiteral("")},
        {"billCode", text(bill, "code")},
        {"createdDate", created},
        {"taxAuthorityCode", text(bill, "taxAuthorityCode")},
        {"areaUnitName", textOrNull(bill, "areaUnitName")},
        {"customerName", text(bill, "customerName")},
    };
    for (const char *key : {"amount", "discountAmount", "totalPreTax", "vatAmount", "discountVatAmount", "totalAmount"})
        data.insert(QLatin1String(key), bill.value(QLatin1String(key)).toDouble());
    data.insert(QStringLiteral("billPayment"), bill.value(QStringLiteral("payment")).toObject());
    data.insert(QStringLiteral("qrCode"), QJsonValue(QJsonValue::Null));
    data.insert(QStringLiteral("lookupCode"), QJsonValue(QJsonValue::Null));
    data.insert(QStringLiteral("description"), textOrNull(bill, "description"));
    data.insert(QStringLiteral("billProducts"), lines);
    data.insert(QStringLiteral("lookupLink"), QJsonValue(QJsonValue::Null));
    data.insert(QStringLiteral("areaName"), textOrNull(bill, "areaName"));
    data.insert(QStringLiteral("haveDiscountVat"), bill.value(QStringLiteral("haveDiscountVat")).toBool());
    return data;
}
} // namespace

void PrintInfoEndpoints::add(RouteTable &routes, DemoStore &store)
{
    routes.add("GET", QStringLiteral("/api/client/common/print-template/get-by-processing-area"),
        [&store](const Call &call) { return byProcessingArea(store, call); });
}

Reply PrintInfoEndpoints::byProcessingArea(DemoStore &store, const Call &call)
{
    // This path is not under the page paths, so the session has to be tested before companyId is
    // read from it below.
    if (!call.session)
        return Envelope::httpErrorReply(401, QStringLiteral("Full authentication is required to access this resource"),
            call.request.path, store.now());
    const std::optional<qint64> billId = queryInteger(call, QStringLiteral("billId"));
    const std::optional<qint64> type = queryInteger(call, QStringLiteral("type"));
    if (!billId || !type || *type < 0 || *type > 4)
        return Envelope::httpErrorReply(
            400, QStringLiteral("billId and type must be numbers, type 0 to 4"), call.request.path, store.now());
    const std::optional<QJsonObject> bill
        = store.collection(BillEndpoints::billCollection)->get(call.session->companyId, *billId);
    if (!bill)
        return Reply::json(
            Envelope::refused(QStringLiteral("Không tìm thấy đơn hàng"), QStringLiteral("BILL_NOT_FOUND")));

    // QMap iterates by ascending key, so the order of first appearance is kept apart. Lines in
    // areas 7, 3, 7 leave order at {7, 3} and give the item of 7 first, with two lines.
    QList<qint64> order;
    QMap<qint64, QPair<QString, QJsonArray>> areas;
    for (const QJsonValue &value : bill->value(QStringLiteral("products")).toArray()) {
        const QJsonObject line = value.toObject();
        const QJsonObject area = line.value(QStringLiteral("processingArea")).toObject();
        // toObject gives an empty object for a null or missing area, so such lines are skipped
        // here.
        if (area.isEmpty())
            continue;
        const qint64 id = area.value(QStringLiteral("id")).toInteger();
        // The name is taken from the first line of an area; later lines with the same id add to
        // the group without changing it.
        if (!areas.contains(id)) {
            order.append(id);
            areas.insert(id, {area.value(QStringLiteral("name")).toString(), QJsonArray()});
        }
        areas[id].second.append(line);
    }
    QJsonArray items;
    for (const qint64 id : order) {
        // value() returns a temporary pair. Binding it to a const reference keeps it alive for the
        // loop body, so name and lines stay valid.
        const auto &[name, lines] = areas.value(id);
        items.append(QJsonObject{
            {"processingAreaId", id},
            {"processingAreaName", name},
            {"dataResponse", areaData(*bill, lines)},
        });
    }
    // A bill whose lines have no area gives an empty list with count 0, not a refusal.
    return Reply::json(Envelope::page(items, items.size()));
}

} // namespace qorv::backend
