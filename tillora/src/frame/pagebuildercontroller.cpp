/*
 * Runs the main frame: it derives the visible tabs from the display configuration and permissions,
 * keeps the current index within them, and does a tab's refresh and permission check before
 * switching to it. Session signals lead to rebuildTabs, which feeds the tab model; taps go through
 * tapTab to changePage, the one place that writes the index. Startup is a coroutine that ends with
 * the base onInit. Page controllers are created on demand in the frame's registry scope, and
 * pageShown then readies that scope.
 */
#include "pagebuildercontroller.h"

#include "framelog.h"
#include "frameneighbours.h"
#include "home/homepagectrlimp.h"
#include "mqtt/mqttnotificationservice.h"
#include "platform/router/pendingscreen.h"
#include "print/printsetting.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissionmodule.h"
#include "session/permission/permissions.h"
#include "setting/settingctrlimp.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace qorv {

namespace {
// A code without an entry counts as inactive, so the tab it governs stays hidden until the
// configuration brings one.
bool entryActive(const AppInfor &appInfor, const QString &code)
{
    const auto entry = appInfor.displayConfig(code);
    return entry && entry->active;
}
} // namespace

PageBuilderController::PageBuilderController(Registry::ScopeId scope, const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_registry(*services.registry)
    , m_appInfor(*services.appInfor)
    , m_appConfig(*services.appConfig)
    , m_permissions(*services.permissions)
    , m_services(services)
    , m_scope(scope)
    , m_tabs(new FrameTabModel(this))
{
    // Fills the model before anyone can read it; with the index still 0 and at least two tabs
    // present, this first run leaves the index alone.
    rebuildTabs();
    // The bar follows the display configuration, the permissions and the unread count.
    connect(&m_appInfor, &AppInfor::displayConfigMapChanged, this, &PageBuilderController::rebuildTabs);
    connect(&m_appInfor, &AppInfor::countNotiChanged, this, &PageBuilderController::rebuildTabs);
    connect(&m_permissions, &Permissions::changed, this, &PageBuilderController::rebuildTabs);
}

PageBuilderController::~PageBuilderController() = default;

void PageBuilderController::onInit()
{
    // The task is not awaited: onInit returns at the first suspension and the rest of the startup
    // continues from the event loop. The base onInit is therefore called at the end of start(),
    // not here.
    start();
}

void PageBuilderController::onClose()
{
    BaseGetxController::onClose();
    // Drops the constructor's connections together with the one from listenDisplayConfig, so a
    // session change after closing neither rebuilds the bar nor moves the index.
    disconnect(&m_appInfor, nullptr, this, nullptr);
    disconnect(&m_permissions, nullptr, this, nullptr);
}

QCoro::Task<> PageBuilderController::start()
{
    // The frame can be destroyed while an await is suspended. After each await this pointer is
    // tested before a member is touched.
    const QPointer<PageBuilderController> self(this);
    listenDisplayConfig();
    // The MQTT service logs its own failures and never fails towards the frame.
    if (auto *mqtt = m_registry.find<MqttNotificationService>())
        co_await mqtt->setupSocket();
    if (!self)
        co_return;
    // The local shared pointer keeps the print settings alive until the awaited load has finished,
    // even if the current instance is replaced meanwhile.
    const std::shared_ptr<PrintSetting> print = PrintSetting::current();
    co_await print->initPrintConfig();
    if (!self)
        co_return;
    // Reached only when both awaits are over and the frame still exists; isStarted() turns true
    // after the base start, so listeners of startedChanged find it done.
    BaseGetxController::onInit();
    m_started = true;
    Q_EMIT startedChanged();
}

bool PageBuilderController::isActiveBill(const AppInfor &appInfor)
{
    return entryActive(appInfor, QStringLiteral("BILL"));
}

bool PageBuilderController::isActiveKitchen(const AppInfor &appInfor, const Permissions &permissions)
{
    if (!entryActive(appInfor, QStringLiteral("KITCHEN")))
        return false;
    return permissions.shows(QStringLiteral("1301"));
}

QList<FrameTabs::Tab> PageBuilderController::presentTabs(const AppInfor &appInfor, const Permissions &permissions)
{
    // Home and Settings are added unconditionally, so the list has two to four entries and is
    // never empty; rebuildTabs relies on this when it falls back to the last index.
    QList<FrameTabs::Tab> tabs{FrameTabs::Tab::Home};
    if (isActiveBill(appInfor))
        tabs << FrameTabs::Tab::Bill;
    if (isActiveKitchen(appInfor, permissions))
        tabs << FrameTabs::Tab::Notification;
    tabs << FrameTabs::Tab::Settings;
    return tabs;
}

int PageBuilderController::settingsIndex(const AppInfor &appInfor, const Permissions &permissions)
{
    // Must count the same conditions as presentTabs. With the bills active and the kitchen not,
    // the bar is Home, Bill, Settings and the result is 1 + 1 + 0 = 2.
    return 1 + (isActiveBill(appInfor) ? 1 : 0) + (isActiveKitchen(appInfor, permissions) ? 1 : 0);
}

QString PageBuilderController::labelOf(FrameTabs::Tab tab) const
{
    const FrameTabs::Def &def = FrameTabs::def(tab);
    if (!def.displayCode.isEmpty()) {
        // A blank display name would leave the tab without a label: the default one shows then.
        const auto entry = m_appInfor.displayConfig(def.displayCode);
        if (entry && !entry->displayName.trimmed().isEmpty())
            return entry->displayName;
    }
    return def.defaultLabel;
}

QString PageBuilderController::badgeText(int count)
{
    if (count <= 0)
        return {};
    // 99 is still written out as "99"; 100 is the first count shown as "99+".
    return count > 99 ? QStringLiteral("99+") : QString::number(count);
}

// Builds the whole wanted list anew and leaves it to sync to find the differences. Example for the
// index check: on Settings at index 3 of four tabs, the bills vanish, the count becomes 3, and the
// index drops to 2, which is Settings again.
void PageBuilderController::rebuildTabs()
{
    QList<FrameTabModel::Item> items;
    for (const FrameTabs::Tab tab : presentTabs(m_appInfor, m_permissions)) {
        const QString badge = tab == FrameTabs::Tab::Notification ? badgeText(m_appInfor.countNoti()) : QString();
        items.append({tab, labelOf(tab), badge});
    }
    m_tabs->sync(items);
    // A tab that went must not leave the frame on an index past the bar.
    if (m_tabIndex >= m_tabs->count())
        changePage(m_tabs->count() - 1);
}

void PageBuilderController::listenDisplayConfig()
{
    // A repeated call would connect the slot a second time and run it twice for each change.
    if (m_listening)
        return;
    m_listening = true;
    // Qt calls slots in connection order, and rebuildTabs was connected in the constructor. The
    // bar therefore already has its new tabs when onDisplayConfigChanged picks an index in it.
    connect(&m_appInfor, &AppInfor::displayConfigMapChanged, this, &PageBuilderController::onDisplayConfigChanged);
}

void PageBuilderController::onDisplayConfigChanged()
{
    // The editor that changes the configuration is reached from the Settings tab: the user
    // stays there although tabs before it appeared or went.
    if (m_appInfor.listDisplayConfig().isEmpty())
        return;
    const int index = settingsIndex(m_appInfor, m_permissions);
    if (index != m_tabIndex)
        changePage(index);
}

void PageBuilderController::changePage(int index)
{
    // Setting the current index again emits nothing. The range is not checked here: the caller
    // passes an index that exists in the bar.
    if (index == m_tabIndex)
        return;
    m_tabIndex = index;
    Q_EMIT tabIndexChanged();
}

QCoro::Task<> PageBuilderController::notificationCount()
{
    const QPointer<PageBuilderController> self(this);
    if (!m_notificationRepository)
        m_notificationRepository = std::make_unique<NotificationRepository>(this);
    const auto answer = co_await m_notificationRepository->notificationCount();
    if (!self)
        co_return;
    // No envelope, or the server's refusal: the badge keeps what it showed.
    if (!answer || !answer->status)
        co_return;
    // Clamping happens in 64 bits before the narrowing to int, so a huge count becomes the int
    // maximum instead of wrapping, and a negative one becomes 0. The badge is not touched here:
    // rebuildTabs listens to countNotiChanged.
    m_appInfor.setCountNoti(int(std::clamp<qint64>(answer->data.value_or(0), 0, std::numeric_limits<int>::max())));
}

void PageBuilderController::bottomTapped(int index)
{
    tapTab(index);
}

QCoro::Task<> PageBuilderController::tapTab(int index)
{
    const QPointer<PageBuilderController> self(this);
    // The index is resolved against the session's present state, and one outside that list does
    // nothing.
    const QList<FrameTabs::Tab> tabs = presentTabs(m_appInfor, m_permissions);
    if (index < 0 || index >= int(tabs.size()))
        co_return;
    const std::shared_ptr<FrameNeighbours> neighbours = FrameNeighbours::current();
    switch (tabs.at(index)) {
    case FrameTabs::Tab::Home: changePage(index); break;
    case FrameTabs::Tab::Bill: {
        // The bills open offline too: selling goes on without the network.
        bool allowed = false;
        // The callback only sets a local flag captured by reference, so it has to run before the
        // call returns; the flag is read right after it.
        BasicFunction::basicComponentFunction(
            [&allowed] { allowed = true; }, m_permissions.value(QStringLiteral("0702")), true);
        if (!allowed)
            co_return;
        neighbours->findOrRegisterOrderView();
        if (m_appConfig.isOffline()) {
            neighbours->refreshOfflineOrders();
        } else {
            neighbours->fetchOfflineOrderCount();
            co_await neighbours->refreshOrders();
            if (!self)
                co_return;
        }
        changePage(index);
        break;
    }
    case FrameTabs::Tab::Notification:
        // Not awaited, so the switch does not wait for the server; the badge follows when the
        // answer arrives.
        notificationCount();
        neighbours->refreshNotificationList();
        changePage(index);
        break;
    case FrameTabs::Tab::Settings:
        neighbours->reloadStoreConfig();
        // The switch sits inside the callback, so the tab changes only if the guard runs it.
        BasicFunction::basicComponentFunction([this, index] { changePage(index); });
        break;
    }
}

bool PageBuilderController::onWillPop()
{
    const bool leave = PermissionModule::onWillPop();
    if (leave)
        Q_EMIT leaveRequested();
    return leave;
}

HomeCtrl *PageBuilderController::homeController()
{
    // The maker runs only while the slot is empty. The slot is a QPointer, so once the controller
    // is destroyed the next call makes a new one.
    return own<HomeCtrl>(QStringLiteral("home"), [this] { return makeShared<HomePageCtrlImp>(m_services); });
}

SettingCtrl *PageBuilderController::settingController()
{
    // Also when the tab is first shown under another page (the display configuration editor
    // moves the frame to this tab): it goes with the frame only.
    return own<SettingCtrl>(QStringLiteral("setting"), [this] { return makeShared<SettingCtrlImp>(m_services); });
}

QVariantMap PageBuilderController::pageProperties(int row)
{
    // Rows are checked against the model, the list the view is showing, rather than recomputed as
    // in tapTab.
    if (row < 0 || row >= m_tabs->count())
        return {};
    const FrameTabs::Tab tab = m_tabs->items().at(row).tab;
    if (tab == FrameTabs::Tab::Home)
        return {{QStringLiteral("controller"), QVariant::fromValue(static_cast<QObject *>(homeController()))}};
    if (tab == FrameTabs::Tab::Settings)
        return {{QStringLiteral("controller"), QVariant::fromValue(static_cast<QObject *>(settingController()))}};
    if (FrameTabs::pageExists(tab))
        return {};
    // A page still to come: the pending page names it.
    const FrameTabs::Def &def = FrameTabs::def(tab);
    // The tag keeps the pending screens apart in the registry, where they share one type:
    // "frameTab/bill" and "frameTab/notification" can exist side by side.
    const QString tag = QStringLiteral("frameTab/") + def.key;
    auto *screen = own<PendingScreen>(
        tag, [&def] { return makeShared<PendingScreen>(def.defaultLabel); }, tag);
    // The page name is cut to its last part: "Bill/OrderPage" gives "OrderPage".
    const QVariantMap entry{{QStringLiteral("name"), QFileInfo(def.page).completeBaseName()}};
    return {{QStringLiteral("controller"), QVariant::fromValue(static_cast<QObject *>(screen))},
        {QStringLiteral("routeEntry"), entry}};
}

void PageBuilderController::pageShown()
{
    // Without a scope there is no group of controllers to make ready.
    if (m_scope != Registry::NoScope)
        m_registry.readyScope(m_scope);
}

} // namespace qorv
