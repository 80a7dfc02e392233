#include "httpclient.h"

#include "contentdecoder.h"
#include "multipartencoder.h"
#include "secretmask.h"
#include "uploaddevice.h"

#include "platform/clock/clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStringDecoder>

#include <QCoroNetworkReply>
#include <QCoroTimer>

#include <optional>

#ifndef TILLORA_USER_AGENT
#define TILLORA_USER_AGENT "Tillora"
#endif

Q_LOGGING_CATEGORY(lcHttp, "qorv.http")

namespace qorv {

namespace {

using Kind = HttpFailure::Kind;

quint64 nextRequestId()
{
    // Unique for the run across every client; all sends happen on the GUI thread.
    static quint64 last = 0;
    return ++last;
}

enum class Phase { Connecting, Sending, Receiving };

} // namespace

/// The state of one exchange in flight, shared by the reply's signal handlers and the coroutine.
struct HttpClient::Exchange
{
    QPointer<QNetworkReply> reply;
    Phase phase = Phase::Connecting;
    bool hasBody = false;
    bool uploadDone = false;
    qint64 uploadTotal = 0; ///< the length of the request body
    bool tooLarge = false;
    int receiveTimeoutMs = 0;
    qint64 maxBytes = 0;
    qint64 lastActivityMs = 0;
    QByteArray body;
    std::optional<Kind> abortKind;
    QString abortMessage;
    ClockTimer connectTimer;
    ClockTimer idleTimer;
    ClockTimer deadlineTimer;

    void stopTimers()
    {
        connectTimer.stop();
        idleTimer.stop();
        deadlineTimer.stop();
    }

    void abort(Kind kind, const QString &message)
    {
        if (abortKind)
            return;
        abortKind = kind;
        abortMessage = message;
        stopTimers();
        // Queued: aborting finishes the reply at once, which resumes the waiting coroutine; that must
        // not happen inside a timer callback or inside the owner's loop over its cancel tokens.
        if (reply)
            QMetaObject::invokeMethod(
                reply,
                [r = reply] {
                    if (r)
                        r->abort();
                },
                Qt::QueuedConnection);
    }

    void armIdle(int ms)
    {
        if (receiveTimeoutMs <= 0 || abortKind)
            return;
        // One timer per silence, not one per chunk: when it fires early it re-arms for the rest.
        idleTimer.start(ms, false, reply, [this] {
            const qint64 silent = Clock::instance().nowMs() - lastActivityMs;
            if (silent < receiveTimeoutMs) {
                armIdle(int(receiveTimeoutMs - silent));
                return;
            }
            if (phase == Phase::Sending)
                abort(Kind::SendTimeout,
                    QStringLiteral("The request body could not be sent for %1 ms").arg(receiveTimeoutMs));
            else
                abort(
                    Kind::ReceiveTimeout, QStringLiteral("No answer from the server for %1 ms").arg(receiveTimeoutMs));
        });
    }

    /// Something moved on the connection; `fromServer` when the server sent something.
    void activity(bool fromServer)
    {
        if (abortKind)
            return;
        lastActivityMs = Clock::instance().nowMs();
        if (phase == Phase::Connecting) {
            connectTimer.stop();
            phase = Phase::Sending;
            armIdle(receiveTimeoutMs);
        }
        if (phase == Phase::Sending && (fromServer || uploadDone || !hasBody))
            phase = Phase::Receiving;
    }

    void readAvailable()
    {
        if (!reply || !reply->isOpen())
            return;
        const QByteArray chunk = reply->readAll();
        if (tooLarge || chunk.isEmpty())
            return;
        if (body.size() + chunk.size() > maxBytes) {
            markTooLarge();
            return;
        }
        body.append(chunk);
    }

