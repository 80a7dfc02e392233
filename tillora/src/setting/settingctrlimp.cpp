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

#ifndef TILLORA_VERSION
#define TILLORA_VERSION ""
#endif

namespace qorv {

namespace {

// Permission codes of the rows.
const QString kCodeConfigAccount = QStringLiteral("1801");
const QString kCodeStoreConfig = QStringLiteral("1901");
const QString kCodeCompanyManage = QStringLiteral("2902");
const QString kCodeDisplaySetting = QStringLiteral("3001");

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

bool isActive(const AppInfor &appInfor, const QString &code)
{
    const auto entry = appInfor.displayConfig(code);
    return entry && entry->active;
}

QVariantMap row(const QString &id, const QString &title, const QString &icon, int pane, bool chevron, bool highlighted)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("title"), title}, {QStringLiteral("icon"), icon},
        {QStringLiteral("pane"), pane}, {QStringLiteral("chevron"), chevron},
        {QStringLiteral("highlighted"), highlighted}};
}

} // namespace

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
    if (previous == Registry::NoScope && router.top())
        registry.setCurrentScope(router.top()->scope());
    auto *made = registry.put<SettingCtrl>(makeShared<SettingCtrlImp>(services));
    registry.setCurrentScope(previous);
    return made;
}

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

void SettingCtrlImp::setPlatform(Platform p)
{
    platform() = std::move(p);
}

const QList<SettingCtrlImp::Pane> &SettingCtrlImp::panes()
{
    static const QList<Pane> list{
        {1, QStringLiteral("/configAccount"), QStringLiteral("profile_configAccount")},
        {2, QStringLiteral("/changePassword"), QStringLiteral("Đổi mật khẩu")},
        {3, QStringLiteral("/storeConfig"), QStringLiteral("config_config")},
        {4, QStringLiteral("/displayConfig"), QStringLiteral("config_displaySetting")},
        {5, QStringLiteral("/historyVersion"), QStringLiteral("profile_history")},
    };
    return list;
}

void SettingCtrlImp::setPaneUrl(int index, const QUrl &url)
{
    if (url.isEmpty())
        paneUrlOverrides().remove(index);
    else
        paneUrlOverrides().insert(index, url);
}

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

void SettingCtrlImp::onInit()
{
    init();
}

QCoro::Task<> SettingCtrlImp::init()
{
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
    Q_EMIT userNameChanged();
    BaseGetxController::onInit();
    refresh();
}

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
    return QStringLiteral("© 2019 - %1 %2").arg(m_clock.now().date().year()).arg(maker);
}

bool SettingCtrlImp::isWide() const
{
    return m_appConfig.isTabletDevice();
}

bool SettingCtrlImp::enableConfigPage() const
{
    return isActive(m_appInfor, QStringLiteral("HD/CD")) || isActive(m_appInfor, QStringLiteral("BH/CD"))
        || isActive(m_appInfor, QStringLiteral("CI/CD"));
}

bool SettingCtrlImp::showCompanyManage() const
{
    return isActive(m_appInfor, QStringLiteral("COMPANY"));
}

QString SettingCtrlImp::companyManageTitle() const
{
    const auto entry = m_appInfor.displayConfig(QStringLiteral("COMPANY"));
    return entry ? entry->displayName : QString();
}

QVariantList SettingCtrlImp::storeRows() const
{
    const bool wide = isWide();
    const int selected = selectedIndex();
    const auto company = m_appInfor.lastCompany();
    const bool linked = company && company->billexaAccount && !company->billexaAccount->isEmpty();
    // The rows that open a pane carry its highlight (desktop only) and a chevron on phones only.
    auto paneRow = [&](const QString &id, const QString &title, const QString &icon, int pane) {
        return row(id, title, icon, pane, !wide, wide && selected == pane);
    };
    QVariantList rows;
    rows << paneRow(QStringLiteral("configAccount"),
        linked ? QStringLiteral("profile_connectingSuccess") : QStringLiteral("profile_linkBillexa"),
        QStringLiteral("add_link"), 1);
    rows << row(QStringLiteral("changeCompany"), QStringLiteral("profile_changeCompany"), QStringLiteral("rotate_left"),
        0, true, false);
    rows << paneRow(QStringLiteral("changePassword"), QStringLiteral("Đổi mật khẩu"), QStringLiteral("key"), 2);
    if (enableConfigPage())
        rows << paneRow(QStringLiteral("storeConfig"), QStringLiteral("config_config"), QStringLiteral("ticket"), 3);
    rows << paneRow(
        QStringLiteral("displaySetting"), QStringLiteral("config_displaySetting"), QStringLiteral("settings"), 4);
    return rows;
}

QVariantList SettingCtrlImp::appRows() const
{
    const bool wide = isWide();
    QVariantList rows;
    rows << row(QStringLiteral("hotline"), hotlineTitle(), QStringLiteral("phone"), 0, true, false);
    if (!wide) {
        rows << row(QStringLiteral("rateUs"), QStringLiteral("profile_rateUs"), QStringLiteral("star"), 0, true, false);
        rows << row(
            QStringLiteral("shareApp"), QStringLiteral("profile_shareApp"), QStringLiteral("share"), 0, true, false);
    }
    rows << row(
        QStringLiteral("history"), QStringLiteral("profile_history"), QStringLiteral("history"), 5, true, false);
    return rows;
}

QUrl SettingCtrlImp::hotlineLink() const
{
    return QUrl(m_settings.text(QStringLiteral("links/profile_hotlineLink")));
}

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

