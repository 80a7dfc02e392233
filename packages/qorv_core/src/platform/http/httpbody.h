#pragma once

#include "httpmultipart.h"

#include <QByteArray>
#include <QJsonValue>

namespace qorv {

/// The body of a request: none, JSON text sent byte for byte (what the record writer produced),
/// a JSON value (written compactly), or a multipart form.
class HttpBody
{
public:
    enum class Kind { None, JsonText, Json, Multipart };

    HttpBody() = default;
    [[nodiscard]] static HttpBody jsonText(const QByteArray &text);
    [[nodiscard]] static HttpBody json(const QJsonValue &value);
    [[nodiscard]] static HttpBody multipart(const HttpMultipart &form);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] bool isNone() const { return m_kind == Kind::None; }
    [[nodiscard]] bool isJson() const { return m_kind == Kind::JsonText || m_kind == Kind::Json; }
    [[nodiscard]] const QByteArray &jsonTextValue() const { return m_text; }
    [[nodiscard]] const QJsonValue &jsonValue() const { return m_json; }
    [[nodiscard]] const HttpMultipart &multipartValue() const { return m_form; }

    /// The bytes of a JSON body as they go on the wire; empty for the other kinds.
    [[nodiscard]] QByteArray encodedJson() const;

private:
    Kind m_kind = Kind::None;
    QByteArray m_text;
    QJsonValue m_json;
    HttpMultipart m_form;
};

} // namespace qorv
