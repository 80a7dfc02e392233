#pragma once

#include "controller/basegetxcontroller.h"
#include "frametabmodel.h"
#include "platform/registry/registry.h"
#include "repository/notification/notificationrepository.h"

#include <QCoroTask>
#include <QHash>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantMap>

#include <memory>

namespace qorv {

class HomeCtrl;
class SettingCtrl;

/// The main frame's controller ("/page_builder"): which tabs the bottom bar shows (by the display
/// configuration and permission "1301"), the current tab, the tab actions, the unread count and
/// the exit guard. Its start connects the MQTT notifications and loads the print templates. It
/// puts the controllers of the tab pages it hosts in the frame's registry scope.
class PageBuilderController : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the frame's route")
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(qorv::FrameTabModel *tabs READ tabs CONSTANT)
    Q_PROPERTY(bool started READ isStarted NOTIFY startedChanged)

public:
    /// `scope`: the registry scope of the frame's route, where the tab controllers go.
    explicit PageBuilderController(Registry::ScopeId scope = Registry::NoScope,
        const Services &services = Services::process(), QObject *parent = nullptr);
    ~PageBuilderController() override;

    /// listenDisplayConfig, then the MQTT start and the print templates (each awaited), then the
    /// base start.
    void onInit() override;
    void onClose() override;

    [[nodiscard]] int tabIndex() const { return m_tabIndex; }
    [[nodiscard]] FrameTabModel *tabs() const { return m_tabs; }
    [[nodiscard]] bool isStarted() const { return m_started; }

    /// The display entry "BILL" of `appInfor` exists and is active.
    [[nodiscard]] static bool isActiveBill(const AppInfor &appInfor);
    /// The display entry "KITCHEN" exists and is active, and permission "1301" is not refused
    /// (a code missing from the map counts as granted).
    [[nodiscard]] static bool isActiveKitchen(const AppInfor &appInfor, const Permissions &permissions);
    /// The tabs shown, in bar order.
    [[nodiscard]] static QList<FrameTabs::Tab> presentTabs(const AppInfor &appInfor, const Permissions &permissions);
    /// The index of the Settings tab: 1 + Bill + Notification (of the process's session unless
    /// given another).
    [[nodiscard]] static int settingsIndex(const AppInfor &appInfor = *Services::process().appInfor,
        const Permissions &permissions = *Services::process().permissions);
    /// The label of a tab: the display name of its entry, else its translation key.
    [[nodiscard]] QString labelOf(FrameTabs::Tab tab) const;
    /// The badge of an unread count: none at 0, "99+" above 99.
    [[nodiscard]] static QString badgeText(int count);

    /// Shows the tab at `index` at once.
    Q_INVOKABLE void changePage(int index);
    /// The unread count into AppInfor.countNoti (0 when the answer has none; unchanged on failure).
    QCoro::Task<> notificationCount();
    /// From now on a new display configuration moves the frame to the Settings tab.
    void listenDisplayConfig();

    /// A tap on the tab at `index`: its refresh and guard, then the switch.
    Q_INVOKABLE void bottomTapped(int index);
    /// The same, awaitable (the Bill tab's online refresh is awaited before the switch).
    QCoro::Task<> tapTab(int index);

    /// The back key: the first press shows the exit toast; a second one within 2 s leaves.
    Q_INVOKABLE bool onWillPop();

    /// The properties of the page of the tab at `row` (the home controller, or the pending page's
    /// screen); pages of other packages bring their own controllers and get none.
    Q_INVOKABLE QVariantMap pageProperties(int row);
    /// After a tab page's first frame: the controllers put for it get onReady.
    Q_INVOKABLE void pageShown();

    /// The home tab's controller, made in the frame's scope when there is none.
    HomeCtrl *homeController();
    /// The settings tab's controller, likewise.
    SettingCtrl *settingController();

Q_SIGNALS:
    void tabIndexChanged();
    void startedChanged();
    /// The second back press: the frame's route closes, which leaves the application.
    void leaveRequested();

private:
    Registry &m_registry;
    AppInfor &m_appInfor;
    AppConfig &m_appConfig;
    Permissions &m_permissions;
    /// Handed to the tab controllers it makes.
    const Services m_services;

    QCoro::Task<> start();
    void rebuildTabs();
    void onDisplayConfigChanged();
    /// Puts `object` as T in the frame's scope.
    template<class T> T *putInScope(std::shared_ptr<T> object, const QString &tag = {})
    {
        auto &registry = m_registry;
        const auto previous = registry.currentScope();
        registry.setCurrentScope(m_scope);
        T *raw = registry.put<T>(std::move(object), tag);
        registry.setCurrentScope(previous);
        QQmlEngine::setObjectOwnership(raw, QQmlEngine::CppOwnership);
        return raw;
    }

    /// The frame's own T under `key`, put in its scope on first use. Never one that another frame
    /// left registered: a new frame (another store) is made while the old one still stands.
    template<class T, class Make> T *own(const QString &key, Make make, const QString &tag = {})
    {
        QPointer<QObject> &slot = m_own[key];
        if (!slot)
            slot = putInScope<T>(make(), tag);
        return static_cast<T *>(slot.data());
    }

    Registry::ScopeId m_scope;
    QHash<QString, QPointer<QObject>> m_own;
    FrameTabModel *m_tabs = nullptr;
    int m_tabIndex = 0;
    bool m_started = false;
    bool m_listening = false;
    std::unique_ptr<NotificationRepository> m_notificationRepository;
};

} // namespace qorv
