/*
 * Drives the shift, device and notification repositories against a local test server and checks
 * both the request that went out and the answer that was read. The server starts once for the run;
 * each case or data row then gets a reset server, a new session fixture and a new controller. A
 * case that needs a session logs in first, waits for a repository call with finish(), and then
 * looks at server.lastRequest(). The two reading cases, deviceCodeReading and mqttMessage, parse
 * JSON directly and send nothing.
 */
#include "env/envswitcher.h"
#include "platform/record/recordio.h"
#include "repository/device/devicerepository.h"
#include "repository/notification/mqttresponse.h"
#include "repository/notification/notificationrepository.h"
#include "repository/shift/shiftrepository.h"
#include "request/baserequest.h"
#include "standinbackend.h"

#include <QTest>

#include "sessionfixture.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;

class TestSessionRepositories : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Holds the box that loginAs writes to, so a case can log in only after init has built it.
    std::unique_ptr<SessionFixture> fx;
    std::shared_ptr<BaseGetxController> controller;

    // Takes a token from the server itself and stores it under SessionKeys::token in the session
    // box. An empty token means the server refused the user or company.
    void loginAs(const QString &user, qint64 company)
    {
        const QString token = server.login(user, company);
        QVERIFY(!token.isEmpty());
        QVERIFY(fx->box->put(SessionKeys::token, token));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The server has to be running before its base URL is handed to EnvSwitcher. The URL and
        // the timeout are static settings, made once here for the whole run.
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }
    void init()
    {
        server.reset();
        // With the clock fixed at 09:00 on 7 May 2024, a shift opened at 06:00 the day before is
        // 27 hours old on any machine. shiftCalls depends on this to find shift 2 overdue.
        server.setTimeSource([] { return QDateTime(QDate(2024, 5, 7), QTime(9, 0)); });
        fx = std::make_unique<SessionFixture>();
        controller = std::make_shared<BaseGetxController>();
    }
    void cleanup()
    {
        // Released in the reverse of the order in init: the controller goes before the fixture.
        controller.reset();
        fx.reset();
    }

    // One walk through the life of a shift, in which each step needs the server state left by the
    // step before: overdue, closed, free to open, opened, refused. Moving a step changes what the
    // later checks see.
    void shiftCalls()
    {
        // The fuel cashier's shift 2 has been open since 2024-05-06 06:00: overdue.
        loginAs(QStringLiteral("thungan.baichay"), 102);
        ShiftRepository repo(controller.get());

        auto check = finish(repo.checkShiftStatus());
        QVERIFY(check && check->status && check->data);
        // The overdue shift's id comes back with the check, and until that shift is closed no new
        // one may be opened.
        QCOMPARE(check->data->overtimeShiftId, std::optional<qint64>(2));
        QVERIFY(!check->data->canOpenShift);
        QCOMPARE(server.lastRequest()->path, QStringLiteral("/api/client/page/shift/check-open"));

        const auto detail = finish(repo.getShiftDetail(2));
        QVERIFY(detail && detail->status && detail->data);
        QCOMPARE(server.lastRequest()->path, QStringLiteral("/api/client/page/shift/by-id/2"));
        QVERIFY(detail->data->status == ShiftStatusEnum::inProgress);
        QCOMPARE(detail->data->openingCash, 2000000.0);
        QCOMPARE(detail->data->employeeName, QStringLiteral("Phạm Quốc Bảo"));

        // The counted cash is 21,340,000 against 21,350,000 expected, a gap of 10,000, which the
        // description states in words.
        const auto closed = finish(repo.closeShift({2, 21340000, 102, QStringLiteral("Thiếu 10.000"), 21350000}));
        QVERIFY(closed && closed->status);
        const auto closeSent = server.lastRequest();
        QCOMPARE(closeSent->method, QByteArray("POST"));
        QCOMPARE(closeSent->path, QStringLiteral("/api/client/page/shift/close"));
        // The body is compared whole, so a missing or extra key fails too. The amounts are given
        // as whole numbers and are expected as doubles, hence 21340000.0.
        QCOMPARE(closeSent->body,
            J("{'id':2,'money':21340000.0,'comId':102,'description':'Thiếu 10.000',"
              "'expectedCash':21350000.0}"));

        // Closing shift 2 lifts the block: opening is allowed and no overdue id is reported any
        // more.
        check = finish(repo.checkShiftStatus());
        QVERIFY(check->data->canOpenShift);
        QVERIFY(!check->data->overtimeShiftId);

        const auto opened = finish(repo.openShift({500000, 102, std::nullopt}));
        QVERIFY(opened && opened->status);
        QCOMPARE(server.lastRequest()->path, QStringLiteral("/api/client/page/shift/open"));
        // A description left as std::nullopt still goes out, as a null key.
        QCOMPARE(server.lastRequest()->body, J("{'money':500000.0,'comId':102,'description':null}"));
        check = finish(repo.checkShiftStatus());
        QVERIFY(!check->data->canOpenShift);

        // A second open is refused in an envelope the caller reads the status of.
        const auto again = finish(repo.openShift({100000, 102, std::nullopt}));
        // A refusal still yields an answer, only with a false status. An answer that can't be read
        // gives an empty result instead, as notificationCount shows.
        QVERIFY(again);
        QVERIFY(!again->status);
    }

    void deviceCode_data()
    {
        QTest::addColumn<QString>("taxCode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code"); // empty: no device answered
        QTest::newRow("code 7 of store 102") << "8888000001-002"
                                             << "Máy bán hàng cột 1"
                                             << "007";
        QTest::newRow("code 2 of store 101") << "8888000001-001"
                                             << "Quầy thu ngân 2"
                                             << "002";
        QTest::newRow("a name not registered") << "8888000001-001"
                                               << "Quầy mới" << QString();
        // The lookup has to match the tax code and the name together, so a name under the wrong
        // tax code finds nothing.
        QTest::newRow("the name under another tax code") << "8888000001-002"
                                                         << "Quầy thu ngân 1" << QString();
    }
    void deviceCode()
    {
        QFETCH(QString, taxCode);
        QFETCH(QString, name);
        QFETCH(QString, code);
        // No login comes first, yet the answer must succeed, so this lookup works without a token.
        DeviceRepository repo(controller.get());
        const auto answer = finish(repo.getDeviceCode({taxCode, name}));
        const auto sent = server.lastRequest();
        QCOMPARE(sent->method, QByteArray("GET"));
        QCOMPARE(sent->path, QStringLiteral("/api/client/common/get-device-code/by-name"));
        // Compared as decoded text, so Vietnamese letters and spaces in a name must survive the
        // query string unchanged.
        QCOMPARE(sent->queryValue(QStringLiteral("taxCode")), taxCode);
        QCOMPARE(sent->queryValue(QStringLiteral("name")), name);
        QVERIFY(sent->body.isEmpty());
        QVERIFY(answer);
        QVERIFY(answer->status);
        // An unknown device is not an error: the status stays true and only the data is absent.
        QCOMPARE(answer->data.has_value(), !code.isEmpty());
        if (answer->data) {
            QCOMPARE(answer->data->deviceCode, code);
            QCOMPARE(answer->data->name, name);
        }
    }

    // A code may arrive as a whole number or as digits in text and is padded with zeros to three
    // places: 7 gives 007, 12 gives 012, and 1234 is kept. An absent or null code reads as empty,
    // while a fraction, a letter or a minus sign refuses the whole record.
    void deviceCodeReading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<QString>("code");
        QTest::newRow("a whole number") << J("{'deviceCode':7}") << true << "007";
        QTest::newRow("a text of digits") << J("{'deviceCode':'12'}") << true << "012";
        QTest::newRow("four digits stay") << J("{'deviceCode':1234}") << true << "1234";
        QTest::newRow("absent") << J("{'name':'Quầy'}") << true << "";
        QTest::newRow("null") << J("{'deviceCode':null}") << true << "";
        QTest::newRow("a fraction") << J("{'deviceCode':7.5}") << false << "";
        QTest::newRow("not digits") << J("{'deviceCode':'A1'}") << false << "";
        QTest::newRow("negative") << J("{'deviceCode':-3}") << false << "";
    }
    void deviceCodeReading()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, reads);
        QFETCH(QString, code);
        QString error;
        const auto device = rec::fromJsonText<DeviceResponse>(json, &error);
        // For a refused record the error text must begin with the key at fault, which the last
        // check of this case looks at.
        QCOMPARE(device.has_value(), reads);
        if (device)
            QCOMPARE(device->deviceCode, code);
        else
            QVERIFY(error.startsWith(QLatin1String("deviceCode")));
    }

    void notificationCount()
    {
        loginAs(QStringLiteral("minhkhoa"), 101);
        NotificationRepository repo(controller.get());
        const auto answer = finish(repo.notificationCount());
        QCOMPARE(server.lastRequest()->path, QStringLiteral("/api/client/page/notification/count-unread"));
        QVERIFY(answer && answer->status);
        QCOMPARE(answer->data, std::optional<qint64>(3));

        // From here a scripted answer replaces the server's own: the count is a word where a
        // number is expected.
        server.addScript(backend::Script::on("GET", QStringLiteral("/api/client/page/notification/count-unread"))
                             .status(200)
                             .json(J("{'status':true,'data':'ba'}")));
        // The expected warning is registered before the call that logs it; Qt Test fails the case
        // if it never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("notification/count-unread.*unreadable"));
        QVERIFY(!finish(repo.notificationCount()));
    }

    void mqttMessage_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<QString>("action");
        // An empty refId stands for a message without a data object, so this column checks both
        // presence and value.
        QTest::addColumn<std::optional<qint64>>("refId");
        QTest::newRow("with data") << J("{'action':'CREATE_ORDER','reason':'Đơn mới','data':{'refId':5012}}") << true
                                   << "CREATE_ORDER" << std::optional<qint64>(5012);
        QTest::newRow("without data") << J("{'action':'PING'}") << true << "PING" << std::optional<qint64>();
        // An empty data object still counts as data, with refId 0, and a missing action reads as
        // empty text.
        QTest::newRow("data without refId") << J("{'data':{}}") << true << "" << std::optional<qint64>(0);
        // Text where an object belongs refuses the whole message, not just its data.
        QTest::newRow("data of another kind")
            << J("{'action':'X','data':'5012'}") << false << "" << std::optional<qint64>();
    }
    void mqttMessage()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, reads);
        QFETCH(QString, action);
        QFETCH(std::optional<qint64>, refId);
        const auto m = MqttResponse::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(m.has_value(), reads);
        if (!m)
            return;
        QCOMPARE(m->action, action);
        // Once both sides agree on presence, refId can be dereferenced below whenever data is
        // there.
        QCOMPARE(m->data.has_value(), refId.has_value());
        if (m->data)
            QCOMPARE(m->data->refId, *refId);
    }
};

// A QCoreApplication is enough: the cases need an event loop for the network calls, but no
// display.
QTEST_GUILESS_MAIN(TestSessionRepositories)
#include "tst_sessionrepositories.moc"
