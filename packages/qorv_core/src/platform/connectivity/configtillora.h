#pragma once

#include "platform/clock/clock.h"
#include "platform/connectivity/connectivitysource.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <memory>

namespace qorv {

/// Watches connectivity and keeps AppConfig.isOffline: the machine's connectivity events plus
/// a TCP probe of the back-end's host (once per event, then every 10 s on one timer). Losing the
/// network on a working page opens the offline dialog; the connection returning closes it and
/// lights the back-online banner for 3 s.
class ConfigTillora : public QObject
{
    Q_OBJECT
public:
    static ConfigTillora &instance();

    /// Test hooks: the connectivity source and the probe in use (owned by the watcher).
    void setSource(std::unique_ptr<ConnectivitySource> source);
    void setProbe(std::unique_ptr<TcpProbe> probe);
    [[nodiscard]] ConnectivitySource &source();

    /// Starts the watcher: first check, then the listeners. Called once by the splash.
    QCoro::Task<> connectTillora();
    /// Applies one connectivity kind: offline at once for none; otherwise probe now and restart
    /// the periodic probe.
    void checkConnect(ConnectivityKind kind);

    [[nodiscard]] bool offlineDialogShown() const { return m_offlineDialog != 0; }
    [[nodiscard]] bool periodicProbeRunning() const { return m_periodic.isActive(); }

    static constexpr int ProbeIntervalMs = 10000;
    static constexpr int ProbeTimeoutMs = 5000;
    static constexpr int BackOnlineMs = 3000;

    /// Test hook: stops timers and listeners and forgets the dialog.
    void reset();

private:
    ConfigTillora();
    void probeOnce();
    void onOfflineChanged(bool offline);

    std::unique_ptr<ConnectivitySource> m_source;
    std::unique_ptr<TcpProbe> m_probe;
    ClockTimer m_periodic;
    ClockTimer m_backOnline;
    quint64 m_offlineDialog = 0;
    bool m_listening = false;
};

/// Runs `action` only with a network; otherwise nothing, or the no-connection message when
/// `isShowNoInternet`.
QCoro::Task<> checkConnectivity(std::function<QCoro::Task<>()> action, bool isShowNoInternet = false);
/// Runs `action` with a network, else `functionNoInternet` when given.
QCoro::Task<> checkConnectivityFunction(
    std::function<QCoro::Task<>()> action, std::function<QCoro::Task<>()> functionNoInternet = {});

} // namespace qorv
