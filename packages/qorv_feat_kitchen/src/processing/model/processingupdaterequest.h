#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The body of a state change: move `quantity` of the entry on from the state it is in.
struct ProcessingUpdateRequest
{
    double quantity = 0;
    int status = 0; ///< the state the entry is in now
    int type = 1;   ///< the view type of the list that shows the entry
    qint64 billId = 0;
    qint64 id = 0;
    bool haveTopping = false;
    std::optional<bool> doneWithTable; ///< true for the whole-table action, else null
    qint64 productProductUnitId = 0;

    friend bool operator==(const ProcessingUpdateRequest &, const ProcessingUpdateRequest &) = default;

    static constexpr auto fields()
    {
        using T = ProcessingUpdateRequest;
        return std::tuple{
            rec::field("quantity", &T::quantity),
            rec::field("status", &T::status),
            rec::field("type", &T::type),
            rec::field("billId", &T::billId),
            rec::field("id", &T::id),
            rec::field("haveTopping", &T::haveTopping),
            rec::field("doneWithTable", &T::doneWithTable),
            rec::field("productProductUnitId", &T::productProductUnitId),
        };
    }
};

} // namespace qorv
