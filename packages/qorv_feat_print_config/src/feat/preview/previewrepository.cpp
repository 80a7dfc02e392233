/*
 * Fetches a bill's print data split by processing area: the request record becomes the query of
 * one GET, and its JSON answer is parsed into a typed list.
 */
#include "previewrepository.h"

#include "platform/record/recordio.h"
#include "repository/envelopereader.h"
#include "request/requestdata.h"

namespace qorv {

QCoro::Task<std::optional<BaseResponseBoList<PrintInfoModel>>> PreviewRepository::getListPrintInfo(
    PrintInfoRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/common/print-template/get-by-processing-area"), RequestMethod::GET, options);
    if (!answer)
        co_return std::nullopt;
    QString error;
    auto list = BaseResponseBoList<PrintInfoModel>::fromJson(*answer, {}, &error);
    // The reason is logged here because the caller gets the same empty optional as for no answer.
    if (!list)
        qCWarning(lcRepository) << "print-template/get-by-processing-area answered something unreadable:" << error;
    co_return list;
}

} // namespace qorv
