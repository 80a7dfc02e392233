// Start-up: the time from process start to the first frame of a page of the application, side by
// side with the first frame of a bare Material window (bench_bare_window, built in the same tree),
// printed as a ratio. The application starts in scratch home and XDG folders, with no session bus
// (no credential service) and an installation settings file pointing every back-end address at a
// loopback port nobody listens on: for the login page as on a new machine (no store folder: the
// login page is the first page), for the splash as on a later start (the store folder is there,
// the splash shows while the store opens). It prints its marker only because
// TILLORA_STARTUP_PROBE asks for it (tillora/src/startup/startupprobe.h).
//
// Headless: under Xvfb when it is installed (scripts/setup installs it; the GL path as on a
// desktop), else on the offscreen platform. The first lines of the run say which. Every iteration
// starts both programs, in alternating order, so a busy machine slows both alike; the ratio is the
// median of the iterations' own ratios (each of two starts a moment apart, so a load that comes
// and goes between iterations does not enter it), with the ratio of the medians beside it. Run by
// hand: build/bench/bench_startup (more runs: --benchmark_repetitions=3).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kIterations = 15;
constexpr int kTimeoutMs = 20000;

/// The display the programs run on: an Xvfb of our own, or none (offscreen).
class Display
{
public:
    Display()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        for (int n = 140; n < 200 && m_name.isEmpty(); ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))
                || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
                continue;
            m_xvfb.start(xvfb,
                {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            if (!m_xvfb.waitForStarted(5000))
                return;
            // Up once its socket is there; gone at once when the display was taken meanwhile.
            for (int i = 0; i < 100 && m_xvfb.state() == QProcess::Running; ++i) {
                if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
                    m_name = QStringLiteral(":%1").arg(n);
                    break;
                }
                QThread::msleep(50);
            }
        }
    }
    ~Display()
    {
        if (m_xvfb.state() != QProcess::NotRunning) {
            m_xvfb.terminate();
            if (!m_xvfb.waitForFinished(3000))
                m_xvfb.kill();
            m_xvfb.waitForFinished(1000);
        }
    }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    /// Empty when there is no Xvfb: the offscreen platform.
    [[nodiscard]] const QString &name() const { return m_name; }

private:
    QProcess m_xvfb;
    QString m_name;
};

Display &display()
{
    static Display d;
    return d;
}

/// A loopback port nobody listens on: the back-end is unreachable, connections are refused at once.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

/// Kept for the whole run (Qt's and Mesa's shader caches): a machine that has run Qt programs before.
const QTemporaryDir &cacheHome()
{
    static QTemporaryDir dir;
    return dir;
}

/// The route whose first frame is measured on a later start; any other on a first start.
constexpr const char *kLaterStartRoute = "/splash_app";

/// One start of a program in a fresh home; the time until it printed `marker`, or nothing.
std::optional<double> firstFrameMs(const QString &program, const QString &probeRoute)
{
    QTemporaryDir home;
    const QDir root(home.path());
    for (const char *sub : {"config/Tillora", "data", "runtime"})
        root.mkpath(QString::fromLatin1(sub));
    // The store folder of an earlier run (LocalStore::defaultFolder under XDG_DATA_HOME).
    if (probeRoute == QLatin1String(kLaterStartRoute))
        root.mkpath(QStringLiteral("data/Tillora/QORV Tillora"));
    QFile::setPermissions(
        root.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString backend = QStringLiteral("http://127.0.0.1:%1").arg(closedPort());
    QFile settings(root.filePath(QStringLiteral("config/Tillora/tillora.ini")));
    if (!settings.open(QIODevice::WriteOnly))
        return std::nullopt;
    settings.write(
        QStringLiteral("[backend]\nproduction=%1\nstaging=%1\ntest=%1\nprobeHost=127.0.0.1\nprobePort=%2\n"
                       "[links]\nversionPage=%1/store\n[mqtt]\nhost=127.0.0.1\nport=%2\nscheme=ws\npath=/mqtt\n")
            .arg(backend)
            .arg(closedPort())
            .toUtf8());
    settings.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome().path());
    if (display().name().isEmpty()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), display().name());
    }
    if (!probeRoute.isEmpty())
        env.insert(QStringLiteral("TILLORA_STARTUP_PROBE"), probeRoute);

    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice()); // the application says there is no credential service
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    std::optional<double> ms;
    QByteArray out;
    while (!ms && clock.elapsed() < kTimeoutMs && process.waitForReadyRead(kTimeoutMs)) {
        out += process.readAllStandardOutput();
        if (out.contains("first-frame"))
            ms = double(clock.nsecsElapsed()) / 1e6;
    }
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(2000);
    }
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

std::vector<std::pair<std::string, double>> &ratios()
{
    static std::vector<std::pair<std::string, double>> list;
    return list;
}

/// The application to its `route`'s first frame (manual time), and the bare window beside it.
void BM_FirstFrameAgainstBareWindow(benchmark::State &state, const char *route)
{
    const QString app = QStringLiteral(TILLORA_EXE);
    const QString bare = QStringLiteral(BARE_WINDOW_EXE);
    const QString probe = QString::fromLatin1(route);
    // Untimed: fills the shader caches both programs share.
    if (!firstFrameMs(bare, {}) || !firstFrameMs(app, probe)) {
        state.SkipWithError("a program did not show its first frame");
        return;
    }
    std::vector<double> appTimes;
    std::vector<double> bareTimes;
    std::vector<double> pairRatios;
    for (auto _ : state) {
        const bool bareFirst = appTimes.size() % 2 == 0;
        const auto b1 = bareFirst ? firstFrameMs(bare, {}) : std::nullopt;
        const auto a = firstFrameMs(app, probe);
        const auto b2 = bareFirst ? std::nullopt : firstFrameMs(bare, {});
        const auto b = bareFirst ? b1 : b2;
        if (!a || !b) {
            state.SkipWithError("a program did not show its first frame");
            return;
        }
        appTimes.push_back(*a);
        bareTimes.push_back(*b);
        pairRatios.push_back(*a / *b);
        state.SetIterationTime(*a / 1000.0);
    }
    const double ratio = median(pairRatios);
    state.counters["app_ms"] = median(appTimes);
    state.counters["bare_ms"] = median(bareTimes);
    state.counters["ratio"] = ratio;
    state.counters["ratio_of_medians"] = median(appTimes) / median(bareTimes);
    ratios().emplace_back(route, ratio);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication qapp(argc, argv);
    std::printf("platform: %s\n",
        display().name().isEmpty() ? "offscreen (no Xvfb)"
                                   : qPrintable(QStringLiteral("xcb on Xvfb ") + display().name()));
    for (const char *route : {"/splash_app", "/login"}) {
        benchmark::RegisterBenchmark(
            (std::string("BM_FirstFrameAgainstBareWindow") + route).c_str(), BM_FirstFrameAgainstBareWindow, route)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kIterations);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto &[route, ratio] : ratios()) {
        std::printf("first frame of %s (%s) / first frame of the bare window: %.2fx\n", route.c_str(),
            route == kLaterStartRoute ? "a later start" : "a first start", ratio);
    }
    return 0;
}
