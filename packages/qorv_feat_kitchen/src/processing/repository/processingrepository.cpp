/*
 * Sends the two kitchen queue calls and turns their answers into envelopes. Both coroutines take
 * the request by value, so it stays alive while they are suspended.
 */
#include "processingrepository.h"

#include "repository/envelopereader.h"

namespace qorv {

QCoro::Task<std::optional<BaseResponseBoList<ProcessingModel>>> ProcessingRepository::getAll(ProcessingRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(kPage, RequestMethod::GET, std::move(options));
    if (!answer)
        co_return std::nullopt;
    // An answer that cannot be parsed is logged and returned empty, so callers treat it like no
    // answer.
    QString error;
    auto page = BaseResponseBoList<ProcessingModel>::fromJson(*answer, {}, &error);
    if (!page)
        qCWarning(lcRepository) << "processing-area/get-for-processing answered something unreadable:" << error;
    co_return page;
}

QCoro::Task<std::optional<BaseResponsePos<>>> ProcessingRepository::updateStatus(ProcessingUpdateRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(kUpdate, RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "processing-area/update-status");
}

} // namespace qorv
