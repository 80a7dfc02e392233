/*
 * Sends requests through BaseRepository to a scripted back-end that the test class starts itself,
 * then checks both ends: what the server received, and what the user would be told according to
 * the UiBus history and the controller's state. A test adds a script for a path, calls send() and
 * looks at the returned value, which is empty when the request failed without an answer to hand
 * back. The base URL, time-outs, token provider and interceptors outlive a single test. init()
 * clears the token provider and the recorded history, but a test that changes one of the others
 * has to put it back.
 */
#include "controller/basegetxcontroller.h"
#include "env/envswitcher.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "request/baserepository.h"
#include "request/baserequest.h"
#include "standinbackend.h"

#include <QScopeGuard>
#include <QTest>

#include <algorithm>

#include "testjson.h"

using namespace qorv;
using backend::Fault;
using backend::Script;

namespace {

// Counts the dialogs since the last UiBus reset, which init() does, so the number belongs to the
// running test. The comparison adds 1 for a dialog and 0 for another kind of entry.
int dialogsShown()
{
    int n = 0;
    for (const auto &s : UiBus::instance().history())
        n += s.kind == QLatin1String("dialog");
    return n;
}

// Searches from the newest entry backwards. With no dialog at all it returns an empty string, so a
// test that expects a text also proves that a dialog was shown.
QString lastDialogText()
{
    const auto &h = UiBus::instance().history();
    for (auto it = h.rbegin(); it != h.rend(); ++it) {
        if (it->kind == QLatin1String("dialog"))
            return it->text;
    }
    return {};
}

/// Notes the kind of every failure of the shared client.
struct FailureKinds : HttpInterceptor
{
    // Kept in the order of arrival, so comparing the whole list also shows that no further failure
    // was reported.
    QList<HttpFailure::Kind> seen;
    void onError(const HttpRequest &, const HttpFailure &failure) override { seen.append(failure.kind); }
};

} // namespace

