#include "frameneighbours.h"

#include "notification/controller/notificationlistctrl.h"
#include "orderview/controller/orderviewctrlimp.h"
#include "orderview/controller/orderviewofflinectrl.h"
#include "platform/registry/registry.h"
#include "storeconfig/controller/configctl.h"

namespace qorv {

namespace {
/// The bills list, the notification list and the store configuration answer once their
/// controllers are registered; the bills list is registered here when the frame first needs it.
class AppNeighbours final : public FrameNeighbours
{
public:
    void findOrRegisterOrderView() override { OrderViewCtrlImp::findOrRegister(); }
    [[nodiscard]] bool isOrderViewRegistered() const override
    {
        return Registry::instance().isRegistered<OrderViewCtrl>();
    }
    void refreshOfflineOrders() override
    {
        if (OrderViewOfflineCtrl *offline = offlineOrders())
            offline->refreshPage();
    }
    void fetchOfflineOrderCount() override
    {
        if (OrderViewOfflineCtrl *offline = offlineOrders())
            offline->fetchQuantityListOrderOffline();
    }
    QCoro::Task<> refreshOrders() override
    {
        if (auto list = Registry::instance().findShared<OrderViewCtrl>())
            co_await list->onRefresh(); // held until it ends, whatever the registry does meanwhile
    }
    void changeOrderTab(int status) override
    {
        if (auto *list = Registry::instance().find<OrderViewCtrl>())
            list->changePageAndChangeTab(status);
    }
    bool refreshNotificationList() override
    {
        auto *list = Registry::instance().find<NotificationListCtrl>();
        if (!list)
            return false;
        list->onRefresh();
        return true;
    }
    bool reloadStoreConfig() override
    {
        auto *config = Registry::instance().find<ConfigCtl>();
        if (!config)
            return false;
        config->getConfig();
        return true;
    }

private:
    [[nodiscard]] static OrderViewOfflineCtrl *offlineOrders()
    {
        auto *list = Registry::instance().find<OrderViewCtrl>();
        return list ? list->offlineCtrl() : nullptr;
    }
};
} // namespace

std::shared_ptr<FrameNeighbours> FrameNeighbours::current()
{
    if (auto registered = Registry::instance().findShared<FrameNeighbours>())
        return registered;
    static const auto neighbours = std::make_shared<AppNeighbours>();
    return neighbours;
}

} // namespace qorv
