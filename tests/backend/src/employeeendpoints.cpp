/*
 * Serves the employee pages: listing, reading, creating, changing and deleting members, and
 * listing the stores and roles they can be given. Members and roles are kept in two state
 * collections that add() registers before the routes, as the handlers use them without a check. A
 * member stores role ids per store, and shape() resolves these to names when answering. Members
 * and login accounts share one id range, and a member created here gets a login account that
 * follows him through changes and deletion, while seeded accounts stay untouched.
 */
#include "employeeendpoints.h"

#include "accountendpoints.h"
#include "accountseed.h"
#include "envelope.h"
#include "pagequery.h"
#include "textfold.h"

#include <QJsonArray>

#include <algorithm>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kComId = QStringLiteral("comId");
const QString kName = QStringLiteral("name");
const QString kUsername = QStringLiteral("username");
const QString kEmail = QStringLiteral("email");
const QString kPhone = QStringLiteral("phoneNumber");
const QString kCompanies = QStringLiteral("companies");
const QString kRoleIds = QStringLiteral("roleIds");
const QString kRoles = QStringLiteral("roles");
const QString kRoleId = QStringLiteral("roleId");

Reply refused(const QString &message, const QString &code)
{
    return Reply::json(Envelope::refused(message, code));
}

Reply notFound()
{
    return refused(QStringLiteral("Không tìm thấy nhân viên"), QStringLiteral("EMPLOYEE_NOT_FOUND"));
}

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

// Needs add() to have run: the collection is dereferenced without a check, as in roles() below.
Collection &members(DemoStore &store)
{
    return *store.collection(EmployeeEndpoints::employeeCollection);
}

Collection &roles(DemoStore &store)
{
    return *store.collection(EmployeeEndpoints::roleCollection);
}

/// The caller's login holds `code`.
bool allowed(DemoStore &store, const Call &call, const QString &code)
{
    return AccountEndpoints::grants(store, *call.session, code);
}

/// The roles `comId` offers, in id order.
QList<QJsonObject> rolesOf(DemoStore &store, qint64 comId)
{
    QList<QJsonObject> out;
    for (const QJsonObject &r : roles(store).records()) {
        if (r.value(kComId).toInteger() == comId)
            out.append(r);
    }
    // Sorted here so that answers do not depend on the order in which the collection holds its
    // records.
    std::sort(out.begin(), out.end(),
        [](const QJsonObject &a, const QJsonObject &b) { return a.value(kId).toInteger() < b.value(kId).toInteger(); });
    return out;
}

// Renames the stored "id" and "name" to "roleId" and "roleName", the form used inside companies.
QJsonArray roleShapes(const QList<QJsonObject> &list)
{
    QJsonArray out;
    for (const QJsonObject &r : list)
        out.append(QJsonObject{{"roleId", r.value(kId).toInteger()}, {"roleName", r.value(kName).toString()}});
    return out;
}

// A member without any listed store counts as belonging to every store, so he shows in each
// store's list.
bool belongsTo(const QJsonObject &member, qint64 comId)
{
    const QJsonArray list = member.value(kCompanies).toArray();
    if (list.isEmpty())
        return true;
    return std::any_of(list.begin(), list.end(),
        [comId](const QJsonValue &c) { return c.toObject().value(kComId).toInteger() == comId; });
}

QString fold(const QJsonObject &o, const QString &key)
{
    return TextFold::fold(o.value(key).toString());
}

/// The user name is taken by another member or by a login account.
bool usernameTaken(DemoStore &store, const QString &username, qint64 exceptId)
{
    // Names are compared without case or outer blanks, so " An " collides with "an". Both lists
    // are searched because a seeded login account need not have a member beside it. An `exceptId`
    // of 0 leaves nobody out, as new ids start at 1.
    const QString folded = username.trimmed().toLower();
    for (const QJsonObject &m : members(store).records()) {
        if (m.value(kId).toInteger() != exceptId && m.value(kUsername).toString().trimmed().toLower() == folded)
            return true;
    }
    for (const DemoUser &u : store.users()) {
        if (u.id != exceptId && u.username.trimmed().toLower() == folded)
            return true;
    }
    return false;
}

