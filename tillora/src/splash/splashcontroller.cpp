#include "splashcontroller.h"

#include "controller/basegetxcontroller.h"
#include "datefilter/datefiltermanager.h"
#include "hive/boxcustomerdatahive.h"
#include "login/loginctrlimp.h"
#include "platform/connectivity/configtillora.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/secure/boxkeyprovider.h"
#include "platform/secure/fallbacksecurestore.h"
#include "platform/secure/keychainsecurestore.h"
#include "platform/secure/securestorage.h"
#include "platform/store/localstore.h"
#include "platform/tr/tr.h"
#include "print/printsetting.h"
#include "repository/hive/boxdatahive.h"
#include "request/baserequest.h"
#include "session/appbox/appbox.h"
#include "session/model/sessionadapters.h"
#include "startup/deferredstart.h"
#include "startup/nextframe.h"
#include "utils/appconfig.h"

#include <QCoroFuture>
#include <QCoroSignal>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>

namespace qorv {

Q_LOGGING_CATEGORY(lcSplash, "qorv.splash")

namespace {
QString g_folderForTests;
std::shared_ptr<FallbackSecureStore> g_secureForTests;

// The secure store of the run: the system's credential store, memory when there is none.
std::shared_ptr<FallbackSecureStore> secureStore()
{
    if (g_secureForTests)
        return g_secureForTests;
    static const auto store = std::make_shared<FallbackSecureStore>(std::make_unique<KeychainSecureStore>());
    return store;
}

// Opens (on a first start, creates) the store on a worker thread: creating it writes and syncs
// its file, no work for the thread that is drawing the splash. The store then belongs to the
// calling thread.
QCoro::Task<std::shared_ptr<LocalStore>> openInBackground(QString folder)
{
    QThread *owner = QThread::currentThread();
    // Named, not a temporary of the co_await expression: GCC 12 destroys those twice.
    QFuture<std::shared_ptr<LocalStore>> opening = QtConcurrent::run([folder, owner] {
        auto opened = std::make_shared<LocalStore>();
        opened->open(folder);
        opened->moveToThread(owner);
        return opened;
    });
    std::shared_ptr<LocalStore> store = co_await opening;
    co_return store;
}
} // namespace

SplashController::SplashController(const Services &services, QObject *parent)
    : QObject(parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_tr(*services.tr)
    , m_appConfig(*services.appConfig)
    , m_secureStorage(*services.secureStorage)
    , m_connectivity(*services.connectivity)
    , m_dateFilter(DateFilterManager::instance())
    , m_services(services)
{
}

SplashController::~SplashController()
{
    // Whatever waits on the secure storage goes on without this start.
    if (m_holdsSecureStorage)
        m_secureStorage.release();
}

void SplashController::setStoreFolderForTests(const QString &folder)
{
    g_folderForTests = folder;
}

void SplashController::setSecureStoreForTests(std::shared_ptr<FallbackSecureStore> store)
{
    g_secureForTests = std::move(store);
}

void SplashController::onInit()
{
    // Start on the next turn: the route that made this controller is still being pushed. A first
    // start may have begun meanwhile (startWithoutSplash).
    QTimer::singleShot(0, this, [this] {
        if (!m_started)
            run();
    });
}

bool SplashController::isFirstStart(const Tr &tr)
{
    return !QFileInfo::exists(storeFolderFor(tr));
}

bool SplashController::startWithoutSplash()
{
    if (m_started || !isFirstStart(m_tr))
        return false;
    run(); // shows the login page before it first waits
    return true;
}

void SplashController::retry()
{
    if (!m_running)
        run();
}

QCoro::Task<> SplashController::started()
{
    if (m_running)
        co_await qCoro(this, &SplashController::startFinished);
}

void SplashController::fail(const QString &why)
{
    qCWarning(lcSplash) << "start-up stopped:" << why;
    m_failed = true;
    m_errorText = why;
    Q_EMIT stateChanged();
}

QString SplashController::storeFolderFor(const Tr &tr)
{
    if (!g_folderForTests.isEmpty())
        return g_folderForTests;
    return LocalStore::defaultFolder(tr.t(QStringLiteral("label_appName")));
}

QString SplashController::storeFolder() const
{
    return storeFolderFor(m_tr);
}

QCoro::Task<> SplashController::run()
{
    m_started = true;
    m_running = true;
    const bool retrying = m_failed;
    if (m_failed) {
        m_failed = false;
        m_errorText.clear();
        Q_EMIT stateChanged();
    }
    // Nothing stored on this machine yet: no session to resume, the login page is certain. A
    // retry opens the store first, the splash showing.
    if (!retrying && !QFileInfo::exists(storeFolder())) {
        co_await firstStart();
    } else {
        const bool opened = co_await initHive();
        if (opened)
            co_await startSteps();
    }
    m_running = false;
    Q_EMIT startFinished();
}

QCoro::Task<> SplashController::nextFrameShown()
{
    NextFrame::afterSwap(this, [this] { Q_EMIT frameShown(); });
    co_await qCoro(this, &SplashController::frameShown);
}

QCoro::Task<> SplashController::firstStart()
{
    // Nothing to open or resume: the login page comes at once, with the services of the run and
    // the secure store. The store, its key and its boxes are made once the page is on the screen,
    // and the remembered login is read then too (asking the credential service may start a
    // session bus first). A login answered before that waits for the box (AppBox::opened).
    m_secureStorage.setStore(secureStore());
    m_secureStorage.hold();
    m_holdsSecureStorage = true;
    AppBox::setOpening();
    deferConnectivity();
    registerServices();
    m_router.offAllNamed(QStringLiteral("/login"));
    co_await nextFrameShown(); // the login page
    m_holdsSecureStorage = false;
    m_secureStorage.release();
    bool opened = co_await initHive();
    if (opened)
        opened = co_await openLocalData();
    if (!opened) {
        AppBox::openFailed();
        // The splash comes back with the failure and its retry (the route finds this controller).
        m_router.offAllNamed(QStringLiteral("/splash_app"));
        co_return;
    }
    DeferredStart::instance().runPending();
}

QCoro::Task<bool> SplashController::initHive()
{
    if (AppBox::box())
        co_return true; // a retry after a later step failed: the box is open already
    const QString folder = storeFolder();

    const auto secure = secureStore();
    m_secureStorage.setStore(secure);
    BoxKeyProvider keys(*secure, folder);
    const QString boxName = AppBox::boxName();

    auto &registry = m_registry;
    std::shared_ptr<LocalStore> store = registry.findShared<LocalStore>();
    std::optional<QByteArray> key;
    bool keyAnswered = false;
    if (!store) {
        // No store file yet: no box can depend on an earlier key, so the key is asked for (the
        // credential store answers) while the worker creates the store.
        std::optional<QCoro::Task<std::optional<QByteArray>>> keyAsked;
        if (!QFileInfo::exists(QDir(folder).filePath(QLatin1String(LocalStore::FileName))))
            keyAsked.emplace(keys.boxKey(true));
        store = co_await openInBackground(folder);
        if (keyAsked) {
            key = co_await *keyAsked;
            keyAnswered = true;
        }
        if (!store->isOpen()) {
            fail(store->lastError());
            co_return false;
        }
        session::registerAdapters(*store);
        registry.put(store, {}, true);
    }
    if (!keyAnswered)
        key = co_await keys.boxKey(!store->hasBox(boxName));
    if (!key) {
        fail(keys.lastError());
        co_return false;
    }
    auto box = store->openBox(boxName, *key);
    if (!box) {
        fail(store->lastError());
        co_return false;
    }
    AppBox::setBox(box);
    co_return true;
}

bool SplashController::checkSessionLogin()
{
    return AppBox::token().isEmpty();
}

void SplashController::registerServices()
{
    auto &registry = m_registry;
    if (!registry.isRegistered<BaseRequest>())
        registry.put(std::make_shared<BaseRequest>(), {}, true);
    if (!registry.isRegistered<BaseGetxController>())
        registry.put(makeShared<BaseGetxController>(m_services), {}, true); // installs the failure listener
    m_dateFilter.init();
    m_appConfig.initDesignApp();
}

QCoro::Task<bool> SplashController::openLocalData()
{
    const bool offlineOpen = co_await BoxDataHive::current()->initHiveOrder();
    if (!offlineOpen) {
        fail(m_tr.t(QStringLiteral("Không mở được dữ liệu đơn hàng offline")));
        co_return false;
    }
    // The customer list's offline copy, beside the order side's boxes.
    if (const auto customers = customer::BoxCustomerDataHive::registered(m_services)) {
        const bool customersOpen = co_await customers->initHive();
        if (!customersOpen) {
            fail(m_tr.t(QStringLiteral("Không mở được dữ liệu khách hàng offline")));
            co_return false;
        }
    }
    const bool printOpen = co_await PrintSetting::current()->initPrint();
    if (!printOpen) {
        fail(m_tr.t(QStringLiteral("Không mở được dữ liệu mẫu in")));
        co_return false;
    }
    co_return true;
}

void SplashController::deferConnectivity()
{
    // The connectivity watcher's probes are no business of the login page.
    DeferredStart::instance().defer(QStringLiteral("connectivity watcher"), [connectivity = &m_connectivity] {
        connectivity->connectTillora(); // not awaited: probes run from then on
    });
}

QCoro::Task<> SplashController::startSteps()
{
    registerServices();
    const bool dataOpen = co_await openLocalData();
    if (!dataOpen)
        co_return;
    deferConnectivity();
    if (checkSessionLogin()) {
        // What the login page does not need runs once it is on the screen.
        NextFrame::afterSwap(this, [] { DeferredStart::instance().runPending(); });
        m_router.offAllNamed(QStringLiteral("/login"));
        co_return;
    }
    // The silent re-login goes by the connectivity state and ends in the main frame: what was put
    // off runs first, the splash still showing.
    DeferredStart::instance().runPending();
    // The re-login controller lives in the registry (not permanent) while it works.
    auto login = m_registry.put<LoginCtrl>(makeShared<LoginCtrlImp>(m_services));
    login->funcQuickLoginPos();
}

} // namespace qorv
