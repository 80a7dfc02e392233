#include "customerandcategoryhanlingctrl.h"

#include "createorder/controller/createorderctrlimp.h"

#include <QPointer>

namespace qorv {

CustomerAndCategoryHanlingCtrl::CustomerAndCategoryHanlingCtrl(CreateOrderCtrlImp &createOrderCtrl)
    : m_createOrderCtrl(createOrderCtrl)
{
}

ProductGroups CustomerAndCategoryHanlingCtrl::allGroups(const Tr &tr)
{
    ProductGroups all;
    all.name = tr.t(QStringLiteral("product_all"));
    return all;
}

QCoro::Task<> CustomerAndCategoryHanlingCtrl::getDataInit()
{
    const QPointer<CreateOrderCtrlImp> owner(&m_createOrderCtrl);
    co_await getListCategory();
    if (!owner)
        co_return;
    co_await getCustomerDefault();
}

QCoro::Task<> CustomerAndCategoryHanlingCtrl::getListCategory()
{
    const QPointer<CreateOrderCtrlImp> owner(&m_createOrderCtrl);
    const auto answer = co_await m_createOrderCtrl.createOrderRepository().getListAllProductGroup();
    if (!owner)
        co_return;
    addListCategory(answer ? answer->data : QList<ProductGroups>());
}

void CustomerAndCategoryHanlingCtrl::addListCategory(QList<ProductGroups> groups)
{
    CreateOrderCtrl::sortListCreate(groups);
    groups.prepend(allGroups(m_createOrderCtrl.tr()));
    m_createOrderCtrl.setListCategory(groups);
}

QCoro::Task<> CustomerAndCategoryHanlingCtrl::getCustomerDefault()
{
    const QPointer<CreateOrderCtrlImp> owner(&m_createOrderCtrl);
    CustomerRequest request; // page 0, size 10, type 1
    const auto answer = co_await m_createOrderCtrl.createOrderRepository().getCustomers(request);
    if (!owner || !answer || answer->data.isEmpty())
        co_return;
    CustomerResponse walkIn = CustomerResponse::empty();
    for (const CustomerResponse &c : std::as_const(answer->data)) {
        if (c.code == CustomerResponse::walkInCode) {
            walkIn = c;
            break;
        }
    }
    m_createOrderCtrl.setCustomerDefault(walkIn);
}

QCoro::Task<> CustomerAndCategoryHanlingCtrl::getInfoCustomer(qint64 customerId)
{
    const QPointer<CreateOrderCtrlImp> owner(&m_createOrderCtrl);
    const auto answer = co_await m_createOrderCtrl.createOrderRepository().getInfoCustomer(customerId);
    if (!owner || !answer || !answer->status || !answer->data)
        co_return;
    m_createOrderCtrl.setCustomer(*answer->data);
}

} // namespace qorv
