#pragma once

#include "orderview/model/cancelupdateorderrequest.h"
#include "orderview/model/handlingorderrequest.h"
#include "orderview/model/orderrequest.h"
#include "orderview/model/orderresponse.h"
#include "orderview/model/paydebt.h"

#include "models/invoiceinfo.h"
#include "models/ordermodelbe.h"
#include "models/vaildordermodel.h"
#include "models/vouchererrormodel.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv {

/// The bill endpoints: the bills list, one bill, its e-invoice state, whether it may change, and
/// completing, cancelling and paying off bills. Each returns the envelope the back-end sent, or
/// nothing when no JSON answer came (the request service reported it). GET sends its record as
/// the query, PUT and POST as the JSON body.
class OrderRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// GET "/api/client/page/bill/get-with-paging" with the seven query keys.
    QCoro::Task<std::optional<BaseResponseBoList<OrderResponse>>> getListOrderFromBE(OrderRequest request);
    /// GET "/api/client/page/bill/by-id/{id}".
    QCoro::Task<std::optional<BaseResponsePos<OrderModelBE>>> getBillDetail(qint64 id);
    /// GET "/api/client/page/invoice/check-status-by-bill-id/{id}".
    QCoro::Task<std::optional<BaseResponsePos<InvoiceInfo>>> checkInvoiceStatus(qint64 id);
    /// GET "/api/client/page/bill/check-bill-update" with billId, comId and billCode as the
    /// query: status true while the bill may still change.
    QCoro::Task<std::optional<BaseResponsePos<>>> checkUpdateOrder(CancelUpdateOrderRequest request);
    /// PUT "/api/client/page/bill/cancel-by-id" with {billId, comId, billCode}.
    QCoro::Task<std::optional<BaseResponsePos<>>> updateBillCancel(CancelUpdateOrderRequest request);
    /// PUT "/api/client/page/bill/complete/cancel-by-id" with {billId, comId, paymentMethod}.
    QCoro::Task<std::optional<BaseResponsePos<>>> cancelCompletedBill(CancelUpdateOrderRequest request);
    /// PUT "/api/client/page/bill/done-by-id" with the completion body.
    QCoro::Task<std::optional<BaseResponsePos<>>> updateBillDone(HandlingOrderRequest request);
    /// POST "/api/client/page/bill/pay-off-debt" with {id, amount, cardAmount, paymentMethod}.
    QCoro::Task<std::optional<BaseResponsePos<>>> payOffDebt(PayDebt request);
    /// GET "/api/client/page/notification/count-unread": the number of unread notifications.
    QCoro::Task<std::optional<BaseResponsePos<qint64>>> notificationCount();
    /// POST "/api/client/page/voucher/check-valid" with {customerId, ids}: one entry per voucher
    /// that may no longer be used.
    QCoro::Task<std::optional<BaseResponseBoList<VoucherErrorModel>>> checkVaid(VaildOrderModel model);

    [[nodiscard]] static QString urlBillDetail(qint64 id);
    [[nodiscard]] static QString urlCheckInvoiceStatus(qint64 id);
};

} // namespace qorv
