// Controllers take their services from their constructor: one made with services of a test's own
// talks to those, and the process's see nothing of it.

#include "controller/basegetxcontroller.h"
#include "controller/services.h"
#include "platform/clock/clock.h"
#include "platform/http/httpfailure.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/secure/securestorage.h"
#include "platform/settings/appsettings.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"

#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

using namespace qorv;

namespace {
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

class TestServices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { UiBus::instance().reset(); }

    void processHoldsTheSingletons()
    {
        const Services &s = Services::process();
        QCOMPARE(s.registry, &Registry::instance());
        QCOMPARE(s.router, &Router::instance());
        QCOMPARE(s.ui, &UiBus::instance());
        QCOMPARE(s.tr, &Tr::instance());
        QCOMPARE(s.settings, &AppSettings::instance());
        QCOMPARE(s.appInfor, &AppInfor::instance());
        QCOMPARE(s.appConfig, &AppConfig::instance());
        QCOMPARE(s.permissions, &Permissions::instance());
        QCOMPARE(s.secureStorage, &SecureStorage::instance());
        QVERIFY(s.clock);
        QVERIFY(s.connectivity);
        QCOMPARE(&Services::process(), &s); // built once
    }

    void processClockFollowsTheInstalledOne()
    {
        // GIVEN the process's clock taken before a test installs its own
        Clock &clock = *Services::process().clock;
        FakeClock fake(QDateTime(QDate(2023, 12, 31), QTime(23, 59)));
        Clock::setInstance(&fake);
        // THEN it reads the installed one's time and runs timers on it
        QCOMPARE(clock.now(), fake.now());
        bool fired = false;
        clock.startTimer(1000, false, nullptr, [&fired] { fired = true; });
        QCOMPARE(fake.pendingTimers(), 1);
        fake.advance(1000);
        QVERIFY(fired);
        Clock::setInstance(nullptr);
        QVERIFY(clock.now().date() != fake.now().date());
    }

    void controllerTalksToItsOwnBus_data()
    {
        // The duration follows the length of the text the controller's own table gives the key.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("durationMs");
        QTest::newRow("a long text of its table") << "label_longNotice" << 5000;
        QTest::newRow("a short text of its table") << "label_saved" << 2000;
        QTest::newRow("no key of its table") << "label_close" << 2000;
    }
    void controllerTalksToItsOwnBus()
    {
        QFETCH(QString, key);
        QFETCH(int, durationMs);
        // GIVEN a controller made with a bus and a table of the test's own
        UiBus bus{TestInstance{}};
        Tr tr{TestInstance{}};
        const QByteArray longText = QString(101, QChar(0x1EA1)).toUtf8(); // "ạ" × 101
        QVERIFY(loadTable(tr, "{\"label_saved\":\"Đã lưu\",\"label_longNotice\":\"" + longText + "\"}"));
        Services services = Services::process();
        services.ui = &bus;
        services.tr = &tr;
        BaseGetxController c(services);
        QSignalSpy snack(&bus, &UiBus::snackBarRequested);

        // WHEN it shows a snack bar
        c.showSnackBar(key, 2000, true);

        // THEN its bus recorded it, timed by its table; the process's bus saw nothing
        QCOMPARE(bus.history().size(), 1);
        QCOMPARE(bus.history().first().kind, QStringLiteral("snackbar"));
        QCOMPARE(bus.history().first().text, key);
        QCOMPARE(bus.history().first().details.value("durationMs").toInt(), durationMs);
        QCOMPARE(snack.size(), 1);
        QVERIFY(UiBus::instance().history().isEmpty());
    }

    void failureDialogGoesToItsOwnBus()
    {
        UiBus bus{TestInstance{}};
        Services services = Services::process();
        services.ui = &bus;
        BaseGetxController c(services);
        c.showLoading();

        HttpFailure failure;
        failure.kind = HttpFailure::Kind::ReceiveTimeout;
        c.onRequestFailure(failure);

        QVERIFY(!c.isLoading());
        QCOMPARE(bus.openDialogCount(), 1);
        QCOMPARE(bus.topDialog()->message, QStringLiteral("error_errorConnectTimeOut"));
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        QVERIFY(UiBus::instance().history().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestServices)
#include "tst_services.moc"
