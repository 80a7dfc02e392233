#pragma once

#include <QString>

namespace qorv {
class AppSettings;
}

namespace qorv::customer {

/// Where the outside company-information service is and the access value it wants: both are
/// installation settings ("companyInfo/baseUrl", "companyInfo/accessValue"), never in the
/// source. Without an address no lookup is sent.
struct CompanyInfoService
{
    QString baseUrl;
    QString accessValue;

    static constexpr const char *BaseUrlKey = "companyInfo/baseUrl";
    static constexpr const char *AccessValueKey = "companyInfo/accessValue";
    static inline const QString kPath = QStringLiteral("/api/company/info");

    /// The service as the installation's settings give it.
    static CompanyInfoService fromSettings(const AppSettings &settings);

    /// The address of the lookup: the base address without a trailing "/", then the path; empty
    /// when the base address is not a plain https address (http only to this machine), so the
    /// access value never crosses a network in the clear.
    [[nodiscard]] QString lookupUrl() const;
};

} // namespace qorv::customer
