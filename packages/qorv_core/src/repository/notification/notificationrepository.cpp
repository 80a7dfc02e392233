/*
 * Sends one GET without parameters and has EnvelopeReader turn the raw JSON answer, which may be
 * nothing, into a typed envelope.
 */
#include "notificationrepository.h"

#include "repository/envelopereader.h"

namespace qorv {

QCoro::Task<std::optional<BaseResponsePos<qint64>>> NotificationRepository::notificationCount()
{
    const auto answer
        = co_await baseSendRequest(QStringLiteral("/api/client/page/notification/count-unread"), RequestMethod::GET);
    co_return EnvelopeReader::posOfValue<qint64>(answer, "notification/count-unread");
}

} // namespace qorv
