/*
 * Keeps the stack of pages and tells the view about each change through signals. A navigation call
 * looks up the route, opens a registry scope, runs the controller factory inside it and puts the
 * resulting entry on the stack. Pages that leave are taken off the stack first, then announced,
 * and only then disposed of, so signal handlers see the new stack while the old controllers are
 * still registered.
 */
#include "router.h"

#include <QLoggingCategory>
#include <QQmlEngine>

namespace qorv {

Q_LOGGING_CATEGORY(lcRouter, "qorv.router")

namespace {
Router *g_router = nullptr;
} // namespace

Router::Router(QObject *parent)
    : QObject(parent)
{
    if (!g_router)
        g_router = this;
}

Router::Router(TestInstance, QObject *parent)
    : QObject(parent)
{
}

Router::~Router()
{
    // Closes the scopes and resolves pending results; plain deletion of the child entries would do
    // neither.
    clear();
    if (g_router == this)
        g_router = nullptr;
}

Router &Router::instance()
{
    if (!g_router)
        g_router = new Router; // lives for the run
    return *g_router;
}

Router *Router::create(QQmlEngine *, QJSEngine *)
{
    // The engine would otherwise delete the process's router along with itself.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void Router::addRoutes(const QList<RouteDef> &routes)
{
    for (const auto &r : routes) {
        // A name added again gets the new definition but keeps its first place in the order.
        if (!m_routes.contains(r.name))
            m_order.append(r.name);
        m_routes.insert(r.name, r);
    }
}

RouteEntry *Router::makeEntry(const QString &name, const QVariant &arguments)
{
    const auto it = m_routes.constFind(name);
    if (it == m_routes.constEnd()) {
        qCWarning(lcRouter) << "no route named" << name;
        return nullptr;
    }
    auto &registry = Registry::instance();
    const auto scope = registry.beginScope();
    auto *entry = new RouteEntry(m_nextId++, name, arguments, it->page, scope, this);
    if (it->controller) {
        // Whatever the factory registers lands in the new page's scope. The previous scope is put
        // back so that later puts don't get tied to this page.
        const auto previous = registry.currentScope();
        registry.setCurrentScope(scope);
        QObject *controller = it->controller(arguments);
        registry.setCurrentScope(previous);
        if (controller)
            QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
        entry->setController(controller);
    }
    return entry;
}

void Router::dispose(RouteEntry *entry)
{
    Registry::instance().closeScope(entry->scope());
    // After back this is a second resolve, so the first value must be the one that stands.
    entry->result().resolve(QVariant());
    entry->deleteLater();
}

QCoro::Task<QVariant> Router::toNamed(const QString &name, const QVariant &arguments)
{
    RouteEntry *entry = makeEntry(name, arguments);
    if (!entry)
        co_return QVariant();
    // Copied because the entry may be deleted before this coroutine resumes. The parameters are
    // references, so they too are used only before the co_await.
    const Promise<QVariant> result = entry->result();
    m_stack.append(entry);
    Q_EMIT pushed(entry, 0);
    Q_EMIT currentRouteChanged();
    QVariant pageResult = co_await result;
    co_return pageResult;
}

void Router::push(const QString &name, const QVariant &arguments)
{
    // A QCoro task starts at the call, so the page is already pushed when the returned task is
    // dropped.
    toNamed(name, arguments);
}

bool Router::back(const QVariant &result)
{
    if (m_stack.size() <= 1)
        return false;
    RouteEntry *entry = m_stack.takeLast();
    Q_EMIT popped(1);
    Q_EMIT currentRouteChanged();
    // Resolve after the stack is consistent: the awaiting caller may navigate again at once.
    entry->result().resolve(result);
    dispose(entry);
    return true;
}

void Router::offNamed(const QString &name, const QVariant &arguments)
{
    // Made before the old page is touched, so an unknown name leaves the stack as it was.
    RouteEntry *entry = makeEntry(name, arguments);
    if (!entry)
        return;
    RouteEntry *old = m_stack.isEmpty() ? nullptr : m_stack.takeLast();
    m_stack.append(entry);
    Q_EMIT pushed(entry, old ? 1 : 0);
    Q_EMIT currentRouteChanged();
    if (old)
        dispose(old);
}

void Router::offAllNamed(const QString &name, const QVariant &arguments)
{
    RouteEntry *entry = makeEntry(name, arguments);
    if (!entry)
        return;
    const QList<RouteEntry *> old = std::move(m_stack);
    m_stack = {entry};
    Q_EMIT pushed(entry, int(old.size()));
    Q_EMIT currentRouteChanged();
    // Top page first, so a page closes before those beneath it.
    for (auto it = old.rbegin(); it != old.rend(); ++it)
        dispose(*it);
}

void Router::backUntil(const QString &name)
{
    // With a, b, c, d and the target b, keep falls from 4 to 2, so c and d go. Without a match it
    // stops at 1 and the name check below returns; an empty stack returns on the size comparison,
    // before at() is reached.
    int keep = int(m_stack.size());
    while (keep > 1 && m_stack.at(keep - 1)->name() != name)
        --keep;
    if (keep == int(m_stack.size()) || m_stack.at(keep - 1)->name() != name)
        return;
    const int count = int(m_stack.size()) - keep;
    QList<RouteEntry *> gone = m_stack.mid(keep);
    m_stack.resize(keep);
    Q_EMIT popped(count);
    Q_EMIT currentRouteChanged();
    for (auto it = gone.rbegin(); it != gone.rend(); ++it)
        dispose(*it);
}

QString Router::currentRoute() const
{
    return m_stack.isEmpty() ? QString() : m_stack.last()->name();
}

QStringList Router::stackNames() const
{
    QStringList names;
    for (const auto *e : m_stack)
        names << e->name();
    return names;
}

void Router::pageReady(quint64 entryId)
{
    // Ids are not reused, so a late call for a page that has already left matches nothing.
    for (auto *e : std::as_const(m_stack)) {
        if (e->entryId() == entryId) {
            Registry::instance().readyScope(e->scope());
            return;
        }
    }
}

void Router::clear()
{
    const QList<RouteEntry *> old = std::move(m_stack);
    m_stack.clear();
    if (!old.isEmpty()) {
        Q_EMIT popped(int(old.size()));
        Q_EMIT currentRouteChanged();
    }
    for (auto it = old.rbegin(); it != old.rend(); ++it)
        dispose(*it);
}

} // namespace qorv
