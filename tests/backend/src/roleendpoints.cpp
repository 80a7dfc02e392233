/*
 * Lists and looks up the roles a store may see, builds the permission tree, and writes or deletes
 * a store's own roles. Built-in roles and store roles live in separate collections, and a third
 * supplies code and permissions to roles whose record has no code. visibleRoles() merges these
 * into one answer shape, on which listing, lookup, change and removal all rely. The tree is
 * derived from the store's permission codes, and its node ids are the values a role's permissions
 * may hold. A comId of 0 marks a role as built-in, which these endpoints refuse to change or
 * delete.
 */
#include "roleendpoints.h"

#include "accountendpoints.h"
#include "employeeendpoints.h"
#include "envelope.h"
#include "pagequery.h"
#include "textfold.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kComId = QStringLiteral("comId");
const QString kCode = QStringLiteral("code");
const QString kName = QStringLiteral("name");
const QString kPermissions = QStringLiteral("permissions");

/// The name of each area's group in the tree.
QString areaName(int area)
{
    static const QHash<int, QString> names{
        {1, QStringLiteral("Nhân viên")},
        {2, QStringLiteral("Vai trò")},
        {3, QStringLiteral("Khách hàng")},
        {4, QStringLiteral("Nhóm sản phẩm")},
        {5, QStringLiteral("Nhóm topping")},
        {6, QStringLiteral("Sản phẩm")},
        {7, QStringLiteral("Đơn hàng")},
        {8, QStringLiteral("Hóa đơn điện tử")},
        {9, QStringLiteral("Khuyến mại")},
        {10, QStringLiteral("Thẻ thành viên")},
        {11, QStringLiteral("Chính sách thẻ")},
        {12, QStringLiteral("Khu vực chế biến")},
        {13, QStringLiteral("Bếp")},
        {14, QStringLiteral("Bàn")},
        {15, QStringLiteral("Khu vực")},
        {16, QStringLiteral("Đặt bàn")},
        {17, QStringLiteral("Tổng quan")},
        {18, QStringLiteral("Tài khoản hóa đơn điện tử")},
        {19, QStringLiteral("Cấu hình cửa hàng")},
        {20, QStringLiteral("Đơn vị tính")},
        {21, QStringLiteral("Nhà cung cấp")},
        {22, QStringLiteral("Phiếu nhập kho")},
        {23, QStringLiteral("Phiếu xuất kho")},
        {24, QStringLiteral("Thu chi")},
        {25, QStringLiteral("Ca làm việc")},
        {26, QStringLiteral("Máy in")},
        {27, QStringLiteral("Báo cáo")},
        {29, QStringLiteral("Công ty")},
        {30, QStringLiteral("Cấu hình hiển thị")},
    };
    // An area without an entry gets a numbered name padded to two digits: 28, which the table
    // skips, becomes "Nhóm 28", and 0 would become "Nhóm 00".
    return names.value(area, QStringLiteral("Nhóm %1").arg(area, 2, 10, QLatin1Char('0')));
}

/// A permission's label: what the action does, then the group's name.
QString actionName(int action, const QString &group)
{
    static const QStringList verbs{QStringLiteral("Thêm mới"), QStringLiteral("Xem"), QStringLiteral("Cập nhật"),
        QStringLiteral("Xóa"), QStringLiteral("Sắp xếp"), QStringLiteral("Xuất dữ liệu"), QStringLiteral("In")};
    // Actions count from 1 and the list from 0. For the group "Bàn", action 2 gives "Xem bàn" and
    // action 9, which has no verb, gives "Quyền 9 bàn".
    const QString verb
        = action >= 1 && action <= verbs.size() ? verbs.at(action - 1) : QStringLiteral("Quyền %1").arg(action);
    return verb + QLatin1Char(' ') + group.toLower();
}

Reply refused(const QString &message, const QString &code)
{
    return Reply::json(Envelope::refused(message, code));
}

