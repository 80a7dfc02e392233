/*
 * Builds the settings list and the desktop pane from one static table of rows. Drawing filters the
 * table by section and visibility and turns each row into a map; a tap finds the row again by id,
 * passes any permission guard, then selects a pane, runs the row's own action or pushes its route.
 * Both refresh and selectPane end in updatePane, which swaps page, controller and registry scope
 * together when the wanted pane differs from the one shown. The change of store is a chain of
 * coroutines that check after a wait whether the controller still exists. Platform functions and
 * page overrides are shared by the whole process.
 */
#include "settingctrlimp.h"
#include "settingscreen.h"

#include "tools/diolog.h"
#include "tools/envswitchersheet.h"

#include "frame/pagebuildercontroller.h"

#include "configaccount/controller/configaccountctl.h"
#include "platform/clock/clock.h"
#include "platform/router/router.h"
#include "platform/settings/appsettings.h"
#include "platform/tr/tr.h"
#include "popup/showpopup.h"
#include "routepagesetting.h"
#include "session/appinfor/appinfor.h"
#include "session/login/login.h"
#include "session/login/routelogin.h"
#include "session/logout/configaccount.h"
#include "session/permission/permissions.h"
#include "storeconfig/controller/configctl.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLoggingCategory>

#include <algorithm>

#ifndef TILLORA_VERSION
// Used by init only when the application itself has no version set.
#define TILLORA_VERSION ""
#endif

namespace qorv {

Q_LOGGING_CATEGORY(lcSetting, "tillora.setting")

namespace {

// Made on first use and returned by reference, so setPlatform can replace it for every controller
// at once.
SettingCtrlImp::Platform &platform()
{
    static SettingCtrlImp::Platform p = SettingCtrlImp::defaultPlatform();
    return p;
}

QHash<int, QUrl> &paneUrlOverrides()
{
    static QHash<int, QUrl> overrides;
    return overrides;
}

// A code the display configuration has no entry for counts as inactive.
bool isActive(const AppInfor &appInfor, const QString &code)
{
    const auto entry = appInfor.displayConfig(code);
    return entry && entry->active;
}

// The title leaves here as the table gives it, a translation key such as profile_history or a
// plain text; nothing is translated at this point.
QVariantMap row(const QString &id, const QString &title, const QString &icon, int pane, bool chevron, bool highlighted)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("title"), title}, {QStringLiteral("icon"), icon},
        {QStringLiteral("pane"), pane}, {QStringLiteral("chevron"), chevron},
        {QStringLiteral("highlighted"), highlighted}};
}

} // namespace

// Tries the main frame's controller, then one already registered, and makes a new one only when
// both are missing. The frame is asked first so that a controller registered for a single page
// does not take the place of the tab's own.
SettingCtrl *SettingCtrl::lookUp(const Services &services)
{
    Registry &registry = *services.registry;
    Router &router = *services.router;
    // The settings tab belongs to the main frame and goes with it, whatever page is on top.
    if (auto *frame = registry.find<PageBuilderController>())
        return frame->settingController();
    if (auto *found = registry.find<SettingCtrl>())
        return found;
    // No frame (a page shown on its own): it belongs to the page on top.
    const auto previous = registry.currentScope();
    // Only an unset scope is replaced: where a scope is already current, the new controller
    // belongs to that one.
    if (previous == Registry::NoScope && router.top())
        registry.setCurrentScope(router.top()->scope());
    auto *made = registry.put<SettingCtrl>(makeShared<SettingCtrlImp>(services));
    // Put back at once, or whatever the caller registers next would land in the page's scope and
    // close with it.
    registry.setCurrentScope(previous);
    return made;
}

// Every engine gets the same object. C++ ownership is set because an engine would otherwise delete
// the singleton with itself and leave the static pointer dangling.
SettingScreen *SettingScreen::create(QQmlEngine *, QJSEngine *)
{
    static SettingScreen *screen = new SettingScreen;
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    return screen;
}

