#pragma once

#include "router.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <vector>

namespace qorv {

/// What the packages give the application, each through its one registration function
/// (`registerAccount(AppRegistration &)`, ...) that the application calls in its ordered list:
/// its routes under its package name (the route table puts them in that package's place), the
/// page files other packages show by a shared name (a frame tab, a sheet's body), and the start-up
/// work of its services. A registration only records: nothing of a package runs until the
/// application opens a route, loads a page or installs the services.
class AppRegistration
{
public:
    /// Adds `routes`, in their order, to the routes of `package`.
    void addRoutes(const QString &package, const QList<RouteDef> &routes);
    /// Shares the page file `url` under `name` (a package's exported page name).
    void addPage(const QString &name, const QUrl &url);
    /// Start-up work of a package's services (an interceptor, a view installer), run by
    /// installServices in the order it was added.
    void addService(std::function<void()> install);

    /// The packages that gave routes, in the order they first did.
    [[nodiscard]] const QStringList &packages() const { return m_packages; }
    /// The routes of `package`, in its order; none when it registered none.
    [[nodiscard]] QList<RouteDef> routes(const QString &package) const { return m_routes.value(package); }
    /// The page file shared under `name`; empty while no package shares it (its package is not
    /// built yet).
    [[nodiscard]] QUrl page(const QString &name) const { return m_pages.value(name); }
    /// Every shared page name, in the order given.
    [[nodiscard]] const QStringList &pageNames() const { return m_pageNames; }

    /// Runs the start-up work of every service, in the order it was added.
    void installServices() const;

private:
    QStringList m_packages;
    QHash<QString, QList<RouteDef>> m_routes;
    QStringList m_pageNames;
    QHash<QString, QUrl> m_pages;
    std::vector<std::function<void()>> m_services;
};

} // namespace qorv
