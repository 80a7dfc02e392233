/*
 * Turns a path, method and options into an HttpRequest, awaits the shared client and returns the
 * body, or reports the failure and returns the server's error envelope if there is one. The
 * listener, token provider and time-outs are shared by all requests and read while a request is
 * built or fails, so set them before the calls they should affect. Text for a failure is made
 * separately by failureMessage.
 */
#include "baserequest.h"

#include "controller/basegetxcontroller.h"
#include "env/envswitcher.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

namespace qorv {

Q_LOGGING_CATEGORY(lcRequest, "qorv.request")

namespace {
// QPointer turns null when the controller is destroyed, so errorListener() never returns a
// dangling pointer.
QPointer<BaseGetxController> g_listener;
std::function<QString()> g_tokenProvider;
int g_timeoutMs = BaseRequest::TimeoutMs;
int g_deadlineMs = HttpRequest::DefaultDeadlineMs;

HttpMethod toHttp(RequestMethod m)
{
    switch (m) {
    case RequestMethod::GET: return HttpMethod::Get;
    case RequestMethod::POST: return HttpMethod::Post;
    case RequestMethod::PUT: return HttpMethod::Put;
    case RequestMethod::DELETE: return HttpMethod::Delete;
    }
    // Gives a value outside the cases above a defined result instead of running off the end.
    return HttpMethod::Get;
}

// The body of an answer as a JSON object: decoded JSON, or text that happens to be JSON.
QJsonObject bodyObject(const HttpResponse *r)
{
    if (!r)
        return {};
    if (r->isJson())
        return r->json.toObject();
    // Text that is not a JSON object parses to an empty object, so callers can look up keys
    // without checking first.
    if (r->bodyKind == HttpResponse::BodyKind::Text)
        return QJsonDocument::fromJson(r->text.toUtf8()).object();
    return {};
}
} // namespace

HttpClient &BaseRequest::client()
{
    // Held by pointer and not deleted here, so the client is not destroyed with the other statics
    // at exit.
    static HttpClient *client = new HttpClient; // one client for the run
    return *client;
}

void BaseRequest::addInterceptor(std::shared_ptr<HttpInterceptor> interceptor)
{
    client().addInterceptor(std::move(interceptor));
}

void BaseRequest::setErrorListener(BaseGetxController *controller)
{
    g_listener = controller;
}

BaseGetxController *BaseRequest::errorListener()
{
    return g_listener;
}

void BaseRequest::setTimeoutMs(int ms)
{
    g_timeoutMs = ms;
}

void BaseRequest::setDeadlineMs(int ms)
{
    g_deadlineMs = ms;
}

void BaseRequest::setTokenProvider(std::function<QString()> provider)
{
    g_tokenProvider = std::move(provider);
}

QString BaseRequest::platformName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#elif defined(Q_OS_ANDROID)
    return QStringLiteral("android");
#elif defined(Q_OS_IOS)
    return QStringLiteral("ios");
#else
    return QStringLiteral("linux");
#endif
}

QList<QPair<QString, QString>> BaseRequest::getBaseHeaderPOS()
{
    // Asked anew for each request, so a changed token applies from the next one.
    const QString token = g_tokenProvider ? g_tokenProvider() : QString();
    return {{QStringLiteral("Content-Type"), QStringLiteral("application/json")},
        {QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token},
        {QStringLiteral("x-platform"), platformName()}};
}

QCoro::Task<std::optional<QJsonValue>> BaseRequest::sendRequest(
    QString path, RequestMethod method, QPointer<BaseGetxController> controller, RequestOptions options)
{
    HttpRequest request;
    request.method = toHttp(method);
    request.url = QUrl(options.urlOther.isEmpty() ? EnvSwitcher::baseUrl() + path : options.urlOther);
    request.headers = options.headersUrlOther ? *options.headersUrlOther : getBaseHeaderPOS();
    request.connectTimeoutMs = g_timeoutMs;
    request.receiveTimeoutMs = g_timeoutMs;
    request.deadlineMs = g_deadlineMs;
    request.cancelToken = CancelToken::create();
    if (controller)
        controller->addCancelToken(request.cancelToken);
    // PUT and DELETE take the else branch, so their data goes into the body.
    if (method == RequestMethod::GET || (method == RequestMethod::POST && options.isQueryParametersPost))
        request.query = options.jsonMap.query();
    else
        request.body = options.jsonMap.body();

    // The request is moved into send() below, but the same token is needed afterwards to
    // deregister it.
    const std::shared_ptr<CancelToken> token = request.cancelToken;
    const HttpResult result = co_await client().send(std::move(request));
    // The controller may have been destroyed during the wait, so the pointer is tested again.
    if (controller)
        controller->dropCancelToken(token);
    if (result.ok())
        co_return result.response().body();

    const HttpFailure &failure = result.failure();
    // A cancelled request is only kept out of the log; it still reaches the error function or
    // listener below.
    if (failure.kind != HttpFailure::Kind::Cancelled)
        qCWarning(lcRequest) << "request failed:" << path << failure.description();
    if (options.functionError) {
        if (*options.functionError)
            (*options.functionError)();
    } else if (BaseGetxController *reporter = controller ? controller.data() : g_listener.data()) {
        // The shared listener steps in when no controller was given, and also when the given one
        // was destroyed during the wait.
        reporter->onRequestFailure(failure);
    }
    co_return catchErrorBEPos(failure);
}

