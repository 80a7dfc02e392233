/*
 * Talks to the back-end about print templates: one call fetches a company's rows, the other sends
 * edited rows back. Both hand a RequestOptions to baseSendRequest and turn the answer into a typed
 * envelope. Callers get an optional and must handle its empty state.
 */
#include "printconfigrepository.h"

#include "repository/envelopereader.h"
#include "request/apiurl.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace qorv {

namespace {
constexpr int kAllTypes = -1;
}

QCoro::Task<std::optional<BaseResponseBoList<PrintConfigResponse>>> PrintConfigRepository::getPrintConfig(
    qint64 companyId)
{
    RequestOptions options;
    options.jsonMap = QJsonObject{{QStringLiteral("type"), kAllTypes}};
    // The start-up goes on whatever happens here: a failure is logged, never shown.
    options.functionError = std::function<void()>{};
    const auto answer
        = co_await baseSendRequest(ApiUrl::urlGetPrintConfig(companyId), RequestMethod::GET, std::move(options));
    if (!answer)
        co_return std::nullopt;
    QString error;
    auto page = BaseResponseBoList<PrintConfigResponse>::fromJson(*answer, {}, &error);
    // An unreadable reply is logged here and returned as an empty optional, just like no answer at
    // all, so initPrintConfig handles both cases in the same way.
    if (!page)
        qCWarning(lcRepository) << "config/get-print-config answered something unreadable:" << error;
    co_return page;
}

QCoro::Task<std::optional<BaseResponsePos<>>> PrintConfigRepository::updateListPrintConfig(
    QList<PrintConfigResponse> rows)
{
    // The rows as one JSON array, each in its record's key order.
    QByteArray body = "[";
    // The comma goes before every row but the first, so two rows give [{...},{...}] and an empty
    // list gives [].
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0)
            body += ',';
        body += rec::toJsonText(rows.at(i));
    }
    body += ']';
    RequestOptions options;
    // Sent as ready-made text, since a QJsonObject would sort the keys and lose the record's
    // order.
    options.jsonMap = RequestData::text(body);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/config/update-list-print-config"), RequestMethod::PUT, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "config/update-list-print-config");
}

} // namespace qorv
