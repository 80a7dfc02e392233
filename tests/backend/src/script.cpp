/*
 * Builds a scripted answer through chained setters, each changing the same object and returning
 * it, and tests whether a request falls under it. Of the body setters, the last one called wins.
 */
#include "script.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qorv::backend {

Script Script::on(const QByteArray &method, const QString &path)
{
    Script s;
    s.m_method = method.toUpper();
    s.m_path = path;
    return s;
}

Script Script::onPrefix(const QByteArray &method, const QString &prefix)
{
    Script s = on(method, prefix);
    s.m_match = PathMatch::Prefix;
    return s;
}

Script &Script::status(int code)
{
    m_status = code;
    m_hasStatus = true;
    return *this;
}

Script &Script::json(const QJsonValue &body)
{
    // Anything but an array goes through toObject(), so a number, a string or null becomes "{}".
    if (body.isArray())
        m_body = QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact);
    else
        m_body = QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
    m_hasBody = true;
    m_contentType = "application/json";
    return *this;
}

Script &Script::json(const QByteArray &text)
{
    m_body = text;
    m_hasBody = true;
    m_contentType = "application/json";
    return *this;
}

Script &Script::raw(const QByteArray &body, const QByteArray &contentType)
{
    m_body = body;
    m_hasBody = true;
    m_contentType = contentType;
    return *this;
}

Script &Script::header(const QByteArray &name, const QByteArray &value)
{
    m_headers.append({name, value});
    return *this;
}

Script &Script::delay(int ms)
{
    m_delayMs = qMax(0, ms);
    return *this;
}

Script &Script::fault(Fault kind)
{
    m_fault = kind;
    return *this;
}

Script &Script::times(int n)
{
    // At least 1, because 0 is the mark for a script that stays: times(0) still answers one
    // request.
    m_remaining = qMax(1, n);
    return *this;
}

Script &Script::always()
{
    m_remaining = 0;
    return *this;
}

bool Script::matches(const QByteArray &method, const QString &path) const
{
    if (!m_method.isEmpty() && m_method != method)
        return false;
    // The prefix is plain text, not whole segments: "/shift" also matches "/shifts/1".
    return m_match == PathMatch::Exact ? path == m_path : path.startsWith(m_path);
}

} // namespace qorv::backend
