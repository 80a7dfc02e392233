#include "mqttclient.h"

#include "mqttlog.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <MQTTAsync.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace qorv {

namespace {
// How long Paho may take to send DISCONNECT and let in-flight messages finish.
constexpr int DisconnectTimeoutMs = 1000;
// Only for the case where Paho never answers a disconnect at all.
constexpr int DisconnectGraceMs = 2000;
// A subscribe answer of 0x80 means the broker refused it.
constexpr int SubscribeRefused = 0x80;

QString text(const char *s)
{
    return s ? QString::fromUtf8(s) : QString();
}
} // namespace

/// Paho calls these on its own threads. Each one looks its client up by key under one lock and
/// posts the work to the client's thread; a client that is gone (or going) is no longer in the
/// table, so nothing reaches it and no freed memory is touched.
struct MqttClient::Callbacks
{
    static std::mutex &mutex()
    {
        static std::mutex m;
        return m;
    }
    static std::unordered_map<quintptr, MqttClient *> &live()
    {
        static std::unordered_map<quintptr, MqttClient *> clients;
        return clients;
    }
    static quintptr add(MqttClient *client)
    {
        static quintptr next = 1;
        std::lock_guard lock(mutex());
        const quintptr key = next++;
        live().emplace(key, client);
        return key;
    }
    static void remove(quintptr key)
    {
        std::lock_guard lock(mutex());
        live().erase(key);
    }

    template<class F> static void post(void *context, F f)
    {
        std::lock_guard lock(mutex());
        const auto it = live().find(reinterpret_cast<quintptr>(context));
        if (it == live().end())
            return;
        MqttClient *client = it->second;
        // Queued: runs on the client's thread; Qt drops the call if the client is deleted first.
        QMetaObject::invokeMethod(
            client, [client, f = std::move(f)]() mutable { f(client); }, Qt::QueuedConnection);
    }

    /// The client's cap, read on Paho's thread; 0 when the client is gone (nothing is delivered then).
    static qsizetype maxPayloadOf(void *context)
    {
        std::lock_guard lock(mutex());
        const auto it = live().find(reinterpret_cast<quintptr>(context));
        return it == live().end() ? 0 : it->second->m_maxPayloadBytes.load();
    }

    static int messageArrived(void *context, char *topicName, int topicLen, MQTTAsync_message *message)
    {
        const QByteArray topic = topicLen > 0 ? QByteArray(topicName, topicLen) : QByteArray(topicName);
        const qsizetype size = message->payloadlen;
        const bool tooLarge = size > maxPayloadOf(context);
        // Too large: not copied, only reported.
        const QByteArray payload
            = tooLarge ? QByteArray() : QByteArray(static_cast<const char *>(message->payload), size);
        MQTTAsync_freeMessage(&message);
        MQTTAsync_free(topicName);
        if (tooLarge) {
            post(context, [topic, size](MqttClient *c) { c->onMessageDropped(QString::fromUtf8(topic), size); });
            return 1;
        }
        post(
            context, [topic, payload](MqttClient *c) { Q_EMIT c->messageReceived(QString::fromUtf8(topic), payload); });
        return 1;
    }
    static void connectionLost(void *context, char *cause)
    {
        const QString why = cause ? text(cause) : QStringLiteral("connection lost");
        post(context, [why](MqttClient *c) { c->onConnectionLost(why); });
    }
    static void connectSuccess(void *context, MQTTAsync_successData *)
    {
        post(context, [](MqttClient *c) { c->onConnected(); });
    }
    static void connectFailure(void *context, MQTTAsync_failureData *response)
    {
        const QString message
            = describe(response ? response->code : MQTTASYNC_FAILURE, response ? response->message : nullptr);
        post(context, [message](MqttClient *c) { c->onConnectFailed(message); });
    }
    static void subscribeSuccess(void *context, MQTTAsync_successData *response)
    {
        if (!response)
            return;
        const int token = response->token;
        const bool granted = response->alt.qos != SubscribeRefused;
        post(context, [token, granted](MqttClient *c) {
            c->onRequestDone(token, granted, granted ? QString() : QStringLiteral("refused by the broker"));
        });
    }
    static void unsubscribeSuccess(void *context, MQTTAsync_successData *response)
    {
        if (!response)
            return;
        const int token = response->token;
        post(context, [token](MqttClient *c) { c->onRequestDone(token, true, {}); });
    }
    static void requestFailure(void *context, MQTTAsync_failureData *response)
    {
        if (!response)
            return;
        const int token = response->token;
        const QString message = describe(response->code, response->message);
        post(context, [token, message](MqttClient *c) { c->onRequestDone(token, false, message); });
    }
    static void disconnectSuccess(void *context, MQTTAsync_successData *)
    {
        post(context, [](MqttClient *c) { c->onDisconnected(true, {}); });
    }
    static void disconnectFailure(void *context, MQTTAsync_failureData *response)
    {
        const QString message
            = describe(response ? response->code : MQTTASYNC_FAILURE, response ? response->message : nullptr);
        post(context, [message](MqttClient *c) { c->onDisconnected(false, message); });
    }
    /// OpenSSL's own reasons for a failed handshake (an untrusted certificate, a wrong host name).
    static int sslError(const char *str, size_t len, void *)
    {
        qCDebug(lcMqtt) << "TLS:" << QString::fromUtf8(str, qsizetype(len)).trimmed();
        return 0;
    }
};

