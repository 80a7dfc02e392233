#include "backendserver.h"

#include <QHttpServerRequest>
#include <QTcpSocket>

namespace qorv::backend {

BackendServer::BackendServer(RequestCallback callback, QObject *parent)
    : QAbstractHttpServer(parent)
    , m_callback(std::move(callback))
{
}

bool BackendServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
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
