#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The store endpoints behind the token: the store configuration, its update and the unread
/// notification count.
class StoreEndpoints
{
public:
    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply companyConfigs(DemoStore &store, const Call &call);
    static Reply updateInvoiceConfig(DemoStore &store, const Call &call);
    static Reply unreadCount(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