/// The body's stores as kept: {comId, roleIds}; a store without a role is dropped. Nothing, with
/// `reason` set, when a store or a role is not the owner's.
std::optional<QJsonArray> keptCompanies(DemoStore &store, const QJsonValue &value, QString *reason)
{
    QJsonArray out;
    // Missing and null are accepted as an empty list, which belongsTo() reads as every store.
    if (value.isUndefined() || value.isNull())
        return out;
    if (!value.isArray()) {
        *reason = QStringLiteral("Danh sách cửa hàng không hợp lệ");
        return std::nullopt;
    }
    for (const QJsonValue &v : value.toArray()) {
        const QJsonObject c = v.toObject();
        const qint64 comId = c.value(kComId).toInteger();
        if (!store.company(comId)) {
            *reason = QStringLiteral("Cửa hàng %1 không tồn tại").arg(comId);
            return std::nullopt;
        }
        QList<qint64> ids;
        // Takes role ids either as "roleIds": [3, 5] or as "roles": [{"roleId": 3}, {"roleId":
        // 5}]. The second is the form shape() answers with, so a client can send back what it
        // received; "roleIds" wins when both are there.
        if (c.value(kRoleIds).isArray()) {
            for (const QJsonValue &id : c.value(kRoleIds).toArray())
                ids.append(id.toInteger());
        } else {
            for (const QJsonValue &r : c.value(kRoles).toArray())
                ids.append(r.toObject().value(kRoleId).toInteger());
        }
        const QList<QJsonObject> offered = rolesOf(store, comId);
        QJsonArray kept;
        // A single role the store does not offer refuses the whole body, while a repeated one is
        // merely skipped: [3, 3, 5] is kept as [3, 5].
        for (qint64 id : std::as_const(ids)) {
            const bool known = std::any_of(
                offered.begin(), offered.end(), [id](const QJsonObject &r) { return r.value(kId).toInteger() == id; });
            if (!known) {
                *reason = QStringLiteral("Chức vụ %1 không thuộc cửa hàng này").arg(id);
                return std::nullopt;
            }
            if (!kept.contains(id))
                kept.append(id);
        }
        if (!kept.isEmpty())
            out.append(QJsonObject{{kComId, comId}, {kRoleIds, kept}});
    }
    return out;
}

/// An id no member and no login account has: a member's login account has his id.
qint64 nextMemberId(DemoStore &store)
{
    // Looks at both lists because either may hold the higher id: with members up to 7 and accounts
    // up to 9 the result is 10. With both empty it is 1.
    qint64 last = 0;
    for (const QJsonObject &m : members(store).records())
        last = std::max(last, m.value(kId).toInteger());
    for (const DemoUser &u : std::as_const(store.users()))
        last = std::max(last, u.id);
    return last + 1;
}

/// Keeps the login account of a member made here in step with him: his name and his stores. The
/// seeded accounts are left as they are.
void syncAccount(DemoStore &store, const QJsonObject &member)
{
    // The mark is set by change() on creation and by nothing else here, which keeps seeded
    // accounts out of reach.
    if (!member.value(EmployeeEndpoints::ownAccountKey).toBool())
        return;
    const qint64 id = member.value(kId).toInteger();
    DemoUser *user = store.userById(id);
    if (!user) {
        DemoUser made;
        made.id = id;
        made.username = member.value(kUsername).toString();
        // The password the back-end "sends to his telephone"; the application has him change it.
        made.password = AccountSeed::demo().defaultPassword;
        made.role = QStringLiteral("ROLE_STAFF");
        store.users().append(made);
        // Taken after the append, since growing the list may move its elements.
        user = &store.users().last();
    }
    user->fullName = member.value(kName).toString();
    // Rebuilt from scratch so that a store taken from the member also leaves his login; the order
    // follows the member's list.
    user->companyIds.clear();
    for (const QJsonValue &c : member.value(kCompanies).toArray())
        user->companyIds.append(c.toObject().value(kComId).toInteger());
}

