#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The answer of the open-shift check.
struct ShiftCheckModel
{
    std::optional<qint64> overtimeShiftId; ///< the shift that has run over its time
    bool canOpenShift = false;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("overtimeShiftId", &ShiftCheckModel::overtimeShiftId),
            rec::field("canOpenShift", &ShiftCheckModel::canOpenShift),
        };
    }
};

} // namespace qorv
