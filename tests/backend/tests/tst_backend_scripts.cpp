// Scripted answers reach a QNetworkAccessManager client as they should: status and body, delay,
// and each fault a client must survive.
#include "backendclient.h"
#include "standinbackend.h"
#include "testjson.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTcpSocket>
#include <QTest>

#include <functional>

using namespace qorv::backend;

namespace {
// Answers 401 without a token. Most tests here never log in, so that status shows that the
// built-in handler replied and not a script.
const QString kUnread = QStringLiteral("/api/client/page/notification/count-unread");
// Needs no token, which makes it the request for checking that the server still works after a
// fault.
const QString kAuth = QStringLiteral("/api/client/common/authenticate");
const QByteArray kOwnerLogin = J("{'username':'minhkhoa','password':'GioBien@2024','companyId':'101'}");
const QString kCreateGroup = QStringLiteral("/api/client/page/product-group/create");

/// Sends one raw HTTP/1.1 request on its own connection and returns every byte that came back
/// before the server closed it, `enough` said so, or 10 s passed. No client library, so nothing is
/// resent.
QByteArray rawExchange(
    quint16 port, const QByteArray &request, bool *closed, const std::function<bool(const QByteArray &)> &enough = {})
{
    // The caller must set *closed beforehand: when the connection cannot be made, the function
    // returns an empty array without writing to it.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return {};
    socket.write(request);
    QByteArray got;
    *closed = QTest::qWaitFor(
        [&] {
            got += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState || (enough && enough(got));
        },
        10000);
    // Collects what arrived between the last look inside the wait and its end. Note that *closed
    // is also true when `enough` ended the wait, so it proves a closed connection only for calls
    // without that argument.
    got += socket.readAll();
    return got;
}
} // namespace

