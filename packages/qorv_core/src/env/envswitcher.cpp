#include "envswitcher.h"

#include "platform/settings/appsettings.h"

namespace qorv {

QString &EnvSwitcher::current()
{
    static QString url = AppSettings::instance().text(QStringLiteral("backend/production"));
    return url;
}

QString EnvSwitcher::baseUrl()
{
    return current();
}

void EnvSwitcher::setBaseUrl(const QString &url)
{
    current() = url;
}

QString EnvSwitcher::urlOf(const QString &env)
{
    return AppSettings::instance().text(QStringLiteral("backend/") + env.toLower());
}

QString EnvSwitcher::currentEnv()
{
    const QString url = current();
    if (url == urlOf(QStringLiteral("Test")))
        return QStringLiteral("Test");
    if (url == urlOf(QStringLiteral("Staging")))
        return QStringLiteral("Staging");
    return QStringLiteral("Production");
}

} // namespace qorv
