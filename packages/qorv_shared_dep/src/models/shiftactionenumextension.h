#pragma once

#include "shiftactionenum.h"

namespace qorv {

/// The texts of a shift action's money entry. They are translation keys: the views that show
/// them translate them.
struct ShiftActionEnumExtension
{
    /// "Thông tin vào ca" / "Thông tin kết ca".
    [[nodiscard]] static QString title(ShiftActionEnum a)
    {
        return a == ShiftActionEnum::open ? QStringLiteral("shift_openShiftInfo")
                                          : QStringLiteral("shift_closeShiftInfo");
    }
    /// "Tiền mặt đầu ca" / "Tổng tiền mặt kết ca".
    [[nodiscard]] static QString inputHint(ShiftActionEnum a)
    {
        return a == ShiftActionEnum::open ? QStringLiteral("shift_openingCash")
                                          : QStringLiteral("shift_totalClosingCash");
    }
};

} // namespace qorv