struct MqttClient::ConnectStrings
{
    QByteArray willTopic;
    QByteArray willMessage;
    QByteArray protocols;
    MQTTAsync_willOptions will = MQTTAsync_willOptions_initializer;
    MQTTAsync_SSLOptions ssl = MQTTAsync_SSLOptions_initializer;
    MQTTAsync_nameValue headers[2] = {{nullptr, nullptr}, {nullptr, nullptr}};
};

MqttClient::MqttClient(QObject *parent)
    : QObject(parent)
    , m_key(Callbacks::add(this))
{
}

MqttClient::~MqttClient()
{
    // First out of the table, so Paho's threads stop posting to this object.
    Callbacks::remove(m_key);
    destroyHandle();
    // Whoever still waits hears "no" on the next turn, once this object is gone.
    std::vector<Promise<bool>> waiting;
    if (m_connectDone)
        waiting.push_back(*m_connectDone);
    if (m_attemptEnded)
        waiting.push_back(*m_attemptEnded);
    if (m_disconnectDone)
        waiting.push_back(*m_disconnectDone);
    for (auto &[token, request] : m_requests)
        waiting.push_back(request.done);
    if (!waiting.empty() && QCoreApplication::instance()) {
        QTimer::singleShot(0, QCoreApplication::instance(), [waiting] {
            for (const auto &p : waiting)
                p.resolve(false);
        });
    }
}

QCoro::Task<bool> MqttClient::connect(MqttConnectOptions options)
{
    QPointer<MqttClient> self(this);
    // One attempt at a time on a Paho client: wait for the running one (abandoned or not) to end.
    while (m_attemptEnded) {
        const Promise<bool> ended = *m_attemptEnded;
        co_await ended;
        if (!self)
            co_return false;
    }
    if (m_state == State::Connected || m_disconnectDone) {
        co_await disconnect();
        if (!self)
            co_return false;
    }
    const Promise<bool> done = startConnect(options);
    co_return co_await done;
}

QCoro::Task<bool> MqttClient::subscribe(QString topic, int qos)
{
    const Promise<bool> done = startSubscription(topic, qos, true);
    co_return co_await done;
}

QCoro::Task<bool> MqttClient::unsubscribe(QString topic)
{
    const Promise<bool> done = startSubscription(topic, 0, false);
    co_return co_await done;
}

QCoro::Task<bool> MqttClient::disconnect()
{
    const Promise<bool> done = startDisconnect();
    co_return co_await done;
}

QString MqttClient::describe(int pahoCode, const char *message)
{
    QString s;
    switch (pahoCode) {
    // The broker's CONNACK refusals.
    case 1: s = QStringLiteral("connection refused: unacceptable protocol version"); break;
    case 2: s = QStringLiteral("connection refused: identifier rejected"); break;
    case 3: s = QStringLiteral("connection refused: server unavailable"); break;
    case 4: s = QStringLiteral("connection refused: bad user name or password"); break;
    case 5: s = QStringLiteral("connection refused: not authorized"); break;
    default: s = text(MQTTAsync_strerror(pahoCode)); break;
    }
    s += QStringLiteral(" (%1)").arg(pahoCode);
    if (message && *message)
        s += QStringLiteral(": ") + text(message);
    return s;
}

Promise<bool> MqttClient::failed(const QString &what)
{
    m_lastError = what;
    qCWarning(lcMqtt).noquote() << what;
    return resolved(false);
}

Promise<bool> MqttClient::resolved(bool ok)
{
    Promise<bool> p;
    p.resolve(ok);
    return p;
}

