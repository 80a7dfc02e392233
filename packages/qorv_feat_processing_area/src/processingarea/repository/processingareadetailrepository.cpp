/*
 * Sends the requests for one area, for the catalogue page and for the changes of an area, and
 * turns the answers into envelopes. The catalogue page and the changes are read where the answer
 * arrives and give nothing when it fails. The read of one area takes a longer way: the answer is
 * copied to a worker thread, parseDetail() checks it there, and the coroutine resumes with the
 * result.
 */
#include "processingareadetailrepository.h"

#include "repository/envelopereader.h"

#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

namespace qorv {

QString ProcessingAreaDetailRepository::urlFind(qint64 id)
{
    return kFind + QLatin1Char('/') + QString::number(id);
}

QString ProcessingAreaDetailRepository::urlDelete(qint64 id)
{
    return kDelete + QLatin1Char('/') + QString::number(id);
}

BaseResponsePos<ProcessingAreaDetail> ProcessingAreaDetailRepository::parseDetail(const QJsonValue &answer)
{
    QString error;
    // The data stays raw JSON in this first pass, so the back-end's message, reason and status
    // survive even when the data holds no area.
    const auto raw = BaseResponsePos<QJsonValue>::fromJson(answer, {}, &error);
    if (!raw) {
        qCWarning(lcRepository) << "processing-area/find answered something unreadable:" << error;
        return {};
    }
    BaseResponsePos<ProcessingAreaDetail> envelope;
    envelope.message = raw->message;
    envelope.reason = raw->reason;
    envelope.status = raw->status;
    if (!raw->data || !raw->data->isObject())
        return envelope;
    // A missing key reads as undefined and an explicit null as null; either one means that the
    // answer has no area.
    const QJsonValue area = raw->data->toObject().value(QLatin1String("processingArea"));
    if (area.isUndefined() || area.isNull())
        return envelope; // no area: no data
    rec::ReadContext ctx;
    ProcessingAreaDetail detail;
    // Unlike a missing area, a malformed one costs the whole envelope: the message and status
    // copied above are dropped too.
    if (!rec::Kind<ProcessingAreaDetail>::read(*raw->data, detail, ctx)) {
        qCWarning(lcRepository) << "processing-area/find answered an unreadable area:" << ctx.error;
        return {};
    }
    envelope.data = std::move(detail);
    return envelope;
}

QCoro::Task<BaseResponsePos<ProcessingAreaDetail>> ProcessingAreaDetailRepository::getProcessingAreaDetail(qint64 id)
{
    const auto answer = co_await baseSendRequest(urlFind(id), RequestMethod::GET);
    if (!answer)
        co_return BaseResponsePos<ProcessingAreaDetail>{};
    // An area can hold every product unit of the store: a worker reads its own copy. (No lambda
    // with captures in the awaited expression: GCC 12 destroys such temporaries twice.)
    QFuture<BaseResponsePos<ProcessingAreaDetail>> parsing
        = QtConcurrent::run(&ProcessingAreaDetailRepository::parseDetail, QJsonValue(*answer));
    // The result goes through a named local before it is returned; the future is a local as well,
    // so it outlives the suspension.
    BaseResponsePos<ProcessingAreaDetail> parsed = co_await parsing;
    co_return parsed;
}

QCoro::Task<std::optional<BaseResponseBoList<ProductAreaModel>>> ProcessingAreaDetailRepository::getListProductToAdd(
    ProductAreaRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(kProductPage, RequestMethod::GET, std::move(options));
    if (!answer)
        co_return std::nullopt;
    QString error;
    // The keyword and the page number travelled as the query, so the answer is only the one page
    // asked for; an unreadable one is logged and returned as nothing.
    auto page = BaseResponseBoList<ProductAreaModel>::fromJson(*answer, {}, &error);
    if (!page)
        qCWarning(lcRepository) << "product-processing-area/get-with-paging answered something unreadable:" << error;
    co_return page;
}

QCoro::Task<std::optional<BaseResponsePos<>>> ProcessingAreaDetailRepository::createArea(
    CreateUpdateAreaRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(kCreate, RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "processing-area/create");
}

QCoro::Task<std::optional<BaseResponsePos<>>> ProcessingAreaDetailRepository::updateArea(
    CreateUpdateAreaRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(kUpdate, RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "processing-area/update");
}

QCoro::Task<std::optional<BaseResponsePos<>>> ProcessingAreaDetailRepository::deleteArea(qint64 id)
{
    const auto answer = co_await baseSendRequest(urlDelete(id), RequestMethod::POST);
    co_return EnvelopeReader::pos<QJsonValue>(answer, "processing-area/delete");
}

} // namespace qorv
