/*
 * Sends the print-setting calls through baseSendRequest and reads each JSON answer into a typed
 * envelope. The record given by the caller travels as the request's JSON map, except for a delete,
 * whose id is part of the path. The list call parses its page here, while the three changing calls
 * leave that to EnvelopeReader::pos.
 */
#include "printerrepository.h"

#include "repository/envelopereader.h"

namespace qorv {

namespace {
template<class T> RequestOptions withData(const T &record)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(record);
    return options;
}
} // namespace

QCoro::Task<std::optional<BaseResponseBoList<PrinterModel>>> PrinterRepository::getListPrinter(
    ListPrinterRequest request)
{
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/print-setting/get-with-paging"), RequestMethod::GET, withData(request));
    if (!answer)
        co_return std::nullopt;
    QString error;
    auto page = BaseResponseBoList<PrinterModel>::fromJson(*answer, {}, &error);
    // The unreadable page stays empty, so the caller gets nothing, just as when no answer came;
    // only this log line tells the two apart.
    if (!page)
        qCWarning(lcRepository) << "print-setting/get-with-paging answered something unreadable:" << error;
    co_return page;
}

QCoro::Task<std::optional<BaseResponsePos<>>> CreatePrinterRepository::createPrinter(CreatePrinterRequest request)
{
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/print-setting/create"), RequestMethod::POST, withData(request));
    // A missing answer is passed on too: there is no check for it here.
    co_return EnvelopeReader::pos<QJsonValue>(answer, "print-setting/create");
}

QCoro::Task<std::optional<BaseResponsePos<>>> DetailPrinterRepository::updatePrinter(UpdatePrinterRequest request)
{
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/print-setting/update"), RequestMethod::POST, withData(request));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "print-setting/update");
}

QCoro::Task<std::optional<BaseResponsePos<>>> DetailPrinterRepository::deletePrinter(qint64 id)
{
    const auto answer = co_await baseSendRequest(urlDeletePrinter(id), RequestMethod::PUT);
    co_return EnvelopeReader::pos<QJsonValue>(answer, "print-setting/delete");
}

QString DetailPrinterRepository::urlDeletePrinter(qint64 id)
{
    // Id 42 gives "/api/client/page/print-setting/delete/42".
    return QStringLiteral("/api/client/page/print-setting/delete/") + QString::number(id);
}

} // namespace qorv
