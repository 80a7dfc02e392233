#pragma once

#include <QMetaType>
#include <QVariant>

namespace qorv::tag {

/// The kind the detail shows: its id, 0 for a new kind.
struct TagDetailArgument
{
    qint64 id = 0;

    [[nodiscard]] bool isNew() const { return id == 0; }
    friend bool operator==(const TagDetailArgument &, const TagDetailArgument &) = default;

    /// The argument a route carries: a TagDetailArgument, a bare id or a map {"id": …}; none for
    /// anything else.
    [[nodiscard]] static std::optional<TagDetailArgument> fromVariant(const QVariant &value)
    {
        if (value.metaType() == QMetaType::fromType<TagDetailArgument>())
            return value.value<TagDetailArgument>();
        if (value.metaType() == QMetaType::fromType<QVariantMap>()) {
            const QVariantMap map = value.toMap();
            if (!map.contains(QStringLiteral("id")))
                return std::nullopt;
            bool ok = false;
            const qint64 id = map.value(QStringLiteral("id")).toLongLong(&ok);
            return ok && id >= 0 ? std::optional(TagDetailArgument{id}) : std::nullopt;
        }
        bool ok = false;
        const qint64 id = value.isValid() ? value.toLongLong(&ok) : 0;
        return ok && id >= 0 ? std::optional(TagDetailArgument{id}) : std::nullopt;
    }
};

} // namespace qorv::tag

Q_DECLARE_METATYPE(qorv::tag::TagDetailArgument)
