/*
 * Sends the table page's requests and turns each answer into a typed envelope. The six changes of
 * areas and tables all run through one helper and differ only in path, verb and log label. The
 * area list is parsed here, while the changes and the bill read leave that to EnvelopeReader. No
 * method stores anything between calls.
 */
#include "tablerepository.h"

#include "repository/envelopereader.h"

namespace qorv {

QString TableRepository::urlBillDetail(qint64 id)
{
    // The id is part of the path, so the bill read needs no request options: id 42 gives
    // "/api/client/page/bill/by-id/42".
    return QStringLiteral("/api/client/page/bill/by-id/") + QString::number(id);
}

QCoro::Task<std::optional<BaseResponseBoList<AreaResponse>>> TableRepository::getAreaWithPaging(
    AreaPagingRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request); // a GET: the keys go in the query, null as empty
    const auto answer = co_await baseSendRequest(kAreaPage, RequestMethod::GET, std::move(options));
    if (!answer)
        co_return std::nullopt;
    QString error;
    auto page = BaseResponseBoList<AreaResponse>::fromJson(*answer, {}, &error);
    // A parse failure leaves page empty, so the caller gets the same nothing as for no answer;
    // only this log line tells the two apart.
    if (!page)
        qCWarning(lcRepository) << "area/get-all-with-paging answered something unreadable:" << error;
    co_return page;
}

// Path and request are taken by value so that they live in the coroutine's frame across the wait.
// The label is a bare pointer read after the wait, so it must outlive the call, as the string
// literals passed below do.
QCoro::Task<std::optional<BaseResponsePos<>>> TableRepository::change(
    QString path, RequestMethod method, AreaBaseRequest request, const char *call)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(std::move(path), method, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, call);
}

QCoro::Task<std::optional<BaseResponsePos<>>> TableRepository::createArea(AreaBaseRequest request)
{
    co_return co_await change(kAreaCreate, RequestMethod::POST, std::move(request), "area/create");
}

QCoro::Task<std::optional<BaseResponsePos<>>> TableRepository::updateArea(AreaBaseRequest request)
{
    co_return co_await change(kAreaUpdate, RequestMethod::PUT, std::move(request), "area/update");
}

QCoro::Task<std::optional<BaseResponsePos<>>> TableRepository::deleteArea(AreaBaseRequest request)
{
    // A delete goes out as a POST, with the id in the request's data rather than in the path.
    co_return co_await change(kAreaDelete, RequestMethod::POST, std::move(request), "area/delete");
}

QCoro::Task<std::optional<BaseResponsePos<>>> TableRepository::createTable(AreaBaseRequest request)
{
    co_return co_await change(kTableCreate, RequestMethod::POST, std::move(request), "area-unit/create");
}

QCoro::Task<std::optional<BaseResponsePos<>>> TableRepository::updateTable(AreaBaseRequest request)
{
    co_return co_await change(kTableUpdate, RequestMethod::PUT, std::move(request), "area-unit/update");
}

QCoro::Task<std::optional<BaseResponsePos<>>> TableRepository::deleteTable(AreaBaseRequest request)
{
    co_return co_await change(kTableDelete, RequestMethod::POST, std::move(request), "area-unit/delete");
}

QCoro::Task<std::optional<BaseResponsePos<OrderModelBE>>> TableRepository::getBillDetail(qint64 id)
{
    const auto answer = co_await baseSendRequest(urlBillDetail(id), RequestMethod::GET);
    co_return EnvelopeReader::pos<OrderModelBE>(answer, "bill/by-id");
}

} // namespace qorv
