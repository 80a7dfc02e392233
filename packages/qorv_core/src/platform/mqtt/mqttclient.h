#pragma once

#include "mqttconnectoptions.h"
#include "platform/async/promise.h"
#include "platform/clock/clock.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace qorv {

/// An MQTT 3.1 client over WebSocket on Paho's asynchronous C library. Paho runs its own threads;
/// every one of its callbacks is posted to this object's thread, and nothing is posted once the
/// object is gone. Every operation completes on this object's thread with a plain true/false (a
/// failure also writes one warning and sets lastError()); none throws, none reconnects by itself.
///
/// The names connect/disconnect hide QObject's static ones inside this class: use
/// QObject::connect to wire its signals.
class MqttClient : public QObject
{
    Q_OBJECT
public:
    enum class State { Disconnected, Connecting, Connected };
    Q_ENUM(State)

    /// A message larger than this is dropped (with one warning) and never reaches the
    /// application: no message it expects comes near it, and a flood of large ones would only
    /// fill memory on the way to the GUI thread.
    static constexpr qsizetype DefaultMaxPayloadBytes = 256 * 1024;

    explicit MqttClient(QObject *parent = nullptr);
    ~MqttClient() override;

    /// Connects with `options`. A running attempt is waited for, and an open connection is closed
    /// first, so the new session replaces the old one.
    QCoro::Task<bool> connect(MqttConnectOptions options);
    /// Subscribes to one topic; false when not connected or the broker refused it.
    QCoro::Task<bool> subscribe(QString topic, int qos = 2);
    QCoro::Task<bool> unsubscribe(QString topic);
    /// Closes the connection; true when it is closed (or was not open).
    QCoro::Task<bool> disconnect();

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] bool isConnected() const { return m_state == State::Connected; }
    /// The last failure, for logs and tests.
    [[nodiscard]] QString lastError() const { return m_lastError; }

    [[nodiscard]] qsizetype maxPayloadBytes() const { return m_maxPayloadBytes; }
    /// Test hook: another cap than DefaultMaxPayloadBytes.
    void setMaxPayloadBytes(qsizetype bytes) { m_maxPayloadBytes = bytes; }

    /// A Paho return or failure code (and its message, when Paho gave one) as log text.
    static QString describe(int pahoCode, const char *message = nullptr);

Q_SIGNALS:
    /// A message of at most maxPayloadBytes() arrived on a subscribed topic.
    void messageReceived(const QString &topic, const QByteArray &payload);
    /// The broker or the network dropped an open connection.
    void connectionLost(const QString &cause);

private:
    struct Callbacks; // Paho's entry points, in the .cpp
    friend struct Callbacks;

    Promise<bool> startConnect(const MqttConnectOptions &options);
    Promise<bool> startSubscription(const QString &topic, int qos, bool subscribe);
    Promise<bool> startDisconnect();
    bool createHandle(const QByteArray &uri, const QByteArray &clientId);
    void destroyHandle();
    Promise<bool> failed(const QString &what);
    static Promise<bool> resolved(bool ok);

    // Handlers, run on this object's thread.
    void onConnected();
    void onConnectFailed(const QString &message);
    void onRequestDone(int token, bool ok, const QString &message);
    void onDisconnected(bool ok, const QString &message);
    void onConnectionLost(const QString &cause);
    void onMessageDropped(const QString &topic, qsizetype bytes);
    void onConnectTimeout();
    void abandonConnect(const QString &why);
    void failAllRequests(const QString &why);

    quintptr m_key = 0; // what Paho gets as context: a key into the live-client table, never `this`
    void *m_handle = nullptr;
    QByteArray m_uri;
    State m_state = State::Disconnected;
    QString m_lastError;
    std::atomic<qsizetype> m_maxPayloadBytes{DefaultMaxPayloadBytes}; // read on Paho's thread too

    // Strings Paho reads during a connect attempt stay here until the next one.
    struct ConnectStrings;
    std::unique_ptr<ConnectStrings> m_connectStrings;

    int m_requestTimeoutMs = 10000; // how long a subscribe or unsubscribe may go unanswered
    // A connect attempt: the caller's answer, and the end of Paho's work on it. They part when
    // the attempt is abandoned (time-out, disconnect()): the caller hears "no" at once, Paho
    // finishes in its own time, and a connection that still comes up is closed.
    std::optional<Promise<bool>> m_connectDone;
    std::optional<Promise<bool>> m_attemptEnded;
    bool m_connectAbandoned = false;
    ClockTimer m_connectTimer;
    std::optional<Promise<bool>> m_disconnectDone;
    ClockTimer m_disconnectWatchdog;
    struct Request
    {
        Promise<bool> done;
        QString what;
        std::unique_ptr<ClockTimer> watchdog;
    };
    std::map<int, Request> m_requests; // by Paho token
};

} // namespace qorv
