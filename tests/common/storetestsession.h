#pragma once
// The start-up the controller and page tests of the feature packages share: the in-process
// stand-in and the registry reset, the process's fake clock installed, a fresh session with the
// permissions a test grants, placeholder pages of the routes a controller navigates to, and a
// controller closed before it goes.

#include "assets.h"
#include "env/envswitcher.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "request/baserequest.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/model/lastuser.h"
#include "session/permission/permissions.h"
#include "standinbackend.h"

#include "sessionfixture.h"

#include <QDateTime>
#include <QStringList>
#include <QTest>

#include <memory>

namespace qorv::test {

/// Closes a controller before it goes, as its page does: its requests still running are
/// cancelled, and they end before the next controller becomes the failure listener.
template<class T> struct CloseController
{
    void operator()(T *c) const
    {
        c->onClose();
        if (!QTest::qWaitFor([c] { return c->cancelTokens().isEmpty(); }, 2000))
            qWarning("a cancelled request of a closed controller did not end");
        delete c;
    }
};
template<class T> using ClosingPtr = std::unique_ptr<T, CloseController<T>>;

/// The stand-in running and the HTTP client pointed at it, with the tests' request timeout.
inline bool startStandIn(backend::StandInBackend &server)
{
    if (!server.start())
        return false;
    EnvSwitcher::setBaseUrl(server.baseUrl());
    BaseRequest::setTimeoutMs(5000);
    return true;
}

/// The placeholder pages of the routes a controller navigates to.
inline void addPlaceholderRoutes(const QStringList &paths)
{
    QList<RouteDef> routes;
    for (const QString &path : paths)
        routes.append({path, {}, {}});
    Router::instance().addRoutes(routes);
}

/// The stand-in back-end, the registry and a fresh session for each test; the fake clock at noon
/// when the test's package runs on it.
class StoreTestSession
{
public:
    static inline const QDateTime kNoon{QDate(2024, 5, 7), QTime(12, 0)};

    enum class Time { Real, FakeClock };

    StoreTestSession(backend::StandInBackend &backendServer, Time time, const QStringList &placeholderRoutes = {})
        : server(backendServer)
    {
        server.reset();
        Registry::instance().reset();
        if (time == Time::FakeClock) {
            // One clock for the whole run: the HTTP client's timers of a request still on its
            // way refer to it.
            clock.setNow(kNoon);
            Clock::setInstance(&clock);
        }
        if (!placeholderRoutes.isEmpty())
            addPlaceholderRoutes(placeholderRoutes);
    }
    ~StoreTestSession()
    {
        fx.reset();
        Registry::instance().reset();
    }
    StoreTestSession(const StoreTestSession &) = delete;
    StoreTestSession &operator=(const StoreTestSession &) = delete;

    /// Logs `user` into `companyId` (business type `businessType`) as the login screen leaves the
    /// session; the caller grants its codes after whatever else its login sets, unless this failed
    /// (`QTest::currentTestFailed()`).
    void enterStore(qint64 companyId, const QString &user, int businessType = 2)
    {
        auto company = std::make_shared<LastCompany>();
        company->id = companyId;
        company->businessType = businessType;
        fx->box->put(SessionKeys::token, server.login(user, companyId));
        fx->box->put(SessionKeys::comId, companyId);
        fx->box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
        fx->box->put(SessionKeys::lastUser, QVariant::fromValue(std::make_shared<LastUser>()));
        QVERIFY(finish(AppInfor::instance().initData()));
    }

    /// Grants exactly `codes` to the logged-in user.
    static void grant(const QStringList &codes) { Permissions::instance().apply(codes); }

    /// The test case's start: translations, the stand-in running and the client pointed at it.
    static bool startCase(backend::StandInBackend &backendServer)
    {
        return Assets::loadTranslations() && startStandIn(backendServer);
    }

    backend::StandInBackend &server;
    static inline FakeClock clock{kNoon};
    std::unique_ptr<SessionFixture> fx = std::make_unique<SessionFixture>();
};

} // namespace qorv::test
