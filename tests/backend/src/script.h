#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

namespace qorv::backend {

/// How a scripted answer misbehaves, for the failures a client must survive.
enum class Fault {
    None,           ///< a well-formed HTTP answer with the script's status and body
    MalformedJson,  ///< a complete HTTP answer whose JSON body is broken
    CutBody,        ///< Content-Length announces the whole body, half of it is sent, then the connection closes
    DropConnection, ///< the connection is closed without a single byte of answer
    HtmlErrorPage,  ///< an HTML error page, as a proxy in front of the back-end sends (status 502 unless set)
    HugeBody,       ///< a valid JSON envelope of at least 10 MiB
    NeverAnswer,    ///< the request is held open without an answer until the client gives up
    /// the request is handled as usual (its change is applied), then the connection is closed
    /// without a single byte of answer
    HandleThenDrop,
    /// the head at once, then the body one byte a second (DripIntervalMs): never silent for long,
    /// never done soon
    DripBody,
    /// a complete answer labelled "Content-Encoding: gzip" whose body is not gzip, so it does not
    /// inflate
    BrokenGzip,
};

/// How long DripBody waits between two bytes.
inline constexpr int DripIntervalMs = 1000;

/// Whether a script's path must equal the request path or only start it.
enum class PathMatch {
    Exact,
    Prefix,
};

/// A scripted answer that takes the place of the built-in one for matching requests.
///
///     backend.addScript(Script::on("GET", "/api/client/page/shift/check-open").status(500).json(J("{...}")));
///
/// The path is compared without the query. A script answers one request unless times() or always()
/// says otherwise; the most recently added matching script wins.
class Script
{
public:
    /// Matches `method` (empty: any method) on exactly `path`.
    static Script on(const QByteArray &method, const QString &path);
    /// Matches `method` (empty: any method) on every path that starts with `prefix`.
    static Script onPrefix(const QByteArray &method, const QString &prefix);

    Script &status(int code);
    /// A JSON body (object or array).
    Script &json(const QJsonValue &body);
    /// A JSON body given as text, sent as it is.
    Script &json(const QByteArray &text);
    /// Any bytes with their content type.
    Script &raw(const QByteArray &body, const QByteArray &contentType);
    Script &header(const QByteArray &name, const QByteArray &value);
    /// Waits `ms` before answering (or misbehaving); other requests are served meanwhile.
    Script &delay(int ms);
    Script &fault(Fault kind);
    /// Answers the next `n` matching requests, then retires.
    Script &times(int n);
    /// Answers every matching request until removed.
    Script &always();

    [[nodiscard]] bool matches(const QByteArray &method, const QString &path) const;
    [[nodiscard]] const QByteArray &method() const { return m_method; }
    [[nodiscard]] const QString &path() const { return m_path; }
    [[nodiscard]] PathMatch pathMatch() const { return m_match; }
    [[nodiscard]] int statusCode() const { return m_status; }
    [[nodiscard]] bool hasStatus() const { return m_hasStatus; }
    [[nodiscard]] const QByteArray &body() const { return m_body; }
    [[nodiscard]] bool hasBody() const { return m_hasBody; }
    [[nodiscard]] const QByteArray &contentType() const { return m_contentType; }
    [[nodiscard]] const QList<QPair<QByteArray, QByteArray>> &headers() const { return m_headers; }
    [[nodiscard]] int delayMs() const { return m_delayMs; }
    [[nodiscard]] Fault faultKind() const { return m_fault; }
    /// Remaining answers; 0 means the script stays.
    [[nodiscard]] int remaining() const { return m_remaining; }
    [[nodiscard]] bool stays() const { return m_remaining == 0; }

private:
    friend class StandInBackend;

    QByteArray m_method;
    QString m_path;
    PathMatch m_match = PathMatch::Exact;
    int m_status = 200;
    bool m_hasStatus = false;
    QByteArray m_body;
    bool m_hasBody = false;
    QByteArray m_contentType = "application/json";
    QList<QPair<QByteArray, QByteArray>> m_headers;
    int m_delayMs = 0;
    Fault m_fault = Fault::None;
    int m_remaining = 1;
};

} // namespace qorv::backend
