#pragma once

#include "model/productitemresponselist.h"
#include "model/productrequest.h"
#include "model/productrequestlist.h"
#include "model/unitresponse.h"

#include "request/baserepository.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

#include <functional>

namespace qorv {
class AppInfor;
}

namespace qorv::product {

/// The session's store at the time of asking (none before a login): the product package's
/// repositories read it when a request is sent, since the store may change meanwhile.
[[nodiscard]] std::function<std::optional<qint64>()> sessionStoreId(const AppInfor &session);

/// The product endpoints. Each call returns the back-end's envelope, or nothing when no readable
/// answer came (the request framework has reported it). The writes carry the session's store id,
/// read when they are sent; with no store in the session they are not sent.
class ProductRepository : public BaseRepository
{
public:
    /// `storeId` gives the session's store now (none before a login).
    ProductRepository(BaseGetxController *owner, std::function<std::optional<qint64>()> storeId);
    /// The store id from the session's current store.
    ProductRepository(BaseGetxController *owner, const AppInfor &session);

    static inline const QString kPrefix = QStringLiteral("/api/client/page/product/");
    static inline const QString kPage = kPrefix + QStringLiteral("category-get-with-paging");
    static inline const QString kById = kPrefix + QStringLiteral("by-id/");
    static inline const QString kByBarcode = kPrefix + QStringLiteral("find-by-barcode/");
    static inline const QString kUnits = kPrefix + QStringLiteral("get-all-product-unit");
    static inline const QString kCreate = kPrefix + QStringLiteral("create1");
    static inline const QString kUpdate = kPrefix + QStringLiteral("update1");
    static inline const QString kDelete = kPrefix + QStringLiteral("delete/");
    static inline const QString kCheckBarcode = kPrefix + QStringLiteral("check-bar-code");
    static inline const QString kDeleteConversionUnit = kPrefix + QStringLiteral("delete-product-conversion-unit");

    QCoro::Task<std::optional<BaseResponseBoList<ProductItemResponseList>>> getListProduct(ProductRequestList query);
    QCoro::Task<std::optional<BaseResponsePos<ProductItemResponseList>>> getProductById(qint64 id);
    /// The barcode goes as one path segment, percent-encoded, so it cannot reach another path.
    QCoro::Task<std::optional<BaseResponsePos<ProductItemResponseList>>> getProductByBarCode(QString barcode);
    /// Every unit of measure of the store.
    QCoro::Task<std::optional<BaseResponseBoList<UnitResponse>>> getAllProductUnit();
    /// POST the create form; the answer's data is not read.
    QCoro::Task<std::optional<BaseResponsePos<>>> createProductFull(ProductRequest request);
    /// PUT the update form ("id" first); the answer carries the updated product.
    QCoro::Task<std::optional<BaseResponsePos<ProductItemResponseList>>> editProductFull(ProductRequest request);
    QCoro::Task<std::optional<BaseResponsePos<>>> deleteListProduct(qint64 id);
    /// Status true when no product uses the barcode.
    QCoro::Task<std::optional<BaseResponsePos<>>> checkBarcode(QString barcode);
    /// Deletes one saved conversion unit of a product: {"comId", "id"}.
    QCoro::Task<std::optional<BaseResponsePos<>>> deleteConversionUnit(qint64 conversionUnitId);

private:
    QCoro::Task<std::optional<QJsonValue>> sendForm(
        QString path, RequestMethod method, ProductRequest request, ProductRequest::FormKind kind, const char *call);

    std::function<std::optional<qint64>()> m_storeId;
};

} // namespace qorv::product
