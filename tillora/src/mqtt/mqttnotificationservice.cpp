/*
 * Listens to one store's order and kitchen topics over MQTT and hands readable messages to the
 * notifier. Every setup or stop takes a new number from m_run, and a coroutine that resumes to
 * find a newer number gives up, so the latest call wins. m_topics is the filter for incoming
 * messages: it changes before any network step, which cuts off the previous store at once. The
 * client and the notifier are held through guarded pointers because either may vanish during an
 * await.
 */
#include "mqttnotificationservice.h"

#include "mqttservicelog.h"
#include "platform/mqtt/mqttclient.h"
#include "platform/settings/appsettings.h"
#include "platform/tr/tr.h"
#include "shownotificationsmqtt.h"
#include "utils/formatutils.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonParseError>

#include <utility>

namespace qorv {

namespace {
// In MQTT, level 2 asks for delivery exactly once, so a notice is not repeated by a resend.
constexpr int SubscribeQos = 2;

/// The service's own failures are warnings; a failure of the client, which has already warned,
/// is repeated in the debug log only.
void logError(const QString &failure)
{
    qCWarning(lcMqttService).noquote() << "Error:" << failure;
}
void logClientError(const QString &failure)
{
    qCDebug(lcMqttService).noquote() << "Error:" << failure;
}

/// Plain ws:// (no TLS) only to a broker on this machine; anything else goes over wss://.
bool isLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}
} // namespace

MqttNotificationService::MqttNotificationService(MqttClient *client, ShowNotificationsMqtt *notifications,
    QString clientId, const Services &services, QObject *parent)
    : QObject(parent)
    , m_tr(*services.tr)
    , m_settings(*services.settings)
    , m_client(client)
    , m_notifications(notifications)
    , m_clientId(std::move(clientId))
{
    // A null client is accepted here; setupSocket then logs it and stops.
    if (m_client)
        QObject::connect(m_client, &MqttClient::messageReceived, this, &MqttNotificationService::onMessage);
}

QCoro::Task<> MqttNotificationService::initLocal()
{
    if (m_notifications)
        m_notifications->initLocal(m_tr.t(QStringLiteral("label_appName")));
    co_return;
}

QCoro::Task<> MqttNotificationService::setupSocket()
{
    // An unset store function counts the same as a session without a store.
    const std::optional<qint64> storeId = m_storeId ? m_storeId() : std::nullopt;
    if (!storeId) {
        logError(QStringLiteral("no store in the session, no MQTT notifications"));
        co_return;
    }
    co_await setupSocket(*storeId);
}

QCoro::Task<> MqttNotificationService::setupSocket(qint64 storeId)
{
    QPointer<MqttNotificationService> self(this);
    // If store 5 starts as run 1 and store 7 as run 2 before the first connects, run 1 finds its
    // number outdated after the await and subscribes to nothing.
    const quint64 run = ++m_run;
    const QStringList topics{orderTopic(storeId), kitchenTopic(storeId)};
    // From now on only this store's messages are shown, even before the new connection is up.
    m_topics = topics;
    QPointer<MqttClient> client = m_client;
    if (!client) {
        logError(QStringLiteral("no MQTT client"));
        co_return;
    }
    const MqttConnectOptions options = connectOptions();
    // Checked before connecting, so nothing is sent unencrypted to another machine over ws.
    if (options.serverUrl.scheme() == QLatin1String("ws") && !isLoopback(options.serverUrl.host())) {
        logError(QStringLiteral("the broker %1 is not on this machine: it must be reached over wss://")
                     .arg(options.serverUrl.toDisplayString()));
        co_return;
    }

    const bool connected = co_await client->connect(options);
    if (!self || !client || !isRun(run))
        co_return; // a later start or a stop took over
    if (!connected) {
        logClientError(client->lastError());
        co_return;
    }
    // Walks the local list, since m_topics may be replaced or emptied while a subscription is
    // awaited. The first failure ends the setup and leaves the connection open.
    for (const QString &topic : topics) {
        const bool subscribed = co_await client->subscribe(topic, SubscribeQos);
        if (!self || !client || !isRun(run))
            co_return;
        if (!subscribed) {
            logClientError(client->lastError());
            co_return;
        }
    }
    qCDebug(lcMqttService) << "listening to store" << storeId;
}

