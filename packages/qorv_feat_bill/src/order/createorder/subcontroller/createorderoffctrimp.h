#pragma once

#include <QCoroTask>

namespace qorv {

class CreateOrderCtrlImp;

/// Saving a bill while offline and loading the offline copies. The offline store is a later
/// feature: until then an offline screen starts empty and a save stores nothing.
class CreateOrderOffCtrImp
{
public:
    explicit CreateOrderOffCtrImp(CreateOrderCtrlImp &createOrderCtrl);

    /// The offline start: products, groups, default products and walk-in customer from the boxes.
    QCoro::Task<> start();
    /// Stores the bill locally (paid with `pay`).
    QCoro::Task<bool> importOrder(bool save);
    /// Reloads the products, groups and customers from the boxes (after a sale).
    QCoro::Task<> getAllFromHive();

private:
    CreateOrderCtrlImp &m_createOrderCtrl;
};

} // namespace qorv
