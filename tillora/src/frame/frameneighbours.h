#pragma once

#include <QCoroTask>

#include <memory>

namespace qorv {

/// What the main frame and the home screen ask of screens of other packages: the bills list of
/// the order package (its controller OrderViewCtrl and offline controller OrderViewOfflineCtrl),
/// the notification list (NotificationListCtrl) and the store configuration (ConfigCtl). The
/// implementation registered in the registry answers (a test's); otherwise the application's own,
/// which reaches those controllers while they are registered and does nothing when they are not.
class FrameNeighbours
{
public:
    virtual ~FrameNeighbours() = default;

    /// Finds the bills-list controller, registering one when none is.
    virtual void findOrRegisterOrderView() = 0;
    [[nodiscard]] virtual bool isOrderViewRegistered() const = 0;
    /// The offline bills list and its count, reloaded from the local store.
    virtual void refreshOfflineOrders() = 0;
    /// Starts counting the offline bills not yet synchronised (returns at once).
    virtual void fetchOfflineOrderCount() = 0;
    /// Reloads the first page of the bills list and ends its pull-to-refresh.
    virtual QCoro::Task<> refreshOrders() = 0;
    /// Selects the bills list's tab of `status` (0: in progress).
    virtual void changeOrderTab(int status) = 0;

    /// Starts reloading the notification list when its controller is registered; false when none is.
    virtual bool refreshNotificationList() = 0;
    /// Starts reloading the store configuration when its controller is registered; false when none is.
    virtual bool reloadStoreConfig() = 0;

    /// The registered implementation, or the stand-in.
    static std::shared_ptr<FrameNeighbours> current();
};

} // namespace qorv
