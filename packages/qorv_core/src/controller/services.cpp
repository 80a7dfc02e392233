#include "services.h"

#include "datefilter/datefiltermanager.h"
#include "platform/clock/clock.h"
#include "platform/connectivity/configtillora.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/secure/securestorage.h"
#include "platform/settings/appsettings.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"

namespace qorv {

namespace {
/// The installed clock, looked up at every call: tests install theirs at any time. A timer is
/// stopped on the clock installed then (tests change clocks between cases, not under a timer).
class InstalledClock final : public Clock
{
public:
    [[nodiscard]] QDateTime now() const override { return Clock::instance().now(); }
    TimerId startTimer(int ms, bool repeat, QObject *context, std::function<void()> callback) override
    {
        return Clock::instance().startTimer(ms, repeat, context, std::move(callback));
    }
    void stopTimer(TimerId id) override { Clock::instance().stopTimer(id); }
};
} // namespace

const Services &Services::process()
{
    static InstalledClock clock;
    static const Services services{
        .registry = &Registry::instance(),
        .router = &Router::instance(),
        .ui = &UiBus::instance(),
        .tr = &Tr::instance(),
        .clock = &clock,
        .settings = &AppSettings::instance(),
        .appInfor = &AppInfor::instance(),
        .appConfig = &AppConfig::instance(),
        .permissions = &Permissions::instance(),
        .secureStorage = &SecureStorage::instance(),
        .connectivity = &ConfigTillora::instance(),
        .dates = []() -> DateFilterManager & { return DateFilterManager::instance(); },
    };
    return services;
}

} // namespace qorv