bool MqttClient::createHandle(const QByteArray &uri, const QByteArray &clientId)
{
    // A fresh Paho client for every connection: reconnecting a used one waits for a turn of its
    // network loop (about a second), and with a clean session nothing is kept across anyway.
    destroyHandle();
    MQTTAsync handle = nullptr;
    MQTTAsync_createOptions create = MQTTAsync_createOptions_initializer;
    create.MQTTVersion = MQTTVERSION_3_1;
    int rc = MQTTAsync_createWithOptions(
        &handle, uri.constData(), clientId.constData(), MQTTCLIENT_PERSISTENCE_NONE, nullptr, &create);
    if (rc != MQTTASYNC_SUCCESS) {
        m_lastError = QStringLiteral("cannot create a client for %1: %2").arg(QString::fromUtf8(uri), describe(rc));
        return false;
    }
    rc = MQTTAsync_setCallbacks(
        handle, reinterpret_cast<void *>(m_key), &Callbacks::connectionLost, &Callbacks::messageArrived, nullptr);
    if (rc != MQTTASYNC_SUCCESS) {
        MQTTAsync_destroy(&handle);
        m_lastError = QStringLiteral("cannot set the client's callbacks: %1").arg(describe(rc));
        return false;
    }
    m_handle = handle;
    m_uri = uri;
    return true;
}

void MqttClient::destroyHandle()
{
    if (!m_handle)
        return;
    MQTTAsync handle = m_handle;
    MQTTAsync_destroy(&handle);
    m_handle = nullptr;
    m_uri.clear();
}

Promise<bool> MqttClient::startConnect(const MqttConnectOptions &o)
{
    if (m_state != State::Disconnected || m_attemptEnded)
        return failed(QStringLiteral("MQTT connect: an earlier attempt is still running"));
    const QString scheme = o.serverUrl.scheme();
    const bool tls = scheme == QLatin1String("wss");
    if ((!tls && scheme != QLatin1String("ws")) || o.serverUrl.host().isEmpty())
        return failed(QStringLiteral("MQTT connect: not a WebSocket address: %1").arg(o.serverUrl.toDisplayString()));
    if (o.clientId.isEmpty() || o.clientId.size() > 23)
        return failed(QStringLiteral("MQTT connect: the client identifier must have 1 to 23 characters"));

    QUrl url = o.serverUrl;
    if (url.port() < 0)
        url.setPort(tls ? 443 : 80); // Paho would otherwise take MQTT's 1883
    const QByteArray uri = url.toString(QUrl::FullyEncoded).toUtf8();
    if (!createHandle(uri, o.clientId.toUtf8()))
        return failed(QStringLiteral("MQTT connect: %1").arg(m_lastError));

    auto s = std::make_unique<ConnectStrings>();
    s->willTopic = o.willTopic.toUtf8();
    s->willMessage = o.willMessage;
    s->will.topicName = s->willTopic.constData();
    s->will.message = s->willMessage.constData();
    s->will.qos = o.willQos;
    s->will.retained = 0;
    // Paho always offers "mqtt" itself; the others go in a second Sec-WebSocket-Protocol field,
    // which a server reads as one list (RFC 6455, 11.3.4).
    QStringList others = o.subprotocols;
    others.removeAll(QStringLiteral("mqtt"));
    s->protocols = others.join(QStringLiteral(", ")).toUtf8();
    s->headers[0] = {"Sec-WebSocket-Protocol", s->protocols.constData()};
    // TLS: the peer's certificate is checked against the system's CA store and the host name.
    s->ssl.enableServerCertAuth = 1;
    s->ssl.verify = 1;
    s->ssl.trustStore = nullptr;
    s->ssl.CApath = nullptr;
    s->ssl.disableDefaultTrustStore = 0;
    s->ssl.ssl_error_cb = &Callbacks::sslError;

    MQTTAsync_connectOptions opts = MQTTAsync_connectOptions_initializer_ws;
    opts.keepAliveInterval = int(o.keepAlive.count());
    opts.cleansession = o.cleanSession ? 1 : 0;
    opts.will = &s->will;
    opts.username = nullptr;
    opts.password = nullptr;
    // Paho counts whole seconds and checks them every few seconds; the exact bound is our timer's.
    const int timeoutMs = int(std::max<qint64>(1, o.connectTimeout.count()));
    opts.connectTimeout = (timeoutMs + 999) / 1000;
    opts.retryInterval = 0;
    opts.ssl = tls ? &s->ssl : nullptr;
    opts.onSuccess = &Callbacks::connectSuccess;
    opts.onFailure = &Callbacks::connectFailure;
    opts.context = reinterpret_cast<void *>(m_key);
    opts.MQTTVersion = MQTTVERSION_3_1; // protocol name "MQIsdp", level 3
    opts.automaticReconnect = 0;
    opts.httpHeaders = others.isEmpty() ? nullptr : s->headers;

    const int rc = MQTTAsync_connect(m_handle, &opts);
    m_connectStrings = std::move(s);
    if (rc != MQTTASYNC_SUCCESS)
        return failed(QStringLiteral("MQTT connect to %1: %2").arg(url.toDisplayString(), describe(rc)));

    m_state = State::Connecting;
    m_connectAbandoned = false;
    m_requestTimeoutMs = timeoutMs;
    m_connectDone = Promise<bool>();
    m_attemptEnded = Promise<bool>();
    const Promise<bool> done = *m_connectDone;
    m_connectTimer.start(timeoutMs, false, this, [this] { onConnectTimeout(); });
    return done;
}