SettingCtrlImp::Platform SettingCtrlImp::defaultPlatform()
{
    Platform p;
#if defined(Q_OS_ANDROID)
    p.os = QStringLiteral("android");
#elif defined(Q_OS_IOS)
    p.os = QStringLiteral("ios");
#else
    p.os = QStringLiteral("other");
#endif
    // Copied for the lambda below, which lives on after this function's local Platform is gone.
    const QString os = p.os;
    // A desktop has no telephone: a "tel:" link only opens on a phone.
    p.canLaunch
        = [os](const QUrl &url) { return url.scheme() != QLatin1String("tel") || os != QLatin1String("other"); };
    p.launch = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    // The store review of phone platforms has no counterpart here.
    p.storeReviewAvailable = [] { return false; };
    p.share = [](const QString &text) { QDesktopServices::openUrl(QUrl(text)); };
    return p;
}

// The rows ask platform() at the moment of a tap, so a replacement works from the next tap on,
// also for controllers that already exist.
void SettingCtrlImp::setPlatform(Platform p)
{
    platform() = std::move(p);
}

// The order is the order on the screen and also the priority among the default panes: storeConfig
// is tried before displaySetting. One table serves every controller, so its functions take the
// controller as an argument and hold no state of their own.
const QList<SettingRow> &SettingCtrlImp::rows()
{
    using Section = SettingRow::Section;
    using Mark = SettingRow::Mark;
    static const QList<SettingRow> table{
        {.id = QStringLiteral("companyManage"),
            .section = Section::Company,
            .titleOf = [](const SettingCtrlImp &c) { return c.companyManageTitle(); },
            .icon = QStringLiteral("storefront"),
            .permission = QStringLiteral("2902"),
            .shownWhen = [](const SettingCtrlImp &c, bool) { return c.showCompanyManage(); },
            .route = QStringLiteral("/company_manage")},
        {.id = QStringLiteral("configAccount"),
            .titleOf =
                [](const SettingCtrlImp &c) {
                    const auto company = c.m_appInfor.lastCompany();
                    // Linked needs a store record, an account value in it and a value that is not
                    // empty; each test guards the next one.
                    const bool linked = company && company->billexaAccount && !company->billexaAccount->isEmpty();
                    return linked ? QStringLiteral("profile_connectingSuccess") : QStringLiteral("profile_linkBillexa");
                },
            .icon = QStringLiteral("add_link"),
            .permission = QStringLiteral("1801"),
            .pane = 1,
            .route = QStringLiteral("/configAccount"),
            .screen = QStringLiteral("profile_configAccount"),
            .mark = Mark::Pane},
        {.id = QStringLiteral("changeCompany"),
            .title = QStringLiteral("profile_changeCompany"),
            .icon = QStringLiteral("rotate_left"),
            .open = [](SettingCtrlImp &c) { c.gotoSelectCompany(); }},
        {.id = QStringLiteral("changePassword"),
            .title = QStringLiteral("Đổi mật khẩu"),
            .icon = QStringLiteral("key"),
            .pane = 2,
            .route = QStringLiteral("/changePassword"),
            .screen = QStringLiteral("Đổi mật khẩu"),
            .mark = Mark::Pane},
        {.id = QStringLiteral("storeConfig"),
            .title = QStringLiteral("config_config"),
            .icon = QStringLiteral("ticket"),
            .permission = QStringLiteral("1901"),
            .shownWhen = [](const SettingCtrlImp &c, bool) { return c.enableConfigPage(); },
            .pane = 3,
            .route = QStringLiteral("/storeConfig"),
            .screen = QStringLiteral("config_config"),
            .mark = Mark::Pane,
            .defaultPane = true,
            // On a phone the page opens as a page of its own (not embedded).
            .open = [](SettingCtrlImp &) { ConfigAccount::gotoStoreConfig(); }},
        {.id = QStringLiteral("displaySetting"),
            .title = QStringLiteral("config_displaySetting"),
            .icon = QStringLiteral("settings"),
            .permission = QStringLiteral("3001"),
            .pane = 4,
            .route = QStringLiteral("/displayConfig"),
            .screen = QStringLiteral("config_displaySetting"),
            .mark = Mark::Pane,
            .defaultPane = true},
        {.id = QStringLiteral("hotline"),
            .section = Section::App,
            .titleOf = [](const SettingCtrlImp &c) { return c.hotlineTitle(); },
            .icon = QStringLiteral("phone"),
            .open =
                [](SettingCtrlImp &c) {
                    // Without a configured link, or with a "tel:" link on the "other" platform,
                    // the tap ends in the dialog.
                    const QUrl link = c.hotlineLink();
                    if (!link.isEmpty() && platform().canLaunch && platform().canLaunch(link))
                        platform().launch(link);
                    else
                        ShowPopup::showDialogNotification(c.m_ui, QStringLiteral("Coming soon"));
                }},
        {.id = QStringLiteral("rateUs"),
            .section = Section::App,
            .title = QStringLiteral("profile_rateUs"),
            .icon = QStringLiteral("star"),
            .shownWhen = [](const SettingCtrlImp &, bool wide) { return !wide; },
            .open =
                [](SettingCtrlImp &c) {
                    // The default platform answers false and the tap ends here; an installed one
                    // that answers true is given the listing's address to open.
                    if (platform().storeReviewAvailable && platform().storeReviewAvailable())
                        platform().launch(QUrl(c.m_settings.text(QStringLiteral("about/storeListing"))));
                }},
        {.id = QStringLiteral("shareApp"),
            .section = Section::App,
            .title = QStringLiteral("profile_shareApp"),
            .icon = QStringLiteral("share"),
            .shownWhen = [](const SettingCtrlImp &, bool wide) { return !wide; },
            .open =
                [](SettingCtrlImp &c) {
                    // The choice goes by the operating system, not by the layout: a narrow layout
                    // on "other" still shows this row and gets the dialog.
                    if (platform().os == QLatin1String("android"))
                        platform().share(c.m_settings.text(QStringLiteral("about/androidStoreLink")));
                    else if (platform().os == QLatin1String("ios"))
                        platform().share(c.m_settings.text(QStringLiteral("about/iosStoreLink")));
                    else
                        ShowPopup::showDialogNotification(c.m_ui, QStringLiteral("profile_notShareSupport"));
                }},
        // Opens a pane but marks itself as the application rows do: a chevron, no highlight.
        {.id = QStringLiteral("history"),
            .section = Section::App,
            .title = QStringLiteral("profile_history"),
            .icon = QStringLiteral("history"),
            .pane = 5,
            .route = QStringLiteral("/historyVersion"),
            .screen = QStringLiteral("profile_history")},
    };
    return table;
}

