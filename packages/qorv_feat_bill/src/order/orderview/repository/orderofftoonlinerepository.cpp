/*
 * Writes the offline bills as one JSON body, posts it and reads the reply as a page of results,
 * one per bill.
 */
#include "orderofftoonlinerepository.h"

#include "createorder/repository/pagereader.h"

#include "platform/record/jsonwriter.h"
#include "platform/record/recordio.h"

namespace qorv {

QByteArray OrderOffToOnlineRepository::syncBody(const QList<OrderModelBE> &bills)
{
    // The list is itself the top level of the body, with no object around it.
    JsonWriter w;
    rec::Kind<QList<OrderModelBE>>::write(w, bills);
    return w.take();
}

QCoro::Task<std::optional<BaseResponseBoList<OrderSyncResponse>>> OrderOffToOnlineRepository::asyncOrderToOnline(
    QList<OrderModelBE> bills)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(syncBody(bills));
    const auto answer = co_await baseSendRequest(SyncPath, RequestMethod::POST, std::move(options));
    co_return readPage<OrderSyncResponse>(answer, "offline-bill/sync");
}

} // namespace qorv
