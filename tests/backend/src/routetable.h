#pragma once

#include "recordedrequest.h"
#include "reply.h"
#include "session.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace qorv::backend {

/// What a built-in endpoint is given: the request, the values of its pattern's placeholders and,
/// behind the token check, the session of the token.
struct Call
{
    const RecordedRequest &request;
    QStringList args;
    const Session *session = nullptr;

    /// The placeholder at `index` as a number (all placeholders match digits only).
    [[nodiscard]] qint64 argId(int index = 0) const { return args.value(index).toLongLong(); }
};

using Handler = std::function<Reply(const Call &)>;

/// The built-in endpoints by method and path pattern. A pattern is a path whose segments may be
/// "{name}" placeholders, each matching one segment of decimal digits ("/shift/by-id/{id}"), or
/// "{*name}" placeholders, each matching any one non-empty segment, given decoded. Paths are
/// matched as sent (percent-encoded): an encoded "/" stays inside its segment.
class RouteTable
{
public:
    enum class Outcome {
        Found,
        WrongMethod, ///< the path is known, but not with this method
        NotFound,
    };

    struct Match
    {
        Outcome outcome = Outcome::NotFound;
        const Handler *handler = nullptr;
        QStringList args;
    };

    /// Adds or replaces the endpoint of `method` on `pattern`.
    void add(const QByteArray &method, const QString &pattern, Handler handler);
    /// Removes the endpoint; true when there was one.
    bool remove(const QByteArray &method, const QString &pattern);
    [[nodiscard]] Match match(const QByteArray &method, const QString &path) const;
    [[nodiscard]] bool contains(const QByteArray &method, const QString &pattern) const;

private:
    struct Route
    {
        QByteArray method;
        QString pattern;
        QStringList segments;
        Handler handler;
    };
    static bool segmentsMatch(const QStringList &pattern, const QStringList &path, QStringList *args);

    QList<Route> m_routes;
};

} // namespace qorv::backend
