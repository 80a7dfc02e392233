#pragma once
// Test helpers of the processing-area package: a session of a demo store on the in-process
// stand-in with the permissions the test grants, the layout the test chooses, and controllers
// registered as their routes register them.

#include "controller/addproductprocessingareactrlimp.h"
#include "controller/processingareactrlimp.h"
#include "controller/processingareadetailctrlimp.h"

#include "storetestsession.h"
#include "tryverify.h"
#include "uibusreader.h"

#include <QTest>

namespace qorv::test {

/// The stand-in back-end and a fresh session for each test.
struct AreaSession : StoreTestSession
{
    static inline const QStringList kAllCodes{
        QStringLiteral("1201"), QStringLiteral("1202"), QStringLiteral("1203"), QStringLiteral("1204")};
    static inline const QSize kPhone{390, 844};
    static inline const QSize kTablet{1280, 800};

    explicit AreaSession(backend::StandInBackend &backendServer)
        : StoreTestSession(backendServer, Time::Real,
            {ProcessingAreaCtrlImp::kListRoute, ProcessingAreaCtrlImp::kDetailRoute, QStringLiteral("/asker")})
    {
    }
    ~AreaSession()
    {
        closeAll();
        fx.reset();
    }

    /// Logs `user` into `companyId` and grants `codes`, on a phone or a tablet.
    void login(qint64 companyId, QSize layout = kPhone, const QStringList &codes = kAllCodes,
        const QString &user = QStringLiteral("minhkhoa"))
    {
        AppConfig::instance().setViewSize(layout);
        enterStore(companyId, user);
        if (QTest::currentTestFailed())
            return;
        grant(codes);
    }

    /// The list route's controllers, as the route registers them, after the first load.
    ProcessingAreaCtrl *openList(const QVariant &argument = {})
    {
        auto *c = ProcessingAreaCtrlImp::obtain(argument);
        tryVerify([&] { return server.requestsTo(ProcessingAreaRepository::kPage).size() >= 1; }, "the first page");
        waitIdle();
        return c;
    }
    /// The detail route's controller (the phone's page), with its read done.
    ProcessingAreaDetailCtrl *openDetail(const QVariant &argument = {})
    {
        auto *c = ProcessingAreaDetailCtrlImp::obtain(argument);
        tryVerify([&] { return !c->isLoading(); }, "the area read");
        return c;
    }
    [[nodiscard]] static ProcessingAreaDetailCtrl *detail()
    {
        return Registry::instance().find<ProcessingAreaDetailCtrl>();
    }
    [[nodiscard]] static AddProductProcessingAreaCtrl *picker()
    {
        return Registry::instance().find<AddProductProcessingAreaCtrl>();
    }

    /// Lets the requests of the moment end.
    void waitIdle(int ms = 60)
    {
        int before = -1;
        while (before != int(server.requests().size())) {
            before = int(server.requests().size());
            QTest::qWait(ms);
        }
    }

    /// Closes every controller, as their pages do, and lets their cancelled requests end.
    void closeAll()
    {
        Registry::instance().reset();
        QTest::qWait(50);
    }
};

} // namespace qorv::test
