/*
 * Gives uniform access to an answer's decoded body and to its headers, whose names match in any
 * letter case.
 */
#include "httpresponse.h"

namespace qorv {

QJsonValue HttpResponse::body() const
{
    switch (bodyKind) {
    case BodyKind::Json: return json;
    case BodyKind::Text: return QJsonValue(text);
    case BodyKind::None: break;
    }
    // A JSON body that is itself null gives the same value, so bodyKind is what tells it from an
    // empty body.
    return QJsonValue(QJsonValue::Null);
}

QStringList HttpResponse::header(const QString &name) const
{
    QStringList out;
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            out += h.second;
    }
    return out;
}

QString HttpResponse::headerValue(const QString &name) const
{
    const QStringList values = header(name);
    return values.isEmpty() ? QString() : values.first();
}

} // namespace qorv
