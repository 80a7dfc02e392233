/*
 * Puts each bill endpoint behind a coroutine of the same shape: wrap the request record, if there
 * is one, in options, await baseSendRequest, then turn the answer into an envelope or nothing.
 * Answers that are lists go through readPage, the others through EnvelopeReader. The methods keep
 * no state between calls, so none of them relies on another having run first.
 */
#include "orderrepository.h"

#include "createorder/repository/pagereader.h"

#include "repository/envelopereader.h"

namespace qorv {

namespace {
// The record goes into jsonMap for GET as well as for PUT and POST; no query string is put
// together here.
template<class T> RequestOptions withData(const T &record)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(record);
    return options;
}
} // namespace

// The id is appended in decimal, so 42 ends the path with "by-id/42". It is not checked, so 0
// would be sent as well.
QString OrderRepository::urlBillDetail(qint64 id)
{
    return QStringLiteral("/api/client/page/bill/by-id/") + QString::number(id);
}

QString OrderRepository::urlCheckInvoiceStatus(qint64 id)
{
    return QStringLiteral("/api/client/page/invoice/check-status-by-bill-id/") + QString::number(id);
}

// The request is taken by value, so the coroutine holds its own copy while it waits and the
// caller's may go away.
QCoro::Task<std::optional<BaseResponseBoList<OrderResponse>>> OrderRepository::getListOrderFromBE(OrderRequest request)
{
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/bill/get-with-paging"), RequestMethod::GET, withData(request));
    co_return readPage<OrderResponse>(answer, "bill/get-with-paging");
}

QCoro::Task<std::optional<BaseResponsePos<OrderModelBE>>> OrderRepository::getBillDetail(qint64 id)
{
    const auto answer = co_await baseSendRequest(urlBillDetail(id), RequestMethod::GET);
    co_return EnvelopeReader::pos<OrderModelBE>(answer, "bill/by-id");
}

QCoro::Task<std::optional<BaseResponsePos<InvoiceInfo>>> OrderRepository::checkInvoiceStatus(qint64 id)
{
    const auto answer = co_await baseSendRequest(urlCheckInvoiceStatus(id), RequestMethod::GET);
    co_return EnvelopeReader::pos<InvoiceInfo>(answer, "invoice/check-status-by-bill-id");
}

// Read as a plain QJsonValue, so no record type is imposed on the data the back-end sends along.
QCoro::Task<std::optional<BaseResponsePos<>>> OrderRepository::checkUpdateOrder(CancelUpdateOrderRequest request)
{
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/bill/check-bill-update"), RequestMethod::GET, withData(request));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "bill/check-bill-update");
}

QCoro::Task<std::optional<BaseResponsePos<>>> OrderRepository::updateBillCancel(CancelUpdateOrderRequest request)
{
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/bill/cancel-by-id"), RequestMethod::PUT, withData(request));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "bill/cancel-by-id");
}

// Takes the same request type as updateBillCancel but sends its completedBillForm(), because this
// endpoint expects the payment method where the other one expects the bill code.
QCoro::Task<std::optional<BaseResponsePos<>>> OrderRepository::cancelCompletedBill(CancelUpdateOrderRequest request)
{
    const auto answer = co_await baseSendRequest(QStringLiteral("/api/client/page/bill/complete/cancel-by-id"),
        RequestMethod::PUT, withData(request.completedBillForm()));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "bill/complete/cancel-by-id");
}

QCoro::Task<std::optional<BaseResponsePos<>>> OrderRepository::updateBillDone(HandlingOrderRequest request)
{
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/bill/done-by-id"), RequestMethod::PUT, withData(request));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "bill/done-by-id");
}

QCoro::Task<std::optional<BaseResponsePos<>>> OrderRepository::payOffDebt(PayDebt request)
{
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/bill/pay-off-debt"), RequestMethod::POST, withData(request));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "bill/pay-off-debt");
}

// The data here is a bare number and not a record, hence posOfValue in place of pos.
QCoro::Task<std::optional<BaseResponsePos<qint64>>> OrderRepository::notificationCount()
{
    const auto answer
        = co_await baseSendRequest(QStringLiteral("/api/client/page/notification/count-unread"), RequestMethod::GET);
    co_return EnvelopeReader::posOfValue<qint64>(answer, "notification/count-unread");
}

// An empty list and no result mean different things: the first names no unusable voucher, the
// second says that no readable answer came.
QCoro::Task<std::optional<BaseResponseBoList<VoucherErrorModel>>> OrderRepository::checkVaid(VaildOrderModel model)
{
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/voucher/check-valid"), RequestMethod::POST, withData(model));
    co_return readPage<VoucherErrorModel>(answer, "voucher/check-valid");
}

} // namespace qorv
