#pragma once
// Test helpers of the settings screens: a session logged in against the stand-in back-end, and
// reading what the user was shown.

#include "../../qorv_core/tests/sessiontesthelpers.h"

#include "assets.h"
#include "env/envswitcher.h"
#include "platform/tr/tr.h"
#include "request/baserequest.h"
#include "session/login/login.h"
#include "standinbackend.h"

namespace qorv::test {

/// Logs `user` into `companyId` as the login screen does, without navigating: the credentials in
/// the secure store, the permissions, the stored session and the session globals loaded.
inline bool loginAs(backend::StandInBackend &server, const QString &user, const QString &password, qint64 companyId)
{
    Q_UNUSED(server);
    LoginModel model{user, password, std::nullopt};
    const auto answer = finish(Login::login().loginRepository().getAuthenticate(model, companyId));
    if (!answer || !answer->status || !answer->data)
        return false;
    finish(SecureStorage::instance().saveData(SessionKeys::loginUserName, user));
    finish(SecureStorage::instance().saveData(SessionKeys::loginPassword, password));
    Login::login().getPermission(answer->data->permissionList);
    const LoginResponse data = *answer->data;
    if (!finish(Login::login().saveData(data, companyId)))
        return false;
    if (!finish(AppInfor::instance().initData()))
        return false;
    finish(AppInfor::instance().getUsenamePassword());
    return true;
}

/// The snack bars asked for, as (text, success) pairs, in order.
inline QList<std::pair<QString, QVariant>> snackBars()
{
    QList<std::pair<QString, QVariant>> out;
    for (const auto &shown : UiBus::instance().history()) {
        if (shown.kind == QLatin1String("snackbar"))
            out.append({shown.text, shown.details.value(QStringLiteral("success"))});
    }
    return out;
}

/// Waits until `done` holds (at most 10 s of real time: a guard against a hang).
template<class F> bool waitFor(F done)
{
    return QTest::qWaitFor(done, 10000);
}

} // namespace qorv::test
