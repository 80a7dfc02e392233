#pragma once

#include "model/toppingofproduct.h"
#include "toppinggroup/toppinggrouprequest.h"
#include "toppinggroup/toppinggroupresponse.h"

#include "request/baserepository.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

#include <functional>

namespace qorv {
class AppInfor;
}

namespace qorv::product {

/// The topping-group endpoints and the toppings a product may be sold with. Each call returns
/// the back-end's envelope, or nothing when no readable answer came (the request framework has
/// reported it). The list and the writes name the session's store as it is when they are sent;
/// with no store in the session they are not sent.
class ProductToppingRepository : public BaseRepository
{
public:
    /// `storeId` gives the session's store now (none before a login).
    ProductToppingRepository(BaseGetxController *owner, std::function<std::optional<qint64>()> storeId);
    /// The store id from the session's current store.
    ProductToppingRepository(BaseGetxController *owner, const AppInfor &session);

    static inline const QString kPrefix = QStringLiteral("/api/client/page/topping-group/");
    static inline const QString kPage = kPrefix + QStringLiteral("get-with-paging");
    static inline const QString kById = kPrefix + QStringLiteral("by-id/");
    static inline const QString kCreate = kPrefix + QStringLiteral("create");
    static inline const QString kUpdate = kPrefix + QStringLiteral("update");
    static inline const QString kDelete = kPrefix + QStringLiteral("delete/");
    static inline const QString kToppings = QStringLiteral("/api/client/page/product/get-all-product-topping");
    [[nodiscard]] static QString urlDeleteToppingGroup(qint64 id) { return kDelete + QString::number(id); }

    /// GET with comId (the session's store), page, size and the trimmed keyword.
    QCoro::Task<std::optional<BaseResponseBoList<ToppingGroupGetAllResponse>>> getListToppingWithPaging(
        ToppingGroupGetAllRequest request);
    QCoro::Task<std::optional<BaseResponsePos<ToppingGroupModelResponse>>> getToppingGroupById(qint64 id);
    /// GET with the product being edited (none for a new one) and the trimmed keyword; no paging.
    QCoro::Task<std::optional<BaseResponseBoList<ToppingOfProductResponseList>>> getListTopping(
        ToppingOfProductRequestList request);
    /// POST the create body; its answer's data is not read.
    QCoro::Task<std::optional<BaseResponsePos<>>> createToppingGroup(ToppingGroupModelRequest request);
    /// PUT the update body ("id" last); not sent without an id.
    QCoro::Task<std::optional<BaseResponsePos<>>> editToppingGroup(ToppingGroupModelRequest request);
    /// PUT with the id in the path and no body.
    QCoro::Task<std::optional<BaseResponsePos<>>> deleteToppingGroup(qint64 id);

    [[nodiscard]] std::optional<qint64> storeId() const { return m_storeId ? m_storeId() : std::nullopt; }

private:
    std::function<std::optional<qint64>()> m_storeId;
};

} // namespace qorv::product