Promise<bool> MqttClient::startSubscription(const QString &topic, int qos, bool subscribe)
{
    const QString what = subscribe ? QStringLiteral("MQTT subscribe to %1").arg(topic)
                                   : QStringLiteral("MQTT unsubscribe from %1").arg(topic);
    if (m_state != State::Connected || !m_handle)
        return failed(what + QStringLiteral(": not connected"));
    if (topic.isEmpty())
        return failed(what + QStringLiteral(": no topic"));

    MQTTAsync_responseOptions opts = MQTTAsync_responseOptions_initializer;
    opts.onSuccess = subscribe ? &Callbacks::subscribeSuccess : &Callbacks::unsubscribeSuccess;
    opts.onFailure = &Callbacks::requestFailure;
    opts.context = reinterpret_cast<void *>(m_key);
    const QByteArray t = topic.toUtf8();
    const int rc = subscribe ? MQTTAsync_subscribe(m_handle, t.constData(), qos, &opts)
                             : MQTTAsync_unsubscribe(m_handle, t.constData(), &opts);
    if (rc != MQTTASYNC_SUCCESS)
        return failed(what + QStringLiteral(": ") + describe(rc));

    // The answer is posted to this thread, so it cannot arrive before the entry exists.
    const int token = opts.token;
    Request request;
    request.what = what;
    request.watchdog = std::make_unique<ClockTimer>();
    request.watchdog->start(m_requestTimeoutMs, false, this,
        [this, token] { onRequestDone(token, false, QStringLiteral("no answer from the broker")); });
    const Promise<bool> done = request.done;
    m_requests[token] = std::move(request);
    return done;
}

Promise<bool> MqttClient::startDisconnect()
{
    if (m_state == State::Connecting) {
        abandonConnect(QStringLiteral("MQTT connect cancelled"));
        return resolved(true);
    }
    if (m_state == State::Disconnected || !m_handle)
        return resolved(true);
    if (m_disconnectDone)
        return *m_disconnectDone;

    MQTTAsync_disconnectOptions opts = MQTTAsync_disconnectOptions_initializer;
    opts.timeout = DisconnectTimeoutMs;
    opts.onSuccess = &Callbacks::disconnectSuccess;
    opts.onFailure = &Callbacks::disconnectFailure;
    opts.context = reinterpret_cast<void *>(m_key);
    const int rc = MQTTAsync_disconnect(m_handle, &opts);
    if (rc == MQTTASYNC_DISCONNECTED) {
        m_state = State::Disconnected;
        return resolved(true);
    }
    if (rc != MQTTASYNC_SUCCESS)
        return failed(QStringLiteral("MQTT disconnect: ") + describe(rc));
    m_disconnectDone = Promise<bool>();
    const Promise<bool> done = *m_disconnectDone;
    m_disconnectWatchdog.start(DisconnectTimeoutMs + DisconnectGraceMs, false, this,
        [this] { onDisconnected(false, QStringLiteral("no answer")); });
    return done;
}

void MqttClient::onConnected()
{
    m_connectTimer.stop();
    const std::optional<Promise<bool>> ended = std::exchange(m_attemptEnded, std::nullopt);
    const std::optional<Promise<bool>> done = std::exchange(m_connectDone, std::nullopt);
    m_state = State::Connected;
    if (m_connectAbandoned) {
        m_connectAbandoned = false;
        qCDebug(lcMqtt) << "a connection nobody waits for any more came up; closing it";
        startDisconnect();
    } else {
        m_lastError.clear();
        qCDebug(lcMqtt).noquote() << "connected to" << QString::fromUtf8(m_uri);
    }
    // Last: either may resume a caller, and nothing of this object is used after it.
    if (done)
        done->resolve(true);
    if (ended)
        ended->resolve(true);
}

