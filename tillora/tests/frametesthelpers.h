#pragma once
// Test helpers of the main frame and the home screen: a session logged in through the stand-in
// back-end the way the login screen does it, landing on the real "/page_builder" route, and a
// stand-in for the screens of packages the frame drives but that are not linked in.

#include "env/envswitcher.h"
#include "frame/frameneighbours.h"
#include "frame/pagebuildercontroller.h"
#include "home/homectrl.h"
#include "home/shiftinputmoneyctrl.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "request/baserequest.h"
#include "routes/routepage.h"
#include "session/login/login.h"
#include "session/permission/permissionmodule.h"
#include "standinbackend.h"
#include "utils/basicfunction.h"

#include "demologin.h"

#include <QTest>

namespace qorv::test {

/// What the frame asked of the bills list, the notification list and the store configuration.
class FakeNeighbours final : public FrameNeighbours
{
public:
    QStringList calls;
    bool orderViewRegistered = false;
    bool notificationList = true;
    bool storeConfig = true;
    /// While unresolved, the bills list's online refresh is still running.
    Promise<bool> refreshDone;
    bool holdRefresh = false;

    void findOrRegisterOrderView() override
    {
        calls << QStringLiteral("findOrRegisterOrderView");
        orderViewRegistered = true;
    }
    [[nodiscard]] bool isOrderViewRegistered() const override { return orderViewRegistered; }
    void refreshOfflineOrders() override { calls << QStringLiteral("refreshOfflineOrders"); }
    void fetchOfflineOrderCount() override { calls << QStringLiteral("fetchOfflineOrderCount"); }
    QCoro::Task<> refreshOrders() override
    {
        calls << QStringLiteral("refreshOrders");
        if (holdRefresh) {
            const Promise<bool> done = refreshDone;
            co_await done;
        }
        calls << QStringLiteral("refreshOrders done");
    }
    void changeOrderTab(int status) override { calls << QStringLiteral("changeOrderTab %1").arg(status); }
    bool refreshNotificationList() override
    {
        calls << QStringLiteral("refreshNotificationList");
        return notificationList;
    }
    bool reloadStoreConfig() override
    {
        calls << QStringLiteral("reloadStoreConfig");
        return storeConfig;
    }
};

/// One run of the application's session for the frame's tests: the session fixture of the core
/// with the application's route table over its placeholders.
class FrameSession
{
public:
    FrameSession()
    {
        PermissionModule::reset();
        BasicFunction::setPresenter({
            [] { ShowPopup::showDialogNoInternet([] { Router::instance().push(QStringLiteral("/createorder")); }); },
            [](const QString &message) { ShowPopup::showErrorMessage(message); },
        });
        Router::instance().addRoutes(RoutePage::route());
    }
    ~FrameSession()
    {
        Router::instance().clear();
        Registry::instance().remove<FrameNeighbours>(QString(), true);
    }

    /// Logs in as the login screen does (authenticate, keep the credentials, apply the
    /// permissions, store the session and finish it), which opens "/page_builder".
    bool login(const DemoLogin &who)
    {
        const auto answer = authenticate(who.user, who.password, who.store);
        if (!answer)
            return false;
        keepCredentials(who.user, who.password, *answer);
        const bool saved = finish(Login::login().saveData(
            *answer, who.store, []() -> QCoro::Task<> { co_await Login::login().loginSuccess(false); }));
        return saved && SessionFixture::route() == QLatin1String("/page_builder");
    }

    /// The frame's first frame is up: its controllers get onReady (the home tab's checks start).
    static void showFrame()
    {
        if (auto *top = Router::instance().top())
            Router::instance().pageReady(top->entryId());
    }
    static PageBuilderController *frame() { return Registry::instance().find<PageBuilderController>(); }
    static HomeCtrl *home() { return Registry::instance().find<HomeCtrl>(); }

    /// The stand-in for the screens of other packages, registered for this run.
    FakeNeighbours *installNeighbours()
    {
        auto fake = std::make_shared<FakeNeighbours>();
        Registry::instance().put<FrameNeighbours>(fake, QString(), true);
        return fake.get();
    }

    SessionFixture fx;
};

} // namespace qorv::test
