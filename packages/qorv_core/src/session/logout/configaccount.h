#pragma once

#include <QCoroTask>

#include <functional>

namespace qorv {

/// The account operations the settings and the home screen share: logout (asked or at once),
/// clearing the company's offline order data, refusing the permissions and the shortcut to the
/// store configuration.
class ConfigAccount
{
public:
    /// Asks "Quý khách muốn đăng xuất?"; the confirm button logs out. Returns the dialog's id.
    static quint64 funcLogout();
    /// Logs out at once. Every step is tried even when an earlier one failed (each failure is
    /// logged), and it always ends on "/login" with every permission refused: the session keys
    /// go from the application box (the user record stays, with its token cleared), the offline
    /// order data of the company and the stored user name and password are deleted. True when
    /// every step succeeded.
    static QCoro::Task<bool> deleteDataAndGotoLogin();
    /// Clears the company's offline order data; false when it could not.
    static QCoro::Task<bool> deleteDataBox();
    static void deletePermisstions();
    /// Runs at every logout, after the session is deleted and before "/login" opens: services of
    /// other packages that hold session state (the MQTT subscriptions) end it here.
    static void addLogoutHook(std::function<void()> hook);
    /// Runs inside deleteDataBox (so at every logout and before every change of store): other
    /// packages' offline copies of the store's data empty themselves here. False when it could not.
    static void addOfflineDataPurge(std::function<bool()> purge);
    /// Opens "/storeConfig" (argument true) through the action guard: offline it shows the
    /// no-internet dialog instead.
    static void gotoStoreConfig();
};

} // namespace qorv
