#pragma once

#include "models/productgroups.h"

#include <QCoroTask>

namespace qorv {

class CreateOrderCtrlImp;
class Tr;

/// The product-group tabs and the walk-in customer of a sale, and the full record of a loaded
/// bill's customer.
class CustomerAndCategoryHanlingCtrl
{
public:
    explicit CustomerAndCategoryHanlingCtrl(CreateOrderCtrlImp &createOrderCtrl);

    /// The groups, then the walk-in customer.
    QCoro::Task<> getDataInit();
    /// Every group of the store into the tabs (none when the request failed).
    QCoro::Task<> getListCategory();
    /// The tabs: "Tất cả" without id first, then `groups` sorted by name, Z before A.
    void addListCategory(QList<ProductGroups> groups);
    /// The walk-in customer: the customer whose code is exactly "KH1", looked up by that code
    /// page after page (the empty customer when none has it; unchanged when the first page is
    /// empty or no answer comes).
    QCoro::Task<> getCustomerDefault();
    /// The full record of the bill's customer.
    QCoro::Task<> getInfoCustomer(qint64 customerId);

    /// The leading all-groups tab: no id, named "Tất cả".
    [[nodiscard]] static ProductGroups allGroups(const Tr &tr);

private:
    CreateOrderCtrlImp &m_createOrderCtrl;
};

} // namespace qorv
