#pragma once

#include "platform/record/record.h"

#include <QDateTime>

namespace qorv::promotion {

/// A product group as the promotion screens list and name it. The two times are ISO date-times
/// (a space may stand for the "T"); an absent or unreadable one reads as none and is written as
/// null.
struct ProductGroup
{
    static constexpr bool strictListElements = true;

    std::optional<qint64> id;
    std::optional<qint64> comId;
    QString name;
    std::optional<QString> description;
    std::optional<qint64> productCount;
    QDateTime createTime;
    QDateTime updateTime;
    QList<qint64> productIds;

    bool operator==(const ProductGroup &) const = default;

    static constexpr auto fields()
    {
        using T = ProductGroup;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("comId", &T::comId),
            rec::field("name", &T::name),
            rec::field("description", &T::description),
            rec::field("productCount", &T::productCount),
            rec::field("createTime", &T::createTime).lenient(),
            rec::field("updateTime", &T::updateTime).lenient(),
            rec::field("productIds", &T::productIds),
        };
    }
};

} // namespace qorv::promotion
