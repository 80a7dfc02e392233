#pragma once

#include "model/applyrecords.h"
#include "model/productgroup.h"
#include "model/productrequest.h"
#include "model/voucherrequest.h"
#include "model/voucherresponse.h"

#include "models/orderproductmb.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

#include <functional>

namespace qorv {
class AppInfor;
}

namespace qorv::promotion {

/// The promotion endpoints and the goods lookups of the promotion screens (the simple-voucher
/// form has a repository of its own). Each call carries the owning controller's cancel token and
/// returns the back-end's envelope as it came (a refusal is a status-false envelope), or nothing
/// when no readable answer came (the request framework has reported it). Every call names the
/// session's store as it is when sent; with no store in the session nothing is sent.
class VoucherRepository : public BaseRepository
{
public:
    /// `storeId` gives the session's store now (none before a login).
    VoucherRepository(BaseGetxController *owner, std::function<std::optional<qint64>()> storeId);
    /// The store id from the session's current store.
    VoucherRepository(BaseGetxController *owner, const AppInfor &session);

    static inline const QString kPrefix = QStringLiteral("/api/client/page/voucher/");
    static inline const QString kPage = kPrefix + QStringLiteral("get-with-paging");
    static inline const QString kCreate = kPrefix + QStringLiteral("create");
    static inline const QString kUpdate = kPrefix + QStringLiteral("update");
    static inline const QString kDelete = kPrefix + QStringLiteral("delete/");
    static inline const QString kById = kPrefix + QStringLiteral("by-id/");
    static inline const QString kApplies = kPrefix + QStringLiteral("apply/detail");
    static inline const QString kApply = kPrefix + QStringLiteral("apply");
    static inline const QString kApplyAll = kPrefix + QStringLiteral("apply-all");
    static inline const QString kProducts = QStringLiteral("/api/client/page/product/get-with-paging2");
    static inline const QString kGroups = QStringLiteral("/api/client/page/product-group/get-with-paging");
    static inline const QString kGroupsById = QStringLiteral("/api/client/page/product-group/get-by-ids");
    static inline const QString kUnitsById = QStringLiteral("/api/client/page/product-unit/get-by-ids");
    /// The list kind of promotions in the list query (simple vouchers are 1).
    static constexpr int kPromotionList = 2;

    /// GET a page of promotions: `type` 2, `page`, `size`, `comId`, `keyword`.
    QCoro::Task<std::optional<BaseResponseBoList<VoucherResponse>>> getVouchers(VoucherRequest request);
    /// GET one promotion by its id.
    QCoro::Task<std::optional<BaseResponsePos<VoucherResponse>>> getVoucherById(qint64 id);
    /// POST the promotion's JSON; the answer's data is not read.
    QCoro::Task<std::optional<BaseResponsePos<>>> createVoucher(VoucherResponse voucher);
    /// PUT the promotion's JSON; not sent without an id.
    QCoro::Task<std::optional<BaseResponsePos<>>> updateVoucher(VoucherResponse voucher);
    /// PUT ".../delete/{id}" without a body; not sent without an id.
    QCoro::Task<std::optional<BaseResponsePos<>>> deleteVoucher(VoucherResponse voucher);

    /// GET a page of the card kinds (query type 1) or customers (otherwise) with their state for
    /// the request's promotion; the keyword is sent trimmed.
    QCoro::Task<std::optional<BaseResponseBoList<ApplyRow>>> getApplies(ApplyRequest request);
    /// POST the rows changed one by one.
    QCoro::Task<std::optional<BaseResponsePos<>>> applyVoucher(ApplyResponse body);
    /// POST the select-all choice (checkAllType 1 or 2).
    QCoro::Task<std::optional<BaseResponsePos<>>> applyVouchers(ApplyResponse body);

    /// POST a page of the store's products (the picker's rows).
    QCoro::Task<std::optional<BaseResponseBoList<OrderProductMB>>> getProducts(ProductRequest request);
    /// GET a page of the store's product groups, the request as the query.
    QCoro::Task<std::optional<BaseResponseBoList<ProductGroup>>> getProductGroups(ProductRequest request);
    /// POST the groups whose ids are the request's `ids`.
    QCoro::Task<std::optional<BaseResponseBoList<ProductGroup>>> getProductGroupsById(ProductRequest request);
    /// POST the product units whose ids are the request's `ids`.
    QCoro::Task<std::optional<BaseResponseBoList<OrderProductMB>>> getProductUnitsById(ProductRequest request);

    /// The session's store now; none before a login.
    [[nodiscard]] std::optional<qint64> storeId() const { return m_storeId ? m_storeId() : std::nullopt; }

private:
    QCoro::Task<std::optional<BaseResponsePos<>>> write(
        QString path, RequestMethod method, std::optional<QByteArray> body, const char *call);
    template<class Row>
    QCoro::Task<std::optional<BaseResponseBoList<Row>>> lookup(
        QString path, RequestMethod method, ProductRequest request, const char *call);

    std::function<std::optional<qint64>()> m_storeId;
};

} // namespace qorv::promotion
