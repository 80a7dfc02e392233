#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The one body of every create, rename and delete of an area or a table (and of a reservation's
/// delete, as its query): all four keys in this order, an unset one as null.
struct AreaBaseRequest
{
    std::optional<qint64> id; ///< the area, table or reservation acted on; none when creating
    std::optional<qint64> comId;
    std::optional<qint64> areaId; ///< a table's area
    std::optional<QString> name;

    friend bool operator==(const AreaBaseRequest &, const AreaBaseRequest &) = default;

    static constexpr auto fields()
    {
        using T = AreaBaseRequest;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("comId", &T::comId),
            rec::field("areaId", &T::areaId),
            rec::field("name", &T::name),
        };
    }
};

} // namespace qorv
