#include "appregistration.h"

#include <QLoggingCategory>

namespace qorv {

Q_LOGGING_CATEGORY(lcRegistration, "qorv.registration")

void AppRegistration::addRoutes(const QString &package, const QList<RouteDef> &routes)
{
    if (!m_routes.contains(package))
        m_packages.append(package);
    m_routes[package].append(routes);
}

void AppRegistration::addPage(const QString &name, const QUrl &url)
{
    // A page name belongs to one package: a second package sharing it is a mistake, and the
    // first file stays so that what shows does not depend on the order of the list.
    if (m_pages.contains(name)) {
        qCWarning(lcRegistration) << "page" << name << "is shared twice; the first file stays";
        return;
    }
    m_pageNames.append(name);
    m_pages.insert(name, url);
}

void AppRegistration::addService(std::function<void()> install)
{
    if (install)
        m_services.push_back(std::move(install));
}

void AppRegistration::installServices() const
{
    for (const auto &install : m_services)
        install();
}

} // namespace qorv
