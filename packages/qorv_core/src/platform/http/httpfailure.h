#pragma once

#include "httpresponse.h"

#include <QString>

#include <optional>

namespace qorv {

/// Why a request did not succeed. Every failure of the client is one of these values.
struct HttpFailure
{
    enum class Kind {
        ConnectTimeout, ///< the server was not reached in time
        SendTimeout,    ///< the request body stalled on the way out
        ReceiveTimeout, ///< the server went silent while we waited for (more of) the answer
        Deadline,       ///< the whole exchange took longer than the request's deadline
        BadResponse,    ///< the server answered with a status outside 200..299; `response` holds it
        Cancelled,      ///< the request's cancel token was cancelled
        Connection,     ///< refused, host not found, network unreachable, TLS failure, dropped (also after
                        ///< the request went out: it is never sent twice)
        Other,          ///< anything else: a 2xx whose body cannot be read or decoded, an answer too large,
                        ///< bad input
    };

    Kind kind = Kind::Other;
    /// What happened, in English for developers; never holds the request's address or secrets.
    QString message;
    /// The answer, when the server gave one.
    std::optional<HttpResponse> response;

    /// The kind and the message, as the log shows them: "[receive timeout] ...".
    [[nodiscard]] QString description() const;
    [[nodiscard]] int status() const { return response ? response->status : 0; }
    [[nodiscard]] bool isTimeout() const
    {
        return kind == Kind::ConnectTimeout || kind == Kind::SendTimeout || kind == Kind::ReceiveTimeout
            || kind == Kind::Deadline;
    }
    [[nodiscard]] static QString kindName(Kind kind);
};

} // namespace qorv