// Judges the body alone, not the HTTP status. A JSON object with status false and reason "X" comes
// back whole, while status "false" as a string gives nothing.
std::optional<QJsonValue> BaseRequest::catchErrorBEPos(const HttpFailure &failure)
{
    if (!failure.response || !failure.response->isJson() || !failure.response->json.isObject())
        return std::nullopt;
    const QJsonObject body = failure.response->json.toObject();
    const QJsonValue status = body.value(QLatin1String("status"));
    // The envelope must read as an envelope; its status must not be true.
    if (!status.isUndefined() && !status.isNull() && !status.isBool())
        return std::nullopt;
    const QJsonValue reason = body.value(QLatin1String("reason"));
    if (!reason.isUndefined() && !reason.isNull() && !reason.isString())
        return std::nullopt;
    const QJsonValue message = body.value(QLatin1String("message"));
    if (!message.isUndefined() && !message.isNull() && !message.isArray())
        return std::nullopt;
    // A missing or null status counts as false, so even an empty object passes as an error
    // envelope.
    if (status.toBool())
        return std::nullopt;
    return QJsonValue(body);
}

// A "message" that is not a string reads as empty and ends in the general server error. The result
// can be finished text or a translation key, so callers must handle both.
QString BaseRequest::getResponseErrorStr(const HttpResponse *response)
{
    const QString message = bodyObject(response).value(QLatin1String("message")).toString();
    if (message == QLatin1String("BAD_CREDENTIALS"))
        return QStringLiteral("Tài khoản hoặc mật khẩu không đúng. Bạn vui lòng kiểm tra lại!");
    if (message == QLatin1String("USER_NOT_FOUND"))
        return QStringLiteral("login_userNotFound");
    return QStringLiteral("error_errorInternalServer");
}

// The order decides the result: cancellation, the body's "Message", time-out, HTTP status, then
// the connection error. A 404 whose body has the Message "Closed" gives "Closed", not
// error_error404. This key is distinct from the lower-case "message" read for a 500.
QString BaseRequest::failureMessage(const HttpFailure &failure)
{
    using Kind = HttpFailure::Kind;
    if (failure.kind == Kind::Cancelled)
        return {};
    const HttpResponse *response = failure.response ? &*failure.response : nullptr;
    const QJsonObject body = bodyObject(response);
    const QJsonValue serverMessage = body.value(QLatin1String("Message"));
    if (!serverMessage.isUndefined() && !serverMessage.isNull()) {
        // Looked at only when "Message" is present, and only the string "177" matches; the number
        // 177 reads as an empty string.
        if (body.value(QLatin1String("ErrorCode")).toString() == QLatin1String("177"))
            return QStringLiteral("error_error177");
        return serverMessage.isString() ? serverMessage.toString() : QStringLiteral("error_errorConnectFailedStr");
    }
    if (failure.isTimeout())
        return QStringLiteral("error_errorConnectTimeOut");
    if (failure.kind == Kind::BadResponse) {
        switch (failure.status()) {
        case 302: return QStringLiteral("error_error302");
        case 400: return QStringLiteral("error_error400");
        case 401: return QStringLiteral("error_error401");
        case 404: return QStringLiteral("error_error404");
        case 500: return getResponseErrorStr(response);
        case 502: return QStringLiteral("error_error502");
        case 503: return QStringLiteral("error_error503");
        default: return QStringLiteral("error_errorInternalServer");
        }
    }
    return QStringLiteral("error_errorConnectFailedStr");
}

} // namespace qorv
