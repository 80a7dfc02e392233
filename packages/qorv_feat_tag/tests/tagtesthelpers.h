#pragma once
// Test helpers of the member-card kind screens: a session of a demo store on the in-process
// stand-in with the permissions and display entries the test gives, the layout the test
// chooses, and the controllers registered as their screens register them.

#include "tagdetail/tagdetailctrlimp.h"
#include "taglist/tagctrlimp.h"
#include "tagmanage/tagmanagectrlimp.h"
#include "tagpolicy/tagpolicyctrlimp.h"

#include "repository/tagurl.h"
#include "testjson.h"

#include "cardendpoints.h"
#include "session/appinfor/appinfor.h"
#include "storetestsession.h"
#include "tryverify.h"
#include "uibusreader.h"
#include "utils/appconfig.h"

#include <QJsonArray>
#include <QTest>

namespace qorv::test {

struct TagSession : StoreTestSession
{
    static inline const QString kList = QStringLiteral("/api/client/page/card/get-all/");
    static inline const QSize kPhone{390, 844};
    static inline const QSize kTablet{1280, 800};

    explicit TagSession(backend::StandInBackend &backendServer)
        : StoreTestSession(backendServer, Time::Real, {tag::TagCtrl::kDetailRoute, QStringLiteral("/asker")})
    {
        AppConfig::instance().setIsOffline(false);
    }
    ~TagSession()
    {
        closeAll();
        fx.reset();
    }

    /// A display entry of the member-card screens.
    static DisplayConfigModel entry(const QString &code, bool active, int position = 0, const QString &name = {})
    {
        DisplayConfigModel d;
        d.code = code;
        d.displayName = name;
        d.position = position;
        d.active = active;
        d.parentCode = QStringLiteral("CARD");
        return d;
    }
    /// The store's member-card entries: both tabs and the ordering, as the demo store has them.
    static QList<DisplayConfigModel> allEntries()
    {
        return {entry(QStringLiteral("CARD"), true, 15, QStringLiteral("Thẻ thành viên")),
            entry(QStringLiteral("DST"), true, 36, QStringLiteral("Loại thẻ")),
            entry(QStringLiteral("CST"), true, 37, QStringLiteral("Chính sách thẻ")),
            entry(QStringLiteral("SXT"), true, 38, QStringLiteral("Sắp xếp thẻ"))};
    }

    /// Logs the café's manager in on a phone or a tablet; `codes` are granted, `refused` refused
    /// (every other code keeps the map's start: refused, except the codes the map lacks).
    void login(QSize layout = kPhone, const QList<DisplayConfigModel> &entries = allEntries(),
        const QStringList &refused = {}, qint64 companyId = 101)
    {
        AppConfig::instance().setViewSize(layout);
        enterStore(companyId, QStringLiteral("minhkhoa"));
        if (QTest::currentTestFailed())
            return;
        QStringList codes{QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003"),
            QStringLiteral("1004"), QStringLiteral("1005"), QStringLiteral("1101"), QStringLiteral("1102")};
        for (const QString &code : refused)
            codes.removeAll(code);
        grant(codes);
        AppInfor::instance().updateDisplayConfig(entries);
    }

    /// The kind list's controller, registered as the management screen registers it, loaded.
    tag::TagCtrl *openList()
    {
        const int before = int(server.requestsTo(kList).size());
        auto *c = Registry::instance().put<tag::TagCtrl>(makeShared<tag::TagCtrlImp>());
        tryVerify([&] { return int(server.requestsTo(kList).size()) > before; }, "the first load");
        waitIdle();
        return c;
    }
    /// The management screen's controller (and through it the list's and the policy's), loaded.
    tag::TagManageCtrl *openManage()
    {
        auto *c = tag::TagManageCtrlImp::obtain();
        tryVerify([&] { return !server.requestsTo(kList).isEmpty(); }, "the first load");
        waitIdle();
        return c;
    }
    /// The phone detail route's controller for the kind `id`, with its read done.
    tag::TagDetailCtrl *openDetail(qint64 id)
    {
        auto *c = tag::TagDetailCtrlImp::obtain(QVariant::fromValue(tag::TagDetailArgument{id}));
        waitIdle();
        return c;
    }
    [[nodiscard]] static tag::TagDetailCtrl *detail() { return Registry::instance().find<tag::TagDetailCtrl>(); }

    /// The stand-in's kind named `name` of the café.
    [[nodiscard]] QJsonObject kindNamed(const QString &name, qint64 comId = 101)
    {
        for (const QJsonObject &k : server.collection(backend::CardEndpoints::kindsCollection)->records(comId)) {
            if (k.value("name").toString() == name)
                return k;
        }
        return {};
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
        UiBus::instance().reset();
        Router::instance().clear();
        Registry::instance().reset();
        QTest::qWait(50);
    }
};

} // namespace qorv::test
