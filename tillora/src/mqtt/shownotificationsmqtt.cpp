#include "shownotificationsmqtt.h"

#include "mqttservicelog.h"
#include "platform/notifier/notificationtext.h"

#include <QUuid>

namespace qorv {

ShowNotificationsMqtt::ShowNotificationsMqtt(std::shared_ptr<Notifier> notifier, QObject *parent)
    : QObject(parent)
    , m_notifier(std::move(notifier))
{
    // Nothing opens on a click: the message only informs.
    QObject::connect(m_notifier.get(), &Notifier::clicked, this,
        [](const QString &id) { qCDebug(lcMqttService).noquote() << "onClick" << id; });
    QObject::connect(m_notifier.get(), &Notifier::actionClicked, this, [](const QString &id, int index) {
        qCDebug(lcMqttService).noquote() << "onClickAction" << id << "-" << index;
    });
}

void ShowNotificationsMqtt::initLocal(const QString &appName)
{
    m_notifier->setup(appName);
}

QCoro::Task<> ShowNotificationsMqtt::showNoti(MqttResponse message)
{
    // This application runs on desktops only; phones would show `data.refId` with the reason as body.
    co_await showNotiDesktop(std::move(message));
}

QCoro::Task<> ShowNotificationsMqtt::showNotiDesktop(MqttResponse message)
{
    DesktopNotification n;
    // Outside text: one plain line of bounded length, whatever the sender put in it.
    n.title = NotificationText::plainLine(message.reason);
    n.id = QUuid::createUuid().toString(QUuid::WithoutBraces); // version 4, random
    const std::shared_ptr<Notifier> notifier = m_notifier;     // lives through the wait
    co_await notifier->show(std::move(n));
}

} // namespace qorv
