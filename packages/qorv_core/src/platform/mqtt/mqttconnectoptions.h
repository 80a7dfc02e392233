#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>

namespace qorv {

/// How MqttClient connects: the broker's WebSocket address and the MQTT 3.1 session settings.
/// The defaults are the application's own (keep-alive 20 s, clean session, the will on
/// "willtopic", no credentials, a 10 s connect time-out).
struct MqttConnectOptions
{
    /// "wss://host:port/path" (TLS, the platform's certificate checks) or "ws://…" (a local broker).
    QUrl serverUrl;
    /// 1 to 23 characters, as MQTT 3.1 allows.
    QString clientId;
    std::chrono::seconds keepAlive{20};
    /// Bounds the whole attempt (name lookup, TCP, TLS, WebSocket upgrade, CONNACK), so an
    /// unreachable broker never holds up the caller for longer.
    std::chrono::milliseconds connectTimeout{10000};
    bool cleanSession = true;
    QString willTopic = QStringLiteral("willtopic");
    QByteArray willMessage = QByteArrayLiteral("Will message");
    int willQos = 1;
    /// WebSocket subprotocols offered in the upgrade request, in order of preference.
    QStringList subprotocols{QStringLiteral("mqtt"), QStringLiteral("mqttv3.1"), QStringLiteral("mqttv3.11")};
};

} // namespace qorv
