/*
 * Sends the reservation requests and reads their answers. In each method the request record
 * becomes the options' map, baseSendRequest is awaited, and the JSON that comes back is read into
 * a typed answer. An empty result means there was nothing usable to read; a refusal by the
 * back-end is still an answer, with its status false, and callers must test both.
 */
#include "reservationrepository.h"

#include "repository/envelopereader.h"

namespace qorv {

QCoro::Task<std::optional<BaseResponseBoList<ReservationResponse>>> ReservationRepository::getReservationWithPaging(
    ReservationPagingRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request); // a GET: the keys go in the query, null as empty
    const auto answer = co_await baseSendRequest(kPage, RequestMethod::GET, std::move(options));
    if (!answer)
        co_return std::nullopt;
    QString error;
    auto page = BaseResponseBoList<ReservationResponse>::fromJson(*answer, {}, &error);
    // An unreadable page is logged and returned as empty, so the caller treats it like a missing
    // answer.
    if (!page)
        qCWarning(lcRepository) << "reservation/get-with-paging answered something unreadable:" << error;
    co_return page;
}

QCoro::Task<std::optional<BaseResponsePos<>>> ReservationRepository::createReservation(ReservationRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(kCreate, RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "reservation/create");
}

QCoro::Task<std::optional<BaseResponsePos<>>> ReservationRepository::updateReservation(ReservationRequest request)
{
    RequestOptions options;
    // A status change comes this way too, with only id, store and status filled in.
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(kUpdate, RequestMethod::PUT, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "reservation/update");
}

QCoro::Task<std::optional<BaseResponsePos<>>> ReservationRepository::deleteReservation(AreaBaseRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    options.isQueryParametersPost = true;
    const auto answer = co_await baseSendRequest(kDelete, RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "reservation/delete");
}

} // namespace qorv
