// Authenticate as the back-end answers it (one store, several stores, a chosen store, refusals),
// and the token check of the page endpoints.
#include "backendclient.h"
#include "standinbackend.h"
#include "testjson.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv::backend;

namespace {
// Besides being the address posted to, kAuth is the value a 500 answer must carry under "path", so
// it stays a bare path without the host.
const QString kAuth = QStringLiteral("/api/client/common/authenticate");
const QString kUnread = QStringLiteral("/api/client/page/notification/count-unread");

// Keeps the answer's order, so {101, 102} and {102, 101} would not compare equal. A missing
// "companies" key reads as an empty array and gives an empty list, which lets outcomes() use one
// comparison for logins and refusals alike.
QList<int> companyIds(const QJsonObject &data)
{
    QList<int> ids;
    for (const QJsonValue &c : data.value("companies").toArray())
        ids << c.toObject().value("id").toInt();
    return ids;
}
} // namespace

class TestBackendAuth : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() before each test function and again before each data row, so a setting
    // or token from one row does not reach the next. The server itself keeps listening between
    // rows and is started on the first call; a return of 0 from start() counts as failure.
    void init()
    {
        QVERIFY(m_backend.reset());
        if (!m_backend.isListening())
            QVERIFY(m_backend.start() != 0);
    }

    void outcomes_data()
    {
        // Names and types of the columns must agree with the QFETCH lines in outcomes(); Qt checks
        // them at run time, not when compiling.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("status");
        QTest::addColumn<QString>("code");         // first message code, or the 500 body's message
        QTest::addColumn<QList<int>>("companies"); // empty: no data
        QTest::addColumn<bool>("token");

        QTest::newRow("one store") << J("{'username':'thungan.giobien','password':'Kant@907','companyId':null}") << 200
                                   << true << QString() << QList<int>{101} << true;
        // The one row with status false that still has data: both stores are listed for the user
        // to choose from, but there is no token yet and the message code is empty.
        QTest::newRow("several stores, none chosen")
            << J("{'username':'minhkhoa','password':'GioBien@2024','companyId':null}") << 200 << false << QString()
            << QList<int>{101, 102} << false;
        // Once a store is chosen, "companies" shrinks from {101, 102} to the chosen one, and the
        // id may come as text or, in the next row, as a number.
        QTest::newRow("several stores, chosen as text")
            << J("{'username':'minhkhoa','password':'GioBien@2024','companyId':'102'}") << 200 << true << QString()
            << QList<int>{102} << true;
        QTest::newRow("chosen as a number") << J("{'username':'minhkhoa','password':'GioBien@2024','companyId':101}")
                                            << 200 << true << QString() << QList<int>{101} << true;
        // Store 102 exists but does not belong to this user. The refusal comes as a 200 with the
        // envelope, unlike the wrong password below, which is a 500.
        QTest::newRow("chosen store not the user's")
            << J("{'username':'thungan.giobien','password':'Kant@907','companyId':'102'}") << 200 << false
            << QStringLiteral("COMPANY_NOT_FOUND") << QList<int>{} << false;
        // The password differs from the right one in upper and lower case alone, so the row also
        // shows that case counts.
        QTest::newRow("wrong password") << J("{'username':'minhkhoa','password':'giobien@2024','companyId':null}")
                                        << 500 << false << QStringLiteral("BAD_CREDENTIALS") << QList<int>{} << false;
        QTest::newRow("unknown user") << J("{'username':'khongco','password':'x','companyId':null}") << 500 << false
                                      << QStringLiteral("USER_NOT_FOUND") << QList<int>{} << false;
        QTest::newRow("account not active")
            << J("{'username':'nghiviec.giobien','password':'NghiViec@2024','companyId':null}") << 200 << false
            << QStringLiteral("ACCOUNT_NOT_ACTIVE") << QList<int>{} << false;
    }

    void outcomes()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, httpStatus);
        QFETCH(bool, status);
        QFETCH(QString, code);
        QFETCH(QList<int>, companies);
        QFETCH(bool, token);

        BackendClient client(m_backend.baseUrl());
        const Answer a = client.post(kAuth, body);
        QCOMPARE(a.status, httpStatus);
        const QJsonObject o = a.json();
        // "status" changes its kind with the answer: the number 500 here, a bool in the envelope.
        // The early return keeps the envelope checks below away from a body that has no such keys.
        if (httpStatus == 500) {
            // The security layer's error body: no envelope, the code under "message".
            QCOMPARE(o.value("message").toString(), code);
            QCOMPARE(o.value("status").toInt(), 500);
            QCOMPARE(o.value("path").toString(), kAuth);
            return;
        }
        QCOMPARE(o.value("status").toBool(), status);
        QVERIFY(o.value("message").isArray());
        // A successful login also has a first message; its code reads as an empty string, which is
        // what the success rows expect.
        QCOMPARE(o.value("message").toArray().first().toObject().value("code").toString(), code);
        QVERIFY(o.value("reason").isString());
        // The presence of "data" follows the store list, not the status: the row with several
        // stores and none chosen has status false and data all the same.
        QCOMPARE(o.contains("data"), !companies.isEmpty());
        const QJsonObject data = o.value("data").toObject();
        QCOMPARE(companyIds(data), companies);
        QCOMPARE(!data.value("id_token").toString().isEmpty(), token);
    }

    // Logs the same user in to two stores, because some session values belong to the store and not
    // to the user: store 102 gives refId 9002 and shift management, store 101 gives null and
    // false.
    void loginDataCarriesTheSession()
    {
        BackendClient client(m_backend.baseUrl());
        const QJsonObject data
            = client.post(kAuth, J("{'username':'minhkhoa','password':'GioBien@2024','companyId':'102'}"))
                  .json()
                  .value("data")
                  .toObject();
        QCOMPARE(data.value("companyId").toInt(), 102);
        QCOMPARE(data.value("userName").toString(), QStringLiteral("minhkhoa"));
        QCOMPARE(data.value("fullName").toString(), QStringLiteral("Trần Minh Khoa"));
        QCOMPARE(data.value("shiftManagement").toBool(), true);
        QCOMPARE(data.value("refId").toInt(), 9002);
        QCOMPARE(data.value("ownerId").toInt(), 501);
        // The count is pinned, so a change to this user's seeded permissions has to be followed
        // here.
        QCOMPARE(data.value("permissionList").toArray().size(), 121);
        QVERIFY(data.value("activate").toBool());
        const QJsonObject company = data.value("companies").toArray().first().toObject();
        // QJsonObject::keys() returns the keys sorted, so this list must be alphabetical. It
        // proves that no key is missing or extra, but says nothing of the order in the answer's
        // text.
        QCOMPARE(company.keys(),
            (QStringList{"address", "companyOwnerAddress", "companyOwnerId", "companyOwnerName",
                "companyOwnerTaxMachineCode", "id", "isParent", "name", "phone", "service", "taxCode"}));
        QCOMPARE(company.value("name").toString(), QStringLiteral("Cửa hàng xăng dầu Bãi Cháy"));
        QCOMPARE(company.value("companyOwnerTaxMachineCode").toString(), QStringLiteral("M1-23-BC002"));
        QVERIFY(company.value("service").isNull());

        // The café has no reference id: null, not 0.
        const QJsonObject cafe
            = client.post(kAuth, J("{'username':'minhkhoa','password':'GioBien@2024','companyId':'101'}"))
                  .json()
                  .value("data")
                  .toObject();
        // isNull() is false for a missing key, so the key must be there and hold null; toInt()
        // would read 0 for null and for a missing key alike.
        QVERIFY(cafe.value("refId").isNull());
        QCOMPARE(cafe.value("shiftManagement").toBool(), false);
    }

    void userWithRefusedPermissions()
    {
        BackendClient client(m_backend.baseUrl());
        const QJsonArray granted
            = client.post(kAuth, J("{'username':'phucvu.giobien','password':'PhucVu@2024','companyId':null}"))
                  .json()
                  .value("data")
                  .toObject()
                  .value("permissionList")
                  .toArray();
        // The granted code is checked first because the two absences below would also hold for an
        // empty list, for instance after a failed login.
        QVERIFY(granted.contains(QStringLiteral("0701")));
        QVERIFY(!granted.contains(QStringLiteral("0602"))); // products tile
        QVERIFY(!granted.contains(QStringLiteral("2701"))); // reports tile
    }

    // These bodies leave "companyId" out altogether. The same two failures are 500 answers in
    // outcomes(); here they arrive as envelopes, and the wrong password has another code,
    // PASSWORD_INVALID in place of BAD_CREDENTIALS.
    void envelopeRefusals_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("code");
        QTest::newRow("wrong password") << J("{'username':'minhkhoa','password':'sai'}")
                                        << QStringLiteral("PASSWORD_INVALID");
        QTest::newRow("unknown user") << J("{'username':'khongco','password':'sai'}")
                                      << QStringLiteral("USER_NOT_FOUND");
    }

    void envelopeRefusals()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        m_backend.setLoginRefusal(LoginRefusal::Envelope);
        BackendClient client(m_backend.baseUrl());
        const Answer a = client.post(kAuth, body);
        QCOMPARE(a.status, 200);
        const QJsonObject o = a.json();
        QCOMPARE(o.value("status").toBool(), false);
        QVERIFY(!o.contains("data"));
        QCOMPARE(o.value("message").toArray().first().toObject().value("code").toString(), code);
    }

    // A body that cannot be read as a login is a 400, apart from the refusals of a readable one. A
    // store id as text is fine when it is a number ('102') and a bad request when it is not
    // ('abc').
    void badRequests_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no body") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("username=minhkhoa");
        QTest::newRow("store id not a number")
            << J("{'username':'minhkhoa','password':'GioBien@2024','companyId':'abc'}");
    }

    void badRequests()
    {
        QFETCH(QByteArray, body);
        BackendClient client(m_backend.baseUrl());
        QCOMPARE(client.post(kAuth, body).status, 400);
    }

    // Takes the token through the real authenticate request and not through login(), so it shows
    // that the token in the answer is one the page endpoints accept.
    void issuedTokenOpensPageEndpoints()
    {
        BackendClient client(m_backend.baseUrl());
        const QString token
            = client.post(kAuth, J("{'username':'thungan.giobien','password':'Kant@907','companyId':null}"))
                  .json()
                  .value("data")
                  .toObject()
                  .value("id_token")
                  .toString();
        client.setToken(token);
        const Answer a = client.get(kUnread);
        QCOMPARE(a.status, 200);
        QCOMPARE(a.json().value("status").toBool(), true);
        QCOMPARE(a.json().value("data").toInt(), 3);
    }

    // The token is checked before the path is looked up: an unknown page path without a token is
    // 401, while unknownPathAndWrongMethod() gets 404 for such a path with one. The last row shows
    // that paths under /api/page are guarded too.
    void pageEndpointsRefuseWithoutAValidToken_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << QString() << kUnread;
        QTest::newRow("unknown") << QStringLiteral("not-a-token") << kUnread;
        QTest::newRow("unknown path, no token") << QString() << QStringLiteral("/api/client/page/nothing-here");
        QTest::newRow("other page family") << QString() << QStringLiteral("/api/page/company/get-with-paging");
    }

    void pageEndpointsRefuseWithoutAValidToken()
    {
        QFETCH(QString, token);
        QFETCH(QString, path);
        BackendClient client(m_backend.baseUrl());
        client.setToken(token);
        const Answer a = client.get(path);
        QCOMPARE(a.status, 401);
        // Qt reports a 401 reply as AuthenticationRequiredError, so the network error and the HTTP
        // status are checked to agree.
        QCOMPARE(a.error, QNetworkReply::AuthenticationRequiredError);
        QCOMPARE(a.json().value("status").toInt(), 401);
        QCOMPARE(a.json().value("path").toString(), path);
    }

    void revokedTokensAreRefused()
    {
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), 102));
        // The token has to work once before it is revoked; otherwise the 401 below could come from
        // a token that was no good from the start.
        QCOMPARE(client.get(kUnread).json().value("data").toInt(), 1);
        m_backend.store().revokeTokens();
        QCOMPARE(client.get(kUnread).status, 401);
        // login() gives an empty token for a store that is not the user's, the same pair that
        // outcomes() sees refused.
        QVERIFY(m_backend.login(QStringLiteral("thungan.giobien"), 102).isEmpty());
    }

    // Paths under /common answer 404 and 405 without a token. The page paths need one first, since
    // without it they would stop at 401.
    void unknownPathAndWrongMethod()
    {
        BackendClient client(m_backend.baseUrl());
        QCOMPARE(client.get(QStringLiteral("/api/client/common/nothing")).status, 404);
        QCOMPARE(client.get(kAuth).status, 405);
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), 101));
        QCOMPARE(client.get(QStringLiteral("/api/client/page/nothing")).status, 404);
        QCOMPARE(client.post(kUnread, {}).status, 405);
    }

private:
    // One server serves the whole class; init() brings it back to its starting state.
    StandInBackend m_backend;
};

// The guiless main gives the tests an event loop for the network without needing a display.
QTEST_GUILESS_MAIN(TestBackendAuth)
#include "tst_backend_auth.moc"
