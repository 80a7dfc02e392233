/*
 * Turns HTTP exchanges into masked records and passes them to a log pool. Each hook builds its
 * record from the client's objects without changing them, and every record carries the request's
 * id, which ties a response or failure to its request. Bodies are handled by kind: JSON is masked
 * member by member, text as text, and forms field by field without file contents. Masking happens
 * while the record is built, so the pool never receives the raw values. Without a pool the hooks
 * do nothing.
 */
#include "qorvdiologinterceptor.h"

#include "bean/logformdata.h"

#include "platform/clock/clock.h"
#include "platform/http/secretmask.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qorv {

namespace {

/// A JSON request body as recorded: parsed and masked. Text that does not parse cannot be masked
/// member by member, so only its size is kept.
QVariant recordJsonText(const QByteArray &text)
{
    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &pe);
    if (pe.error == QJsonParseError::NoError && (doc.isObject() || doc.isArray())) {
        const QJsonValue v = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
        return SecretMask::maskJson(v).toVariant();
    }
    // A bare value such as 42 becomes [42], which parses to a list with one element that is then
    // masked. The size check rejects text like 1,2, which would parse as two elements.
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + text + ']', &pe);
    if (pe.error == QJsonParseError::NoError && wrapped.array().size() == 1)
        return SecretMask::maskJson(wrapped.array().at(0)).toVariant();
    // Empty or blank text also fails the check above, since [] has no elements; it counts as no
    // body rather than as broken JSON.
    if (text.trimmed().isEmpty())
        return {};
    return QStringLiteral("<%1 bytes that are not JSON>").arg(text.size());
}

QVariant recordForm(const HttpMultipart &form)
{
    LogFormData data;
    for (const HttpMultipartField &f : form.fields()) {
        if (!f.isFile()) {
            // A field with a secret name loses its whole value; any other value is still searched
            // for secrets inside its text.
            data.fields.append(
                {f.name, SecretMask::isSecretName(f.name) ? SecretMask::Mask : SecretMask::maskText(f.value)});
            continue;
        }
        LogFormFile file;
        file.fileName = f.fileName;
        file.contentType = f.contentType.isEmpty() ? QStringLiteral("application/octet-stream") : f.contentType;
        // The length comes from the bytes in memory or from the file on disk. If the file is not
        // there, the length stays at -1, meaning unknown.
        if (f.kind == HttpMultipartField::Kind::FileBytes)
            file.length = f.bytes.size();
        else if (QFileInfo info(f.path); info.exists())
            file.length = info.size();
        data.files.append({f.name, file});
    }
    return QVariant::fromValue(data);
}

QVariant recordBody(const HttpBody &body)
{
    switch (body.kind()) {
    case HttpBody::Kind::None: return {};
    case HttpBody::Kind::JsonText: return recordJsonText(body.jsonTextValue());
    case HttpBody::Kind::Json: return SecretMask::maskJson(body.jsonValue()).toVariant();
    case HttpBody::Kind::Multipart: return recordForm(body.multipartValue());
    }
    // Every kind returns inside the switch; this satisfies the compiler for a value outside the
    // enumeration.
    return {};
}

} // namespace

QORVDioLogInterceptor::QORVDioLogInterceptor(LogPoolManager *pool)
    : m_pool(pool)
{
}

ReqOptions QORVDioLogInterceptor::recordRequest(const HttpRequest &request, const QDateTime &at)
{
    ReqOptions r;
    r.id = qint64(request.id);
    r.url = QString::fromUtf8(SecretMask::maskUrl(request.fullUrl()).toEncoded());
    r.method = QString::fromLatin1(httpMethodName(request.method));
    r.requestTime = at;
    // The query is masked as a JSON object, so parameters follow the same rules as body members.
    r.params = SecretMask::maskJson(request.query).toObject().toVariantMap();
    r.data = recordBody(request.body);
    for (const auto &h : request.sentHeaders())
        r.headers.insert(h.first, SecretMask::maskHeader(h.first, h.second));
    // Written after the copied headers, so it replaces a value already stored under this key.
    if (request.body.kind() == HttpBody::Kind::Multipart)
        r.headers.insert(QStringLiteral("Content-Type"), QStringLiteral("multipart/form-data"));
    return r;
}

// The duration is left at 0 here, because working it out needs the time of the pooled request.
ResOptions QORVDioLogInterceptor::recordResponse(
    const HttpRequest &request, const HttpResponse &response, const QDateTime &at)
{
    ResOptions r;
    r.id = qint64(request.id);
    r.responseTime = at;
    r.statusCode = response.status;
    switch (response.bodyKind) {
    case HttpResponse::BodyKind::Json: r.data = SecretMask::maskJson(response.json).toVariant(); break;
    // An HTML error page, plain text or broken JSON: masked as text.
    case HttpResponse::BodyKind::Text: r.data = SecretMask::maskText(response.text); break;
    case HttpResponse::BodyKind::None: break;
    }
    for (const auto &h : response.headers) {
        // A header that is not stored yet gives an empty list, and one that comes again adds to
        // the values already there. Two entries of one value each end as one list of two.
        QStringList values = r.headers.value(h.first).toStringList();
        for (const QString &v : h.second)
            values.append(SecretMask::maskHeader(h.first, v));
        r.headers.insert(h.first, values);
    }
    return r;
}

void QORVDioLogInterceptor::onRequest(const HttpRequest &request)
{
    // The pointer is a QPointer, so it turns null if the pool is destroyed first and recording
    // simply stops.
    if (m_pool)
        m_pool->onRequest(recordRequest(request, Clock::instance().now()));
}

void QORVDioLogInterceptor::onResponse(const HttpRequest &request, const HttpResponse &response)
{
    saveResponse(request, response);
}

void QORVDioLogInterceptor::onError(const HttpRequest &request, const HttpFailure &failure)
{
    if (!m_pool)
        return;
    // The failure is stored under the request's id even when no answer came, as with a lost
    // connection. An answer that did come is recorded after it under the same id.
    m_pool->onError(ErrOptions{qint64(request.id), SecretMask::maskText(failure.description())});
    if (failure.response)
        saveResponse(request, *failure.response);
}

// Shared by onResponse and onError. It checks the pool itself because it is public and can be
// called directly.
void QORVDioLogInterceptor::saveResponse(const HttpRequest &request, const HttpResponse &response)
{
    if (m_pool)
        m_pool->onResponse(recordResponse(request, response, Clock::instance().now()));
}

} // namespace qorv
