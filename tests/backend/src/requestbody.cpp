/*
 * Turns members of a JSON object into typed optionals and remembers the first member of a wrong
 * kind. Absent and null members give an empty result without an error, so a caller can read all it
 * needs, check ok() once and answer with error().
 */
#include "requestbody.h"

#include <QJsonArray>

#include <cmath>

namespace qorv::backend {

void RequestBody::fail(const QString &key, const char *expected)
{
    // Later failures are dropped, so the message names the first wrong member in the order the
    // caller read them.
    if (m_error.isEmpty())
        m_error = QStringLiteral("JSON parse error: \"%1\" must be %2").arg(key, QLatin1String(expected));
}

std::optional<qint64> RequestBody::integer(const QString &key)
{
    const QJsonValue v = m_body.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (v.isDouble()) {
        const double d = v.toDouble();
        // Below 9e15 a double still holds every whole number exactly, so the cast loses nothing:
        // 12.0 passes, 12.5 and 1e16 do not.
        if (std::trunc(d) == d && std::fabs(d) < 9e15)
            return qint64(d);
    } else if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            return n;
    }
    fail(key, "a whole number");
    return std::nullopt;
}

QList<qint64> RequestBody::integers(const QString &key)
{
    const QJsonValue v = m_body.value(key);
    if (v.isUndefined() || v.isNull())
        return {};
    if (!v.isArray()) {
        fail(key, "a list of whole numbers");
        return {};
    }
    QList<qint64> out;
    for (const QJsonValue &element : v.toArray()) {
        // A throwaway reader applies integer() to the element, so "12" passes here too. A null
        // element gives nullopt without an error of its own, yet it still fails the whole list.
        RequestBody one(QJsonObject{{key, element}});
        const std::optional<qint64> n = one.integer(key);
        if (!n) {
            fail(key, "a list of whole numbers");
            return {};
        }
        out << *n;
    }
    return out;
}

std::optional<double> RequestBody::number(const QString &key)
{
    const QJsonValue v = m_body.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (v.isDouble())
        return v.toDouble();
    fail(key, "a number");
    return std::nullopt;
}

std::optional<QString> RequestBody::text(const QString &key)
{
    const QJsonValue v = m_body.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (v.isString())
        return v.toString();
    fail(key, "a text");
    return std::nullopt;
}

} // namespace qorv::backend
