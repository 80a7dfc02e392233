/*
 * Posts the new unit as a JSON body and lets the envelope reader turn the answer into a typed
 * result; a missing or unreadable answer reaches the caller as nothing.
 */
#include "unitrepository.h"

#include "controller/basegetxcontroller.h"
#include "repository/envelopereader.h"

namespace qorv::product {

UnitRepository::UnitRepository(BaseGetxController *owner)
    : BaseRepository(owner)
{
}

QCoro::Task<std::optional<BaseResponsePos<UnitResponse>>> UnitRepository::createUnit(UnitRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(kCreate, RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<UnitResponse>(answer, "product/create-product-unit");
}

} // namespace qorv::product
