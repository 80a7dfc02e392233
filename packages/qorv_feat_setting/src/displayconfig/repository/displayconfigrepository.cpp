/*
 * Reads and writes the display configuration record through the base repository's request call,
 * then hands the raw answer to EnvelopeReader. Both results are optional, so callers must test
 * them before use.
 */
#include "displayconfigrepository.h"

#include "repository/envelopereader.h"

namespace qorv {

QCoro::Task<std::optional<BaseResponsePos<DisplayConfigInfo>>> DisplayConfigRepository::getListDisplayConfig()
{
    const auto answer
        = co_await baseSendRequest(QStringLiteral("/api/client/page/config/get-display_config"), RequestMethod::GET);
    co_return EnvelopeReader::pos<DisplayConfigInfo>(answer, "config/get-display_config");
}

// The record is taken by value, so the coroutine owns its copy across the wait.
QCoro::Task<std::optional<BaseResponsePos<QJsonValue>>> DisplayConfigRepository::updateDisplayConfig(
    DisplayConfigInfo info)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(info);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/config/update-display_config"), RequestMethod::PUT, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "config/update-display_config");
}

} // namespace qorv
