#include "escpospeer.h"

#include <QDir>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tillora::escpos {

namespace {

sockaddr_in loopback(quint16 port)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

} // namespace

EscPosPeer::EscPosPeer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &EscPosPeer::onNewConnection);
}

EscPosPeer::~EscPosPeer()
{
    release();
}

bool EscPosPeer::listen(quint16 port)
{
    if (!m_server.listen(QHostAddress::LocalHost, port))
        return false;
    m_port = m_server.serverPort();
    return true;
}

bool EscPosPeer::setBehaviour(Behaviour behaviour, qsizetype dropAfter)
{
    m_dropAfter = dropAfter;
    if (behaviour == m_behaviour)
        return true;
    if (m_behaviour == Behaviour::Stall || m_behaviour == Behaviour::Refuse)
        release();
    m_behaviour = behaviour;
    switch (behaviour) {
    case Behaviour::Accept:
    case Behaviour::Drop: return m_server.isListening() || m_server.listen(QHostAddress::LocalHost, m_port);
    case Behaviour::Refuse: m_server.close(); return refuse();
    case Behaviour::Stall: m_server.close(); return stall();
    }
    return false;
}

// A closed port could be taken by any other process's listener (or by a client's own local port,
// which then connects to itself), and the refused print would land there. A bound socket that
// never listens keeps the port and makes the kernel answer every handshake with a reset.
bool EscPosPeer::refuse()
{
    return holdPort();
}

bool EscPosPeer::holdPort()
{
    m_portHolder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_portHolder < 0)
        return false;
    const int yes = 1;
    ::setsockopt(m_portHolder, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    const sockaddr_in addr = loopback(m_port);
    if (::bind(m_portHolder, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) != 0) {
        release();
        return false;
    }
    return true;
}

// A listening socket whose accept queue is full drops every further handshake, so a client's
// connect waits for its own time-out: the closest a loopback peer comes to a printer that is
// switched off. The queue is made as small as the kernel allows and filled by our own clients.
bool EscPosPeer::stall()
{
    if (!holdPort() || ::listen(m_portHolder, 0) != 0) {
        release();
        return false;
    }
    const sockaddr_in addr = loopback(m_port);
    for (int i = 0; i < 8; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return false;
        m_stallFillers.push_back(fd);
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) == 0)
            continue;
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, 200) == 0)
            return true; // this one hangs: the queue is full
    }
    return false;
}

void EscPosPeer::release()
{
    for (const int fd : m_stallFillers)
        ::close(fd);
    m_stallFillers.clear();
    if (m_portHolder >= 0)
        ::close(m_portHolder);
    m_portHolder = -1;
}

void EscPosPeer::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        const int index = int(m_connections.size());
        m_connections.append(PeerConnection{});
        socket->setParent(this);
        if (m_behaviour == Behaviour::Drop && m_dropAfter == 0) {
            m_connections[index].dropped = true;
            socket->abort();
            socket->deleteLater();
            finish(index);
            continue;
        }
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, index] {
            PeerConnection &c = m_connections[index];
            if (c.dropped)
                return;
            c.bytes += socket->readAll();
            if (m_behaviour == Behaviour::Drop && c.bytes.size() >= m_dropAfter) {
                c.dropped = true;
                finish(index);
                socket->abort();
                socket->deleteLater();
            }
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket, index] {
            if (m_connections[index].finished || m_connections[index].dropped)
                return;
            m_connections[index].bytes += socket->readAll();
            socket->deleteLater();
            finish(index);
        });
    }
}

void EscPosPeer::finish(int index)
{
    PeerConnection &c = m_connections[index];
    if (c.finished)
        return;
    c.finished = true;
    c.decoded = decodeStream(c.bytes);
    for (const DecodedTicket &t : std::as_const(c.decoded.tickets)) {
        ++m_tickets;
        if (m_outputDir.isEmpty())
            continue;
        const QString file
            = QDir(m_outputDir).filePath(QStringLiteral("ticket-%1.png").arg(m_tickets, 3, 10, QChar(u'0')));
        if (asPrinted(t).save(file, "PNG"))
            c.files.append(file);
    }
    Q_EMIT connectionFinished(index);
}

} // namespace tillora::escpos
