// The account pages' controllers with services of the test's own: their navigation, messages and
// time go to those, and the process's router and bus see nothing of them.
#include "accounttesthelpers.h"

#include "forgotpassword/accountdigest.h"
#include "forgotpassword/controller/setpasscontrollerimp.h"
#include "login/loginctrlimp.h"
#include "otp/model/otpargument.h"
#include "signup/controller/registerctrlimp.h"

#include "assets.h"
#include "platform/tr/tr.h"
#include "testjson.h"

#include <QTemporaryFile>
#include <QTimeZone>

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
const QString kSend = QStringLiteral("/api/client/common/register/otp/send");

/// Loads `json` into `tr` through a temporary file.
bool loadTable(Tr &tr, const QByteArray &json)
{
    QTemporaryFile f;
    if (!f.open())
        return false;
    f.write(json);
    f.flush();
    return tr.load(f.fileName());
}
} // namespace

class TestAccountServices : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<AccountFixture> fx;

    static void fill(RegisterCtrl &form)
    {
        form.setFullName(QStringLiteral("Lê Thu Hà"));
        form.setStoreName(QStringLiteral("Tiệm bánh Hoa Sữa"));
        form.setPhone(QStringLiteral("0911222333"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        Assets::loadTranslations();
        QVERIFY(server.start());
    }
    void init() { fx = std::make_unique<AccountFixture>(server); }
    void cleanup() { fx.reset(); }

    void signUpNavigatesItsOwnRouter_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("snack");
        QTest::newRow("code sent") << true << "/otp"
                                   << "";
        QTest::newRow("code refused") << false << ""
                                      << "Số điện thoại đã được đăng ký";
    }
    void signUpNavigatesItsOwnRouter()
    {
        QFETCH(bool, accepted);
        QFETCH(QString, route);
        QFETCH(QString, snack);
        if (!accepted)
            server.addScript(
                Script::on("POST", kSend).json(J("{'status':false,'reason':'Số điện thoại đã được đăng ký'}")));
        // GIVEN a sign-up form with a router and a bus of the test's own
        Router router{TestInstance{}};
        router.addRoutes({{RoutePageAccount::otpRoute, {}, {}}});
        UiBus bus{TestInstance{}};
        Services services = Services::process();
        services.router = &router;
        services.ui = &bus;
        RegisterCtrlImp form(services);
        fill(form);
        const QString processRoute = SessionFixture::route();
        UiBus::instance().clearHistory();

        // WHEN the code is asked for
        QCoro::waitFor(form.requestOtp());

        // THEN its router moved (or its bus said why not); the process's did not
        QCOMPARE(router.currentRoute(), route);
        if (accepted) {
            const auto argument = router.top()->arguments().value<OtpArgument>();
            QCOMPARE(argument.phoneNumber, QStringLiteral("0911222333"));
            QVERIFY(argument.isRegister);
        }
        QStringList snacks;
        for (const auto &s : bus.history()) {
            if (s.kind == QLatin1String("snackbar"))
                snacks << s.text;
        }
        QCOMPARE(snacks, snack.isEmpty() ? QStringList() : QStringList{snack});
        QCOMPARE(SessionFixture::route(), processRoute);
        QVERIFY(UiBus::instance().history().isEmpty());
    }

    void newPasswordDigestReadsItsOwnClock()
    {
        // A clock handed to the controller, never installed for the process.
        FakeClock clock(QDateTime(QDate(2024, 5, 7), QTime(9, 0), QTimeZone::utc()));
        Services services = Services::process();
        services.clock = &clock;
        SetPassControllerImp c(
            QVariant::fromValue(SetPassArg{QStringLiteral("0912345678"), QStringLiteral("135790")}), services);
        c.setNewPasswordText(QStringLiteral("matkhau1"));
        c.setConfirmPassword(QStringLiteral("matkhau1"));

        const QString user = QStringLiteral("0912345678");
        const QString pass = QStringLiteral("matkhau1");
        QCOMPARE(c.request().hash, AccountDigest::resetHash(user, pass, clock.nowMs()));
        clock.advance(24 * 3600 * 1000LL);
        QCOMPARE(c.request().hash, AccountDigest::resetHash(user, pass, clock.nowMs()));
        QVERIFY(clock.nowMs() != Clock::instance().nowMs());
    }

    void loginReadsItsOwnTable()
    {
        // The refusal codes are compared with the texts of the controller's table.
        Tr tr{TestInstance{}};
        QVERIFY(loadTable(tr, "{\"login_PASSWORD_INVALID\":\"SAI_MAT_KHAU\",\"login_USER_NOT_FOUND\":\"KHONG_CO\"}"));
        Services services = Services::process();
        services.tr = &tr;
        LoginCtrlImp c(services);
        QCOMPARE(c.refusalMessage(QStringLiteral("SAI_MAT_KHAU")), QStringLiteral("login_loginPasswordNotCorrect"));
        QCOMPARE(c.refusalMessage(QStringLiteral("KHONG_CO")), QStringLiteral("login_userNotFound"));
        QCOMPARE(c.refusalMessage(QStringLiteral("login_PASSWORD_INVALID")), QStringLiteral("login_userNotActive"));
    }

    void loginAsksItsOwnBus()
    {
        // GIVEN a login controller with a bus and a session of its own, no user remembered
        UiBus bus{TestInstance{}};
        AppInfor infor{TestInstance{}};
        Services services = Services::process();
        services.ui = &bus;
        services.appInfor = &infor;
        LoginCtrlImp c(services);
        UiBus::instance().clearHistory();

        // WHEN the user asks to change the remembered user
        QCoro::waitFor(c.changeUserFlow());

        // THEN the confirmation is on its bus only
        QCOMPARE(bus.openDialogCount(), 1);
        QCOMPARE(bus.topDialog()->message, QStringLiteral("login_loginChangeUserHelp"));
        QVERIFY(UiBus::instance().history().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAccountServices)
#include "tst_accountservices.moc"
