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
    if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()))
        new StartupProbe(window, route); // a child of the window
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
            if (!m_synced || m_done.exchange(true))
                return;
            std::printf("first-frame %s\n", qPrintable(m_route));
            std::fflush(stdout);
            QMetaObject::invokeMethod(
                this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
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
