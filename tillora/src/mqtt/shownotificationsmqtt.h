#pragma once

#include "platform/notifier/notifier.h"
#include "repository/notification/mqttresponse.h"

#include <QObject>

#include <QCoroTask>

#include <memory>

namespace qorv {

/// Shows the store's MQTT messages as local notifications. On the desktop: a notification titled
/// with the message's reason (one plain line, at most NotificationText::MaxTitleLength
/// characters), no body, a random UUID as its id; a click only writes a debug line. One for the
/// run (in the registry).
class ShowNotificationsMqtt : public QObject
{
    Q_OBJECT
public:
    explicit ShowNotificationsMqtt(std::shared_ptr<Notifier> notifier, QObject *parent = nullptr);

    /// Prepares the notifier with the application's name.
    void initLocal(const QString &appName);
    /// Shows one message; completes when the notifier has taken it or refused it.
    QCoro::Task<> showNoti(MqttResponse message);
    QCoro::Task<> showNotiDesktop(MqttResponse message);

    [[nodiscard]] Notifier &notifier() const { return *m_notifier; }

private:
    std::shared_ptr<Notifier> m_notifier;
};

} // namespace qorv