    void markTooLarge()
    {
        if (tooLarge)
            return;
        tooLarge = true;
        body.clear();
        abort(Kind::Other, QStringLiteral("The answer is larger than %1 bytes").arg(maxBytes));
    }
};

namespace {

bool validHeaderName(const QByteArray &name)
{
    if (name.isEmpty())
        return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
        if (!ok)
            return false;
    }
    return true;
}

bool validHeaderValue(const QByteArray &value)
{
    // A line break would let a value start a header (or a body) of its own.
    return !value.contains('\r') && !value.contains('\n') && !value.contains('\0');
}

QString mediaType(const QString &contentType)
{
    return contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
}

bool isJsonContentType(const QString &contentType)
{
    const QString type = mediaType(contentType);
    return type == QLatin1String("application/json") || type == QLatin1String("text/json")
        || type.endsWith(QLatin1String("+json"));
}

/// Parses any JSON value; Qt's document parser takes only objects and arrays, so scalars go
/// through a one-element array.
bool parseJson(const QByteArray &raw, QJsonValue *out, QString *error)
{
    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(raw, &pe);
    if (pe.error == QJsonParseError::NoError && (doc.isObject() || doc.isArray())) {
        *out = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
        return true;
    }
    QJsonParseError pe2{};
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + raw + ']', &pe2);
    if (pe2.error == QJsonParseError::NoError && wrapped.array().size() == 1) {
        *out = wrapped.array().at(0);
        return true;
    }
    *error = QStringLiteral("%1 at offset %2").arg(pe.errorString()).arg(pe.offset);
    return false;
}

