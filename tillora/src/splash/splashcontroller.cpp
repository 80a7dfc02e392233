#include "splashcontroller.h"

#include "controller/basegetxcontroller.h"
#include "datefilter/datefiltermanager.h"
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
#include "utils/appconfig.h"

#include <QCoroSignal>
#include <QLoggingCategory>
#include <QTimer>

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

SplashController::~SplashController() = default;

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
    // Start on the next turn: the route that made this controller is still being pushed.
    QTimer::singleShot(0, this, [this] { run(); });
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

QCoro::Task<> SplashController::run()
{
    m_running = true;
    if (m_failed) {
        m_failed = false;
        m_errorText.clear();
        Q_EMIT stateChanged();
    }
    const bool opened = co_await initHive();
    if (opened)
        co_await startSteps();
    m_running = false;
    Q_EMIT startFinished();
}

QCoro::Task<bool> SplashController::initHive()
{
    if (AppBox::box())
        co_return true; // a retry after a later step failed: the box is open already
    const QString appName = m_tr.t(QStringLiteral("label_appName"));
    const QString folder = g_folderForTests.isEmpty() ? LocalStore::defaultFolder(appName) : g_folderForTests;

    auto &registry = m_registry;
    std::shared_ptr<LocalStore> store = registry.findShared<LocalStore>();
    if (!store) {
        store = std::make_shared<LocalStore>();
        if (!store->open(folder)) {
            fail(store->lastError());
            co_return false;
        }
        session::registerAdapters(*store);
        registry.put(store, {}, true);
    }

    const auto secure = secureStore();
    m_secureStorage.setStore(secure);
    BoxKeyProvider keys(*secure, folder);
    const QString boxName = AppBox::boxName();
    const auto key = co_await keys.boxKey(!store->hasBox(boxName));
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

QCoro::Task<> SplashController::startSteps()
{
    auto &registry = m_registry;
    if (!registry.isRegistered<BaseRequest>())
        registry.put(std::make_shared<BaseRequest>(), {}, true);
    if (!registry.isRegistered<BaseGetxController>())
        registry.put(makeShared<BaseGetxController>(m_services), {}, true); // installs the failure listener
    m_dateFilter.init();
    m_appConfig.initDesignApp();
    m_connectivity.connectTillora(); // not awaited: probes run from here on

    const bool offlineOpen = co_await BoxDataHive::current()->initHiveOrder();
    if (!offlineOpen) {
        fail(m_tr.t(QStringLiteral("Không mở được dữ liệu đơn hàng offline")));
        co_return;
    }
    const bool printOpen = co_await PrintSetting::current()->initPrint();
    if (!printOpen) {
        fail(m_tr.t(QStringLiteral("Không mở được dữ liệu mẫu in")));
        co_return;
    }

    if (checkSessionLogin()) {
        m_router.offAllNamed(QStringLiteral("/login"));
        co_return;
    }
    // The re-login controller lives in the registry (not permanent) while it works.
    auto login = registry.put<LoginCtrl>(makeShared<LoginCtrlImp>(m_services));
    login->funcQuickLoginPos();
}

} // namespace qorv
