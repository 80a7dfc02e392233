#pragma once

#include "models/employeemodel.h"

namespace qorv::shift {

/// An employee row of the shift permission screen: the name, the role chips and the switch.
struct EmployeeRowView
{
    qint64 id = 0;
    QString name;
    QStringList roles;
    bool havePermission = false;

    [[nodiscard]] static EmployeeRowView of(const EmployeeModel &e)
    {
        return {e.id, e.name, e.roles, e.havePermission};
    }

    static constexpr auto fields()
    {
        using T = EmployeeRowView;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("name", &T::name),
            rec::field("roles", &T::roles),
            rec::field("havePermission", &T::havePermission),
        };
    }
};

} // namespace qorv::shift
