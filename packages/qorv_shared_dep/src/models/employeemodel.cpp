/*
 * Builds the JSON body for a permission change and derives an employee's role names from the raw
 * "companies" list. The body goes through a small record of its own, so the name and roles stay
 * out of it. afterRead compares entries with the employee's comId, so that field must be filled
 * before it runs.
 */
#include "employeemodel.h"

#include "platform/record/recordio.h"

namespace qorv {

namespace {

struct PermissionUpdate
{
    qint64 id = 0;
    qint64 comId = 0;
    bool havePermission = false;
    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("id", &PermissionUpdate::id),
            rec::field("comId", &PermissionUpdate::comId),
            rec::field("havePermission", &PermissionUpdate::havePermission),
        };
    }
};

struct Role
{
    QString roleName;
    static constexpr auto fields() { return std::tuple{rec::field("roleName", &Role::roleName).required()}; }
};

struct CompanyRoles
{
    static constexpr bool strictListElements = true;
    QList<Role> roles;
    static constexpr auto fields() { return std::tuple{rec::field("roles", &CompanyRoles::roles).required()}; }
};

// Adds the failing spot to the path only while the failure is recorded, then restores it for the
// caller.
bool failAt(rec::ReadContext &ctx, const QString &where, const QString &what)
{
    ctx.path.append(where);
    ctx.fail(what);
    ctx.path.removeLast();
    return false;
}

} // namespace

QByteArray EmployeeModel::toJsonUpdatePermission() const
{
    return rec::toJsonText(PermissionUpdate{id, comId, havePermission});
}

bool EmployeeModel::afterRead(EmployeeModel &employee, const QJsonObject &o, rec::ReadContext &ctx)
{
    const QJsonValue companies = o.value(QLatin1String("companies"));
    // A missing key fails here too, while an empty list passes and leaves the roles as they were.
    if (!companies.isArray())
        return failAt(ctx, QStringLiteral("companies"), QStringLiteral("expected a list"));
    const QJsonArray list = companies.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString where = QStringLiteral("companies.[%1]").arg(i);
        if (!list.at(i).isObject())
            return failAt(ctx, where, QStringLiteral("expected an object"));
        const QJsonObject entry = list.at(i).toObject();
        const QJsonValue comId = entry.value(QLatin1String("comId"));
        // The double test rejects fractions such as 7.5; the integer test separates large ids that
        // round to the same double.
        if (!comId.isDouble() || comId.toDouble() != double(employee.comId) || comId.toInteger() != employee.comId)
            continue;
        // Only the entry of the employee's own store is read.
        ctx.path.append(where);
        CompanyRoles roles;
        const bool ok = rec::readRecord(entry, roles, ctx);
        // Removed before the result is checked, so the path is balanced on failure too.
        ctx.path.removeLast();
        if (!ok)
            return false;
        // Reached only after a successful read, so a bad entry leaves the old roles in place.
        employee.roles.clear();
        for (const Role &r : roles.roles)
            employee.roles.append(r.roleName);
        // The first match ends the search; later entries are not even checked for being objects.
        return true;
    }
    return true;
}

} // namespace qorv