Reply notFound()
{
    return refused(QStringLiteral("Không tìm thấy vai trò"), QStringLiteral("ROLE_NOT_FOUND"));
}

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

// This collection is named by EmployeeEndpoints and is not registered by add() below, so it must
// already be in the store when a role is read or written.
Collection &storeRoles(DemoStore &store)
{
    return *store.collection(EmployeeEndpoints::roleCollection);
}

bool allowed(DemoStore &store, const Call &call, const QString &code)
{
    return AccountEndpoints::grants(store, *call.session, code);
}

/// A role as answered: a store role takes its code and permissions from its own record, else
/// from the seeded details.
QJsonObject shape(DemoStore &store, const QJsonObject &role)
{
    QJsonObject detail = role;
    // The presence of a code decides where the details come from. change() writes code and
    // permissions together, so a role it has saved no longer falls back to the seeded details. The
    // id, comId and name are taken from the role itself in both cases.
    if (!role.contains(kCode)) {
        if (const auto seeded = store.collection(RoleEndpoints::detailCollection)->get(0, role.value(kId).toInteger()))
            detail = *seeded;
    }
    return QJsonObject{
        {"id", role.value(kId).toInteger()},
        {"comId", role.value(kComId).toInteger()},
        {"code", detail.value(kCode).toString()},
        {"name", role.value(kName).toString()},
        {"permissions", detail.value(kPermissions).toArray()},
    };
}

/// The roles the token's store sees: the built-in ones, then its own, each in id order.
QList<QJsonObject> visibleRoles(DemoStore &store, qint64 comId)
{
    const auto byId = [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(kId).toInteger() < b.value(kId).toInteger();
    };
    QList<QJsonObject> builtIn = store.collection(RoleEndpoints::builtInCollection)->records();
    std::sort(builtIn.begin(), builtIn.end(), byId);
    QList<QJsonObject> own;
    // The records are fetched without naming a company, so the comId test is what keeps the roles
    // of other stores out of the answer.
    for (const QJsonObject &r : storeRoles(store).records()) {
        if (r.value(kComId).toInteger() == comId)
            own.append(r);
    }
    std::sort(own.begin(), own.end(), byId);
    QList<QJsonObject> out;
    // std::as_const keeps the range loop from detaching the implicitly shared list.
    for (const QJsonObject &r : std::as_const(builtIn))
        out.append(shape(store, r));
    for (const QJsonObject &r : std::as_const(own))
        out.append(shape(store, r));
    return out;
}

// Searches the merged list, so the id of another store's role gives nullopt just as an unknown id
// does. Were an id in both collections, the built-in role would win because it comes first.
std::optional<QJsonObject> findVisible(DemoStore &store, qint64 comId, qint64 id)
{
    for (const QJsonObject &r : visibleRoles(store, comId)) {
        if (r.value(kId).toInteger() == id)
            return r;
    }
    return std::nullopt;
}

/// Any member holds the role in any store.
bool held(DemoStore &store, qint64 roleId)
{
    for (const QJsonObject &m : store.collection(EmployeeEndpoints::employeeCollection)->records()) {
        for (const QJsonValue &c : m.value(QLatin1String("companies")).toArray()) {
            // The id is compared as a JSON number, so a role id kept as text in roleIds would not
            // match.
            if (c.toObject().value(QLatin1String("roleIds")).toArray().contains(roleId))
                return true;
        }
    }
    return false;
}
} // namespace

