#pragma once

#include "businesstype/model/businesstypemodelresponse.h"
#include "businesstype/model/createbusinesstyperequest.h"
#include "businesstype/model/editbusinesstyperequest.h"
#include "businesstype/model/getlistbusinesstypemodel.h"
#include "model/createreceiptpaymentmodel.h"
#include "model/receiptpaymentbyidrequest.h"
#include "model/receiptpaymentmodel.h"
#include "model/receiptpaymentrequest.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv::receiptpayment {

/// The cash-book endpoints: entries and their business types. Each call carries the owning
/// controller's cancel token and returns the back-end's envelope as it came (a refusal is a
/// status-false envelope with its reason and messages), or nothing when no readable answer came
/// (the request framework has reported it). The repository shows nothing itself. The callers set
/// the session store's id (`comId`) on what they send.
class ReceiptPaymentRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    static inline const QString kPrefix = QStringLiteral("/api/page/receipt-payment/");
    static inline const QString kGetAll = kPrefix + QStringLiteral("get-all-transactions");
    static inline const QString kById = kPrefix + QStringLiteral("by-id");
    static inline const QString kCreate = kPrefix + QStringLiteral("create");
    static inline const QString kUpdate = kPrefix + QStringLiteral("update");
    static inline const QString kDelete = kPrefix + QStringLiteral("delete");
    static inline const QString kTypePrefix = QStringLiteral("/api/page/business-type/");
    static inline const QString kTypeGetAll = kTypePrefix + QStringLiteral("get-all-transactions");
    static inline const QString kTypeCreate = kTypePrefix + QStringLiteral("create");
    static inline const QString kTypeUpdate = kTypePrefix + QStringLiteral("update");

    /// GET a page of entries with the totals of the whole query: comId, fromDate, toDate, type,
    /// keyword, page, size as the query (an unset value as an empty parameter).
    QCoro::Task<std::optional<BaseResponsePos<ReceiptPaymentModel>>> getAllTransactions(ReceiptPaymentRequest request);
    /// GET one entry: comId, type, id as the query.
    QCoro::Task<std::optional<BaseResponsePos<CreateReceiptPaymentModel>>> getReceiptPaymentById(
        ReceiptPaymentByIdRequest request);
    /// POST a new entry (the body without `id`); the answer's data is not read.
    QCoro::Task<std::optional<BaseResponsePos<>>> createReceiptPayment(CreateReceiptPaymentModel request);
    /// PUT an opened entry (the body without `billId`); the answer's data is not read.
    QCoro::Task<std::optional<BaseResponsePos<>>> updateReceiptPayment(CreateReceiptPaymentModel request);
    /// PUT (not DELETE) {comId, id, type, no} to delete an entry.
    QCoro::Task<std::optional<BaseResponsePos<>>> deleteReceiptPayment(ReceiptPaymentRequest request);

    /// GET the store's business types of a kind: comId, type, keyword as the query.
    QCoro::Task<std::optional<BaseResponseBoList<BusinessTypeModelResponse>>> getAllBusinessType(
        GetListBusinessTypeModel request);
    /// POST the multipart form comId, type, name; the answer's first message is what the user reads.
    QCoro::Task<std::optional<BaseResponsePos<>>> createBusinessType(CreateBusinessTypeRequest request);
    /// PUT the multipart form comId, id, name, type; the answer's first message as above.
    QCoro::Task<std::optional<BaseResponsePos<>>> editBusinessType(EditBusinessTypeRequest request);
};

} // namespace qorv::receiptpayment
