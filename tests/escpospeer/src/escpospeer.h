#pragma once

#include "escposdecoder.h"

#include <QObject>
#include <QStringList>
#include <QTcpServer>

#include <vector>

namespace tillora::escpos {

/// What one connection brought: its bytes, their decoding, the PNG files written.
struct PeerConnection
{
    QByteArray bytes;
    DecodeResult decoded;
    QStringList files;
    bool dropped = false; ///< the peer cut it (Drop)
    bool finished = false;
};

/// A receipt printer on 127.0.0.1 for tests and the local run: takes each connection's bytes
/// until the sender closes, decodes them (escposdecoder.h) and, when an output folder is set,
/// writes every ticket there as ticket-NNN.png, at the size the printer prints it. It can be scripted to refuse, drop
/// or never answer a connection.
class EscPosPeer : public QObject
{
    Q_OBJECT

public:
    enum class Behaviour {
        Accept, ///< take tickets
        Refuse, ///< stop listening: connections are refused (the port stays held)
        Drop,   ///< accept, read `dropAfter` bytes, then cut the connection
        Stall,  ///< keep the port but answer no handshake: a connection times out
    };

    explicit EscPosPeer(QObject *parent = nullptr);
    ~EscPosPeer() override;

    /// Listens on 127.0.0.1 (port 0: a free one).
    bool listen(quint16 port = 0);
    [[nodiscard]] quint16 port() const { return m_port; }
    void setOutputDir(const QString &dir) { m_outputDir = dir; }
    bool setBehaviour(Behaviour behaviour, qsizetype dropAfter = 0);

    [[nodiscard]] const QList<PeerConnection> &connections() const { return m_connections; }
    [[nodiscard]] int ticketCount() const { return m_tickets; }

Q_SIGNALS:
    /// The connection at `index` of connections() is over and decoded.
    void connectionFinished(int index);

private:
    void onNewConnection();
    void finish(int index);
    bool holdPort();
    bool refuse();
    bool stall();
    void release();

    QTcpServer m_server;
    quint16 m_port = 0;
    QString m_outputDir;
    Behaviour m_behaviour = Behaviour::Accept;
    qsizetype m_dropAfter = 0;
    QList<PeerConnection> m_connections;
    int m_tickets = 0;
    // Refuse: a socket bound to the port without listening, so the port stays ours and every
    // connect is answered with a reset. Stall: a listener with no room in its queue, and the
    // connections that fill it.
    int m_portHolder = -1;
    std::vector<int> m_stallFillers;
};

} // namespace tillora::escpos
