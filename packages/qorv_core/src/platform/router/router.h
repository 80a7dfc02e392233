#pragma once

#include "platform/registry/testinstance.h"
#include "routeentry.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

namespace qorv {

/// A named page: how to make its controller (registered in the registry for the page's life)
/// and which QML file shows it.
struct RouteDef
{
    QString name;
    /// QML page; empty for a route that only runs its controller.
    QUrl page;
    /// Makes and registers the page's controller; runs inside the page's registry scope. The
    /// returned QObject is handed to the page as its `controller` property (may be null).
    std::function<QObject *(const QVariant &arguments)> controller;
};

/// The route stack. C++ owns navigation; the QML StackView follows the signals. Closing a page
/// closes the controllers registered in its scope, which cancels their requests.
class Router : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY currentRouteChanged)
    Q_PROPERTY(int depth READ depth NOTIFY currentRouteChanged)

public:
    ~Router() override;

    static Router &instance();
    static Router *create(QQmlEngine *, QJSEngine *);
    /// Test hook: a route stack of the test's own; it never becomes the process's.
    explicit Router(TestInstance, QObject *parent = nullptr);

    void addRoutes(const QList<RouteDef> &routes);
    [[nodiscard]] bool hasRoute(const QString &name) const { return m_routes.contains(name); }
    [[nodiscard]] QStringList routeNames() const { return m_order; }

    /// Pushes a page; completes with the result its page gives to `back`, or an invalid QVariant
    /// when it leaves otherwise. An unknown name completes at once with nothing.
    QCoro::Task<QVariant> toNamed(const QString &name, const QVariant &arguments = {});
    /// Same as toNamed, not awaited.
    Q_INVOKABLE void push(const QString &name, const QVariant &arguments = {});
    /// Pops the top page with `result`; the first page is never popped.
    Q_INVOKABLE bool back(const QVariant &result = {});
    /// Replaces the top page.
    Q_INVOKABLE void offNamed(const QString &name, const QVariant &arguments = {});
    /// Replaces every page.
    Q_INVOKABLE void offAllNamed(const QString &name, const QVariant &arguments = {});
    /// Pops pages above the topmost page named `name`.
    Q_INVOKABLE void backUntil(const QString &name);

    [[nodiscard]] QString currentRoute() const;
    [[nodiscard]] int depth() const { return int(m_stack.size()); }
    [[nodiscard]] RouteEntry *top() const { return m_stack.isEmpty() ? nullptr : m_stack.last(); }
    [[nodiscard]] const QList<RouteEntry *> &stack() const { return m_stack; }
    Q_INVOKABLE QStringList stackNames() const;

    /// Called by the view once the page's first frame is shown: runs onReady of its controllers.
    Q_INVOKABLE void pageReady(quint64 entryId);

    /// Test hook: drops every page (closing their controllers).
    void clear();

Q_SIGNALS:
    /// The view pushes `entry` (replacing the `replaced` top ones when `replaceCount` > 0).
    void pushed(qorv::RouteEntry *entry, int replaceCount);
    /// The view pops `count` pages.
    void popped(int count);
    void currentRouteChanged();

private:
    // The process has one router (instance()); QML must get it through create().
    explicit Router(QObject *parent = nullptr);
    RouteEntry *makeEntry(const QString &name, const QVariant &arguments);
    void dispose(RouteEntry *entry);

    QHash<QString, RouteDef> m_routes;
    QStringList m_order;
    QList<RouteEntry *> m_stack;
    quint64 m_nextId = 1;
};

} // namespace qorv
