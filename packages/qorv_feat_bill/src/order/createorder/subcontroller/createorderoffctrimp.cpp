#include "createorderoffctrimp.h"

namespace qorv {

CreateOrderOffCtrImp::CreateOrderOffCtrImp(CreateOrderCtrlImp &createOrderCtrl)
    : m_createOrderCtrl(createOrderCtrl)
{
}

QCoro::Task<> CreateOrderOffCtrImp::start()
{
    co_return;
}

QCoro::Task<bool> CreateOrderOffCtrImp::importOrder(bool)
{
    co_return false;
}

QCoro::Task<> CreateOrderOffCtrImp::getAllFromHive()
{
    co_return;
}

} // namespace qorv
