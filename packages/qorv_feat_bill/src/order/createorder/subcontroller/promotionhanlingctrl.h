#pragma once

#include "models/conditions.h"
#include "models/orderproductmb.h"
#include "models/voucherprodgroup.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace qorv {

class CreateOrderCtrlImp;
class VoucherCtrlImp;
struct Voucher;

/// The store's promotions in a bill: the offer for the bill's customer, the tiered discounts the
/// totals apply by themselves, and for the gift promotions the tiers spread over the products and
/// cart lines they concern, with the gift candidates the voucher page offers. Nothing loads unless
/// the store applies promotions ("voucherApply" 1).
class PromotionHanlingCtrl
{
public:
    using Line = std::shared_ptr<OrderProductMB>;

    explicit PromotionHanlingCtrl(CreateOrderCtrlImp &createOrderCtrl);
    ~PromotionHanlingCtrl();

    /// Makes the holder of the offer, then loads it without a customer.
    QCoro::Task<> getDataInit();
    /// The promotions offered to `customerId` (none: sent as 0), their tiered discounts and their
    /// gift tiers.
    QCoro::Task<> getVoucherPromotion(std::optional<qint64> customerId = std::nullopt);
    /// The products the gift tiers name, and the tiers spread over the grid and the cart. Runs
    /// after every product page: the candidate lists are rebuilt each time.
    QCoro::Task<> getDataProd();
    /// The voucher page for the bill, or for one line (`line`: its buy-X-get-Y promotion); the
    /// choice is applied when the page closes with one.
    QCoro::Task<> gotoVoucherPage(Line line = nullptr);
    /// Forgets the promotion groups and tiers loaded for the customer.
    void clearLists();

    /// The holder of the offer (none before getDataInit).
    [[nodiscard]] VoucherCtrlImp *voucherCtrl() const { return m_voucherCtrl.get(); }
    [[nodiscard]] const QList<Line> &listProdPromotion() const { return m_listProdPromotion; }
    [[nodiscard]] const QList<Line> &listProdGroupPromotion() const { return m_listProdGroupPromotion; }
    [[nodiscard]] const QList<Line> &listProdGift() const { return m_listProdGift; }
    [[nodiscard]] const QList<Conditions> &listConditionPromotion() const { return m_listConditionPromotion; }
    [[nodiscard]] const QList<qint64> &listUnitIdPromotion() const { return m_listUnitIdPromotion; }
    [[nodiscard]] const QList<qint64> &listGroupIdPromotion() const { return m_listGroupIdPromotion; }

    /// The buy-X-get-Y candidates of `line` by product unit and by group, each a copy carrying
    /// the line's tier.
    [[nodiscard]] QList<Line> listPromotionMulti(const OrderProductMB &line);
    [[nodiscard]] QList<Line> listPromotionGroupMulti(const OrderProductMB &line);

private:
    /// Kind 100: offered to the totals for automatic application.
    void addListVoucherOrder();
    void updateAutoApplyVoucher(Voucher &voucher);
    /// Kinds 102 and 200: their tiers stamped and their product ids collected.
    QCoro::Task<> getTypeVoucher(std::optional<qint64> customerId);
    void addListProduct(const QList<Line> &products, bool isProdGroup);
    void updateCondition(const QList<Line> &products);
    void addListPromotion(const QList<Line> &products, Conditions &tier);
    void updateConditionProd(const Conditions &tier, const Line &product);
    void addList(const Line &product, const Conditions &tier, bool isGift);
    void addListProGroup(const Line &product, const Conditions &tier, bool isGift);
    void addListProductPromotionOrder(const Line &product, const Conditions &tier);
    /// The entries that `line`'s candidate tiers give (by group id or by product unit), copied.
    [[nodiscard]] static QList<Line> candidatesFor(
        const QList<Line> &entries, const OrderProductMB &line, bool byGroup);
    /// The candidates' tiers onto the grid's products and the cart's lines.
    void addData(const QList<Line> &list);

    CreateOrderCtrlImp &m_createOrderCtrl;
    std::unique_ptr<VoucherCtrlImp> m_voucherCtrl;
    QList<Line> m_listProdPromotion;
    QList<Line> m_listProdGroupPromotion;
    QList<Line> m_listProdGift;
    QList<Conditions> m_listConditionPromotion;
    QList<qint64> m_listUnitIdPromotion;
    QList<qint64> m_listGroupIdPromotion;
};

} // namespace qorv
