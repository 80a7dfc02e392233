/*
 * Registers no route of its own: one call hands the same route table and store to five endpoint
 * groups, so a new settings screen joins in add().
 */
#include "settingsendpoints.h"

#include "deviceendpoints.h"
#include "displayconfigendpoints.h"
#include "notificationendpoints.h"
#include "passwordendpoints.h"
#include "versionpageendpoints.h"

namespace qorv::backend {

void SettingsEndpoints::add(RouteTable &routes, DemoStore &store)
{
    DeviceEndpoints::add(routes, store);
    PasswordEndpoints::add(routes, store);
    DisplayConfigEndpoints::add(routes, store);
    NotificationEndpoints::add(routes, store);
    VersionPageEndpoints::add(routes, store);
}

} // namespace qorv::backend
