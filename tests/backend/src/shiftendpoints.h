#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The cash-shift endpoints behind the token: check-open, open and close. The shifts are the
/// records of the "shift" collection, which also answers by-id; a shift belongs to a store and to
/// the user who opened it.
class ShiftEndpoints
{
public:
    /// A shift in progress for longer than this is overdue.
    static constexpr qint64 overdueHours = 24;

    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply checkOpen(DemoStore &store, const Call &call);
    static Reply open(DemoStore &store, const Call &call);
    static Reply close(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
