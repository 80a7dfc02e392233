#pragma once

#include <QAbstractHttpServer>

#include <functional>

class QTcpSocket;

namespace qorv::backend {

/// The HTTP layer: every parsed request goes to one callback with its socket, so that the
/// stand-in answers any path, on its own time, and can misbehave on the socket itself.
class BackendServer final : public QAbstractHttpServer
{
    Q_OBJECT
public:
    using RequestCallback = std::function<void(const QHttpServerRequest &, QTcpSocket *)>;

    explicit BackendServer(RequestCallback callback, QObject *parent = nullptr);

    /// Stops listening, drops every connection and answers nothing more, so that the server can
    /// be deleted later even from inside its own callback.
    void shutDown();

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    RequestCallback m_callback;
};

} // namespace qorv::backend
