/*
 * Sends the list's two requests and turns their answers into typed envelopes. An empty result
 * means nothing usable came; a refusal by the back-end still comes back as an envelope, so callers
 * test both the optional and its status.
 */
#include "notificationlistrepository.h"

#include "repository/envelopereader.h"

namespace qorv {

QCoro::Task<std::optional<BaseResponseBoList<NotificationModel>>> NotificationListRepository::getNotification(
    NotificationRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request); // a GET: the fields go in the query
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/notification/get-with-paging"), RequestMethod::GET, std::move(options));
    if (!answer)
        co_return std::nullopt;
    QString error;
    auto page = BaseResponseBoList<NotificationModel>::fromJson(*answer, {}, &error);
    // The reason is kept only in the log. The caller gets an empty optional, as with no answer,
    // and the controller counts both as a failed load.
    if (!page)
        qCWarning(lcRepository) << "notification/get-with-paging answered something unreadable:" << error;
    co_return page;
}

QCoro::Task<std::optional<BaseResponsePos<QJsonValue>>> NotificationListRepository::notificationUpdateStatus(
    UpdateStatusNotiRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/notification/update-status"), RequestMethod::PUT, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "notification/update-status");
}

} // namespace qorv
