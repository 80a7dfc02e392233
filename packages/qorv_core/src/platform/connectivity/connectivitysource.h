#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

namespace qorv {

/// What the machine says its network is.
enum class ConnectivityKind { Wifi, Mobile, Ethernet, None, Other };

/// True for the kinds that count as "a network" (Wi-Fi, mobile, Ethernet).
inline bool hasNetwork(ConnectivityKind k)
{
    return k == ConnectivityKind::Wifi || k == ConnectivityKind::Mobile || k == ConnectivityKind::Ethernet;
}

/// The machine's connectivity status and its change events.
class ConnectivitySource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QCoro::Task<ConnectivityKind> current() = 0;

Q_SIGNALS:
    void changed(qorv::ConnectivityKind kind);
};

/// Opens a TCP connection to a host and closes it at once: can the back-end be reached?
class TcpProbe
{
public:
    virtual ~TcpProbe() = default;
    virtual QCoro::Task<bool> probe(QString host, quint16 port, int timeoutMs) = 0;
};

/// QNetworkInformation. Where the platform has no backend (a bare Linux session without
/// NetworkManager) it reports Ethernet, and the TCP probe decides.
class SystemConnectivitySource final : public ConnectivitySource
{
    Q_OBJECT
public:
    explicit SystemConnectivitySource(QObject *parent = nullptr);
    QCoro::Task<ConnectivityKind> current() override;

private:
    [[nodiscard]] ConnectivityKind read() const;
    bool m_available = false;
};

/// A TCP connect with QTcpSocket and a time-out.
class SocketTcpProbe final : public TcpProbe
{
public:
    QCoro::Task<bool> probe(QString host, quint16 port, int timeoutMs) override;
};

} // namespace qorv
