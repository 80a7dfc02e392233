#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The notifications of the token's store, behind the token, kept in the collection
/// "notification" (seed data/notifications.json):
/// GET "/api/client/page/notification/get-with-paging" (page from 0, size, isUnRead, type: empty
/// for all) answers a page, newest first; PUT "/api/client/page/notification/update-status" with
/// {"id", "readAll"} marks one or every one read. After a mark the store's unread count (what
/// count-unread answers) is the number of its unread notifications.
class NotificationEndpoints
{
public:
    static inline const QString collectionName = QStringLiteral("notification");

    static void add(RouteTable &routes, DemoStore &store);

    /// The moment the seed's notification times are written around (its newest is 5 minutes older).
    static inline const QDateTime seedMoment{QDate(2024, 5, 7), QTime(9, 0)};
    /// Moves every notification's "createTime" by `now` - seedMoment, so the demo program's
    /// notifications are minutes and hours old rather than years (tests keep the seed times).
    static void bringTimesTo(DemoStore &store, const QDateTime &now);

private:
    static Reply page(DemoStore &store, const Call &call);
    static Reply updateStatus(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
