#pragma once
// Test helpers of the area package: a session of a demo store on the in-process stand-in, with
// the permissions the test grants, a placeholder create-order page and the process's fake clock.

#include "controller/tablectrlimp.h"

#include "storetestsession.h"
#include "tryverify.h"
#include "uibusreader.h"

#include <QTest>

namespace qorv::test {

using TableCtrlPtr = ClosingPtr<TableCtrlImp>;

/// The stand-in back-end, a fresh session and the fake clock at noon for each test.
struct TableSession : StoreTestSession
{
    static inline const QStringList kAllCodes{QStringLiteral("1501"), QStringLiteral("1502"), QStringLiteral("1503")};

    explicit TableSession(backend::StandInBackend &backendServer)
        : StoreTestSession(backendServer, Time::FakeClock,
            {TableCtrlImp::kCreateOrderRoute, QStringLiteral("/asker"), QStringLiteral("/table_pick")})
    {
    }
    /// Logs `user` into `companyId` (business type `businessType`) and grants `codes`.
    void login(qint64 companyId, const QStringList &codes = kAllCodes, int businessType = 2,
        const QString &user = QStringLiteral("minhkhoa"))
    {
        enterStore(companyId, user, businessType);
        if (QTest::currentTestFailed())
            return;
        grant(codes);
    }

    /// A controller that made its first load.
    TableCtrlPtr loaded(const QVariant &routeArgument = {})
    {
        TableCtrlPtr c(new TableCtrlImp(routeArgument));
        c->onInit();
        tryVerify([&] { return !c->isLoading(); }, "!c->isLoading()");
        return c;
    }
};

} // namespace qorv::test
