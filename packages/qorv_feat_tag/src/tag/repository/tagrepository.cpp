/*
 * Sends the member-card kind requests and reads their envelopes: the list as a page, one kind as a
 * record, and the answers to changes as plain JSON values. Each method awaits the base class's
 * sender and sets no member of its own.
 */
#include "tagrepository.h"

#include "tagurl.h"

#include "repository/envelopereader.h"

namespace qorv::tag {

QCoro::Task<std::optional<BaseResponseBoList<TagModel>>> TagRepository::getAllTag(QString keyword)
{
    // The keyword goes through the query encoder, never into the path as typed.
    RequestOptions options;
    options.jsonMap = QJsonObject{{QStringLiteral("keyword"), keyword}};
    const auto answer = co_await baseSendRequest(TagUrl::kGetAll, RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::page<TagModel>(answer, "card/get-all");
}

QCoro::Task<std::optional<BaseResponsePos<TagModel>>> TagRepository::getTagById(qint64 id)
{
    const auto answer = co_await baseSendRequest(TagUrl::getTagById(id), RequestMethod::GET);
    co_return EnvelopeReader::pos<TagModel>(answer, "card/by-id");
}

// `isUpdate` alone picks the address, verb and label; the request's id is not consulted, so the
// caller must keep the two in agreement.
QCoro::Task<std::optional<BaseResponsePos<>>> TagRepository::createUpdateTag(TagRequest request, bool isUpdate)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(isUpdate ? TagUrl::kUpdate : TagUrl::kCreate,
        isUpdate ? RequestMethod::PUT : RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, isUpdate ? "card/update" : "card/create");
}

QCoro::Task<std::optional<BaseResponsePos<>>> TagRepository::deleteTag(qint64 id)
{
    // The kind is marked by the id in the address; the verb is PUT and no options are passed.
    const auto answer = co_await baseSendRequest(TagUrl::deleteTag(id), RequestMethod::PUT);
    co_return EnvelopeReader::pos<QJsonValue>(answer, "card/delete");
}

QCoro::Task<std::optional<BaseResponsePos<>>> TagRepository::sortTag(QList<TagSortRequest> list)
{
    // The body is a bare array, such as [{"id":7,"rank":1},{"id":4,"rank":2}], so it is written to
    // text here instead of going through RequestData::of().
    JsonWriter writer;
    rec::Kind<QList<TagSortRequest>>::write(writer, list);
    RequestOptions options;
    options.jsonMap = RequestData::text(writer.take());
    const auto answer = co_await baseSendRequest(TagUrl::kSort, RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "card/sort");
}

} // namespace qorv::tag
