#pragma once

#include "models/shiftdetailmodel.h"

namespace qorv {

/// One page of the shift list.
struct ShiftModel
{
    static constexpr bool strictListElements = true;

    QList<ShiftDetailModel> details;

    static constexpr auto fields() { return std::tuple{rec::field("details", &ShiftModel::details).required()}; }
};

} // namespace qorv
