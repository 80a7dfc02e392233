/*
 * Sends the shift calls through baseSendRequest and hands each raw answer to EnvelopeReader with a
 * short path label. The two reads are GETs, while opening and closing are POSTs whose JSON body is
 * built from the request record. A failed call can still yield the server's error envelope, so an
 * answer that is present does not by itself mean success.
 */
#include "shiftrepository.h"

#include "repository/envelopereader.h"
#include "request/apiurl.h"

namespace qorv {

QCoro::Task<std::optional<BaseResponsePos<ShiftCheckModel>>> ShiftRepository::checkShiftStatus()
{
    const auto answer
        = co_await baseSendRequest(QStringLiteral("/api/client/page/shift/check-open"), RequestMethod::GET);
    co_return EnvelopeReader::pos<ShiftCheckModel>(answer, "shift/check-open");
}

QCoro::Task<std::optional<BaseResponsePos<ShiftDetailModel>>> ShiftRepository::getShiftDetail(qint64 shiftId)
{
    const auto answer = co_await baseSendRequest(ApiUrl::urlGetShiftDetail(shiftId), RequestMethod::GET);
    co_return EnvelopeReader::pos<ShiftDetailModel>(answer, "shift/by-id");
}

QCoro::Task<std::optional<BaseResponsePos<>>> ShiftRepository::openShift(OpenShiftRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/shift/open"), RequestMethod::POST, std::move(options));
    // QJsonValue keeps the envelope's data as raw JSON, so no record type has to match it.
    co_return EnvelopeReader::pos<QJsonValue>(answer, "shift/open");
}

QCoro::Task<std::optional<BaseResponsePos<>>> ShiftRepository::closeShift(CloseShiftRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/shift/close"), RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "shift/close");
}

} // namespace qorv
