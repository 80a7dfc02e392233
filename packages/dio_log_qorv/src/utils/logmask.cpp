/*
 * Makes masked copies of recorded exchanges, leaving the originals unchanged. `masked` copies the
 * whole entry, then overwrites its URL, parameters, bodies and headers, using `maskedValue` for
 * structured data and `maskedHeaders` for header maps. What counts as secret is decided by
 * `SecretMask`.
 */
#include "logmask.h"

#include "bean/logformdata.h"

#include "platform/http/secretmask.h"

#include <QJsonValue>
#include <QUrl>

namespace qorv {

QVariant LogMask::maskedValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<LogFormData>()) {
        LogFormData form = value.value<LogFormData>();
        // Fields are judged by name, and the name itself stays visible.
        for (auto &field : form.fields) {
            if (SecretMask::isSecretName(field.first))
                field.second = SecretMask::Mask;
        }
        return QVariant::fromValue(form);
    }
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
    case QMetaType::QJsonValue:
    case QMetaType::QJsonObject:
    // The trip through JSON also normalises the type: a hash comes back as a map and a string list
    // as a variant list.
    case QMetaType::QJsonArray: return SecretMask::maskJson(QJsonValue::fromVariant(value)).toVariant();
    default: return value;
    }
}

QVariantMap LogMask::maskedHeaders(const QVariantMap &headers)
{
    QVariantMap out;
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        // Headers with several values are masked one value at a time and stay a list, so repeated
        // headers keep their separate entries.
        if (it.value().typeId() == QMetaType::QStringList || it.value().typeId() == QMetaType::QVariantList) {
            QStringList values;
            for (const QVariant &v : it.value().toList())
                values.append(SecretMask::maskHeader(it.key(), v.toString()));
            out.insert(it.key(), values);
        } else {
            out.insert(it.key(), SecretMask::maskHeader(it.key(), it.value().toString()));
        }
    }
    return out;
}

NetOptions LogMask::masked(const NetOptions &entry)
{
    NetOptions out = entry;
    out.reqOptions.url = QString::fromUtf8(SecretMask::maskUrl(QUrl(entry.reqOptions.url)).toEncoded());
    out.reqOptions.params = maskedValue(entry.reqOptions.params).toMap();
    out.reqOptions.data = maskedValue(entry.reqOptions.data);
    out.reqOptions.headers = maskedHeaders(entry.reqOptions.headers);
    if (out.resOptions) {
        out.resOptions->data = maskedValue(entry.resOptions->data);
        out.resOptions->headers = maskedHeaders(entry.resOptions->headers);
    }
    return out;
}

} // namespace qorv
