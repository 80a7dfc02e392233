#include "createorderoffctrimp.h"

#include "createorder/controller/createorderctrlimp.h"
#include "createorder/controller/getdatactrl.h"
#include "platform/registry/registry.h"

namespace qorv {

CreateOrderOffCtrImp::CreateOrderOffCtrImp(CreateOrderCtrlImp &createOrderCtrl)
    : m_createOrderCtrl(createOrderCtrl)
{
}

CreateOrderOffCtrImp::~CreateOrderOffCtrImp()
{
    // The registry may keep the data controller a little longer (its page scope): it must not
    // reach this screen any more.
    if (m_dataCtrl)
        m_dataCtrl->forgetOwner();
}

void CreateOrderOffCtrImp::createDataCtrl()
{
    if (m_dataCtrl)
        return;
    const Services &services = m_createOrderCtrl.services();
    m_dataCtrl = makeShared<GetDataCtrl>(this, services);
    services.registry->put<GetDataCtrl>(m_dataCtrl);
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
    if (m_dataCtrl)
        m_dataCtrl->getAllFromHive();
    co_return;
}

} // namespace qorv
