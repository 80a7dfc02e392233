/*
 * Turns a request into the page, size, sort and keyword a list endpoint works with. The values are
 * first gathered into one JSON object, from the query or from the body, so the reading after that
 * is the same for both. A malformed number or body gives nullopt and an error text, while a number
 * out of range is replaced by a usable one.
 */
#include "pagequery.h"

#include <QJsonObject>

namespace qorv::backend {

namespace {
// A number sent as a query text or as JSON; absent or null leaves the default.
bool readNumber(const QJsonValue &v, qint64 *out)
{
    if (v.isUndefined() || v.isNull())
        return true;
    // toInteger keeps the default for a fraction, and the comparison then fails the read: page 1.5
    // leaves 0, and 1.5 != 0. A value of 2.0 passes as 2.
    if (v.isDouble()) {
        *out = v.toInteger(*out);
        return v.toDouble() == double(*out);
    }
    if (v.isString()) {
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return true;
        bool ok = false;
        const qint64 n = s.toLongLong(&ok);
        if (ok)
            *out = n;
        return ok;
    }
    return false;
}
} // namespace

std::optional<PageQuery> PageQuery::fromRequest(const RecordedRequest &request, QString *error)
{
    QJsonObject source;
    // Query values go in as strings, so "page=2" is parsed by the string branch of readNumber.
    if (request.method == "GET" || request.body.trimmed().isEmpty()) {
        for (const QString &key : request.queryKeys())
            source.insert(key, request.queryValue(key));
    } else {
        const QJsonValue json = request.json();
        if (!json.isObject()) {
            *error = QStringLiteral("Required request body is missing or is not a JSON object");
            return std::nullopt;
        }
        source = json.toObject();
    }
    PageQuery q;
    if (!readNumber(source.value(QStringLiteral("page")), &q.page)
        || !readNumber(source.value(QStringLiteral("size")), &q.size)) {
        *error = QStringLiteral("Failed to convert value of page or size to a number");
        return std::nullopt;
    }
    if (q.page < 0)
        q.page = 0;
    if (q.size < 1)
        q.size = 10;
    q.sort = source.value(QStringLiteral("sort")).toString().trimmed();
    q.keyword = source.value(QStringLiteral("keyword")).toString().trimmed();
    return q;
}

} // namespace qorv::backend
