/*
 * Runs the MQTT notification service against a real mosquitto broker on this machine and checks
 * which desktop notifications come out, using a notifier that records them. A test that needs the
 * network builds a Rig, waits for setupSocket() to end, publishes through the broker and reads the
 * recorded titles. Failure cases swap the broker for a local TCP server that stays silent or for a
 * port that has been closed. Settings and registry are process-wide, so init() sets the connection
 * again before each test and cleanupTestCase() clears both at the end.
 */
#include "assets.h"
#include "mosquittobroker.h"
#include "mqtt/mqttnotificationservice.h"
#include "mqtt/mqttregistration.h"
#include "mqtt/shownotificationsmqtt.h"
#include "platform/mqtt/mqttclient.h"
#include "platform/notifier/notificationtext.h"
#include "platform/notifier/recordingnotifier.h"
#include "platform/registry/registry.h"
#include "platform/settings/appsettings.h"
#include "testjson.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QUuid>

#include <memory>

using namespace qorv;
using qorv::test::MosquittoBroker;

namespace {

/// Runs a task of the service to its end (the 20 s only guard against a hang).
bool finish(QCoro::Task<> task)
{
    // Shared and on the heap, because after a timeout this function returns while the wrapper
    // coroutine may still be suspended and set the flag later; a plain local would be gone by
    // then.
    auto done = std::make_shared<bool>(false);
    // Task and flag go in as parameters, which the coroutine keeps in its own frame. Captures
    // would live in the lambda object, which is destroyed at the end of this statement while the
    // coroutine may still be waiting.
    [](QCoro::Task<> t, std::shared_ptr<bool> d) -> QCoro::Task<> {
        co_await t;
        *d = true;
    }(std::move(task), done);
    // qWaitFor() runs the event loop while it waits, so the socket and timer work behind the task
    // can go on. A task that has already ended gives true at once; false means the limit passed.
    return QTest::qWaitFor([&] { return *done; }, 20000);
}

/// The service with a recording notifier and its own client, as the registry would hold them.
struct Rig
{
    // The order of these members matters: notifications is built from notifier, and service is
    // given the addresses of client and notifications. Destruction runs in reverse, so the service
    // goes before the objects it was given.
    std::shared_ptr<RecordingNotifier> notifier = std::make_shared<RecordingNotifier>();
    ShowNotificationsMqtt notifications{notifier};
    MqttClient client;
    MqttNotificationService service;

    explicit Rig(const QString &clientId)
        : service(&client, &notifications, clientId)
    {
    }
    [[nodiscard]] QStringList titles() const
    {
        QStringList out;
        for (const auto &n : notifier->shown())
            out << n.title;
        return out;
    }
};

} // namespace

class TestMqttNotificationService : public QObject
{
    Q_OBJECT

    MosquittoBroker broker;
    // Numbers the client ids (tillorasvc1, tillorasvc2, ...). An MQTT broker drops an existing
    // connection when a second client comes with the same id, so two rigs alive in one test need
    // different ones.
    int rigs = 0;

    std::unique_ptr<Rig> makeRig() { return std::make_unique<Rig>(QStringLiteral("tillorasvc%1").arg(++rigs)); }

    // Overrides the connection settings for the whole process until they are replaced or cleared.
    // Plain ws is accepted here because the host is this machine;
    // plainWebSocketOnlyToThisMachine() shows the refusal for another host.
    void pointSettingsAt(quint16 port)
    {
        auto &s = AppSettings::instance();
        s.setOverride(QStringLiteral("mqtt/scheme"), QStringLiteral("ws"));
        s.setOverride(QStringLiteral("mqtt/host"), QStringLiteral("127.0.0.1"));
        s.setOverride(QStringLiteral("mqtt/port"), port);
        s.setOverride(QStringLiteral("mqtt/path"), QStringLiteral("/mqtt"));
    }

