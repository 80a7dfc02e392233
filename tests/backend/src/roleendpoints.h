#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The roles of the owner's stores and the permission tree, behind the token:
///   GET "/api/client/page/role/get-with-paging" (page, size, keyword): the built-in roles
///       (comId 0) and then the token's store's roles, each {id, comId, code, name, permissions},
///       whose name or code holds the keyword (without case or accents); count = the matches;
///   GET "/api/client/page/role/by-id/{id}": one of those roles;
///   GET "/api/client/page/role/permission/get-all": the tree: one group per two-digit area of
///       the permission codes, its children the codes of that area; a code without an area
///       ("17") is a group of its own without children. A group's id is its area as a number, a
///       child's the code as a number; `value` holds the code;
///   POST ".../role/create": {code, id, name, comId, permissions} (id null);
///   PUT ".../role/update": the same with the role's id;
///   PUT ".../role/delete/{id}", no body.
/// The store's roles are the staff endpoints' collection "employee_role" ({id, comId, name}),
/// here with their code and permissions, so a role made here can be given to a member at once.
/// Every write checks the caller's login permissions ("0201" and "0203" to create, "0203" to
/// update, "0204" to delete) and is refused with a Vietnamese reason, changing nothing, without
/// them, as it is for a blank code or name, a code the store already uses, a permission id that is
/// not a node of the tree, a built-in role or another store's, a role still held by a member, and
/// an unknown id.
class RoleEndpoints
{
public:
    /// The built-in roles, shared by every store (read-only).
    static inline const QString builtInCollection = QStringLiteral("role_builtin");
    /// The code and permissions of the seeded store roles.
    static inline const QString detailCollection = QStringLiteral("role_detail");
    static inline const QString listPath = QStringLiteral("/api/client/page/role/get-with-paging");
    static inline const QString treePath = QStringLiteral("/api/client/page/role/permission/get-all");
    static inline const QString createPath = QStringLiteral("/api/client/page/role/create");
    static inline const QString updatePath = QStringLiteral("/api/client/page/role/update");

    static inline const QString noRight = QStringLiteral("Bạn không có quyền thực hiện chức năng này");

    static void add(RouteTable &routes, DemoStore &store);

    /// The permission tree of the store's permission codes.
    [[nodiscard]] static QJsonArray tree(const DemoStore &store);
    /// The node ids of the tree, groups and children alike.
    [[nodiscard]] static QList<qint64> nodeIds(const DemoStore &store);

    /// The node ids the store role `roleId` holds: its own once written here, else the seeded
    /// ones; none for an unknown role.
    [[nodiscard]] static QList<qint64> permissionIdsOf(DemoStore &store, qint64 roleId);
    /// Whether the store role `roleId` was created or changed through these endpoints.
    [[nodiscard]] static bool isWritten(DemoStore &store, qint64 roleId);
    /// The permission codes that the node ids stand for, in the order of the store's codes: a
    /// child is its code, a group without children its own code; a group with children grants
    /// nothing by itself (its ticked children are sent with it).
    [[nodiscard]] static QStringList codesOf(const DemoStore &store, const QList<qint64> &nodeIds);

private:
    static Reply list(DemoStore &store, const Call &call);
    static Reply byId(DemoStore &store, const Call &call);
    static Reply change(DemoStore &store, const Call &call, bool create);
    static Reply remove(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
