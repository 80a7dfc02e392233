#pragma once

#include "models/listshiftrequest.h"
#include "models/shiftmodel.h"
#include "repository/shift/shiftrepository.h"

namespace qorv::shift {

/// The calls of the shift screens: the shared shift calls (check, detail, open, close) and the
/// store's shift list by period.
class ShiftManagementRepository : public ShiftRepository
{
public:
    using ShiftRepository::ShiftRepository;

    /// One page of shifts, in the back-end's order; the query is the request's five keys.
    QCoro::Task<std::optional<BaseResponsePos<ShiftModel>>> getListShift(ListShiftRequest request);
};

} // namespace qorv::shift
