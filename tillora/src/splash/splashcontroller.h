#pragma once

#include "controller/services.h"
#include "platform/registry/lifecycle.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

#include <memory>

namespace qorv {

class DateFilterManager;
class FallbackSecureStore;
class LocalStore;

/// The splash's controller (the first page, "/splash_app"): opens the local store (on a worker
/// thread, while the splash is drawn) and the encrypted application box, registers the services
/// of the run, opens the offline and print stores, then sends the user to "/login" or re-logs in
/// silently. On a first start (no store folder yet) the login page is the first page (the run
/// starts without the splash's page, startWithoutSplash) and the store is made behind it. The
/// connectivity watcher and the rest of the deferred start-up run once the login page is on the
/// screen. A store that cannot be opened shows its error on the splash with a retry instead of a
/// splash that never moves.
class SplashController : public QObject, public Lifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the splash route")
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)

public:
    explicit SplashController(const Services &services = Services::process(), QObject *parent = nullptr);
    ~SplashController() override;

    void onInit() override;

    /// Whether this run is a first start: no store folder yet, nothing to open or resume.
    [[nodiscard]] static bool isFirstStart(const Tr &tr);
    /// On a first start, starts the run now and without the splash's page: the login page is
    /// shown before this returns. False (and nothing done) on a later start, or once started.
    bool startWithoutSplash();

    [[nodiscard]] bool failed() const { return m_failed; }
    [[nodiscard]] QString errorText() const { return m_errorText; }
    /// After a failure: tries the whole start again.
    Q_INVOKABLE void retry();

    /// Opens the local store and the application box; false (with errorText) when it cannot.
    QCoro::Task<bool> initHive();
    /// True when no session token is stored.
    [[nodiscard]] static bool checkSessionLogin();

    /// Test hooks: the folder of the local store and the secure store to use.
    static void setStoreFolderForTests(const QString &folder);
    static void setSecureStoreForTests(std::shared_ptr<FallbackSecureStore> store);

    /// Completes when the last start has finished (successfully or not).
    QCoro::Task<> started();

Q_SIGNALS:
    void stateChanged();
    void startFinished();
    /// The window's next frame is on the screen (what the first start waits for).
    void frameShown();

private:
    Registry &m_registry;
    Router &m_router;
    Tr &m_tr;
    AppConfig &m_appConfig;
    SecureStorage &m_secureStorage;
    ConfigTillora &m_connectivity;
    DateFilterManager &m_dateFilter;
    /// Handed to the controllers it makes (the failure listener, the re-login).
    const Services m_services;

    QCoro::Task<> run();
    QCoro::Task<> firstStart();
    QCoro::Task<> startSteps();
    QCoro::Task<> nextFrameShown();
    QCoro::Task<bool> openLocalData();
    void registerServices();
    void deferConnectivity();
    [[nodiscard]] QString storeFolder() const;
    [[nodiscard]] static QString storeFolderFor(const Tr &tr);
    void fail(const QString &why);

    bool m_failed = false;
    bool m_started = false;
    bool m_running = false;
    /// The first start holds the secure storage until the login page is on the screen.
    bool m_holdsSecureStorage = false;
    QString m_errorText;
};

} // namespace qorv
