#pragma once

#include "platform/http/httpclient.h"
#include "requestdata.h"
#include "requestmethod.h"

#include <QCoroTask>
#include <QJsonValue>
#include <QPointer>

#include <functional>
#include <optional>

namespace qorv {

class BaseGetxController;

/// Everything one back-end call needs beyond its path and method.
struct RequestOptions
{
    /// GET (and POST with `isQueryParametersPost`): the query; otherwise the JSON body.
    RequestData jsonMap;
    bool isQueryParametersPost = false;
    /// A full address replacing base URL and path (an outside service).
    QString urlOther;
    /// Replaces the default headers entirely.
    std::optional<QList<QPair<QString, QString>>> headersUrlOther;
    /// Called on a failure instead of the failure listener (an empty function keeps it silent).
    std::optional<std::function<void()>> functionError;
};

/// The one request service of the run. Sends a request through the shared HTTP client and
/// returns the decoded JSON answer, the server's error envelope (a map whose status is not
/// true), or nothing. Every failure is reported exactly once: through the caller's error
/// function, or through the failure listener of the controller that started the request.
class BaseRequest
{
public:
    BaseRequest() = default;
    virtual ~BaseRequest() = default;

    QCoro::Task<std::optional<QJsonValue>> sendRequest(
        QString path, RequestMethod method, QPointer<BaseGetxController> controller, RequestOptions options = {});

    /// The server's error envelope carried by a failure, or nothing.
    static std::optional<QJsonValue> catchErrorBEPos(const HttpFailure &failure);
    /// "Content-Type", "Authorization" ("Bearer " + the stored token, or nothing after it),
    /// "x-platform".
    static QList<QPair<QString, QString>> getBaseHeaderPOS();
    static constexpr int TimeoutMs = 15000;
    /// Test hook: the connect and receive time-outs of the requests that follow.
    static void setTimeoutMs(int ms);
    /// Test hook: the overall deadline of the requests that follow (HttpRequest's default otherwise).
    static void setDeadlineMs(int ms);

    /// The translation key (or text) that reports a failure; empty for a cancelled request.
    static QString failureMessage(const HttpFailure &failure);
    /// The text of a 500 answer from its body's "message".
    static QString getResponseErrorStr(const HttpResponse *response);

    /// The controller whose listener reports failures of requests that name no controller of
    /// their own: the most recently initialised one.
    static void setErrorListener(BaseGetxController *controller);
    static BaseGetxController *errorListener();

    /// Where the bearer token comes from (the session's application box).
    static void setTokenProvider(std::function<QString()> provider);

    /// The shared client (made at first use, with the request log interceptors installed).
    static HttpClient &client();
    /// Interceptors installed on the shared client by packages at start-up (the request log).
    static void addInterceptor(std::shared_ptr<HttpInterceptor> interceptor);

    /// The name the back-end expects in "x-platform".
    static QString platformName();
};

} // namespace qorv
