#pragma once
// Logging in against the stand-in back-end as the login screen does, with the demo store's
// accounts (tests/backend/README.md), and waiting for what follows.

#include "sessionfixture.h"
#include "uibusreader.h"

#include "assets.h"
#include "env/envswitcher.h"
#include "platform/tr/tr.h"
#include "request/baserequest.h"
#include "session/login/login.h"
#include "standinbackend.h"

#include <optional>

namespace qorv::test {

/// A demo account of the stand-in and the store it logs into.
struct DemoLogin
{
    QString user;
    QString password;
    qint64 store;
};
/// The owner of the café (stores 101 and 102).
DemoLogin cafeOwner();
/// The cashier of the fuel station (store 102).
DemoLogin fuelCashier();

/// Authenticates `user` for `companyId` on the stand-in; the session the answer carries, or
/// nothing when it was refused.
std::optional<LoginResponse> authenticate(
    const QString &user, const QString &password, std::optional<qint64> companyId);
/// What the login screen does with an accepted login before it stores the session: the
/// credentials go to the secure store and the permissions apply.
void keepCredentials(const QString &user, const QString &password, const LoginResponse &session);

/// Logs `user` into `companyId` as the login screen does, without navigating: the credentials in
/// the secure store, the permissions, the stored session and the session globals loaded.
bool loginAs(const QString &user, const QString &password, qint64 companyId);

/// The login screen's whole order: authenticate, keep the credentials, apply the permissions,
/// store the session and finish it (with the default-password check), which navigates.
bool manualLogin(const QString &user, const QString &password, std::optional<qint64> companyId = std::nullopt);

/// A restart: the store is opened again and memory starts afresh.
void restartSession(SessionFixture &fx, backend::StandInBackend &server);

/// Waits until `done` holds (at most 10 s of real time: a guard against a hang).
template<class F> bool waitFor(F done)
{
    return QTest::qWaitFor(done, 10000);
}

} // namespace qorv::test
