/*
 * Turns staff records to and from the back-end's JSON where the field tables alone do not suffice.
 * A member read from an answer has both dates parsed again from the raw JSON, and a member's store
 * is reshaped into the form a create or edit body carries. The toJson methods write a request's
 * fields as JSON text.
 */
#include "companies.h"
#include "companyrequestpaging.h"
#include "staffcompany.h"
#include "staffrequest.h"
#include "staffresponse.h"

#include "platform/record/recordio.h"

#include <QJsonObject>

namespace qorv::employee {

namespace {
// A date-time as ISO-8601 text, with "T" or a space between date and time; none otherwise.
QDateTime readDateTime(const QJsonValue &value)
{
    if (!value.isString())
        return {};
    QString text = value.toString().trimmed();
    // "2024-05-01 08:30:00" has a space at index 10, which becomes "T"; the bare date "2024-05-01"
    // has just 10 characters and stays as it is.
    if (text.size() > 10 && text.at(10) == QLatin1Char(' '))
        text[10] = QLatin1Char('T');
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}
} // namespace

Companies StaffCompany::toCompaniesRespone() const
{
    Companies out;
    out.comId = comId;
    out.companyName = companyName;
    out.isParent = isParent;
    for (const RoleStaff &role : roles) {
        out.roleIds.append(role.roleId);
        out.roles.append(CompaniesRoles{role.roleId, role.roleName});
    }
    return out;
}

bool StaffResponse::afterRead(StaffResponse &staff, const QJsonObject &json, rec::ReadContext &)
{
    staff.createTime = readDateTime(json.value(QStringLiteral("createTime")));
    staff.updateTime = readDateTime(json.value(QStringLiteral("updateTime")));
    // A missing or unreadable date leaves that field invalid but never rejects the member.
    return true;
}

QByteArray CompanyRequest::toJson() const
{
    return rec::toJsonText(*this);
}

QByteArray CreateStaffRequest::toJson() const
{
    return rec::toJsonText(*this);
}

QByteArray EditStaffRequest::toJson() const
{
    return rec::toJsonText(*this);
}

} // namespace qorv::employee
