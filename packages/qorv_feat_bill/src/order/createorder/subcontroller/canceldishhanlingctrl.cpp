#include "canceldishhanlingctrl.h"

namespace qorv {

CancelDishHanlingCtrl::CancelDishHanlingCtrl(CreateOrderCtrlImp &createOrderCtrl)
    : m_createOrderCtrl(createOrderCtrl)
{
}

QCoro::Task<> CancelDishHanlingCtrl::checkRemoveProd(std::shared_ptr<OrderProductMB>, double)
{
    ++m_requests;
    co_return;
}

} // namespace qorv
