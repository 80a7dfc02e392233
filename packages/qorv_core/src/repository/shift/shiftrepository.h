#pragma once

#include "controller/basegetxcontroller.h"
#include "models/closeshiftrequest.h"
#include "models/openshiftrequest.h"
#include "models/shiftcheckmodel.h"
#include "models/shiftdetailmodel.h"
#include "request/baserepository.h"
#include "response/baseresponsepos.h"

namespace qorv {

/// The shift calls of the home screen (gas businesses that work with shifts): may a shift be
/// opened or is one overdue, a shift's detail, opening and closing one.
class ShiftRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    QCoro::Task<std::optional<BaseResponsePos<ShiftCheckModel>>> checkShiftStatus();
    QCoro::Task<std::optional<BaseResponsePos<ShiftDetailModel>>> getShiftDetail(qint64 shiftId);
    /// Callers use the envelope's status.
    QCoro::Task<std::optional<BaseResponsePos<>>> openShift(OpenShiftRequest request);
    QCoro::Task<std::optional<BaseResponsePos<>>> closeShift(CloseShiftRequest request);
};

} // namespace qorv
