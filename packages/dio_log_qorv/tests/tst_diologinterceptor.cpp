/*
 * Checks that the log interceptor records exchanges masked while the real traffic passes
 * unchanged. Some cases send requests through an `HttpClient` to a local `QHttpServer`, then
 * compare three views: what the server received, what the caller got back and what the pool holds.
 * The others call the static `recordRequest` and `recordResponse` directly and need no network. A
 * fake clock, moved only by the server's handler, makes recorded durations exact. The fixture's
 * answer fields must be set before a request is sent, because the handlers read them while serving
 * it.
 */
#include "bean/logformdata.h"
#include "interceptor/qorvdiologinterceptor.h"
#include "testjson.h"
#include "utils/logjsonutils.h"

#include "platform/clock/clock.h"
#include "platform/http/httpclient.h"

#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUrlQuery>

using namespace qorv;

namespace {

// Sends one request and blocks until its result is there. The coroutine lambda captures nothing
// and takes its data as parameters, because parameters are copied into the coroutine frame, while
// captures would die with the temporary lambda at the first suspension.
HttpResult runRequest(HttpClient &client, HttpRequest request)
{
    std::optional<HttpResult> result;
    [](HttpClient *c, HttpRequest r, std::optional<HttpResult> *out) -> QCoro::Task<> {
        HttpResult res = co_await c->send(std::move(r));
        out->emplace(std::move(res));
    }(&client, std::move(request), &result);
    // Waiting keeps the event loop running, which the server needs too as it lives in the same
    // thread. A timeout aborts the process rather than returning, since a coroutine resumed later
    // would write into `result` after this stack frame is gone.
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 20000))
        qFatal("the request never ended");
    return *result;
}

/// The value at a dotted path ("data.items.0.token") of a recorded value.
QVariant at(const QVariant &root, const QString &path)
{
    // Walks one step at a time: for "items.0.token" it takes the member `items`, then element 0 of
    // that list, then the member `token`. A step that is missing gives an invalid variant, whose
    // text is empty, so a wrong path fails the comparison instead of crashing.
    QVariant v = root;
    for (const QString &step : path.split(QLatin1Char('.'))) {
        bool isIndex = false;
        // A step that reads as a number is taken as a list index, so a map key made of digits
        // cannot be reached this way.
        const int i = step.toInt(&isIndex);
        v = isIndex ? v.toList().value(i) : v.toMap().value(step);
    }
    return v;
}

} // namespace

// One server and one clock serve all cases. The handlers write what they received into the
// members, and a case reads them once `runRequest` has returned.
class TestDioLogInterceptor : public QObject
{
    Q_OBJECT

    QHttpServer m_server;
    // Filled in by `initTestCase`; `url` gives usable addresses only after that.
    quint16 m_port = 0;
    // Stands still between requests; its start time does not matter, as the cases look only at
    // differences.
    FakeClock m_clock{QDateTime(QDate(2024, 5, 7), QTime(10, 0))};
    // What the server received last.
    QByteArray m_body;
    QByteArray m_authorization;
    QUrlQuery m_query;
    int m_status = 200;
    QByteArray m_answer = "{}";
    // The answer of "/text" and what that route received.
    QByteArray m_textMime;
    QByteArray m_textBody;
    // Kept as raw name and value pairs, so a case can check the exact bytes, such as a tab inside
    // a value.
    QList<QPair<QByteArray, QByteArray>> m_textReceived;

    QUrl url(const QString &path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path)); }

