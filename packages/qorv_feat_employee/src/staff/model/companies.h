#pragma once

#include "platform/record/record.h"

namespace qorv::employee {

/// One role of a store inside a create or edit body.
struct CompaniesRoles
{
    qint64 roleId = 0;
    QString roleName;

    friend bool operator==(const CompaniesRoles &, const CompaniesRoles &) = default;

    static constexpr auto fields()
    {
        using T = CompaniesRoles;
        return std::tuple{
            rec::field("roleId", &T::roleId),
            rec::field("roleName", &T::roleName),
        };
    }
};

/// One store inside a create or edit body: its roles twice, as ids and with their names, in the
/// same order.
struct Companies
{
    qint64 comId = 0;
    QString companyName;
    bool isParent = false;
    QList<qint64> roleIds;
    QList<CompaniesRoles> roles;

    friend bool operator==(const Companies &, const Companies &) = default;

    static constexpr auto fields()
    {
        using T = Companies;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("companyName", &T::companyName),
            rec::field("isParent", &T::isParent),
            rec::field("roleIds", &T::roleIds),
            rec::field("roles", &T::roles),
        };
    }
};

} // namespace qorv::employee
