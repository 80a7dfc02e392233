#include "companyinfoservice.h"

#include "platform/settings/appsettings.h"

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
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return {};
    return base + kPath;
}

} // namespace qorv::customer
