/*
 * Keeps the application's offline flag in step with the network and the back-end. A change of
 * network kind reaches checkConnect, which sets the flag at once or probes the configured host,
 * now and periodically; the flag's change signal then reaches onOfflineChanged, which drives the
 * dialog and the banner. connectTillora starts the listening and reset ends it. The two free
 * functions at the end ask the source for a network and choose what to run.
 */
#include "configtillora.h"

#include "platform/router/router.h"
#include "platform/settings/appsettings.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "utils/appconfig.h"

#include <QLoggingCategory>

namespace qorv {

Q_LOGGING_CATEGORY(lcConnectivity, "qorv.connectivity")

ConfigTillora &ConfigTillora::instance()
{
    static ConfigTillora *watcher = new ConfigTillora; // lives for the run
    return *watcher;
}

ConfigTillora::ConfigTillora()
    : m_probe(std::make_unique<SocketTcpProbe>())
{
}

ConnectivitySource &ConfigTillora::source()
{
    // Created on first use, so a source installed earlier through setSource is kept.
    if (!m_source)
        setSource(std::make_unique<SystemConnectivitySource>());
    return *m_source;
}

void ConfigTillora::setSource(std::unique_ptr<ConnectivitySource> source)
{
    m_source = std::move(source);
    // Destroying the old source dropped its connections. Before listening has begun,
    // connectTillora makes this connection, so it is not made twice.
    if (m_listening)
        connect(m_source.get(), &ConnectivitySource::changed, this, &ConfigTillora::checkConnect);
}

void ConfigTillora::setProbe(std::unique_ptr<TcpProbe> probe)
{
    m_probe = std::move(probe);
}

QCoro::Task<> ConfigTillora::connectTillora()
{
    ConnectivitySource &src = source();
    // Runs on every call, while the connections below are made once. They come after this check,
    // so a flag change it makes immediately does not reach onOfflineChanged on the first call.
    checkConnect(co_await src.current());
    if (m_listening)
        co_return;
    m_listening = true;
    connect(&AppConfig::instance(), &AppConfig::isOfflineChanged, this,
        [this] { onOfflineChanged(AppConfig::instance().isOffline()); });
    connect(m_source.get(), &ConnectivitySource::changed, this, &ConfigTillora::checkConnect);
}

void ConfigTillora::checkConnect(ConnectivityKind kind)
{
    if (kind == ConnectivityKind::None) {
        AppConfig::instance().setShowOnline(false);
        AppConfig::instance().setIsOffline(true);
        return;
    }
    probeOnce();
    // The timer first fires after a full interval, hence the direct probe above. start() cancels
    // the previous timer, so repeated network changes leave one periodic probe.
    m_periodic.start(ProbeIntervalMs, true, this, [this] { probeOnce(); });
}

void ConfigTillora::probeOnce()
{
    const QString host = AppSettings::instance().text(QStringLiteral("backend/probeHost"));
    const auto port = quint16(AppSettings::instance().integer(QStringLiteral("backend/probePort"), 80));
    // Not awaited by the caller: the result applies when the probe completes, and the last
    // completed probe decides.
    [](TcpProbe *probe, QString h, quint16 p) -> QCoro::Task<> {
        // Probe, host and port are parameters, not captures: parameters live in the coroutine
        // frame, while the lambda object is gone after the first suspension.
        const bool reachable = co_await probe->probe(h, p, ProbeTimeoutMs);
        // However the back-end was lost, the banner takes its offline look: it must never say
        // "connected" while the application works offline.
        if (!reachable)
            AppConfig::instance().setShowOnline(false);
        AppConfig::instance().setIsOffline(!reachable);
    }(m_probe.get(), host, port);
}

void ConfigTillora::onOfflineChanged(bool offline)
{
    if (offline) {
        m_backOnline.stop();
        AppConfig::instance().setShowOnline(false);
        static const QStringList quiet{
            QStringLiteral("/splash_app"), QStringLiteral("/page_builder"), QStringLiteral("/login")};
        // The banner is already cleared on these routes too; only the dialog is held back, as it
        // is when one is open.
        if (quiet.contains(Router::instance().currentRoute()) || m_offlineDialog)
            return;
        m_offlineDialog = ShowPopup::showDialogOfflineMode([this] {
            // Forgetting the id first lets a later loss of connection open a new dialog.
            m_offlineDialog = 0;
            Router::instance().offAllNamed(QStringLiteral("/page_builder"));
        });
        return;
    }
    if (m_offlineDialog) {
        UiBus::instance().closeDialog(m_offlineDialog);
        m_offlineDialog = 0;
    }
    AppConfig::instance().setShowOnline(true);
    // Restarting replaces a pending hide, so each return online shows the banner for the full
    // BackOnlineMs.
    m_backOnline.start(BackOnlineMs, false, this, [] { AppConfig::instance().setShowOnline(false); });
}

// Allows connectTillora to connect everything afresh. The dialog's id is only forgotten, not
// closed, and the source and probe stay installed.
void ConfigTillora::reset()
{
    m_periodic.stop();
    m_backOnline.stop();
    m_offlineDialog = 0;
    if (m_listening) {
        disconnect(&AppConfig::instance(), nullptr, this, nullptr);
        if (m_source)
            disconnect(m_source.get(), nullptr, this, nullptr);
    }
    m_listening = false;
}

QCoro::Task<> checkConnectivity(std::function<QCoro::Task<>()> action, bool isShowNoInternet)
{
    // Asks for the network kind, not the offline flag, so the action also runs when a network is
    // present but the back-end does not answer.
    const ConnectivityKind kind = co_await ConfigTillora::instance().source().current();
    if (hasNetwork(kind)) {
        co_await action();
        co_return;
    }
    if (isShowNoInternet)
        ShowPopup::showErrorMessage(QStringLiteral("Bạn đang không kết nối đến hệ thống Tillora"));
}

QCoro::Task<> checkConnectivityFunction(
    std::function<QCoro::Task<>()> action, std::function<QCoro::Task<>()> functionNoInternet)
{
    const ConnectivityKind kind = co_await ConfigTillora::instance().source().current();
    // Without a network and with an empty functionNoInternet, nothing runs and the task simply
    // completes.
    if (hasNetwork(kind))
        co_await action();
    else if (functionNoInternet)
        co_await functionNoInternet();
}

} // namespace qorv