void MqttClient::onConnectFailed(const QString &message)
{
    m_connectTimer.stop();
    const std::optional<Promise<bool>> ended = std::exchange(m_attemptEnded, std::nullopt);
    const std::optional<Promise<bool>> done = std::exchange(m_connectDone, std::nullopt);
    m_state = State::Disconnected;
    if (m_connectAbandoned) {
        m_connectAbandoned = false;
    } else {
        m_lastError = QStringLiteral("MQTT connect to %1: %2").arg(QString::fromUtf8(m_uri), message);
        qCWarning(lcMqtt).noquote() << m_lastError;
    }
    if (done)
        done->resolve(false);
    if (ended)
        ended->resolve(false);
}

void MqttClient::onConnectTimeout()
{
    if (m_state != State::Connecting)
        return;
    abandonConnect(QStringLiteral("MQTT connect to %1: no answer within %2 ms")
                       .arg(QString::fromUtf8(m_uri))
                       .arg(m_requestTimeoutMs));
    qCWarning(lcMqtt).noquote() << m_lastError;
}

void MqttClient::abandonConnect(const QString &why)
{
    // Paho cannot stop an attempt under way: the caller is answered now, Paho's end is awaited by
    // the next connect(), and a connection that still comes up is closed at once.
    m_connectTimer.stop();
    m_connectAbandoned = true;
    m_state = State::Disconnected;
    m_lastError = why;
    const std::optional<Promise<bool>> done = std::exchange(m_connectDone, std::nullopt);
    if (done) {
        // On the next turn: whoever abandons it (disconnect()) is still running now.
        const Promise<bool> p = *done;
        QTimer::singleShot(0, QCoreApplication::instance(), [p] { p.resolve(false); });
    }
}

void MqttClient::onRequestDone(int token, bool ok, const QString &message)
{
    const auto it = m_requests.find(token);
    if (it == m_requests.end())
        return;
    const Promise<bool> done = it->second.done;
    const QString what = it->second.what;
    m_requests.erase(it);
    if (!ok) {
        m_lastError = what + QStringLiteral(": ") + message;
        qCWarning(lcMqtt).noquote() << m_lastError;
    }
    done.resolve(ok);
}

void MqttClient::onDisconnected(bool ok, const QString &message)
{
    m_disconnectWatchdog.stop();
    if (!m_disconnectDone)
        return;
    // Either way the session is over for this client: a failed DISCONNECT leaves nothing open
    // that it would still use.
    if (!ok)
        qCDebug(lcMqtt).noquote() << "MQTT disconnect:" << message;
    m_state = State::Disconnected;
    const Promise<bool> done = *m_disconnectDone;
    m_disconnectDone.reset();
    failAllRequests(QStringLiteral("disconnected"));
    done.resolve(true);
}

void MqttClient::onConnectionLost(const QString &cause)
{
    if (m_state != State::Connected)
        return;
    m_state = State::Disconnected;
    m_lastError = QStringLiteral("MQTT connection lost: ") + cause;
    qCWarning(lcMqtt).noquote() << m_lastError;
    std::optional<Promise<bool>> disconnecting = std::move(m_disconnectDone);
    m_disconnectDone.reset();
    m_disconnectWatchdog.stop();
    QPointer<MqttClient> self(this);
    failAllRequests(cause);
    if (disconnecting)
        disconnecting->resolve(true);
    if (self)
        Q_EMIT connectionLost(cause);
}

void MqttClient::onMessageDropped(const QString &topic, qsizetype bytes)
{
    qCWarning(lcMqtt).noquote() << QStringLiteral("MQTT message on %1 dropped: %2 bytes, more than %3")
                                       .arg(topic)
                                       .arg(bytes)
                                       .arg(m_maxPayloadBytes.load());
}

void MqttClient::failAllRequests(const QString &why)
{
    std::map<int, Request> requests = std::move(m_requests);
    m_requests.clear();
    for (auto &[token, request] : requests) {
        qCDebug(lcMqtt).noquote() << request.what << "ended:" << why;
        request.done.resolve(false);
    }
}

} // namespace qorv
