#pragma once

#include "productvoucherrequest.h"

#include "models/customerresponse.h"
#include "models/orderproductmb.h"
#include "models/productgroups.h"
#include "models/productrequestlist.h"
#include "models/voucherprodgroup.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baserequestlist.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv {

/// The selling screen's calls to the back-end: the product page, the default products, the
/// product groups, the customers and the look-ups by id that promotions use. Each returns the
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

    /// The path of a customer by id (the id in decimal).
    [[nodiscard]] static QString urlGetCustomer(qint64 id);
};

} // namespace qorv
