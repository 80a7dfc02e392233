#include "notificationlistholder.h"

#include "notificationlistctrlimp.h"

namespace qorv {

NotificationListHolder::NotificationListHolder(QObject *parent)
    : QObject(parent)
{
    // The controller is registered while the page lives: the frame refreshes it only then.
    m_lease.take([] { return makeShared<NotificationListCtrlImp>(); });
}

} // namespace qorv
