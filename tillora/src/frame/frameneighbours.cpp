/*
 * Passes the frame's requests on to the order, notification and configuration controllers. The
 * controllers are looked up in the registry at each call instead of being stored, so they may come
 * and go between calls, and a missing one makes the request do nothing or return false. Only
 * findOrRegisterOrderView can bring one into being.
 */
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
    explicit AppNeighbours(const Services &services)
        : m_services(services)
        , m_registry(*services.registry)
    {
    }

    void findOrRegisterOrderView() override { OrderViewCtrlImp::findOrRegister(m_services); }
    [[nodiscard]] bool isOrderViewRegistered() const override { return m_registry.isRegistered<OrderViewCtrl>(); }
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
        // With no list registered the coroutine ends without waiting for anything.
        if (auto list = m_registry.findShared<OrderViewCtrl>())
            co_await list->onRefresh(); // held until it ends, whatever the registry does meanwhile
    }
    void changeOrderTab(int status) override
    {
        if (auto *list = m_registry.find<OrderViewCtrl>())
            list->changePageAndChangeTab(status);
    }
    bool refreshNotificationList() override
    {
        auto *list = m_registry.find<NotificationListCtrl>();
        if (!list)
            return false;
        list->onRefresh();
        // True means that the reload was asked for, not that it has ended.
        return true;
    }
    bool reloadStoreConfig() override
    {
        auto *config = m_registry.find<ConfigCtl>();
        if (!config)
            return false;
        config->getConfig();
        return true;
    }

private:
    // The offline list is reached through the bills list, so null comes back when the bills list
    // is not registered, and callers have to check for it.
    [[nodiscard]] OrderViewOfflineCtrl *offlineOrders() const
    {
        auto *list = m_registry.find<OrderViewCtrl>();
        return list ? list->offlineCtrl() : nullptr;
    }

    Services m_services;
    // A reference to the registry that the services point to, not a copy; it must outlive this
    // object.
    Registry &m_registry;
};
} // namespace

std::shared_ptr<FrameNeighbours> FrameNeighbours::current()
{
    const Services &services = Services::process();
    // The registry is asked at each call, so an implementation registered later takes over from
    // the fallback for callers that ask again.
    if (auto registered = services.registry->findShared<FrameNeighbours>())
        return registered;
    // Built at the first call that finds nothing registered, then shared by later ones; it keeps a
    // copy of the services.
    static const auto neighbours = std::make_shared<AppNeighbours>(services);
    return neighbours;
}

} // namespace qorv