class TestBaseRequest : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::shared_ptr<BaseGetxController> controller;

    // Runs one request to its end and returns its answer. Without an owner the request belongs to
    // the controller made in init(). waitFor() keeps the event loop running until the task is
    // done, so the local repository lives as long as the request it started.
    std::optional<QJsonValue> send(
        const QString &path, RequestMethod method, RequestOptions options = {}, BaseGetxController *owner = nullptr)
    {
        BaseRepository repo(owner ? owner : controller.get());
        auto task = repo.baseSendRequest(path, method, std::move(options));
        return QCoro::waitFor(task);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The server has to run before its base URL is read for the next line.
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        Registry::instance().put(std::make_shared<BaseRequest>(), {}, true);
        // A short time-out keeps the row with a server that never answers quick. It stays in force
        // for the whole class, so a test that needs another value restores 1500 afterwards.
        BaseRequest::setTimeoutMs(1500);
    }
    void init()
    {
        server.reset();
        UiBus::instance().reset();
        // An empty provider means that no token is stored, so a token set by an earlier test
        // cannot reach the next one.
        BaseRequest::setTokenProvider({});
        controller = std::make_shared<BaseGetxController>();
        controller->onInit();
    }
    void cleanup()
    {
        // Closing cancels what the controller still has in flight, so it comes before the
        // controller is released.
        controller->onClose();
        controller.reset();
    }

    void placement_data()
    {
        // The method travels as an int, a type the test table knows without a metatype
        // declaration, and is cast back in the test.
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("queryPost");
        QTest::addColumn<bool>("inQuery");
        QTest::newRow("GET") << int(RequestMethod::GET) << false << true;
        QTest::newRow("POST") << int(RequestMethod::POST) << false << false;
        // The same method as the row above; the flag alone moves the parameters from the body to
        // the query.
        QTest::newRow("POST with query") << int(RequestMethod::POST) << true << true;
        QTest::newRow("PUT") << int(RequestMethod::PUT) << false << false;
        QTest::newRow("DELETE with body") << int(RequestMethod::DELETE) << false << false;
    }
    void placement()
    {
        QFETCH(int, method);
        QFETCH(bool, queryPost);
        QFETCH(bool, inQuery);
        // The empty first argument leaves the method open, so one script serves each row, and the
        // prefix "/x" matches the requested path "/x/y".
        server.addScript(Script::onPrefix({}, QStringLiteral("/x")).status(200).json(J("{'status':true}")));
        RequestOptions o;
        // The accents and blanks in the keyword have to survive URL encoding in the query and JSON
        // encoding in the body.
        o.jsonMap = QJsonObject{{QStringLiteral("keyword"), QStringLiteral("Cà phê sữa")}, {QStringLiteral("page"), 0}};
        o.isQueryParametersPost = queryPost;
        const auto answer = send(QStringLiteral("/x/y"), RequestMethod(method), o);
        QVERIFY(answer);
        QCOMPARE(answer->toObject().value("status").toBool(), true);
        const auto req = server.lastRequest();
        QVERIFY(req);
        QCOMPARE(req->path, QStringLiteral("/x/y")); // base URL and path joined without a separator
        // The parameters must be in exactly one place: if they are in the query the body is empty,
        // and if they are in the body there is no query.
        if (inQuery) {
            QCOMPARE(req->queryValue(QStringLiteral("keyword")), QStringLiteral("Cà phê sữa"));
            QVERIFY(req->body.isEmpty());
        } else {
            QVERIFY(req->queryKeys().isEmpty());
            QCOMPARE(req->jsonObject().value("keyword").toString(), QStringLiteral("Cà phê sữa"));
        }
    }

    void formBody_data()
    {
        QTest::addColumn<int>("method");
        QTest::newRow("POST") << int(RequestMethod::POST);
        QTest::newRow("PUT") << int(RequestMethod::PUT);
    }
    void formBody()
    {
        // A form goes as the body whatever the method, with its own Content-Type in place of
        // the default JSON one, its fields in order.
        QFETCH(int, method);
        server.addScript(Script::onPrefix({}, QStringLiteral("/f")).status(200).json(J("{'status':true}")));
        HttpMultipart form;
        form.addText(QStringLiteral("name"), QStringLiteral("Cà phê"));
        // The name "groups" is used twice on purpose: a repeated field must be sent twice and not
        // be overwritten by its last value.
        form.addText(QStringLiteral("groups"), QStringLiteral("3"));
        form.addText(QStringLiteral("groups"), QStringLiteral("7"));
        form.addFile(QStringLiteral("images"), QStringLiteral("a.jpg"), QByteArray("JPEG"));
        RequestOptions o;
        o.jsonMap = RequestData::form(form);
        QVERIFY(send(QStringLiteral("/f"), RequestMethod(method), o));
        const auto req = server.lastRequest();
        QVERIFY(req);
        QVERIFY(req->header("Content-Type").startsWith("multipart/form-data; boundary="));
        QVERIFY(req->queryKeys().isEmpty());
        const QByteArray body = req->body;
        const qsizetype name = body.indexOf("name=\"name\"\r\n\r\nCà phê");
        const qsizetype first = body.indexOf("name=\"groups\"\r\n\r\n3");
        const qsizetype second = body.indexOf("name=\"groups\"\r\n\r\n7");
        const qsizetype file = body.indexOf("name=\"images\"; filename=\"a.jpg\"");
        // indexOf() gives -1 for a part that is missing. Since the first position must be at least
        // 0 and each later one greater than the one before, the four checks prove presence and
        // order together.
        QVERIFY(name >= 0);
        QVERIFY(first > name);
        QVERIFY(second > first);
        QVERIFY(file > second);
        // Nothing of the form is taken for query parameters.
        QVERIFY(RequestData::form(form).query().isEmpty());
    }

    void defaultHeaders()
    {
        // Two answers are needed, one for the request without a token and one for the request with
        // it.
        server.addScript(Script::on({}, QStringLiteral("/h")).status(200).json(J("{}")).times(2));
        send(QStringLiteral("/h"), RequestMethod::GET);
        auto req = server.lastRequest();
        // No token stored: "Bearer " and nothing after it (the wire drops the trailing blank).
        QCOMPARE(BaseRequest::getBaseHeaderPOS().at(1).second, QStringLiteral("Bearer "));
        QCOMPARE(req->header("Authorization"), QStringLiteral("Bearer"));
        QCOMPARE(req->header("Content-Type"), QStringLiteral("application/json"));
        QCOMPARE(req->header("x-platform"), BaseRequest::platformName());
        // Who asks: in Vietnamese, by the application's own name and version.
        QCOMPARE(req->header("Accept-Language"), QByteArray("vi"));
        QCOMPARE(req->header("User-Agent"), QByteArray("Tillora/" TILLORA_VERSION));
        // The provider is set after the first request, so the second one shows that the token is
        // asked for when a request is sent and not kept from before.
        BaseRequest::setTokenProvider([] { return QStringLiteral("abc"); });
        send(QStringLiteral("/h"), RequestMethod::GET);
        QCOMPARE(server.lastRequest()->header("Authorization"), QStringLiteral("Bearer abc"));
    }

    void otherUrlAndHeaders()
    {
        server.addScript(Script::on({}, QStringLiteral("/other")).status(200).json(J("{'ok':1}")));
        RequestOptions o;
        // This is a complete address: neither the base URL nor the path handed to send() is added
        // to it.
        o.urlOther = server.baseUrl() + QStringLiteral("/other");
        // These headers replace the default ones and do not add to them, so the session's token is
        // not sent to the other address, as the empty Authorization header below shows.
        o.headersUrlOther = QList<QPair<QString, QString>>{{QStringLiteral("X-Key"), QStringLiteral("1")}};
        EnvSwitcher::setBaseUrl(QStringLiteral("http://127.0.0.1:1")); // must be ignored
        const auto answer = send(QStringLiteral("/ignored"), RequestMethod::GET, o);
        // Put back before the first check, because a failing QVERIFY leaves the function at once
        // and the later tests would keep the unusable address.
        EnvSwitcher::setBaseUrl(server.baseUrl());
        QVERIFY(answer);
        const auto req = server.lastRequest();
        QCOMPARE(req->path, QStringLiteral("/other"));
        QCOMPARE(req->header("X-Key"), QStringLiteral("1"));
        QVERIFY(req->header("Authorization").isEmpty());
        QVERIFY(req->header("x-platform").isEmpty());
    }

    void failures_data()
    {
        // A status of 0 and an empty body mean that the script sets neither. envelopeBack tells
        // whether the caller still gets the server's JSON object although the request failed and a
        // dialog was shown.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("envelopeBack");
        const int none = int(Fault::None);
        // The caller gets the object back here, yet the dialog shows the general text for 400 and
        // not the "reason" from the body.
        QTest::newRow("400 envelope") << 400 << J("{'status':false,'reason':'Sai mã'}") << none << "error_error400"
                                      << true;
        // The "status" in this body is a number and not a boolean, and nothing is returned to the
        // caller.
        QTest::newRow("401") << 401 << J("{'status':401}") << none << "error_error401" << false;
        QTest::newRow("404") << 404 << QByteArray() << none << "error_error404" << false;
        QTest::newRow("302") << 302 << QByteArray() << none << "error_error302" << false;
        // Two known words in "message" replace the general text of a 500; the row "500 other"
        // shows that an unknown word does not.
        QTest::newRow("500 bad credentials")
            << 500 << J("{'message':'BAD_CREDENTIALS','status':500}") << none
            << "Tài khoản hoặc mật khẩu không đúng. Bạn vui lòng kiểm tra lại!" << false;
        QTest::newRow("500 user not found") << 500 << J("{'message':'USER_NOT_FOUND'}") << none << "login_userNotFound"
                                            << false; // "message" is not a list: not an envelope
        QTest::newRow("500 other") << 500 << J("{'message':'X','status':false}") << none << "error_errorInternalServer"
                                   << false;
        QTest::newRow("502 html") << 502 << QByteArray() << int(Fault::HtmlErrorPage) << "error_error502" << false;
        QTest::newRow("503") << 503 << QByteArray() << none << "error_error503" << false;
        // A status without a text of its own falls back to the text for an internal server error.
        QTest::newRow("418") << 418 << QByteArray() << none << "error_errorInternalServer" << false;
        // A "Message" with a capital M is shown to the user as the server wrote it.
        QTest::newRow("server Message") << 400 << J("{'Message':'Hóa đơn đã bị khóa'}") << none << "Hóa đơn đã bị khóa"
                                        << true;
        // The error code wins over "Message": the dialog shows the text for 177 and not "x".
        QTest::newRow("error code 177") << 400 << J("{'Message':'x','ErrorCode':'177'}") << none << "error_error177"
                                        << true;
        // A status of 200 is not enough. A body that cannot be parsed, is cut short or does not
        // inflate is reported like a lost connection.
        QTest::newRow("malformed 200") << 200 << QByteArray() << int(Fault::MalformedJson)
                                       << "error_errorConnectFailedStr" << false;
        QTest::newRow("cut body") << 200 << QByteArray() << int(Fault::CutBody) << "error_errorConnectFailedStr"
                                  << false;
        QTest::newRow("dropped") << 0 << QByteArray() << int(Fault::DropConnection) << "error_errorConnectFailedStr"
                                 << false;
        QTest::newRow("handled, then dropped")
            << 0 << QByteArray() << int(Fault::HandleThenDrop) << "error_errorConnectFailedStr" << false;
        QTest::newRow("200 that does not inflate")
            << 200 << J("{'status':true}") << int(Fault::BrokenGzip) << "error_errorConnectFailedStr" << false;
        // Ends after the 1500 ms set in initTestCase() and gets a text of its own, different from
        // that of a lost connection.
        QTest::newRow("no answer in time")
            << 0 << QByteArray() << int(Fault::NeverAnswer) << "error_errorConnectTimeOut" << false;
    }
    void failures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, fault);
        QFETCH(QString, message);
        QFETCH(bool, envelopeBack);
        // The script stays in force after its first use, so a repeated request would meet the same
        // failure and not an unscripted path.
        Script s = Script::on({}, QStringLiteral("/f")).always();
        if (status)
            s.status(status);
        if (!body.isEmpty())
            s.json(body);
        s.fault(Fault(fault));
        server.addScript(s);
        // Both flags are raised by hand, so that the checks at the end can show that the failure
        // lowered them.
        controller->setLoading(true);
        controller->setLoadingOverlay(true);
        const auto answer = send(QStringLiteral("/f"), RequestMethod::POST);
        QCOMPARE(bool(answer), envelopeBack);
        // Guarded because most rows expect no answer; the column check above has already settled
        // whether there should be one.
        if (answer)
            QCOMPARE(answer->toObject(), QJsonDocument::fromJson(body).object());
        // Exactly one dialog: a failure reported by two layers would be counted twice here.
        QCOMPARE(dialogsShown(), 1);
        QCOMPARE(lastDialogText(), message);
        QCOMPARE(controller->message(), message);
        QVERIFY(!controller->isLoading());
        QVERIFY(!controller->isLoadingOverlay());
    }

    void stateChangeReachesTheBackEndOnce_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("POST create") << int(RequestMethod::POST) << QStringLiteral("/create")
                                     << J("{'name':'Nước ngọt'}");
        QTest::newRow("PUT update") << int(RequestMethod::PUT) << QStringLiteral("/update")
                                    << J("{'id':1,'name':'Nước ngọt'}");
    }
    void stateChangeReachesTheBackEndOnce()
    {
        QFETCH(int, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        // GIVEN a back-end that applies the change, then drops the connection without answering
        // (every time, so that a second attempt would be applied and counted too)
        const QString token = server.login(QStringLiteral("minhkhoa"), 101);
        // The token is captured by value because the provider stays installed after this function
        // has returned, until the next init().
        BaseRequest::setTokenProvider([token] { return token; });
        const QString full = QStringLiteral("/api/client/page/product-group") + path;
        server.addScript(Script::on({}, full).fault(Fault::HandleThenDrop).always());
        // WHEN the application sends the change
        RequestOptions o;
        // Sent as ready-made text, so the body on the wire is the one from the table row.
        o.jsonMap = RequestData::text(body);
        const auto answer = send(full, RequestMethod(method), o);
        // THEN the back-end saw it exactly once and applied it, and the user is told the
        // connection failed
        QCOMPARE(server.requestsTo(full).size(), 1);
        const QList<QJsonObject> groups = server.collection(QStringLiteral("product_group"))->records(101);
        QVERIFY(std::any_of(groups.begin(), groups.end(),
            [](const QJsonObject &g) { return g.value("name").toString() == QStringLiteral("Nước ngọt"); }));
        QVERIFY(!answer);
        QCOMPARE(dialogsShown(), 1);
        QCOMPARE(lastDialogText(), QStringLiteral("error_errorConnectFailedStr"));
        QCOMPARE(controller->message(), QStringLiteral("error_errorConnectFailedStr"));
    }

    void drippingAnswerEndsAtTheDeadline()
    {
        // GIVEN an answer that drips a byte a second: never silent long enough for the receive
        // time-out (2 s here), never complete (its body takes 15 s)
        BaseRequest::setTimeoutMs(2000);
        BaseRequest::setDeadlineMs(3000);
        // Set up right after the change, before any check that could leave the function early;
        // otherwise the longer time-out and the shorter deadline would remain for later tests.
        auto restore = qScopeGuard([] {
            BaseRequest::setTimeoutMs(1500);
            BaseRequest::setDeadlineMs(HttpRequest::DefaultDeadlineMs);
        });
        // The body is 15 bytes long, so at one byte a second about three have arrived when the
        // deadline of 3000 ms passes.
        server.addScript(Script::on({}, QStringLiteral("/drip")).json(J("{'status':true}")).fault(Fault::DripBody));
        auto kinds = std::make_shared<FailureKinds>();
        BaseRequest::addInterceptor(kinds);
        // The client is shared, so without this the interceptor would go on noting the failures of
        // later tests.
        auto unhook = qScopeGuard([kinds] { BaseRequest::client().removeInterceptor(kinds); });
        // WHEN the application asks for it
        const auto answer = send(QStringLiteral("/drip"), RequestMethod::GET);
        // THEN the deadline ends it, and the user is told the server did not answer in time
        QVERIFY(!answer);
        // The user sees the same text for a receive time-out and for a deadline; the noted kind is
        // what tells the two apart.
        QCOMPARE(kinds->seen, QList<HttpFailure::Kind>{HttpFailure::Kind::Deadline});
        QCOMPARE(lastDialogText(), QStringLiteral("error_errorConnectTimeOut"));
        QCOMPARE(server.requestsTo(QStringLiteral("/drip")).size(), 1);
    }

    void hugeAnswerArrives()
    {
        server.addScript(Script::on({}, QStringLiteral("/big")).fault(Fault::HugeBody));
        const auto answer = send(QStringLiteral("/big"), RequestMethod::GET);
        // The presence of an answer is tested first, since reading an empty optional is undefined.
        QVERIFY(answer && answer->isObject());
        QCOMPARE(dialogsShown(), 0);
    }

    void refusedConnection()
    {
        // Nothing is expected to listen on port 1 of the local machine, so the connection is
        // refused before a request is sent, unlike the dropped connections above.
        EnvSwitcher::setBaseUrl(QStringLiteral("http://127.0.0.1:1"));
        const auto answer = send(QStringLiteral("/x"), RequestMethod::GET);
        EnvSwitcher::setBaseUrl(server.baseUrl());
        QVERIFY(!answer);
        QCOMPARE(lastDialogText(), QStringLiteral("error_errorConnectFailedStr"));
    }

    void callerErrorFunctionReplacesTheListener()
    {
        server.addScript(Script::on({}, QStringLiteral("/e")).status(404));
        int called = 0;
        RequestOptions o;
        o.functionError = [&] { ++called; };
        QVERIFY(!send(QStringLiteral("/e"), RequestMethod::GET, o));
        // The caller's function takes the place of the dialog: it runs once, and the history stays
        // without one.
        QCOMPARE(called, 1);
        QCOMPARE(dialogsShown(), 0);
        // An empty function keeps the failure silent.
        server.addScript(Script::on({}, QStringLiteral("/e")).status(404));
        RequestOptions silent;
        // Setting an empty function is not the same as leaving the field alone: when it is left
        // alone the failure opens a dialog, as in failures().
        silent.functionError = std::function<void()>();
        QVERIFY(!send(QStringLiteral("/e"), RequestMethod::GET, silent));
        QCOMPARE(dialogsShown(), 0);
    }

    void failureIsReportedByTheControllerThatAsked()
    {
        // GIVEN two controllers initialised one after the other
        auto first = controller;
        // Initialised last, so reporting to the most recent controller instead of the one that
        // asked would stop the wrong spinner.
        auto second = std::make_shared<BaseGetxController>();
        second->onInit();
        first->setLoading(true);
        second->setLoading(true);
        // WHEN a request of the first fails
        server.addScript(Script::on({}, QStringLiteral("/g")).status(400));
        send(QStringLiteral("/g"), RequestMethod::GET, {}, first.get());
        // THEN the first's spinner stops; the second's is left alone
        QVERIFY(!first->isLoading());
        QVERIFY(second->isLoading());
        QCOMPARE(dialogsShown(), 1);
        // cleanup() closes only the controller made in init(), so this one is closed here.
        second->onClose();
    }

    void closingCancelsSilently()
    {
        // The delay of 1000 ms is below the time-out of 1500 ms, so both requests are still
        // waiting when the controller is closed, and a time-out cannot be what ends them.
        server.addScript(Script::on({}, QStringLiteral("/slow")).status(200).json(J("{}")).delay(1000).always());
        BaseRepository repo(controller.get());
        auto a = repo.baseSendRequest(QStringLiteral("/slow"), RequestMethod::GET);
        auto b = repo.baseSendRequest(QStringLiteral("/slow"), RequestMethod::GET);
        // One token for each request, present as soon as the request is started and before the
        // event loop has run for it.
        QCOMPARE(controller->cancelTokens().size(), 2);
        controller->onClose();
        // A cancelled task still finishes, with an empty result, so a caller that waits on it is
        // not left hanging.
        QVERIFY(!QCoro::waitFor(a));
        QVERIFY(!QCoro::waitFor(b));
        QCOMPARE(dialogsShown(), 0);
        QVERIFY(controller->cancelTokens().isEmpty()); // finished requests do not pile up
    }

    void textAnswerComesBackAsText()
    {
        // The body is not JSON. It comes back as a JSON string value and not as a parse failure,
        // in contrast to the malformed 200 above.
        server.addScript(Script::on({}, QStringLiteral("/t")).status(200).raw("xin chào", "text/plain"));
        const auto answer = send(QStringLiteral("/t"), RequestMethod::GET);
        QVERIFY(answer);
        QCOMPARE(answer->toString(), QStringLiteral("xin chào"));
    }
};

// Runs without a GUI but with an application object, whose event loop the network requests and
// waitFor() depend on.
QTEST_GUILESS_MAIN(TestBaseRequest)
#include "tst_baserequest.moc"
