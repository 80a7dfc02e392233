/*
 * Reads and updates the upgrade policy: each call turns its request record into the JSON map,
 * awaits the shared sender and has the envelope read as a policy.
 */
#include "tagpolicyrepository.h"

#include "tagurl.h"

#include "repository/envelopereader.h"

namespace qorv::tag {

// The request is taken by value, so the coroutine keeps its own copy across the suspension.
QCoro::Task<std::optional<BaseResponsePos<TagPolicyResponse>>> TagPolicyRepository::getAllCard(TagPolicyRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(TagUrl::kPolicyGetAll, RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::pos<TagPolicyResponse>(answer, "card-policy/get-all");
}

QCoro::Task<std::optional<BaseResponsePos<TagPolicyResponse>>> TagPolicyRepository::updateCardPolicy(
    TagPolicyUpdateRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(TagUrl::kPolicyUpdate, RequestMethod::PUT, std::move(options));
    co_return EnvelopeReader::pos<TagPolicyResponse>(answer, "card-policy/update");
}

} // namespace qorv::tag
