#include "nextframe.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <memory>

namespace qorv {

namespace {

/// One wait: the signals of the frame may come on the render thread, the work runs on the GUI
/// thread, exactly once (the frame or the deadline, whichever comes first).
struct Wait
{
    QPointer<QObject> context;
    std::function<void()> work;
    std::atomic_bool synced = false;
    std::atomic_bool fired = false;
    QMetaObject::Connection onSync;
    QMetaObject::Connection onSwap;
};

void fire(const std::shared_ptr<Wait> &wait)
{
    if (wait->fired.exchange(true))
        return;
    QObject::disconnect(wait->onSync);
    QObject::disconnect(wait->onSwap);
    if (!wait->context)
        return;
    // Queued even on the GUI thread: never inside the renderer's signal.
    QMetaObject::invokeMethod(
        wait->context.data(),
        [wait] {
            if (wait->context)
                wait->work();
        },
        Qt::QueuedConnection);
}

} // namespace

QQuickWindow *NextFrame::applicationWindow()
{
    // A window just shown is not exposed yet; its first frame comes once it is.
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *w : windows) {
        if (auto *quick = qobject_cast<QQuickWindow *>(w); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

void NextFrame::afterSwap(QObject *context, std::function<void()> work)
{
    auto wait = std::make_shared<Wait>();
    wait->context = context;
    wait->work = std::move(work);
    QQuickWindow *window = applicationWindow();
    if (!window) {
        fire(wait);
        return;
    }
    // Only a frame whose scene is taken from now on shows what the caller has just done.
    wait->onSync = QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window, [wait] { wait->synced = true; }, Qt::DirectConnection);
    wait->onSwap = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [wait] {
            if (wait->synced)
                fire(wait);
        },
        Qt::DirectConnection);
    QTimer::singleShot(MaxWaitMs, context, [wait] { fire(wait); });
    window->update();
}

} // namespace qorv
