#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace qorv {

/// What the server answered: status, headers, the raw bytes and the decoded body.
struct HttpResponse
{
    /// How the body was decoded: JSON when the answer says it is JSON (and it parses), text
    /// otherwise (an HTML error page stays text), none when the body is empty.
    enum class BodyKind { None, Json, Text };

    int status = 0; ///< 0 when the answer carried none
    QString reasonPhrase;
    /// Each header name with its values, in the order received.
    QList<QPair<QString, QStringList>> headers;
    QByteArray raw;
    BodyKind bodyKind = BodyKind::None;
    QJsonValue json; ///< the JSON body (object, array or scalar) when bodyKind is Json
    QString text;    ///< the text body when bodyKind is Text

    [[nodiscard]] bool isJson() const { return bodyKind == BodyKind::Json; }
    /// The body as one JSON value: the JSON itself, a text as a JSON string, null for none.
    [[nodiscard]] QJsonValue body() const;
    /// The values of header `name`, letter case ignored.
    [[nodiscard]] QStringList header(const QString &name) const;
    /// The first value of header `name`, empty when absent.
    [[nodiscard]] QString headerValue(const QString &name) const;
};

} // namespace qorv