QCoro::Task<> MqttNotificationService::stop()
{
    QPointer<MqttNotificationService> self(this);
    // Taking a new number makes a setup still waiting give up when it resumes.
    const quint64 run = ++m_run;
    const QStringList topics = std::exchange(m_topics, {}); // nothing more is shown from here on
    QPointer<MqttClient> client = m_client;
    if (!client)
        co_return;
    if (client->isConnected()) {
        for (const QString &topic : topics) {
            co_await client->unsubscribe(topic);
            if (!self || !client || !isRun(run))
                co_return; // a new start is under way: its connection is not ours to close
        }
    }
    // Also reached when the client is not connected; only the unsubscribing is skipped then.
    co_await client->disconnect();
}

QString MqttNotificationService::orderTopic(qint64 storeId)
{
    // For store 12 the text turned into the topic is "12/order". Publisher and listener must build
    // it identically, or no message arrives.
    return FormatUtils::converMd5(QString::number(storeId) + QStringLiteral("/order"));
}

QString MqttNotificationService::kitchenTopic(qint64 storeId)
{
    return FormatUtils::converMd5(QString::number(storeId) + QStringLiteral("/kitchen"));
}

MqttConnectOptions MqttNotificationService::connectOptions() const
{
    const AppSettings &settings = m_settings;
    QUrl url;
    url.setScheme(settings.text(QStringLiteral("mqtt/scheme")).trimmed().toLower());
    url.setHost(settings.text(QStringLiteral("mqtt/host")).trimmed());
    url.setPort(settings.integer(QStringLiteral("mqtt/port"), 8883));
    QString path = settings.text(QStringLiteral("mqtt/path")).trimmed();
    // QUrl treats a path without a leading slash as invalid once a host is set, so "mqtt" becomes
    // "/mqtt". An empty path stays empty.
    if (!path.isEmpty() && !path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    url.setPath(path);

    MqttConnectOptions options; // keep-alive 20 s, clean session, the will, no credentials
    options.serverUrl = url;
    options.clientId = m_clientId;
    options.connectTimeout = m_connectTimeout;
    return options;
}

std::optional<MqttResponse> MqttNotificationService::readMessage(const QJsonObject &message)
{
    return MqttResponse::fromJson(message);
}

void MqttNotificationService::onMessage(const QString &topic, const QByteArray &payload)
{
    // Messages still arriving for a former store, or after stop has emptied the list, end here.
    if (!m_topics.contains(topic)) {
        qCDebug(lcMqttService).noquote() << "message on" << topic << "dropped: not the current store's";
        Q_EMIT messageDropped(topic);
        return;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(payload, &error);
    // Valid JSON such as an array is dropped too; the logged error text is then empty.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCWarning(lcMqttService).noquote()
            << "message on" << topic << "dropped: not a JSON object"
            << (error.error != QJsonParseError::NoError ? error.errorString() : QString());
        Q_EMIT messageDropped(topic);
        return;
    }
    std::optional<MqttResponse> notice = readMessage(doc.object());
    if (!notice) {
        qCWarning(lcMqttService).noquote() << "message on" << topic << "dropped: a value of the wrong kind";
        Q_EMIT messageDropped(topic);
        return;
    }
    // Each message in its own task; they reach the notifier in the order they came.
    show(std::move(*notice));
}

// The notice is taken by value so that it lives in the coroutine while the notifier works.
QCoro::Task<> MqttNotificationService::show(MqttResponse notice)
{
    QPointer<ShowNotificationsMqtt> notifications = m_notifications;
    if (notifications)
        co_await notifications->showNoti(std::move(notice));
}

} // namespace qorv
