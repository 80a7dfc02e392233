/*
 * Builds request bodies whose kind tells which stored field holds the payload, and serialises the
 * two JSON kinds on demand.
 */
#include "httpbody.h"

#include "platform/record/jsonwriter.h"

namespace qorv {

HttpBody HttpBody::jsonText(const QByteArray &text)
{
    HttpBody b;
    b.m_kind = Kind::JsonText;
    b.m_text = text;
    return b;
}

HttpBody HttpBody::json(const QJsonValue &value)
{
    HttpBody b;
    b.m_kind = Kind::Json;
    b.m_json = value;
    return b;
}

HttpBody HttpBody::multipart(const HttpMultipart &form)
{
    HttpBody b;
    b.m_kind = Kind::Multipart;
    b.m_form = form;
    return b;
}

QByteArray HttpBody::encodedJson() const
{
    switch (m_kind) {
    case Kind::JsonText: return m_text;
    case Kind::Json: {
        JsonWriter w;
        w.value(m_json);
        return w.take();
    }
    // HttpClient sends a GET without a body when this is empty, and encodes forms through
    // MultipartEncoder instead.
    case Kind::None:
    case Kind::Multipart: break;
    }
    return {};
}

} // namespace qorv
