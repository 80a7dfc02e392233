/*
 * Turns QNetworkInformation's reachability and transport medium into one ConnectivityKind, and
 * tests a host by opening a TCP connection to it. Either change event re-reads the whole state
 * through read(), the same mapping current() uses, so both report alike. The probe lets
 * connection, error and time-out race to resolve one promise, then tears the socket down.
 */
#include "connectivitysource.h"

#include <QNetworkInformation>
#include <QTcpSocket>
#include <QTimer>

#include "platform/async/promise.h"

namespace qorv {

SystemConnectivitySource::SystemConnectivitySource(QObject *parent)
    : ConnectivitySource(parent)
{
    m_available = QNetworkInformation::loadDefaultBackend() && QNetworkInformation::instance()
        && QNetworkInformation::instance()->supports(QNetworkInformation::Feature::Reachability);
    // Without reachability support no listener is attached, so this class emits no changed() and
    // read() keeps answering Ethernet.
    if (!m_available)
        return;
    auto *info = QNetworkInformation::instance();
    connect(info, &QNetworkInformation::reachabilityChanged, this, [this] { Q_EMIT changed(read()); });
    connect(info, &QNetworkInformation::transportMediumChanged, this, [this] { Q_EMIT changed(read()); });
}

ConnectivityKind SystemConnectivitySource::read() const
{
    if (!m_available)
        return ConnectivityKind::Ethernet;
    const auto *info = QNetworkInformation::instance();
    const auto reach = info->reachability();
    // Only an explicit Disconnected gives None; local, site or unknown reachability still goes by
    // the medium below.
    if (reach == QNetworkInformation::Reachability::Disconnected)
        return ConnectivityKind::None;
    switch (info->transportMedium()) {
    case QNetworkInformation::TransportMedium::WiFi: return ConnectivityKind::Wifi;
    case QNetworkInformation::TransportMedium::Cellular: return ConnectivityKind::Mobile;
    case QNetworkInformation::TransportMedium::Ethernet: return ConnectivityKind::Ethernet;
    // Other fails hasNetwork(), so a Bluetooth link does not count as a network.
    case QNetworkInformation::TransportMedium::Bluetooth: return ConnectivityKind::Other;
    case QNetworkInformation::TransportMedium::Unknown:
        // Reachable over a medium the backend cannot name: treat it as a wired network.
        return ConnectivityKind::Ethernet;
    }
    return ConnectivityKind::Other;
}

QCoro::Task<ConnectivityKind> SystemConnectivitySource::current()
{
    co_return read();
}

QCoro::Task<bool> SocketTcpProbe::probe(QString host, quint16 port, int timeoutMs)
{
    // Heap objects deleted later: the coroutine resumes from inside their signals.
    auto *socket = new QTcpSocket;
    // Child of the socket, so the one deleteLater() below frees both.
    auto *timer = new QTimer(socket);
    timer->setSingleShot(true);
    const Promise<bool> done;
    // The handlers are attached before connectToHost() so that no outcome can be missed.
    QObject::connect(socket, &QTcpSocket::connected, socket, [done] { done.resolve(true); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [done] { done.resolve(false); });
    QObject::connect(timer, &QTimer::timeout, socket, [done] { done.resolve(false); });
    socket->connectToHost(host, port);
    timer->start(timeoutMs);
    const bool connected = co_await done;
    timer->stop();
    socket->abort();
    socket->deleteLater();
    co_return connected;
}

} // namespace qorv
