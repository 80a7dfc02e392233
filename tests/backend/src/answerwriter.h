#pragma once

#include "reply.h"
#include "script.h"

class QTcpSocket;

namespace qorv::backend {

/// Writes an answer onto the connection as HTTP/1.1, or misbehaves on it as a fault says.
class AnswerWriter
{
public:
    static void send(QTcpSocket *socket, const Reply &reply, Fault fault);

    /// A valid JSON page envelope of at least `minBytes` (10 MiB by default), made once.
    [[nodiscard]] static const QByteArray &hugeBody();
    [[nodiscard]] static QByteArray htmlErrorPage(int status);

private:
    static void drip(QTcpSocket *socket, const QByteArray &body);
    static QByteArray head(int status, const QByteArray &contentType, qint64 contentLength,
        const QList<QPair<QByteArray, QByteArray>> &headers);
};

} // namespace qorv::backend
