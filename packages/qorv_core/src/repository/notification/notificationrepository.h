#pragma once

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsepos.h"

namespace qorv {

/// The notifications of the user at the back-end.
class NotificationRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// The envelope's data is the number of unread notifications.
    QCoro::Task<std::optional<BaseResponsePos<qint64>>> notificationCount();
};

} // namespace qorv