// Walks the permission codes once and gathers four-character codes under an open group until the
// area changes. The codes of an area must therefore be adjacent: 0201, 0203, 0301 gives the groups
// 2 and 3, while 0201, 0301, 0203 would give group 2 twice.
QJsonArray RoleEndpoints::tree(const DemoStore &store)
{
    QJsonArray groups;
    QJsonObject group;
    QJsonArray children;
    int groupArea = -1;
    // Finishes the open group, if there is one. The children reach their group only here, so this
    // has to run before another group is started; with no group open it does nothing, so calling
    // it at every boundary is harmless.
    const auto close = [&] {
        if (groupArea < 0)
            return;
        group.insert(QStringLiteral("children"), children);
        groups.append(group);
        children = {};
        groupArea = -1;
    };
    const auto node = [](qint64 id, const QString &text, const QString &value, qint64 parentId) {
        return QJsonObject{{"id", id}, {"text", text}, {"value", value}, {"disabled", false},
            {"checked", QJsonValue(QJsonValue::Null)}, {"collapsed", false}, {"parentId", parentId},
            {"children", QJsonArray()}};
    };
    for (const QString &code : store.permissionCodes()) {
        const int area = code.left(2).toInt();
        if (code.size() != 4) {
            // A code without an action is a group of its own, without children.
            close();
            groups.append(node(code.toInt(), areaName(area), code, 0));
            continue;
        }
        if (area != groupArea) {
            close();
            groupArea = area;
            group = node(area, areaName(area), code.left(2), 0);
        }
        // The code "0203" becomes node 203 under parent 2, labelled by action 3 as "Cập nhật vai
        // trò", and stays whole in value. toInt() reads base 10, so the leading zero changes
        // nothing.
        children.append(node(code.toInt(), actionName(code.mid(2).toInt(), areaName(area)), code, area));
    }
    // The last group is still open when the codes run out and would be lost without this call.
    close();
    return groups;
}

// Lists the ids of groups as well as of their children, so change() accepts a group's id such as 2
// next to 201.
QList<qint64> RoleEndpoints::nodeIds(const DemoStore &store)
{
    QList<qint64> ids;
    for (const QJsonValue &g : tree(store)) {
        ids.append(g.toObject().value(kId).toInteger());
        for (const QJsonValue &c : g.toObject().value(QLatin1String("children")).toArray())
            ids.append(c.toObject().value(kId).toInteger());
    }
    return ids;
}

QList<qint64> RoleEndpoints::permissionIdsOf(DemoStore &store, qint64 roleId)
{
    // Only the store roles are searched, and an id not found there gives an empty list. Going
    // through shape() below lets a role without its own code yield its seeded permissions.
    const std::optional<QJsonObject> role = storeRoles(store).get(0, roleId);
    if (!role)
        return {};
    QList<qint64> ids;
    for (const QJsonValue &v : shape(store, *role).value(kPermissions).toArray())
        ids.append(v.toInteger());
    return ids;
}

bool RoleEndpoints::isWritten(DemoStore &store, qint64 roleId)
{
    const std::optional<QJsonObject> role = storeRoles(store).get(0, roleId);
    // Uses the same mark as shape(): a code in the record means that the role carries its own
    // permissions.
    return role && role->contains(kCode);
}

QStringList RoleEndpoints::codesOf(const DemoStore &store, const QList<qint64> &nodeIds)
{
    QSet<QString> held;
    for (const QJsonValue &g : tree(store)) {
        const QJsonObject group = g.toObject();
        const QJsonArray children = group.value(QLatin1String("children")).toArray();
        // A group's id counts only when the group has no children and so stands for a code itself.
        // With 0201 in the tree, id 2 alone yields nothing, while 201 yields "0201".
        if (children.isEmpty() && nodeIds.contains(group.value(kId).toInteger()))
            held.insert(group.value(QLatin1String("value")).toString());
        for (const QJsonValue &c : children) {
            if (nodeIds.contains(c.toObject().value(kId).toInteger()))
                held.insert(c.toObject().value(QLatin1String("value")).toString());
        }
    }
    QStringList codes;
    // A second pass over the store's codes puts the result in their order, whatever the order of
    // the ids; the set has already merged repeated ids.
    for (const QString &code : store.permissionCodes()) {
        if (held.contains(code))
            codes.append(code);
    }
    return codes;
}

