#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The endpoints of the settings and notification screens: device registration, password
/// change, display configuration, notifications and the store page of the version history.
class SettingsEndpoints
{
public:
    static void add(RouteTable &routes, DemoStore &store);
};

} // namespace qorv::backend
