#pragma once

#include "tableresponse.h"

namespace qorv {

/// One area of the store with its tables (a gas business's pump with its hoses). The table
/// controller's "all areas" entry is one of its own: id 0, no times, no tables.
struct AreaResponse
{
    static constexpr bool strictListElements = true;

    qint64 id = 0;
    std::optional<qint64> comId;
    QString name;
    QDateTime createTime;
    QDateTime updateTime;
    QList<TableResponse> units; ///< absent or null reads as no tables

    friend bool operator==(const AreaResponse &, const AreaResponse &) = default;

    static constexpr auto fields()
    {
        using T = AreaResponse;
        return std::tuple{
            rec::field("id", &T::id).required(),
            rec::field("comId", &T::comId),
            rec::field("name", &T::name).required(),
            rec::field("createTime", &T::createTime).required(),
            rec::field("updateTime", &T::updateTime).required(),
            rec::field("units", &T::units),
        };
    }
};

} // namespace qorv
