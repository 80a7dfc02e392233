#include "frameneighbours.h"

#include "notification/controller/notificationlistctrl.h"
#include "platform/registry/registry.h"
#include "storeconfig/controller/configctl.h"

namespace qorv {

namespace {
/// The notification list and the store configuration answer when their pages are open; the
/// bills list's package is not built yet, so none of its controllers is ever registered.
class AppNeighbours final : public FrameNeighbours
{
public:
    void findOrRegisterOrderView() override { }
    [[nodiscard]] bool isOrderViewRegistered() const override { return false; }
    void refreshOfflineOrders() override { }
    void fetchOfflineOrderCount() override { }
    QCoro::Task<> refreshOrders() override { co_return; }
    void changeOrderTab(int) override { }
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
