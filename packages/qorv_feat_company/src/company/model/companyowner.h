#pragma once

#include "company.h"

namespace qorv::company {

/// One owner company with its stores.
struct CompanyOwner
{
    qint64 id = 0;
    /// Shown after "Công ty chủ: ".
    QString name;
    /// Shown after "Mã số thuế: ".
    QString taxCode;
    QString ownerName;
    /// Its stores; absent or null reads as none. Never written.
    QList<Company> companies;

    friend bool operator==(const CompanyOwner &, const CompanyOwner &) = default;

    static constexpr auto fields()
    {
        using T = CompanyOwner;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("name", &T::name),
            rec::field("taxCode", &T::taxCode),
            rec::field("ownerName", &T::ownerName),
            rec::field("companies", &T::companies).readOnly(),
        };
    }

    [[nodiscard]] QByteArray toJson() const;
};

} // namespace qorv::company
