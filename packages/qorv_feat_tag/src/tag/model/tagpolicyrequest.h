#pragma once

#include "platform/record/record.h"

namespace qorv::tag {

/// The read of the upgrade policy: the store whose policy it is (sent as the query).
struct TagPolicyRequest
{
    qint64 comId = 0;

    friend bool operator==(const TagPolicyRequest &, const TagPolicyRequest &) = default;

    static constexpr auto fields() { return std::tuple{rec::field("comId", &TagPolicyRequest::comId)}; }
};

} // namespace qorv::tag
