#pragma once

#include <QObject>
#include <QString>

#include <atomic>

class QQmlApplicationEngine;
class QQuickWindow;

namespace qorv {

/// A marker for measuring the start-up (bench/bench_startup), on only when asked: with
/// TILLORA_STARTUP_PROBE=<route> in the environment, the first frame swapped after <route> became
/// the current page prints "first-frame <route>" on stdout and the application quits. Without the
/// variable nothing is watched. A frame counts only when its scene was taken after the route
/// became current, so a frame of the page before it that is still being drawn does not.
class StartupProbe : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *EnvironmentVariable = "TILLORA_STARTUP_PROBE";

    /// Watches the engine's window when the environment asks for it.
    static void installIfAsked(QQmlApplicationEngine &engine);

    /// Watches `window` until the first frame of `route` (a child of the window).
    StartupProbe(QQuickWindow *window, QString route);

Q_SIGNALS:
    /// The first frame showing the route is on the screen; emitted once, on the thread that
    /// swapped the frame (the render thread when there is one).
    void shown();

private:
    void routeChanged();

    QQuickWindow *m_window;
    QString m_route;
    // Set on the GUI thread, read where the frame is rendered: a frame counts only when its
    // scene was synchronised after the route was shown.
    std::atomic_bool m_armed = false;
    std::atomic_bool m_synced = false;
    std::atomic_bool m_done = false;
};

} // namespace qorv
