#pragma once

#include "lastuser.h"
#include "platform/store/recordadapter.h"

namespace qorv {

/// Stores LastUser records as type 50.
class LastUserAdapter final : public RecordAdapter<LastUser, 50>
{
};

} // namespace qorv
