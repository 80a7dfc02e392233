#pragma once
// Test helpers of the member-card ordering and policy screens: a session of a demo store on the
// in-process stand-in (the process's clock at noon, 7 May 2024) with the permissions the test
// grants, the layout the test chooses, and a kind list the test may answer itself.

#include "tagpolicy/tagpolicyctrlimp.h"
#include "tagsort/tagsortctrlimp.h"

#include "cardendpoints.h"
#include "cardkindendpoints.h"
#include "cardpolicyendpoints.h"
#include "storetestsession.h"
#include "tryverify.h"
#include "uibusreader.h"

#include <QJsonArray>
#include <QTest>

namespace qorv::test {

struct TagPolicySession : StoreTestSession
{
    static inline const QString kKindList = backend::CardKindEndpoints::listPath;
    static inline const QStringList kAllCodes{QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003"),
        QStringLiteral("1004"), QStringLiteral("1005"), QStringLiteral("1101"), QStringLiteral("1102")};
    static inline const QSize kPhone{390, 844};
    static inline const QSize kTablet{1280, 800};

    explicit TagPolicySession(backend::StandInBackend &backendServer)
        : StoreTestSession(backendServer, Time::FakeClock)
    {
    }
    ~TagPolicySession()
    {
        closeAll();
        fx.reset();
    }

    /// Logs the café's manager into `companyId` with exactly `codes`, on a phone or a tablet.
    void login(qint64 companyId = 101, QSize layout = kPhone, const QStringList &codes = kAllCodes)
    {
        AppConfig::instance().setViewSize(layout);
        enterStore(companyId, QStringLiteral("minhkhoa"));
        if (QTest::currentTestFailed())
            return;
        grant(codes);
    }

    /// The kind list answers `kinds` (by default the store's) until the test ends.
    void answerKinds(const QJsonArray &kinds)
    {
        server.addScript(backend::Script::on("GET", kKindList)
                             .json(QJsonObject{
                                 {"message", QJsonArray()}, {"status", true}, {"data", kinds}, {"count", kinds.size()}})
                             .always());
    }
    /// The stand-in's own kind list answers (in rank order).
    void answerKinds() { }

    /// A started controller, registered as its screen registers it, with its first load done.
    template<class Ctrl, class Imp, class... Args> Ctrl *open(const QString &loadPath, Args &&...args)
    {
        const int before = int(server.requestsTo(loadPath).size());
        auto *c = Registry::instance().put<Ctrl>(makeShared<Imp>(std::forward<Args>(args)...));
        tryVerify([&] { return int(server.requestsTo(loadPath).size()) > before; }, "the first load");
        waitIdle();
        return c;
    }
    tag::TagSortCtrl *openSort()
    {
        return open<tag::TagSortCtrl, tag::TagSortCtrlImp>(kKindList, tag::TagSortCtrlImp::Place::Sheet);
    }
    tag::TagPolicyCtrl *openPolicy()
    {
        return open<tag::TagPolicyCtrl, tag::TagPolicyCtrlImp>(backend::CardPolicyEndpoints::policyPath);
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

    /// Closes every controller, as their screens do, and lets their cancelled requests end.
    void closeAll()
    {
        Registry::instance().reset();
        QTest::qWait(50);
    }
};

} // namespace qorv::test
