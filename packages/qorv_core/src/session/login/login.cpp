/*
 * Turns an authenticate answer into a stored session and brings the application to its first
 * screen. saveData writes the chosen store, token and user into the application box; loginSuccess
 * then reads the session back through AppInfor, loads the store settings and navigates. The static
 * fetchers do the actual loading for this class as well as for GetToken and ConfigCompany, each
 * with its own repository. They all change the one store record held by AppInfor, so a session
 * must be loaded there before they can do anything.
 */
#include "login.h"

#include "controller/basegetxcontroller.h"
#include "platform/clock/clock.h"
#include "platform/router/router.h"
#include "platform/secure/securestorage.h"
#include "platform/settings/appsettings.h"
#include "popup/showpopup.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/appbox/sessionlog.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"

namespace qorv {

namespace {
// An absent id becomes an invalid QVariant, so saveData still puts the key instead of skipping it
// and keeping the value of an earlier login.
QVariant orNull(const std::optional<qint64> &v)
{
    return v ? QVariant::fromValue(*v) : QVariant();
}
} // namespace

Login &Login::login()
{
    static Login *instance = new Login; // lives for the run
    return *instance;
}

Login::Login()
    : m_controller(std::make_unique<BaseGetxController>())
    , m_loginRepository(std::make_unique<LoginRepository>(m_controller.get()))
    , m_storeConfigRepository(std::make_unique<StoreConfigRepository>(m_controller.get()))
{
}

QString Login::defaultPassword()
{
    // Read from the settings on each call; loginSuccess takes an empty text to mean that no
    // default password is set.
    return AppSettings::instance().text(QStringLiteral("account/defaultPassword"));
}

QCoro::Task<bool> Login::saveData(LoginResponse response, std::optional<qint64> idCompany, FuncLogin funcLogin)
{
    // Points into `response`, which is taken by value and lives in the coroutine frame, so it
    // stays valid over the awaits below. With stores 3 and 7 listed, an `idCompany` of 7 picks the
    // second, no id picks 3, and 5 leaves the pointer null.
    const Company *entry = nullptr;
    for (const Company &c : std::as_const(response.companies)) {
        if (!idCompany || c.id == *idCompany) {
            entry = &c;
            break;
        }
    }
    if (!entry) {
        // The back-end answered a login without the store asked for: tell the user instead of
        // stopping without a word.
        qCWarning(lcSession) << "login answer lists no store" << (idCompany ? QString::number(*idCompany) : QString());
        ShowPopup::showErrorMessage(QStringLiteral("login_companyNotFound"));
        co_return false;
    }
    // The shared pointer keeps the box alive while this coroutine is suspended.
    std::shared_ptr<Box> box = AppBox::box();
    if (!box) // a first start may still be opening it behind the login page
        box = co_await AppBox::opened();
    if (!box) {
        qCWarning(lcSession) << "login not stored: no application box";
        ShowPopup::showErrorMessage(QStringLiteral("label_errorDio"));
        co_return false;
    }
    // Logs the key that could not be written, shows one general message and gives the false to
    // return. Values put before the failing one stay in the box.
    const auto fail = [&box](const QString &key) {
        qCWarning(lcSession) << "login not stored:" << key << box->lastError();
        ShowPopup::showErrorMessage(QStringLiteral("label_errorDio"));
        return false;
    };

    // The id of the store found above, which is also right when the caller gave none and the first
    // one was taken.
    const qint64 companyId = entry->id;
    const QList<std::pair<QString, QVariant>> values{
        {SessionKeys::token, response.idToken},
        {SessionKeys::comId, QVariant::fromValue(companyId)},
        {SessionKeys::refId, orNull(response.refId)},
        {SessionKeys::shiftManagement, response.shiftManagement},
        {SessionKeys::ownerId, orNull(response.ownerId)},
        {SessionKeys::permissionList, QVariant(response.permissionList)},
    };
    // Stops at the first failed put, so the later keys, the store record and the user record are
    // not written.
    for (const auto &[key, value] : values) {
        if (!box->put(key, value))
            co_return fail(key);
    }
    // Awaited, so the user name read back below is the one written here.
    co_await SecureStorage::instance().saveData(SessionKeys::loginUserName, response.userName);
    if (!box->put(
            SessionKeys::lastCompany, QVariant::fromValue(std::make_shared<LastCompany>(entry->mapToLastCompany()))))
        co_return fail(SessionKeys::lastCompany);

    co_await AppInfor::instance().getUsenamePassword();
    auto user = std::make_shared<LastUser>(LastUser{
        .id = response.id,
        .comId = response.companyId,
        .fullname = response.fullName,
        .username = AppInfor::instance().userName(),
        .jwt = response.idToken,
        .role = response.role,
        .permissions = response.permissions,
    });
    if (!box->put(SessionKeys::lastUser, QVariant::fromValue(std::move(user))))
        co_return fail(SessionKeys::lastUser);
    if (!box->put(SessionKeys::loginFirstTime, Clock::instance().now()))
        co_return fail(SessionKeys::loginFirstTime);

    // Runs last because an action such as loginSuccess reads the stored session. The action has no
    // result, so saveData answers true once it has finished.
    if (funcLogin)
        co_await funcLogin();
    co_return true;
}

// The order matters: initData has to succeed before the configuration loads, which need AppInfor's
// store record, and the credentials are read before the password is compared. A failed
// configuration load does not stop the navigation.
QCoro::Task<bool> Login::loginSuccess(bool isCheckPassDefault)
{
    // Does something only offline; online the permissions come from the answer, which the caller
    // applies through getPermission.
    getListPermissionsFromHive();
    const bool loaded = co_await AppInfor::instance().initData();
    if (!loaded) {
        Router::instance().offAllNamed(QStringLiteral("/login"));
        co_return false;
    }
    co_await AppInfor::instance().getUsenamePassword();
    co_await getAppInfoConfigs();
    const QString fallback = defaultPassword();
    // Without the empty test, an unset default would match an empty password and send the user to
    // the password change. The silent re-login passes false and skips the comparison.
    if (isCheckPassDefault && !fallback.isEmpty() && AppInfor::instance().password() == fallback)
        Router::instance().offAllNamed(QStringLiteral("/changePassword"), true);
    else
        Router::instance().offAllNamed(QStringLiteral("/page_builder"));
    co_return true;
}

QCoro::Task<> Login::getAppInfoConfigs()
{
    // Both start now and run interleaved; each puts the whole record, so the last put holds both.
    QCoro::Task<> config = getCompanyConfig();
    QCoro::Task<> owner = getDataOrder();
    co_await config;
    co_await owner;
}

QCoro::Task<> Login::getCompanyConfig()
{
    // Offline the store record keeps the values it already has, and no request is made.
    if (AppConfig::instance().isOffline())
        co_return;
    co_await fetchCompanyConfig(*m_storeConfigRepository);
}

QCoro::Task<> Login::getDataOrder()
{
    if (AppConfig::instance().isOffline())
        co_return;
    co_await fetchOwnerInfo(*m_storeConfigRepository);
}

// Reads the store id before the request and takes the record again after it, because other code
// can run during the wait and replace the record. False means that the record was not changed.
QCoro::Task<bool> Login::fetchCompanyConfig(StoreConfigRepository &repository, bool onlyInvoice)
{
    const auto company = AppInfor::instance().lastCompany();
    // `id` is optional, so both the record and its id are tested before the id is dereferenced.
    if (!company || !company->id)
        co_return false;
    const auto answer = co_await repository.getConfigStore(*company->id);
    const auto current = AppInfor::instance().lastCompany(); // the record of now, after the wait
    // The tests go from the outside in: `status` and `data` may be read only once an answer is
    // known to exist.
    if (!answer || !answer->status || !answer->data || !current)
        co_return false;
    if (onlyInvoice)
        answer->data->applyInvoiceTo(*current);
    else
        answer->data->applyTo(*current);
    // Saves the whole record, not just the copied part, so data put in by a concurrent owner load
    // is written too.
    AppInfor::instance().saveLastCompany();
    // The display configuration is set up after the full copy; an invoice-only load leaves it as
    // it was.
    if (!onlyInvoice)
        AppInfor::instance().initDisplayConfig();
    co_return true;
}

// Follows the same pattern as fetchCompanyConfig, with no partial mode and no display step.
QCoro::Task<bool> Login::fetchOwnerInfo(StoreConfigRepository &repository)
{
    const auto company = AppInfor::instance().lastCompany();
    if (!company || !company->id)
        co_return false;
    const auto answer = co_await repository.getOwnerInfo(*company->id);
    const auto current = AppInfor::instance().lastCompany();
    if (!answer || !answer->status || !answer->data || !current)
        co_return false;
    answer->data->applyTo(*current);
    AppInfor::instance().saveLastCompany();
    co_return true;
}

void Login::getPermission(const QStringList &codes)
{
    Permissions::instance().apply(codes);
}

void Login::deletePermissions()
{
    Permissions::instance().denyAll();
}

void Login::getListPermissionsFromHive()
{
    if (!AppConfig::instance().isOffline())
        return;
    // Does not wait for a box that is still opening; without one the permissions stay as they are.
    const auto box = AppBox::box();
    if (!box)
        return;
    const QVariant stored = box->get(SessionKeys::permissionList);
    QStringList codes;
    // The list is accepted as a string list, the form saveData puts, or as a generic variant list.
    // Any other type leaves `codes` empty.
    if (stored.metaType().id() == QMetaType::QStringList) {
        codes = stored.toStringList();
    } else if (stored.metaType().id() == QMetaType::QVariantList) {
        for (const QVariant &v : stored.toList()) {
            // toString would turn the number 5 into the code "5", so one entry that is not text
            // rejects the whole list.
            if (v.metaType().id() != QMetaType::QString)
                return; // not a list of codes: leave the map as it is
            codes.append(v.toString());
        }
    }
    // An empty list must not reach getPermission, which would refuse everything and grant nothing.
    if (!codes.isEmpty())
        getPermission(codes);
}

} // namespace qorv
