#pragma once

#include "platform/http/httpbody.h"
#include "platform/record/jsonwriter.h"
#include "platform/record/record.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qorv {

/// The data of a request: a JSON value, the JSON text of a record (sent byte for byte, keys in
/// the record's order), or a multipart form (a body only). As a query it must be an object.
class RequestData
{
public:
    RequestData() = default;
    RequestData(const QJsonObject &object)
        : m_value(object)
        , m_set(true)
    {
    }
    RequestData(const QJsonArray &array)
        : m_value(array)
        , m_set(true)
    {
    }
    RequestData(const QJsonValue &value)
        : m_value(value)
        , m_set(!value.isUndefined())
    {
    }
    static RequestData text(const QByteArray &jsonText)
    {
        RequestData d;
        d.m_text = jsonText;
        d.m_set = true;
        return d;
    }
    /// A multipart/form-data body, its fields in the form's order.
    static RequestData form(const HttpMultipart &form)
    {
        RequestData d;
        d.m_form = form;
        d.m_isForm = true;
        d.m_set = true;
        return d;
    }
    /// The record's JSON text (the kinds that write it are in recordio.h, which the repository
    /// that sends it includes).
    template<rec::Record T> static RequestData of(const T &record)
    {
        JsonWriter w;
        rec::Kind<T>::write(w, record);
        return text(w.take());
    }

    [[nodiscard]] bool isSet() const { return m_set; }
    [[nodiscard]] HttpBody body() const
    {
        if (!m_set)
            return {};
        if (m_isForm)
            return HttpBody::multipart(m_form);
        return m_text.isNull() ? HttpBody::json(m_value) : HttpBody::jsonText(m_text);
    }
    /// The data as query parameters: an object, or nothing.
    [[nodiscard]] QJsonObject query() const
    {
        if (!m_set || m_isForm)
            return {};
        if (!m_text.isNull())
            return QJsonDocument::fromJson(m_text).object();
        return m_value.toObject();
    }

private:
    QJsonValue m_value;
    QByteArray m_text;
    HttpMultipart m_form;
    bool m_isForm = false;
    bool m_set = false;
};

} // namespace qorv
