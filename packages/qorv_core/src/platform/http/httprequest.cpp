/*
 * Derives what goes on the wire from the fields the caller filled in: the address with its query,
 * and the merged header list. Header names are compared without regard to letter case throughout.
 */
#include "httprequest.h"

#include "httpquery.h"

#include <algorithm>

namespace qorv {

QUrl HttpRequest::fullUrl() const
{
    return HttpQuery::withParams(url, query);
}

QList<QPair<QString, QString>> HttpRequest::sentHeaders() const
{
    const bool multipart = body.kind() == HttpBody::Kind::Multipart;
    QList<QPair<QString, QString>> out;
    for (const auto &h : headers) {
        if (multipart && h.first.compare(QLatin1String("Content-Type"), Qt::CaseInsensitive) == 0)
            continue;
        // The first occurrence fixes the position and the spelling: "Accept: a" followed by
        // "accept: b" becomes "Accept: a, b".
        auto same = std::find_if(
            out.begin(), out.end(), [&](const auto &e) { return e.first.compare(h.first, Qt::CaseInsensitive) == 0; });
        if (same != out.end())
            same->second += QLatin1String(", ") + h.second;
        else
            out.append(h);
    }
    if (body.isJson() && !hasHeader(QStringLiteral("Content-Type")))
        out.append({QStringLiteral("Content-Type"), QStringLiteral("application/json")});
    return out;
}

// Gives the first match alone, not the joined value that sentHeaders builds.
QString HttpRequest::header(const QString &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

// Tells a header given with an empty value from an absent one, which header() cannot.
bool HttpRequest::hasHeader(const QString &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace qorv
