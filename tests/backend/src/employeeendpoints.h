#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The owner's staff members (the collection "employee") and the roles each store offers (the
/// collection "employee_role": {id, comId, name}), behind the token:
///   GET "/api/client/page/employee/get-with-paging" (page, size, sort, keyword): the members who
///       belong to the token's store (or to no store yet), in id order, whose name, phone number,
///       e-mail or user name holds the keyword (without case or accents); count = the matches;
///   GET "/api/client/page/employee/by-id/{id}": one member;
///   POST ".../employee/create": {comId, name, username, email, phoneNumber, companies}; the user
///       name is required and unique among the members and the login accounts;
///   PUT ".../employee/update": {id, comId, name, companies, email, phoneNumber}; the user name
///       never changes, whatever the body holds;
///   PUT ".../employee/delete/{id}", no body;
///   GET "/api/client/page/company/get-with-paging" (page, size, keyword): the owner's stores in
///       id order, each with the roles it offers.
/// A member is answered with {id, comId, name, username, email, phoneNumber, companies: [{comId,
/// companyName, isParent, roles: [{roleId, roleName}]}], createTime, updateTime, creator}. A
/// store in a body takes its roles from "roleIds" (else from "roles"); a store left without a
/// role is dropped. Every write checks the caller's login permissions ("0101" and "0103" to
/// create, "0103" to update, "0104" to delete) and is refused with a Vietnamese reason, changing
/// nothing, without them, as it is for a blank name, a taken user name, a store the owner does
/// not have, a role the store does not offer, deleting oneself and an unknown id. A member made
/// here gets a login account of his own (his id, his phone number as user name, the default
/// password) whose stores follow his; the company page lists the caller's own stores only.
class EmployeeEndpoints
{
public:
    static inline const QString employeeCollection = QStringLiteral("employee");
    static inline const QString roleCollection = QStringLiteral("employee_role");
    static inline const QString listPath = QStringLiteral("/api/client/page/employee/get-with-paging");
    static inline const QString createPath = QStringLiteral("/api/client/page/employee/create");
    static inline const QString updatePath = QStringLiteral("/api/client/page/employee/update");
    static inline const QString companiesPath = QStringLiteral("/api/client/page/company/get-with-paging");

    /// The reason of a write the caller's permissions do not allow.
    static inline const QString noRight = QStringLiteral("Bạn không có quyền thực hiện chức năng này");

    static void add(RouteTable &routes, DemoStore &store);

    /// A member as the endpoints answer him (his stores with their names and his roles' names).
    [[nodiscard]] static QJsonObject shape(DemoStore &store, const QJsonObject &member);

    /// Marks a member whose login account was made with him here (his phone number, the default
    /// password): the codes of that login always come from his roles, and it goes with him.
    static inline const QString ownAccountKey = QStringLiteral("ownAccount");
    /// The stored member whose user name is `username` (without case), if any.
    [[nodiscard]] static std::optional<QJsonObject> memberNamed(DemoStore &store, const QString &username);
    /// The ids of the roles `member` (a stored record) holds in the store `comId`.
    [[nodiscard]] static QList<qint64> rolesIn(const QJsonObject &member, qint64 comId);

private:
    static Reply list(DemoStore &store, const Call &call);
    static Reply byId(DemoStore &store, const Call &call);
    static Reply change(DemoStore &store, const Call &call, bool create);
    static Reply remove(DemoStore &store, const Call &call);
    static Reply companies(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
