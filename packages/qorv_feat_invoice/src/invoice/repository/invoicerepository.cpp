/*
 * Sends the requests of the invoice package in one pattern: put the values to send into
 * RequestOptions, await baseSendRequest, and let EnvelopeReader make a typed envelope of the
 * answer. The reader is chosen by the shape of the data: `page` for a list, `pos` for one record
 * or untyped data, `posOfValue` for a bare boolean or text. Parameters are taken by value because
 * a coroutine can outlive the caller's own objects.
 */
#include "invoicerepository.h"

#include "invoiceurl.h"
#include "model/invoicemailrequest.h"

#include "repository/envelopereader.h"

namespace qorv::invoice {

QCoro::Task<std::optional<BaseResponseBoList<InvoiceResponse>>> InvoiceRepository::getListInvoices(InvoiceParams params)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(params);
    const auto answer = co_await baseSendRequest(InvoiceUrl::kGetWithPaging, RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::page<InvoiceResponse>(answer, "invoice/get-with-paging");
}

QCoro::Task<std::optional<BaseResponsePos<InvoiceResponse>>> InvoiceRepository::getInvoiceDetail(qint64 id)
{
    const auto answer = co_await baseSendRequest(InvoiceUrl::byId(id), RequestMethod::GET);
    co_return EnvelopeReader::pos<InvoiceResponse>(answer, "invoice/by-id");
}

QCoro::Task<std::optional<BaseResponseBoList<CustomerResponse>>> InvoiceRepository::getCustomers(CustomerParam param)
{
    // `param` is this call's own copy, so the caller's keyword keeps its blanks; a keyword of
    // blanks alone is sent empty.
    param.keyword = param.keyword.trimmed();
    RequestOptions options;
    options.jsonMap = RequestData::of(param);
    const auto answer = co_await baseSendRequest(InvoiceUrl::kCustomers, RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::page<CustomerResponse>(answer, "customer/get-all-with-paging");
}

QCoro::Task<std::optional<BaseResponsePos<bool>>> InvoiceRepository::publishInvoice(QList<InvoiceRequestPublish> list)
{
    // The body is a bare array rather than one record, so it is written to JSON text here instead
    // of going through RequestData::of.
    JsonWriter writer;
    rec::Kind<QList<InvoiceRequestPublish>>::write(writer, list);
    RequestOptions options;
    options.jsonMap = RequestData::text(writer.take());
    const auto answer = co_await baseSendRequest(InvoiceUrl::kPublish, RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::posOfValue<bool>(answer, "invoice/publish");
}

QCoro::Task<std::optional<BaseResponsePos<>>> InvoiceRepository::editInvoice(InvoiceEditRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    // The id in the path is read from the same request as the body, so the two cannot name
    // different invoices.
    const auto answer
        = co_await baseSendRequest(InvoiceUrl::modify(request.id), RequestMethod::PUT, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "invoice/modify");
}

QCoro::Task<std::optional<BaseResponsePos<>>> InvoiceRepository::sendEmail(InvoiceResponse invoice, QStringList emails)
{
    RequestOptions options;
    // Callers may pass addresses as typed: InvoiceMailRequest::of trims them and drops the blank
    // ones.
    options.jsonMap = RequestData::of(InvoiceMailRequest::of(invoice, emails));
    const auto answer = co_await baseSendRequest(InvoiceUrl::kSendMail, RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "invoice/send-mail");
}

QCoro::Task<std::optional<BaseResponsePos<QString>>> InvoiceRepository::getInvoicePdf(InvoiceResponse invoice)
{
    RequestOptions options;
    // The key is spelled `ikey` here, unlike the `invoiceIKey` of the publish request.
    options.jsonMap = QJsonObject{{QStringLiteral("invoiceId"), invoice.id}, {QStringLiteral("ikey"), invoice.ikey}};
    const auto answer = co_await baseSendRequest(InvoiceUrl::kViewPdf, RequestMethod::GET, std::move(options));
    // The text is still Base64; InvoiceFiles::decodePdf turns such a text into bytes.
    co_return EnvelopeReader::posOfValue<QString>(answer, "invoice/view-pdf");
}

} // namespace qorv::invoice
