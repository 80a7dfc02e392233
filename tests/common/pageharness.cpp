/*
 * Drives one QML window for screen tests: the constructor loads it, open puts a page in it, and
 * the lookups walk its visual tree by objectName. Clicks and keys are sent to the window as
 * events, so they pass through normal delivery and focus. A page opened with a route entry is also
 * tied to the router, whose pushes and pops can close it. The window stays null if loading failed,
 * and the methods that need it check for that.
 */
#include "pageharness.h"

#include "utils/appconfig.h"
#include "utils/tapguard.h"

#include <QSignalSpy>
#include <QTest>

namespace qorv::test {

PageHarness::PageHarness()
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    // Connected before the load below, so warnings from the window's own QML are collected too.
    QObject::connect(&engine, &QQmlEngine::warnings, &engine, [this](const QList<QQmlError> &errors) {
        for (const auto &e : errors)
            warnings << e.toString();
    });
    engine.load(QUrl::fromLocalFile(QStringLiteral(TILLORA_TEST_SUPPORT_DIR "/PageWindow.qml")));
    // Like the navigation stack, a route's page goes as soon as its entry leaves the stack,
    // before the entry's controllers are closed.
    const auto follow = [this] {
        // A page opened without an entry leaves m_entry null and is untouched by navigation.
        if (m_entry && !Router::instance().stack().contains(m_entry.data())) {
            m_entry.clear();
            QMetaObject::invokeMethod(window, "close");
        }
    };
    QObject::connect(&Router::instance(), &Router::pushed, &engine, follow);
    QObject::connect(&Router::instance(), &Router::popped, &engine, follow);
    window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
}

QQuickItem *PageHarness::open(const QString &url, const QVariantMap &props, QSize size)
{
    if (!window)
        return nullptr;
    close();
    // Must follow close(), which clears m_entry. Without a "routeEntry" property this yields null.
    m_entry = props.value(QStringLiteral("routeEntry")).value<RouteEntry *>();
    window->resize(size);
    // Set before the page is created, so its first bindings already see the requested size.
    AppConfig::instance().setViewSize(size);
    QMetaObject::invokeMethod(window, "open", Q_ARG(QVariant, QVariant(QUrl(url))), Q_ARG(QVariant, QVariant(props)));
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    QTest::qWait(20);
    return page();
}

void PageHarness::close()
{
    // Forgotten first, so a later push or pop does not close the window's next page on behalf of
    // this entry.
    m_entry.clear();
    if (window)
        QMetaObject::invokeMethod(window, "close");
    QTest::qWait(10);
}

QQuickItem *PageHarness::page() const
{
    return window ? window->property("page").value<QQuickItem *>() : nullptr;
}

void PageHarness::collect(QQuickItem *root, const QString &name, QList<QQuickItem *> &out)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            out << child;
        // Descends into matches as well, so a parent comes before its children and nested items of
        // the same name are all listed.
        collect(child, name, out);
    }
}

QQuickItem *PageHarness::item(const QString &name) const
{
    if (!window)
        return nullptr;
    QList<QQuickItem *> all;
    collect(window->contentItem(), name, all);
    for (QQuickItem *i : all) {
        if (i->isVisible())
            return i;
    }
    // With no visible match the first hidden one is returned, so callers that need visibility must
    // check it, as isShown does.
    return all.isEmpty() ? nullptr : all.first();
}

QQuickItem *PageHarness::inside(QQuickItem *within, const QString &name)
{
    if (!within)
        return nullptr;
    QList<QQuickItem *> all;
    collect(within, name, all);
    for (QQuickItem *i : all) {
        if (i->isVisible())
            return i;
    }
    // Unlike item(), a hidden match is not returned here.
    return nullptr;
}

bool PageHarness::isShown(const QString &name) const
{
    QQuickItem *i = item(name);
    // isVisible() is also false when an ancestor is hidden.
    return i && i->isVisible() && i->width() > 0 && i->height() > 0;
}

QString PageHarness::text(const QString &name) const
{
    QQuickItem *i = item(name);
    return i ? i->property("text").toString() : QStringLiteral("<no %1>").arg(name);
}

QString PageHarness::textOf(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

bool PageHarness::showWindow(QSize size)
{
    if (!window)
        return false;
    window->resize(size);
    AppConfig::instance().setViewSize(size);
    return QTest::qWaitForWindowExposed(window);
}

bool PageHarness::drawn()
{
    if (!window)
        return false;
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    window->update();
    // The count covers a frame that the spy recorded although the wait itself reported none.
    return frames.wait(2000) || frames.size() > 0;
}

bool PageHarness::click(QQuickItem *target)
{
    if (!target || !window)
        return false;
    // Mapped to the scene because mouse events take window coordinates: an untransformed 100 by 40
    // item at scene position (20, 300) is clicked at (70, 320).
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    QTest::qWait(10);
    return true;
}

bool PageHarness::tap(const QString &name)
{
    TapGuard::shared().reset();
    return click(name);
}

bool PageHarness::type(const QString &name, const QString &text)
{
    // The name may belong to a composite input holding an inner field, or to the text field
    // itself, which the fallback covers.
    QQuickItem *field = inside(item(name), QStringLiteral("inputTextField"));
    if (!field)
        field = item(name);
    if (!click(field))
        return false;
    // For example 'a' and 'A' both send key 0x41 and differ only in the text they carry, while 'ă'
    // (U+0103) sends Key_unknown with its text.
    for (const QChar c : text) {
        // ASCII keys by their code, anything else (Vietnamese letters) by its text alone.
        const auto code = c == QLatin1Char(' ') ? Qt::Key_Space
            : c.unicode() < 0x80                ? Qt::Key(c.toUpper().unicode())
                                                : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, window, code, QString(c), Qt::NoModifier);
    }
    QTest::qWait(10);
    return true;
}

QString PageHarness::fieldText(const QString &name) const
{
    // There is no fallback to the named item as in type(), so a bare text field reads as "".
    QQuickItem *field = inside(item(name), QStringLiteral("inputTextField"));
    return field ? field->property("text").toString() : QString();
}

QString PageHarness::fieldError(const QString &name) const
{
    // An empty result means either no visible error label or a label without text.
    QQuickItem *label = inside(item(name), QStringLiteral("inputTextError"));
    return label ? label->property("text").toString() : QString();
}

} // namespace qorv::test
