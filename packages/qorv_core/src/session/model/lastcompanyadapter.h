#pragma once

#include "lastcompany.h"
#include "platform/store/recordadapter.h"

namespace qorv {

/// Stores LastCompany records as type 51.
class LastCompanyAdapter final : public RecordAdapter<LastCompany, 51>
{
};

} // namespace qorv
