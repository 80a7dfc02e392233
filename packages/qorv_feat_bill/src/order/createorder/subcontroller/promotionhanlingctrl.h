#pragma once

#include "models/conditions.h"
#include "models/voucherprodgroup.h"

#include <QCoroTask>

namespace qorv {

class CreateOrderCtrlImp;
struct OrderProductMB;

/// The automatic promotions of a bill. Promotions are a later feature: until then its steps do
/// nothing, so the start and the cart run through them unchanged.
class PromotionHanlingCtrl
{
public:
    explicit PromotionHanlingCtrl(CreateOrderCtrlImp &createOrderCtrl);

    /// The voucher picker's controller and the automatic promotions of the store.
    QCoro::Task<> getDataInit();
    /// The promotions offered to `customerId`.
    QCoro::Task<> getVoucherPromotion(qint64 customerId);
    /// The promotion data of the products just loaded.
    QCoro::Task<> getDataProd();
    /// The voucher page for the bill, or for one line (`line`).
    QCoro::Task<> gotoVoucherPage(std::shared_ptr<OrderProductMB> line = nullptr);
    /// Forgets the promotion groups and tiers loaded for the customer.
    void clearLists();

    [[nodiscard]] const QList<VoucherProdGroup> &listProdGroupPromotion() const { return m_listProdGroupPromotion; }
    [[nodiscard]] const QList<Conditions> &listConditionPromotion() const { return m_listConditionPromotion; }

private:
    CreateOrderCtrlImp &m_createOrderCtrl;
    QList<VoucherProdGroup> m_listProdGroupPromotion;
    QList<Conditions> m_listConditionPromotion;
};

} // namespace qorv
