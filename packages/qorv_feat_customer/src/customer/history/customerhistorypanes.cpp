/*
 * Hands QML the history controller of one customer and takes it back. The registry holds the
 * controller under TabHistoryCtrl, so both methods look there and compare customer ids before they
 * reuse or remove it.
 */
#include "customerhistorypanes.h"

#include "tabhistoryctrlimp.h"

#include "platform/registry/registry.h"
#include "platform/router/routeentry.h"

#include <QJSEngine>

namespace qorv::customer {

CustomerHistoryPanes *CustomerHistoryPanes::create(QQmlEngine *, QJSEngine *)
{
    static CustomerHistoryPanes *panes = new CustomerHistoryPanes(Services::process()); // lives for the run
    // Otherwise the QML engine would own the singleton and delete it, while the static pointer
    // still refers to it.
    QJSEngine::setObjectOwnership(panes, QJSEngine::CppOwnership);
    return panes;
}

QObject *CustomerHistoryPanes::historyController(qint64 customerId, QObject *holder)
{
    Registry &registry = *m_services.registry;
    if (auto *found = registry.find<TabHistoryCtrl>(); found && found->customerId() == customerId)
        return found;
    const auto *entry = qobject_cast<RouteEntry *>(holder);
    const Registry::ScopeId scope = entry ? entry->scope() : Registry::NoScope;
    // The current scope is switched only around the put; left in place, it would catch later
    // registrations that have nothing to do with this screen.
    const Registry::ScopeId previous = registry.currentScope();
    registry.setCurrentScope(scope);
    // Replacing the previous customer's entry closes it.
    TabHistoryCtrl *controller = registry.put<TabHistoryCtrl>(makeShared<TabHistoryCtrlImp>(customerId, m_services));
    registry.setCurrentScope(previous);
    // The holding screen is already shown: a new controller is ready at once.
    if (scope != Registry::NoScope)
        registry.readyScope(scope);
    QJSEngine::setObjectOwnership(controller, QJSEngine::CppOwnership);
    return controller;
}

void CustomerHistoryPanes::release(qint64 customerId)
{
    Registry &registry = *m_services.registry;
    // After customer 7 gave way to customer 8, a late release(7) finds 8 and leaves it alone.
    if (auto *found = registry.find<TabHistoryCtrl>(); found && found->customerId() == customerId)
        registry.remove<TabHistoryCtrl>();
}

} // namespace qorv::customer