private Q_SLOTS:
    // Starts the server once for the whole run. The clock is installed first, so that no request
    // can be stamped with real time.
    void initTestCase()
    {
        Clock::setInstance(&m_clock);
        m_server.route("/answer", [this](const QHttpServerRequest &req) {
            m_body = req.body();
            m_authorization = req.value("Authorization");
            m_query = req.query();
            m_clock.advance(25); // the server takes 25 ms of the test's time
            QHttpServerResponse resp("application/json", m_answer, QHttpServerResponse::StatusCode(m_status));
            // One secret and one ordinary header, so a case can show that masking picks by name
            // and does not blank everything.
            resp.addHeader("X-Auth-Token", "server-secret");
            resp.addHeader("X-Request-Id", "r-1");
            return resp;
        });
        m_server.route("/text", [this](const QHttpServerRequest &req) {
            m_textReceived = req.headers();
            QHttpServerResponse resp(m_textMime, m_textBody, QHttpServerResponse::StatusCode::Ok);
            resp.addHeader("Set-Cookie", "SESSION=cookie-secret; Path=/; HttpOnly");
            resp.addHeader("X-Api-Key", "server-api-key");
            return resp;
        });
        // Port 0 lets the system choose a free port, so parallel runs do not collide.
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
        QVERIFY(m_port != 0);
    }

    // The clock is a member of this object, so the global pointer to it is withdrawn before the
    // object is destroyed.
    void cleanupTestCase() { Clock::setInstance(nullptr); }

    // Runs before each case and each data row. Without it the 404 set by one case would still be
    // answered in the next.
    void init()
    {
        m_status = 200;
        m_answer = "{}";
    }

    // GIVEN a login with credentials everywhere, WHEN it goes through the client, THEN the server
    // gets them in the clear and the pool only ever holds them masked.
    void serverGetsTheSecretsThePoolDoesNot()
    {
        // Declared before the client, so it is destroyed after it: the interceptor is given a
        // plain pointer to this pool.
        LogPoolManager pool;
        HttpClient client;
        client.addInterceptor(std::make_shared<QORVDioLogInterceptor>(&pool));
        m_answer = J("{'status':true,'data':{'id_token':'eyJ.server.token','user':{'name':'Lan'}}}");

        // Secrets sit at three depths: at the top, in a nested object under an upper-case name,
        // and in an object inside a list.
        const QByteArray body = J("{'username':'lan','password':'Mk@123','info':{'PASSWORD':'x'},"
                                  "'items':[{'token':'t1','name':'Tea'}]}");
        HttpRequest req;
        req.method = HttpMethod::Post;
        req.url = url(QStringLiteral("/answer"));
        req.headers = {{QStringLiteral("Content-Type"), QStringLiteral("application/json")},
            {QStringLiteral("Authorization"), QStringLiteral("Bearer user.jwt.value")},
            {QStringLiteral("x-platform"), QStringLiteral("linux")}};
        // One secret parameter and one ordinary one; both also become part of the URL, which is
        // recorded separately.
        req.query
            = {{QStringLiteral("otp"), QStringLiteral("918273")}, {QStringLiteral("phone"), QStringLiteral("0901")}};
        req.body = HttpBody::jsonText(body);
        const HttpResult res = runRequest(client, req);
        QVERIFY(res.ok());

        // The exchange itself is untouched.
        QCOMPARE(m_body, body);
        QCOMPARE(m_authorization, QByteArray("Bearer user.jwt.value"));
        QCOMPARE(m_query.queryItemValue(QStringLiteral("otp")), QStringLiteral("918273"));
        // The caller must still be able to use the token, so masking may touch only the recorded
        // copy.
        QCOMPARE(res.response().json.toObject().value("data").toObject().value("id_token").toString(),
            QStringLiteral("eyJ.server.token"));

        // The pool holds the masked copies.
        QCOMPARE(pool.keys(), QStringList{QString::number(res.requestId())});
        const auto entry = pool.entry(pool.keys().first());
        const ReqOptions &r = entry->reqOptions;
        QCOMPARE(r.id, qint64(res.requestId()));
        QCOMPARE(r.method, QStringLiteral("POST"));
        QCOMPARE(r.headers.value("Authorization").toString(), QStringLiteral("Bearer ***"));
        QCOMPARE(r.headers.value("x-platform").toString(), QStringLiteral("linux"));
        QCOMPARE(r.params.value("otp").toString(), QStringLiteral("***"));
        QCOMPARE(r.params.value("phone").toString(), QStringLiteral("0901"));
        // The query shows up twice in a record, in `params` and in `url`, and each has to be
        // masked on its own.
        QVERIFY(r.url.contains(QLatin1String("otp=***")));
        QVERIFY(r.url.contains(QLatin1String("phone=0901")));
        QCOMPARE(at(r.data, "password").toString(), QStringLiteral("***"));
        QCOMPARE(at(r.data, "username").toString(), QStringLiteral("lan"));
        QCOMPARE(at(r.data, "info.PASSWORD").toString(), QStringLiteral("***"));
        QCOMPARE(at(r.data, "items.0.token").toString(), QStringLiteral("***"));
        QCOMPARE(at(r.data, "items.0.name").toString(), QStringLiteral("Tea"));

        QVERIFY(entry->resOptions);
        const ResOptions &s = *entry->resOptions;
        QCOMPARE(s.statusCode, 200);
        // The handler moves the clock by 25 ms between the two stamps, and the pool subtracts one
        // from the other: 10:00:00.025 less 10:00:00.000.
        QCOMPARE(s.duration, 25);
        QCOMPARE(at(s.data, "data.id_token").toString(), QStringLiteral("***"));
        QCOMPARE(at(s.data, "data.user.name").toString(), QStringLiteral("Lan"));
        // Response headers are recorded as lists of values, whereas request headers are single
        // texts.
        QCOMPARE(s.headers.value("X-Auth-Token").toStringList(), QStringList{"***"});
        QCOMPARE(s.headers.value("X-Request-Id").toStringList(), QStringList{"r-1"});
        QVERIFY(!entry->errOptions);

        // Nothing recorded holds a secret, wherever it is looked for.
        const QString all = LogJsonUtils::toJson(r.data) + LogJsonUtils::toJson(r.params)
            + LogJsonUtils::toJson(r.headers) + r.url + LogJsonUtils::toJson(s.data) + LogJsonUtils::toJson(s.headers);
        // The checks above look at known places; this one searches the joined text of the whole
        // record, so a secret that turns up somewhere unexpected fails too, and the message names
        // it.
        for (const char *secret : {"Mk@123", "918273", "user.jwt.value", "eyJ.server.token", "t1", "server-secret"})
            QVERIFY2(!all.contains(QLatin1String(secret)), secret);
    }

    // Each row gives a JSON body, the path to look at and the text expected there. Rows that
    // expect an unchanged value matter as much as the masked ones: they catch a rule that hides
    // too much.
    void maskingTable_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("recorded");
        QTest::newRow("password") << J("{'password':'p'}") << "password"
                                  << "***";
        QTest::newRow("PASSWORD nested") << J("{'a':{'b':{'PASSWORD':'p'}}}") << "a.b.PASSWORD"
                                         << "***";
        QTest::newRow("newPassword") << J("{'newPassword':'p'}") << "newPassword"
                                     << "***";
        // The root is a list here, so the path starts with an index: "1.otp" is the member of the
        // second object.
        QTest::newRow("a list of objects") << J("[{'token':'t'},{'otp':'1'},{'name':'Tea'}]") << "1.otp"
                                           << "***";
        QTest::newRow("a list keeps others") << J("[{'token':'t'},{'name':'Tea'}]") << "1.name"
                                             << "Tea";
        QTest::newRow("hashCode") << J("{'hashCode':'h'}") << "hashCode"
                                  << "***";
        QTest::newRow("billexaPass") << J("{'billexaPass':'b'}") << "billexaPass"
                                     << "***";
        // An object under a secret name is replaced whole by the mask, so the path ends at the
        // name itself.
        QTest::newRow("secret object") << J("{'secret':{'k':'v'}}") << "secret"
                                       << "***";
        QTest::newRow("jwt") << J("{'jwt':'j'}") << "jwt"
                             << "***";
        QTest::newRow("hash") << J("{'hash':'x'}") << "hash"
                              << "***";
        // Counterpart of the "hash" row: a name that merely begins with a secret one keeps its
        // value.
        QTest::newRow("ordinary member") << J("{'hashtag':'x'}") << "hashtag"
                                         << "x";
        // The member name is ordinary, so the mask has to come from the text of the value; only
        // the token after the scheme goes.
        QTest::newRow("a bearer token in a string") << J("{'note':'gửi Bearer eyJ.a.b'}") << "note"
                                                    << "gửi Bearer ***";
        // A form-encoded string is masked pair by pair: `user` keeps its value and `password`
        // loses it.
        QTest::newRow("a form in a string") << J("{'q':'user=lan&password=p'}") << "q"
                                            << "user=lan&password=***";
        QTest::newRow("an API key") << J("{'apiKey':'k'}") << "apiKey"
                                    << "***";
    }
    void maskingTable()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, path);
        QFETCH(QString, recorded);
        HttpRequest req;
        req.method = HttpMethod::Post;
        // Only recorded, never sent, so the host need not exist.
        req.url = QUrl(QStringLiteral("http://h/p"));
        req.body = HttpBody::jsonText(body);
        QCOMPARE(at(QORVDioLogInterceptor::recordRequest(req, {}).data, path).toString(), recorded);

        // The same rule for response bodies.
        HttpResponse resp;
        // Set by hand, because no client has parsed an answer here.
        resp.bodyKind = HttpResponse::BodyKind::Json;
        const QJsonDocument doc = QJsonDocument::fromJson(body);
        // Rows have either an object or a list at the root, and a `QJsonValue` can carry both.
        resp.json = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
        QCOMPARE(at(QORVDioLogInterceptor::recordResponse(req, resp, {}).data, path).toString(), recorded);
    }

    // A scheme in front of the credential survives, while a bare value has none to keep and is
    // masked entirely. The lower-case name shows that the header is recognised whatever its case.
    void authorizationHeaderForms()
    {
        HttpRequest req;
        req.url = QUrl(QStringLiteral("http://h/p"));
        req.headers = {{QStringLiteral("authorization"), QStringLiteral("Bearer abc")},
            {QStringLiteral("X-Api-Token"), QStringLiteral("k")}};
        ReqOptions r = QORVDioLogInterceptor::recordRequest(req, {});
        QCOMPARE(r.headers.value("authorization").toString(), QStringLiteral("Bearer ***"));
        QCOMPARE(r.headers.value("X-Api-Token").toString(), QStringLiteral("***"));
        req.headers = {{QStringLiteral("Authorization"), QStringLiteral("abc")}};
        QCOMPARE(QORVDioLogInterceptor::recordRequest(req, {}).headers.value("Authorization").toString(),
            QStringLiteral("***"));
    }

    // A body that is a single JSON string has no member name to judge by, so the value's own text
    // must trigger the mask.
    void jsonScalarBodyIsMaskedToo()
    {
        HttpRequest req;
        req.method = HttpMethod::Post;
        req.url = QUrl(QStringLiteral("http://h/p"));
        req.body = HttpBody::jsonText(J("'Bearer eyJ.a.b'"));
        QCOMPARE(QORVDioLogInterceptor::recordRequest(req, {}).data.toString(), QStringLiteral("Bearer ***"));
    }

    void requestHeaderForms_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("recorded");
        // A tab separates scheme and credential as well as a blank does; the recorded form always
        // has a blank.
        QTest::newRow("Authorization split by a tab") << "Authorization"
                                                      << "Bearer\tuser.jwt.value"
                                                      << "Bearer ***";
        // Cookie names stay and each value is masked, even that of `theme`, because no cookie is
        // told apart as harmless.
        QTest::newRow("Cookie") << "Cookie"
                                << "SESSION=s1; theme=dark"
                                << "SESSION=***; theme=***";
        QTest::newRow("X-Api-Key") << "X-Api-Key"
                                   << "k1"
                                   << "***";
        QTest::newRow("Api-Key") << "Api-Key"
                                 << "k1"
                                 << "***";
        QTest::newRow("an apikey name") << "x-partner-apikey"
                                        << "k1"
                                        << "***";
        QTest::newRow("an ordinary header") << "x-platform"
                                            << "linux"
                                            << "linux";
    }
    // The lookup uses the name exactly as sent, so this also checks that the record keeps its
    // spelling.
    void requestHeaderForms()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, recorded);
        HttpRequest req;
        req.url = QUrl(QStringLiteral("http://h/p"));
        req.headers = {{name, value}};
        QCOMPARE(QORVDioLogInterceptor::recordRequest(req, {}).headers.value(name).toString(), recorded);
    }

    // GIVEN answers that are text (not JSON) with secrets inside, and secret headers both ways,
    // WHEN they go through the client, THEN the caller gets them as sent and the pool masked.
    void textAnswersAreMaskedInThePoolOnly_data()
    {
        QTest::addColumn<QByteArray>("mime");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("masked");
        // The mask must stop at the markup: the token ends where the closing tag begins.
        QTest::newRow("an HTML error page")
            << QByteArray("text/html; charset=utf-8")
            << QByteArray("<html><body><p>Phiên hết hạn, gửi lại Bearer eyJ.page.token</p></body></html>")
            << "eyJ.page.token"
            << "Bearer ***";
        // The expected text includes the neighbouring pair, so masking to the end of the line
        // would fail.
        QTest::newRow("plain text") << QByteArray("text/plain") << QByteArray("password=Mk@123&user=lan") << "Mk@123"
                                    << "password=***&user=lan";
        // Declared as JSON, but the trailing comment makes it unparseable; the secret has to be
        // found in plain text by its quoted key.
        QTest::newRow("JSON with trailing garbage")
            << QByteArray("application/json") << QByteArray("{\"token\":\"t-123\",\"status\":true}<!-- -->") << "t-123"
            << "\"token\":\"***\"";
        // The line break ends the secret value, so the second line must come through unchanged.
        QTest::newRow("a key and a colon") << QByteArray("text/plain") << QByteArray("otp: 918273\nok") << "918273"
                                           << "otp: ***\nok";
    }
    void textAnswersAreMaskedInThePoolOnly()
    {
        QFETCH(QByteArray, mime);
        QFETCH(QByteArray, body);
        QFETCH(QString, secret);
        QFETCH(QString, masked);
        // The handler reads these when the request arrives, so they are set before it is sent.
        m_textMime = mime;
        m_textBody = body;
        LogPoolManager pool;
        HttpClient client;
        client.addInterceptor(std::make_shared<QORVDioLogInterceptor>(&pool));
        HttpRequest req;
        req.url = url(QStringLiteral("/text"));
        req.headers = {{QStringLiteral("Authorization"), QStringLiteral("Bearer\tuser.jwt.value")},
            {QStringLiteral("Cookie"), QStringLiteral("SESSION=client-cookie")},
            {QStringLiteral("X-Api-Key"), QStringLiteral("client-api-key")}};
        const HttpResult res = runRequest(client, req);

        // The exchange is untouched: the server got the headers, the caller the text.
        const auto sent = [this](const QByteArray &name) {
            // Header names are compared without regard to case, as HTTP treats them. A missing
            // header gives empty bytes, which fails the comparisons below.
            for (const auto &h : m_textReceived) {
                if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                    return h.second;
            }
            return QByteArray();
        };
        QCOMPARE(sent("Authorization"), QByteArray("Bearer\tuser.jwt.value"));
        QCOMPARE(sent("Cookie"), QByteArray("SESSION=client-cookie"));
        QCOMPARE(sent("X-Api-Key"), QByteArray("client-api-key"));
        const HttpResponse *answer = res.anyResponse();
        QVERIFY(answer);
        QCOMPARE(answer->text, QString::fromUtf8(body));
        QCOMPARE(answer->headerValue(QStringLiteral("X-Api-Key")), QStringLiteral("server-api-key"));

        // The pool holds none of it.
        const auto entry = pool.entry(QString::number(res.requestId()));
        // Tests the pointer before the member, so a missing entry fails the case instead of being
        // dereferenced.
        QVERIFY(entry && entry->resOptions);
        const QString data = entry->resOptions->data.toString();
        // The table holds only a fragment of the masked text, hence a search and not an equality.
        QVERIFY2(data.contains(masked), qPrintable(data));
        QCOMPARE(entry->reqOptions.headers.value("Authorization").toString(), QStringLiteral("Bearer ***"));
        QCOMPARE(entry->reqOptions.headers.value("Cookie").toString(), QStringLiteral("SESSION=***"));
        // Only the cookie's value is hidden; its attributes, the path and the HttpOnly flag, stay
        // readable.
        QCOMPARE(entry->resOptions->headers.value("Set-Cookie").toStringList(),
            QStringList{"SESSION=***; Path=/; HttpOnly"});
        const QString all = data + LogJsonUtils::toJson(entry->reqOptions.headers)
            + LogJsonUtils::toJson(entry->resOptions->headers)
            + (entry->errOptions ? entry->errOptions->errorMsg : QString());
        // Covers this row's body secret together with the header secrets of both directions, which
        // are the same for all rows.
        for (const QString &s : {secret, QStringLiteral("user.jwt.value"), QStringLiteral("client-cookie"),
                 QStringLiteral("client-api-key"), QStringLiteral("cookie-secret"), QStringLiteral("server-api-key")})
            QVERIFY2(!all.contains(s), qPrintable(s));
    }

    // The body decides the recorded content type: the request claims JSON, yet the record says
    // multipart. Text fields are masked by name, and a file is reduced to its name and size, so
    // none of its content reaches the log.
    void multipartIsRecordedByItsFields()
    {
        HttpMultipart form;
        form.addText(QStringLiteral("name"), QStringLiteral("Trà"))
            .addText(QStringLiteral("password"), QStringLiteral("p"))
            .addFile(QStringLiteral("image"), QStringLiteral("a.png"), QByteArray(8, 'x'), QStringLiteral("image/png"));
        HttpRequest req;
        req.method = HttpMethod::Post;
        req.url = QUrl(QStringLiteral("http://h/p"));
        req.headers = {{QStringLiteral("Content-Type"), QStringLiteral("application/json")}};
        req.body = HttpBody::multipart(form);
        const ReqOptions recorded = QORVDioLogInterceptor::recordRequest(req, {});
        QCOMPARE(recorded.headers.value("Content-Type").toString(), QStringLiteral("multipart/form-data"));
        const QVariant data = recorded.data;
        // Checked first, because `map2Json` has a path of its own for this type, and a form
        // recorded as a map would take the other one.
        QCOMPARE(data.metaType(), QMetaType::fromType<LogFormData>());
        QCOMPARE(LogJsonUtils::map2Json(data),
            QStringLiteral("{\nname:Trà\npassword:***\nimage:MultipartFile(a.png, 8 bytes)\n}"));
    }

    // An error status still comes with an answer, so the entry must hold both the failure and the
    // full response, with its duration worked out as for a success.
    void notFoundHoldsFailureResponseAndDuration()
    {
        LogPoolManager pool;
        HttpClient client;
        client.addInterceptor(std::make_shared<QORVDioLogInterceptor>(&pool));
        m_status = 404;
        m_answer = J("{'status':false,'reason':'Không tìm thấy'}");
        HttpRequest req;
        req.url = url(QStringLiteral("/answer"));
        const HttpResult res = runRequest(client, req);
        QCOMPARE(res.failure().kind, HttpFailure::Kind::BadResponse);
        const auto entry = pool.entry(QString::number(res.requestId()));
        QVERIFY(entry->errOptions);
        QCOMPARE(entry->errOptions->errorMsg, res.failure().description());
        QVERIFY(entry->errOptions->errorMsg.contains(QLatin1String("bad response")));
        QVERIFY(entry->resOptions);
        QCOMPARE(entry->resOptions->statusCode, 404);
        QCOMPARE(entry->resOptions->duration, 25);
        QCOMPARE(at(entry->resOptions->data, "reason").toString(), QStringLiteral("Không tìm thấy"));
    }

    // The token is cancelled before the request starts, so there is no answer to record. The entry
    // must exist all the same, with the cancel reason in its message and the response left empty.
    void failureWithoutAnswerHoldsOnlyTheFailure()
    {
        LogPoolManager pool;
        HttpClient client;
        client.addInterceptor(std::make_shared<QORVDioLogInterceptor>(&pool));
        auto token = CancelToken::create();
        token->cancel(QStringLiteral("Cancel when close controller!!!"));
        HttpRequest req;
        req.url = url(QStringLiteral("/answer"));
        req.cancelToken = token;
        const HttpResult res = runRequest(client, req);
        const auto entry = pool.entry(QString::number(res.requestId()));
        QVERIFY(entry->errOptions);
        QCOMPARE(entry->errOptions->errorMsg, QStringLiteral("[cancelled] Cancel when close controller!!!"));
        QVERIFY(!entry->resOptions);
    }

    // With a null pool the request must still succeed. Comparing the process-wide pool's size
    // before and after shows that the interceptor does not fall back to that one.
    void withoutAPoolNothingIsRecordedAndAllGoesOn()
    {
        HttpClient client;
        client.addInterceptor(std::make_shared<QORVDioLogInterceptor>(nullptr));
        const int before = LogPoolManager::getInstance()->size();
        HttpRequest req;
        req.url = url(QStringLiteral("/answer"));
        QVERIFY(runRequest(client, req).ok());
        QCOMPARE(LogPoolManager::getInstance()->size(), before);
    }
};

// A core application without a GUI is enough: the server, the client and the waiting need an event
// loop but no display.
QTEST_GUILESS_MAIN(TestDioLogInterceptor)
#include "tst_diologinterceptor.moc"