/// A page of `list` as the query asks.
QJsonArray pageOf(const QList<QJsonObject> &list, const PageQuery &query)
{
    QJsonArray data;
    // Pages count from 0: page 2 of size 20 starts at index 40. A page past the end comes back
    // empty, and the i >= 0 test keeps a negative start from being used as an index.
    const qint64 from = query.page * query.size;
    for (qint64 i = from; i >= 0 && i < list.size() && data.size() < query.size; ++i)
        data.append(list.at(i));
    return data;
}
} // namespace

void EmployeeEndpoints::add(RouteTable &routes, DemoStore &store)
{
    // These must come before the routes can be called. The four keys are the same fields list()
    // searches in its own code, so a change to one calls for a look at the other.
    store.addStateCollection(
        employeeCollection, QStringLiteral(":/backend/data/employees.json"), {kName, kPhone, kEmail, kUsername});
    store.addStateCollection(roleCollection, QStringLiteral(":/backend/data/employee_roles.json"), {kName});

    routes.add("GET", listPath, [&store](const Call &call) { return list(store, call); });
    routes.add("GET", QStringLiteral("/api/client/page/employee/by-id/{id}"),
        [&store](const Call &call) { return byId(store, call); });
    // Creation and update share change(); the flag selects the extra checks and the way the record
    // is stored.
    routes.add("POST", createPath, [&store](const Call &call) { return change(store, call, true); });
    routes.add("PUT", updatePath, [&store](const Call &call) { return change(store, call, false); });
    routes.add("PUT", QStringLiteral("/api/client/page/employee/delete/{id}"),
        [&store](const Call &call) { return remove(store, call); });
    routes.add("GET", companiesPath, [&store](const Call &call) { return companies(store, call); });
}

// Returns a copy, matched without regard to case or outer blanks. A blank name finds nobody;
// otherwise it would match a member who has no user name. Unlike the handlers, this copes with the
// collection not being registered yet.
std::optional<QJsonObject> EmployeeEndpoints::memberNamed(DemoStore &store, const QString &username)
{
    Collection *all = store.collection(employeeCollection);
    if (!all || username.trimmed().isEmpty())
        return std::nullopt;
    const QString folded = username.trimmed().toLower();
    for (const QJsonObject &m : all->records()) {
        if (m.value(kUsername).toString().trimmed().toLower() == folded)
            return m;
    }
    return std::nullopt;
}

// Gives nothing for a member without listed stores, although belongsTo() counts him in everywhere:
// roles have to be granted store by store.
QList<qint64> EmployeeEndpoints::rolesIn(const QJsonObject &member, qint64 comId)
{
    QList<qint64> ids;
    for (const QJsonValue &v : member.value(kCompanies).toArray()) {
        const QJsonObject c = v.toObject();
        if (c.value(kComId).toInteger() != comId)
            continue;
        for (const QJsonValue &id : c.value(kRoleIds).toArray())
            ids.append(id.toInteger());
    }
    return ids;
}

// Builds the answer from the stored member, looking up store names and roles afresh so that
// renames show at once. The ownAccountKey mark is left out of the answer.
QJsonObject EmployeeEndpoints::shape(DemoStore &store, const QJsonObject &member)
{
    QJsonArray companies;
    for (const QJsonValue &v : member.value(kCompanies).toArray()) {
        const QJsonObject c = v.toObject();
        const qint64 comId = c.value(kComId).toInteger();
        const DemoCompany *company = store.company(comId);
        QList<QJsonObject> held;
        const QList<QJsonObject> offered = rolesOf(store, comId);
        for (const QJsonValue &id : c.value(kRoleIds).toArray()) {
            const auto at = std::find_if(offered.begin(), offered.end(),
                [&id](const QJsonObject &r) { return r.value(kId).toInteger() == id.toInteger(); });
            // A role id the store no longer offers is passed over; the stored member keeps it.
            if (at != offered.end())
                held.append(*at);
        }
        // An unknown store still appears, with an empty name and isParent false.
        companies.append(QJsonObject{{"comId", comId}, {"companyName", company ? company->name : QString()},
            {"isParent", company && company->isParent}, {"roles", roleShapes(held)}});
    }
    return QJsonObject{
        {"id", member.value(kId).toInteger()},
        {"comId", member.value(kComId).toInteger()},
        {"name", member.value(kName).toString()},
        {"username", member.value(kUsername).toString()},
        {"email", member.value(kEmail).toString()},
        {"phoneNumber", member.value(kPhone).toString()},
        {"companies", companies},
        {"createTime", member.value(QLatin1String("createTime"))},
        {"updateTime", member.value(QLatin1String("updateTime"))},
        {"creator", member.value(QLatin1String("creator")).toInteger()},
    };
}

