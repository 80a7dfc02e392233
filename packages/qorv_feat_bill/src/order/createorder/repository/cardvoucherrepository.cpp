/*
 * Sends the voucher query and the point exchange of a sale, each as request fields in a JSON map,
 * and reads the answer as a page or a single envelope.
 */
#include "cardvoucherrepository.h"
#include "pagereader.h"

namespace qorv {

QCoro::Task<std::optional<BaseResponseBoList<Voucher>>> CardVoucherRepository::getAllVoucher(VoucherRequest request)
{
    // The request is taken by value, so trimming leaves the caller's keyword alone.
    request.keyword = request.keyword.trimmed();
    RequestOptions options;
    options.jsonMap = RequestData::of(request); // a GET: the fields go in the query
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/voucher/get-for-bill"), RequestMethod::GET, std::move(options));
    co_return readPage<Voucher>(answer, "voucher/get-for-bill");
}

QCoro::Task<std::optional<BaseResponsePos<>>> CardVoucherRepository::exchangePoint(SavePointRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/card/save-point"), RequestMethod::POST, std::move(options));
    // The payload stays a plain QJsonValue; no model is read from it.
    co_return EnvelopeReader::pos<QJsonValue>(answer, "card/save-point");
}

} // namespace qorv
