#pragma once

#include "productvoucherrequest.h"

#include "models/billconversions.h"
#include "models/customerresponse.h"
#include "models/orderproductmb.h"
#include "models/productgroups.h"
#include "models/productrequestlist.h"
#include "models/reservationrequest.h"
#include "models/vaildordermodel.h"
#include "models/vouchererrormodel.h"
#include "models/voucherprodgroup.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baserequestlist.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv {

/// The selling screen's calls to the back-end: the product page, the default products, the
/// product groups, the customers, the look-ups by id that promotions use, a product by barcode,
/// saving a bill, the voucher check, the reservation update and a return. Each returns the
/// envelope the back-end sent, or nothing when no JSON answer came (the request service reported it).
class CreateOrderRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// GET "/api/client/page/product/get-with-paging" with page, size, groupId, sort, keyword
    /// (trimmed) and isDefault.
    QCoro::Task<std::optional<BaseResponseBoList<std::shared_ptr<OrderProductMB>>>> getProducts(
        ProductRequestList request);
    /// GET "/api/client/page/product-group/get-with-paging" with page, size, sort and keyword (trimmed).
    QCoro::Task<std::optional<BaseResponseBoList<ProductGroups>>> getProductGroups(BaseRequestList request);
    /// GET "/api/client/page/product-group/get-all-for-offline": every group of the store.
    QCoro::Task<std::optional<BaseResponseBoList<ProductGroups>>> getListAllProductGroup();
    /// GET "/api/client/page/customer/get-all-with-paging" with page, size, sort, keyword (trimmed)
    /// and type.
    QCoro::Task<std::optional<BaseResponseBoList<CustomerResponse>>> getCustomers(CustomerRequest request);
    /// GET "/api/client/page/customer/by-id/" followed by the id.
    QCoro::Task<std::optional<BaseResponsePos<CustomerResponse>>> getInfoCustomer(qint64 id);
    /// POST "/api/client/page/product-unit/get-by-ids" with {"ids", "comId"}.
    QCoro::Task<std::optional<BaseResponseBoList<std::shared_ptr<OrderProductMB>>>> getProductByIds(
        ProductVoucherRequest request);
    /// POST "/api/client/page/product-group/get-by-ids" with {"ids", "comId"}.
    QCoro::Task<std::optional<BaseResponseBoList<VoucherProdGroup>>> getProductGroupByIds(
        ProductVoucherRequest request);

    /// GET "/api/client/page/product/bill/find-by-barcode/" followed by the barcode as one path
    /// segment: whatever was typed or scanned ("/", "?", "#", "..") stays inside that segment.
    QCoro::Task<std::optional<BaseResponsePos<std::shared_ptr<OrderProductMB>>>> getProductByBarcode(QString barcode);
    /// POST "/api/client/page/bill/update" when `isUpdate`, else "/api/client/page/bill/create",
    /// with the bill's JSON (never its returned vouchers); the answer holds the stored bill.
    QCoro::Task<std::optional<BaseResponsePos<OrderModelBE>>> createUpdateOrder(OrderModelBE bill, bool isUpdate);
    /// POST "/api/client/page/voucher/check-valid" with {"customerId", "ids"}: one entry per
    /// voucher that may no longer be used.
    QCoro::Task<std::optional<BaseResponseBoList<VoucherErrorModel>>> checkVaid(VaildOrderModel model);
    /// PUT "/api/client/page/reservation/update" with the reservation's JSON.
    QCoro::Task<std::optional<BaseResponsePos<>>> updateReservation(ReservationRequest request);
    /// PUT "/api/client/page/bill/complete/return-by-id" with the return body of the bill and the
    /// lines taken back (toReturnJson).
    QCoro::Task<std::optional<BaseResponsePos<>>> returnOrder(OrderModelBE bill, QList<ReturnLine> extraLines);

    /// The path of a customer by id (the id in decimal).
    [[nodiscard]] static QString urlGetCustomer(qint64 id);
    /// The path of a product by barcode, the barcode percent-encoded as one segment.
    [[nodiscard]] static QString urlFindByBarcode(const QString &barcode);
};

} // namespace qorv
