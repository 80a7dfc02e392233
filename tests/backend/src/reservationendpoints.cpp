#include "reservationendpoints.h"

#include "envelope.h"
#include "requestbody.h"

namespace qorv::backend {

void ReservationEndpoints::add(RouteTable &routes, DemoStore &store)
{
    store.addStateCollection(reservationCollection, QStringLiteral(":/backend/data/reservations.json"),
        {QStringLiteral("customerName"), QStringLiteral("customerPhone")});
    routes.add("PUT", QStringLiteral("/api/client/page/reservation/update"),
        [&store](const Call &call) { return update(store, call); });
}

Reply ReservationEndpoints::update(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return Envelope::httpErrorReply(
            400, QStringLiteral("Required request body is missing"), call.request.path, store.now());
    RequestBody body(json.toObject());
    const std::optional<qint64> id = body.integer(QStringLiteral("id"));
    const std::optional<qint64> comId = body.integer(QStringLiteral("comId"));
    QJsonObject changes;
    for (const char *key : {"status", "peopleCount"}) {
        if (const std::optional<qint64> v = body.integer(QLatin1String(key)))
            changes.insert(QLatin1String(key), *v);
    }
    for (const char *key : {"customerName", "customerPhone", "orderDate", "orderTime", "arrivalTime", "note"}) {
        if (const std::optional<QString> v = body.text(QLatin1String(key)))
            changes.insert(QLatin1String(key), *v);
    }
    if (!body.ok())
        return Envelope::httpErrorReply(400, body.error(), call.request.path, store.now());
    if (!id)
        return Envelope::httpErrorReply(400, QStringLiteral("id must not be null"), call.request.path, store.now());
    // The store is the token's; a body naming another (0 is "not set") is refused.
    if (comId && *comId != 0 && *comId != call.session->companyId)
        return Reply::json(Envelope::refused(
            QStringLiteral("Không tìm thấy thông tin cửa hàng"), QStringLiteral("COMPANY_NOT_FOUND")));
    changes.insert(QStringLiteral("id"), *id);
    const std::optional<QJsonObject> updated
        = store.collection(reservationCollection)->update(call.session->companyId, changes, store.now());
    if (!updated)
        return Reply::json(
            Envelope::refused(QStringLiteral("Không tìm thấy lịch đặt bàn"), QStringLiteral("RESERVATION_NOT_FOUND")));
    return Reply::json(
        Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Cập nhật đặt bàn thành công")));
}

} // namespace qorv::backend
