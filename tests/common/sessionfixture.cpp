/*
 * Builds and tears down one test run of the session. The state it prepares lives mostly in
 * process-wide singletons, so the constructor puts each back to a start value rather than relying
 * on the previous test. The secure store and then the local store are in place before the router
 * moves to the splash route and the globals reset. Calling openStore() again on the same folder
 * acts as a restart.
 */
#include "sessionfixture.h"

#include "uibusreader.h"

#include "utils/tapguard.h"

namespace qorv::test {

SessionFixture::SessionFixture()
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
    // Test clocks stand still, so a tap remembered from an earlier test would never expire.
    TapGuard::shared().reset();
    setNetwork(true);
}

SessionFixture::~SessionFixture()
{
    // The global box goes first, so that code reaching it through AppBox does not meet a box whose
    // store is already closed.
    AppBox::setBox(nullptr);
    Router::instance().clear();
    if (store)
        store->close();
}

void SessionFixture::openStore()
{
    if (store)
        store->close();
    store = std::make_unique<LocalStore>();
    // A failing QVERIFY returns from this function only: the constructor carries on, and box may
    // still be null.
    QVERIFY(store->open(dir.path()));
    QVERIFY(session::registerAdapters(*store));
    box = store->openBox(QStringLiteral("Tillora"));
    QVERIFY(box);
    AppBox::setBox(box);
}

void SessionFixture::setNetwork(bool on)
{
    ConfigTillora::instance().setSource(
        std::make_unique<FakeConnectivity>(on ? ConnectivityKind::Wifi : ConnectivityKind::None));
    AppConfig::instance().setIsOffline(!on);
}

QString SessionFixture::route()
{
    return Router::instance().currentRoute();
}

QVariant SessionFixture::routeArgument()
{
    const auto *top = Router::instance().top();
    return top ? top->arguments() : QVariant();
}

QString SessionFixture::lastDialog()
{
    const UiBus::Shown *shown = lastShown(QStringLiteral("dialog"));
    return shown ? shown->text : QString();
}

} // namespace qorv::test