void SettingCtrlImp::tapRow(const QString &id)
{
    const bool wide = isWide();
    Router &router = m_router;
    if (id == QLatin1String("companyManage")) {
        guard(kCodeCompanyManage, [&router] { router.push(QStringLiteral("/company_manage")); });
    } else if (id == QLatin1String("configAccount")) {
        guard(kCodeConfigAccount, [this, wide, &router] {
            if (wide)
                selectPane(1);
            else
                router.push(QStringLiteral("/configAccount"));
        });
    } else if (id == QLatin1String("changeCompany")) {
        gotoSelectCompany();
    } else if (id == QLatin1String("changePassword")) {
        if (wide)
            selectPane(2);
        else
            router.push(QStringLiteral("/changePassword"));
    } else if (id == QLatin1String("storeConfig")) {
        guard(kCodeStoreConfig, [this, wide] {
            if (wide)
                selectPane(3);
            else
                ConfigAccount::gotoStoreConfig();
        });
    } else if (id == QLatin1String("displaySetting")) {
        guard(kCodeDisplaySetting, [this, wide, &router] {
            if (wide)
                selectPane(4);
            else
                router.push(QStringLiteral("/displayConfig"));
        });
    } else if (id == QLatin1String("hotline")) {
        const QUrl link = hotlineLink();
        if (!link.isEmpty() && platform().canLaunch && platform().canLaunch(link))
            platform().launch(link);
        else
            ShowPopup::showDialogNotification(m_ui, QStringLiteral("Coming soon"));
    } else if (id == QLatin1String("rateUs")) {
        if (platform().storeReviewAvailable && platform().storeReviewAvailable())
            platform().launch(QUrl(m_settings.text(QStringLiteral("about/storeListing"))));
    } else if (id == QLatin1String("shareApp")) {
        if (platform().os == QLatin1String("android"))
            platform().share(m_settings.text(QStringLiteral("about/androidStoreLink")));
        else if (platform().os == QLatin1String("ios"))
            platform().share(m_settings.text(QStringLiteral("about/iosStoreLink")));
        else
            ShowPopup::showDialogNotification(m_ui, QStringLiteral("profile_notShareSupport"));
    } else if (id == QLatin1String("history")) {
        if (wide)
            selectPane(5);
        else
            router.push(QStringLiteral("/historyVersion"));
    }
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

void SettingCtrlImp::refresh()
{
    Q_EMIT rowsChanged();
    updatePane(false);
}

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
    BasicFunction::basicComponentFunction([&passed] { passed = true; });
    if (!passed)
        co_return;
    co_await selectCompany();
}

QCoro::Task<> SettingCtrlImp::selectCompany()
{
    QPointer<SettingCtrlImp> self = this;
    showLoading();
    const bool cleared = co_await ConfigAccount::deleteDataBox();
    Q_UNUSED(cleared) // logged by deleteDataBox; the change of store goes on
    if (!self)
        co_return;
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
        ShowPopup::showDialogNotification(m_ui, QStringLiteral("config_messageNotiLogin"),
            [router = &m_router] { router->offAllNamed(QStringLiteral("/login")); });
        co_return;
    }
    m_login.getPermission(answer->data->permissionList);
    QList<QPair<qint64, QString>> companies;
    for (const Company &c : answer->data->companies)
        companies.append({c.id, c.name});
    // The picker takes it from here (it logs into the chosen store); its result is not needed.
    navToSelectCompanyPage(std::move(companies));
}

QCoro::Task<QVariant> SettingCtrlImp::navToSelectCompanyPage(QList<QPair<qint64, QString>> companies)
{
    QList<CompanyChoice> choices;
    for (const auto &c : companies)
        choices.append({c.first, c.second});
    QVariant result = co_await RouteLogin::navToSelectCompanyPage(std::move(choices), true);
    co_return result;
}

int SettingCtrlImp::effectivePane() const
{
    if (selectedIndex() != 0)
        return selectedIndex();
    // The default pane: here an absent permission counts as refused.
    const Permissions &p = m_permissions;
    if (enableConfigPage() && p.isGranted(kCodeStoreConfig))
        return 3;
    if (p.isGranted(kCodeDisplaySetting))
        return 4;
    return 0;
}

void SettingCtrlImp::selectPane(int index)
{
    setSelectedIndex(index);
    Q_EMIT rowsChanged(); // the highlight moves
    updatePane(false);
}

void SettingCtrlImp::closePane()
{
    if (m_paneScope != Registry::NoScope) {
        m_registry.closeScope(m_paneScope);
        m_paneScope = Registry::NoScope;
    }
    m_paneController.clear();
}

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
    if (target == m_paneShown && !force)
        return;
    closePane();
    m_paneShown = target;
    refreshSharedPane(target);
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
        const RouteDef *route = nullptr;
        for (const RouteDef &def : routes) {
            if (def.name == pane->route)
                route = &def;
        }
        const QUrl url = paneUrlOverrides().value(pane->index, route ? route->page : QUrl());
        m_paneEntry = {{QStringLiteral("name"), pane->route}, {QStringLiteral("arguments"), QVariant()},
            {QStringLiteral("entryId"), 0}};
        // A page not built yet shows the pending pane, so nothing fails to load.
        if (url.isEmpty() || !QFile::exists(QLatin1Char(':') + url.path())) {
            m_paneUrl = kPendingPane;
            m_paneScreen = pane->screen;
        } else {
            m_paneUrl = url;
            // The controller is made in the pane's own registry scope.
            if (route && route->controller) {
                Registry &registry = m_registry;
                m_paneScope = registry.beginScope();
                const auto previous = registry.currentScope();
                registry.setCurrentScope(m_paneScope);
                m_paneController = route->controller(QVariant());
                registry.setCurrentScope(previous);
            }
        }
    }
    Q_EMIT paneChanged();
}

} // namespace qorv
