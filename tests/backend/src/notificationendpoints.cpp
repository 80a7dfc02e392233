/*
 * Serves a store's notifications as filtered, sorted pages and marks them read. add puts the
 * seeded collection into the demo store and binds both routes to it; the lambdas hold the store by
 * reference, so it must outlive the route table. Each handler takes the company from the session
 * and looks the collection up at call time. After marking, updateStatus calls recount, which
 * brings the company's unread number back in line with the records. bringTimesTo is a separate
 * step on the seeded times and does nothing until the collection exists.
 */
#include "notificationendpoints.h"

#include "envelope.h"
#include "requestbody.h"

#include <QJsonArray>

#include <algorithm>

namespace qorv::backend {

namespace {
Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

// Reports through `ok`, which each call overwrites: empty text, letters or a number beyond 64 bits
// give false and nullopt.
std::optional<qint64> whole(const QString &text, bool *ok)
{
    bool parsed = false;
    const qint64 n = text.toLongLong(&parsed);
    *ok = parsed;
    return parsed ? std::optional<qint64>(n) : std::nullopt;
}

// Counts from scratch instead of adjusting the old number, so marking a read record again cannot
// make it drift. A record without "isRead" counts as unread.
void recount(DemoStore &store, Collection &notifications, qint64 companyId)
{
    DemoCompany *company = store.company(companyId);
    if (!company)
        return;
    qint64 unread = 0;
    for (const QJsonObject &n : notifications.records(companyId))
        unread += n.value(QLatin1String("isRead")).toBool() ? 0 : 1;
    company->unreadNotifications = unread;
}
} // namespace

void NotificationEndpoints::add(RouteTable &routes, DemoStore &store)
{
    // Only the state: the endpoints below are not the generic ones.
    store.addStateCollection(
        collectionName, QStringLiteral(":/backend/data/notifications.json"), {QStringLiteral("content")});

    routes.add("GET", QStringLiteral("/api/client/page/notification/get-with-paging"),
        [&store](const Call &call) { return page(store, call); });
    routes.add("PUT", QStringLiteral("/api/client/page/notification/update-status"),
        [&store](const Call &call) { return updateStatus(store, call); });
}

void NotificationEndpoints::bringTimesTo(DemoStore &store, const QDateTime &now)
{
    Collection *notifications = store.collection(collectionName);
    if (!notifications)
        return;
    // One shift for all records keeps the gaps between them: with `now` at 2024-05-08 10:00:00 it
    // is 90000 seconds, and 2024-05-07 08:55:00 becomes 2024-05-08 09:55:00. It is measured from
    // the fixed seedMoment, so a second run would move the times again.
    const qint64 shift = seedMoment.secsTo(now);
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    for (QJsonObject record : notifications->records()) {
        const QDateTime at = QDateTime::fromString(record.value(QLatin1String("createTime")).toString(), format);
        if (!at.isValid())
            continue;
        record.insert(QStringLiteral("createTime"), Collection::timeText(at.addSecs(shift)));
        notifications->insert(record);
    }
}

Reply NotificationEndpoints::page(DemoStore &store, const Call &call)
{
    const RecordedRequest &r = call.request;
    bool ok = true;
    // A missing page means 0, but an empty one ("page=") is refused because whole cannot parse it.
    // When nothing is parsed, `ok` keeps its true.
    const qint64 pageNo
        = r.hasQueryItem(QStringLiteral("page")) ? whole(r.queryValue(QStringLiteral("page")), &ok).value_or(0) : 0;
    if (!ok || pageNo < 0)
        return badRequest(store, call, QStringLiteral("page must be a whole number"));
    const qint64 size
        = r.hasQueryItem(QStringLiteral("size")) ? whole(r.queryValue(QStringLiteral("size")), &ok).value_or(0) : 20;
    if (!ok || size <= 0)
        return badRequest(store, call, QStringLiteral("size must be a whole number above 0"));
    const QString unreadText = r.queryValue(QStringLiteral("isUnRead"));
    if (!unreadText.isEmpty() && unreadText != QLatin1String("true") && unreadText != QLatin1String("false"))
        return badRequest(store, call, QStringLiteral("isUnRead must be true or false"));
    std::optional<qint64> type;
    if (const QString typeText = r.queryValue(QStringLiteral("type")); !typeText.isEmpty()) {
        type = whole(typeText, &ok);
        if (!ok)
            return badRequest(store, call, QStringLiteral("type must be a whole number"));
    }

    QList<QJsonObject> matching;
    for (const QJsonObject &n : store.collection(collectionName)->records(call.session->companyId)) {
        // A record without a type reads as 0, so it matches type=0.
        if (type && n.value(QLatin1String("type")).toInteger() != *type)
            continue;
        // "false" filters nothing: it gives read and unread records alike, just as leaving
        // isUnRead out does.
        if (unreadText == QLatin1String("true") && n.value(QLatin1String("isRead")).toBool())
            continue;
        matching << n;
    }
    // Newest first ("yyyy-MM-dd HH:mm:ss" sorts as text), then the higher id.
    std::stable_sort(matching.begin(), matching.end(), [](const QJsonObject &a, const QJsonObject &b) {
        const QString ta = a.value(QLatin1String("createTime")).toString();
        const QString tb = b.value(QLatin1String("createTime")).toString();
        if (ta != tb)
            return ta > tb;
        return a.value(QLatin1String("id")).toInteger() > b.value(QLatin1String("id")).toInteger();
    });
    QJsonArray data;
    // With 45 matches and size 20, page 1 takes indexes 20 to 39, page 2 takes 40 to 44, and page
    // 3 is empty rather than an error.
    for (qsizetype i = pageNo * size; i < matching.size() && i < (pageNo + 1) * size; ++i) {
        QJsonObject n = matching.at(i);
        n.remove(QStringLiteral("comId"));
        data.append(n);
    }
    // The total is that of all matches, not of this page, so a client can tell how many pages
    // there are.
    return Reply::json(Envelope::page(data, matching.size()));
}

Reply NotificationEndpoints::updateStatus(DemoStore &store, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    RequestBody body(json.toObject());
    const std::optional<qint64> id = body.integer(QStringLiteral("id"));
    const QJsonValue readAll = body.object().value(QLatin1String("readAll"));
    // Checked before either branch, so a body with a bad id is refused even when readAll is true
    // and the id would not be used.
    if (!body.ok())
        return badRequest(store, call, body.error());
    if (!readAll.isBool() && !readAll.isUndefined() && !readAll.isNull())
        return badRequest(store, call, QStringLiteral("readAll must be true or false"));

    Collection *notifications = store.collection(collectionName);
    const qint64 companyId = call.session->companyId;
    // A null or absent readAll turns into false here and leads to the single mark, which needs an
    // id.
    if (readAll.toBool()) {
        for (const QJsonObject &n : notifications->records(companyId))
            notifications->update(
                companyId, QJsonObject{{"id", n.value(QLatin1String("id"))}, {"isRead", true}}, store.now());
    } else {
        if (!id)
            return badRequest(store, call, QStringLiteral("id must not be null"));
        if (!notifications->update(companyId, QJsonObject{{"id", *id}, {"isRead", true}}, store.now()))
            return Reply::json(
                Envelope::refused(QStringLiteral("Không tìm thấy thông báo"), QStringLiteral("NOT_FOUND")));
    }
    // Reached after a successful mark only; the refusals above return with the count untouched.
    recount(store, *notifications, companyId);
    return Reply::json(Envelope::ok(QJsonValue(QJsonValue::Undefined)));
}

} // namespace qorv::backend
