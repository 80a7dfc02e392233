/*
 * Fetches one page of processing areas and parses the envelope; a request without an answer and an
 * answer that does not parse both give the caller nothing.
 */
#include "productprocessingarearepository.h"

#include "controller/basegetxcontroller.h"
#include "repository/envelopereader.h"

namespace qorv::product {

QCoro::Task<std::optional<BaseResponseBoList<ProcessingAreaModel>>>
ProductProcessingAreaRepository::getProcessingAreaList(AreaRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(kPage, RequestMethod::GET, std::move(options));
    if (!answer)
        co_return std::nullopt;
    QString error;
    auto page = BaseResponseBoList<ProcessingAreaModel>::fromJson(*answer, {}, &error);
    // Only logged: the empty page is still returned below, like a missing answer.
    if (!page)
        qCWarning(lcRepository) << "processing-area/get-with-paging answered something unreadable:" << error;
    co_return page;
}

} // namespace qorv::product
