#pragma once

#include "httpfailure.h"
#include "httprequest.h"
#include "httpresponse.h"

namespace qorv {

/// Observes the client's exchanges (the HTTP log is one). Hooks run on the GUI thread in the
/// order the interceptors were added; they see const values, so they cannot change what is sent
/// or returned. For each request: onRequest once, then exactly one of onResponse or onError.
class HttpInterceptor
{
public:
    virtual ~HttpInterceptor() = default;

    virtual void onRequest(const HttpRequest &) { }
    /// A 2xx answer.
    virtual void onResponse(const HttpRequest &, const HttpResponse &) { }
    /// Any failure, including a non-2xx answer (then `failure.response` holds it).
    virtual void onError(const HttpRequest &, const HttpFailure &) { }
};

} // namespace qorv