void RoleEndpoints::add(RouteTable &routes, DemoStore &store)
{
    store.addStateCollection(builtInCollection, QStringLiteral(":/backend/data/role_builtin.json"), {kName, kCode});
    store.addStateCollection(detailCollection, QStringLiteral(":/backend/data/role_detail.json"), {kCode});

    routes.add("GET", listPath, [&store](const Call &call) { return list(store, call); });
    routes.add("GET", QStringLiteral("/api/client/page/role/by-id/{id}"),
        [&store](const Call &call) { return byId(store, call); });
    // The tree is answered as one page that holds every group, and its total counts groups, not
    // permissions.
    routes.add("GET", treePath, [&store](const Call &) {
        const QJsonArray groups = tree(store);
        return Reply::json(Envelope::page(groups, groups.size()));
    });
    // Creation and update share one handler, told apart by the last argument.
    routes.add("POST", createPath, [&store](const Call &call) { return change(store, call, true); });
    routes.add("PUT", updatePath, [&store](const Call &call) { return change(store, call, false); });
    routes.add("PUT", QStringLiteral("/api/client/page/role/delete/{id}"),
        [&store](const Call &call) { return remove(store, call); });
}

Reply RoleEndpoints::list(DemoStore &store, const Call &call)
{
    QString error;
    const std::optional<PageQuery> query = PageQuery::fromRequest(call.request, &error);
    // The parser's message is empty when the numbers could be read but are out of range, so the
    // general text stands in for it.
    if (!query || query->page < 0 || query->size <= 0)
        return badRequest(store, call, error.isEmpty() ? QStringLiteral("page and size must be whole numbers") : error);
    // The keyword and the texts searched are folded the same way, and a match in either name or
    // code keeps the role. A blank keyword keeps them all.
    const QString keyword = TextFold::fold(query->keyword.trimmed());
    QList<QJsonObject> kept;
    for (const QJsonObject &r : visibleRoles(store, call.session->companyId)) {
        if (keyword.isEmpty() || TextFold::fold(r.value(kName).toString()).contains(keyword)
            || TextFold::fold(r.value(kCode).toString()).contains(keyword))
            kept.append(r);
    }
    QJsonArray data;
    const qint64 from = query->page * query->size;
    // Page 1 with size 20 starts at index 20 of the filtered list, where built-in roles come
    // before the store's own.
    for (qint64 i = from; i < kept.size() && data.size() < query->size; ++i)
        data.append(kept.at(i));
    return Reply::json(Envelope::page(data, kept.size()));
}

Reply RoleEndpoints::byId(DemoStore &store, const Call &call)
{
    const auto role = findVisible(store, call.session->companyId, call.argId());
    if (!role)
        return notFound();
    return Reply::json(Envelope::ok(*role));
}