Reply EmployeeEndpoints::list(DemoStore &store, const Call &call)
{
    QString error;
    const std::optional<PageQuery> query = PageQuery::fromRequest(call.request, &error);
    // The bounds are tested here, after parsing. When they fail the parser has left no message,
    // hence the general text.
    if (!query || query->page < 0 || query->size <= 0)
        return badRequest(store, call, error.isEmpty() ? QStringLiteral("page and size must be whole numbers") : error);
    const qint64 comId = call.session->companyId;
    const QString keyword = TextFold::fold(query->keyword.trimmed());
    QList<QJsonObject> kept;
    QList<QJsonObject> all = members(store).records();
    std::sort(all.begin(), all.end(),
        [](const QJsonObject &a, const QJsonObject &b) { return a.value(kId).toInteger() < b.value(kId).toInteger(); });
    for (const QJsonObject &m : std::as_const(all)) {
        if (!belongsTo(m, comId))
            continue;
        // The keyword and the fields go through the same folding, so they compare on equal terms.
        // An empty keyword matches everybody.
        const bool matches = keyword.isEmpty() || fold(m, kName).contains(keyword) || fold(m, kPhone).contains(keyword)
            || fold(m, kEmail).contains(keyword) || fold(m, kUsername).contains(keyword);
        if (matches)
            kept.append(shape(store, m));
    }
    // The total is the number of matches before paging, which the client needs to work out how
    // many pages there are.
    return Reply::json(Envelope::page(pageOf(kept, *query), kept.size()));
}

Reply EmployeeEndpoints::byId(DemoStore &store, const Call &call)
{
    const std::optional<QJsonObject> member = members(store).get(0, call.argId());
    if (!member)
        return notFound();
    return Reply::json(Envelope::ok(shape(store, *member)));
}

// The checks run from body and rights through existence to the single fields, and nothing is
// stored until all have passed. An update leaves the user name as it is, so the login account's
// name never has to follow.
Reply EmployeeEndpoints::change(DemoStore &store, const Call &call, bool create)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    const QJsonObject body = json.toObject();
    // Creating takes both 0101 and 0103; updating takes 0103 alone.
    if ((create && !allowed(store, call, QStringLiteral("0101"))) || !allowed(store, call, QStringLiteral("0103")))
        return refused(noRight, QStringLiteral("EMPLOYEE_NO_RIGHT"));
    // Stays empty when creating; an update returns early unless it is filled, which is what allows
    // it to be dereferenced further down.
    std::optional<QJsonObject> current;
    if (!create) {
        current = members(store).get(0, body.value(kId).toInteger());
        if (!current)
            return notFound();
    }
    const QString name = body.value(kName).toString().trimmed();
    if (name.isEmpty())
        return refused(QStringLiteral("Tên nhân viên không được để trống"), QStringLiteral("EMPLOYEE_NAME_REQUIRED"));
    // On update a user name in the body is ignored in favour of the stored one.
    const QString username = create ? body.value(kUsername).toString().trimmed() : current->value(kUsername).toString();
    if (create && username.isEmpty())
        return refused(
            QStringLiteral("Tên đăng nhập không được để trống"), QStringLiteral("EMPLOYEE_USERNAME_REQUIRED"));
    if (create && usernameTaken(store, username, 0))
        return refused(QStringLiteral("Tên đăng nhập đã tồn tại"), QStringLiteral("EMPLOYEE_USERNAME_EXISTED"));
    QString reason;
    const std::optional<QJsonArray> companies = keptCompanies(store, body.value(kCompanies), &reason);
    if (!companies)
        return refused(reason, QStringLiteral("EMPLOYEE_COMPANY_INVALID"));
    const QString now = Collection::timeText(store.now());
    QJsonObject record{{kName, name}, {kUsername, username}, {kEmail, body.value(kEmail).toString().trimmed()},
        {kPhone, body.value(kPhone).toString().trimmed()}, {kCompanies, *companies}, {"updateTime", now}};
    if (create) {
        // The id is chosen before the insert and becomes the login account's id as well, which is
        // how syncAccount() finds the account again.
        record.insert(kId, nextMemberId(store));
        record.insert(QStringLiteral("createTime"), now);
        record.insert(QStringLiteral("creator"), call.session->userId);
        // He logs in with his phone number; the codes of that login are those of his roles.
        record.insert(ownAccountKey, true);
        syncAccount(store, members(store).insert(record));
        return Reply::json(
            Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Thêm nhân viên thành công")));
    }
    record.insert(kId, current->value(kId));
    // syncAccount() gets what update() returned and not `record`, because `record` carries no
    // ownAccountKey mark on this path.
    if (const std::optional<QJsonObject> changed = members(store).update(0, record, store.now()))
        syncAccount(store, *changed);
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Cập nhật thành công")));
}

