#include "promotionhanlingctrl.h"

namespace qorv {

PromotionHanlingCtrl::PromotionHanlingCtrl(CreateOrderCtrlImp &createOrderCtrl)
    : m_createOrderCtrl(createOrderCtrl)
{
}

QCoro::Task<> PromotionHanlingCtrl::getDataInit()
{
    co_return;
}

QCoro::Task<> PromotionHanlingCtrl::getVoucherPromotion(qint64)
{
    co_return;
}

QCoro::Task<> PromotionHanlingCtrl::getDataProd()
{
    co_return;
}

QCoro::Task<> PromotionHanlingCtrl::gotoVoucherPage(std::shared_ptr<OrderProductMB>)
{
    co_return;
}

void PromotionHanlingCtrl::clearLists()
{
    m_listProdGroupPromotion.clear();
    m_listConditionPromotion.clear();
}

} // namespace qorv
