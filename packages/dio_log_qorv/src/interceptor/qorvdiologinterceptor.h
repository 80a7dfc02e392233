#pragma once

#include "bean/reqoptions.h"
#include "bean/resoptions.h"
#include "utils/logpoolmanager.h"

#include "platform/http/httpinterceptor.h"

#include <QPointer>

namespace qorv {

/// Records every request, response and failure of the client it is added to into a log pool.
/// It only reads: the exchange goes on unchanged. What it records is masked (SecretMask): the
/// Authorization header keeps only its scheme, cookies only their names, secret members of
/// bodies, query parameters, form fields and headers (API keys among them) read "***", and text
/// bodies, strings and messages are masked as text ("password=***", "Bearer ***"). Without a
/// pool it records nothing.
class QORVDioLogInterceptor : public HttpInterceptor
{
public:
    explicit QORVDioLogInterceptor(LogPoolManager *pool = nullptr);

    void onRequest(const HttpRequest &request) override;
    void onResponse(const HttpRequest &request, const HttpResponse &response) override;
    /// Records the failure, then the answer it carries, if any.
    void onError(const HttpRequest &request, const HttpFailure &failure) override;
    void saveResponse(const HttpRequest &request, const HttpResponse &response);

    /// The masked records, as the pool receives them.
    [[nodiscard]] static ReqOptions recordRequest(const HttpRequest &request, const QDateTime &at);
    [[nodiscard]] static ResOptions recordResponse(
        const HttpRequest &request, const HttpResponse &response, const QDateTime &at);

private:
    QPointer<LogPoolManager> m_pool;
};

} // namespace qorv
