/*
 * Changes the password of the user behind the bearer token and answers with the data of a login.
 * The handler resolves the session itself, reads the body, looks up the user and company, and then
 * tests the passwords one rule at a time. Malformed requests end as HTTP errors, while a password
 * that breaks a rule ends as a refused envelope with its own code. The user record is written
 * after all the checks have passed.
 */
#include "passwordendpoints.h"

#include "accountendpoints.h"
#include "envelope.h"
#include "requestbody.h"

namespace qorv::backend {

void PasswordEndpoints::add(RouteTable &routes, DemoStore &store)
{
    routes.add("POST", QStringLiteral("/api/client/user/change-password"),
        [&store](const Call &call) { return changePassword(store, call); });
}

Reply PasswordEndpoints::changePassword(DemoStore &store, const Call &call)
{
    // Not under the page paths the stand-in guards for every endpoint, but the user is the token's.
    const Session *session = store.session(call.request.bearerToken());
    if (!session)
        return Envelope::httpErrorReply(401, QStringLiteral("Full authentication is required to access this resource"),
            call.request.path, store.now());
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return Envelope::httpErrorReply(
            400, QStringLiteral("Required request body is missing"), call.request.path, store.now());
    RequestBody body(json.toObject());
    const std::optional<QString> oldPassword = body.text(QStringLiteral("oldPassword"));
    const std::optional<QString> newPassword = body.text(QStringLiteral("newPassword"));
    const std::optional<QString> confirmPassword = body.text(QStringLiteral("confirmPassword"));
    // Read straight from the object so that absent can be told from null: absent or a boolean is
    // accepted below, while an explicit null gives the 400.
    const QJsonValue logoutAll = body.object().value(QLatin1String("isLogoutAll"));
    if (!body.ok())
        return Envelope::httpErrorReply(400, body.error(), call.request.path, store.now());
    if (!oldPassword || !newPassword || !confirmPassword || !(logoutAll.isBool() || logoutAll.isUndefined()))
        return Envelope::httpErrorReply(400,
            QStringLiteral("oldPassword, newPassword and confirmPassword are required"), call.request.path,
            store.now());

    DemoUser *user = store.userById(session->userId);
    const DemoCompany *company = store.company(session->companyId);
    if (!user || !company)
        return Reply::json(
            Envelope::refused(QStringLiteral("changePassword_EXCEPTION_ERROR"), QStringLiteral("EXCEPTION_ERROR")));
    // The first rule broken decides the code. With the right old password, a new "abc" confirmed
    // as "abd" answers CONFIRM_PASSWORD_INVALID, although it is also too short.
    if (*oldPassword != user->password)
        return Reply::json(Envelope::refused(
            QStringLiteral("Mật khẩu hiện tại không chính xác"), QStringLiteral("OLD_PASSWORD_INVALID")));
    if (*newPassword != *confirmPassword)
        return Reply::json(Envelope::refused(QStringLiteral("Mật khẩu xác nhận không trùng khớp với mật khẩu mới"),
            QStringLiteral("CONFIRM_PASSWORD_INVALID")));
    if (*newPassword == *oldPassword)
        return Reply::json(Envelope::refused(
            QStringLiteral("changePassword_PASSWORD_DUPLICATE_CODE"), QStringLiteral("PASSWORD_DUPLICATE_CODE")));
    // QString::size counts UTF-16 units, so a character outside the basic plane counts as two.
    // Both 6 and 50 are accepted.
    if (newPassword->size() < 6 || newPassword->size() > 50)
        return Reply::json(
            Envelope::refused(QStringLiteral("Mật khẩu phải từ 6 đến 50 ký tự"), QStringLiteral("PASSWORD_INVALID")));

    // The answer is built with the token of the current session, so no new session is opened here.
    user->password = *newPassword;
    return Reply::json(Envelope::ok(AccountEndpoints::loginData(store, *user, *company, {company->id}, session->token),
        QStringLiteral("changePassword_SUCCESS")));
}

} // namespace qorv::backend