Reply EmployeeEndpoints::remove(DemoStore &store, const Call &call)
{
    if (!allowed(store, call, QStringLiteral("0104")))
        return refused(noRight, QStringLiteral("EMPLOYEE_NO_RIGHT"));
    const qint64 id = call.argId();
    // Existence comes before the self check, so an id without a member is reported as not found
    // even when it is the caller's own.
    if (!members(store).get(0, id))
        return notFound();
    // Comparing a member id with a user id works because a member and his login account have the
    // same id.
    if (id == call.session->userId)
        return refused(QStringLiteral("Không thể xóa chính mình"), QStringLiteral("EMPLOYEE_DELETE_SELF"));
    const std::optional<QJsonObject> removed = members(store).remove(0, id);
    // A login account made with the member goes with him: he can no longer enter the store.
    if (removed && removed->value(ownAccountKey).toBool())
        store.users().removeIf([id](const DemoUser &u) { return u.id == id; });
    return Reply::json(Envelope::done(QJsonValue(QJsonValue::Undefined), QStringLiteral("Xóa nhân viên thành công")));
}

// Lists stores with the roles each offers, in the form keptCompanies() accepts back role ids from.
Reply EmployeeEndpoints::companies(DemoStore &store, const Call &call)
{
    QString error;
    const std::optional<PageQuery> query = PageQuery::fromRequest(call.request, &error);
    if (!query || query->page < 0 || query->size <= 0)
        return badRequest(store, call, error.isEmpty() ? QStringLiteral("page and size must be whole numbers") : error);
    const QString keyword = TextFold::fold(query->keyword.trimmed());
    // The caller's own stores: another owner's store is never offered.
    const DemoUser *caller = store.userById(call.session->userId);
    QList<DemoCompany> owned;
    // A session whose user is gone gets an empty page. DemoUser::belongsTo() treats an empty store
    // list as no store, the opposite of the member check above.
    for (const DemoCompany &c : std::as_const(store.companies())) {
        if (caller && caller->belongsTo(c.id))
            owned.append(c);
    }
    std::sort(owned.begin(), owned.end(), [](const DemoCompany &a, const DemoCompany &b) { return a.id < b.id; });
    QList<QJsonObject> kept;
    for (const DemoCompany &c : std::as_const(owned)) {
        // The keyword is matched against the store's name alone, folded on both sides.
        if (!keyword.isEmpty() && !TextFold::fold(c.name).contains(keyword))
            continue;
        kept.append(QJsonObject{
            {"id", c.id}, {"name", c.name}, {"isParent", c.isParent}, {"roles", roleShapes(rolesOf(store, c.id))}});
    }
    return Reply::json(Envelope::page(pageOf(kept, *query), kept.size()));
}

} // namespace qorv::backend
