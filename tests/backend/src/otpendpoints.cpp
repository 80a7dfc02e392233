/*
 * Handles sign-up and password reset with a one-time code, and lets an account log in by its
 * telephone or e-mail. No code is generated or remembered: the send handlers only check the
 * account data, and the later steps compare with the fixed code in AccountSeed. Malformed bodies
 * get a 400 reply, while business refusals go out as ordinary JSON envelopes with a reason code.
 * Only createAccount and changePassword alter the store, and they do so after their last check.
 * The login route must already be in the table when add runs, since add wraps its handler.
 */
#include "otpendpoints.h"

#include "accountseed.h"
#include "envelope.h"
#include "requestbody.h"

#include <QJsonDocument>

#include <algorithm>

namespace qorv::backend {

namespace {
const QString kAuthenticate = QStringLiteral("/api/client/common/authenticate");
const QString kCodeSent = QStringLiteral("Mã xác thực đã được gửi");
const QString kWrongOtp = QStringLiteral("Mã xác thực không chính xác");
const QString kNoUser = QStringLiteral("Tài khoản không tồn tại");

Reply badRequest(DemoStore &store, const Call &call, const QString &message)
{
    return Envelope::httpErrorReply(400, message, call.request.path, store.now());
}

// Gives nullopt for anything but a JSON object, which the callers turn into a 400. They keep the
// result mutable, because they read the fields first and then ask the same RequestBody through
// ok() whether the reads went well.
std::optional<RequestBody> bodyOf(const Call &call)
{
    const QJsonValue json = call.request.json();
    if (!json.isObject())
        return std::nullopt;
    return RequestBody(json.toObject());
}

/// Whether a telephone number already names an account, as a user name or a contact.
bool phoneTaken(DemoStore &store, const QString &phone)
{
    return AccountSeed::demo().userOf(store, phone) != nullptr;
}

bool taxCodeTaken(DemoStore &store, const QString &taxCode)
{
    // An empty code never counts as taken; otherwise one store without a tax code would block the
    // sign-up of every other store without one.
    if (taxCode.isEmpty())
        return false;
    return std::any_of(store.companies().cbegin(), store.companies().cend(),
        [&taxCode](const DemoCompany &c) { return c.taxCode == taxCode; });
}

/// The time slots a reset digest may name: the current one and the one before, so a request made
/// at the very end of a slot is still accepted.
QList<qint64> acceptedSlots(const DemoStore &store)
{
    // Integer division numbers the slots. If timeSlotMs were 60000, the moment 120500 ms would lie
    // in slot 2, and slots 2 and 1 would be accepted.
    const qint64 slot = store.now().toMSecsSinceEpoch() / AccountSeed::demo().timeSlotMs;
    return {slot, slot - 1};
}
} // namespace

void OtpEndpoints::add(RouteTable &routes, DemoStore &store)
{
    routes.add("POST", QStringLiteral("/api/client/common/register/otp/send"),
        [&store](const Call &call) { return sendRegisterOtp(store, call); });
    // Both check routes share checkOtp; the flag tells whether the account may be missing
    // (sign-up) or must exist (reset).
    routes.add("POST", QStringLiteral("/api/client/common/register/otp/check"),
        [&store](const Call &call) { return checkOtp(store, call, true); });
    routes.add("POST", QStringLiteral("/api/client/common/register"),
        [&store](const Call &call) { return createAccount(store, call); });
    routes.add("POST", QStringLiteral("/api/client/common/forgot-password"),
        [&store](const Call &call) { return forgotPassword(store, call); });
    routes.add("POST", QStringLiteral("/api/p/client/page/otp/check-otp"),
        [&store](const Call &call) { return checkOtp(store, call, false); });
    routes.add("POST", QStringLiteral("/api/p/client/user/change-password-otp"),
        [&store](const Call &call) { return changePassword(store, call); });
    acceptContactsAtLogin(routes, store);
}

// Puts a wrapper in front of the existing login handler. It translates a contact into the user
// name and leaves everything else about logging in, including refusals, to that handler.
void OtpEndpoints::acceptContactsAtLogin(RouteTable &routes, DemoStore &store)
{
    const RouteTable::Match built = routes.match("POST", kAuthenticate);
    // Without a login route there is nothing to wrap, and the function returns without a sign; a
    // caller that adds the route afterwards gets a login by user name only.
    if (built.outcome != RouteTable::Outcome::Found)
        return;
    // Copied, then captured by value, so the wrapper keeps a working handler whatever the table
    // does with the earlier entry when the same path is added again.
    const Handler authenticate = *built.handler;
    routes.add("POST", kAuthenticate, [authenticate, &store](const Call &call) {
        QJsonObject body = call.request.jsonObject();
        const QString account = body.value(QLatin1String("username")).toString();
        // An exact user name wins over a contact, so a name that is also another user's telephone
        // still logs in its own user. For a known name or an unknown account `user` is null, and
        // the request goes on unchanged.
        const DemoUser *user = store.user(account) ? nullptr : AccountSeed::demo().userOf(store, account);
        if (!user)
            return authenticate(call);
        // The account named by its telephone or e-mail logs in as its user.
        body.insert(QStringLiteral("username"), user->username);
        // The incoming call is const, so the new body goes into a copy of the request. Only
        // "username" differs; the password and any other keys are carried over. The copy lives
        // until the handler returns.
        RecordedRequest named = call.request;
        named.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
        return authenticate(Call{named, call.args, call.session});
    });
}

Reply OtpEndpoints::sendRegisterOtp(DemoStore &store, const Call &call)
{
    auto body = bodyOf(call);
    if (!body)
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    const QString taxCode = body->text(QStringLiteral("companyTaxCode")).value_or(QString()).trimmed();
    // The value is not used; the field is read so that its check counts in ok() below.
    body->text(QStringLiteral("email"));
    const QString phone = body->text(QStringLiteral("phoneNumber")).value_or(QString()).trimmed();
    if (!body->ok())
        return badRequest(store, call, body->error());
    if (phone.isEmpty())
        return Reply::json(
            Envelope::refused(QStringLiteral("Số điện thoại không được để trống"), QStringLiteral("PHONE_REQUIRED")));
    // The telephone is checked before the tax code, so a request that clashes on both gets
    // PHONE_EXISTED.
    if (phoneTaken(store, phone))
        return Reply::json(
            Envelope::refused(QStringLiteral("Số điện thoại đã được đăng ký"), QStringLiteral("PHONE_EXISTED")));
    if (taxCodeTaken(store, taxCode))
        return Reply::json(
            Envelope::refused(QStringLiteral("Mã số thuế đã được đăng ký"), QStringLiteral("TAX_CODE_EXISTED")));
    return Reply::json(Envelope::ok(QJsonValue(QJsonValue::Undefined), kCodeSent));
}

// Changes nothing in the store and leaves no mark of a passed check, which is why changePassword
// compares the code again.
Reply OtpEndpoints::checkOtp(DemoStore &store, const Call &call, bool registering)
{
    auto body = bodyOf(call);
    if (!body)
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    const QString account = body->text(QStringLiteral("username")).value_or(QString()).trimmed();
    const QString otp = body->text(QStringLiteral("otp")).value_or(QString());
    if (!body->ok())
        return badRequest(store, call, body->error());
    // A sign-up checks the code sent to a telephone number that has no account yet; a reset, the
    // code sent to an existing account.
    if (!registering && !AccountSeed::demo().userOf(store, account))
        return Reply::json(Envelope::refused(kNoUser, QStringLiteral("USER_NOT_FOUND")));
    // In a sign-up an empty account gets this far and is answered as a wrong code. The code is
    // compared as sent, so blanks around it make it fail.
    if (account.isEmpty() || otp != AccountSeed::demo().otpCode)
        return Reply::json(Envelope::refused(kWrongOtp, QStringLiteral("OTP_INVALID")));
    return Reply::json(Envelope::ok(QJsonValue(QJsonValue::Undefined), QStringLiteral("Xác thực thành công")));
}

// Checks the digest, the required fields and the user name in that order, then builds a store and
// its owner and appends both.
Reply OtpEndpoints::createAccount(DemoStore &store, const Call &call)
{
    auto body = bodyOf(call);
    if (!body)
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    const QString companyName = body->text(QStringLiteral("companyName")).value_or(QString()).trimmed();
    // The tax code and user name are not trimmed, unlike the two names around them: the digest
    // below covers them exactly as sent, and trimming would make a valid one fail.
    const QString taxCode = body->text(QStringLiteral("companyTaxCode")).value_or(QString());
    const QString fullName = body->text(QStringLiteral("fullName")).value_or(QString()).trimmed();
    const QString username = body->text(QStringLiteral("username")).value_or(QString());
    body->text(QStringLiteral("email"));
    const QString phone = body->text(QStringLiteral("phoneNumber")).value_or(QString());
    const QString hashCode = body->text(QStringLiteral("hashCode")).value_or(QString());
    if (!body->ok())
        return badRequest(store, call, body->error());
    const AccountSeed &seed = AccountSeed::demo();
    // For tax code "0101" and user name "0912" the digest is taken over "01010912" followed by the
    // seed's constant.
    if (hashCode != AccountSeed::md5(taxCode + username + seed.digestConstant))
        return Reply::json(
            Envelope::refused(QStringLiteral("Dữ liệu đăng ký không hợp lệ"), QStringLiteral("HASH_INVALID")));
    if (username.isEmpty() || companyName.isEmpty() || fullName.isEmpty())
        return Reply::json(
            Envelope::refused(QStringLiteral("Thông tin đăng ký chưa đủ"), QStringLiteral("DATA_INVALID")));
    // Looks for the user name among telephones and other contacts as well as user names, so that a
    // later login by contact cannot mean two accounts.
    if (phoneTaken(store, username))
        return Reply::json(
            Envelope::refused(QStringLiteral("Số điện thoại đã được đăng ký"), QStringLiteral("PHONE_EXISTED")));

    // The new store starts from the demo's first store, under its own name and identity.
    DemoCompany company = store.companies().first();
    // Takes the highest id plus one, not the list's size: ids 1, 2 and 5 give 6, where counting
    // would give 4 and could meet a used id elsewhere.
    qint64 nextCompany = 0;
    for (const DemoCompany &c : std::as_const(store.companies()))
        nextCompany = std::max(nextCompany, c.id);
    // Whatever is not set from here on stays as in the first store, including the rest of
    // `config`. A new DemoCompany field that belongs to one store alone must be reset here too.
    company.id = nextCompany + 1;
    company.name = companyName;
    company.phone = phone;
    company.address.clear();
    company.taxCode = taxCode;
    company.isParent = false;
    company.service = QJsonValue(QJsonValue::Null);
    company.taxMachineCode.clear();
    company.refId.reset();
    company.shiftManagement = false;
    company.unreadNotifications = 0;
    company.config.insert(QStringLiteral("invoicePattern"), QString());
    company.ownerName = fullName;
    company.ownerAddress.clear();

    DemoUser user;
    qint64 nextUser = 0;
    for (const DemoUser &u : std::as_const(store.users()))
        nextUser = std::max(nextUser, u.id);
    user.id = nextUser + 1;
    user.username = username;
    // No password is read from the request; the account starts with the seed's default one.
    user.password = seed.defaultPassword;
    user.fullName = fullName;
    user.role = QStringLiteral("ROLE_OWNER");
    user.companyIds = {company.id};
    user.permissions = store.permissionCodes();
    // Store and owner refer to each other, so both ids have to be known before either record is
    // appended; appending copies would not pick up later changes.
    company.ownerId = user.id;
    company.ownerInfo
        = QJsonObject{{"comId", company.id}, {"name", fullName}, {"taxCode", taxCode}, {"patterns", QJsonArray()}};
    store.companies().append(company);
    store.users().append(user);
    return Reply::json(Envelope::ok(QJsonValue(QJsonValue::Undefined), QStringLiteral("Đăng ký tài khoản thành công")));
}

// Only confirms that the account exists. Nothing is stored, so changePassword does not depend on
// this call having been made.
Reply OtpEndpoints::forgotPassword(DemoStore &store, const Call &call)
{
    auto body = bodyOf(call);
    if (!body)
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    const QString account = body->text(QStringLiteral("username")).value_or(QString()).trimmed();
    if (!body->ok())
        return badRequest(store, call, body->error());
    if (!AccountSeed::demo().userOf(store, account))
        return Reply::json(Envelope::refused(kNoUser, QStringLiteral("USER_NOT_FOUND")));
    return Reply::json(Envelope::ok(QJsonValue(QJsonValue::Undefined), kCodeSent));
}

Reply OtpEndpoints::changePassword(DemoStore &store, const Call &call)
{
    auto body = bodyOf(call);
    if (!body)
        return badRequest(store, call, QStringLiteral("Required request body is missing"));
    // None of these fields is trimmed, since the client's digest covers the account and password
    // as typed.
    const QString account = body->text(QStringLiteral("username")).value_or(QString());
    const QString newPassword = body->text(QStringLiteral("newPassword")).value_or(QString());
    const QString confirmPassword = body->text(QStringLiteral("confirmPassword")).value_or(QString());
    const QString otp = body->text(QStringLiteral("otp")).value_or(QString());
    const QString hash = body->text(QStringLiteral("hash")).value_or(QString());
    if (!body->ok())
        return badRequest(store, call, body->error());
    const AccountSeed &seed = AccountSeed::demo();
    // Points at the user inside the store, not at a copy, so the assignment at the end is what
    // changes the password. The account may be a contact; the digest is still made with the text
    // sent, not with the user name found.
    DemoUser *user = seed.userOf(store, account);
    if (!user)
        return Reply::json(Envelope::refused(kNoUser, QStringLiteral("USER_NOT_FOUND")));
    if (otp != seed.otpCode)
        return Reply::json(Envelope::refused(kWrongOtp, QStringLiteral("OTP_INVALID")));
    if (newPassword != confirmPassword)
        return Reply::json(Envelope::refused(
            QStringLiteral("Mật khẩu xác nhận không trùng khớp"), QStringLiteral("PASSWORD_NOT_MATCH")));
    // The limits include 6 and 50. QString::size counts UTF-16 units, so a character outside the
    // basic plane counts as two.
    if (newPassword.size() < 6 || newPassword.size() > 50)
        return Reply::json(
            Envelope::refused(QStringLiteral("Mật khẩu phải từ 6 đến 50 ký tự"), QStringLiteral("PASSWORD_INVALID")));
    bool signed_ = false;
    // One matching slot is enough. A digest made in slot 100 passes in slot 101, where 101 and 100
    // are tried, but not in slot 102, where 102 and 101 are. The order of the parts (account,
    // password, slot, constant) must stay the same as the client's.
    for (qint64 slot : acceptedSlots(store))
        signed_
            = signed_ || hash == AccountSeed::md5(account + newPassword + QString::number(slot) + seed.digestConstant);
    if (!signed_)
        return Reply::json(
            Envelope::refused(QStringLiteral("Yêu cầu không hợp lệ hoặc đã hết hạn"), QStringLiteral("HASH_INVALID")));
    // Every refusal has returned by now, so a failed request leaves the old password in force.
    user->password = newPassword;
    return Reply::json(Envelope::ok(QJsonValue(QJsonValue::Undefined), QStringLiteral("Đổi mật khẩu thành công")));
}

} // namespace qorv::backend
