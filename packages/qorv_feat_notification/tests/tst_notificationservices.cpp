// The notification list's controller with services of the test's own: the unread badge it sets
// and the failures it shows land in the session and on the bus it was given.

#include "controller/notificationlistctrlimp.h"

#include "assets.h"
#include "env/envswitcher.h"
#include "request/baserequest.h"
#include "session/login/login.h"
#include "standinbackend.h"

#include <QTest>

#include "demologin.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
const QString kCount = QStringLiteral("/api/client/page/notification/count-unread");

bool login(const QString &user, const QString &password, qint64 companyId)
{
    const auto session = authenticate(user, password, companyId);
    return session && finish(Login::login().saveData(*session, companyId)) && finish(AppInfor::instance().initData());
}
} // namespace

class TestNotificationServices : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }
    void init()
    {
        server.reset();
        fx = std::make_unique<SessionFixture>();
        QVERIFY(login(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"), 101));
        AppInfor::instance().setCountNoti(3);
        UiBus::instance().reset();
    }
    void cleanup() { fx.reset(); }

    void badgeGoesToItsOwnSession_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("badge");
        QTest::newRow("seven unread") << J("{'status':true,'data':7}") << 7;
        QTest::newRow("no count") << J("{'status':true}") << 0;
    }
    void badgeGoesToItsOwnSession()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, badge);
        server.addScript(Script::on("GET", kCount).json(answer));
        AppInfor infor{TestInstance{}};
        infor.setCountNoti(-1);
        Services services = Services::process();
        services.appInfor = &infor;
        NotificationListCtrlImp c(services);

        finish(c.notificationCount());

        QCOMPARE(infor.countNoti(), badge);
        QCOMPARE(AppInfor::instance().countNoti(), 3);
    }

    void failureShowsOnItsOwnBus()
    {
        // GIVEN the list's controller with a bus of its own, listening for its failures
        server.addScript(Script::on("GET", kCount).status(503).json(J("{}")));
        UiBus bus{TestInstance{}};
        Services services = Services::process();
        services.ui = &bus;
        NotificationListCtrlImp c(services);

        // WHEN the count fails
        finish(c.notificationCount());

        // THEN its bus shows the error; the process's shows nothing
        QCOMPARE(bus.openDialogCount(), 1);
        QCOMPARE(bus.topDialog()->message, QStringLiteral("error_error503"));
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        QVERIFY(UiBus::instance().history().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestNotificationServices)
#include "tst_notificationservices.moc"
