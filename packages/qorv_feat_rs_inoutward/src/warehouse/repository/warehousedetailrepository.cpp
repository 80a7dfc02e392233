/*
 * Sends the requests that read and delete one warehouse document, and turns each answer into a
 * typed envelope for the caller to await.
 */
#include "warehousedetailrepository.h"

#include "warehouseurl.h"

#include "model/deletewarehouserequest.h"

#include "repository/envelopereader.h"
#include "request/apiurl.h"

namespace qorv::warehouse {

QCoro::Task<std::optional<BaseResponsePos<WarehouseDetailModel>>> WarehouseDetailRepository::getWarehouseDetail(
    qint64 id)
{
    const auto answer = co_await baseSendRequest(ApiUrl::urlGetWarehouseDetail(id), RequestMethod::GET);
    co_return EnvelopeReader::pos<WarehouseDetailModel>(answer, "rs-inoutward/by-id");
}

QCoro::Task<std::optional<BaseResponsePos<>>> WarehouseDetailRepository::deleteWarehouseDetail(qint64 id, qint64 comId)
{
    RequestOptions options;
    // The request takes the store's id first, the reverse of this method's parameters. Both are
    // integers, so a swap would still compile.
    options.jsonMap = RequestData::of(DeleteWareHouseRequest{comId, id});
    const auto answer = co_await baseSendRequest(WarehouseUrl::kDelete, RequestMethod::PUT, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "rs-inoutward/delete");
}

} // namespace qorv::warehouse
