#include "notificationlistholder.h"

#include "notificationlistctrlimp.h"

#include "platform/registry/registry.h"

namespace qorv {

NotificationListHolder::NotificationListHolder(QObject *parent)
    : QObject(parent)
{
    auto &registry = Registry::instance();
    m_controller = registry.find<NotificationListCtrl>();
    if (!m_controller) {
        m_owned = makeShared<NotificationListCtrlImp>();
        m_controller = registry.put<NotificationListCtrl>(m_owned);
        QQmlEngine::setObjectOwnership(m_controller, QQmlEngine::CppOwnership);
    }
}

NotificationListHolder::~NotificationListHolder()
{
    // The controller is registered while the page lives: the frame refreshes it only then.
    if (m_owned && Registry::instance().find<NotificationListCtrl>() == m_owned.get())
        Registry::instance().remove<NotificationListCtrl>();
}

} // namespace qorv
