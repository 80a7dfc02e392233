// Every request is recorded in order, with its method, path, decoded query, headers (looked up
// without regard to case), raw body and decoded JSON.
#include "backendclient.h"
#include "standinbackend.h"
#include "testjson.h"

#include <QTest>

using namespace qorv::backend;

class TestBackendRequests : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        QVERIFY(m_backend.reset());
        // The server is started for the first test only and keeps listening for the rest. A zero
        // from start() means it failed.
        if (!m_backend.isListening())
            QVERIFY(m_backend.start() != 0);
    }

    void getWithVietnameseQuery()
    {
        BackendClient client(m_backend.baseUrl());
        client.setToken(QStringLiteral("tok"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("taxCode"), QStringLiteral("8888000001-001"));
        // The ampersand belongs to the value and has to travel percent-encoded; taken as a
        // separator it would cut the name short and add a third key.
        query.addQueryItem(QStringLiteral("name"), QStringLiteral("Quầy thu ngân 1 & 2"));
        client.get(QStringLiteral("/api/client/common/get-device-code/by-name"), query);

        QCOMPARE(m_backend.requests().size(), 1);
        const RecordedRequest r = m_backend.requests().first();
        QCOMPARE(r.method, QByteArray("GET"));
        QCOMPARE(r.path, QStringLiteral("/api/client/common/get-device-code/by-name"));
        // The keys are expected in the order they were added.
        QCOMPARE(r.queryKeys(), (QStringList{"taxCode", "name"}));
        QCOMPARE(r.queryValue("name"), QStringLiteral("Quầy thu ngân 1 & 2"));
        QCOMPARE(r.queryValue("taxCode"), QStringLiteral("8888000001-001"));
        QVERIFY(!r.hasQueryItem("companyId"));
        QVERIFY(r.body.isEmpty());
        // An empty body decodes to undefined, not to a JSON null or an empty object.
        QVERIFY(r.json().isUndefined());
    }

    void headersWithoutRegardToCase()
    {
        BackendClient client(m_backend.baseUrl());
        client.setToken(QStringLiteral("abc.def"));
        client.get(QStringLiteral("/api/client/page/shift/check-open"));
        const RecordedRequest r = *m_backend.lastRequest();
        QCOMPARE(r.header("authorization"), QByteArray("Bearer abc.def"));
        QCOMPARE(r.header("AUTHORIZATION"), QByteArray("Bearer abc.def"));
        QCOMPARE(r.bearerToken(), QStringLiteral("abc.def"));
        // The test sets neither this header nor the content type: the client sends both by itself,
        // even on a GET without a body.
        QCOMPARE(r.header("X-Platform"), QByteArray("linux"));
        QCOMPARE(r.header("content-type"), QByteArray("application/json"));
        QVERIFY(!r.hasHeader("X-Missing"));
        // A missing header reads as empty, so hasHeader() is what tells it from one sent without a
        // value.
        QVERIFY(r.header("X-Missing").isEmpty());
    }

    void emptyBearerHasNoToken()
    {
        BackendClient client(m_backend.baseUrl()); // no token: "Bearer " and nothing after it
        client.get(QStringLiteral("/api/client/page/shift/check-open"));
        const RecordedRequest r = *m_backend.lastRequest();
        // Only the start is compared, because HTTP drops blanks at the end of a header value.
        QVERIFY(r.header("Authorization").startsWith("Bearer"));
        QVERIFY(r.bearerToken().isEmpty());
    }

    void bodiesOfPostPutDelete_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("POST") << QByteArray("POST") << J("{'money':500000.0,'comId':102,'description':'Ca chiều'}");
        QTest::newRow("PUT") << QByteArray("PUT") << J("{'comId':101,'invoicePattern':'1C24MGB'}");
        QTest::newRow("DELETE with a body") << QByteArray("DELETE") << J("{'id':3,'comId':101}");
        // Covers a body that must be kept byte for byte although it cannot be decoded.
        QTest::newRow("not JSON") << QByteArray("POST") << QByteArray("id=3");
    }

    void bodiesOfPostPutDelete()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, body);
        BackendClient client(m_backend.baseUrl());
        client.send(method, QStringLiteral("/api/client/page/anything"), body);
        const RecordedRequest r = *m_backend.lastRequest();
        QCOMPARE(r.method, method);
        QCOMPARE(r.body, body);
        // The expectation is parsed from the very bytes sent. For "id=3" parsing gives a null
        // document, so isObject() is false and the record must be undefined.
        const QJsonDocument expected = QJsonDocument::fromJson(body);
        if (expected.isObject())
            QCOMPARE(r.jsonObject(), expected.object());
        else
            QVERIFY(r.json().isUndefined());
    }

    // The parameters go in the query alone; they must not turn up in the body.
    void postWithQueryAndNoBody()
    {
        BackendClient client(m_backend.baseUrl());
        client.send("POST", QStringLiteral("/api/client/page/bill/done-by-id"), {},
            QUrlQuery(QStringLiteral("id=12&comId=101")));
        const RecordedRequest r = *m_backend.lastRequest();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.queryValue("id"), QStringLiteral("12"));
        QVERIFY(r.body.isEmpty());
    }

    // Takes one path of the API, one that does not exist and one answered by a script: all three
    // must be recorded alike.
    void inOrderAndCleared()
    {
        BackendClient client(m_backend.baseUrl());
        QList<RecordedRequest> seen;
        // Connected before the first request, so that the signal is counted for all three.
        connect(&m_backend, &StandInBackend::requestReceived, this, [&seen](const RecordedRequest &r) { seen << r; });
        client.post(QStringLiteral("/api/client/common/authenticate"), J("{'username':'x','password':'y'}"));
        client.get(QStringLiteral("/no/such/path"));
        // The script has to be in place before the request it answers.
        m_backend.addScript(Script::on("GET", QStringLiteral("/scripted")).status(204));
        client.get(QStringLiteral("/scripted"));

        QStringList paths;
        for (const RecordedRequest &r : m_backend.requests())
            paths << r.path;
        QCOMPARE(paths, (QStringList{"/api/client/common/authenticate", "/no/such/path", "/scripted"}));
        QCOMPARE(seen.size(), 3);
        QCOMPARE(m_backend.requestsTo(QStringLiteral("/no/such/path")).size(), 1);
        m_backend.clearRequests();
        QVERIFY(m_backend.requests().isEmpty());
        QVERIFY(!m_backend.lastRequest());
    }

private:
    // Kept across tests, which is why init() checks whether it is already listening.
    StandInBackend m_backend;
};

QTEST_GUILESS_MAIN(TestBackendRequests)
#include "tst_backend_requests.moc"
