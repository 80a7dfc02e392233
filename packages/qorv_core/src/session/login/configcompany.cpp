/*
 * Fetches a store's settings in two steps, the invoice part and then the owner information, by
 * lending its own repository to Login's static fetchers. Both take the store from AppInfor's
 * lastCompany, so a stored session has to be loaded there first.
 */
#include "configcompany.h"

#include "controller/basegetxcontroller.h"
#include "login.h"

namespace qorv {

ConfigCompany &ConfigCompany::configCompany()
{
    static ConfigCompany *instance = new ConfigCompany; // lives for the run
    return *instance;
}

// The controller is declared before the repository in the header, so it exists when the repository
// receives its raw pointer and outlives it on destruction.
ConfigCompany::ConfigCompany()
    : m_controller(std::make_unique<BaseGetxController>())
    , m_repository(std::make_unique<StoreConfigRepository>(m_controller.get()))
{
}

QCoro::Task<bool> ConfigCompany::getDataSplash()
{
    // Results are named: GCC 12 mishandles co_await inside a condition or a return.
    const bool invoice = co_await getDataInvoiceSplash();
    // A failed invoice step ends the load here, and no owner request is sent.
    if (!invoice)
        co_return false;
    const bool owner = co_await getDataOrderSplash();
    co_return owner;
}

QCoro::Task<bool> ConfigCompany::getDataInvoiceSplash()
{
    // The `true` copies the invoice settings alone and leaves the display configuration untouched.
    const bool copied = co_await Login::fetchCompanyConfig(*m_repository, true);
    co_return copied;
}

QCoro::Task<bool> ConfigCompany::getDataOrderSplash()
{
    const bool copied = co_await Login::fetchOwnerInfo(*m_repository);
    co_return copied;
}

} // namespace qorv
