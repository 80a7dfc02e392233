#pragma once

#include "productgroup/productgrouprequest.h"
#include "productgroup/productgroupresponse.h"

#include "models/productgroups.h"
#include "request/baserepository.h"
#include "response/baserequestlist.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

#include <functional>

namespace qorv {
class AppInfor;
}

namespace qorv::product {

/// The product-group endpoints. Each call returns the back-end's envelope, or nothing when no
/// readable answer came (the request framework has reported it). The writes name the session's
/// store as it is when they are sent; with no store in the session they are not sent.
class ProductGroupRepository : public BaseRepository
{
public:
    /// `storeId` gives the session's store now (none before a login).
    ProductGroupRepository(BaseGetxController *owner, std::function<std::optional<qint64>()> storeId);
    /// The store id from the session's current store.
    ProductGroupRepository(BaseGetxController *owner, const AppInfor &session);

    static inline const QString kPrefix = QStringLiteral("/api/client/page/product-group/");
    static inline const QString kPage = kPrefix + QStringLiteral("get-with-paging");
    static inline const QString kAll = kPrefix + QStringLiteral("get-all-for-offline");
    static inline const QString kById = kPrefix + QStringLiteral("by-id/");
    static inline const QString kCreate = kPrefix + QStringLiteral("create");
    static inline const QString kUpdate = kPrefix + QStringLiteral("update");
    static inline const QString kDelete = kPrefix + QStringLiteral("delete");

    /// One page (page, size, sort and the trimmed keyword) as the pickers hold groups.
    QCoro::Task<std::optional<BaseResponseBoList<ProductGroups>>> getListProductGroupModel(BaseRequestList request);
    /// The same page with the groups' counts and times.
    QCoro::Task<std::optional<BaseResponseBoList<ProductGroupResponse>>> getListProductGroup(BaseRequestList request);
    /// Every group of the store.
    QCoro::Task<std::optional<BaseResponseBoList<ProductGroupResponse>>> getListAllProductGroup();
    QCoro::Task<std::optional<BaseResponsePos<ProductGroupResponse>>> getProductGroupById(qint64 id);
    /// POST {"comId", "name", "description"}; the answer carries the new group.
    QCoro::Task<std::optional<BaseResponsePos<ProductGroupResponse>>> createProductGroup(ProductGroupRequest request);
    /// PUT {"id", "comId", "name", "description"}; the answer carries the changed group.
    QCoro::Task<std::optional<BaseResponsePos<ProductGroupResponse>>> editProductGroup(ProductGroupRequest request);
    /// POST {"id", "comId"}.
    QCoro::Task<std::optional<BaseResponsePos<ProductGroupResponse>>> deleteProductGroup(
        DeleteProductGroupRequest request);

    /// The session's store now; none before a login.
    [[nodiscard]] std::optional<qint64> storeId() const { return m_storeId ? m_storeId() : std::nullopt; }

private:
    QCoro::Task<std::optional<BaseResponsePos<ProductGroupResponse>>> write(
        QString path, RequestMethod method, QByteArray body, const char *call);

    std::function<std::optional<qint64>()> m_storeId;
};

} // namespace qorv::product
