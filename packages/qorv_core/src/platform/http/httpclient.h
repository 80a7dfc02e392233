#pragma once

#include "httpinterceptor.h"
#include "httprequest.h"
#include "httpresult.h"

#include <QObject>
#include <QPointer>
#include <QSet>

#include <QCoroTask>

#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace qorv {

/// The application's HTTP client: one QNetworkAccessManager for the run, connect and receive
/// time-outs and an overall deadline on the process clock, cancel tokens, and interceptors that
/// observe every exchange. `send` never throws and never hangs: each request ends in exactly one
/// response or failure. A POST, PUT or DELETE reaches the server at most once: when the connection
/// drops after it went out, it ends as a Connection failure and is not sent again. Redirects are
/// not followed (a 3xx is a BadResponse), no cookies are kept, and TLS uses the platform's normal
/// certificate validation with no way to ignore its errors. Requests carry "Accept-Language: vi"
/// and the application's User-Agent unless the caller gives its own. Compressed answers (gzip,
/// deflate) are inflated by the client; one that does not inflate is a failure, never a success
/// with an empty body.
class HttpClient : public QObject
{
    Q_OBJECT
public:
    /// Answers above this size end as a failure instead of filling memory.
    static constexpr qint64 DefaultMaxBodyBytes = 32LL * 1024 * 1024;

    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    /// "Tillora/<version>", the project's name and version.
    [[nodiscard]] static QString userAgent();

    /// Sends one request. Must be called on the client's thread.
    QCoro::Task<HttpResult> send(HttpRequest request);

    /// Hooks are called in the order added.
    void addInterceptor(std::shared_ptr<HttpInterceptor> interceptor);
    void removeInterceptor(const std::shared_ptr<HttpInterceptor> &interceptor);

    void setMaxBodyBytes(qint64 bytes) { m_maxBodyBytes = bytes; }
    [[nodiscard]] qint64 maxBodyBytes() const { return m_maxBodyBytes; }
    [[nodiscard]] int inFlight() const { return int(m_inFlight.size()); }

private:
    void notifyRequest(const HttpRequest &request);
    void notifyResponse(const HttpRequest &request, const HttpResponse &response);
    void notifyError(const HttpRequest &request, const HttpFailure &failure);
    HttpResult fail(const HttpRequest &request, HttpFailure failure);
    struct Exchange;
    HttpResult finish(const HttpRequest &request, QNetworkReply *reply, Exchange &ex);

    QNetworkAccessManager *m_nam = nullptr; // child, so it goes after the members below
    std::vector<std::shared_ptr<HttpInterceptor>> m_interceptors;
    QSet<QNetworkReply *> m_inFlight;
    qint64 m_maxBodyBytes = DefaultMaxBodyBytes;
};

} // namespace qorv
