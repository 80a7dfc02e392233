/*
 * Finds the handler for a method and a path. Patterns are cut into segments once, when they are
 * added; a request path is cut the same way, then decoded segment by segment and compared with the
 * routes in the order they were added. The first route that fits both path and method wins. The
 * match returned points at the handler inside the table, so it must be used before routes are
 * added or removed.
 */
#include "routetable.h"

#include <QUrl>

namespace qorv::backend {

namespace {
// Empty parts are dropped, so "/a//b" and "/a/b" give the same two segments.
QStringList splitPath(const QString &path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

bool isPlaceholder(const QString &segment)
{
    return segment.size() > 2 && segment.startsWith(QLatin1Char('{')) && segment.endsWith(QLatin1Char('}'));
}

// "{*name}" takes any one segment (a barcode, say); "{name}" decimal digits only.
bool isTextPlaceholder(const QString &segment)
{
    return segment.startsWith(QLatin1String("{*"));
}

// At most 18 digits: any such number fits a qint64, so Call::argId() cannot overflow.
bool isDecimal(const QString &s)
{
    if (s.isEmpty() || s.size() > 18)
        return false;
    for (QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}
} // namespace

void RouteTable::add(const QByteArray &method, const QString &pattern, Handler handler)
{
    // Keeps one route per method and pattern. The replacement goes to the end of the list, behind
    // other patterns that match the same path.
    remove(method, pattern);
    m_routes.append(Route{method.toUpper(), pattern, splitPath(pattern), std::move(handler)});
}

bool RouteTable::remove(const QByteArray &method, const QString &pattern)
{
    const QByteArray m = method.toUpper();
    return m_routes.removeIf([&](const Route &r) { return r.method == m && r.pattern == pattern; }) > 0;
}

bool RouteTable::contains(const QByteArray &method, const QString &pattern) const
{
    const QByteArray m = method.toUpper();
    for (const Route &r : m_routes) {
        if (r.method == m && r.pattern == pattern)
            return true;
    }
    return false;
}

bool RouteTable::segmentsMatch(const QStringList &pattern, const QStringList &path, QStringList *args)
{
    if (pattern.size() != path.size())
        return false;
    QStringList found;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (isPlaceholder(pattern[i])) {
            if (isTextPlaceholder(pattern[i]) ? path[i].isEmpty() : !isDecimal(path[i]))
                return false;
            found << path[i];
        } else if (pattern[i] != path[i]) {
            return false;
        }
    }
    *args = found;
    return true;
}

RouteTable::Match RouteTable::match(const QByteArray &method, const QString &path) const
{
    // Split before decoding, as a web server does: an encoded "/" stays inside its segment.
    QStringList segments = splitPath(path);
    for (QString &segment : segments)
        segment = QUrl::fromPercentEncoding(segment.toUtf8());
    Match result;
    // A trailing slash is a different path to the back-end's router: only a pattern written with
    // one takes it.
    const auto trailing = [](const QString &p) { return p.endsWith(QLatin1Char('/')) && p.size() > 1; };
    for (const Route &r : m_routes) {
        if (trailing(r.pattern) != trailing(path))
            continue;
        QStringList args;
        if (!segmentsMatch(r.segments, segments, &args))
            continue;
        // Stored methods are upper case and this one is compared as given, so "get" finds nothing.
        if (r.method == method) {
            result.outcome = Outcome::Found;
            result.handler = &r.handler;
            result.args = args;
            return result;
        }
        // The search goes on, since a later route may take the same path with the right method.
        result.outcome = Outcome::WrongMethod;
    }
    return result;
}

} // namespace qorv::backend
