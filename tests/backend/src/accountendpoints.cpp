/*
 * Answers the login, owner and device code requests of the back-end from the data in DemoStore.
 * add() binds the routes to handlers that keep no state of their own: what a login leaves behind
 * is the token in the store. authenticate() goes from checking the body through user, password and
 * activation to choosing a store, and loginData() builds the answer. codesOf() decides the
 * permissions both for that answer and for grants(), so a login and a later check follow the same
 * rule.
 */
#include "accountendpoints.h"

#include "employeeendpoints.h"
#include "envelope.h"
#include "requestbody.h"
#include "roleendpoints.h"

#include <QJsonArray>

#include <algorithm>

namespace qorv::backend {

namespace {
const QString kCompanyNotFound = QStringLiteral("Không tìm thấy thông tin công ty của bạn. Vui lòng liên hệ hỗ trợ!");

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}
} // namespace

void AccountEndpoints::add(RouteTable &routes, DemoStore &store, const BackendOptions &options)
{
    // The handlers hold store and options by reference, so both must live as long as the routes.
    routes.add("POST", QStringLiteral("/api/client/common/authenticate"),
        [&store, &options](const Call &call) { return authenticate(store, options, call); });
    routes.add("GET", QStringLiteral("/api/client/common/get-owner-info/{id}"),
        [&store](const Call &call) { return ownerInfo(store, call); });
    routes.add("GET", QStringLiteral("/api/client/common/get-device-code/by-name"),
        [&store](const Call &call) { return deviceCode(store, call); });
}

QJsonObject AccountEndpoints::companyEntry(const DemoCompany &c)
{
    return QJsonObject{
        {"id", c.id},
        {"name", c.name},
        {"phone", c.phone},
        {"address", c.address},
        {"companyOwnerId", c.ownerId},
        {"companyOwnerName", c.ownerName},
        {"companyOwnerAddress", c.ownerAddress},
        {"companyOwnerTaxMachineCode", c.taxMachineCode},
        {"taxCode", c.taxCode},
        {"isParent", c.isParent},
        {"service", c.service},
    };
}

// Chooses between two sources of permission codes. The user's own list applies to an owner, to a
// user without a member record, and to a member whose roles were not written and whose record
// lacks the ownAccountKey flag. Otherwise the codes come from the roles the member has in this
// company, so the same user can hold different codes in different companies.
QStringList AccountEndpoints::codesOf(DemoStore &store, const DemoUser &user, qint64 companyId)
{
    if (user.role == QLatin1String("ROLE_OWNER"))
        return user.permissions;
    const std::optional<QJsonObject> member = EmployeeEndpoints::memberNamed(store, user.username);
    if (!member)
        return user.permissions;
    const QList<qint64> roles = EmployeeEndpoints::rolesIn(*member, companyId);
    // One written role is enough to switch to the roles; from then on the codes of all the
    // member's roles count, not just the written one's.
    const bool fromRoles = member->value(EmployeeEndpoints::ownAccountKey).toBool()
        || std::any_of(roles.begin(), roles.end(), [&store](qint64 id) { return RoleEndpoints::isWritten(store, id); });
    if (!fromRoles)
        return user.permissions;
    QList<qint64> nodes;
    for (qint64 role : roles)
        nodes.append(RoleEndpoints::permissionIdsOf(store, role));
    return RoleEndpoints::codesOf(store, nodes);
}

// Works out the codes anew on each call, so a change to a role counts for sessions already open.
bool AccountEndpoints::grants(DemoStore &store, const Session &session, const QString &code)
{
    const DemoUser *user = store.userById(session.userId);
    return user && codesOf(store, *user, session.companyId).contains(code);
}

// Serves both a finished login, with one company and a token, and the request to choose a store,
// with all the user's companies and an empty token.
QJsonObject AccountEndpoints::loginData(DemoStore &store, const DemoUser &user, const DemoCompany &company,
    const QList<qint64> &companies, const QString &token)
{
    const QStringList codes = codesOf(store, user, company.id);
    QJsonArray entries;
    for (qint64 id : companies) {
        if (const DemoCompany *c = store.company(id))
            entries.append(companyEntry(*c));
    }
    return QJsonObject{
        {"id_token", token},
        {"message", QJsonValue::Null},
        {"fullName", user.fullName},
        {"userName", user.username},
        {"role", user.role},
        {"reason", QJsonValue::Null},
        {"companyName", company.name},
        {"companyId", company.id},
        {"taxCode", company.taxCode},
        {"permissions", codes.join(QLatin1Char(','))},
        {"id", user.id},
        {"companies", entries},
        {"activate", user.activate},
        {"permissionList", QJsonArray::fromStringList(codes)},
        {"isParent", company.isParent},
        {"refId", company.refId ? QJsonValue(*company.refId) : QJsonValue(QJsonValue::Null)},
        {"shiftManagement", company.shiftManagement},
        {"ownerId", company.ownerId},
    };
}

