/*
 * Serves the paging, creation, change and removal of the reservations of the session's company.
 * Registration puts the collection into the store and then adds routes whose handlers look it up
 * by the same name. The handlers answer unreadable input with HTTP 400 and broken rules with a
 * refusal envelope, and write to the collection only once these checks have passed. Records are
 * read and written under the session's companyId; a comId sent by the client is merely compared
 * with it.
 */
#include "reservationendpoints.h"

#include "envelope.h"
#include "requestbody.h"

#include <algorithm>

namespace qorv::backend {

namespace {
Reply refused(const QString &message, const QString &code)
{
    return Reply::json(Envelope::refused(message, code));
}

Reply otherStore()
{
    return refused(QStringLiteral("Không tìm thấy thông tin cửa hàng"), QStringLiteral("COMPANY_NOT_FOUND"));
}

Reply notFound()
{
    return refused(QStringLiteral("Không tìm thấy lịch đặt bàn"), QStringLiteral("RESERVATION_NOT_FOUND"));
}

/// Whether a comId sent names another store than the token's (0 and null name none).
bool namesOtherStore(std::optional<qint64> comId, const Call &call)
{
    // The first test guards the dereferences. With a session company of 5, an absent comId, 0 and
    // 5 pass, while 7 names another store.
    return comId && *comId != 0 && *comId != call.session->companyId;
}

/// A whole number of the query, `fallback` when absent or empty; nullopt when it is no number.
std::optional<qint64> queryNumber(const Call &call, const QString &key, std::optional<qint64> fallback, bool *ok)
{
    // The flag is written only when there is text to parse, so callers must start it at true. An
    // absent key leaves it true and gives the fallback; "abc" sets it to false and gives nullopt.
    const QString text = call.request.queryValue(key);
    if (text.isEmpty())
        return fallback;
    const qint64 n = text.toLongLong(ok);
    return *ok ? std::optional<qint64>(n) : std::nullopt;
}
} // namespace

void ReservationEndpoints::add(RouteTable &routes, DemoStore &store)
{
    // The handlers use the result of store.collection() directly, so the collection has to be
    // registered before the first request arrives.
    store.addStateCollection(reservationCollection, QStringLiteral(":/backend/data/reservations.json"),
        {QStringLiteral("customerName"), QStringLiteral("customerPhone")});
    // The handlers capture the store by reference, so it must outlive the route table.
    routes.add("GET", QStringLiteral("/api/client/page/reservation/get-with-paging"),
        [&store](const Call &call) { return page(store, call); });
    routes.add("POST", QStringLiteral("/api/client/page/reservation/create"),
        [&store](const Call &call) { return create(store, call); });
    routes.add("PUT", QStringLiteral("/api/client/page/reservation/update"),
        [&store](const Call &call) { return update(store, call); });
    routes.add("POST", QStringLiteral("/api/client/page/reservation/delete"),
        [&store](const Call &call) { return remove(store, call); });
}

Reply ReservationEndpoints::page(DemoStore &store, const Call &call)
{
    bool pageOk = true;
    bool sizeOk = true;
    bool statusOk = true;
    // Pages count from 0, and a request without page and size gets the first ten rows.
    const std::optional<qint64> pageNo = queryNumber(call, QStringLiteral("page"), 0, &pageOk);
    const std::optional<qint64> size = queryNumber(call, QStringLiteral("size"), 10, &sizeOk);
    const std::optional<qint64> status = queryNumber(call, QStringLiteral("status"), std::nullopt, &statusOk);
    // The flags come before the dereferences: page and size have fallbacks, so their optionals are
    // empty only when parsing failed, and the short circuit then stops before reading them.
    if (!pageOk || !sizeOk || !statusOk || *pageNo < 0 || *size <= 0)
        return Envelope::httpErrorReply(
            400, QStringLiteral("page, size and status must be whole numbers"), call.request.path, store.now());
    QList<QJsonObject> kept;
    for (const QJsonObject &r : store.collection(reservationCollection)->records(call.session->companyId)) {
        // A record whose status is missing or no number reads as -1, so it is listed without a
        // filter but not under status=0.
        if (!status || r.value(QLatin1String("status")).toInteger(-1) == *status)
            kept.append(r);
    }
    // Newest first, as the back-end lists them.
    std::stable_sort(kept.begin(), kept.end(), [](const QJsonObject &a, const QJsonObject &b) {
        // The times are compared as text, which matches time order only while createTime keeps a
        // fixed-width form with the year first. Equal times stay in collection order because the
        // sort is stable.
        return a.value(QLatin1String("createTime")).toString() > b.value(QLatin1String("createTime")).toString();
    });
    QJsonArray data;
    // Page 2 with size 10 starts at index 20 and takes at most ten rows; a start past the end
    // gives an empty list.
    for (qint64 i = *pageNo * *size; i < kept.size() && data.size() < *size; ++i)
        data.append(kept.at(i));
    // The total counts the rows after the status filter but before paging, so the client can work
    // out the number of pages.
    return Reply::json(Envelope::page(data, kept.size()));
}

// An id, status or arrivalTime in the body is not read: a new record starts with status 0 and a
// null arrivalTime, whatever was sent.
Reply ReservationEndpoints::create(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return Envelope::httpErrorReply(
            400, QStringLiteral("Required request body is missing"), call.request.path, store.now());
    RequestBody body(json.toObject());
    const std::optional<qint64> comId = body.integer(QStringLiteral("comId"));
    const std::optional<QString> name = body.text(QStringLiteral("customerName"));
    const std::optional<QString> phone = body.text(QStringLiteral("customerPhone"));
    const std::optional<QString> day = body.text(QStringLiteral("orderDate"));
    const std::optional<QString> time = body.text(QStringLiteral("orderTime"));
    const std::optional<qint64> people = body.integer(QStringLiteral("peopleCount"));
    const std::optional<QString> note = body.text(QStringLiteral("note"));
    // One check covers the seven reads above, since the reader keeps its first error.
    if (!body.ok())
        return Envelope::httpErrorReply(400, body.error(), call.request.path, store.now());
    if (namesOtherStore(comId, call))
        return otherStore();
    if (!name || name->trimmed().isEmpty())
        return refused(QStringLiteral("Tên khách hàng không được để trống"), QStringLiteral("NAME_REQUIRED"));
    if (!phone || phone->trimmed().isEmpty())
        return refused(QStringLiteral("Số điện thoại không được để trống"), QStringLiteral("PHONE_REQUIRED"));
    // A missing part becomes empty text, so a day without a time gives "2030-05-01 ", which does
    // not fit the pattern. The insert below dereferences day and time and relies on this check
    // having turned such input away.
    const QDateTime when = QDateTime::fromString(
        day.value_or(QString()) + QLatin1Char(' ') + time.value_or(QString()), QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!when.isValid())
        return refused(QStringLiteral("Thời gian đặt không hợp lệ"), QStringLiteral("TIME_INVALID"));
    // The parsed time has no seconds, so at 18:30:20 a booking for 18:30 on the same day already
    // counts as past.
    if (when < store.now())
        return refused(
            QStringLiteral("Thời gian đặt phải lớn hơn thời gian hiện tại"), QStringLiteral("TIME_IN_THE_PAST"));
    // Only a count that was sent is tested; an absent one is stored as 1 by the insert below.
    if (people && *people < 1)
        return refused(QStringLiteral("Số lượng người phải lớn hơn 0"), QStringLiteral("PEOPLE_COUNT_INVALID"));
    // One stamp serves both createTime and updateTime, so the two are equal on a new record.
    const QString stamp = Collection::timeText(store.now());
    store.collection(reservationCollection)
        ->insert(QJsonObject{{"comId", call.session->companyId}, {"customerName", name->trimmed()},
            {"customerPhone", phone->trimmed()}, {"orderDate", *day}, {"orderTime", *time}, {"status", 0},
            {"arrivalTime", QJsonValue::Null}, {"peopleCount", people ? QJsonValue(*people) : QJsonValue(1)},
            {"note", note ? QJsonValue(*note) : QJsonValue::Null}, {"createTime", stamp}, {"updateTime", stamp}});
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Đặt chỗ thành công")));
}

// Gathers the members that were sent into a change set, checks them and hands them to the
// collection. A null member reads as not given and leaves its field alone, so a note is emptied by
// sending "" and not null.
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
    // Tested after the kind check, so an id such as "abc" is reported as no whole number and not
    // as null.
    if (!id)
        return Envelope::httpErrorReply(400, QStringLiteral("id must not be null"), call.request.path, store.now());
    // The store is the token's; a body naming another (0 is "not set") is refused.
    if (namesOtherStore(comId, call))
        return otherStore();
    Collection &reservations = *store.collection(reservationCollection);
    // The lookup comes before the rule checks below, so an unknown id is answered as not found
    // even when the status sent is also out of range.
    const std::optional<QJsonObject> found = reservations.get(call.session->companyId, *id);
    if (!found)
        return notFound();
    if (changes.contains(QLatin1String("status"))) {
        const qint64 status = changes.value(QLatin1String("status")).toInteger();
        if (status < 0 || status > 3)
            return refused(QStringLiteral("Trạng thái không hợp lệ"), QStringLiteral("STATUS_INVALID"));
    }
    if (changes.contains(QLatin1String("customerName"))
        && changes.value(QLatin1String("customerName")).toString().trimmed().isEmpty())
        return refused(QStringLiteral("Tên khách hàng không được để trống"), QStringLiteral("NAME_REQUIRED"));
    // The id goes into the change set because update() has no other argument that says which
    // record is meant.
    changes.insert(QStringLiteral("id"), *id);
    changes.insert(QStringLiteral("updateTime"), Collection::timeText(store.now()));
    if (!reservations.update(call.session->companyId, changes, store.now()))
        return notFound();
    return Reply::json(
        Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Cập nhật đặt bàn thành công")));
}

// Takes its input from the query, not from a body; of the parameters a client may send, only id
// and comId are looked at.
Reply ReservationEndpoints::remove(DemoStore &store, const Call &call)
{
    bool idOk = true;
    bool comOk = true;
    const std::optional<qint64> id = queryNumber(call, QStringLiteral("id"), std::nullopt, &idOk);
    const std::optional<qint64> comId = queryNumber(call, QStringLiteral("comId"), std::nullopt, &comOk);
    if (!idOk || !comOk)
        return Envelope::httpErrorReply(
            400, QStringLiteral("id and comId must be whole numbers"), call.request.path, store.now());
    // An absent id leaves idOk true and arrives here as nullopt, while "id=abc" was already
    // answered above.
    if (!id)
        return Envelope::httpErrorReply(400, QStringLiteral("id must not be null"), call.request.path, store.now());
    if (namesOtherStore(comId, call))
        return otherStore();
    // The result of remove() doubles as the existence check, so no lookup is needed first.
    if (!store.collection(reservationCollection)->remove(call.session->companyId, *id))
        return notFound();
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Xoá lịch hẹn thành công")));
}

} // namespace qorv::backend
