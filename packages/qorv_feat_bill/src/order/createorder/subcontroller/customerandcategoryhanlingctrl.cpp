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
    // Asked for by its code: a store with many customers still finds it, wherever the list puts it.
    CustomerRequest request; // page 0, size 10, type 1
    request.keyword = CustomerResponse::walkInCode;
    for (;;) {
        const auto answer = co_await m_createOrderCtrl.createOrderRepository().getCustomers(request);
        if (!owner || !answer)
            co_return;
        if (!answer->status && request.page > 0)
            co_return; // a later page refused: nothing is known of the rest
        if (answer->data.isEmpty()) {
            // An empty first page (or a refused one) leaves the walk-in customer as it was.
            if (request.page > 0)
                m_createOrderCtrl.setCustomerDefault(CustomerResponse::empty());
            co_return;
        }
        // The keyword also finds "KH10", "KH11", ...: only the exact code is the walk-in customer.
        for (const CustomerResponse &c : std::as_const(answer->data)) {
            if (c.code == CustomerResponse::walkInCode) {
                m_createOrderCtrl.setCustomerDefault(c);
                co_return;
            }
        }
        const qint64 seen = (request.page + 1) * request.size;
        if (answer->data.size() < request.size || seen >= answer->count) {
            m_createOrderCtrl.setCustomerDefault(CustomerResponse::empty());
            co_return;
        }
        request.page += 1;
    }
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
