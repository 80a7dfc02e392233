/*
 * Hands each parsed request and its socket to one callback until shutDown clears it, after which
 * handleRequest aborts whatever socket still brings a request.
 */
#include "backendserver.h"

#include <QHttpServerRequest>
#include <QTcpServer>
#include <QTcpSocket>

namespace qorv::backend {

BackendServer::BackendServer(RequestCallback callback, QObject *parent)
    : QAbstractHttpServer(parent)
    , m_callback(std::move(callback))
{
}

void BackendServer::shutDown()
{
    // Cleared before the sockets are closed, so that a request arriving during the shutdown finds
    // no callback and is aborted in handleRequest.
    m_callback = nullptr;
    for (QTcpServer *server : servers()) {
        server->close();
        for (QTcpSocket *socket : server->findChildren<QTcpSocket *>())
            socket->abort();
    }
}

bool BackendServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    if (!m_callback) {
        socket->abort();
        return true;
    }
    m_callback(request, socket);
    return true;
}

void BackendServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Not reached: handleRequest takes every request. Kept an answer, not a hang.
    Q_UNUSED(request);
    socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
}

} // namespace qorv::backend
