#include "httprequest.h"

#include "httpquery.h"

namespace qorv {

QUrl HttpRequest::fullUrl() const
{
    return HttpQuery::withParams(url, query);
}

QString HttpRequest::header(const QString &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

bool HttpRequest::hasHeader(const QString &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace qorv