// Several tests leave an always() script behind and rely on the reset in init() for the next one
// to start without it. Each test makes its own client, so no connection is carried over from one
// to another.
class TestBackendScripts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The server normally keeps listening from test to test. The check also brings it back if
    // backendStopsMidRequest() fails before its own restart.
    void init()
    {
        QVERIFY(m_backend.reset());
        if (!m_backend.isListening())
            QVERIFY(m_backend.start() != 0);
    }

    // A script without a count serves one request and is then removed, so the count falls to 0
    // after the first call and the second reaches the built-in handler.
    void scriptReplacesBuiltInOnce()
    {
        BackendClient client(m_backend.baseUrl());
        m_backend.addScript(Script::on("GET", kUnread).status(503).json(J("{'status':false,'reason':'bảo trì'}")));
        Answer a = client.get(kUnread);
        QCOMPARE(a.status, 503);
        QCOMPARE(a.json().value("reason").toString(), QStringLiteral("bảo trì"));
        QCOMPARE(m_backend.scriptCount(), 0);
        // Used up: the built-in answer is back (no token: 401).
        a = client.get(kUnread);
        QCOMPARE(a.status, 401);
    }

    // The script added last is tried first. It gives 2 for its two uses, then the older one gives
    // 1 for as long as it stays, and after its removal the built-in 401 shows through.
    void timesAlwaysAndNewestWins()
    {
        BackendClient client(m_backend.baseUrl());
        // The id returned here is needed later, as an always() script goes away only when it is
        // removed or the backend is reset.
        const int staying = m_backend.addScript(Script::on("GET", kUnread).json(J("{'data':1}")).always());
        m_backend.addScript(Script::on("GET", kUnread).json(J("{'data':2}")).times(2));
        QCOMPARE(client.get(kUnread).json().value("data").toInt(), 2);
        QCOMPARE(client.get(kUnread).json().value("data").toInt(), 2);
        QCOMPARE(client.get(kUnread).json().value("data").toInt(), 1);
        QCOMPARE(client.get(kUnread).json().value("data").toInt(), 1);
        QVERIFY(m_backend.removeScript(staying));
        QCOMPARE(client.get(kUnread).status, 401);
    }

    // "scripted" tells whether the script should catch the request. An exact path must match
    // entirely, a prefix may be followed by more, and an empty method matches any method.
    void matchByMethodExactOrPrefix_data()
    {
        QTest::addColumn<QByteArray>("scriptMethod");
        QTest::addColumn<bool>("prefix");
        QTest::addColumn<QString>("scriptPath");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("scripted");

        const QString shift = QStringLiteral("/api/client/page/shift/by-id/7");
        QTest::newRow("exact") << QByteArray("GET") << false << shift << QByteArray("GET") << shift << true;
        QTest::newRow("exact, other method")
            << QByteArray("GET") << false << shift << QByteArray("POST") << shift << false;
        QTest::newRow("exact, longer path") << QByteArray("GET") << false << QStringLiteral("/api/client/page/shift")
                                            << QByteArray("GET") << shift << false;
        QTest::newRow("prefix") << QByteArray("GET") << true << QStringLiteral("/api/client/page/shift/")
                                << QByteArray("GET") << shift << true;
        QTest::newRow("any method") << QByteArray() << true << QStringLiteral("/api/") << QByteArray("DELETE") << shift
                                    << true;
        // The script has the bare path and the request adds "?name=a"; they still match, because
        // the query is left out of the comparison.
        QTest::newRow("query is not part of the path")
            << QByteArray("GET") << false << QStringLiteral("/api/client/common/get-device-code/by-name")
            << QByteArray("GET") << QStringLiteral("/api/client/common/get-device-code/by-name?name=a") << true;
    }

    void matchByMethodExactOrPrefix()
    {
        QFETCH(QByteArray, scriptMethod);
        QFETCH(bool, prefix);
        QFETCH(QString, scriptPath);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(bool, scripted);

        // Status 418 serves as the mark of the script: any other status means the request went
        // past it.
        m_backend.addScript((prefix ? Script::onPrefix(scriptMethod, scriptPath) : Script::on(scriptMethod, scriptPath))
                                .status(418)
                                .always());
        BackendClient client(m_backend.baseUrl());
        // QUrl splits the row's path from its query, so that the client is handed the two
        // separately.
        const QUrl url(m_backend.baseUrl() + path);
        const Answer a = client.send(method, url.path(), {}, QUrlQuery(url.query()));
        QCOMPARE(a.status == 418, scripted);
    }

    void rawBytesAndHeaders()
    {
        m_backend.addScript(Script::on("GET", QStringLiteral("/x"))
                                .raw("tệp văn bản", "text/plain; charset=utf-8")
                                .header("X-Trace", "abc"));
        BackendClient client(m_backend.baseUrl());
        // start() hands back the reply itself, so the custom header can be read before wait()
        // turns the reply into an Answer.
        QNetworkReply *reply = client.start("GET", QStringLiteral("/x"));
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->rawHeader("X-Trace"), QByteArray("abc"));
        const Answer a = BackendClient::wait(reply);
        // The script sets no status, so 200 is what a scripted body gets by default.
        QCOMPARE(a.status, 200);
        QCOMPARE(QString::fromUtf8(a.body), QStringLiteral("tệp văn bản"));
        QCOMPARE(a.contentType, QByteArray("text/plain; charset=utf-8"));
    }

    void delayDoesNotBlockOtherRequests()
    {
        m_backend.addScript(Script::on("GET", kUnread).json(J("{'status':true,'data':5}")).delay(600));
        BackendClient client(m_backend.baseUrl());
        QElapsedTimer clock;
        clock.start();
        // The delayed request is only started here and waited for further down, so both requests
        // are open at the same time.
        QNetworkReply *slow = client.start("GET", kUnread);
        // Meanwhile another request is answered at once.
        const Answer fast = client.post(kAuth, kOwnerLogin);
        QCOMPARE(fast.status, 200);
        // The second request has finished and the first has not, which shows that the delay holds
        // back a single answer and not the whole server.
        QVERIFY(!slow->isFinished());
        const Answer late = BackendClient::wait(slow);
        // The bound is 50 ms below the scripted 600 ms because timers may fire slightly early.
        QVERIFY2(clock.elapsed() >= 550, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(late.json().value("data").toInt(), 5);
    }

    // A script with nothing but a delay does not replace the answer: the login is still handled,
    // and its data comes back with company 101.
    void delayAloneDelaysTheBuiltInAnswer()
    {
        m_backend.addScript(Script::on("POST", kAuth).delay(300));
        BackendClient client(m_backend.baseUrl());
        QElapsedTimer clock;
        clock.start();
        const Answer a = client.post(kAuth, kOwnerLogin);
        QVERIFY(clock.elapsed() >= 250);
        QCOMPARE(a.status, 200);
        QCOMPARE(a.json().value("data").toObject().value("companyId").toInt(), 101);
    }

    // On the network level this is a success, with status 200 and no error. A client notices the
    // fault only when it parses the body.
    void malformedBody()
    {
        m_backend.addScript(Script::on("POST", kAuth).fault(Fault::MalformedJson));
        BackendClient client(m_backend.baseUrl());
        const Answer a = client.post(kAuth, kOwnerLogin);
        QCOMPARE(a.status, 200);
        QCOMPARE(a.error, QNetworkReply::NoError);
        QVERIFY(!a.body.isEmpty());
        QVERIFY(a.body.startsWith("{"));
        QVERIFY(!a.isJson());
    }

    void cutBody()
    {
        m_backend.addScript(Script::on("POST", kAuth).fault(Fault::CutBody));
        BackendClient client(m_backend.baseUrl());
        QNetworkReply *reply = client.start("POST", kAuth, kOwnerLogin);
        QTRY_VERIFY(reply->isFinished());
        // The length comes from the header of the finished reply and is compared with the bytes
        // that arrived. The head promises more than is sent, so the client reports an error and
        // keeps a shorter body.
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        const Answer a = BackendClient::wait(reply);
        QVERIFY(a.error != QNetworkReply::NoError);
        QVERIFY(announced > 0);
        QVERIFY2(a.body.size() < announced, qPrintable(QStringLiteral("%1 of %2").arg(a.body.size()).arg(announced)));
        QVERIFY(!a.isJson());
    }

    void droppedConnection()
    {
        // A client may resend a request whose connection closed before any answer, so the
        // script stays to make every attempt fail.
        m_backend.addScript(Script::on("GET", kUnread).fault(Fault::DropConnection).always());
        BackendClient client(m_backend.baseUrl());
        const Answer a = client.get(kUnread);
        QVERIFY(a.finished);
        // No head arrived, so there is no HTTP status and the Answer has 0.
        QCOMPARE(a.status, 0);
        QCOMPARE(a.error, QNetworkReply::RemoteHostClosedError);
        // At least one rather than exactly one, because the client may have sent the request again
        // after the connection closed.
        QVERIFY(m_backend.requestsTo(kUnread).size() >= 1);
    }

    void handleThenDropAppliesTheChange_data()
    {
        QTest::addColumn<bool>("withStatus");
        QTest::newRow("plain") << false;
        // A scripted status or body does not stop the handler: nothing is answered anyway.
        QTest::newRow("with a status") << true;
    }

    void handleThenDropAppliesTheChange()
    {
        QFETCH(bool, withStatus);
        // With this fault the built-in handler runs and its change stays, but the answer is
        // withheld. It is the case of a client that cannot know whether its write went through.
        Script drop = Script::on("POST", kCreateGroup).fault(Fault::HandleThenDrop);
        // The call changes the script in place, so its result need not be kept.
        if (withStatus)
            drop.status(500);
        m_backend.addScript(drop);
        const QString token = m_backend.login(QStringLiteral("minhkhoa"), 101);
        const qsizetype before = m_backend.collection(QStringLiteral("product_group"))->records(101).size();
        const QByteArray body = J("{'name':'Nước ngọt'}");
        bool closed = false;
        // Sent over a raw socket because a client library might repeat the request after the drop
        // and create a second group. Content-Length counts the bytes of the UTF-8 body, not its
        // characters, which matters for the Vietnamese name.
        const QByteArray answer = rawExchange(m_backend.port(),
            "POST " + kCreateGroup.toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer "
                + token.toLatin1() + "\r\nContent-Type: application/json\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\n\r\n" + body,
            &closed);
        // Not a byte of answer, the connection closed, and the group exists all the same.
        QVERIFY(closed);
        QVERIFY2(answer.isEmpty(), answer.constData());
        // One request and one more group than before: the change was applied exactly once.
        QCOMPARE(m_backend.requestsTo(kCreateGroup).size(), 1);
        const QList<QJsonObject> groups = m_backend.collection(QStringLiteral("product_group"))->records(101);
        QCOMPARE(groups.size(), before + 1);
        QCOMPARE(groups.last().value("name").toString(), QStringLiteral("Nước ngọt"));
    }

    void dripBodyKeepsTheAnswerGoing()
    {
        m_backend.addScript(Script::on("GET", kUnread).json(J("{'status':true,'data':5}")).fault(Fault::DripBody));
        BackendClient client(m_backend.baseUrl());
        QNetworkReply *reply = client.start("GET", kUnread);
        qint64 received = 0;
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 n, qint64) { received = n; });
        // The head comes at once with the whole length; the body trickles in a byte at a time.
        QTRY_VERIFY_WITH_TIMEOUT(received >= 2, 5000);
        // The status and the full length are already known while the body is incomplete.
        // {"status":true,"data":5} is 24 bytes long, and fewer than that have come in.
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QCOMPARE(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), qint64(24));
        QVERIFY(!reply->isFinished());
        QVERIFY(received < 24);
        // Ends the exchange early instead of waiting for the remaining bytes. This reply never
        // goes through wait(), so the test schedules its deletion itself.
        reply->abort();
        reply->deleteLater();
        // The server goes on serving others.
        QCOMPARE(client.post(kAuth, kOwnerLogin).status, 200);
    }

    void brokenGzipIsLabelledButNotCompressed()
    {
        const QByteArray body = J("{'status':true,'data':5}");
        m_backend.addScript(Script::on("GET", kUnread).json(body).fault(Fault::BrokenGzip));
        bool closed = false;
        // A raw exchange is used because QNetworkAccessManager would try to unpack a body labelled
        // gzip and hide the actual bytes. The connection may stay open after the answer, so the
        // wait ends once the expected body has arrived.
        const QByteArray answer
            = rawExchange(m_backend.port(), "GET " + kUnread.toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
                &closed, [&](const QByteArray &got) { return got.endsWith(body); });
        QVERIFY(answer.startsWith("HTTP/1.1 200 "));
        QVERIFY(answer.contains("\r\nContent-Encoding: gzip\r\n"));
        QVERIFY(answer.endsWith("\r\n\r\n" + body)); // not compressed at all
    }

    // The fault brings its own status and content type, like a proxy answering in place of the
    // server: 502 with an HTML page where the client expects JSON.
    void htmlErrorPage()
    {
        m_backend.addScript(Script::on("GET", kUnread).fault(Fault::HtmlErrorPage));
        BackendClient client(m_backend.baseUrl());
        const Answer a = client.get(kUnread);
        QCOMPARE(a.status, 502);
        QVERIFY(a.contentType.startsWith("text/html"));
        QVERIFY(a.body.contains("<title>502 Bad Gateway</title>"));
        QVERIFY(!a.isJson());
    }

    void hugeBody()
    {
        m_backend.addScript(Script::on("GET", kUnread).fault(Fault::HugeBody));
        BackendClient client(m_backend.baseUrl());
        const Answer a = client.get(kUnread);
        QCOMPARE(a.status, 200);
        QCOMPARE(a.error, QNetworkReply::NoError);
        // At least 10 MiB, which is 10485760 bytes. The body is nevertheless complete and valid
        // JSON, and its "count" must agree with the number of records parsed.
        QVERIFY(a.body.size() >= 10 * 1024 * 1024);
        const QJsonObject o = a.json();
        QVERIFY(o.value("status").toBool());
        QCOMPARE(o.value("count").toInt(), o.value("data").toArray().size());
    }

    void neverAnswerUntilClientGivesUp()
    {
        m_backend.addScript(Script::on("GET", kUnread).fault(Fault::NeverAnswer));
        BackendClient client(m_backend.baseUrl());
        // The server never replies, so this limit is what ends the request. Qt aborts after 300 ms
        // without progress and reports a cancelled operation, with no HTTP status.
        client.setTransferTimeout(300);
        const Answer a = client.get(kUnread);
        QVERIFY(a.finished);
        QCOMPARE(a.error, QNetworkReply::OperationCanceledError);
        QCOMPARE(a.status, 0);
        // Exactly one: giving up after the timeout must not make the client send the request
        // again.
        QCOMPARE(m_backend.requestsTo(kUnread).size(), 1);
        // The held connection does not stop the server.
        QCOMPARE(client.post(kAuth, kOwnerLogin).status, 200);
    }

    void backendStopsMidRequest()
    {
        BackendClient client(m_backend.baseUrl());
        // Stops the server as soon as it reports the request, so the client loses its connection
        // while waiting for the answer.
        const QMetaObject::Connection stopper
            = connect(&m_backend, &StandInBackend::requestReceived, this, [this] { m_backend.stop(); });
        const Answer a = client.get(kUnread);
        // Must come before the restart. Otherwise the next request would stop the server again,
        // and the login at the end would fail.
        disconnect(stopper);
        QVERIFY(a.finished);
        QCOMPARE(a.status, 0);
        QVERIFY(a.error != QNetworkReply::NoError);
        QVERIFY(!m_backend.isListening());
        // It starts again.
        QVERIFY(m_backend.start() != 0);
        // A new client takes the base URL as it is after the restart instead of keeping the one
        // from before.
        BackendClient again(m_backend.baseUrl());
        QCOMPARE(again.post(kAuth, kOwnerLogin).status, 200);
    }

private:
    // Shared by all tests of the class. backendStopsMidRequest() is the one that stops it, and
    // starts it again before it ends.
    StandInBackend m_backend;
};

QTEST_GUILESS_MAIN(TestBackendScripts)
#include "tst_backend_scripts.moc"
