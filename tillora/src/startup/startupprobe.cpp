#include "startupprobe.h"

#include "platform/router/router.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

namespace qorv {

void StartupProbe::installIfAsked(QQmlApplicationEngine &engine)
{
    const QString route = qEnvironmentVariable(EnvironmentVariable);
    if (route.isEmpty() || engine.rootObjects().isEmpty())
        return;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return;
    auto *probe = new StartupProbe(window, route);
    // Printed where the frame was swapped, so the time read is the frame's, not the GUI thread's
    // next free moment.
    connect(
        probe, &StartupProbe::shown, probe,
        [probe, route] {
            std::printf("first-frame %s\n", qPrintable(route));
            std::fflush(stdout);
            QMetaObject::invokeMethod(
                probe, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

StartupProbe::StartupProbe(QQuickWindow *window, QString route)
    : QObject(window)
    , m_window(window)
    , m_route(std::move(route))
{
    connect(&Router::instance(), &Router::currentRouteChanged, this, &StartupProbe::routeChanged);
    // Both may run on the render thread, while the GUI thread waits for the sync or goes on.
    connect(
        window, &QQuickWindow::afterSynchronizing, this,
        [this] {
            if (m_armed)
                m_synced = true;
        },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            if (m_synced && !m_done.exchange(true))
                Q_EMIT shown();
        },
        Qt::DirectConnection);
    routeChanged();
}

void StartupProbe::routeChanged()
{
    if (m_armed || Router::instance().currentRoute() != m_route)
        return;
    m_armed = true;
    m_window->update();
}

} // namespace qorv