    /// Publishes and waits until the notifier has `count` notifications.
    bool publishAndSee(Rig &rig, const QString &topic, const QByteArray &payload, int count)
    {
        // The count is the total since the rig was built, not the number added by this publish: a
        // second message in the same test has to wait for 2. With a payload the service drops,
        // this waits the full 5 s and gives false.
        return broker.publish(topic, payload)
            && QTest::qWaitFor([&] { return rig.notifier->shown().size() >= count; }, 5000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A failure in initTestCase() keeps Qt Test from running the test functions, so a machine
        // without the broker reports this one message instead of a timeout per test.
        if (!MosquittoBroker::installed())
            QFAIL("mosquitto and mosquitto_pub are needed (scripts/setup installs them)");
        Assets::loadTranslations();
        QVERIFY(broker.start());
    }
    // Qt Test calls this before each data row too. It undoes what the previous test left behind,
    // such as cleared overrides, another host or the port of a silent server.
    void init() { pointSettingsAt(broker.wsPort()); }
    void cleanupTestCase()
    {
        // Both singletons outlive the test object's own members, and
        // registrationPutsOneServiceForTheRun() leaves its objects in the registry. They are
        // released while the broker is still running.
        AppSettings::instance().clearOverrides();
        Registry::instance().reset();
        broker.stop();
    }

    void topics_data()
    {
        QTest::addColumn<qint64>("storeId");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("kitchen");
        // The id and the suffix are hashed together, never apart.
        QTest::newRow("store 17") << qint64(17) << QStringLiteral("b4172c5fba2fd3696c8ad5017d1266b4")
                                  << QStringLiteral("736ddb7a1e02dfa183826574b5c7fe04");
        QTest::newRow("store 1") << qint64(1) << QStringLiteral("c0375f04f0f542fc884ee9cf5ae5d496") << QString();
        // 1234567890123 is above 2147483647, so an id narrowed to 32 bits on its way into the hash
        // would give another topic and fail here.
        QTest::newRow("13-digit id") << qint64(1234567890123) << QStringLiteral("ae256650a5b842394c0dc06f18025134")
                                     << QStringLiteral("378b5dd78fc61affa5b84cce0e0cb261");
    }
    void topics()
    {
        QFETCH(qint64, storeId);
        QFETCH(QString, order);
        QFETCH(QString, kitchen);
        QCOMPARE(MqttNotificationService::orderTopic(storeId), order);
        // A row without a kitchen value, such as store 1, checks the order topic alone.
        if (!kitchen.isEmpty())
            QCOMPARE(MqttNotificationService::kitchenTopic(storeId), kitchen);
        // Rules out the form in which a readable suffix follows a hash; the expected topics above
        // are 32 hex digits with nothing after them.
        QVERIFY(MqttNotificationService::orderTopic(17) != QStringLiteral("70efdf2ec9b086079795c442636b55fb/order"));
    }

    void connectOptionsFollowTheSettings()
    {
        // init() has just pointed the settings at the test broker, so the URL below would
        // otherwise be a ws address on this machine. The next init() sets the overrides again.
        AppSettings::instance().clearOverrides(); // the shipped defaults
        // Built directly rather than by makeRig(), because the client id is compared below and
        // must not depend on the counter. Nothing connects here; the options are only read.
        Rig rig(QStringLiteral("tilloraopts"));
        const MqttConnectOptions o = rig.service.connectOptions();
        QCOMPARE(o.serverUrl, QUrl(QStringLiteral("wss://mqtt.tillora.vn:8883/mqtt")));
        QCOMPARE(o.clientId, QStringLiteral("tilloraopts"));
        QCOMPARE(o.keepAlive, std::chrono::seconds(20));
        QVERIFY(o.cleanSession);
        QCOMPARE(o.willTopic, QStringLiteral("willtopic"));
        QCOMPARE(o.willMessage, QByteArray("Will message"));
        QCOMPARE(o.willQos, 1);
        QCOMPARE(o.connectTimeout, std::chrono::milliseconds(10000));
        // The comparison covers the order as well, which carries meaning: a WebSocket client lists
        // its subprotocols by preference.
        QCOMPARE(o.subprotocols,
            QStringList({QStringLiteral("mqtt"), QStringLiteral("mqttv3.1"), QStringLiteral("mqttv3.11")}));
    }

    void initLocalSetsUpTheNotifier()
    {
        auto rig = makeRig();
        QVERIFY(finish(rig->service.initLocal()));
        QCOMPARE(rig->notifier->setupCount(), 1);
        QCOMPARE(rig->notifier->appName(), QStringLiteral("Tillora"));
    }

    void orderMessageBecomesANotification_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("order") << QStringLiteral("/order");
        QTest::newRow("kitchen") << QStringLiteral("/kitchen");
    }
    void orderMessageBecomesANotification()
    {
        QFETCH(QString, suffix);
        // GIVEN the service started for store 17
        auto rig = makeRig();
        QVERIFY(finish(rig->service.setupSocket(17)));
        // setupSocket() also runs to its end when the connection fails, as
        // closedPortFailsQuietly() shows, so a finished task alone does not prove that the client
        // is connected.
        QVERIFY(rig->client.isConnected());

        // WHEN the back-end publishes an event of the store
        const QString topic = suffix == QLatin1String("/order") ? MqttNotificationService::orderTopic(17)
                                                                : MqttNotificationService::kitchenTopic(17);
        // Encoded as UTF-8 because the reason has Vietnamese letters; the title check below then
        // proves that they survive the trip through the broker unchanged. The refId must leave no
        // trace in title or body.
        const QByteArray payload
            = QStringLiteral("{\"action\":\"CREATE\",\"reason\":\"Bàn 5 vừa gọi thêm món: Cà phê sữa đá\","
                             "\"data\":{\"refId\":42}}")
                  .toUtf8();
        QVERIFY(publishAndSee(*rig, topic, payload, 1));

        // THEN one desktop notification titled with the reason, no body, a random UUID as id
        const DesktopNotification n = rig->notifier->shown().at(0);
        QCOMPARE(n.title, QStringLiteral("Bàn 5 vừa gọi thêm món: Cà phê sữa đá"));
        QVERIFY(n.body.isEmpty());
        // QUuid gives a null id for text it cannot parse, so the null check catches a malformed id
        // before the version is compared.
        const QUuid id(n.id);
        QVERIFY(!id.isNull());
        QCOMPARE(id.version(), QUuid::Random);
    }

