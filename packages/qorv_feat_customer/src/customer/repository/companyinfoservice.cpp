#include "companyinfoservice.h"

#include "platform/settings/appsettings.h"

#include <QHostAddress>
#include <QUrl>

namespace qorv::customer {

CompanyInfoService CompanyInfoService::fromSettings(const AppSettings &settings)
{
    return {settings.text(QLatin1String(BaseUrlKey)).trimmed(), settings.text(QLatin1String(AccessValueKey))};
}

QString CompanyInfoService::lookupUrl() const
{
    QString base = baseUrl.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QUrl url(base, QUrl::StrictMode);
    // Only a plain web address: no query or fragment a typed value could be appended after.
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return {};
    // The access value travels in a header: over TLS, or plain only to this machine (the demo's
    // and the tests' stand-in).
    const bool loopback = QHostAddress(url.host()).isLoopback() || url.host() == QLatin1String("localhost");
    if (url.scheme() != QLatin1String("https") && !(url.scheme() == QLatin1String("http") && loopback))
        return {};
    return base + kPath;
}

} // namespace qorv::customer
