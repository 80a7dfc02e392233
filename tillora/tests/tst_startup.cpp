// Start-up paths: the splash opens the store and decides where the user goes.

#include "env/envswitcher.h"
#include "platform/connectivity/configtillora.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/secure/fallbacksecurestore.h"
#include "platform/secure/memorysecurestore.h"
#include "platform/secure/securestorage.h"
#include "platform/store/localstore.h"
#include "platform/uibus/uibus.h"
#include "request/baserequest.h"
#include "routes/routepage.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/model/lastuser.h"
#include "session/permission/permissions.h"
#include "splash/splashcontroller.h"
#include "standinbackend.h"
#include "storetesthelpers.h"
#include "utils/appconfig.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "sessionfixture.h"

using namespace qorv;
using backend::Script;
using test::FakeConnectivity;

namespace {

class FakeProbe final : public TcpProbe
{
public:
    bool reachable = true;
    QCoro::Task<bool> probe(QString, quint16, int) override { co_return reachable; }
};

/// An empty file at `path`, where the store wants a folder.
bool putFileAt(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

/// Waits for the application box as a login's save does.
QCoro::Task<> waitForTheBox(std::optional<std::shared_ptr<Box>> *got)
{
    *got = co_await AppBox::opened();
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<QTemporaryDir> dir;
    std::shared_ptr<FallbackSecureStore> secure;

    void setNetwork(bool on)
    {
        auto &watcher = ConfigTillora::instance();
        watcher.reset();
        watcher.setSource(std::make_unique<FakeConnectivity>(on ? ConnectivityKind::Wifi : ConnectivityKind::None));
        auto probe = std::make_unique<FakeProbe>();
        probe->reachable = on;
        watcher.setProbe(std::move(probe));
    }

    /// A run of the application up to where the splash sends the user.
    QString start()
    {
        Router::instance().offAllNamed(QStringLiteral("/splash_app"));
        auto *splash = Registry::instance().find<SplashController>();
        if (!splash)
            return {};
        QTest::qWait(0); // the splash starts on the next turn
        QCoro::waitFor(splash->started());
        // The silent re-login runs on after the splash's own steps.
        for (int i = 0;
             i < 500 && Router::instance().currentRoute() == QLatin1String("/splash_app") && !splash->failed(); ++i)
            QTest::qWait(10);
        return Router::instance().currentRoute();
    }

    /// Ends the run as a restart does: the services of the run go, the store closes.
    void stop()
    {
        Router::instance().clear();
        AppBox::setBox(nullptr);
        Registry::instance().reset();
        ConfigTillora::instance().reset();
        AppInfor::instance().reset();
        Permissions::instance().reset();
        AppConfig::instance().reset();
        UiBus::instance().reset();
    }

    /// What a saved session leaves in the application box and the secure store.
    void saveSession(const QString &userName, const QString &password)
    {
        auto box = AppBox::box();
        QVERIFY(box);
        LastCompany company;
        company.id = 101;
        company.name = QStringLiteral("Cà phê Gió Biển");
        company.ownerId = 501;
        LastUser user;
        user.id = 9;
        user.comId = 101;
        user.username = userName;
        user.jwt = QStringLiteral("stored-token");
        QVERIFY(box->put(SessionKeys::token, QStringLiteral("stored-token")));
        QVERIFY(box->put(SessionKeys::comId, qint64(101)));
        QVERIFY(box->put(SessionKeys::lastCompany, QVariant::fromValue(std::make_shared<LastCompany>(company))));
        QVERIFY(box->put(SessionKeys::lastUser, QVariant::fromValue(std::make_shared<LastUser>(user))));
        QVERIFY(box->put(SessionKeys::permissionList, QStringList{QStringLiteral("0302")}));
        QVERIFY(QCoro::waitFor(SecureStorage::instance().saveData(SessionKeys::loginUserName, userName)));
        QVERIFY(QCoro::waitFor(SecureStorage::instance().saveData(SessionKeys::loginPassword, password)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        RoutePage::install(Router::instance());
    }

    void init()
    {
        server.reset();
        dir = std::make_unique<QTemporaryDir>();
        SplashController::setStoreFolderForTests(dir->path() + QStringLiteral("/QORV Tillora"));
        secure = std::make_shared<FallbackSecureStore>(std::make_unique<MemorySecureStore>());
        SplashController::setSecureStoreForTests(secure);
    }

    void cleanup() { stop(); }

    void firstStartLandsOnLogin()
    {
        setNetwork(true);
        QCOMPARE(start(), QStringLiteral("/login"));
        QVERIFY(QFile::exists(dir->path() + QStringLiteral("/QORV Tillora")));
        QVERIFY(server.requestsTo(QStringLiteral("/api/client/common/authenticate")).isEmpty());
        QVERIFY(Registry::instance().isRegistered<BaseRequest>());
    }

    void storedSessionWithoutNetworkEntersWithoutARequest()
    {
        // GIVEN a session saved by an earlier run
        setNetwork(true);
        QCOMPARE(start(), QStringLiteral("/login"));
        saveSession(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"));
        stop();
        // WHEN the application starts again with no network
        setNetwork(false);
        server.clearRequests();
        // THEN it enters on the stored session, sending nothing
        QCOMPARE(start(), QStringLiteral("/page_builder"));
        QVERIFY(server.requests().isEmpty());
        QVERIFY(AppInfor::instance().lastCompany());
        QCOMPARE(AppInfor::instance().lastCompany()->id, std::optional<qint64>(101));
    }

    void refusedReloginLandsOnLogin()
    {
        setNetwork(true);
        QCOMPARE(start(), QStringLiteral("/login"));
        saveSession(QStringLiteral("minhkhoa"), QStringLiteral("mật khẩu cũ"));
        stop();
        // The password was changed elsewhere: the back-end refuses the stored one.
        setNetwork(true);
        QCOMPARE(start(), QStringLiteral("/login"));
        QCOMPARE(server.requestsTo(QStringLiteral("/api/client/common/authenticate")).size(), 1);
    }

    void acceptedReloginEntersTheFrame()
    {
        setNetwork(true);
        QCOMPARE(start(), QStringLiteral("/login"));
        saveSession(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"));
        stop();
        setNetwork(true);
        QCOMPARE(start(), QStringLiteral("/page_builder"));
        QVERIFY(AppBox::token() != QLatin1String("stored-token")); // the new session's token
    }

    void unreadableSessionLandsOnLogin_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("network");
        for (const QString &key :
            {SessionKeys::token, SessionKeys::comId, SessionKeys::lastCompany, SessionKeys::lastUser}) {
            QTest::addRow("%s, online", qPrintable(key)) << key << true;
            QTest::addRow("%s, offline", qPrintable(key)) << key << false;
        }
    }
    void unreadableSessionLandsOnLogin()
    {
        QFETCH(QString, key);
        QFETCH(bool, network);
        // GIVEN a saved session, one of whose stored values was damaged on disk
        setNetwork(true);
        QCOMPARE(start(), QStringLiteral("/login"));
        saveSession(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"));
        stop();
        const QString folder = dir->path() + QStringLiteral("/QORV Tillora");
        QVERIFY(qorvtest::flipBit(folder, AppBox::boxName().toUtf8().constData(), key.toUtf8().constData(), 15));
        // WHEN the application starts again
        setNetwork(network);
        server.clearRequests();
        // THEN it asks for a new login instead of stopping or entering on half a session
        QCOMPARE(start(), QStringLiteral("/login"));
        auto *splash = Registry::instance().find<SplashController>();
        QVERIFY(!splash || !splash->failed());
        QVERIFY(AppBox::token().isEmpty());
        QVERIFY(server.requestsTo(QStringLiteral("/api/client/common/authenticate")).isEmpty());
        QCOMPARE(AppBox::box()->unreadable().size(), 1);
    }

    void storeThatCannotOpenOffersARetry()
    {
        setNetwork(true);
        // A file where the store's folder should be: the store cannot be opened.
        const QString folder = dir->path() + QStringLiteral("/QORV Tillora");
        QVERIFY(putFileAt(folder));
        QCOMPARE(start(), QStringLiteral("/splash_app"));
        auto *splash = Registry::instance().find<SplashController>();
        QVERIFY(splash->failed());
        QVERIFY(!splash->errorText().isEmpty());
        // The user frees the place and retries.
        QVERIFY(QFile::remove(folder));
        splash->retry();
        QCoro::waitFor(splash->started());
        QTRY_COMPARE(Router::instance().currentRoute(), QStringLiteral("/login"));
        QVERIFY(!splash->failed());
    }

    void firstStartShowsTheLoginPageBeforeTheStoreIsMade()
    {
        setNetwork(true);
        const QString folder = dir->path() + QStringLiteral("/QORV Tillora");
        bool folderAtLogin = true;
        bool boxAtLogin = true;
        const auto watch = connect(&Router::instance(), &Router::currentRouteChanged, this, [&] {
            if (Router::instance().currentRoute() == QLatin1String("/login")) {
                folderAtLogin = QFileInfo::exists(folder);
                boxAtLogin = AppBox::box() != nullptr;
            }
        });
        QCOMPARE(start(), QStringLiteral("/login"));
        disconnect(watch);
        // Nothing of the store was made when the login page came...
        QVERIFY(!folderAtLogin);
        QVERIFY(!boxAtLogin);
        // ...and all of it was made behind it: the folder, the store, the application box.
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(QFile::exists(folder + QStringLiteral("/boxes.sqlite3")));
        QVERIFY(AppBox::box());
        QVERIFY(Registry::instance().isRegistered<LocalStore>());
    }

    void firstStartWhoseStoreCannotBeMadeComesBackToTheSplash()
    {
        setNetwork(true);
        // A file where the store's folder would go: the folder cannot be made.
        const QString blocker = dir->path() + QStringLiteral("/blocker");
        QVERIFY(putFileAt(blocker));
        SplashController::setStoreFolderForTests(blocker + QStringLiteral("/QORV Tillora"));
        // GIVEN a login waiting for the box meanwhile
        std::optional<std::shared_ptr<Box>> waited;
        auto waiter = std::make_unique<QCoro::Task<>>();
        const auto watch = connect(&Router::instance(), &Router::currentRouteChanged, this, [&] {
            if (Router::instance().currentRoute() == QLatin1String("/login") && !waited)
                *waiter = waitForTheBox(&waited);
        });
        QCOMPARE(start(), QStringLiteral("/splash_app"));
        disconnect(watch);
        // THEN the splash is back with the error and its retry, and the login got no box
        auto *splash = Registry::instance().find<SplashController>();
        QVERIFY(splash->failed());
        QVERIFY(!splash->errorText().isEmpty());
        QVERIFY(waited);
        QVERIFY(!*waited);
        // WHEN the place is freed and the user retries THEN the store opens, the login page follows
        QVERIFY(QFile::remove(blocker));
        splash->retry();
        QCoro::waitFor(splash->started());
        QTRY_COMPARE(Router::instance().currentRoute(), QStringLiteral("/login"));
        QVERIFY(!splash->failed());
        QVERIFY(AppBox::box());
    }

    void aSaveWaitsForTheBoxOnlyWhileItIsBeingOpened_data()
    {
        QTest::addColumn<bool>("opening");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("waits");
        QTest::addColumn<bool>("getsTheBox");
        QTest::newRow("no start-up opening it") << false << true << false << false;
        QTest::newRow("opened behind the login page") << true << true << true << true;
        QTest::newRow("the start-up gave up") << true << false << true << false;
    }
    void aSaveWaitsForTheBoxOnlyWhileItIsBeingOpened()
    {
        QFETCH(bool, opening);
        QFETCH(bool, opens);
        QFETCH(bool, waits);
        QFETCH(bool, getsTheBox);
        LocalStore store;
        QVERIFY(store.open(dir->path() + QStringLiteral("/gate")));
        const auto box = store.openBox(QStringLiteral("gate"));
        QVERIFY(box);
        if (opening)
            AppBox::setOpening();
        std::optional<std::shared_ptr<Box>> got;
        auto waiter = waitForTheBox(&got);
        QCOMPARE(!got.has_value(), waits);
        if (opens)
            AppBox::setBox(box);
        else
            AppBox::openFailed();
        QTRY_VERIFY(got.has_value());
        QCOMPARE(*got == box, getsTheBox);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
