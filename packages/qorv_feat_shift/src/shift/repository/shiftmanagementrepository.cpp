/*
 * Adds the paged shift list to the shared shift calls: the request's fields go out with a GET, and
 * the answer is read as one ShiftModel, whose details hold the page's shifts.
 */
#include "shiftmanagementrepository.h"

#include "platform/record/recordio.h"
#include "repository/envelopereader.h"

namespace qorv::shift {

QCoro::Task<std::optional<BaseResponsePos<ShiftModel>>> ShiftManagementRepository::getListShift(
    ListShiftRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/shift/get-with-paging"), RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::pos<ShiftModel>(answer, "shift/get-with-paging");
}

} // namespace qorv::shift
