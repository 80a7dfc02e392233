/*
 * Drives MqttClient over WebSocket against a local mosquitto broker, and against plain TCP
 * listeners where the peer must refuse or stay silent. One broker is started before the first test
 * and shared, so messages are kept apart by topic; the tests that need TLS or a broker that goes
 * away start their own. The client's operations are coroutines, which run() and succeeds() turn
 * into blocking calls while the event loop keeps turning, and signal spies watch what is
 * delivered. The last tests cover the client id: which ids are valid, and how one is kept in
 * Prefs.
 */
#include "mosquittobroker.h"
#include "platform/mqtt/mqttclient.h"
#include "platform/mqtt/mqttclientid.h"
#include "platform/prefs/prefs.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <optional>

using namespace qorv;
using qorv::test::MosquittoBroker;

namespace {

/// Runs one of the client's operations to its end (20 s of real time guard a hang only).
template<class T> std::optional<T> run(QCoro::Task<T> task)
{
    // Shared with the coroutine, which may still be suspended when the wait below gives up; a late
    // result then lands in this object and not in a dead stack frame.
    auto out = std::make_shared<std::optional<T>>();
    // The lambda captures nothing and takes what it needs as parameters: those are moved into the
    // coroutine frame, while captures would die with the temporary lambda at the end of this
    // statement. A QCoro task starts at once, so the operation is already under way when the wait
    // begins.
    [](QCoro::Task<T> t, std::shared_ptr<std::optional<T>> o) -> QCoro::Task<> { *o = co_await t; }(
                                                                  std::move(task), out);
    // qWaitFor() processes events while it waits, which lets results posted to this thread arrive.
    // The result stays empty on a timeout, so a hang can be told from an operation that ended with
    // false.
    if (!QTest::qWaitFor([&] { return out->has_value(); }, 20000))
        return std::nullopt;
    return *out;
}

/// True when the operation ended with true.
bool succeeds(QCoro::Task<bool> task)
{
    // A timeout counts as false here, so this suits only operations expected to work. Tests that
    // expect a failure compare run() with optional(false) instead, and a hang cannot pass for a
    // refusal.
    return run(std::move(task)).value_or(false);
}

// Sets only the address and the id; the other settings keep their MqttConnectOptions defaults,
// which is how speaksMqtt31WithTheSessionSettings() gets to see the default keep-alive.
MqttConnectOptions optionsFor(const QUrl &url, const QString &clientId = QStringLiteral("tilloratest1"))
{
    MqttConnectOptions o;
    o.serverUrl = url;
    o.clientId = clientId;
    return o;
}

} // namespace

class TestMqttClient : public QObject
{
    Q_OBJECT

    MosquittoBroker broker;

private Q_SLOTS:
    // Qt Test runs this before the first test, and a failure here skips the tests instead of
    // letting each one run into its own timeout.
    void initTestCase()
    {
        if (!MosquittoBroker::installed())
            QFAIL("mosquitto and mosquitto_pub are needed (scripts/setup installs them)");
        QVERIFY(broker.start());
    }
    void cleanupTestCase() { broker.stop(); }

    void receivesUtf8OnItsOwnThread()
    {
        // GIVEN a client connected over ws:// and subscribed at QoS 2
        MqttClient client;
        QCOMPARE(run(client.connect(optionsFor(broker.wsUrl()))), std::optional<bool>(true));
        QVERIFY(client.isConnected());
        // The subscription is confirmed before anything is published: a broker hands a message
        // that is not retained only to the subscriptions it already holds.
        QCOMPARE(run(client.subscribe(QStringLiteral("tillora/test/utf8"), 2)), std::optional<bool>(true));

        QThread *deliveredOn = nullptr;
        QObject::connect(
            &client, &MqttClient::messageReceived, &client, [&] { deliveredOn = QThread::currentThread(); });
        QSignalSpy received(&client, &MqttClient::messageReceived);

        // WHEN a Vietnamese text is published
        const QByteArray text = QStringLiteral("{\"reason\":\"Đơn hàng mới: Bàn 5 — Cà phê sữa đá\"}").toUtf8();
        QVERIFY(broker.publish(QStringLiteral("tillora/test/utf8"), text));

        // THEN it arrives intact, on the client's (the GUI) thread, not on Paho's
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("tillora/test/utf8"));
        // Compared as raw bytes, without decoding, so a changed or cut multi-byte character would
        // show.
        QCOMPARE(received.at(0).at(1).toByteArray(), text);
        QCOMPARE(deliveredOn, QThread::currentThread());

