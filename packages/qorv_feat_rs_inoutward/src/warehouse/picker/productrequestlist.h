#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace qorv::warehouse {

/// The picker's query of groups and products (other packages have queries of the same name and
/// another shape): page, size, group (null for all), sort and the keyword, sent trimmed.
struct ProductRequestList
{
    qint64 page = 0;
    qint64 size = 10;
    std::optional<qint64> groupId;
    QString sort;
    QString keyword;

    /// The products come 40 a page.
    static constexpr qint64 kProductPageSize = 40;

    [[nodiscard]] QJsonObject toJson() const
    {
        return QJsonObject{{QStringLiteral("page"), page}, {QStringLiteral("size"), size},
            {QStringLiteral("groupId"), groupId ? QJsonValue(*groupId) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("sort"), sort}, {QStringLiteral("keyword"), keyword.trimmed()}};
    }
};

} // namespace qorv::warehouse
