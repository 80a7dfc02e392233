#pragma once

#include "httpfailure.h"
#include "httpresponse.h"

#include <variant>

namespace qorv {

/// The outcome of HttpClient::send: a 2xx response, or a failure.
class HttpResult
{
public:
    HttpResult(HttpResponse response, quint64 requestId)
        : m_value(std::move(response))
        , m_requestId(requestId)
    {
    }
    HttpResult(HttpFailure failure, quint64 requestId)
        : m_value(std::move(failure))
        , m_requestId(requestId)
    {
    }

    [[nodiscard]] bool ok() const { return std::holds_alternative<HttpResponse>(m_value); }
    /// Only when ok().
    [[nodiscard]] const HttpResponse &response() const { return std::get<HttpResponse>(m_value); }
    /// Only when !ok().
    [[nodiscard]] const HttpFailure &failure() const { return std::get<HttpFailure>(m_value); }
    /// The server's answer, successful or not; nullptr when there was none.
    [[nodiscard]] const HttpResponse *anyResponse() const
    {
        if (ok())
            return &response();
        return failure().response ? &*failure().response : nullptr;
    }
    [[nodiscard]] quint64 requestId() const { return m_requestId; }

private:
    std::variant<HttpResponse, HttpFailure> m_value;
    quint64 m_requestId = 0;
};

} // namespace qorv
