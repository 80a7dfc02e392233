#pragma once

namespace qorv {

class AppConfig;
class AppInfor;
class AppSettings;
class Clock;
class ConfigTillora;
class DateFilterManager;
class Permissions;
class Registry;
class Router;
class SecureStorage;
class Tr;
class UiBus;

/// The session and platform services controllers depend on, handed to their constructors.
///
/// The rule: a controller takes what it needs from here in its constructor, into reference
/// members listed together at the top of its class (`UiBus &m_ui; AppInfor &m_appInfor; …`), so
/// its header shows what it depends on; its method bodies use those members and never call
/// `X::instance()`. Production code lets the constructor's default, `Services::process()`, apply;
/// a test copies `process()`, points the entries it cares about at instances of its own and hands
/// that to the controller. Every entry is set.
///
/// Login is not here: it builds a controller of its own when first used, which must not happen as a
/// side effect of the first controller. The date filter builds timers on the clock of the moment it
/// is first used, so it is reached through a function, called only by the controllers that need it.
struct Services
{
    Registry *registry = nullptr;
    Router *router = nullptr;
    UiBus *ui = nullptr;
    Tr *tr = nullptr;
    Clock *clock = nullptr;
    AppSettings *settings = nullptr;
    AppInfor *appInfor = nullptr;
    AppConfig *appConfig = nullptr;
    Permissions *permissions = nullptr;
    SecureStorage *secureStorage = nullptr;
    /// The connectivity watcher: the offline flag's probes and the offline dialog.
    ConfigTillora *connectivity = nullptr;
    /// The date-filter presets, made on first call.
    DateFilterManager &(*dates)() = nullptr;

    /// The process's own services, built once from the singletons. Its clock is whichever one is
    /// installed (Clock::setInstance) when it is read, so a test that installs a fake clock after
    /// making a controller still moves that controller's time.
    static const Services &process();
};

} // namespace qorv
