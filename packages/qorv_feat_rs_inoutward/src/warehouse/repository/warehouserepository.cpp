/*
 * Fetches one page of warehouse documents and unwraps the answer into a typed envelope; the
 * request is taken by value, so the coroutine owns it while it waits.
 */
#include "warehouserepository.h"

#include "warehouseurl.h"

#include "repository/envelopereader.h"

namespace qorv::warehouse {

QCoro::Task<std::optional<BaseResponsePos<WarehouseModel>>> WarehouseRepository::getWarehouse(WarehouseRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(WarehouseUrl::kGetAll, RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::pos<WarehouseModel>(answer, "rs-inoutward/get-all-transactions");
}

} // namespace qorv::warehouse
