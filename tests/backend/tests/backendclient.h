/*
 * Turns Qt's asynchronous network calls into blocking ones that hand back a plain Answer. The verb
 * helpers go through send, which starts a request and then waits in a local event loop until the
 * reply ends or a limit passes. The token and the transfer timeout are kept in the client and read
 * when a request starts, so a change to them affects later requests only. The waiting needs a
 * running Qt application object.
 */
#pragma once
// Test helper: a small QNetworkAccessManager client that sends one request to the stand-in and
// waits for its end, so tests read like the requests the application sends.
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

struct Answer
{
    int status = 0; ///< 0 when no HTTP answer arrived
    QByteArray body;
    QByteArray contentType;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorString;
    bool finished = false;

    // A body that is not JSON, or whose JSON is not an object, gives an empty object here; isJson
    // tells the two apart.
    [[nodiscard]] QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    [[nodiscard]] bool isJson() const
    {
        QJsonParseError e;
        QJsonDocument::fromJson(body, &e);
        return e.error == QJsonParseError::NoError;
    }
};

class BackendClient
{
public:
    explicit BackendClient(QString baseUrl)
        : m_base(std::move(baseUrl))
    {
    }

    void setToken(const QString &token) { m_token = token; }
    void setTransferTimeout(int ms) { m_timeoutMs = ms; }
    QNetworkAccessManager &nam() { return m_nam; }

    /// Starts a request with the application's default headers; the caller owns the reply.
    QNetworkReply *start(
        const QByteArray &method, const QString &path, const QByteArray &body = {}, const QUrlQuery &query = {})
    {
        QUrl url(m_base + path);
        if (!query.isEmpty())
            url.setQuery(query);
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        request.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
        request.setRawHeader("x-platform", "linux");
        if (m_timeoutMs > 0)
            request.setTransferTimeout(m_timeoutMs);
        return m_nam.sendCustomRequest(request, method, body);
    }

    Answer send(const QByteArray &method, const QString &path, const QByteArray &body = {}, const QUrlQuery &query = {})
    {
        return wait(start(method, path, body, query));
    }
    Answer get(const QString &path, const QUrlQuery &query = {}) { return send("GET", path, {}, query); }
    Answer post(const QString &path, const QByteArray &body) { return send("POST", path, body); }
    Answer put(const QString &path, const QByteArray &body) { return send("PUT", path, body); }

    /// Waits for the reply to end (at most `limitMs`), then reads and deletes it.
    static Answer wait(QNetworkReply *reply, int limitMs = 20000)
    {
        // A reply that has already finished does not emit the signal again, so without this check
        // the loop would run until the limit.
        if (!reply->isFinished()) {
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        Answer a;
        a.finished = reply->isFinished();
        a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A reply closed by an abort, as after a transfer timeout, cannot be read; its body stays
        // empty.
        if (reply->isOpen())
            a.body = reply->readAll();
        a.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        a.error = reply->error();
        a.errorString = reply->errorString();
        // Aborting only after the fields are copied lets a wait that ran out show as finished ==
        // false instead of as a cancelled request.
        if (!a.finished)
            reply->abort();
        reply->deleteLater();
        return a;
    }

private:
    QNetworkAccessManager m_nam;
    QString m_base;
    QString m_token;
    int m_timeoutMs = 0;
};
