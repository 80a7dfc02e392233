#pragma once
// Test helpers for pages: a window with the page and the overlay, opened at a phone or a desktop
// size, items found by objectName, clicks and typing as a user does them, and every QML warning
// collected so a test can fail on it.

#include "platform/router/router.h"
#include "utils/appconfig.h"

#include <QPointer>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace qorv::test {

inline const QSize kPhone{390, 844};
inline const QSize kDesktop{1280, 800};

class PageHarness
{
public:
    PageHarness()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        QObject::connect(&engine, &QQmlEngine::warnings, &engine, [this](const QList<QQmlError> &errors) {
            for (const auto &e : errors)
                warnings << e.toString();
        });
        engine.load(QUrl::fromLocalFile(QStringLiteral(PAGE_TEST_DATA "/PageWindow.qml")));
        // Like the navigation stack, a route's page goes as soon as its entry leaves the stack,
        // before the entry's controllers are closed.
        const auto follow = [this] {
            if (m_entry && !Router::instance().stack().contains(m_entry.data())) {
                m_entry.clear();
                QMetaObject::invokeMethod(window, "close");
            }
        };
        QObject::connect(&Router::instance(), &Router::pushed, &engine, follow);
        QObject::connect(&Router::instance(), &Router::popped, &engine, follow);
        window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    }

    /// Opens `url` with `props` at `size`; the page, or nullptr. A page given a "routeEntry"
    /// closes when that entry leaves the navigation stack.
    QQuickItem *open(const QString &url, const QVariantMap &props = {}, QSize size = kPhone)
    {
        if (!window)
            return nullptr;
        close();
        m_entry = props.value(QStringLiteral("routeEntry")).value<RouteEntry *>();
        window->resize(size);
        AppConfig::instance().setViewSize(size);
        QMetaObject::invokeMethod(
            window, "open", Q_ARG(QVariant, QVariant(QUrl(url))), Q_ARG(QVariant, QVariant(props)));
        if (!QTest::qWaitForWindowExposed(window))
            return nullptr;
        QTest::qWait(20);
        return page();
    }
    void close()
    {
        m_entry.clear();
        if (window)
            QMetaObject::invokeMethod(window, "close");
        QTest::qWait(10);
    }
    [[nodiscard]] QQuickItem *page() const { return window ? window->property("page").value<QQuickItem *>() : nullptr; }

    /// Every item of that name under `root` in the visual tree (list delegates have no QObject
    /// parent, so the object tree would miss them).
    static void collect(QQuickItem *root, const QString &name, QList<QQuickItem *> &out)
    {
        for (QQuickItem *child : root->childItems()) {
            if (child->objectName() == name)
                out << child;
            collect(child, name, out);
        }
    }
    /// The visible item of that name (the first one in the tree), or nullptr.
    [[nodiscard]] QQuickItem *item(const QString &name) const
    {
        if (!window)
            return nullptr;
        QList<QQuickItem *> all;
        collect(window->contentItem(), name, all);
        for (QQuickItem *i : all) {
            if (i->isVisible())
                return i;
        }
        return all.isEmpty() ? nullptr : all.first();
    }
    /// The visible item of that name inside `within`.
    [[nodiscard]] static QQuickItem *inside(QQuickItem *within, const QString &name)
    {
        if (!within)
            return nullptr;
        QList<QQuickItem *> all;
        collect(within, name, all);
        for (QQuickItem *i : all) {
            if (i->isVisible())
                return i;
        }
        return nullptr;
    }
    [[nodiscard]] bool isShown(const QString &name) const
    {
        QQuickItem *i = item(name);
        return i && i->isVisible() && i->width() > 0 && i->height() > 0;
    }

    /// A click at the middle of the item, as the mouse gives it.
    bool click(QQuickItem *target)
    {
        if (!target || !window)
            return false;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        QTest::qWait(10);
        return true;
    }
    bool click(const QString &name) { return click(item(name)); }

    /// Clicks the text field of the input `name` and types `text` after what it holds.
    bool type(const QString &name, const QString &text)
    {
        QQuickItem *field = inside(item(name), QStringLiteral("inputTextField"));
        if (!field)
            field = item(name);
        if (!click(field))
            return false;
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
    /// The text of the input `name`'s text field.
    [[nodiscard]] QString fieldText(const QString &name) const
    {
        QQuickItem *field = inside(item(name), QStringLiteral("inputTextField"));
        return field ? field->property("text").toString() : QString();
    }
    /// The message under the input `name`.
    [[nodiscard]] QString fieldError(const QString &name) const
    {
        QQuickItem *label = inside(item(name), QStringLiteral("inputTextError"));
        return label ? label->property("text").toString() : QString();
    }

    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    QStringList warnings;

private:
    QPointer<RouteEntry> m_entry;
};

} // namespace qorv::test
