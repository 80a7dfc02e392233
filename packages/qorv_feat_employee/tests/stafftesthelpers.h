#pragma once
// Test helpers of the staff screens: a session of a demo store on the in-process stand-in with
// the permissions the test gives, the layout the test chooses, and the controllers registered
// as the staff frame registers them.

#include "detail/staffdetailctrlimp.h"
#include "list/staffctrlimp.h"
#include "rolepicker/selectrolectrl.h"

#include "testjson.h"

#include "employeeendpoints.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastuser.h"
#include "storetestsession.h"
#include "tryverify.h"
#include "uibusreader.h"
#include "utils/appconfig.h"

#include <QJsonArray>
#include <QTest>

namespace qorv::test {

struct StaffSession : StoreTestSession
{
    static inline const QString kList = backend::EmployeeEndpoints::listPath;
    static inline const QString kCreate = backend::EmployeeEndpoints::createPath;
    static inline const QString kUpdate = backend::EmployeeEndpoints::updatePath;
    static inline const QString kCompanies = backend::EmployeeEndpoints::companiesPath;
    static inline const QSize kPhone{390, 844};
    static inline const QSize kTablet{1280, 800};
    static inline const QStringList kAllCodes{
        QStringLiteral("0101"), QStringLiteral("0102"), QStringLiteral("0103"), QStringLiteral("0104")};

    explicit StaffSession(backend::StandInBackend &backendServer)
        : StoreTestSession(backendServer, Time::Real, {employee::StaffCtrl::kDetailRoute, QStringLiteral("/asker")})
    {
        AppConfig::instance().setIsOffline(false);
    }
    ~StaffSession()
    {
        closeAll();
        fx.reset();
    }

    /// Logs the owner (user 1) into the café on a phone or a tablet with `codes` granted.
    void login(QSize layout = kPhone, const QStringList &codes = kAllCodes, qint64 companyId = 101)
    {
        AppConfig::instance().setViewSize(layout);
        enterStore(companyId, QStringLiteral("minhkhoa"));
        if (QTest::currentTestFailed())
            return;
        auto user = std::make_shared<LastUser>();
        user->id = 1;
        fx->box->put(SessionKeys::lastUser, QVariant::fromValue(user));
        QVERIFY(finish(AppInfor::instance().initData()));
        grant(codes);
    }

    /// The list's controller, registered as the frame registers it, loaded.
    employee::StaffCtrl *openList()
    {
        const int before = int(server.requestsTo(kList).size());
        auto *c = employee::StaffCtrlImp::obtain();
        tryVerify([&] { return int(server.requestsTo(kList).size()) > before; }, "the first load");
        waitIdle();
        return c;
    }
    /// The detail's controller (a phone: the route's for `routeArgument`), its first read done.
    employee::StaffDetailCtrl *openDetail(const QVariant &routeArgument = {})
    {
        auto *c = employee::StaffDetailCtrlImp::obtain(routeArgument);
        waitIdle();
        return c;
    }

    /// The stand-in's member named `name`.
    [[nodiscard]] QJsonObject memberNamed(const QString &name)
    {
        for (const QJsonObject &m : server.collection(backend::EmployeeEndpoints::employeeCollection)->records()) {
            if (m.value("name").toString() == name)
                return m;
        }
        return {};
    }
    [[nodiscard]] QByteArray lastBody(const QString &path) const { return server.requestsTo(path).last().body; }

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
