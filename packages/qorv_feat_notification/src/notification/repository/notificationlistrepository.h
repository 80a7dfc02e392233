#pragma once

#include "model/notificationmodel.h"
#include "model/notificationrequest.h"
#include "model/updatestatusnotirequest.h"

#include "repository/notification/notificationrepository.h"
#include "response/baseresponsebolist.h"

namespace qorv {

/// The notification list's calls: the core's unread count, a page of notifications and the
/// change of read status.
class NotificationListRepository : public NotificationRepository
{
public:
    using NotificationRepository::NotificationRepository;

    /// GET "/api/client/page/notification/get-with-paging" with page, size, isUnRead and type.
    QCoro::Task<std::optional<BaseResponseBoList<NotificationModel>>> getNotification(NotificationRequest request);
    /// PUT "/api/client/page/notification/update-status" with {"id", "readAll"}.
    QCoro::Task<std::optional<BaseResponsePos<QJsonValue>>> notificationUpdateStatus(UpdateStatusNotiRequest request);
};

} // namespace qorv
