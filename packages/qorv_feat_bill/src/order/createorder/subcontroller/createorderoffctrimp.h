#pragma once

#include <QCoroTask>

#include <memory>

namespace qorv {

class CreateOrderCtrlImp;
class GetDataCtrl;

/// Saving a bill while offline and loading the offline copies. The offline store is a later
/// feature: until then an offline screen starts empty and a save stores nothing.
class CreateOrderOffCtrImp
{
public:
    explicit CreateOrderOffCtrImp(CreateOrderCtrlImp &createOrderCtrl);
    ~CreateOrderOffCtrImp();

    /// Makes the offline data controller and registers it (once), which starts it: online the
    /// pull of the offline copy, offline the read-back into the screen.
    void createDataCtrl();
    /// The offline data controller, none before createDataCtrl.
    [[nodiscard]] GetDataCtrl *dataCtrl() const { return m_dataCtrl.get(); }
    [[nodiscard]] CreateOrderCtrlImp &createOrderCtrl() const { return m_createOrderCtrl; }

    /// The offline start: products, groups, default products and walk-in customer from the boxes.
    QCoro::Task<> start();
    /// Stores the bill locally (paid with `pay`).
    QCoro::Task<bool> importOrder(bool save);
    /// Reloads the products, groups and customers from the boxes (after a sale).
    QCoro::Task<> getAllFromHive();

private:
    CreateOrderCtrlImp &m_createOrderCtrl;
    std::shared_ptr<GetDataCtrl> m_dataCtrl;
};

} // namespace qorv
