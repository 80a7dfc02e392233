#pragma once

#include "platform/record/record.h"

namespace qorv {

/// An employee in the shift permission screen.
struct EmployeeModel
{
    static constexpr bool strictListElements = true;

    qint64 id = 0;
    qint64 comId = 0;
    QString name;
    bool havePermission = false;
    /// Derived on reading: the role names of the first entry of "companies" for the employee's own
    /// store; empty when there is none. Not written.
    QStringList roles;

    /// A copy with another permission flag.
    [[nodiscard]] EmployeeModel copyWith(bool permission) const
    {
        EmployeeModel e = *this;
        e.havePermission = permission;
        return e;
    }

    /// The body that sets the permission: {"id", "comId", "havePermission"}.
    [[nodiscard]] QByteArray toJsonUpdatePermission() const;

    static bool afterRead(EmployeeModel &employee, const QJsonObject &o, rec::ReadContext &ctx);

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("id", &EmployeeModel::id).required(),
            rec::field("comId", &EmployeeModel::comId).required(),
            rec::field("name", &EmployeeModel::name).required(),
            rec::field("havePermission", &EmployeeModel::havePermission).required(),
        };
    }
};

} // namespace qorv
