#pragma once
// Test helpers for the HTTP client: running a send to its end, a raw TCP server for answers a
// proper HTTP server never gives (silence, cut bodies, dropped connections) and a port whose
// connections never complete.

#include "platform/http/httpclient.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>

namespace qorv::test {

struct Outcome
{
    std::optional<HttpResult> result;
    int completions = 0;
};

/// Starts `request` and returns where its result will land.
inline std::shared_ptr<Outcome> start(HttpClient &client, HttpRequest request)
{
    auto out = std::make_shared<Outcome>();
    [](HttpClient *c, HttpRequest r, std::shared_ptr<Outcome> o) -> QCoro::Task<> {
        HttpResult res = co_await c->send(std::move(r));
        o->result.emplace(std::move(res));
        ++o->completions;
    }(&client, std::move(request), out);
    return out;
}

/// Sends and waits (at most 20 s of real time, a guard against a hang, not a time-out under test).
inline HttpResult run(HttpClient &client, HttpRequest request)
{
    auto out = start(client, std::move(request));
    if (!QTest::qWaitFor([&] { return out->result.has_value(); }, 20000))
        qFatal("the request never ended");
    return *out->result;
}

/// A TCP server that hands each complete request head to a behaviour of the test.
class RawServer : public QObject
{
public:
    using Behaviour = std::function<void(QTcpSocket *, const QByteArray &head)>;

    explicit RawServer(Behaviour behaviour)
        : m_behaviour(std::move(behaviour))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                ++m_connections;
                auto buffer = std::make_shared<QByteArray>();
                connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                    const bool had = buffer->contains("\r\n\r\n");
                    buffer->append(s->readAll());
                    if (!had && buffer->contains("\r\n\r\n")) {
                        ++m_requests;
                        m_behaviour(s, *buffer);
                    }
                });
            }
        });
    }

    [[nodiscard]] QUrl url(const QString &path = QStringLiteral("/x")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    [[nodiscard]] int requests() const { return m_requests; }
    [[nodiscard]] int connections() const { return m_connections; }
    QTcpServer &server() { return m_server; }

private:
    QTcpServer m_server;
    Behaviour m_behaviour;
    int m_requests = 0;
    int m_connections = 0;
};

/// A loopback port whose accept queue is full, so a new connection never completes.
class BlockedPort
{
public:
    BlockedPort()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(m_fd, 0);
        socklen_t len = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &len);
        m_port = ntohs(a.sin_port);
        m_filler.connectToHost(QHostAddress::LocalHost, m_port);
        m_filler.waitForConnected(2000);
    }
    ~BlockedPort() { ::close(m_fd); }
    BlockedPort(const BlockedPort &) = delete;
    BlockedPort &operator=(const BlockedPort &) = delete;

    [[nodiscard]] QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(m_port)); }

private:
    int m_fd = -1;
    quint16 m_port = 0;
    QTcpSocket m_filler;
};

/// A loopback port that takes connections but never reads from them (a tiny receive buffer), so
/// a large request body stalls on its way out.
class DeafPort
{
public:
    DeafPort()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        int small = 4096;
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(m_fd, 8);
        socklen_t len = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &len);
        m_port = ntohs(a.sin_port);
    }
    ~DeafPort() { ::close(m_fd); }
    DeafPort(const DeafPort &) = delete;
    DeafPort &operator=(const DeafPort &) = delete;

    [[nodiscard]] QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(m_port)); }

private:
    int m_fd = -1;
    quint16 m_port = 0;
};

/// A port nothing listens on.
inline QUrl refusedUrl()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 port = s.serverPort();
    s.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port));
}

} // namespace qorv::test
