#pragma once
// Test helpers of the company-management screens: the owner's session in the café on the
// in-process stand-in with the permissions the test gives, the layout the test chooses, and the
// controllers registered as their routes register them.

#include "detail/detailscompanyctrlimp.h"
#include "list/companyctrlimp.h"

#include "companyendpoints.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/model/lastuser.h"
#include "storetestsession.h"
#include "tryverify.h"
#include "uibusreader.h"
#include "utils/appconfig.h"

#include <QTest>

namespace qorv::test {

struct CompanySession : StoreTestSession
{
    static inline const QString kList = backend::CompanyEndpoints::listPath;
    static inline const QString kOwners = backend::CompanyEndpoints::ownerPath + QStringLiteral("1");
    static inline const QString kCreate = backend::CompanyEndpoints::createPath;
    static inline const QString kUpdate = backend::CompanyEndpoints::updatePath;
    static inline const QSize kPhone{390, 844};
    static inline const QSize kTablet{1280, 800};
    static inline const QStringList kAllCodes{QStringLiteral("2901"), QStringLiteral("2902"), QStringLiteral("2903")};

    explicit CompanySession(backend::StandInBackend &backendServer)
        : StoreTestSession(backendServer, Time::Real, {company::CompanyCtrl::kDetailRoute, QStringLiteral("/asker")})
    {
        AppConfig::instance().setIsOffline(false);
    }
    ~CompanySession()
    {
        closeAll();
        fx.reset();
    }

    /// Logs the owner (user 1) into the café on a phone or a tablet with `codes` granted; the
    /// session's store record holds what the login keeps of the café.
    void login(QSize layout = kPhone, const QStringList &codes = kAllCodes)
    {
        AppConfig::instance().setViewSize(layout);
        enterStore(101, QStringLiteral("minhkhoa"));
        if (QTest::currentTestFailed())
            return;
        auto company = std::make_shared<LastCompany>();
        company->id = 101;
        company->name = QStringLiteral("Cà phê Gió Biển");
        company->address = QStringLiteral("12 Trần Hưng Đạo, phường Bạch Đằng, TP. Hạ Long, Quảng Ninh");
        company->ownerName = QStringLiteral("Trần Minh Khoa");
        company->taxCode = QStringLiteral("8888000001-001");
        auto user = std::make_shared<LastUser>();
        user->id = 1;
        fx->box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
        fx->box->put(SessionKeys::lastUser, QVariant::fromValue(user));
        QVERIFY(finish(AppInfor::instance().initData()));
        grant(codes);
    }

    /// The list's controller, registered as "/company_manage" registers it, loaded (on a tablet
    /// with its form beside it, its owner companies loaded too).
    company::CompanyCtrl *openList()
    {
        const int before = int(server.requestsTo(kList).size());
        auto *c = company::CompanyCtrlImp::obtain();
        tryVerify([&] { return int(server.requestsTo(kList).size()) > before; }, "the first load");
        waitIdle();
        return c;
    }
    /// A phone's form controller for the route argument `routeArgument`, prepared.
    company::DetailsCompanyCtrl *openDetail(const QVariant &routeArgument = {})
    {
        auto *d = company::DetailsCompanyCtrlImp::obtain(routeArgument);
        waitIdle();
        return d;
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