// Checks the body, the rights, the store, the role to be changed, the texts, the code's uniqueness
// and the permissions, in that order. Nothing is written until all have passed, so a refused
// request leaves the role as it was.
Reply RoleEndpoints::change(DemoStore &store, const Call &call, bool create)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    const QJsonObject body = json.toObject();
    // Creating needs both 0201 and 0203, while updating needs only 0203.
    if ((create && !allowed(store, call, QStringLiteral("0201"))) || !allowed(store, call, QStringLiteral("0203")))
        return refused(noRight, QStringLiteral("ROLE_NO_RIGHT"));
    const qint64 comId = call.session->companyId;
    // An absent comId reads as 0 and is compared like any other value; it does not stand for the
    // session's store here.
    if (body.value(kComId).toInteger() != comId)
        return refused(QStringLiteral("Cửa hàng không hợp lệ"), QStringLiteral("ROLE_COMPANY_INVALID"));
    std::optional<QJsonObject> current;
    if (!create) {
        current = findVisible(store, comId, body.value(kId).toInteger());
        if (!current)
            return notFound();
        if (current->value(kComId).toInteger() == 0)
            return refused(QStringLiteral("Không thể sửa vai trò mặc định"), QStringLiteral("ROLE_BUILT_IN"));
    }
    const QString code = body.value(kCode).toString().trimmed();
    const QString name = body.value(kName).toString().trimmed();
    if (code.isEmpty())
        return refused(QStringLiteral("Mã vai trò không được để trống"), QStringLiteral("ROLE_CODE_REQUIRED"));
    if (name.isEmpty())
        return refused(QStringLiteral("Tên vai trò không được để trống"), QStringLiteral("ROLE_NAME_REQUIRED"));
    // On an update the role's own id is left out of the comparison, so saving it with an unchanged
    // code is no duplicate. On a creation the 0 leaves out no role with a real id.
    const qint64 exceptId = current ? current->value(kId).toInteger() : 0;
    for (const QJsonObject &r : visibleRoles(store, comId)) {
        // Only the store's own roles are compared, so a code used by a built-in role may be taken
        // again. Folding makes spellings that fold to the same text count as equal.
        if (r.value(kId).toInteger() != exceptId && r.value(kComId).toInteger() == comId
            && TextFold::fold(r.value(kCode).toString().trimmed()) == TextFold::fold(code))
            return refused(QStringLiteral("Mã vai trò đã tồn tại"), QStringLiteral("ROLE_CODE_EXISTED"));
    }
    // An absent list is let through and stored as an empty one, on an update too; null or any
    // other kind is refused.
    if (!body.value(kPermissions).isArray() && !body.value(kPermissions).isUndefined())
        return refused(QStringLiteral("Danh sách quyền không hợp lệ"), QStringLiteral("ROLE_PERMISSION_INVALID"));
    const QList<qint64> known = nodeIds(store);
    QJsonArray permissions;
    for (const QJsonValue &v : body.value(kPermissions).toArray()) {
        // Ids must be JSON numbers found in the tree, so the text "201" is refused even when node
        // 201 exists.
        if (!v.isDouble() || !known.contains(v.toInteger()))
            return refused(QStringLiteral("Quyền %1 không tồn tại").arg(v.toVariant().toString()),
                QStringLiteral("ROLE_PERMISSION_INVALID"));
        // Repeated ids are stored once, in the order first sent: 201, 203, 201 becomes 201, 203.
        if (!permissions.contains(v.toInteger()))
            permissions.append(v.toInteger());
    }
    // The record is built from the checked values alone, so other members of the body are not
    // stored.
    QJsonObject record{{kComId, comId}, {kCode, code}, {kName, name}, {kPermissions, permissions}};
    if (create) {
        storeRoles(store).insert(record);
        return Reply::json(
            Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Thêm mới vai trò thành công")));
    }
    // On this path exceptId is the id of the role found above, which tells update() the record to
    // change.
    record.insert(kId, exceptId);
    storeRoles(store).update(0, record, store.now());
    return Reply::json(
        Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Cập nhật vai trò thành công")));
}

Reply RoleEndpoints::remove(DemoStore &store, const Call &call)
{
    if (!allowed(store, call, QStringLiteral("0204")))
        return refused(noRight, QStringLiteral("ROLE_NO_RIGHT"));
    const qint64 id = call.argId();
    const auto role = findVisible(store, call.session->companyId, id);
    if (!role)
        return notFound();
    // Tested before the use check, so a built-in role is refused as such even when members hold
    // it.
    if (role->value(kComId).toInteger() == 0)
        return refused(QStringLiteral("Không thể xóa vai trò mặc định"), QStringLiteral("ROLE_BUILT_IN"));
    // Removing a role still assigned would leave members with a roleIds entry that leads to no
    // role. The check covers members of every store.
    if (held(store, id))
        return refused(
            QStringLiteral("Vai trò đang được gán cho nhân viên, không thể xóa"), QStringLiteral("ROLE_IN_USE"));
    storeRoles(store).remove(0, id);
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Xóa vai trò thành công")));
}

} // namespace qorv::backend
