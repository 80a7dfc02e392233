#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

namespace qorv::warehouse {

/// The document a detail shows: its id and the list entry's business-type code, which decides
/// whether it may be edited or deleted.
struct DetailWarehouseArguments
{
    qint64 id = 0;
    QString businessTypeCode;

    friend bool operator==(const DetailWarehouseArguments &, const DetailWarehouseArguments &) = default;

    /// The argument a route carries: a DetailWarehouseArguments, or a map {"id", "businessTypeCode"}
    /// with a whole id above 0; none for anything else.
    [[nodiscard]] static std::optional<DetailWarehouseArguments> fromVariant(const QVariant &value)
    {
        if (value.metaType() == QMetaType::fromType<DetailWarehouseArguments>())
            return value.value<DetailWarehouseArguments>();
        if (value.metaType() == QMetaType::fromType<QVariantMap>()) {
            const QVariantMap map = value.toMap();
            bool ok = false;
            const qint64 id = map.value(QStringLiteral("id")).toLongLong(&ok);
            if (!ok || id <= 0)
                return std::nullopt;
            return DetailWarehouseArguments{id, map.value(QStringLiteral("businessTypeCode")).toString()};
        }
        return std::nullopt;
    }
};

} // namespace qorv::warehouse

Q_DECLARE_METATYPE(qorv::warehouse::DetailWarehouseArguments)
