#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The registration of a store's device under a name, beside the lookup by name of
/// AccountEndpoints: POST "/api/client/common/register-owner-device" with {"taxCode", "name"}
/// gives the name the store's next device code (one more than its highest). No token needed.
class DeviceEndpoints
{
public:
    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply registerDevice(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
