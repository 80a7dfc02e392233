/*
 * Compares the clipboard's text with a code kept in the settings and, on a match, defers two steps
 * to a later pass of the event loop: the overlay's button first, then the push of the log list
 * route. The caller gets its answer before either step has run.
 */
#include "diolog.h"

#include "overlay/diologoverlay.h"
#include "routes/routepagediolog.h"

#include "platform/router/router.h"
#include "platform/settings/appsettings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

namespace qorv {

Diolog &Diolog::instance()
{
    static Diolog *d = new Diolog;
    return *d;
}

Diolog *Diolog::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

bool Diolog::isClipboardDataValid()
{
    // QGuiApplication::clipboard() needs a GUI application object.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const QString code = AppSettings::instance().text(QStringLiteral("tools/logViewerCode"));
    const QString text = QGuiApplication::clipboard()->text();
    return !code.isEmpty() && !text.isEmpty() && text == code;
}

bool Diolog::showDiolog(QObject *context)
{
    if (!isClipboardDataValid())
        return false;
    // A context destroyed before the timer fires then reads as null.
    QPointer<QObject> ctx = context;
    const bool hadContext = context != nullptr;
    // Not while the settings row that asked is still handling its tap.
    QTimer::singleShot(0, this, [ctx, hadContext] {
        DioLogOverlay::instance().showDebugBtn(hadContext ? ctx.data() : nullptr);
        Router::instance().push(RoutePageDioLog::listRoute);
    });
    return true;
}

} // namespace qorv
