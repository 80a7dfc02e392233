/*
 * Stores the shown shift and its note together, then signals once for both.
 */
#include "shiftdetailctrl.h"

namespace qorv::shift {

void ShiftDetailCtrl::setShiftDetail(std::optional<ShiftDetailModel> shift)
{
    m_shiftDetail = std::move(shift);
    m_note = m_shiftDetail ? m_shiftDetail->description.value_or(QString()) : QString();
    Q_EMIT shiftChanged();
}

} // namespace qorv::shift