    void messagesOfEveryShapeShowTheSameWay_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("title");
        QTest::newRow("no data") << J("{'action':'DONE','reason':'Đơn đã xong'}") << QStringLiteral("Đơn đã xong");
        // A missing reason is not an error: the notification is still shown, with an empty title.
        // A reason of the wrong type is dropped instead, see
        // notAnObjectIsDroppedAndTheStreamGoesOn().
        QTest::newRow("no reason: empty title") << J("{'action':'DONE','data':{'refId':7}}") << QString();
        QTest::newRow("other action, same way") << J("{'action':'SOMETHING_NEW','reason':'x'}") << QStringLiteral("x");
        QTest::newRow("empty object") << J("{}") << QString();
        QTest::newRow("markup stays text")
            << J("{'reason':'<b>Hủy</b> & hoàn'}") << QStringLiteral("<b>Hủy</b> & hoàn");
        // The doubled backslash leaves the two characters \n in the payload, which JSON reads as a
        // line break. The title must have a single space in its place.
        QTest::newRow("line breaks flattened") << J("{'reason':'Bàn 5\\nBàn 6'}") << QStringLiteral("Bàn 5 Bàn 6");
    }
    void messagesOfEveryShapeShowTheSameWay()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, title);
        auto rig = makeRig();
        QVERIFY(finish(rig->service.setupSocket(17)));
        QVERIFY(publishAndSee(*rig, MqttNotificationService::orderTopic(17), payload, 1));
        QCOMPARE(rig->titles(), QStringList{title});
    }

    void longReasonIsCapped()
    {
        auto rig = makeRig();
        QVERIFY(finish(rig->service.setupSocket(17)));
        // 5000 ASCII letters, so bytes and characters count the same. The title must come out at
        // exactly MaxTitleLength: the reason is cut, not refused. The check has a meaning only
        // while that limit is below 5000.
        const QByteArray payload = "{\"reason\":\"" + QByteArray(5000, 'a') + "\"}";
        QVERIFY(publishAndSee(*rig, MqttNotificationService::orderTopic(17), payload, 1));
        QCOMPARE(rig->titles().at(0).size(), NotificationText::MaxTitleLength);
    }

    void notAnObjectIsDroppedAndTheStreamGoesOn_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("JSON array") << J("[{'reason':'a'}]");
        QTest::newRow("not JSON") << QByteArray("Đơn mới");
        QTest::newRow("JSON text") << J("'reason'");
        QTest::newRow("cut object") << J("{'reason':'a'");
        QTest::newRow("empty") << QByteArray();
        // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is a plain "(" and cannot continue it.
        // The JSON around it is well formed, so the encoding is the one reason to drop this
        // payload.
        QTest::newRow("bad UTF-8") << QByteArray("{\"reason\":\"\xC3\x28\"}");
        QTest::newRow("reason of the wrong kind") << J("{'reason':5}");
    }
    void notAnObjectIsDroppedAndTheStreamGoesOn()
    {
        QFETCH(QByteArray, payload);
        auto rig = makeRig();
        QVERIFY(finish(rig->service.setupSocket(17)));
        // Attached before the publish, since a spy records only the signals sent after it was
        // made.
        QSignalSpy dropped(&rig->service, &MqttNotificationService::messageDropped);
        const QString topic = MqttNotificationService::orderTopic(17);
        QVERIFY(broker.publish(topic, payload));
        // The valid message follows on the same topic. Once it is shown, the bad one before it is
        // expected to have been handled, so the drop count needs no wait of its own; it also
        // proves that the subscription survived.
        QVERIFY(publishAndSee(*rig, topic, J("{'reason':'Tiếp theo'}"), 1));
        QCOMPARE(rig->titles(), QStringList{QStringLiteral("Tiếp theo")});
        QCOMPARE(dropped.count(), 1);
    }

    void unreachableBrokerEndsWithinTheTimeout()
    {
        // A broker that takes the connection and never answers.
        QTcpServer silent;
        // The system completes the TCP connection for a listening socket, but nothing here reads
        // or answers the WebSocket handshake. That leaves the service's own timeout to end the
        // attempt. Port 0 lets the system pick a free one.
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        pointSettingsAt(silent.serverPort());
        auto rig = makeRig();
        // Replaces the default of 10000 ms, so the test ends soon. The 1500 ms bound below leaves
        // room for a slow machine and is still far under the default.
        rig->service.setConnectTimeout(std::chrono::milliseconds(300));
        QElapsedTimer t;
        t.start();
        // Expected messages have to be announced before they are logged, and the test fails if one
        // does not come. The timeout gives two: a warning, and a debug line that starts with
        // "Error: ".
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no answer within 300 ms")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error: .*no answer within 300 ms")));
        QVERIFY(finish(rig->service.setupSocket(17)));
        QVERIFY2(t.elapsed() < 1500, qPrintable(QString::number(t.elapsed())));
        QVERIFY(!rig->client.isConnected());
        QVERIFY(rig->notifier->shown().isEmpty()); // nothing is shown to the user
    }

    void closedPortFailsQuietly()
    {
        QTcpServer s;
        QVERIFY(s.listen(QHostAddress::LocalHost, 0));
        // Listening and closing yields a port that was free a moment ago, so the connection is
        // refused rather than left unanswered. The number is read before close(), after which
        // serverPort() gives 0.
        const quint16 port = s.serverPort();
        s.close();
        pointSettingsAt(port);
        auto rig = makeRig();
        QVERIFY(finish(rig->service.setupSocket(17)));
        QVERIFY(!rig->client.isConnected());
        QVERIFY(rig->notifier->shown().isEmpty());
    }

    void plainWebSocketOnlyToThisMachine()
    {
        // Only the host changes; the ws scheme set by init() stays, and that pair is what the
        // service must refuse.
        AppSettings::instance().setOverride(QStringLiteral("mqtt/host"), QStringLiteral("mqtt.tillora.vn"));
        auto rig = makeRig();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error: .*must be reached over wss://")));
        QElapsedTimer t;
        t.start();
        QVERIFY(finish(rig->service.setupSocket(17)));
        QVERIFY(t.elapsed() < 500); // refused before any connection attempt
        QCOMPARE(rig->client.state(), MqttClient::State::Disconnected);
    }

    void stopUnsubscribesAndDisconnects()
    {
        // GIVEN the service listening to store 17, and a second client watching the same topic
        auto rig = makeRig();
        QVERIFY(finish(rig->service.setupSocket(17)));
        const QString topic = MqttNotificationService::orderTopic(17);
        QVERIFY(publishAndSee(*rig, topic, J("{'reason':'trước'}"), 1));
        // An independent subscriber to the same topic. Without it, the silence after stop() could
        // also mean that the broker never passed the message on.
        const MosquittoBroker::Watch witness = broker.watch(topic);
        QVERIFY(witness);

        // WHEN the user logs out, and the store's next event comes
        QVERIFY(finish(rig->service.stop()));
        QVERIFY(!rig->client.isConnected());
        QVERIFY(rig->service.topics().isEmpty());
        QVERIFY(broker.publish(topic, J("{'reason':'sau khi đăng xuất'}")));

        // THEN the broker delivered it (the witness has it), and nothing more was shown
        QByteArray seen;
        // Each read empties the process output and the text may arrive in pieces, so the reads are
        // added up until the whole reason is there.
        QTRY_VERIFY_WITH_TIMEOUT((seen += witness->readAllStandardOutput()).contains("sau khi đăng xuất"), 5000);
        // Gives a notification that should not come some time to show up before the list is
        // compared.
        QTest::qWait(100);
        QCOMPARE(rig->titles(), QStringList{QStringLiteral("trước")});
    }

    void stopDuringTheStartLeavesNothingOpen()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        pointSettingsAt(silent.serverPort());
        auto rig = makeRig();
        bool started = false;
        // Started without waiting for it: the coroutine runs to its first suspension and control
        // comes back here with the connection still pending. finish() would not return before the
        // start was over.
        [](MqttNotificationService *s, bool *done) -> QCoro::Task<> {
            co_await s->setupSocket(17);
            *done = true;
        }(&rig->service, &started);
        QVERIFY(finish(rig->service.stop())); // logout while the frame still waits for the broker
        // The default connect timeout is 10000 ms, so a start that ends within 2 s was ended by
        // stop() and not by its own timeout. The wait also keeps the local flag alive until the
        // coroutine has written to it.
        QTRY_VERIFY_WITH_TIMEOUT(started, 2000);
        QCOMPARE(rig->client.state(), MqttClient::State::Disconnected);
        QVERIFY(rig->service.topics().isEmpty());
    }

    void secondStartReplacesTheTopics()
    {
        // GIVEN the service started for store 17, then again for store 18 (another login)
        auto rig = makeRig();
        QVERIFY(finish(rig->service.setupSocket(17)));
        QVERIFY(finish(rig->service.setupSocket(18)));
        // The list is replaced, not extended, with the order topic before the kitchen topic.
        QCOMPARE(rig->service.topics(),
            QStringList({MqttNotificationService::orderTopic(18), MqttNotificationService::kitchenTopic(18)}));

        // WHEN both stores publish, 17 first
        QVERIFY(broker.publish(MqttNotificationService::orderTopic(17), J("{'reason':'cửa hàng 17'}")));
        QVERIFY(broker.publish(MqttNotificationService::kitchenTopic(17), J("{'reason':'bếp 17'}")));
        // Store 17 publishes first on purpose. If its topics were still subscribed, its titles
        // would be recorded by the time store 18's arrives, and the comparison below would fail.
        QVERIFY(publishAndSee(*rig, MqttNotificationService::orderTopic(18), J("{'reason':'cửa hàng 18'}"), 1));

        // THEN only store 18's reached the user
        QTest::qWait(100);
        QCOMPARE(rig->titles(), QStringList{QStringLiteral("cửa hàng 18")});
    }

    void setupSocketTakesTheSessionStore()
    {
        auto rig = makeRig();
        // Without an argument, setupSocket() asks this provider for the store. An empty optional,
        // as in the second half, means no session: the task still ends, after a warning and
        // without connecting.
        rig->service.setStoreIdProvider([] { return std::optional<qint64>(17); });
        QVERIFY(finish(rig->service.setupSocket()));
        QVERIFY(publishAndSee(*rig, MqttNotificationService::kitchenTopic(17), J("{'reason':'bếp'}"), 1));

        auto noSession = makeRig();
        noSession->service.setStoreIdProvider([] { return std::optional<qint64>(); });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error: no store in the session")));
        QVERIFY(finish(noSession->service.setupSocket()));
        QCOMPARE(noSession->client.state(), MqttClient::State::Disconnected);
    }

    void clicksOnlyLog()
    {
        auto rig = makeRig();
        QVERIFY(finish(rig->service.setupSocket(17)));
        QVERIFY(publishAndSee(*rig, MqttNotificationService::orderTopic(17), J("{'reason':'a'}"), 1));
        const QString id = rig->notifier->shown().at(0).id;
        // A plain string must match the logged message exactly, so the id is read from the
        // recorded notification first.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("onClick %1").arg(id)));
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("onClickAction %1 - 0").arg(id)));
        const auto rules = QStringLiteral("tillora.mqtt.debug=true");
        // The category's debug lines must be on during the clicks, or the two announced messages
        // would not come and the test would fail. The empty rules afterwards remove this setting
        // for later tests.
        QLoggingCategory::setFilterRules(rules);
        rig->notifier->click(id);
        rig->notifier->clickAction(id, 0);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(rig->notifier->shown().size(), 1);
    }

    void registrationPutsOneServiceForTheRun()
    {
        auto notifier = std::make_shared<RecordingNotifier>();
        auto &registry = Registry::instance();
        MqttNotificationService *service = registerMqttNotifications(
            registry, [] { return std::optional<qint64>(17); }, notifier, QStringLiteral("tilloraregistry"));
        QVERIFY(service);
        QCOMPARE(registry.find<MqttNotificationService>(), service);
        QVERIFY(registry.find<MqttClient>());
        QVERIFY(registry.find<ShowNotificationsMqtt>());
        // Looked up by its interface, the notifier is the same object that was passed in, so
        // registration must not make one of its own.
        QCOMPARE(registry.find<Notifier>(), notifier.get());
        QVERIFY(finish(service->initLocal()));
        QCOMPARE(notifier->appName(), QStringLiteral("Tillora"));
        // No provider is set in this test, so a connection here shows that registration handed its
        // store function to the service.
        QVERIFY(finish(service->setupSocket()));
        QVERIFY(registry.find<MqttClient>()->isConnected());
        QVERIFY(finish(service->stop()));
    }
};

// No GUI application is needed, because notifications are recorded instead of drawn; the test can
// run without a display.
QTEST_GUILESS_MAIN(TestMqttNotificationService)
#include "tst_mqttnotificationservice.moc"
