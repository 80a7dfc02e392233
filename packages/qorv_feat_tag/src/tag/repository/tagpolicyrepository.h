#pragma once

#include "model/tagpolicyrequest.h"
#include "model/tagpolicyresponse.h"
#include "model/tagpolicyupdaterequest.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv::tag {

/// The upgrade-policy endpoints, with the same contract as TagRepository: the envelope as it
/// came, or nothing when no readable answer came (a policy or condition that cannot be read
/// counts as no answer).
class TagPolicyRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// GET the store's policy, `comId` as the query.
    QCoro::Task<std::optional<BaseResponsePos<TagPolicyResponse>>> getAllCard(TagPolicyRequest request);
    /// PUT the update; the answer's data is the policy as the back-end now holds it.
    QCoro::Task<std::optional<BaseResponsePos<TagPolicyResponse>>> updateCardPolicy(TagPolicyUpdateRequest request);
};

} // namespace qorv::tag
