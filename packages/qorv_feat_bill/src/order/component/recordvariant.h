#pragma once

#include "componentlog.h"
#include "platform/record/recordio.h"

#include <QJSValue>
#include <QJsonObject>
#include <QVariant>

#include <optional>

namespace qorv {

/// A record from what QML holds of it (the map of its JSON keys, as rec::toVariantMap and the
/// list models give it); none, with one warning, when the map does not read as the record.
template<rec::Record T> std::optional<T> recordFromVariant(const QVariant &given, const char *what)
{
    // A JavaScript object comes wrapped; its map is what counts.
    const QVariant value
        = given.metaType() == QMetaType::fromType<QJSValue>() ? given.value<QJSValue>().toVariant() : given;
    if (value.typeId() != QMetaType::QVariantMap) {
        if (value.isValid() && !value.isNull())
            qCWarning(lcOrderComponent) << what << "is not a record map:" << value.typeName();
        return std::nullopt;
    }
    QString error;
    std::optional<T> out = rec::fromJson<T>(QJsonObject::fromVariantMap(value.toMap()), &error);
    if (!out)
        qCWarning(lcOrderComponent) << what << "unreadable:" << error;
    return out;
}

} // namespace qorv
