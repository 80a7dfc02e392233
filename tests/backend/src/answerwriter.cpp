/*
 * Turns a Reply into HTTP/1.1 bytes on a socket, or breaks the exchange in the way the given Fault
 * asks. send() picks the branch, head() builds the status line and headers, and the body comes
 * from the reply, from someEnvelope() when a fault needs a body to spoil, or from hugeBody() and
 * htmlErrorPage(). The length in the head is whatever the branch passes, which lets a fault
 * announce more than it delivers. A dripped body outlives the call to send(): a timer owned by the
 * socket writes the rest.
 */
#include "answerwriter.h"

#include "envelope.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace qorv::backend {

namespace {
constexpr qint64 kHugeBytes = 10 * 1024 * 1024;

// A body to cut when the answer has none of its own.
QByteArray someEnvelope()
{
    QJsonArray data;
    for (int i = 1; i <= 20; ++i)
        data.append(QJsonObject{{"id", i}, {"name", QStringLiteral("Bản ghi số %1").arg(i)}});
    return QJsonDocument(Envelope::page(data, data.size())).toJson(QJsonDocument::Compact);
}
} // namespace

QByteArray AnswerWriter::head(int status, const QByteArray &contentType, qint64 contentLength,
    const QList<QPair<QByteArray, QByteArray>> &headers)
{
    QByteArray h = "HTTP/1.1 " + QByteArray::number(status) + ' ' + Envelope::reasonPhrase(status) + "\r\n";
    if (!contentType.isEmpty())
        h += "Content-Type: " + contentType + "\r\n";
    // Taken from the caller and not checked against what follows: for a body of 101 bytes CutBody
    // announces 101 and writes 50.
    h += "Content-Length: " + QByteArray::number(contentLength) + "\r\n";
    h += "Connection: keep-alive\r\n";
    for (const auto &header : headers)
        h += header.first + ": " + header.second + "\r\n";
    h += "\r\n";
    return h;
}

void AnswerWriter::send(QTcpSocket *socket, const Reply &reply, Fault fault)
{
    switch (fault) {
    case Fault::NeverAnswer: return; // the connection stays open until the client gives up
    // abort() closes at once and discards unsent data, so no part of the reply goes out. Both
    // faults end the same way here.
    case Fault::DropConnection:
    case Fault::HandleThenDrop: socket->abort(); return;
    case Fault::DripBody: {
        const QByteArray body = reply.body.isEmpty() ? someEnvelope() : reply.body;
        socket->write(head(reply.status, reply.contentType, body.size(), reply.headers));
        socket->flush();
        drip(socket, body);
        return;
    }
    case Fault::BrokenGzip: {
        // The body as it is, under a label that says it is compressed.
        const QByteArray body = reply.body.isEmpty() ? someEnvelope() : reply.body;
        auto headers = reply.headers;
        headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
        socket->write(head(reply.status, reply.contentType, body.size(), headers) + body);
        return;
    }
    case Fault::CutBody: {
        const QByteArray body = reply.body.isEmpty() ? someEnvelope() : reply.body;
        socket->write(head(reply.status, reply.contentType, body.size(), reply.headers));
        socket->write(body.left(body.size() / 2));
        socket->disconnectFromHost(); // closes once the half is written
        return;
    }
    case Fault::MalformedJson: {
        QByteArray body = reply.body.isEmpty() ? someEnvelope() : reply.body;
        // The length is taken after the cut, so unlike with CutBody the transfer completes and the
        // damage shows in the JSON parser. A 200-byte object becomes its first 100 bytes; a body
        // under 4 bytes is swapped for a fixed 13-byte fragment.
        body = body.size() >= 4 ? body.left(body.size() / 2) : QByteArray("{\"status\":tru");
        socket->write(head(reply.status, "application/json", body.size(), reply.headers) + body);
        return;
    }
    case Fault::HtmlErrorPage: {
        // A reply of 200 goes out as 502, while a 404 keeps its own status.
        const int status = reply.status >= 400 ? reply.status : 502;
        const QByteArray body = htmlErrorPage(status);
        socket->write(head(status, "text/html; charset=utf-8", body.size(), reply.headers) + body);
        return;
    }
    case Fault::HugeBody: {
        const QByteArray &body = hugeBody();
        socket->write(head(reply.status, "application/json", body.size(), reply.headers));
        socket->write(body);
        return;
    }
    case Fault::None: break;
    }
    // An empty 204 answer passes no content type, and head() then leaves that header out.
    socket->write(head(reply.status, reply.body.isEmpty() && reply.status == 204 ? QByteArray() : reply.contentType,
                      reply.body.size(), reply.headers)
        + reply.body);
}

void AnswerWriter::drip(QTcpSocket *socket, const QByteArray &body)
{
    // The timer belongs to the socket: a client that gives up ends the drip.
    auto *timer = new QTimer(socket);
    // connect() copies the lambda, so the count is shared on the heap: the direct call below sends
    // byte 0 and the timer's copy goes on with byte 1. The tick after the last byte deletes the
    // timer.
    auto sent = std::make_shared<qsizetype>(0);
    const auto next = [socket, timer, body, sent] {
        if (*sent >= body.size()) {
            timer->deleteLater();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
        socket->flush();
    };
    QObject::connect(timer, &QTimer::timeout, socket, next);
    next();
    timer->start(DripIntervalMs);
}

const QByteArray &AnswerWriter::hugeBody()
{
    static const QByteArray body = [] {
        // Records of a plausible size, as a very large product list would be.
        const QString filler = QString(400, QLatin1Char('x'));
        QByteArray out = "{\"message\":[],\"reason\":\"Thành công\",\"status\":true,\"data\":[";
        qint64 n = 0;
        // The size is tested before each record, so the finished body passes 10,485,760 bytes by
        // at most one record and the closing text, and n ends as the number of records.
        while (out.size() < kHugeBytes) {
            if (n > 0)
                out += ',';
            ++n;
            out += QJsonDocument(
                QJsonObject{{"id", n}, {"name", QStringLiteral("Sản phẩm số %1").arg(n)}, {"description", filler}})
                       .toJson(QJsonDocument::Compact);
        }
        out += "],\"count\":" + QByteArray::number(n) + "}";
        return out;
    }();
    return body;
}

QByteArray AnswerWriter::htmlErrorPage(int status)
{
    const QByteArray title = QByteArray::number(status) + ' ' + Envelope::reasonPhrase(status);
    return "<html>\r\n<head><title>" + title + "</title></head>\r\n<body>\r\n<center><h1>" + title
        + "</h1></center>\r\n<hr><center>gateway</center>\r\n</body>\r\n</html>\r\n";
}

} // namespace qorv::backend
