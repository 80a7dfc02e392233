#pragma once

#include "models/ordermodelbe.h"
#include "models/ordermodelmb.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace qorv {

class BoxDataHiveImp;
class CreateOrderCtrlImp;
class GetDataCtrl;
class CreateOrderOfflineRepository;

/// Saving a bill while offline and loading the offline copies.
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
    /// Stores the bill request in the offline boxes with its lines and payment, waiting to be
    /// sent: a new bill is numbered "DH" and the store's next number in the same transaction, a
    /// stored one keeps its number. The bill to print (its number as its code, without the
    /// store's default lines), or nothing when the store refused it (the cashier is told why).
    QCoro::Task<std::optional<OrderModelMB>> createOrderOff(OrderModelBE request, bool save);
    /// Reloads the products, groups and customers from the boxes (after a sale).
    QCoro::Task<> getAllFromHive();

    /// Recounts the current store's bills that wait to be sent.
    void getNumberBillOffline();
    [[nodiscard]] int numberBillOffline() const { return m_numberBillOffline; }

private:
    /// The offline boxes hold bill `id` of store `comId`.
    [[nodiscard]] bool isStoredOffline(qint64 id, qint64 comId) const;

    CreateOrderCtrlImp &m_createOrderCtrl;
    std::shared_ptr<GetDataCtrl> m_dataCtrl;
    std::shared_ptr<BoxDataHiveImp> m_hive; ///< none when the application has no offline store
    std::unique_ptr<CreateOrderOfflineRepository> m_createOrderOfflineRepository;
    int m_numberBillOffline = 0;
};

} // namespace qorv
