#pragma once
// The page harness of screen tests: a window with the page and the overlay (PageWindow.qml),
// opened at a phone or a desktop size, items found by objectName, clicks and typing as a user does
// them, and every QML warning collected so a test can fail on it.

#include "platform/router/router.h"
#include "utils/appconfig.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>
#include <QTest>

namespace qorv::test {

inline const QSize kPhone{390, 844};
inline const QSize kDesktop{1280, 800};

/// The "size" column of a screen test's data table, with a phone and a desktop row.
inline void addPhoneAndDesktopRows()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("phone") << kPhone;
    QTest::newRow("desktop") << kDesktop;
}

class PageHarness
{
public:
    PageHarness();

    /// Opens `url` with `props` at `size`; the page, or nullptr. A page given a "routeEntry"
    /// closes when that entry leaves the navigation stack.
    QQuickItem *open(const QString &url, const QVariantMap &props = {}, QSize size = kPhone);
    void close();
    [[nodiscard]] QQuickItem *page() const;

    /// Every item of that name under `root` in the visual tree (list delegates have no QObject
    /// parent, so the object tree would miss them).
    static void collect(QQuickItem *root, const QString &name, QList<QQuickItem *> &out);
    /// The visible item of that name (the first one in the tree), or nullptr.
    [[nodiscard]] QQuickItem *item(const QString &name) const;
    /// The visible item of that name inside `within`.
    [[nodiscard]] static QQuickItem *inside(QQuickItem *within, const QString &name);
    /// Whether the visible item of that name is on the screen: visible, with a size.
    [[nodiscard]] bool isShown(const QString &name) const;
    /// The "text" of the visible item of that name, or "<no name>" when there is none, so a
    /// missing item never passes for an expected text.
    [[nodiscard]] QString text(const QString &name) const;
    /// The "text" of `item`, or "" when there is none.
    [[nodiscard]] static QString textOf(QQuickItem *item);

    /// The window at `size` with no page (the overlay shows the sheets), once it is exposed.
    bool showWindow(QSize size);
    /// Waits until the window has drawn what is shown (its rows laid out).
    bool drawn();

    /// A click at the middle of the item, as the mouse gives it.
    bool click(QQuickItem *target);
    bool click(const QString &name) { return click(item(name)); }
    /// A click the tap guard lets through however soon it follows the last one (the guard forgets
    /// that tap first): a test taps faster than a user can.
    bool tap(const QString &name);

    /// Clicks the text field of the input `name` and types `text` after what it holds.
    bool type(const QString &name, const QString &text);
    /// The text of the input `name`'s text field.
    [[nodiscard]] QString fieldText(const QString &name) const;
    /// The message under the input `name`.
    [[nodiscard]] QString fieldError(const QString &name) const;

    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    QStringList warnings;

private:
    QPointer<RouteEntry> m_entry;
};

} // namespace qorv::test

/// In a test function: fails the test, listing them, when `warnings` (a harness's collected QML
/// warnings) is not empty. A macro so that the failure returns from the test itself.
#define QORV_VERIFY_NO_WARNINGS(warnings) QVERIFY2((warnings).isEmpty(), qPrintable((warnings).join(QLatin1Char('\n'))))
