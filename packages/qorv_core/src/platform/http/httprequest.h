#pragma once

#include "canceltoken.h"
#include "httpbody.h"
#include "httpmethod.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <memory>

namespace qorv {

/// One request as the caller describes it. The client fills `id` when it sends it.
struct HttpRequest
{
    static constexpr int DefaultTimeoutMs = 15000;
    static constexpr int DefaultDeadlineMs = 60000;

    HttpMethod method = HttpMethod::Get;
    /// The full address (scheme, host, path); `query` is appended to it.
    QUrl url;
    /// Sent as given, in this order; a name given twice is sent once with the values joined by ", ".
    QList<QPair<QString, QString>> headers;
    /// Query parameters, encoded by HttpQuery's rule.
    QJsonObject query;
    HttpBody body;
    /// Time allowed to reach the server; 0 or less waits without limit.
    int connectTimeoutMs = DefaultTimeoutMs;
    /// Longest silence allowed once connected, while sending and while receiving; 0 or less: no limit.
    int receiveTimeoutMs = DefaultTimeoutMs;
    /// Longest time the whole exchange may take, from the send to the last byte of the answer, so
    /// that an answer trickling in just fast enough to beat the receive time-out still ends;
    /// 0 or less: no limit.
    int deadlineMs = DefaultDeadlineMs;
    /// Optional; cancelling it ends the request as a Cancelled failure.
    std::shared_ptr<CancelToken> cancelToken;
    /// Unique in the run, set by HttpClient::send; what the interceptors tell exchanges apart by.
    quint64 id = 0;

    /// `url` with the encoded query parameters.
    [[nodiscard]] QUrl fullUrl() const;
    /// The headers as the client sends them: a repeated name once with its values joined by ", ",
    /// "Content-Type: application/json" added for a JSON body that names no type, and for a
    /// multipart body no Content-Type (the form brings its own, with its boundary).
    [[nodiscard]] QList<QPair<QString, QString>> sentHeaders() const;
    /// The value of the header `name` (letter case ignored), empty when absent.
    [[nodiscard]] QString header(const QString &name) const;
    [[nodiscard]] bool hasHeader(const QString &name) const;
};

} // namespace qorv