QString decodeText(const QByteArray &raw, const QString &contentType)
{
    static const QRegularExpression charsetRe(
        QStringLiteral("charset\\s*=\\s*\"?([A-Za-z0-9_.:-]+)"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = charsetRe.match(contentType);
    if (m.hasMatch()) {
        QStringDecoder decoder(m.captured(1).toLatin1().constData());
        if (decoder.isValid())
            return decoder(raw);
    }
    return QString::fromUtf8(raw);
}

/// Decodes the body; false (body kept as text) when it says JSON and does not parse.
bool decodeBody(HttpResponse &r, QString *error)
{
    if (r.raw.trimmed().isEmpty()) {
        r.bodyKind = HttpResponse::BodyKind::None;
        return true;
    }
    const QString contentType = r.headerValue(QStringLiteral("Content-Type"));
    if (isJsonContentType(contentType)) {
        QJsonValue v;
        if (parseJson(r.raw, &v, error)) {
            r.bodyKind = HttpResponse::BodyKind::Json;
            r.json = v;
            return true;
        }
        r.bodyKind = HttpResponse::BodyKind::Text;
        r.text = decodeText(r.raw, contentType);
        return false;
    }
    r.bodyKind = HttpResponse::BodyKind::Text;
    r.text = decodeText(r.raw, contentType);
    return true;
}

HttpResponse readResponse(QNetworkReply *reply, QByteArray raw)
{
    HttpResponse r;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.reasonPhrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const auto pairs = reply->rawHeaderPairs();
    for (const auto &p : pairs) {
        // The network layer joins repeated Set-Cookie headers with line breaks.
        QStringList values;
        for (const QByteArray &v : p.second.split('\n'))
            values.append(QString::fromUtf8(v));
        r.headers.append({QString::fromLatin1(p.first), values});
    }
    r.raw = std::move(raw);
    return r;
}

/// Errors of the transport, as opposed to the network layer's names for HTTP statuses.
bool isTransportError(QNetworkReply::NetworkError e)
{
    const int code = int(e);
    return (code >= 1 && code <= 199) || e == QNetworkReply::ProtocolUnknownError
        || e == QNetworkReply::ProtocolFailure;
}

/// Qt's own text with the address replaced by its masked form (its texts can quote the URL).
QString transportMessage(QNetworkReply *reply)
{
    QString text = reply->errorString();
    const QUrl url = reply->url();
    const QString masked = SecretMask::maskUrl(url).toString();
    const QString forms[]
        = {url.toString(), url.toString(QUrl::FullyEncoded), url.toDisplayString(), url.toString(QUrl::RemoveQuery)};
    for (const QString &form : forms) {
        if (!form.isEmpty())
            text.replace(form, masked);
    }
    const char *key = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
    return key ? QStringLiteral("%1: %2").arg(QLatin1String(key), text) : text;
}

Kind timeoutKindFor(Phase phase)
{
    switch (phase) {
    case Phase::Connecting: return Kind::ConnectTimeout;
    case Phase::Sending: return Kind::SendTimeout;
    case Phase::Receiving: break;
    }
    return Kind::ReceiveTimeout;
}

HttpFailure failure(Kind kind, const QString &message, std::optional<HttpResponse> response = std::nullopt)
{
    HttpFailure f;
    f.kind = kind;
    f.message = message;
    f.response = std::move(response);
    return f;
}

HttpFailure cancelledFailure(const QString &reason)
{
    return failure(Kind::Cancelled, reason.isEmpty() ? QStringLiteral("The request was cancelled") : reason);
}

/// The body of a request that may change state, as a device that cannot be rewound. A JSON body
/// goes as its bytes; a form goes encoded with its own Content-Type; no body is an empty upload.
std::unique_ptr<UploadDevice> uploadFor(const HttpBody &body, QNetworkRequest *net, QString *error)
{
    if (body.kind() == HttpBody::Kind::Multipart) {
        const QByteArray boundary = MultipartEncoder::newBoundary();
        auto upload = MultipartEncoder::encode(body.multipartValue(), boundary, error);
        if (upload)
            net->setRawHeader("Content-Type", MultipartEncoder::contentType(boundary));
        return upload;
    }
    auto upload = std::make_unique<UploadDevice>();
    upload->appendBytes(body.encodedJson());
    upload->open(QIODevice::ReadOnly);
    return upload;
}

} // namespace

HttpClient::HttpClient(QObject *parent)
    : QObject(parent)
    , m_nam(new QNetworkAccessManager(this))
{
    // The client has its own time-outs; the network layer's transfer time-out stays off.
    m_nam->setTransferTimeout(0);
}

HttpClient::~HttpClient()
{
    // End what is still in flight while the interceptors are alive: each ends as Cancelled.
    const auto replies = m_inFlight;
    for (QNetworkReply *reply : replies) {
        if (m_inFlight.contains(reply))
            reply->abort();
    }
}

void HttpClient::addInterceptor(std::shared_ptr<HttpInterceptor> interceptor)
{
    if (interceptor)
        m_interceptors.push_back(std::move(interceptor));
}

void HttpClient::removeInterceptor(const std::shared_ptr<HttpInterceptor> &interceptor)
{
    std::erase(m_interceptors, interceptor);
}

void HttpClient::notifyRequest(const HttpRequest &request)
{
    const auto hooks = m_interceptors; // a hook may add or remove interceptors
    for (const auto &hook : hooks) {
        try {
            hook->onRequest(request);
        } catch (...) {
            qCWarning(lcHttp) << "An interceptor failed in onRequest; the request goes on";
        }
    }
}

void HttpClient::notifyResponse(const HttpRequest &request, const HttpResponse &response)
{
    const auto hooks = m_interceptors;
    for (const auto &hook : hooks) {
        try {
            hook->onResponse(request, response);
        } catch (...) {
            qCWarning(lcHttp) << "An interceptor failed in onResponse; the response goes on";
        }
    }
}

void HttpClient::notifyError(const HttpRequest &request, const HttpFailure &failure)
{
    const auto hooks = m_interceptors;
    for (const auto &hook : hooks) {
        try {
            hook->onError(request, failure);
        } catch (...) {
            qCWarning(lcHttp) << "An interceptor failed in onError; the failure goes on";
        }
    }
}

HttpResult HttpClient::fail(const HttpRequest &request, HttpFailure f)
{
    if (f.kind == Kind::Cancelled)
        qCDebug(lcHttp) << "request" << request.id << f.description();
    else
        qCWarning(lcHttp) << "request" << request.id << httpMethodName(request.method).constData() << f.description();
    notifyError(request, f);
    return HttpResult(std::move(f), request.id);
}

QString HttpClient::userAgent()
{
    return QStringLiteral(TILLORA_USER_AGENT);
}

QCoro::Task<HttpResult> HttpClient::send(HttpRequest request)
{
    request.id = nextRequestId();
    // Who asks, in the interface's language, unless the caller says otherwise; added here so that
    // the interceptors see them as they go on the wire.
    if (!request.hasHeader(QStringLiteral("Accept-Language")))
        request.headers.append({QStringLiteral("Accept-Language"), QStringLiteral("vi")});
    if (!request.hasHeader(QStringLiteral("User-Agent")))
        request.headers.append({QStringLiteral("User-Agent"), userAgent()});
    // Named here, so the network layer leaves compressed bodies to ContentDecoder.
    if (!request.hasHeader(QStringLiteral("Accept-Encoding")))
        request.headers.append({QStringLiteral("Accept-Encoding"), ContentDecoder::AcceptEncoding});
    notifyRequest(request);

    if (request.cancelToken && request.cancelToken->isCancelled())
        co_return fail(request, cancelledFailure(request.cancelToken->reason()));

    const QUrl url = request.fullUrl();
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        co_return fail(
            request, failure(Kind::Other, QStringLiteral("The address is not a valid http or https address")));

    QNetworkRequest net(url);
    // A 3xx reaches the caller as it is: the request framework reports it, and following it could
    // carry the Authorization header to another host.
    net.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // No cookie store: each request carries exactly the headers its caller gave.
    net.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    net.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    net.setTransferTimeout(0);

    for (const auto &h : request.sentHeaders()) {
        const QByteArray name = h.first.toLatin1();
        const QByteArray value = h.second.toUtf8();
        if (!validHeaderName(name) || !validHeaderValue(value))
            co_return fail(request, failure(Kind::Other, QStringLiteral("A header has an invalid name or value")));
        net.setRawHeader(name, value);
    }

    const QByteArray verb = httpMethodName(request.method);
    QNetworkReply *reply = nullptr;
    qint64 uploadTotal = 0;
    if (request.method == HttpMethod::Get && request.body.kind() != HttpBody::Kind::Multipart) {
        // A GET changes nothing, so the network layer may send it again on a new connection.
        const QByteArray data = request.body.encodedJson();
        uploadTotal = data.size();
        reply = data.isEmpty() ? m_nam->get(net) : m_nam->sendCustomRequest(net, verb, data);
    } else {
        QString error;
        std::unique_ptr<UploadDevice> upload = uploadFor(request.body, &net, &error);
        if (!upload)
            co_return fail(request, failure(Kind::Other, error));
        uploadTotal = upload->totalBytes();
        // Not buffered, so the body cannot be rewound and the request is never sent twice.
        net.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        net.setHeader(QNetworkRequest::ContentLengthHeader, uploadTotal);
        reply = m_nam->sendCustomRequest(net, verb, upload.get());
        upload.release()->setParent(reply);
    }

    m_inFlight.insert(reply);
    auto ex = std::make_shared<Exchange>();
    ex->reply = reply;
    ex->hasBody = uploadTotal > 0;
    ex->uploadTotal = uploadTotal;
    ex->receiveTimeoutMs = request.receiveTimeoutMs;
    ex->maxBytes = m_maxBodyBytes;
    ex->lastActivityMs = Clock::instance().nowMs();

    connect(reply, &QNetworkReply::requestSent, reply, [ex] { ex->activity(false); });
    connect(reply, &QNetworkReply::uploadProgress, reply, [ex](qint64 sent, qint64) {
        // For a streamed body the network layer reports as total what it has read so far; the
        // client knows the real length.
        if (ex->uploadTotal > 0 && sent >= ex->uploadTotal)
            ex->uploadDone = true;
        if (sent > 0)
            ex->activity(false);
    });
    connect(reply, &QNetworkReply::metaDataChanged, reply, [ex, reply] {
        ex->activity(true);
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > ex->maxBytes)
            ex->markTooLarge();
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, [ex](qint64 received, qint64 total) {
        if (received > 0)
            ex->activity(true);
        if (total > ex->maxBytes)
            ex->markTooLarge();
    });
    connect(reply, &QIODevice::readyRead, reply, [ex] {
        ex->activity(true);
        ex->readAvailable();
    });
#if QT_CONFIG(ssl)
    connect(reply, &QNetworkReply::encrypted, reply, [ex] { ex->activity(false); });
#endif
    if (request.cancelToken) {
        connect(request.cancelToken.get(), &CancelToken::cancelled, reply,
            [ex](const QString &reason) { ex->abort(Kind::Cancelled, cancelledFailure(reason).message); });
    }
    if (request.connectTimeoutMs > 0) {
        const int ms = request.connectTimeoutMs;
        ex->connectTimer.start(ms, false, reply, [ex = ex.get(), ms] {
            ex->abort(Kind::ConnectTimeout, QStringLiteral("The server was not reached within %1 ms").arg(ms));
        });
    }
    if (request.deadlineMs > 0) {
        const int ms = request.deadlineMs;
        ex->deadlineTimer.start(ms, false, reply, [ex = ex.get(), ms] {
            ex->abort(Kind::Deadline, QStringLiteral("The exchange did not end within %1 ms").arg(ms));
        });
    }

    const QPointer<HttpClient> self(this);
    // Resumes right inside the reply's finished signal, so the client (even one being destroyed)
    // reads the reply while it exists.
    co_await reply;
    if (!self) // cannot happen while the destructor aborts what is in flight; kept as a guard
        co_return HttpResult(cancelledFailure(QStringLiteral("The HTTP client was closed")), request.id);
    HttpResult result = finish(request, reply, *ex);
    // The caller's code runs on a later turn, outside the network layer's signal.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    co_return result;
}

HttpResult HttpClient::finish(const HttpRequest &request, QNetworkReply *reply, Exchange &ex)
{
    m_inFlight.remove(reply);
    ex.stopTimers();
    reply->deleteLater();
    if (!ex.tooLarge)
        ex.readAvailable();

    const QNetworkReply::NetworkError error = reply->error();
    if (ex.tooLarge)
        return fail(request, failure(Kind::Other, ex.abortMessage));
    if (ex.abortKind && error == QNetworkReply::OperationCanceledError)
        return fail(request, failure(*ex.abortKind, ex.abortMessage));

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (isTransportError(error) || status <= 0) {
        switch (error) {
        case QNetworkReply::OperationCanceledError:
            return fail(request, cancelledFailure(QStringLiteral("The request was aborted")));
        case QNetworkReply::TimeoutError:
            return fail(request, failure(timeoutKindFor(ex.phase), transportMessage(reply)));
        case QNetworkReply::NoError:
            return fail(request, failure(Kind::Other, QStringLiteral("The answer carried no HTTP status")));
        case QNetworkReply::ContentReSendError:
            // The connection closed after the request went out and before the answer began. The
            // server may have acted on it, so it is not sent again: a dropped connection.
            return fail(request,
                failure(Kind::Connection,
                    QStringLiteral("The connection closed before the answer began; the request is not sent again")));
        case QNetworkReply::ProtocolUnknownError:
        case QNetworkReply::ProtocolFailure:
        case QNetworkReply::TooManyRedirectsError:
        case QNetworkReply::InsecureRedirectError: return fail(request, failure(Kind::Other, transportMessage(reply)));
        default:
            return fail(
                request, failure(isTransportError(error) ? Kind::Connection : Kind::Other, transportMessage(reply)));
        }
    }

    HttpResponse response = readResponse(reply, std::move(ex.body));
    // The body as the server meant it; what cannot be read stays as it came, undecoded.
    // (Outside 2xx the network layer reports the status itself as an error.)
    const bool success = status >= 200 && status <= 299;
    QString unreadable;
    QByteArray decoded;
    if (success && error != QNetworkReply::NoError)
        unreadable = transportMessage(reply);
    else if (ContentDecoder::decode(response.header(QStringLiteral("Content-Encoding")).join(QLatin1String(", ")),
                 response.raw, m_maxBodyBytes, &decoded, &unreadable))
        response.raw = std::move(decoded);
    QString parseError;
    const bool parsed = !unreadable.isEmpty() || decodeBody(response, &parseError);
    if (!success) {
        const QString message
            = QStringLiteral("The server answered with status %1 %2").arg(status).arg(response.reasonPhrase);
        return fail(request, failure(Kind::BadResponse, message.trimmed(), std::move(response)));
    }
    if (!unreadable.isEmpty()) {
        // A success whose body cannot be read (a compressed body that does not inflate): what
        // arrived is not the answer, so it must not pass for an empty or a shorter one.
        return fail(request,
            failure(
                Kind::Other, QStringLiteral("The answer could not be read: %1").arg(unreadable), std::move(response)));
    }
    if (!parsed) {
        return fail(request,
            failure(Kind::Other, QStringLiteral("The answer says it is JSON but does not parse: %1").arg(parseError),
                std::move(response)));
    }
    notifyResponse(request, response);
    return HttpResult(std::move(response), request.id);
}

} // namespace qorv
