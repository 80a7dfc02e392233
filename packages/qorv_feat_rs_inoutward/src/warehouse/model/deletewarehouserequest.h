/*
 * Carries the two ids a document's deletion sends; fields() spells out each JSON key beside its
 * member, so renaming a member does not change the key.
 */
#pragma once

#include "platform/record/record.h"

namespace qorv::warehouse {

/// The body of a document's deletion.
struct DeleteWareHouseRequest
{
    qint64 comId = 0;
    qint64 rsInoutwardId = 0;

    friend bool operator==(const DeleteWareHouseRequest &, const DeleteWareHouseRequest &) = default;

    static constexpr auto fields()
    {
        using T = DeleteWareHouseRequest;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("rsInoutwardId", &T::rsInoutwardId),
        };
    }
};

} // namespace qorv::warehouse
