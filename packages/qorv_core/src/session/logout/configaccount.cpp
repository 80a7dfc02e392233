/*
 * Ends a session: after the user confirms, it deletes the session keys, the offline data and the
 * stored credentials, refuses the permissions, runs the registered hooks and goes to the login
 * page. Failures are collected, not acted on, so the user reaches "/login" even when something
 * could not be deleted. Other code takes part by registering a hook or a purge beforehand; both
 * lists last for the whole run.
 */
#include "configaccount.h"

#include "platform/router/router.h"
#include "platform/secure/securestorage.h"
#include "popup/showpopup.h"
#include "repository/hive/boxdatahive.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/appbox/sessionlog.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastuser.h"
#include "session/permission/permissions.h"
#include "utils/basicfunction.h"

namespace qorv {

namespace {
/// Step 1: the session keys, and the token inside the user record; true when all went.
bool deleteSessionKeys()
{
    const auto box = AppBox::box();
    // Without a box nothing is deleted here, but the caller still carries out the remaining steps.
    if (!box) {
        qCWarning(lcSession) << "logout: no application box";
        return false;
    }
    bool ok = true;
    for (const QString &key :
        {SessionKeys::loginFirstTime, SessionKeys::token, SessionKeys::lastCompany, SessionKeys::buyerDefaultId,
            SessionKeys::shiftManagement, SessionKeys::ownerId, SessionKeys::permissionList}) {
        // A failed removal is logged and remembered, and the loop goes on so that the other keys
        // are still deleted.
        if (!box->remove(key)) {
            qCWarning(lcSession) << "logout: could not delete" << key << box->lastError();
            ok = false;
        }
    }
    // The user record stays for the readers of its other fields; the bearer token must not.
    if (const auto user = box->getRecord<LastUser>(SessionKeys::lastUser); user && user->jwt) {
        // The token is cleared in the record first and the record is then put back; without the
        // put the box would not be told of the change.
        user->jwt.reset();
        if (!box->put(SessionKeys::lastUser, QVariant::fromValue(user))) {
            qCWarning(lcSession) << "logout: could not store the user record without its token" << box->lastError();
            ok = false;
        }
    }
    return ok;
}
} // namespace

quint64 ConfigAccount::funcLogout()
{
    // The callback starts the coroutine and drops its task, so the result of the deletion is not
    // seen here.
    return ShowPopup::showDialogConfirm(
        QStringLiteral("profile_logoutTitle"), QStringLiteral("profile_logout"), [] { deleteDataAndGotoLogin(); }, {},
        QStringLiteral("label_cancel"), QStringLiteral("label_notification"));
}

namespace {
// A function-local static is built on first use, so a hook can be registered even during static
// initialisation.
QList<std::function<void()>> &logoutHooks()
{
    static QList<std::function<void()>> hooks;
    return hooks;
}
} // namespace

void ConfigAccount::addLogoutHook(std::function<void()> hook)
{
    // There is no way to remove a hook, so whatever it captures has to live for the run. Hooks run
    // in the order they were added.
    logoutHooks().append(std::move(hook));
}

namespace {
QList<std::function<bool()>> &offlineDataPurges()
{
    static QList<std::function<bool()>> purges;
    return purges;
}
} // namespace

void ConfigAccount::addOfflineDataPurge(std::function<bool()> purge)
{
    // The purge must answer true when its copy is gone; false makes the whole logout answer false.
    offlineDataPurges().append(std::move(purge));
}

QCoro::Task<bool> ConfigAccount::deleteDataAndGotoLogin()
{
    // Every step runs whatever the one before it did.
    const bool keys = deleteSessionKeys();
    const bool offline = co_await deleteDataBox();
    const bool userName = co_await SecureStorage::instance().deleteData(SessionKeys::loginUserName);
    const bool password = co_await SecureStorage::instance().deleteData(SessionKeys::loginPassword);
    deletePermisstions();
    AppInfor::instance().forgetPassword();
    // Clears the token in the record AppInfor holds in memory, which deleting box keys does not
    // reach.
    if (const auto user = AppInfor::instance().lastUser())
        user->jwt.reset(); // a record the box no longer holds keeps no token either
    // The hooks run after the deletions and before the navigation, so they find the session
    // already gone.
    for (const auto &hook : std::as_const(logoutHooks()))
        hook();
    Router::instance().offAllNamed(QStringLiteral("/login"));
    // True only when all four deletions succeeded; if just the password could not be deleted, the
    // answer is false although the login page is already requested.
    co_return keys &&offline &&userName &&password;
}

QCoro::Task<bool> ConfigAccount::deleteDataBox()
{
    // The shared pointer is held here so that the object survives the wait for deleteBox.
    const std::shared_ptr<BoxDataHive> hive = BoxDataHive::current();
    bool ok = co_await hive->deleteBox();
    if (!ok)
        qCWarning(lcSession) << "could not clear the offline order data";
    // Every copy is tried whatever the one before it did.
    for (const auto &purge : std::as_const(offlineDataPurges())) {
        // Called before `ok` is touched, so an earlier failure does not skip a later purge.
        if (!purge()) {
            qCWarning(lcSession) << "could not clear an offline copy of the store's data";
            ok = false;
        }
    }
    co_return ok;
}

void ConfigAccount::deletePermisstions()
{
    // Deleting the stored list does not change the permissions already applied in memory, so they
    // are refused separately.
    Permissions::instance().denyAll();
}

void ConfigAccount::gotoStoreConfig()
{
    BasicFunction::basicComponentFunction([] { Router::instance().push(QStringLiteral("/storeConfig"), true); });
}

} // namespace qorv
