#pragma once

#include "platform/record/record.h"

namespace qorv::employee {

struct Companies;

/// One role, inside a member's store or inside a store of the owner's store page.
struct RoleStaff
{
    qint64 roleId = 0;
    QString roleName;

    friend bool operator==(const RoleStaff &, const RoleStaff &) = default;

    static constexpr auto fields()
    {
        using T = RoleStaff;
        return std::tuple{
            rec::field("roleId", &T::roleId),
            rec::field("roleName", &T::roleName),
        };
    }
};

/// One store a member belongs to, with the roles he holds there.
struct StaffCompany
{
    qint64 comId = 0;
    QString companyName;
    bool isParent = false;
    QList<RoleStaff> roles;

    friend bool operator==(const StaffCompany &, const StaffCompany &) = default;

    /// The store as a create or edit body carries it: `roleIds` and `roles` in the order of
    /// `roles`.
    [[nodiscard]] Companies toCompaniesRespone() const;

    static constexpr auto fields()
    {
        using T = StaffCompany;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("companyName", &T::companyName),
            rec::field("isParent", &T::isParent),
            rec::field("roles", &T::roles),
        };
    }
};

} // namespace qorv::employee
