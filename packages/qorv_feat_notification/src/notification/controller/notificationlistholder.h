#pragma once

#include "notificationlistctrl.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <memory>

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
    ~NotificationListHolder() override;

    [[nodiscard]] NotificationListCtrl *controller() const { return m_controller; }

private:
    QPointer<NotificationListCtrl> m_controller;
    std::shared_ptr<NotificationListCtrl> m_owned;
};

} // namespace qorv
