#pragma once

#include "controller/services.h"
#include "platform/mqtt/mqttconnectoptions.h"
#include "repository/notification/mqttresponse.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

namespace qorv {

class MqttClient;
class ShowNotificationsMqtt;

/// Listens to the back-end's broker for the logged-in store's order and kitchen events and shows
/// each as a local notification. The main frame starts it (setupSocket) and waits for it; it never
/// fails towards its caller: a failure is one "Error: …" log line and no notifications. Logout
/// stops it (stop), so one store's events never reach the next user.
class MqttNotificationService : public QObject
{
    Q_OBJECT
public:
    /// The store id of the session, or nothing when no store is logged in.
    using StoreIdProvider = std::function<std::optional<qint64>()>;

    /// `client` and `notifications` are the run's (the registry's); `clientId` is the
    /// installation's MQTT client identifier.
    MqttNotificationService(MqttClient *client, ShowNotificationsMqtt *notifications, QString clientId,
        const Services &services = Services::process(), QObject *parent = nullptr);

    void setStoreIdProvider(StoreIdProvider provider) { m_storeId = std::move(provider); }

    /// Prepares local notifications; once, at start-up, before the application frame.
    QCoro::Task<> initLocal();
    /// Connects and subscribes to the session's store (from the store-id provider).
    QCoro::Task<> setupSocket();
    /// Connects and subscribes to `storeId`'s two topics, replacing an earlier store's.
    QCoro::Task<> setupSocket(qint64 storeId);
    /// Unsubscribes and disconnects; nothing more is shown until the next setupSocket.
    QCoro::Task<> stop();

    /// Lower-case hex MD5 of the store id in decimal followed by "/order" (or "/kitchen").
    [[nodiscard]] static QString orderTopic(qint64 storeId);
    [[nodiscard]] static QString kitchenTopic(qint64 storeId);
    /// The topics whose messages are shown now (empty when stopped).
    [[nodiscard]] QStringList topics() const { return m_topics; }

    /// The broker's address from the installation settings (mqtt/scheme, host, port, path) and
    /// the session settings of the connection.
    [[nodiscard]] MqttConnectOptions connectOptions() const;
    /// Reads a received message's values; nothing when one has the wrong kind.
    [[nodiscard]] static std::optional<MqttResponse> readMessage(const QJsonObject &message);

    /// Test hook: a shorter connect time-out than the 10 s of the run.
    void setConnectTimeout(std::chrono::milliseconds timeout) { m_connectTimeout = timeout; }

Q_SIGNALS:
    /// A received message was not shown (not a JSON object, wrong kinds, another topic).
    void messageDropped(const QString &topic);

private:
    Tr &m_tr;
    AppSettings &m_settings;

    void onMessage(const QString &topic, const QByteArray &payload);
    QCoro::Task<> show(MqttResponse notice);
    [[nodiscard]] bool isRun(quint64 run) const { return run == m_run; }

    QPointer<MqttClient> m_client;
    QPointer<ShowNotificationsMqtt> m_notifications;
    QString m_clientId;
    StoreIdProvider m_storeId;
    std::chrono::milliseconds m_connectTimeout{10000};
    QStringList m_topics;
    quint64 m_run = 0; // each start and stop begins a new run; older ones give way
};

} // namespace qorv
