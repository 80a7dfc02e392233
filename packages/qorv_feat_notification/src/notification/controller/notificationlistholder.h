#pragma once

#include "notificationlistctrl.h"

#include "platform/registry/registrylease.h"

#include <QObject>
#include <QQmlEngine>

namespace qorv {

/// The controller of the notification page, which has no route of its own (the main frame shows
/// it as a tab): the one registered under NotificationListCtrl when there is one, else a new
/// NotificationListCtrlImp registered while this holder lives.
class NotificationListHolder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qorv::NotificationListCtrl *controller READ controller CONSTANT)

public:
    explicit NotificationListHolder(QObject *parent = nullptr);

    [[nodiscard]] NotificationListCtrl *controller() const { return m_lease.get(); }

private:
    RegistryLease<NotificationListCtrl> m_lease;
};

} // namespace qorv
