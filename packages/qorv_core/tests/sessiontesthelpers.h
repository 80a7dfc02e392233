#pragma once
// Test helpers for the session: a local store in a temporary folder with the application box,
// the in-memory secure store, the router with placeholder pages of the routes the session
// navigates to, and the session globals back at their start values.

#include "platform/connectivity/configtillora.h"
#include "platform/router/router.h"
#include "platform/secure/memorysecurestore.h"
#include "platform/secure/securestorage.h"
#include "platform/settings/appsettings.h"
#include "platform/store/localstore.h"
#include "platform/uibus/uibus.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "session/model/sessionadapters.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace qorv::test {

/// The machine's connectivity, as the test says.
class FakeConnectivity final : public ConnectivitySource
{
public:
    explicit FakeConnectivity(ConnectivityKind k)
        : kind(k)
    {
    }
    ConnectivityKind kind;
    QCoro::Task<ConnectivityKind> current() override { co_return kind; }
};

/// One run of the application's session: store, application box, secure store and router.
class SessionFixture
{
public:
    SessionFixture()
    {
        Router::instance().addRoutes({{QStringLiteral("/login"), {}, {}}, {QStringLiteral("/page_builder"), {}, {}},
            {QStringLiteral("/changePassword"), {}, {}}, {QStringLiteral("/storeConfig"), {}, {}},
            {QStringLiteral("/splash_app"), {}, {}}});
        secure = std::make_shared<MemorySecureStore>();
        SecureStorage::instance().setStore(secure);
        openStore();
        Router::instance().clear();
        Router::instance().offAllNamed(QStringLiteral("/splash_app"));
        AppInfor::instance().reset();
        Permissions::instance().reset();
        AppConfig::instance().reset();
        UiBus::instance().reset();
        setNetwork(true);
    }
    ~SessionFixture()
    {
        AppBox::setBox(nullptr);
        Router::instance().clear();
        if (store)
            store->close();
    }

    /// Opens (again, after close) the store of this run and makes its application box current,
    /// as a restart does.
    void openStore()
    {
        if (store)
            store->close();
        store = std::make_unique<LocalStore>();
        QVERIFY(store->open(dir.path()));
        QVERIFY(session::registerAdapters(*store));
        box = store->openBox(QStringLiteral("Tillora"));
        QVERIFY(box);
        AppBox::setBox(box);
    }

    /// Wi-Fi or nothing; the offline flag follows.
    static void setNetwork(bool on)
    {
        ConfigTillora::instance().setSource(
            std::make_unique<FakeConnectivity>(on ? ConnectivityKind::Wifi : ConnectivityKind::None));
        AppConfig::instance().setIsOffline(!on);
    }

    [[nodiscard]] static QString route() { return Router::instance().currentRoute(); }
    [[nodiscard]] static QVariant routeArgument()
    {
        const auto *top = Router::instance().top();
        return top ? top->arguments() : QVariant();
    }

    /// The text of the last dialog asked for, or empty.
    [[nodiscard]] static QString lastDialog()
    {
        const auto &h = UiBus::instance().history();
        for (auto it = h.rbegin(); it != h.rend(); ++it) {
            if (it->kind == QLatin1String("dialog"))
                return it->text;
        }
        return {};
    }

    QTemporaryDir dir;
    std::unique_ptr<LocalStore> store;
    std::shared_ptr<Box> box;
    std::shared_ptr<MemorySecureStore> secure;
};

/// Runs a task to its end (at most 20 s of real time: a guard against a hang).
template<class T> auto finish(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

} // namespace qorv::test
