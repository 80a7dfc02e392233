#pragma once

#include "form/inoutwardrequest.h"
#include "lineeditor/enableinventorytrackingrequest.h"
#include "model/warehousedetailmodel.h"
#include "picker/productrequestlist.h"

#include "models/orderproductmb.h"
#include "models/productgroups.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"
#include "sheets/customerqueryrepository.h"

namespace qorv::warehouse {

/// The document form's calls: its suppliers (the shared customer query), the create and update of
/// a document, the picker's groups and products, and switching stock tracking on for a product.
class CreateImportWarehouseRepository : public CustomerQueryRepository
{
public:
    using CustomerQueryRepository::CustomerQueryRepository;

    /// POST "/api/page/rs-inoutward/create" with the request's JSON as the body.
    QCoro::Task<std::optional<BaseResponsePos<>>> createInOutWard(InOutWardRequest request);
    /// PUT "/api/page/rs-inoutward/update" with the same body.
    QCoro::Task<std::optional<BaseResponsePos<>>> updateInOutWard(InOutWardRequest request);
    /// GET "/api/page/rs-inoutward/by-id/<id>": one document with its own date and figures.
    QCoro::Task<std::optional<BaseResponsePos<WarehouseDetailModel>>> getDocument(qint64 id);
    /// GET "/api/client/page/product-group/get-all-for-offline" with the query as parameters.
    QCoro::Task<std::optional<BaseResponseBoList<ProductGroups>>> getProductGroups(ProductRequestList request);
    /// GET "/api/client/page/product/get-with-paging" with the query as parameters.
    QCoro::Task<std::optional<BaseResponseBoList<OrderProductMB>>> getProducts(ProductRequestList request);
    /// PUT "/api/client/page/product/enable-inventory-tracking" with the request as the body.
    QCoro::Task<std::optional<BaseResponsePos<>>> enableInventoryTracking(EnableInventoryTrackingRequest request);
};

} // namespace qorv::warehouse
