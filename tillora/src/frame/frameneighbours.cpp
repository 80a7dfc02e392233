#include "frameneighbours.h"

#include "platform/registry/registry.h"

namespace qorv {

namespace {
/// The packages of the bills list, the notification list and the store configuration are not
/// linked in: none of their controllers is ever registered.
class NoNeighbours final : public FrameNeighbours
{
public:
    void findOrRegisterOrderView() override {}
    [[nodiscard]] bool isOrderViewRegistered() const override { return false; }
    void refreshOfflineOrders() override {}
    void fetchOfflineOrderCount() override {}
    QCoro::Task<> refreshOrders() override { co_return; }
    void changeOrderTab(int) override {}
    bool refreshNotificationList() override { return false; }
    bool reloadStoreConfig() override { return false; }
};
} // namespace

std::shared_ptr<FrameNeighbours> FrameNeighbours::current()
{
    if (auto registered = Registry::instance().findShared<FrameNeighbours>())
        return registered;
    static const auto none = std::make_shared<NoNeighbours>();
    return none;
}

} // namespace qorv
