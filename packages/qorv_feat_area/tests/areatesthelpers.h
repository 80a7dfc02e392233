#pragma once
// Test helpers of the area package: a session of a demo store on the in-process stand-in, with
// the permissions the test grants, a placeholder create-order page and the process's fake clock.

#include "controller/tablectrlimp.h"

#include "assets.h"
#include "env/envswitcher.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "request/baserequest.h"
#include "session/appinfor/appinfor.h"
#include "standinbackend.h"

#include "sessionfixture.h"
#include "tryverify.h"
#include "uibusreader.h"

#include <QTest>

namespace qorv::test {

/// Closes a controller before it goes, as its page does: its requests still running are
/// cancelled, so none ends inside the next test.
struct CloseController
{
    void operator()(TableCtrlImp *c) const
    {
        c->onClose();
        // The cancelled requests end before the next controller becomes the failure listener.
        if (!QTest::qWaitFor([c] { return c->cancelTokens().isEmpty(); }, 2000))
            qWarning("a cancelled request of the table controller did not end");
        delete c;
    }
};
using TableCtrlPtr = std::unique_ptr<TableCtrlImp, CloseController>;

/// The stand-in back-end, a fresh session and the fake clock at noon for each test.
struct TableSession
{
    static inline const QStringList kAllCodes{QStringLiteral("1501"), QStringLiteral("1502"), QStringLiteral("1503")};

    explicit TableSession(backend::StandInBackend &backendServer)
        : server(backendServer)
    {
        server.reset();
        Registry::instance().reset();
        // One clock for the whole run: the HTTP client's timers of a request still on its way
        // refer to it.
        clock.setNow(QDateTime(QDate(2024, 5, 7), QTime(12, 0)));
        Clock::setInstance(&clock);
        Router::instance().addRoutes({{TableCtrlImp::kCreateOrderRoute, {}, {}}, {QStringLiteral("/asker"), {}, {}},
            {QStringLiteral("/table_pick"), {}, {}}});
    }
    ~TableSession()
    {
        fx.reset();
        Registry::instance().reset();
    }

    /// Logs `user` into `companyId` (business type `businessType`) and grants `codes`.
    void login(qint64 companyId, const QStringList &codes = kAllCodes, int businessType = 2,
        const QString &user = QStringLiteral("minhkhoa"))
    {
        auto company = std::make_shared<LastCompany>();
        company->id = companyId;
        company->businessType = businessType;
        fx->box->put(SessionKeys::token, server.login(user, companyId));
        fx->box->put(SessionKeys::comId, companyId);
        fx->box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
        fx->box->put(SessionKeys::lastUser, QVariant::fromValue(std::make_shared<LastUser>()));
        QVERIFY(finish(AppInfor::instance().initData()));
        Permissions::instance().apply(codes);
    }

    /// A controller that made its first load.
    TableCtrlPtr loaded(const QVariant &routeArgument = {})
    {
        TableCtrlPtr c(new TableCtrlImp(routeArgument));
        c->onInit();
        tryVerify([&] { return !c->isLoading(); }, "!c->isLoading()");
        return c;
    }

    static bool startCase(backend::StandInBackend &backendServer)
    {
        if (!Assets::loadTranslations() || !backendServer.start())
            return false;
        EnvSwitcher::setBaseUrl(backendServer.baseUrl());
        BaseRequest::setTimeoutMs(5000);
        return true;
    }

    backend::StandInBackend &server;
    static inline FakeClock clock{QDateTime(QDate(2024, 5, 7), QTime(12, 0))};
    std::unique_ptr<SessionFixture> fx = std::make_unique<SessionFixture>();
};

} // namespace qorv::test
