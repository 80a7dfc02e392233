#include "configcompany.h"

#include "controller/basegetxcontroller.h"
#include "login.h"

namespace qorv {

ConfigCompany &ConfigCompany::configCompany()
{
    static ConfigCompany *instance = new ConfigCompany; // lives for the run
    return *instance;
}

ConfigCompany::ConfigCompany()
    : m_controller(std::make_unique<BaseGetxController>())
    , m_repository(std::make_unique<StoreConfigRepository>(m_controller.get()))
{
}

QCoro::Task<bool> ConfigCompany::getDataSplash()
{
    if (!co_await getDataInvoiceSplash())
        co_return false;
    co_return co_await getDataOrderSplash();
}

QCoro::Task<bool> ConfigCompany::getDataInvoiceSplash()
{
    co_return co_await Login::fetchCompanyConfig(*m_repository, true);
}

QCoro::Task<bool> ConfigCompany::getDataOrderSplash()
{
    co_return co_await Login::fetchOwnerInfo(*m_repository);
}

} // namespace qorv
