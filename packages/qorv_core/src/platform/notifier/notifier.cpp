/*
 * Picks the notification backend at compile time: D-Bus on Linux and FreeBSD, the system tray
 * elsewhere.
 */
#include "notifier.h"

#include "dbusnotifier.h"
#include "platform/registry/registry.h"
#include "traynotifier.h"

namespace qorv {

std::shared_ptr<Notifier> Notifier::createDefault()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return makeShared<DbusNotifier>();
#else
    return makeShared<TrayNotifier>();
#endif
}

} // namespace qorv