// Derived from the rows, so a new row with a pane number needs no second entry here. The table
// yields 1 configAccount, 2 changePassword, 3 storeConfig, 4 displaySetting and 5 history; the
// sort keeps that order even if rows are moved.
const QList<SettingCtrlImp::Pane> &SettingCtrlImp::panes()
{
    static const QList<Pane> list = [] {
        QList<Pane> out;
        for (const SettingRow &r : rows()) {
            if (r.pane != 0)
                out.append({r.pane, r.route, r.screen});
        }
        std::sort(out.begin(), out.end(), [](const Pane &a, const Pane &b) { return a.index < b.index; });
        return out;
    }();
    return list;
}

// The pointer stays valid for the life of the process because the table is static and never
// changes; tapRow's action relies on that. An unknown id gives null.
const SettingRow *SettingCtrlImp::findRow(const QString &id)
{
    for (const SettingRow &r : rows()) {
        if (r.id == id)
            return &r;
    }
    return nullptr;
}

// Only stores the choice. A pane already on show keeps its page until updatePane builds a pane
// again.
void SettingCtrlImp::setPaneUrl(int index, const QUrl &url)
{
    if (url.isEmpty())
        paneUrlOverrides().remove(index);
    else
        paneUrlOverrides().insert(index, url);
}

