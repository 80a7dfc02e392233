/*
 * Gives QML the controllers of two settings pages when another screen embeds them. Both getters
 * share one helper, which makes the holder's scope current while the controller is looked up or
 * created, then restores the previous scope.
 */
#include "settingpanes.h"

#include "configaccount/controller/configaccountctrlimp.h"
#include "platform/registry/registry.h"
#include "platform/router/routeentry.h"
#include "storeconfig/controller/configctrlimp.h"

#include <QJSEngine>

namespace qorv {

namespace {
template<class Obtain> QObject *obtainIn(QObject *holder, Obtain obtain)
{
    auto &registry = Registry::instance();
    const auto *entry = qobject_cast<RouteEntry *>(holder);
    // A holder that is null or not a RouteEntry casts to null, and the lookup then runs with
    // NoScope.
    const Registry::ScopeId scope = entry ? entry->scope() : Registry::NoScope;
    const auto previous = registry.currentScope();
    registry.setCurrentScope(scope);
    QObject *controller = obtain();
    registry.setCurrentScope(previous);
    // The holding screen is already shown: a new controller is ready at once.
    if (scope != Registry::NoScope)
        registry.readyScope(scope);
    // QML may take ownership of a parentless QObject returned from an invokable and collect it, so
    // ownership is pinned to C++.
    if (controller)
        QJSEngine::setObjectOwnership(controller, QJSEngine::CppOwnership);
    return controller;
}
} // namespace

SettingPanes &SettingPanes::instance()
{
    static SettingPanes *panes = new SettingPanes; // lives for the run; QML shares it
    return *panes;
}

SettingPanes *SettingPanes::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

QObject *SettingPanes::configController(QObject *holder)
{
    return obtainIn(holder, [] { return static_cast<QObject *>(ConfigCtrlImp::obtain()); });
}

QObject *SettingPanes::configAccountController(QObject *holder)
{
    return obtainIn(holder, [] { return static_cast<QObject *>(ConfigAccountCtrlImp::obtain()); });
}

} // namespace qorv