        QCOMPARE(run(client.disconnect()), std::optional<bool>(true));
        QVERIFY(!client.isConnected());
    }

    // The cap is inclusive: 4096 bytes pass and 4097 do not. Dropping a message must cost neither
    // the connection nor the subscription.
    void oversizedMessageIsDropped()
    {
        // GIVEN a subscribed client with a small cap (large messages are slow over the test
        // broker's WebSocket; the rule is the same at any size)
        MqttClient client;
        // Pins the default, 262144 bytes, before the test lowers it.
        QCOMPARE(client.maxPayloadBytes(), qsizetype(256 * 1024));
        const qsizetype cap = 4096;
        client.setMaxPayloadBytes(cap);
        QVERIFY(succeeds(client.connect(optionsFor(broker.wsUrl()))));
        const QString topic = QStringLiteral("tillora/test/size");
        QVERIFY(succeeds(client.subscribe(topic)));
        QSignalSpy received(&client, &MqttClient::messageReceived);

        // WHEN a message of exactly the cap arrives THEN it is delivered whole
        const QByteArray atCap(cap, 'a');
        QVERIFY(broker.publish(topic, atCap));
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
        QCOMPARE(received.at(0).at(1).toByteArray(), atCap);

        // WHEN one a byte larger arrives THEN it is dropped with one warning, and what follows
        // still arrives
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(
                QStringLiteral("^MQTT message on tillora/test/size dropped: 4097 bytes, more than 4096$")));
        // An ignoreMessage() takes a single message and is matched before failOnWarning(), so the
        // expected warning passes and a second one fails the test. The test also fails if the
        // expected warning never comes.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("dropped")));
        QVERIFY(broker.publish(topic, QByteArray(cap + 1, 'b')));
        // Sent last on the same topic, so once it is in, the oversized message has had its turn.
        // Were that one delivered, it would stand at index 1 in the marker's place.
        QVERIFY(broker.publish(topic, "marker"));
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, 5000);
        QCOMPARE(received.at(1).at(1).toByteArray(), QByteArray("marker"));
        QVERIFY(succeeds(client.disconnect()));
    }

    void speaksMqtt31WithTheSessionSettings()
    {
        MqttClient client;
        // An id of its own, because the shared broker's log also holds the connections of other
        // tests. The log is polled below, as the broker may write the line a little after the
        // client is told it is connected.
        QVERIFY(succeeds(client.connect(optionsFor(broker.wsUrl(), QStringLiteral("tillorap31")))));
        // mosquitto logs the protocol level (p1 = 3.1, "MQIsdp"), clean session and keep-alive.
        QTRY_VERIFY_WITH_TIMEOUT(broker.log().contains("as tillorap31 (p1, c1, k20)"), 3000);
        QVERIFY(succeeds(client.disconnect()));
    }

    // Topic b stays subscribed to show that the connection still delivers. Without it, silence on
    // topic a would prove little, and the test could only wait for a fixed time.
    void unsubscribeStopsDelivery()
    {
        MqttClient client;
        QVERIFY(succeeds(client.connect(optionsFor(broker.wsUrl()))));
        QVERIFY(succeeds(client.subscribe(QStringLiteral("tillora/test/a"))));
        QVERIFY(succeeds(client.subscribe(QStringLiteral("tillora/test/b"))));
        QVERIFY(succeeds(client.unsubscribe(QStringLiteral("tillora/test/a"))));
        QSignalSpy received(&client, &MqttClient::messageReceived);

        QVERIFY(broker.publish(QStringLiteral("tillora/test/a"), "gone"));
        QVERIFY(broker.publish(QStringLiteral("tillora/test/b"), "marker"));

        // The marker went out after the other, so the other would be here by now.
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
        QCOMPARE(received.at(0).at(1).toByteArray(), QByteArray("marker"));
        QVERIFY(succeeds(client.disconnect()));
    }

    void subscribeWhileDisconnectedFails()
    {
        MqttClient client;
        // Without a connection the call must end with false by itself; it may not wait for a later
        // connect.
        QCOMPARE(run(client.subscribe(QStringLiteral("tillora/test/x"))), std::optional<bool>(false));
        QVERIFY(client.lastError().contains(QStringLiteral("not connected")));
        QCOMPARE(run(client.disconnect()), std::optional<bool>(true)); // nothing open: done
    }

    void refusesBadOptions_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("clientId");
        // The scheme has to be a WebSocket one, so a URL that is fine for MQTT over bare TCP is
        // turned down.
        QTest::newRow("plain tcp") << QUrl(QStringLiteral("tcp://127.0.0.1:1883")) << QStringLiteral("tillora1");
        // Three slashes leave the host empty and make /mqtt the path.
        QTest::newRow("no host") << QUrl(QStringLiteral("ws:///mqtt")) << QStringLiteral("tillora1");
        QTest::newRow("empty id") << QUrl(QStringLiteral("ws://127.0.0.1:1/mqtt")) << QString();
        // MQTT 3.1 allows ids of 1 to 23 characters, so 24 is the first length over the limit, as
        // the empty id above is the first one under it.
        QTest::newRow("24 characters") << QUrl(QStringLiteral("ws://127.0.0.1:1/mqtt"))
                                       << QString(24, QLatin1Char('a'));
    }
    void refusesBadOptions()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, clientId);
        MqttClient client;
        QCOMPARE(run(client.connect(optionsFor(url, clientId))), std::optional<bool>(false));
        QVERIFY(!client.lastError().isEmpty());
        // A refused connect must leave the client as it was before the call, not stuck in
        // Connecting.
        QCOMPARE(client.state(), MqttClient::State::Disconnected);
    }

    void refusedConnectionFailsAtOnce()
    {
        QTcpServer s;
        // Port 0 lets the system pick a free port. Closing the listener leaves a number on which
        // nobody listens, so the TCP connection is refused and not merely left unanswered.
        QVERIFY(s.listen(QHostAddress::LocalHost, 0));
        const quint16 closed = s.serverPort();
        s.close();
        MqttClient client;
        QUrl url = broker.wsUrl();
        url.setPort(closed);
        QElapsedTimer t;
        t.start();
        QCOMPARE(run(client.connect(optionsFor(url))), std::optional<bool>(false));
        // Stricter than run(), which would accept a false that took almost 20 s.
        QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(client.state(), MqttClient::State::Disconnected);
    }

    void silentBrokerEndsAtTheConnectTimeout()
    {
        // A peer that accepts the TCP connection and never answers the WebSocket upgrade.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        QByteArray upgrade;
        QObject::connect(&silent, &QTcpServer::newConnection, &silent, [&] {
            QTcpSocket *s = silent.nextPendingConnection();
            // The request may come in several pieces, so they are gathered. The slot runs from the
            // same event loop that run() turns while the client waits.
            QObject::connect(s, &QTcpSocket::readyRead, s, [&upgrade, s] { upgrade += s->readAll(); });
        });
        QUrl url = broker.wsUrl();
        url.setPort(silent.serverPort());
        MqttConnectOptions o = optionsFor(url);
        // Short enough for a quick test; the error text checked below has to name this very value.
        o.connectTimeout = std::chrono::milliseconds(400);

        MqttClient client;
        QElapsedTimer t;
        t.start();
        QCOMPARE(run(client.connect(o)), std::optional<bool>(false));
        const qint64 took = t.elapsed();
        // Ending before 350 ms would mean that something other than the timeout stopped the
        // attempt; 1500 ms leaves room for a slow machine.
        QVERIFY2(took >= 350 && took < 1500, qPrintable(QString::number(took)));
        QCOMPARE(client.state(), MqttClient::State::Disconnected);
        QVERIFY(client.lastError().contains(QStringLiteral("no answer within 400 ms")));

        // Paho is still busy with the abandoned attempt; the next connect waits for it and works.
        QVERIFY(succeeds(client.connect(optionsFor(broker.wsUrl()))));
        QVERIFY(client.isConnected());
        QVERIFY(succeeds(client.disconnect()));

        // What the upgrade request offered: Paho's own "mqtt", then the other two in a second field.
        QVERIFY2(upgrade.startsWith("GET /mqtt HTTP/1.1\r\n"), upgrade.constData());
        // The line breaks on both sides make this match a whole header line, so a field that lists
        // "mqtt" along with other names does not count.
        QVERIFY(upgrade.contains("\r\nSec-WebSocket-Protocol: mqtt\r\n"));
        QVERIFY(upgrade.contains("\r\nSec-WebSocket-Protocol: mqttv3.1, mqttv3.11\r\n"));
    }

    void tlsRefusesAnUntrustedBroker()
    {
        MosquittoBroker tlsBroker;
        const MosquittoBroker::Tls tls{
            QFINDTESTDATA("data/tls/selfsigned.pem"), QFINDTESTDATA("data/tls/selfsigned.key")};
        // QFINDTESTDATA gives an empty string for a file it cannot find; checking here names the
        // cause before the broker fails to start.
        QVERIFY(!tls.certFile.isEmpty() && !tls.keyFile.isEmpty());
        QVERIFY(tlsBroker.start(tls));

        // Control: the listener does speak TLS (a socket that trusts this very certificate gets through).
        QSslSocket probe;
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        QFile pem(tls.certFile);
        QVERIFY(pem.open(QIODevice::ReadOnly));
        // A self-signed certificate is its own issuer, so naming it as the only CA is enough for
        // the probe. The change stays in this socket's configuration and does not widen what the
        // client trusts.
        config.setCaCertificates(QSslCertificate::fromData(pem.readAll()));
        probe.setSslConfiguration(config);
        probe.connectToHostEncrypted(QStringLiteral("127.0.0.1"), tlsBroker.wsPort());
        QVERIFY2(probe.waitForEncrypted(5000), qPrintable(probe.errorString()));
        probe.abort();

        // The client checks the certificate against the system's store and refuses it.
        MqttClient client;
        // The probe has just completed a handshake with the same listener, so a refusal here comes
        // from the client's trust check and not from a broker that is down.
        QCOMPARE(run(client.connect(optionsFor(tlsBroker.wsUrl(QStringLiteral("wss"))))), std::optional<bool>(false));
        QVERIFY(!client.isConnected());
    }

    // A connect() on a connected client closes the first session and opens another, with no
    // disconnect() needed in between. Subscriptions are not carried over: "old" is published
    // first, yet "new" is the only message counted.
    void secondConnectReplacesTheFirst()
    {
        MqttClient client;
        QVERIFY(succeeds(client.connect(optionsFor(broker.wsUrl(), QStringLiteral("tillorafirst")))));
        QVERIFY(succeeds(client.subscribe(QStringLiteral("tillora/test/old"))));
        QVERIFY(succeeds(client.connect(optionsFor(broker.wsUrl(), QStringLiteral("tillorasecond")))));
        QVERIFY(client.isConnected());
        QVERIFY(succeeds(client.subscribe(QStringLiteral("tillora/test/new"))));
        QSignalSpy received(&client, &MqttClient::messageReceived);
        QVERIFY(broker.publish(QStringLiteral("tillora/test/old"), "old"));
        QVERIFY(broker.publish(QStringLiteral("tillora/test/new"), "new"));
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
        QCOMPARE(received.at(0).at(1).toByteArray(), QByteArray("new")); // a clean session: the old one is gone
        QVERIFY(succeeds(client.disconnect()));
    }

    void disconnectCancelsAnAttempt()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        QUrl url = broker.wsUrl();
        url.setPort(silent.serverPort());
        MqttClient client;
        std::optional<bool> connected;
        // Started without run(), which would block until the attempt is over, while this test has
        // to act in the middle of it. The coroutine writes to a local variable, so the test waits
        // for that result before it returns.
        [](MqttClient *c, MqttConnectOptions o, std::optional<bool> *out) -> QCoro::Task<> {
            *out = co_await c->connect(o);
        }(&client, optionsFor(url), &connected);
        // No event has been processed yet: the state must change within the connect() call itself.
        QCOMPARE(client.state(), MqttClient::State::Connecting);
        QVERIFY(succeeds(client.disconnect()));
        // Cancelling has to resume the waiting caller with false; otherwise its coroutine would
        // stay suspended for good.
        QTRY_COMPARE_WITH_TIMEOUT(connected, std::optional<bool>(false), 1000);
        QCOMPARE(client.state(), MqttClient::State::Disconnected);
    }

    void deletingWithMessagesInFlightIsSafe()
    {
        auto client = std::make_unique<MqttClient>();
        QVERIFY(succeeds(client->connect(optionsFor(broker.wsUrl()))));
        QVERIFY(succeeds(client->subscribe(QStringLiteral("tillora/test/flood"))));
        bool waiterResumed = false;
        // An operation still waiting when the client goes ends with false on the next turn.
        [](MqttClient *c, bool *resumed) -> QCoro::Task<> {
            // The client is destroyed while this is suspended, so after the await only the flag
            // may be touched, never c.
            co_await c->subscribe(QStringLiteral("tillora/test/late"));
            *resumed = true;
        }(client.get(), &waiterResumed);
        for (int i = 0; i < 3; ++i)
            QVERIFY(broker.publish(QStringLiteral("tillora/test/flood"), QByteArray::number(i)));
        client.reset(); // Paho's threads may be posting right now
        QTRY_VERIFY_WITH_TIMEOUT(waiterResumed, 2000);
        // Gives calls still queued at the deletion a chance to run, so one that reaches for the
        // deleted client shows up inside this test.
        QTest::qWait(100);
    }

    void connectionLostIsReported()
    {
        // A broker of its own, since stopping the shared one would break the tests that follow.
        MosquittoBroker own;
        QVERIFY(own.start());
        MqttClient client;
        QVERIFY(succeeds(client.connect(optionsFor(own.wsUrl()))));
        QSignalSpy lost(&client, &MqttClient::connectionLost);
        own.stop();
        QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 5000);
        QVERIFY(!client.isConnected());
        // No reconnection by itself; a subscription now fails plainly.
        QCOMPARE(run(client.subscribe(QStringLiteral("tillora/test/x"))), std::optional<bool>(false));
    }

    void clientIdIsKeptForTheInstallation()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("prefs.dat"));
        QString first;
        {
            // The inner scope destroys the first Prefs before the file is opened again, so the
            // second id has to come from the disk and not from memory.
            Prefs prefs(file);
            first = MqttClientId::obtain(prefs);
        }
        QVERIFY(MqttClientId::isValid(first));
        // The full length MQTT 3.1 allows: the 7 letters of the prefix and 16 more characters.
        QCOMPARE(first.size(), 23);
        QVERIFY(first.startsWith(QStringLiteral("tillora")));
        Prefs reread(file);
        QCOMPARE(MqttClientId::obtain(reread), first);
        QVERIFY(MqttClientId::generate() != first);
    }

    void clientIdValidity_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("valid");
        QTest::newRow("one character") << QStringLiteral("a") << true;
        QTest::newRow("23 characters") << QString(23, QLatin1Char('Z')) << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("24 characters") << QString(24, QLatin1Char('a')) << false;
        // Only 9 characters long, so the slash is what makes it invalid; likewise the next row
        // fails for its one letter outside ASCII, not for its length.
        QTest::newRow("a slash") << QStringLiteral("tillora/1") << false;
        QTest::newRow("Vietnamese letter") << QStringLiteral("tillorađ") << false;
    }
    void clientIdValidity()
    {
        QFETCH(QString, id);
        QFETCH(bool, valid);
        QCOMPARE(MqttClientId::isValid(id), valid);
    }

    void unusableStoredIdIsReplaced()
    {
        QTemporaryDir dir;
        Prefs prefs(dir.filePath(QStringLiteral("prefs.dat")));
        // Invalid twice over: 26 characters long, with slashes and a dot in it.
        QVERIFY(prefs.setValue(QLatin1String(MqttClientId::PrefsKey), QStringLiteral("much/too/long/for/mqtt/3.1")));
        const QString id = MqttClientId::obtain(prefs);
        QVERIFY(MqttClientId::isValid(id));
        // The replacement is written back at once; otherwise the next start would find the bad
        // value again and make yet another id.
        QCOMPARE(prefs.value(QLatin1String(MqttClientId::PrefsKey)).toString(), id);
    }
};

// Needs no display: a QCoreApplication supplies the event loop that the waits above turn.
QTEST_GUILESS_MAIN(TestMqttClient)
#include "tst_mqttclient.moc"
