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

private:
    static Reply page(DemoStore &store, const Call &call);
    static Reply updateStatus(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
