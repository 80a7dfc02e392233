#include "routepagecustomer.h"

#include "customerdetail/customerdetailctrlimp.h"
#include "customerlist/customerctrlimp.h"
#include "customerlist/customerroute.h"
#include "hive/boxcustomerdatahive.h"

#include "controller/services.h"
#include "platform/registry/registry.h"
#include "platform/router/appregistration.h"
#include "platform/store/localstore.h"
#include "session/logout/configaccount.h"

namespace qorv {

QList<RouteDef> RoutePageCustomer::route()
{
    // One entry per page route, each added with its page. The route table is where each page's
    // services are resolved (the process's, handed to the controller).
    return {
        // The customer list: the phone list, or the tabs, the list and the detail side by side.
        {customer::CustomerCtrlImp::kRoute, customer::CustomerCtrlImp::routePage(),
            [](const QVariant &) -> QObject * { return customer::CustomerRoute::controllers(); }},
        // The customer detail of a phone: a customer to open, or nothing for a new one.
        {customer::CustomerDetailCtrlImp::kRoute, customer::CustomerDetailCtrlImp::page(),
            [](const QVariant &args) -> QObject * { return customer::CustomerDetailCtrlImp::obtain(args); }},
    };
}

void registerCustomer(AppRegistration &app)
{
    app.addService([] {
        Registry &registry = *Services::process().registry;
        if (registry.isRegistered<customer::BoxCustomerDataHive>())
            return;
        // The splash puts the local store in the registry before it opens the offline copy.
        auto hive
            = std::make_shared<customer::BoxCustomerDataHive>([&registry] { return registry.find<LocalStore>(); });
        // One store's customers never reach the next user or the next store.
        ConfigAccount::addOfflineDataPurge([weak = std::weak_ptr<customer::BoxCustomerDataHive>(hive)] {
            const auto copy = weak.lock();
            return !copy || copy->purge();
        });
        registry.put(std::move(hive), {}, true);
    });
    app.addRoutes(RoutePageCustomer::package, RoutePageCustomer::route());
}

} // namespace qorv
