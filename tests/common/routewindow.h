#pragma once
// The route window of screen tests: the page of the route on top of the router created in a plain
// window at a phone or desktop size, bound to the route's controller, with every QML warning
// collected; finding items by objectName, clicking them and typing into the shared fields.

#include "platform/router/router.h"
#include "utils/appconfig.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace qorv::test {

class RouteWindow
{
public:
    explicit RouteWindow(QQmlEngine &engine)
        : m_engine(engine)
    {
        QObject::connect(&m_engine, &QQmlEngine::warnings, &m_window, [this](const QList<QQmlError> &errors) {
            for (const QQmlError &e : errors)
                warnings << e.toString();
        });
        // As the application's stack does: a page that left the router goes before its controller.
        QObject::connect(&Router::instance(), &Router::currentRouteChanged, &m_window, [this] {
            if (m_page && (!m_entry || !Router::instance().stack().contains(m_entry.data())))
                m_page.release()->deleteLater();
        });
    }
    ~RouteWindow() { close(); }

    /// Shows the page of the route on top of the router at `size`; false when it did not load.
    bool show(QSize size)
    {
        close();
        AppConfig::instance().setViewSize(size);
        m_window.resize(size);
        m_window.show();
        RouteEntry *entry = Router::instance().top();
        if (!entry)
            return false;
        m_entry = entry;
        QQmlComponent component(&m_engine, entry->page());
        if (component.isError()) {
            warnings << component.errorString();
            return false;
        }
        QObject *made = component.createWithInitialProperties(
            {{QStringLiteral("controller"), QVariant::fromValue(entry->controller())},
                {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(entry)}});
        m_page.reset(qobject_cast<QQuickItem *>(made));
        if (!m_page) {
            warnings << component.errorString();
            delete made;
            return false;
        }
        m_page->setParentItem(m_window.contentItem());
        m_page->setSize(QSizeF(size));
        return QTest::qWaitForWindowExposed(&m_window);
    }

    void close()
    {
        m_page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    [[nodiscard]] QQuickItem *page() const { return m_page.get(); }
    [[nodiscard]] QQuickWindow &window() { return m_window; }

    /// The visible item named `name` (the first found), or null.
    [[nodiscard]] QQuickItem *item(const QString &name) const { return m_page ? find(m_page.get(), name) : nullptr; }
    /// The visible item named `name` in the visual tree under `from` (Repeater delegates are not
    /// QObject children of their view).
    [[nodiscard]] static QQuickItem *find(QQuickItem *from, const QString &name)
    {
        if (!from->isVisible())
            return nullptr;
        if (from->objectName() == name)
            return from;
        for (QQuickItem *child : from->childItems()) {
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }
    /// The item named `inner` inside the item named `outer`.
    [[nodiscard]] QQuickItem *inside(const QString &outer, const QString &inner) const
    {
        QQuickItem *o = item(outer);
        if (!o)
            return nullptr;
        for (QQuickItem *child : o->childItems()) {
            if (QQuickItem *found = find(child, inner))
                return found;
        }
        return nullptr;
    }

    bool click(QQuickItem *target)
    {
        if (!target)
            return false;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(&m_window, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }
    bool click(const QString &name) { return click(item(name)); }

    /// Types `text` into the item that has the focus, one key press per character.
    void keys(const QString &text)
    {
        for (const QChar c : text) {
            const Qt::Key key = c.isDigit()           ? Qt::Key(Qt::Key_0 + c.digitValue())
                : (c.unicode() < 128 && c.isLetter()) ? Qt::Key(c.toUpper().unicode())
                                                      : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, &m_window, key, QString(c), Qt::NoModifier);
        }
    }

    /// Clicks the text field of the shared field `name` and types `text` into it.
    bool type(const QString &name, const QString &text)
    {
        QQuickItem *field = inside(name, QStringLiteral("inputTextField"));
        if (!field)
            return false;
        field->forceActiveFocus();
        keys(text);
        return true;
    }
    /// The error text shown under the shared field `name`.
    [[nodiscard]] QString fieldError(const QString &name) const
    {
        QQuickItem *label = inside(name, QStringLiteral("inputTextError"));
        return label ? label->property("text").toString() : QString();
    }

    QStringList warnings;

private:
    QQmlEngine &m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_page;
    QPointer<RouteEntry> m_entry;
};

} // namespace qorv::test