Reply AccountEndpoints::authenticate(DemoStore &store, const BackendOptions &options, const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    RequestBody body(json.toObject());
    const QString username = body.text(QStringLiteral("username")).value_or(QString());
    const QString password = body.text(QStringLiteral("password")).value_or(QString());
    // The application sends a chosen store as a decimal text, the model's own value as a number.
    const std::optional<qint64> companyId = body.integer(QStringLiteral("companyId"));
    // Must come before the values are used: value_or() above has turned a field without a value
    // into an empty text, so only the body still knows of an error.
    if (!body.ok())
        return badRequest(store, call, body.error());

    const DemoUser *user = store.user(username);
    const bool wrongPassword = user && user->password != password;
    if (!user || wrongPassword) {
        // The option picks the form of the refusal: a wrong password gives an envelope with
        // PASSWORD_INVALID, or an HTTP 500 with BAD_CREDENTIALS. In both forms a non-null user
        // means that the password was the problem.
        if (options.loginRefusal == LoginRefusal::Envelope) {
            return Reply::json(user
                    ? Envelope::refused(QStringLiteral("Mật khẩu không chính xác"), QStringLiteral("PASSWORD_INVALID"))
                    : Envelope::refused(QStringLiteral("Tài khoản không tồn tại"), QStringLiteral("USER_NOT_FOUND")));
        }
        return Envelope::httpErrorReply(500,
            user ? QStringLiteral("BAD_CREDENTIALS") : QStringLiteral("USER_NOT_FOUND"), call.request.path,
            store.now());
    }
    // Comes after the password check, so a locked account with a wrong password is reported as a
    // wrong password.
    if (!user->activate) {
        return Reply::json(Envelope::refused(
            QStringLiteral("Tài khoản đã bị khoá hoặc chưa được kích hoạt"), QStringLiteral("ACCOUNT_NOT_ACTIVE")));
    }

    qint64 chosen = 0;
    if (companyId) {
        if (!user->belongsTo(*companyId) || !store.company(*companyId))
            return Reply::json(Envelope::refused(kCompanyNotFound, QStringLiteral("COMPANY_NOT_FOUND")));
        chosen = *companyId;
    } else if (user->companyIds.size() == 1) {
        chosen = user->companyIds.first();
    } else if (user->companyIds.isEmpty()) {
        return Reply::json(Envelope::refused(kCompanyNotFound, QStringLiteral("COMPANY_NOT_FOUND")));
    } else {
        // Several stores and none chosen: status false with the stores to choose from, no token.
        const DemoCompany *own = store.company(user->companyIds.first());
        return Reply::json(Envelope::refused(QStringLiteral("Tài khoản thuộc nhiều cửa hàng, vui lòng chọn cửa hàng"),
            QString(), loginData(store, *user, *own, user->companyIds, QString())));
    }
    const DemoCompany *company = store.company(chosen);
    // Issued after the last possible refusal, so a failed login or an open choice of store leaves
    // no token.
    const QString token = store.issueToken(user->id, chosen);
    return Reply::json(
        Envelope::ok(loginData(store, *user, *company, {chosen}, token), QStringLiteral("Đăng nhập thành công")));
}

Reply AccountEndpoints::ownerInfo(DemoStore &store, const Call &call)
{
    const DemoCompany *company = store.company(call.argId());
    if (!company)
        return Reply::json(Envelope::refused(kCompanyNotFound, QStringLiteral("COMPANY_NOT_FOUND")));
    return Reply::json(Envelope::ok(company->ownerInfo));
}

Reply AccountEndpoints::deviceCode(DemoStore &store, const Call &call)
{
    const RecordedRequest &r = call.request;
    // The first missing parameter is the one named in the answer. Only presence counts here, so an
    // empty value goes on to the search.
    for (const char *key : {"taxCode", "name"}) {
        if (!r.hasQueryItem(QLatin1String(key))) {
            return badRequest(
                store, call, QStringLiteral("Required request parameter '%1' is not present").arg(QLatin1String(key)));
        }
    }
    const QString taxCode = r.queryValue(QStringLiteral("taxCode"));
    const QString name = r.queryValue(QStringLiteral("name"));
    // Both texts must match exactly, including case, and the first match is returned. as_const
    // keeps the loop from detaching a shared Qt container.
    for (const QJsonObject &device : std::as_const(store.devices())) {
        if (device.value(QLatin1String("taxCode")).toString() == taxCode
            && device.value(QLatin1String("name")).toString() == name) {
            return Reply::json(Envelope::ok(QJsonObject{
                {"taxCode", taxCode}, {"name", name}, {"deviceCode", device.value(QLatin1String("deviceCode"))}}));
        }
    }
    // No device of that name for that tax code: a success without data.
    return Reply::json(
        Envelope::ok(QJsonValue(QJsonValue::Undefined), QStringLiteral("Tên thiết bị chưa được đăng ký")));
}

} // namespace qorv::backend
