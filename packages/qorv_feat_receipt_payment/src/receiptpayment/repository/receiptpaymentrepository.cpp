/*
 * Turns each cash-book call into one HTTP request and one typed envelope. A request's own
 * serialiser picks the fields, RequestData wraps them as text or as a form, baseSendRequest is
 * awaited, and EnvelopeReader parses the answer into the return type. Entry calls and the type
 * list go as text, while creating or editing a business type goes as a form. No state is kept
 * between calls.
 */
#include "receiptpaymentrepository.h"

#include "repository/envelopereader.h"

namespace qorv::receiptpayment {

// The request is taken by value because a coroutine copies its parameters into its frame; a
// reference could outlive the caller's object across the co_await.
QCoro::Task<std::optional<BaseResponsePos<ReceiptPaymentModel>>> ReceiptPaymentRepository::getAllTransactions(
    ReceiptPaymentRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(request.toJsonGetAll());
    const auto answer = co_await baseSendRequest(kGetAll, RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::pos<ReceiptPaymentModel>(answer, "receipt-payment/get-all-transactions");
}

QCoro::Task<std::optional<BaseResponsePos<CreateReceiptPaymentModel>>> ReceiptPaymentRepository::getReceiptPaymentById(
    ReceiptPaymentByIdRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(request.toJson());
    const auto answer = co_await baseSendRequest(kById, RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::pos<CreateReceiptPaymentModel>(answer, "receipt-payment/by-id");
}

QCoro::Task<std::optional<BaseResponsePos<>>> ReceiptPaymentRepository::createReceiptPayment(
    CreateReceiptPaymentModel request)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(request.toJsonCreate());
    const auto answer = co_await baseSendRequest(kCreate, RequestMethod::POST, std::move(options));
    // QJsonValue as the data type leaves `data` unparsed, so the envelope's status, reason and
    // messages are what the caller gets to use.
    co_return EnvelopeReader::pos<QJsonValue>(answer, "receipt-payment/create");
}

QCoro::Task<std::optional<BaseResponsePos<>>> ReceiptPaymentRepository::updateReceiptPayment(
    CreateReceiptPaymentModel request)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(request.toJsonUpdate());
    const auto answer = co_await baseSendRequest(kUpdate, RequestMethod::PUT, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "receipt-payment/update");
}

QCoro::Task<std::optional<BaseResponsePos<>>> ReceiptPaymentRepository::deleteReceiptPayment(
    ReceiptPaymentRequest request)
{
    RequestOptions options;
    // The list's request type is reused here, so its defaults of page 0 and size 10 must stay out
    // of the body; toJsonDelete leaves them out.
    options.jsonMap = RequestData::text(request.toJsonDelete());
    const auto answer = co_await baseSendRequest(kDelete, RequestMethod::PUT, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "receipt-payment/delete");
}

QCoro::Task<std::optional<BaseResponseBoList<BusinessTypeModelResponse>>> ReceiptPaymentRepository::getAllBusinessType(
    GetListBusinessTypeModel request)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(request.toJson());
    const auto answer = co_await baseSendRequest(kTypeGetAll, RequestMethod::GET, std::move(options));
    // This answer is read with `page`, not `pos`, to match the list envelope of the return type.
    co_return EnvelopeReader::page<BusinessTypeModelResponse>(answer, "business-type/get-all-transactions");
}

QCoro::Task<std::optional<BaseResponsePos<>>> ReceiptPaymentRepository::createBusinessType(
    CreateBusinessTypeRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::form(request.form());
    const auto answer = co_await baseSendRequest(kTypeCreate, RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "business-type/create");
}

QCoro::Task<std::optional<BaseResponsePos<>>> ReceiptPaymentRepository::editBusinessType(
    EditBusinessTypeRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::form(request.form());
    const auto answer = co_await baseSendRequest(kTypeUpdate, RequestMethod::PUT, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "business-type/update");
}

} // namespace qorv::receiptpayment
