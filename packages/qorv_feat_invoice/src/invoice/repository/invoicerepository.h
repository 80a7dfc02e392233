#pragma once

#include "model/invoicecustomerparam.h"
#include "model/invoicecustomerresponse.h"
#include "model/invoiceeditrequest.h"
#include "model/invoiceparams.h"
#include "model/invoicerequestpublish.h"
#include "model/invoiceresponse.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>
#include <QStringList>

namespace qorv::invoice {

/// Every request of the invoice package. Each call carries the owning controller's cancel token
/// and returns the back-end's envelope as it came (a refusal is a status-false envelope), or
/// nothing when no readable answer came (the request framework has reported it).
class InvoiceRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// GET one page of the list; the six keys of the query go as query parameters (the all
    /// tab's null status as an empty value), each percent-encoded.
    QCoro::Task<std::optional<BaseResponseBoList<InvoiceResponse>>> getListInvoices(InvoiceParams params);
    /// GET one invoice with its lines.
    QCoro::Task<std::optional<BaseResponsePos<InvoiceResponse>>> getInvoiceDetail(qint64 id);
    /// GET one page of the store's customers for the picker.
    QCoro::Task<std::optional<BaseResponseBoList<CustomerResponse>>> getCustomers(CustomerParam param);
    /// POST the invoices to publish as a JSON array (one object even for one invoice), in the
    /// order given; the answer's data is a boolean.
    QCoro::Task<std::optional<BaseResponsePos<bool>>> publishInvoice(QList<InvoiceRequestPublish> list);
    /// PUT the ten values of the request to ".../modify/{id}".
    QCoro::Task<std::optional<BaseResponsePos<>>> editInvoice(InvoiceEditRequest request);
    /// POST {invoiceId, ikey, emails} with the addresses joined by ",".
    QCoro::Task<std::optional<BaseResponsePos<>>> sendEmail(InvoiceResponse invoice, QStringList emails);
    /// GET the invoice's PDF; data is the file as Base64 text, none when the service has none.
    QCoro::Task<std::optional<BaseResponsePos<QString>>> getInvoicePdf(InvoiceResponse invoice);
};

} // namespace qorv::invoice
