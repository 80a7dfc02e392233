#pragma once

#include "platform/record/record.h"

namespace qorv {

/// One entry of a bill's return history. Nothing reads or writes its keys yet, so it has none.
struct HistoryReturn
{
    friend bool operator==(const HistoryReturn &, const HistoryReturn &) = default;

    static constexpr auto fields() { return std::tuple{}; }
};

} // namespace qorv
