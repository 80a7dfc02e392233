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
bool entryActive(const QString &code)
{
    const auto entry = AppInfor::instance().displayConfig(code);
    return entry && entry->active;
}
} // namespace

PageBuilderController::PageBuilderController(Registry::ScopeId scope, QObject *parent)
    : BaseGetxController(parent)
    , m_scope(scope)
    , m_tabs(new FrameTabModel(this))
{
    rebuildTabs();
    // The bar follows the display configuration, the permissions and the unread count.
    connect(&AppInfor::instance(), &AppInfor::displayConfigMapChanged, this, &PageBuilderController::rebuildTabs);
    connect(&AppInfor::instance(), &AppInfor::countNotiChanged, this, &PageBuilderController::rebuildTabs);
    connect(&Permissions::instance(), &Permissions::changed, this, &PageBuilderController::rebuildTabs);
}

PageBuilderController::~PageBuilderController() = default;

void PageBuilderController::onInit()
{
    start();
}

void PageBuilderController::onClose()
{
    BaseGetxController::onClose();
    disconnect(&AppInfor::instance(), nullptr, this, nullptr);
    disconnect(&Permissions::instance(), nullptr, this, nullptr);
}

QCoro::Task<> PageBuilderController::start()
{
    const QPointer<PageBuilderController> self(this);
    listenDisplayConfig();
    // The MQTT service logs its own failures and never fails towards the frame.
    if (auto *mqtt = Registry::instance().find<MqttNotificationService>())
        co_await mqtt->setupSocket();
    if (!self)
        co_return;
    const std::shared_ptr<PrintSetting> print = PrintSetting::current();
    co_await print->initPrintConfig();
    if (!self)
        co_return;
    BaseGetxController::onInit();
    m_started = true;
    Q_EMIT startedChanged();
}

bool PageBuilderController::isActiveBill()
{
    return entryActive(QStringLiteral("BILL"));
}

bool PageBuilderController::isActiveKitchen()
{
    if (!entryActive(QStringLiteral("KITCHEN")))
        return false;
    return Permissions::instance().shows(QStringLiteral("1301"));
}

QList<FrameTabs::Tab> PageBuilderController::presentTabs()
{
    QList<FrameTabs::Tab> tabs{FrameTabs::Tab::Home};
    if (isActiveBill())
        tabs << FrameTabs::Tab::Bill;
    if (isActiveKitchen())
        tabs << FrameTabs::Tab::Notification;
    tabs << FrameTabs::Tab::Settings;
    return tabs;
}

int PageBuilderController::settingsIndex()
{
    return 1 + (isActiveBill() ? 1 : 0) + (isActiveKitchen() ? 1 : 0);
}

QString PageBuilderController::labelOf(FrameTabs::Tab tab)
{
    const FrameTabs::Def &def = FrameTabs::def(tab);
    if (!def.displayCode.isEmpty()) {
        // A blank display name would leave the tab without a label: the default one shows then.
        const auto entry = AppInfor::instance().displayConfig(def.displayCode);
        if (entry && !entry->displayName.trimmed().isEmpty())
            return entry->displayName;
    }
    return def.defaultLabel;
}

QString PageBuilderController::badgeText(int count)
{
    if (count <= 0)
        return {};
    return count > 99 ? QStringLiteral("99+") : QString::number(count);
}

void PageBuilderController::rebuildTabs()
{
    QList<FrameTabModel::Item> items;
    for (const FrameTabs::Tab tab : presentTabs()) {
        const QString badge
            = tab == FrameTabs::Tab::Notification ? badgeText(AppInfor::instance().countNoti()) : QString();
        items.append({tab, labelOf(tab), badge});
    }
    m_tabs->sync(items);
    // A tab that went must not leave the frame on an index past the bar.
    if (m_tabIndex >= m_tabs->count())
        changePage(m_tabs->count() - 1);
}

void PageBuilderController::listenDisplayConfig()
{
    if (m_listening)
        return;
    m_listening = true;
    connect(&AppInfor::instance(), &AppInfor::displayConfigMapChanged, this,
        &PageBuilderController::onDisplayConfigChanged);
}

void PageBuilderController::onDisplayConfigChanged()
{
    // The editor that changes the configuration is reached from the Settings tab: the user
    // stays there although tabs before it appeared or went.
    if (AppInfor::instance().listDisplayConfig().isEmpty())
        return;
    const int index = settingsIndex();
    if (index != m_tabIndex)
        changePage(index);
}

void PageBuilderController::changePage(int index)
{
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
    AppInfor::instance().setCountNoti(
        int(std::clamp<qint64>(answer->data.value_or(0), 0, std::numeric_limits<int>::max())));
}

void PageBuilderController::bottomTapped(int index)
{
    tapTab(index);
}

QCoro::Task<> PageBuilderController::tapTab(int index)
{
    const QPointer<PageBuilderController> self(this);
    const QList<FrameTabs::Tab> tabs = presentTabs();
    if (index < 0 || index >= int(tabs.size()))
        co_return;
    const std::shared_ptr<FrameNeighbours> neighbours = FrameNeighbours::current();
    switch (tabs.at(index)) {
    case FrameTabs::Tab::Home: changePage(index); break;
    case FrameTabs::Tab::Bill: {
        // The bills open offline too: selling goes on without the network.
        bool allowed = false;
        BasicFunction::basicComponentFunction(
            [&allowed] { allowed = true; }, Permissions::instance().value(QStringLiteral("0702")), true);
        if (!allowed)
            co_return;
        neighbours->findOrRegisterOrderView();
        if (AppConfig::instance().isOffline()) {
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
        notificationCount();
        neighbours->refreshNotificationList();
        changePage(index);
        break;
    case FrameTabs::Tab::Settings:
        neighbours->reloadStoreConfig();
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
    return own<HomeCtrl>(QStringLiteral("home"), [] { return makeShared<HomePageCtrlImp>(); });
}

SettingCtrl *PageBuilderController::settingController()
{
    // Also when the tab is first shown under another page (the display configuration editor
    // moves the frame to this tab): it goes with the frame only.
    return own<SettingCtrl>(QStringLiteral("setting"), [] { return makeShared<SettingCtrlImp>(); });
}

QVariantMap PageBuilderController::pageProperties(int row)
{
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
    const QString tag = QStringLiteral("frameTab/") + def.key;
    auto *screen = own<PendingScreen>(
        tag, [&def] { return makeShared<PendingScreen>(def.defaultLabel); }, tag);
    const QVariantMap entry{{QStringLiteral("name"), QFileInfo(def.page).completeBaseName()}};
    return {{QStringLiteral("controller"), QVariant::fromValue(static_cast<QObject *>(screen))},
        {QStringLiteral("routeEntry"), entry}};
}

void PageBuilderController::pageShown()
{
    if (m_scope != Registry::NoScope)
        Registry::instance().readyScope(m_scope);
}

} // namespace qorv