// Keeps references to the services, so they must outlive the controller. The signals are connected
// before init has run, which means refresh can come before the user name is read.
SettingCtrlImp::SettingCtrlImp(const Services &services, QObject *parent)
    : SettingCtrl(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_clock(*services.clock)
    , m_settings(*services.settings)
    , m_appInfor(*services.appInfor)
    , m_appConfig(*services.appConfig)
    , m_permissions(*services.permissions)
    , m_login(Login::login())
    , m_diolog(Diolog::instance())
{
    // The rows follow the display configuration, the permissions and the layout as they change.
    connect(&m_appInfor, &AppInfor::displayConfigMapChanged, this, &SettingCtrlImp::refresh);
    connect(&m_permissions, &Permissions::changed, this, &SettingCtrlImp::refresh);
    connect(&m_appConfig, &AppConfig::layoutChanged, this, &SettingCtrlImp::refresh);
}

SettingCtrlImp::~SettingCtrlImp()
{
    // A controller made outside the registry (never closed) still takes its pane's page with it.
    closePane();
}

// The task is not awaited: onInit returns at init's first real wait, and the base class's onInit
// runs later, at the end of init.
void SettingCtrlImp::onInit()
{
    init();
}

QCoro::Task<> SettingCtrlImp::init()
{
    // Turns null if the controller is destroyed during the wait below; after that no member may be
    // touched.
    QPointer<SettingCtrlImp> self = this;
    showLoading();
    m_appName = QCoreApplication::applicationName();
    if (m_appName.isEmpty())
        m_appName = m_tr.t(QStringLiteral("label_appName"));
    m_version = QCoreApplication::applicationVersion();
    if (m_version.isEmpty())
        m_version = QStringLiteral(TILLORA_VERSION);
    Q_EMIT packageInfoChanged();
    hideLoading();
    co_await m_appInfor.getUsenamePassword();
    if (!self)
        co_return;
    // The name is announced only now because userName reads what the awaited call has brought in.
    Q_EMIT userNameChanged();
    BaseGetxController::onInit();
    refresh();
}

// The pane goes first, so its page's controller is released before the base controller closes.
void SettingCtrlImp::onClose()
{
    closePane();
    BaseGetxController::onClose();
}

QString SettingCtrlImp::userName() const
{
    return m_appInfor.userName();
}

QString SettingCtrlImp::versionLine() const
{
    return m_appName + QLatin1Char(' ') + m_version;
}

QString SettingCtrlImp::aboutSubtitle() const
{
    QString maker = m_settings.text(QStringLiteral("about/maker"));
    if (maker.isEmpty())
        maker = m_tr.t(QStringLiteral("label_appName"));
    // The year is filled in before the maker, so a "%1" inside the maker's name is not mistaken
    // for a place to fill. In 2030 the line reads "© 2019 - 2030" and the name.
    return QStringLiteral("© 2019 - %1 %2").arg(m_clock.now().date().year()).arg(maker);
}

bool SettingCtrlImp::isWide() const
{
    return m_appConfig.isTabletDevice();
}

// One active code of the three is enough to show the storeConfig row, and with it to let pane 3 be
// the default.
bool SettingCtrlImp::enableConfigPage() const
{
    return isActive(m_appInfor, QStringLiteral("HD/CD")) || isActive(m_appInfor, QStringLiteral("BH/CD"))
        || isActive(m_appInfor, QStringLiteral("CI/CD"));
}

bool SettingCtrlImp::showCompanyManage() const
{
    return isActive(m_appInfor, QStringLiteral("COMPANY"));
}

// Empty when the entry is missing, but showCompanyManage is false in that case as well and hides
// the row.
QString SettingCtrlImp::companyManageTitle() const
{
    const auto entry = m_appInfor.displayConfig(QStringLiteral("COMPANY"));
    return entry ? entry->displayName : QString();
}

bool SettingCtrlImp::isShown(const SettingRow &r) const
{
    return !r.shownWhen || r.shownWhen(*this, isWide());
}

QVariantList SettingCtrlImp::rowsOf(SettingRow::Section section) const
{
    const bool wide = isWide();
    QVariantList out;
    for (const SettingRow &r : rows()) {
        if (r.section != section || !isShown(r))
            continue;
        // A row that opens a pane carries its highlight (desktop only) and a chevron on phones only.
        const bool paneMark = r.mark == SettingRow::Mark::Pane;
        // For changePassword (pane 2): a phone gives a chevron and no highlight; the wide layout
        // gives no chevron, and the highlight only while selectedIndex is 2. The history row has
        // the other mark and keeps its chevron everywhere. The highlight follows selectedIndex,
        // not effectivePane, so a pane opened by default highlights no row.
        out << row(r.id, r.titleOf ? r.titleOf(*this) : r.title, r.icon, r.pane, !paneMark || !wide,
            paneMark && wide && selectedIndex() == r.pane);
    }
    return out;
}

// The companyManage row is not in this list: it has a section of its own, and showCompanyManage
// and companyManageTitle describe it.
QVariantList SettingCtrlImp::storeRows() const
{
    return rowsOf(SettingRow::Section::Store);
}

QVariantList SettingCtrlImp::appRows() const
{
    return rowsOf(SettingRow::Section::App);
}

QUrl SettingCtrlImp::hotlineLink() const
{
    return QUrl(m_settings.text(QStringLiteral("links/profile_hotlineLink")));
}

// "tel:5550100" becomes "Hotline: 5550100"; a link of another scheme is shown whole, and an empty
// one leaves the label alone.
QString SettingCtrlImp::hotlineTitle() const
{
    const QUrl link = hotlineLink();
    const QString number = link.scheme() == QLatin1String("tel") ? link.path() : link.toString();
    return QStringLiteral("Hotline: ") + number;
}

void SettingCtrlImp::guard(const QString &code, const std::function<void()> &action)
{
    // An absent code lets the action through; offline every guarded row shows the no-internet dialog.
    BasicFunction::basicComponentFunction(action, m_permissions.value(code));
}

// An id missing from the table is logged and ignored.
void SettingCtrlImp::tapRow(const QString &id)
{
    const SettingRow *r = findRow(id);
    if (!r) {
        qCWarning(lcSetting) << "a tap on a settings row the table does not have:" << id;
        return;
    }
    // The pane wins on the wide layout, then the row's own action, then its route. storeConfig
    // selects pane 3 when wide and runs its action on a phone; configAccount has no action, so a
    // phone pushes its route; companyManage has neither pane nor action and pushes its route on
    // both layouts.
    const std::function<void()> run = [this, r] {
        if (r->pane != 0 && isWide())
            selectPane(r->pane);
        else if (r->open)
            r->open(*this);
        else
            m_router.push(r->route);
    };
    // Rows without a code skip the guard altogether, its offline check included. The changeCompany
    // row is one of them and makes that check itself later.
    if (r->permission.isEmpty())
        run();
    else
        guard(r->permission, run);
}

void SettingCtrlImp::logout()
{
    ConfigAccount::funcLogout();
}

void SettingCtrlImp::versionDoubleTapped(QObject *context)
{
    m_diolog.showDiolog(context);
}

void SettingCtrlImp::aboutCountReached()
{
    // Another back-end means another session: choosing one logs out.
    EnvSwitcherSheet::showEnvSwitcher([] { ConfigAccount::deleteDataAndGotoLogin(); });
}

// The rows are announced every time, the pane only if its number changes: a new permission map
// leaves an open pane 2 and its controller alone.
void SettingCtrlImp::refresh()
{
    Q_EMIT rowsChanged();
    updatePane(false);
}

// Starts the change and returns without waiting for it.
void SettingCtrlImp::gotoSelectCompany()
{
    changeCompany();
}

QCoro::Task<> SettingCtrlImp::changeCompany()
{
    QPointer<SettingCtrlImp> self = this;
    co_await m_appInfor.getUsenamePassword();
    if (!self)
        co_return;
    // The guard without a permission code: refused while offline.
    bool passed = false;
    // The flag is read straight after the call, so this relies on the guard running its action
    // before it returns. A refused action leaves it false and nothing has been deleted yet.
    BasicFunction::basicComponentFunction([&passed] { passed = true; });
    if (!passed)
        co_return;
    co_await selectCompany();
}

// Deletes the offline data, authenticates without a store and opens the picker. The loading flag
// spans the deletion and the request, and is lowered before any dialog or picker appears.
QCoro::Task<> SettingCtrlImp::selectCompany()
{
    QPointer<SettingCtrlImp> self = this;
    showLoading();
    const bool cleared = co_await ConfigAccount::deleteDataBox();
    Q_UNUSED(cleared) // logged by deleteDataBox; the change of store goes on
    if (!self)
        co_return;
    // Filled from the credentials that changeCompany has just had read.
    LoginModel model;
    model.username = m_appInfor.userName();
    model.password = m_appInfor.password();
    const auto answer = co_await m_repository.getAuthenticate(std::move(model));
    if (!self)
        co_return;
    hideLoading();
    if (!answer)
        co_return; // no answer: the request framework said so, the screen stays as it was
    if (!answer->data) {
        // The callback holds the router and not this controller, which may be gone by the time the
        // dialog is answered.
        ShowPopup::showDialogNotification(m_ui, QStringLiteral("config_messageNotiLogin"),
            [router = &m_router] { router->offAllNamed(QStringLiteral("/login")); });
        co_return;
    }
    // The permissions of this answer are handed over before the picker opens.
    m_login.getPermission(answer->data->permissionList);
    QList<QPair<qint64, QString>> companies;
    for (const Company &c : answer->data->companies)
        companies.append({c.id, c.name});
    // The picker takes it from here (it logs into the chosen store); its result is not needed.
    navToSelectCompanyPage(std::move(companies));
}

// selectCompany does not await this task. It is static and takes its list by value, so it can go
// on after the controller that started it is destroyed.
QCoro::Task<QVariant> SettingCtrlImp::navToSelectCompanyPage(QList<QPair<qint64, QString>> companies)
{
    QList<CompanyChoice> choices;
    for (const auto &c : companies)
        choices.append({c.first, c.second});
    QVariant result = co_await RouteLogin::navToSelectCompanyPage(std::move(choices), true);
    co_return result;
}

// A chosen row decides by itself. With none chosen, storeConfig gives 3 if it shows and 1901 is
// granted, otherwise displaySetting gives 4 if 3001 is granted, otherwise the pane stays empty
// with 0. A tap treats an absent code differently and lets it through.
int SettingCtrlImp::effectivePane() const
{
    if (selectedIndex() != 0)
        return selectedIndex();
    // The default pane: here an absent permission counts as refused.
    const Permissions &p = m_permissions;
    for (const SettingRow &r : rows()) {
        if (r.defaultPane && isShown(r) && p.isGranted(r.permission))
            return r.pane;
    }
    return 0;
}

// The index is set first because both the highlight and effectivePane read it. Index 0 returns to
// the default pane; a number no row has leaves the pane without a page.
void SettingCtrlImp::selectPane(int index)
{
    setSelectedIndex(index);
    Q_EMIT rowsChanged(); // the highlight moves
    updatePane(false);
}

// May be called repeatedly, as onClose and the destructor do: the id is reset, so a scope is
// closed once.
void SettingCtrlImp::closePane()
{
    if (m_paneScope != Registry::NoScope) {
        m_registry.closeScope(m_paneScope);
        m_paneScope = Registry::NoScope;
    }
    m_paneController.clear();
}

// updatePane calls this after the old scope is closed and before the new one is made, so what find
// returns belongs neither to the old pane nor to the new one. Panes other than 1 and 3 need
// nothing here.
void SettingCtrlImp::refreshSharedPane(int target)
{
    // A page's controller may already be registered outside the pane (its route is open, or the
    // home screen opened it): the pane shares it, so it is brought up to date first.
    Registry &registry = m_registry;
    if (target == 1) {
        if (auto *account = registry.find<ConfigAccountCtl>()) {
            if (auto *config = registry.find<ConfigCtl>())
                config->getListPattern();
            account->initAccount();
        }
    } else if (target == 3) {
        if (auto *config = registry.find<ConfigCtl>())
            config->getConfig();
    }
}

void SettingCtrlImp::updatePane(bool force)
{
    // Only the desktop layout has a pane; a phone never makes the pages' controllers.
    const int target = isWide() ? effectivePane() : 0;
    // m_paneShown starts at -1, so the first call always goes through, even for target 0 on a
    // phone; later calls with the same target stop here and keep the page's controller and its
    // state.
    if (target == m_paneShown && !force)
        return;
    closePane();
    // Recorded before other controllers are called: if one of them sets off refresh, the nested
    // call finds the same target and returns instead of building the pane twice.
    m_paneShown = target;
    refreshSharedPane(target);
    // Cleared first, so that target 0 leaves an empty pane and not the last page.
    m_paneUrl = QUrl();
    m_paneScreen.clear();
    m_paneEntry.clear();
    const Pane *pane = nullptr;
    for (const Pane &p : panes()) {
        if (p.index == target)
            pane = &p;
    }
    if (pane) {
        // The pane shows its route's own page, with the controller the route makes.
        const QList<RouteDef> routes = RoutePageSetting::route();
        // Points into the local list above, which therefore has to live until the route's
        // controller has been made.
        const RouteDef *route = nullptr;
        for (const RouteDef &def : routes) {
            if (def.name == pane->route)
                route = &def;
        }
        // An override comes before the route's page, and with neither the URL is empty. QFile
        // names resources with a leading colon, so qrc:/a/b.qml, whose path is /a/b.qml, is looked
        // up as :/a/b.qml.
        const QUrl url = paneUrlOverrides().value(pane->index, route ? route->page : QUrl());
        // Set before the page is checked, so the pending pane carries its route's name too.
        m_paneEntry = {{QStringLiteral("name"), pane->route}, {QStringLiteral("arguments"), QVariant()},
            {QStringLiteral("entryId"), 0}};
        // A page not built yet shows the pending pane, so nothing fails to load.
        if (url.isEmpty() || !QFile::exists(QLatin1Char(':') + url.path())) {
            // No controller is made on this path, and paneController stays null.
            m_paneUrl = kPendingPane;
            m_paneScreen = pane->screen;
        } else {
            m_paneUrl = url;
            // The controller is made in the pane's own registry scope.
            if (route && route->controller) {
                Registry &registry = m_registry;
                m_paneScope = registry.beginScope();
                // The pane's scope is current only while the route makes its controller. Left in
                // place, it would also take in later registrations, which would vanish at the next
                // change of pane.
                const auto previous = registry.currentScope();
                registry.setCurrentScope(m_paneScope);
                m_paneController = route->controller(QVariant());
                registry.setCurrentScope(previous);
            }
        }
    }
    // Sent once, after the URL, entry and controller are all set, so a listener does not meet a
    // new page with the old controller.
    Q_EMIT paneChanged();
}

} // namespace qorv
