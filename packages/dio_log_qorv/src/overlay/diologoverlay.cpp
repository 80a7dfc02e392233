/*
 * Puts one floating button into a QML window and takes it out again. A request to show is deferred
 * to the event loop, then finds a window, borrows a QML engine from it, creates the button and
 * makes it a child of the window's content item. A generation counter, raised by each show and
 * each dismissal, tells a deferred request whether it is still the latest. Listeners hear of a
 * change only after the button pointer has been updated.
 */
#include "diologoverlay.h"

#include "list/httploglistctrl.h"
#include "routes/routepagediolog.h"

#include "platform/router/router.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace qorv {

Q_LOGGING_CATEGORY(lcDioLog, "qorv.diolog")

DioLogOverlay &DioLogOverlay::instance()
{
    static DioLogOverlay *overlay = new DioLogOverlay;
    return *overlay;
}

DioLogOverlay *DioLogOverlay::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine would own the singleton it gets here and delete it on shutdown,
    // while C++ callers still hold references to it.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

QQuickWindow *DioLogOverlay::windowOf(QObject *context)
{
    if (auto *item = qobject_cast<QQuickItem *>(context))
        return item->window();
    if (auto *window = qobject_cast<QQuickWindow *>(context))
        return window;
    // No context: the application's window (the one the user works in).
    if (auto *focused = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow()))
        return focused;
    for (QWindow *w : QGuiApplication::topLevelWindows()) {
        if (auto *q = qobject_cast<QQuickWindow *>(w); q && q->isVisible())
            return q;
    }
    return nullptr;
}

void DioLogOverlay::showDebugBtn(QObject *context)
{
    // The context may be destroyed before the timer fires; the guarded pointer is then null and
    // the window is chosen as if no context had been given.
    QPointer<QObject> ctx = context;
    const bool hadContext = context != nullptr;
    m_pending = true;
    const quint64 generation = ++m_generation;
    // Never while a page is being built: the overlay changes once the current frame is done (a page
    // that asks while it is made is in its window by then).
    QTimer::singleShot(0, this, [this, ctx, hadContext, generation] {
        // Two quick calls get generations 1 and 2: the first timer finds 1 against 2 and stops, so
        // only the second inserts a button.
        if (generation != m_generation)
            return; // dismissed or replaced meanwhile
        m_pending = false;
        insert(windowOf(hadContext && ctx ? ctx.data() : nullptr));
    });
}

void DioLogOverlay::insert(QPointer<QQuickWindow> window)
{
    // Runs before the checks below, so an earlier button is removed even when no new one can be
    // made.
    dismissDebugBtn();
    if (!window) {
        qCWarning(lcDioLog) << "no window to show the log button over";
        return;
    }
    // An engine is found only for objects that belong to a QML context. The content item may have
    // none, so the window itself and then its direct children are tried.
    QQmlEngine *engine = qmlEngine(window->contentItem());
    if (!engine)
        engine = qmlEngine(window);
    if (!engine) {
        const auto children = window->contentItem()->childItems();
        for (QQuickItem *child : children) {
            if ((engine = qmlEngine(child)))
                break;
        }
    }
    if (!engine) {
        qCWarning(lcDioLog) << "the window has no QML engine";
        return;
    }
    QQmlComponent component(engine, kButton);
    if (!component.isReady()) {
        qCWarning(lcDioLog) << "cannot load the log button" << component.errorString();
        return;
    }
    QObject *made = component.createWithInitialProperties(
        {{QStringLiteral("text"), kText}, {QStringLiteral("buttonSize"), ButtonSize},
            {QStringLiteral("leftPos"), StartLeft}, {QStringLiteral("topPos"), StartTop}});
    auto *item = qobject_cast<QQuickItem *>(made);
    if (!item) {
        qCWarning(lcDioLog) << "cannot make the log button" << component.errorString();
        delete made;
        return;
    }
    // This sets the visual parent only; deleting the item remains the task of `dismissDebugBtn`.
    item->setParentItem(window->contentItem());
    item->setZ(100000); // above every page and the window's overlay
    m_button = item;
    Q_EMIT shownChanged();
}

void DioLogOverlay::dismissDebugBtn()
{
    ++m_generation; // a button about to be shown is not shown
    m_pending = false;
    if (!m_button)
        return;
    QQuickItem *item = m_button.data();
    m_button.clear();
    item->setParentItem(nullptr);
    // Deferred deletion lets a handler of the button that is still running finish before the item
    // goes.
    item->deleteLater();
    Q_EMIT shownChanged();
}

// With a 400 by 800 screen, (380, -5) becomes (334, 1). With a width of 60, x is first raised to 1
// and then set to -6.
QPointF DioLogOverlay::clampPosition(double left, double top, double screenWidth, double screenHeight)
{
    double x = left < 1 ? 1 : left;
    if (x > screenWidth - ButtonSize)
        x = screenWidth - ButtonSize;
    double y = top < 1 ? 1 : top;
    if (y > screenHeight - ButtonSize)
        y = screenHeight - ButtonSize;
    return {x, y};
}

void DioLogOverlay::openList()
{
    Router::instance().push(RoutePageDioLog::listRoute, QVariantMap{{HttpLogListCtrl::kHintKey, kHint}});
}

} // namespace qorv
