#pragma once

#include "staffcompany.h"

#include "platform/record/record.h"

namespace qorv::employee {

/// One store of the owner on the page the role picker loads, with the roles it offers.
struct CompanyRespone
{
    qint64 id = 0;
    QString name;
    bool isParent = false;
    QList<RoleStaff> roles;

    friend bool operator==(const CompanyRespone &, const CompanyRespone &) = default;

    static constexpr auto fields()
    {
        using T = CompanyRespone;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("name", &T::name),
            rec::field("isParent", &T::isParent),
            rec::field("roles", &T::roles),
        };
    }
};

} // namespace qorv::employee
