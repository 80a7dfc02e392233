/*
 * Tests the HTTP client over local sockets, so that both the bytes sent and the outcome handed
 * back can be checked. A case builds an HttpRequest, passes it to run() or start() and compares
 * the result with what the server noted in m_received. The shared server answers "/echo" with a
 * fixed success and "/answer" with what the case put into m_answer; init() resets both before
 * every case and data row. Silence, cut connections and other faults come from raw socket servers,
 * and the long time-outs run on a fake clock that the case installs and removes again.
 */
#include "httptesthelpers.h"
#include "testjson.h"

#include "platform/clock/clock.h"
#include "platform/http/httpclient.h"
#include "platform/http/httpquery.h"

#include <QFile>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryFile>
#include <QTest>
#include <QUrlQuery>

#include <zlib.h>

using namespace qorv;
using namespace qorv::test;
using Kind = HttpFailure::Kind;

// QTest::addColumn() and QFETCH carry their values through Qt's meta-type system, so these types
// are declared to it. The macro has to stand outside any namespace, hence its place above the
// unnamed one.
Q_DECLARE_METATYPE(qorv::HttpMethod)
Q_DECLARE_METATYPE(qorv::HttpBody)
Q_DECLARE_METATYPE(qorv::HttpFailure::Kind)
Q_DECLARE_METATYPE(qorv::HttpResponse::BodyKind)

namespace {

/// What the test server saw of one request.
struct Received
{
    QByteArray method;
    QString path;
    // Kept percent-encoded, so the encoding itself can be compared; the parsed form in the next
    // field would hide it.
    QByteArray rawQuery;
    QUrlQuery query;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    // Returns the first header of that name without regard to case, as HTTP header names are
    // case-insensitive. An absent header and an empty one both give an empty array; hasHeader()
    // tells them apart.
    [[nodiscard]] QByteArray header(const QByteArray &name) const
    {
        for (const auto &h : headers) {
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return h.second;
        }
        return {};
    }
    [[nodiscard]] bool hasHeader(const QByteArray &name) const
    {
        for (const auto &h : headers) {
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }
};

// Covers the four methods that the tests send. Another one gives "OTHER", so the comparison fails
// with a readable text.
QByteArray methodName(QHttpServerRequest::Method m)
{
    switch (m) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    default: return "OTHER";
    }
}

/// One part of a multipart body as the server parsed it.
struct Part
{
    QByteArray name;
    QByteArray fileName;
    QByteArray contentType;
    QByteArray body;
};

// Takes a form apart without using the client's own encoder, so a mistake there cannot cancel
// itself out in the test. Without a boundary the list is empty, and a part that lacks its blank
// line or its closing delimiter ends the loop and is left out.
QList<Part> parseMultipart(const QByteArray &contentType, const QByteArray &body)
{
    QList<Part> parts;
    const qsizetype b = contentType.indexOf("boundary=");
    if (b < 0)
        return parts;
    // Nine is the length of "boundary=". Everything behind it is taken as the boundary, so this
    // has to be the last parameter of the header.
    QByteArray boundary = contentType.mid(b + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        // Two dashes right behind the delimiter mark the end of the form.
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // CRLF
        const qsizetype headEnd = body.indexOf("\r\n\r\n", pos);
        // The search includes the line break in front of the delimiter, because that break belongs
        // to the delimiter and not to the part's content. Searching without it would add two bytes
        // to the end of the body.
        const qsizetype next = body.indexOf("\r\n" + delimiter, headEnd);
        if (headEnd < 0 || next < 0)
            break;
        Part p;
        // Splitting at the line feed leaves a carriage return on the lines, which trimmed() takes
        // off.
        for (const QByteArray &line : body.mid(pos, headEnd - pos).split('\n')) {
            const QByteArray l = line.trimmed();
            // The name is compared in lower case, but the value is cut from the unchanged line and
            // so keeps its case; 13 is the length of "content-type:".
            if (l.toLower().startsWith("content-type:"))
                p.contentType = l.mid(13).trimmed();
            if (l.toLower().startsWith("content-disposition:")) {
                const auto value = [&](const QByteArray &key) {
                    // The leading "; " matters: without it a search for name=" would also match
                    // inside filename=".
                    const qsizetype k = l.indexOf("; " + key + "=\"");
                    if (k < 0)
                        return QByteArray();
                    // Besides the key, four characters are skipped: "; " before it and =" after
                    // it. For "name" the value therefore starts 8 places behind the match.
                    const qsizetype s = k + key.size() + 4;
                    return l.mid(s, l.indexOf('"', s) - s);
                };
                p.name = value("name");
                p.fileName = value("filename");
            }
        }
        p.body = body.mid(headEnd + 4, next - headEnd - 4);
        parts.append(p);
        // Steps over the line break, so that pos points at a delimiter again, as the start of the
        // loop expects.
        pos = next + 2;
    }
    return parts;
}

enum class Wrapper { Gzip, Zlib, Raw };

/// `data` compressed as a gzip member, a zlib stream or bare deflate data.
QByteArray compressed(const QByteArray &data, Wrapper wrapper)
{
    z_stream zs{};
    // zlib chooses the framing by the window bits. With MAX_WBITS at 15, the value 31 writes a
    // gzip header and trailer, 15 a zlib one, and -15 neither.
    const int bits = wrapper == Wrapper::Gzip ? MAX_WBITS + 16 : wrapper == Wrapper::Zlib ? MAX_WBITS : -MAX_WBITS;
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, bits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound() gives the size for the worst case, so the single deflate() call with Z_FINISH
    // has room to end the stream. The array is cut to the real length afterwards.
    QByteArray out(int(deflateBound(&zs, uLong(data.size()))), Qt::Uninitialized);
    // The cast is needed because zlib declares its input pointer without const by default;
    // deflate() does not write through it.
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(qsizetype(zs.total_out));
    deflateEnd(&zs);
    return out;
}

/// A server that reads each whole request (head and Content-Length body), keeps it, and closes
/// the connection without answering: a peer that took the request and then went away.
class ClosingServer : public QObject
{
public:
    ClosingServer()
    {
        // Port 0 lets the system pick a free port, which url() then reports.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Several connections may be waiting when the signal arrives, so the queue is emptied
            // in a loop.
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                // One buffer per connection, shared with the handler, since the handler runs long
                // after this function has returned.
                auto buffer = std::make_shared<QByteArray>();
                connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                    buffer->append(s->readAll());
                    // A request can arrive in pieces. Until the blank line behind the head is
                    // there, the handler returns and waits for the next readyRead.
                    const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
                    if (headEnd < 0)
                        return;
                    // Stays 0 if the header is absent, as with a GET; the request then ends with
                    // its head.
                    qint64 length = 0;
                    for (const QByteArray &line : buffer->left(headEnd).split('\n')) {
                        if (line.toLower().startsWith("content-length:"))
                            length = line.mid(15).trimmed().toLongLong();
                    }
                    // The 4 stands for the blank line: a head of 90 bytes and a length of 20 are
                    // complete at 114 bytes. Closing earlier would test a failed upload and not a
                    // lost answer.
                    if (buffer->size() < headEnd + 4 + length)
                        return;
                    m_requests.append(buffer->left(headEnd + 4 + length));
                    // Emptied so that a later readyRead on this socket cannot count the same
                    // request again, which would spoil the check for a single delivery.
                    buffer->clear();
                    s->disconnectFromHost();
                });
            }
        });
    }
    [[nodiscard]] QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(m_server.serverPort())); }
    [[nodiscard]] const QList<QByteArray> &requests() const { return m_requests; }

private:
    QTcpServer m_server;
    QList<QByteArray> m_requests;
};

/// Records the hooks it sees, as "<tag>:<hook>:<id>".
class Recorder : public HttpInterceptor
{
public:
    explicit Recorder(QString tag, QStringList *events)
        : m_tag(std::move(tag))
        , m_events(events)
    {
    }
    void onRequest(const HttpRequest &r) override
    {
        m_events->append(QStringLiteral("%1:request:%2").arg(m_tag).arg(r.id));
    }
    void onResponse(const HttpRequest &r, const HttpResponse &) override
    {
        m_events->append(QStringLiteral("%1:response:%2").arg(m_tag).arg(r.id));
    }
    void onError(const HttpRequest &r, const HttpFailure &) override
    {
        m_events->append(QStringLiteral("%1:error:%2").arg(m_tag).arg(r.id));
    }

private:
    QString m_tag;
    // Not owned. The recorders of a test write into one list, so the order between them can be
    // seen. The list has to outlive the client; the tests declare it first for that reason.
    QStringList *m_events;
};

} // namespace

class TestHttpClient : public QObject
{
    Q_OBJECT

    /// The answer of "/answer", set by each test.
    struct Answer
    {
        // Left alone, the answer is an empty 200 labelled as JSON; a case sets just the fields it
        // is about.
        int status = 200;
        QByteArray mime = "application/json";
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
    };

    QHttpServer m_server;
    quint16 m_port = 0;
    // One entry per request that reached either route, in order of arrival. An empty list is how
    // the cases show that a request was stopped before sending.
    QList<Received> m_received;
    Answer m_answer;

    QUrl url(const QString &path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path)); }

    // Copies the values out, because the request object is only lent to the handler while the
    // tests look at the data after the exchange has ended.
    void record(const QHttpServerRequest &req)
    {
        Received r;
        r.method = methodName(req.method());
        r.path = req.url().path();
        r.rawQuery = req.url().query(QUrl::FullyEncoded).toLatin1();
        r.query = req.query();
        r.body = req.body();
        r.headers = req.headers();
        m_received.append(r);
    }

private Q_SLOTS:
    // Registers the routes once for the whole run. The handlers read m_answer when a request comes
    // in, so a case may set it although the server is already listening.
    void initTestCase()
    {
        m_server.route("/echo", [this](const QHttpServerRequest &req) {
            record(req);
            return QHttpServerResponse(QJsonObject{{QStringLiteral("status"), true}});
        });
        m_server.route("/answer", [this](const QHttpServerRequest &req) {
            record(req);
            // The cast lets the data tables use plain status numbers.
            QHttpServerResponse resp(m_answer.mime, m_answer.body, QHttpServerResponse::StatusCode(m_answer.status));
            for (const auto &h : m_answer.headers)
                resp.addHeader(h.first, h.second);
            return resp;
        });
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
        // A port of 0 means that listening failed, and without a server the other cases would have
        // nothing to talk to.
        QVERIFY(m_port != 0);
    }

    void init()
    {
        // Data rows pass through here as well, so m_received.first() belongs to the row's own
        // request and not to an earlier one.
        m_received.clear();
        m_answer = Answer{};
    }

    // ---- What goes on the wire ----

    void methodPlacement_data()
    {
        QTest::addColumn<HttpMethod>("method");
        QTest::addColumn<QJsonObject>("query");
        QTest::addColumn<HttpBody>("body");
        QTest::addColumn<QByteArray>("wantMethod");
        QTest::addColumn<QByteArray>("wantQuery");
        QTest::addColumn<QByteArray>("wantBody");

        // QJsonObject sorts its keys, which is why the expected query has page before size.
        const QJsonObject paging{{QStringLiteral("page"), 0}, {QStringLiteral("size"), 10}};
        QTest::newRow("GET sends the map as the query") << HttpMethod::Get << paging << HttpBody() << QByteArray("GET")
                                                        << QByteArray("page=0&size=10") << QByteArray();
        // The record writer's key order (b before a) must survive byte for byte.
        QTest::newRow("POST sends JSON text as it is")
            << HttpMethod::Post << QJsonObject() << HttpBody::jsonText(J("{'b':1,'a':'Cà phê'}")) << QByteArray("POST")
            << QByteArray() << J("{'b':1,'a':'Cà phê'}");
        QTest::newRow("POST with query parameters and no body")
            << HttpMethod::Post << paging << HttpBody() << QByteArray("POST") << QByteArray("page=0&size=10")
            << QByteArray();
        QTest::newRow("PUT sends a JSON value compactly")
            << HttpMethod::Put << QJsonObject() << HttpBody::json(QJsonObject{{QStringLiteral("id"), 7}})
            << QByteArray("PUT") << QByteArray() << J("{'id':7}");
        QTest::newRow("DELETE carries a body") << HttpMethod::Delete << QJsonObject() << HttpBody::jsonText(J("[1,2]"))
                                               << QByteArray("DELETE") << QByteArray() << J("[1,2]");
        QTest::newRow("DELETE without a body") << HttpMethod::Delete << QJsonObject() << HttpBody()
                                               << QByteArray("DELETE") << QByteArray() << QByteArray();
    }

    void methodPlacement()
    {
        QFETCH(HttpMethod, method);
        QFETCH(QJsonObject, query);
        QFETCH(HttpBody, body);
        QFETCH(QByteArray, wantMethod);
        QFETCH(QByteArray, wantQuery);
        QFETCH(QByteArray, wantBody);

        HttpClient client;
        HttpRequest req;
        req.method = method;
        req.url = url(QStringLiteral("/echo"));
        req.query = query;
        req.body = body;
        const HttpResult res = run(client, req);
        // failure() is asked only if there is one, so the message can be built on success too.
        QVERIFY2(res.ok(), qPrintable(res.ok() ? QString() : res.failure().description()));
        // One entry also shows that the client did not send the request twice.
        QCOMPARE(m_received.size(), 1);
        const Received &got = m_received.first();
        QCOMPARE(got.method, wantMethod);
        QCOMPARE(got.rawQuery, wantQuery);
        QCOMPARE(got.body, wantBody);
        // The test sets no header itself, so a content type found here was added by the client
        // because of the body.
        if (body.isJson())
            QCOMPARE(got.header("Content-Type"), QByteArray("application/json"));
        // Without a body the POST still has to state a length of 0, and the client must not claim
        // a type for content that does not exist.
        if (method == HttpMethod::Post && body.isNone()) {
            QCOMPARE(got.header("Content-Length"), QByteArray("0"));
            QVERIFY(!got.hasHeader("Content-Type")); // nothing invented
        }
        QCOMPARE(res.response().json.toObject().value(QStringLiteral("status")).toBool(), true);
    }

    void largeStreamedBodyArrivesWhole()
    {
        HttpClient client;
        HttpRequest req;
        req.method = HttpMethod::Post;
        req.url = url(QStringLiteral("/echo"));
        // 300000 blanks and "{}" make the 300002 bytes expected below. Blanks in front are valid
        // JSON, and the braces at the end show that the tail was not lost.
        req.body = HttpBody::jsonText(QByteArray(300000, ' ') + "{}");
        const HttpResult res = run(client, req);
        QVERIFY(res.ok());
        QCOMPARE(m_received.first().body.size(), 300002);
        QCOMPARE(m_received.first().header("Content-Length"), QByteArray("300002"));
        QVERIFY(m_received.first().body.endsWith("{}"));
    }

    void saysWhoItIs()
    {
        HttpClient client;
        // The version is a build macro joined to the literal, so the expected text follows the
        // build.
        QCOMPARE(HttpClient::userAgent(), QStringLiteral("Tillora/" TILLORA_VERSION));
        HttpRequest req;
        req.url = url(QStringLiteral("/echo"));
        QVERIFY(run(client, req).ok());
        QCOMPARE(m_received.last().header("Accept-Language"), QByteArray("vi"));
        QCOMPARE(m_received.last().header("User-Agent"), QByteArray("Tillora/" TILLORA_VERSION));

        // A caller's own values go instead, once.
        req.headers = {{QStringLiteral("accept-language"), QStringLiteral("en-US")},
            {QStringLiteral("user-agent"), QStringLiteral("Probe/2")}};
        QVERIFY(run(client, req).ok());
        // This case sends two requests, hence last(): the first entry still holds the client's own
        // values.
        QCOMPARE(m_received.last().header("Accept-Language"), QByteArray("en-US"));
        QCOMPARE(m_received.last().header("User-Agent"), QByteArray("Probe/2"));
    }

    void headersSentAsGiven()
    {
        HttpClient client;
        HttpRequest req;
        req.method = HttpMethod::Post;
        req.url = url(QStringLiteral("/echo"));
        req.headers = {{QStringLiteral("Content-Type"), QStringLiteral("application/json")},
            {QStringLiteral("Authorization"), QStringLiteral("Bearer ")},
            {QStringLiteral("x-platform"), QStringLiteral("linux")}, {QStringLiteral("X-Dup"), QStringLiteral("1")},
            {QStringLiteral("X-Dup"), QStringLiteral("2")}};
        req.body = HttpBody::jsonText("{}");
        QVERIFY(run(client, req).ok());
        const Received &got = m_received.first();
        QCOMPARE(got.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(got.header("Authorization").trimmed(), QByteArray("Bearer")); // "Bearer " with no token
        QCOMPARE(got.header("x-platform"), QByteArray("linux"));
        // Two headers of the same name arrive as one value joined by a comma, in the order in
        // which they were given.
        QCOMPARE(got.header("X-Dup"), QByteArray("1, 2"));
        QVERIFY(!got.hasHeader("Cookie"));
    }

    void headerWithLineBreakIsRefused()
    {
        HttpClient client;
        HttpRequest req;
        req.url = url(QStringLiteral("/echo"));
        // Written out unchanged, this value would end its line and put a second header into the
        // request. It has to fail before sending, which the empty m_received below confirms.
        req.headers = {{QStringLiteral("X-Name"), QStringLiteral("a\r\nX-Injected: 1")}};
        const HttpResult res = run(client, req);
        QVERIFY(!res.ok());
        QCOMPARE(res.failure().kind, Kind::Other);
        QCOMPARE(m_received.size(), 0);
    }

    void queryEncoding_data()
    {
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<QByteArray>("encoded");

        // Letters outside ASCII are encoded byte by byte from their UTF-8 form: à is C3 A0 and
        // becomes %C3%A0.
        QTest::newRow("Vietnamese text, blanks as %20")
            << QJsonObject{{QStringLiteral("keyword"), QStringLiteral("Cà phê sữa đá")}}
            << QByteArray("keyword=C%C3%A0%20ph%C3%AA%20s%E1%BB%AFa%20%C4%91%C3%A1");
        // Left unencoded, the ampersand would start a new parameter, and many servers would read
        // the plus sign as a blank.
        QTest::newRow("plus, ampersand and equals are data")
            << QJsonObject{{QStringLiteral("q"), QStringLiteral("a+b&c=d e")}} << QByteArray("q=a%2Bb%26c%3Dd%20e");
        QTest::newRow("truth values") << QJsonObject{{QStringLiteral("active"), true},
            {QStringLiteral("deleted"), false}}
                                      << QByteArray("active=true&deleted=false");
        QTest::newRow("a list repeats its key")
            << QJsonObject{{QStringLiteral("ids"), QJsonArray{1, 2, 3}}} << QByteArray("ids=1&ids=2&ids=3");
        // 10.0 goes out as 10, since a number without a fraction is written without a decimal
        // point, while 0.5 keeps its own.
        QTest::newRow("numbers") << QJsonObject{{QStringLiteral("page"), 0}, {QStringLiteral("size"), 10.0},
            {QStringLiteral("rate"), 0.5}, {QStringLiteral("n"), -3}}
                                 << QByteArray("n=-3&page=0&rate=0.5&size=10");
        QTest::newRow("null sends an empty value")
            << QJsonObject{{QStringLiteral("x"), QJsonValue()}} << QByteArray("x=");
        // The compact text {"a":1} is encoded as a whole, with its braces, quotes and colon.
        QTest::newRow("an object goes as JSON text")
            << QJsonObject{{QStringLiteral("f"), QJsonObject{{QStringLiteral("a"), 1}}}}
            << QByteArray("f=%7B%22a%22%3A1%7D");
        QTest::newRow("keys are encoded too")
            << QJsonObject{{QStringLiteral("tên món"), QStringLiteral("x")}} << QByteArray("t%C3%AAn%20m%C3%B3n=x");
    }

    void queryEncoding()
    {
        QFETCH(QJsonObject, params);
        QFETCH(QByteArray, encoded);
        // The encoder is checked alone first, so a failure here can be told from one in the
        // transfer below.
        QCOMPARE(HttpQuery::encode(params), encoded);

        // And the server reads back exactly what was meant.
        HttpClient client;
        HttpRequest req;
        req.url = url(QStringLiteral("/echo"));
        req.query = params;
        QVERIFY(run(client, req).ok());
        const Received &got = m_received.first();
        QCOMPARE(got.rawQuery, encoded);
        for (auto it = params.begin(); it != params.end(); ++it) {
            // queryItemValue() gives just the first value of a name, so lists are left to the
            // check with allQueryItemValues() after the loop.
            if (it.value().isArray())
                continue;
            QCOMPARE(got.query.queryItemValue(it.key(), QUrl::FullyDecoded), HttpQuery::valueText(it.value()));
        }
        if (params.contains(QStringLiteral("ids")))
            QCOMPARE(got.query.allQueryItemValues(QStringLiteral("ids")), (QStringList{"1", "2", "3"}));
    }

    void queryFollowsTheAddressQuery()
    {
        HttpRequest req;
        // The request is not sent, so the host need not exist. The address brings a query of its
        // own, and the parameters have to be joined to it with "&" and not a second "?".
        req.url = QUrl(QStringLiteral("http://h/p?a=1"));
        req.query = {{QStringLiteral("b"), QStringLiteral("x y")}};
        QCOMPARE(req.fullUrl().toEncoded(), QByteArray("http://h/p?a=1&b=x%20y"));
    }

    void multipartFieldsArrive()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("nội dung tệp");
        // The form opens the file by its path, so the bytes must have left this object's write
        // buffer by then.
        file.flush();

        HttpMultipart form;
        // The three parts cover text, bytes from memory and a file read by path. The image bytes
        // contain line breaks, so they also show that binary content passes unchanged.
        form.addText(QStringLiteral("name"), QStringLiteral("Trà sữa"))
            .addFile(QStringLiteral("image"), QStringLiteral("ảnh.png"), QByteArray("\x89PNG\r\n\x1a\n", 8),
                QStringLiteral("image/png"))
            .addFileFromPath(QStringLiteral("doc"), file.fileName(), QStringLiteral("doc.txt"));
        HttpClient client;
        HttpRequest req;
        req.method = HttpMethod::Post;
        req.url = url(QStringLiteral("/echo"));
        // The framework's default header must give way to the form's own type with its boundary.
        req.headers = {{QStringLiteral("Content-Type"), QStringLiteral("application/json")}};
        req.body = HttpBody::multipart(form);
        const HttpResult res = run(client, req);
        QVERIFY2(res.ok(), qPrintable(res.ok() ? QString() : res.failure().description()));
        const Received &got = m_received.first();
        QVERIFY(got.header("Content-Type").startsWith("multipart/form-data; boundary="));
        // The boundary is taken from the header and looked up in the body, so the two have to
        // agree for the three parts to be found.
        const QList<Part> parts = parseMultipart(got.header("Content-Type"), got.body);
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts[0].name, QByteArray("name"));
        QCOMPARE(QString::fromUtf8(parts[0].body), QStringLiteral("Trà sữa"));
        QCOMPARE(parts[1].name, QByteArray("image"));
        QCOMPARE(QString::fromUtf8(parts[1].fileName), QStringLiteral("ảnh.png"));
        QCOMPARE(parts[1].contentType, QByteArray("image/png"));
        QCOMPARE(parts[1].body, QByteArray("\x89PNG\r\n\x1a\n", 8));
        QCOMPARE(parts[2].fileName, QByteArray("doc.txt"));
        // The test gave no type for this file, so the general type for binary data is used.
        QCOMPARE(parts[2].contentType, QByteArray("application/octet-stream"));
        QCOMPARE(QString::fromUtf8(parts[2].body), QStringLiteral("nội dung tệp"));
    }

    void multipartMissingFileFailsBeforeSending()
    {
        HttpMultipart form;
        // The path does not exist. The fault has to come back through the result, with the file's
        // name in the message, and no request may leave the machine.
        form.addFileFromPath(QStringLiteral("doc"), QStringLiteral("/nonexistent/file.txt"));
        HttpClient client;
        HttpRequest req;
        req.method = HttpMethod::Post;
        req.url = url(QStringLiteral("/echo"));
        req.body = HttpBody::multipart(form);
        const HttpResult res = run(client, req);
        QVERIFY(!res.ok());
        QCOMPARE(res.failure().kind, Kind::Other);
        QVERIFY(res.failure().message.contains(QLatin1String("file.txt")));
        QCOMPARE(m_received.size(), 0);
    }

    // ---- What comes back ----

    void statusToOutcome_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("mime");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        // Compared only in rows that fail; the successful rows carry Kind::Other just to fill the
        // column.
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<HttpResponse::BodyKind>("bodyKind");

        using B = HttpResponse::BodyKind;
        const QByteArray json = "application/json";
        const QByteArray html = "text/html";
        QTest::newRow("200 JSON") << 200 << json << J("{'status':true,'data':{'name':'Bánh mì'}}") << true
                                  << Kind::Other << B::Json;
        QTest::newRow("200 JSON scalar") << 200 << json << J("'chuỗi'") << true << Kind::Other << B::Json;
        // An empty body under a JSON type is no fault: it gives the body kind None and no parse
        // error.
        QTest::newRow("204 no content") << 204 << json << QByteArray() << true << Kind::Other << B::None;
        QTest::newRow("200 HTML stays text")
            << 200 << html << QByteArray("<html>ok</html>") << true << Kind::Other << B::Text;
        // The status says success, but a body that claims to be JSON and cannot be parsed makes
        // the result a failure. The text is still kept for the caller.
        QTest::newRow("200 malformed JSON")
            << 200 << json << QByteArray("{\"status\":tru") << false << Kind::Other << B::Text;
        QTest::newRow("400 with an envelope")
            << 400 << json << J("{'status':false,'reason':'Dữ liệu sai','message':[{'code':'E1','message':'Sai'}]}")
            << false << Kind::BadResponse << B::Json;
        QTest::newRow("401") << 401 << json << J("{'status':false}") << false << Kind::BadResponse << B::Json;
        QTest::newRow("404 empty") << 404 << json << QByteArray() << false << Kind::BadResponse << B::None;
        QTest::newRow("500 BAD_CREDENTIALS")
            << 500 << json << J("{'message':'BAD_CREDENTIALS'}") << false << Kind::BadResponse << B::Json;
        QTest::newRow("500 HTML page") << 500 << html << QByteArray("<html>Lỗi</html>") << false << Kind::BadResponse
                                       << B::Text;
        QTest::newRow("502") << 502 << html << QByteArray("Bad gateway") << false << Kind::BadResponse << B::Text;
        // Here the body is broken as well, yet the kind is BadResponse and not Other: an error
        // status takes precedence over a parse error.
        QTest::newRow("503 malformed JSON stays text")
            << 503 << json << QByteArray("{oops") << false << Kind::BadResponse << B::Text;
    }

    void statusToOutcome()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, mime);
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QFETCH(Kind, kind);
        QFETCH(HttpResponse::BodyKind, bodyKind);

        m_answer.status = status;
        m_answer.mime = mime;
        m_answer.body = body;
        HttpClient client;
        HttpRequest req;
        req.url = url(QStringLiteral("/answer"));
        const HttpResult res = run(client, req);
        QCOMPARE(res.ok(), ok);
        if (!ok) {
            QCOMPARE(res.failure().kind, kind);
            QVERIFY(res.failure().description().startsWith(QLatin1Char('[')));
        }
        // anyResponse() gives the response for successes and failures alike, so the checks below
        // hold for every row of the table.
        const HttpResponse *r = res.anyResponse();
        QVERIFY(r);
        QCOMPARE(r->status, status);
        QCOMPARE(r->raw, body);
        QCOMPARE(r->bodyKind, bodyKind);
        if (bodyKind == HttpResponse::BodyKind::Json) {
            QJsonValue want;
            const QJsonDocument doc = QJsonDocument::fromJson(body);
            // QJsonDocument wants an object or an array at the top level, so another value is
            // wrapped first: the body "x" is parsed as ["x"], and element 0 gives it back.
            want = doc.isObject() ? QJsonValue(doc.object()) : QJsonDocument::fromJson('[' + body + ']').array().at(0);
            QCOMPARE(r->json, want);
        }
        if (bodyKind == HttpResponse::BodyKind::Text)
            QCOMPARE(r->text, QString::fromUtf8(body));
    }

    void redirectIsNotFollowed()
    {
        m_answer.status = 302;
        m_answer.mime = "text/plain";
        m_answer.body = "moved";
        // The target is a real route of the same server, so a redirect that was followed would
        // show up as a second entry in m_received.
        m_answer.headers = {{"Location", url(QStringLiteral("/echo")).toEncoded()}};
        HttpClient client;
        HttpRequest req;
        req.url = url(QStringLiteral("/answer"));
        // If the client followed the redirect, this header could travel on to an address chosen by
        // the answer.
        req.headers = {{QStringLiteral("Authorization"), QStringLiteral("Bearer secret")}};
        const HttpResult res = run(client, req);
        QVERIFY(!res.ok());
        QCOMPARE(res.failure().kind, Kind::BadResponse);
        QCOMPARE(res.failure().status(), 302);
        QCOMPARE(
            res.failure().response->headerValue(QStringLiteral("location")), url(QStringLiteral("/echo")).toString());
        QCOMPARE(m_received.size(), 1); // "/echo" was never asked
    }

    void contentEncoding_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        const QByteArray json = J("{'status':true,'data':{'name':'Cà phê'}}");
        const QByteArray gz = compressed(json, Wrapper::Gzip);
        QTest::newRow("gzip that inflates") << QByteArray("gzip") << gz << true;
        // A gzip stream may hold several members one after the other. The first 10 bytes of the
        // text are in one and the rest in the next, so a reader that stops at the first end would
        // return a cut text.
        QTest::newRow("gzip in two members")
            << QByteArray("gzip") << compressed(json.left(10), Wrapper::Gzip) + compressed(json.mid(10), Wrapper::Gzip)
            << true;
        // In HTTP "deflate" means data in a zlib wrapper, but some servers send it bare. This row
        // and the next expect both forms to be read.
        QTest::newRow("deflate that inflates") << QByteArray("deflate") << compressed(json, Wrapper::Zlib) << true;
        QTest::newRow("bare deflate data") << QByteArray("deflate") << compressed(json, Wrapper::Raw) << true;
        QTest::newRow("identity") << QByteArray("identity") << json << true;
        QTest::newRow("gzip that does not inflate") << QByteArray("gzip") << json << false;
        // A gzip trailer is 8 bytes long, so cutting 6 leaves the compressed data whole and
        // damages just the checksum and size. The client must insist on a complete end even if the
        // text could be recovered.
        QTest::newRow("gzip cut short") << QByteArray("gzip") << gz.left(gz.size() - 6) << false;
        // zlib writes a gzip header of 10 bytes, so no compressed data is left here; this must not
        // pass for an empty body.
        QTest::newRow("gzip header only") << QByteArray("gzip") << gz.left(10) << false;
        QTest::newRow("gzip with bytes after it") << QByteArray("gzip") << gz + "trailing" << false;
        // The first two bytes are a well-formed zlib header, so the fault shows up in the data
        // behind it.
        QTest::newRow("deflate that does not inflate")
            << QByteArray("deflate") << QByteArray("\x78\x9c garbage") << false;
        QTest::newRow("deflate with bytes after it")
            << QByteArray("deflate") << compressed(json, Wrapper::Zlib) + "xx" << false;
        // The body is readable JSON as it stands, but its label names an encoding that is not in
        // the client's Accept-Encoding, so it is refused.
        QTest::newRow("an encoding not asked for") << QByteArray("br") << json << false;
    }

    void contentEncoding()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        m_answer.body = body;
        m_answer.headers = {{"Content-Encoding", encoding}};
        HttpClient client;
        HttpRequest req;
        req.url = url(QStringLiteral("/answer"));
        const HttpResult res = run(client, req);
        QCOMPARE(m_received.last().header("Accept-Encoding"), QByteArray("gzip, deflate"));
        QCOMPARE(res.ok(), ok);
        if (ok) {
            QCOMPARE(res.response().json.toObject().value("data").toObject().value("name").toString(),
                QStringLiteral("Cà phê"));
            return;
        }
        // A success whose body cannot be read is a failure, never an empty success.
        QCOMPARE(res.failure().kind, Kind::Other);
        QVERIFY2(res.failure().message.startsWith(QLatin1String("The answer could not be read")),
            qPrintable(res.failure().message));
        // The response stays attached, so a caller can still see that the server itself reported
        // 200.
        QVERIFY(res.failure().response);
        QCOMPARE(res.failure().status(), 200);
    }

    void compressedErrorEnvelopeIsRead()
    {
        // A refusal comes compressed too: its envelope must still reach the request framework.
        m_answer.status = 400;
        m_answer.body = compressed(J("{'status':false,'reason':'Sai mã'}"), Wrapper::Gzip);
        m_answer.headers = {{"Content-Encoding", "gzip"}};
        HttpClient client;
        HttpRequest req;
        req.url = url(QStringLiteral("/answer"));
        const HttpResult res = run(client, req);
        // The status decides the kind, as it does for a body sent without compression.
        QCOMPARE(res.failure().kind, Kind::BadResponse);
        QCOMPARE(res.failure().response->json.toObject().value("reason").toString(), QStringLiteral("Sai mã"));
    }

    void compressedBombFails()
    {
        m_answer.mime = "text/plain";
        // 4 MiB of one letter shrink to less than 64 KiB, as checked below. The limit of 1 MiB can
        // therefore not be reached by the bytes received, only by those that come out of
        // inflating.
        m_answer.body = compressed(QByteArray(4 * 1024 * 1024, 'x'), Wrapper::Gzip);
        m_answer.headers = {{"Content-Encoding", "gzip"}};
        QVERIFY(m_answer.body.size() < 64 * 1024);
        HttpClient client;
        client.setMaxBodyBytes(1024 * 1024);
        HttpRequest req;
        req.url = url(QStringLiteral("/answer"));
        const HttpResult res = run(client, req);
        QCOMPARE(res.failure().kind, Kind::Other);
        // 1048576 is the 1024 * 1024 set above; the message quotes the limit in force.
        QVERIFY2(res.failure().message.contains(QLatin1String("more than 1048576 bytes")),
            qPrintable(res.failure().message));
    }

    void tenMegabyteBodyArrives()
    {
        m_answer.mime = "text/plain";
        // The client keeps its default limit here, so this case fixes that the default lets 10 MiB
        // through.
        m_answer.body = QByteArray(10 * 1024 * 1024, 'x');
        HttpClient client;
        HttpRequest req;
        req.url = url(QStringLiteral("/answer"));
        const HttpResult res = run(client, req);
        QVERIFY(res.ok());
        QCOMPARE(res.response().raw.size(), 10 * 1024 * 1024);
    }

    void tooLargeBodyFails()
    {
        m_answer.mime = "text/plain";
        m_answer.body = QByteArray(2 * 1024 * 1024, 'x');
        HttpClient client;
        // Half of what the server sends, so the limit must end the exchange.
        client.setMaxBodyBytes(1024 * 1024);
        HttpRequest req;
        req.url = url(QStringLiteral("/answer"));
        const HttpResult res = run(client, req);
        QVERIFY(!res.ok());
        QCOMPARE(res.failure().kind, Kind::Other);
        QVERIFY(res.failure().message.contains(QLatin1String("larger than")));
    }

    void tooLargeBodyWithoutLengthFails()
    {
        RawServer raw([](QTcpSocket *s, const QByteArray &) {
            // This head states no length, and closing the connection marks the end of the body.
            // The client cannot know the size beforehand and has to count the bytes as they come
            // in.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
            s->write(QByteArray(2 * 1024 * 1024, 'y'));
            s->disconnectFromHost();
        });
        HttpClient client;
        client.setMaxBodyBytes(1024 * 1024);
        HttpRequest req;
        req.url = raw.url();
        const HttpResult res = run(client, req);
        QVERIFY(!res.ok());
        QCOMPARE(res.failure().kind, Kind::Other);
        QVERIFY(res.failure().message.contains(QLatin1String("larger than")));
    }

    void brokenConnections_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // Chooses how the server ends the connection: true drops it at once, false closes it in
        // the orderly way.
        QTest::addColumn<bool>("abort");
        // A length of 100 is announced and five bytes follow. The body must not be taken as
        // complete just because the connection was closed normally.
        QTest::newRow("body cut short of its length")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n{\"a\":")
            << false;
        // One chunk of five bytes arrives, but not the chunk of length zero that ends a chunked
        // body.
        QTest::newRow("chunked body cut")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nabcde\r\n") << false;
        QTest::newRow("connection dropped before any answer") << QByteArray() << true;
        QTest::newRow("closed before any answer") << QByteArray() << false;
    }

    void brokenConnections()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, abort);
        RawServer raw([answer, abort](QTcpSocket *s, const QByteArray &) {
            if (!answer.isEmpty()) {
                s->write(answer);
                s->flush();
            }
            if (abort)
                s->abort();
            else
                s->disconnectFromHost();
        });
        HttpClient client;
        HttpRequest req;
        req.url = raw.url();
        const HttpResult res = run(client, req);
        QVERIFY(!res.ok());
        QCOMPARE(res.failure().kind, Kind::Connection);
        // The first two rows did send a status of 200, yet the failure carries no response: an
        // answer that broke off is not handed out in part.
        QVERIFY(!res.failure().response);
    }

    void connectionRefused()
    {
        HttpClient client;
        HttpRequest req;
        req.url = refusedUrl();
        const HttpResult res = run(client, req);
        QVERIFY(!res.ok());
        QCOMPARE(res.failure().kind, Kind::Connection);
        // The message names the kind of network error, which tells a refused connection from the
        // other failures of the same kind.
        QVERIFY(res.failure().message.contains(QLatin1String("ConnectionRefused")));
    }

    void failureTextsHoldNoSecrets()
    {
        HttpClient client;
        // The value travels in the query, so it would show up in a failure text that quotes the
        // full address.
        QJsonObject secrets{{QStringLiteral("otp"), QStringLiteral("918273")}};
        HttpRequest refused;
        refused.url = refusedUrl();
        refused.query = secrets;
        m_answer.status = 404;
        HttpRequest missing;
        missing.url = url(QStringLiteral("/answer"));
        missing.query = secrets;
        // The two requests fail on different paths, one without an answer and one with a 404, and
        // both descriptions have to leave the value out.
        for (const HttpRequest &req : {refused, missing}) {
            const HttpResult res = run(client, req);
            QVERIFY(!res.ok());
            QVERIFY2(!res.failure().description().contains(QLatin1String("918273")),
                qPrintable(res.failure().description()));
        }
    }

    void untrustedCertificateIsRefused()
    {
        // A server with a self-signed certificate: the platform's validation refuses it and there
        // is no way to ignore that.
        QFile certFile(QFINDTESTDATA("data/tls/selfsigned.pem"));
        QFile keyFile(QFINDTESTDATA("data/tls/selfsigned.key"));
        QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(QSslCertificate(certFile.readAll()));
        // QSslKey cannot be told the file's text alone; it also needs the algorithm, so the key
        // file has to hold an RSA key.
        config.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
        QSslServer tls;
        tls.setSslConfiguration(config);
        QVERIFY(tls.listen(QHostAddress::LocalHost, 0));
        int requests = 0;
        // This signal is sent once a connection is in the queue, so nextPendingConnection() can
        // fetch it here.
        connect(&tls, &QTcpServer::pendingConnectionAvailable, &tls, [&] {
            while (QTcpSocket *s = tls.nextPendingConnection())
                connect(s, &QIODevice::readyRead, s, [&requests] { ++requests; });
        });

        HttpClient client;
        HttpRequest req;
        req.url = QUrl(QStringLiteral("https://127.0.0.1:%1/x").arg(tls.serverPort()));
        const HttpResult res = run(client, req);
        QVERIFY(!res.ok());
        QCOMPARE(res.failure().kind, Kind::Connection);
        QVERIFY2(res.failure().message.contains(QLatin1String("Ssl")), qPrintable(res.failure().message));
        // A count of 0 shows that the client gave up before any of the request was sent, and not
        // after it.
        QCOMPARE(requests, 0);
    }

    void invalidAddress()
    {
        HttpClient client;
        HttpRequest req;
        // The address is well formed, but the client does not serve its scheme. That gives
        // Kind::Other and not Connection, so callers can tell it from a network fault.
        req.url = QUrl(QStringLiteral("ftp://127.0.0.1/x"));
        const HttpResult res = run(client, req);
        QVERIFY(!res.ok());
        QCOMPARE(res.failure().kind, Kind::Other);
    }

    // ---- A request that changes state reaches the server once ----

    void droppedAfterTheRequestIsNotSentAgain_data()
    {
        QTest::addColumn<HttpMethod>("method");
        QTest::addColumn<HttpBody>("body");
        // Whether the server should see the request more than once; true for the GET row alone.
        QTest::addColumn<bool>("resent");
        HttpMultipart form;
        form.addText(QStringLiteral("name"), QStringLiteral("Trà sữa"))
            .addFile(
                QStringLiteral("image"), QStringLiteral("a.png"), QByteArray(2048, 'p'), QStringLiteral("image/png"))
            .addFileFromPath(QStringLiteral("doc"), QFINDTESTDATA("data/tls/selfsigned.pem"));
        const HttpBody json = HttpBody::jsonText(J("{'shiftId':7,'cash':150000}"));
        QTest::newRow("POST") << HttpMethod::Post << json << false;
        QTest::newRow("POST without a body") << HttpMethod::Post << HttpBody() << false;
        QTest::newRow("POST multipart") << HttpMethod::Post << HttpBody::multipart(form) << false;
        QTest::newRow("PUT") << HttpMethod::Put << HttpBody::json(QJsonObject{{QStringLiteral("id"), 7}}) << false;
        QTest::newRow("DELETE") << HttpMethod::Delete << HttpBody::jsonText(J("[1,2]")) << false;
        QTest::newRow("DELETE without a body") << HttpMethod::Delete << HttpBody() << false;
        // The control: the network layer does send a GET again, so a replay would be seen here.
        QTest::newRow("GET is sent again") << HttpMethod::Get << HttpBody() << true;
    }

    void droppedAfterTheRequestIsNotSentAgain()
    {
        QFETCH(HttpMethod, method);
        QFETCH(HttpBody, body);
        QFETCH(bool, resent);
        // GIVEN a server that reads each whole request, then closes the connection without a word
        ClosingServer server;
        HttpClient client;
        HttpRequest req;
        req.method = method;
        req.url = server.url();
        req.body = body;
        // WHEN the request goes out
        const HttpResult res = run(client, req);
        // THEN it failed as a dropped connection, and the server saw it once (a GET: again)
        QVERIFY(!res.ok());
        QCOMPARE(res.failure().kind, Kind::Connection);
        QVERIFY(!res.failure().response);
        // The number of repeats is up to Qt's network layer, so the check asks for more than one
        // and not for a fixed count.
        if (resent)
            QVERIFY(server.requests().size() > 1);
        else
            QCOMPARE(server.requests().size(), 1);
        // A request starts with its method, and the blank keeps a longer word from matching.
        QVERIFY(server.requests().first().startsWith(httpMethodName(method) + ' '));
    }

    void streamedMultipartArrivesWhole()
    {
        // The form is encoded by the client itself; the server reads back every field.
        QTemporaryFile file;
        QVERIFY(file.open());
        // The three letters at the end make a lost tail visible, which a run of equal letters
        // alone would show just by its length.
        const QByteArray content = QByteArray(100000, 'z') + "end";
        file.write(content);
        file.flush();
        HttpMultipart form;
        // The value has a line break of its own. It must arrive as content: a part ends only where
        // a line break is followed by the delimiter.
        form.addText(QStringLiteral("quote\"name"), QStringLiteral("a\r\nb"))
            .addFileFromPath(QStringLiteral("doc"), file.fileName(), QStringLiteral("big.bin"));
        HttpClient client;
        HttpRequest req;
        req.method = HttpMethod::Put;
        req.url = url(QStringLiteral("/echo"));
        req.body = HttpBody::multipart(form);
        QVERIFY(run(client, req).ok());
        const Received &got = m_received.first();
        // The announced length has to match the encoded form exactly. Too small a number would cut
        // the body, and too large a one would leave the server waiting for more.
        QCOMPARE(got.header("Content-Length").toLongLong(), got.body.size());
        const QList<Part> parts = parseMultipart(got.header("Content-Type"), got.body);
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts[0].name, QByteArray("quote%22name")); // a quote cannot end the name early
        QCOMPARE(parts[0].body, QByteArray("a\r\nb"));
        QCOMPARE(parts[1].fileName, QByteArray("big.bin"));
        QCOMPARE(parts[1].contentType, QByteArray("application/octet-stream"));
        QCOMPARE(parts[1].body, content);
    }

    // ---- Time-outs ----

    void slowServerReceiveTimeout()
    {
        RawServer silent([](QTcpSocket *, const QByteArray &) {});
        HttpClient client;
        HttpRequest req;
        req.url = silent.url();
        req.receiveTimeoutMs = 150;
        const HttpResult res = run(client, req);
        QVERIFY(!res.ok());
        QCOMPARE(res.failure().kind, Kind::ReceiveTimeout);
        QVERIFY(res.failure().isTimeout());
        // The request did arrive, once, so the time was spent waiting for the answer.
        QCOMPARE(silent.requests(), 1);
    }

    void serverStallsMidBody()
    {
        // Headers and a first part arrive; then silence. The inactivity timer catches it.
        RawServer stall([](QTcpSocket *s, const QByteArray &) {
            // Three of the 1000 announced bytes arrive, so the receive limit has to stay in force
            // after the head was read.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1000\r\n\r\nabc");
            s->flush();
        });
        HttpClient client;
        HttpRequest req;
        req.url = stall.url();
        req.receiveTimeoutMs = 150;
        const HttpResult res = run(client, req);
        QVERIFY(!res.ok());
        QCOMPARE(res.failure().kind, Kind::ReceiveTimeout);
    }

    void connectTimeout()
    {
        BlockedPort blocked;
        HttpClient client;
        HttpRequest req;
        req.url = blocked.url();
        // With a connection that does not come about, this limit must fire, and the kind must name
        // the connect phase and not the receive phase.
        req.connectTimeoutMs = 150;
        const HttpResult res = run(client, req);
        QVERIFY(!res.ok());
        QCOMPARE(res.failure().kind, Kind::ConnectTimeout);
    }

    void timeoutsFollowTheProcessClock()
    {
        FakeClock clock;
        // Set before the client starts its request, so that the limits are measured on this clock
        // from the beginning.
        Clock::setInstance(&clock);
        // A failed QVERIFY returns from the function early, so the guard takes the clock out on
        // every way out. It is declared after the clock and runs before the clock is destroyed;
        // otherwise later cases would be left with a dangling pointer.
        auto restore = qScopeGuard([] { Clock::setInstance(nullptr); });

        // Connect: nothing happens one millisecond early, the failure comes exactly at 15 s.
        BlockedPort blocked;
        HttpClient client;
        HttpRequest req;
        req.url = blocked.url();
        auto out = start(client, req);
        clock.advance(14999);
        // A short wait in real time lets the event loop deliver a failure that came too early;
        // without it the next check would prove nothing.
        QTest::qWait(30);
        QVERIFY(!out->result);
        clock.advance(1);
        // Moving the clock does not deliver the result by itself: it arrives through the event
        // loop, which qWaitFor() keeps turning for up to 5 s of real time.
        QVERIFY(QTest::qWaitFor([&] { return out->result.has_value(); }, 5000));
        QCOMPARE(out->result->failure().kind, Kind::ConnectTimeout);

        // Receive: the server took the request and stays silent.
        RawServer silent([](QTcpSocket *, const QByteArray &) {});
        req.url = silent.url();
        // With the connect limit switched off, the jumps of the clock below cannot end the request
        // in the wrong phase.
        req.connectTimeoutMs = 0;
        auto out2 = start(client, req);
        QVERIFY(QTest::qWaitFor(
            [&] {
                // The clock moves on by a second per poll, because the sending takes real time and
                // a single jump could come before the receive timer is running.
                clock.advance(1000);
                return out2->result.has_value();
            },
            10000));
        QCOMPARE(out2->result->failure().kind, Kind::ReceiveTimeout);
        QCOMPARE(out2->completions, 1);
    }

    void deadlineEndsAnAnswerThatNeverCompletes()
    {
        // The head and a first byte arrive, then nothing: with no receive limit only the overall
        // deadline (60 s unless set) ends the exchange, on the process clock.
        FakeClock clock;
        Clock::setInstance(&clock);
        auto restore = qScopeGuard([] { Clock::setInstance(nullptr); });
        RawServer drip([](QTcpSocket *s, const QByteArray &) {
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 100\r\n\r\na");
            s->flush();
        });
        HttpClient client;
        HttpRequest req;
        req.url = drip.url();
        req.connectTimeoutMs = 0;
        req.receiveTimeoutMs = 0;
        // Fixes the default on which the steps below depend: 59999 ms leave one millisecond, and
        // the next step reaches the limit.
        QCOMPARE(req.deadlineMs, 60000);
        auto out = start(client, req);
        // The server must have the request before the clock moves, so that the deadline meets an
        // exchange under way.
        QVERIFY(QTest::qWaitFor([&] { return drip.requests() == 1; }, 5000));
        clock.advance(59999);
        QTest::qWait(30);
        QVERIFY(!out->result);
        clock.advance(1);
        QVERIFY(QTest::qWaitFor([&] { return out->result.has_value(); }, 5000));
        QCOMPARE(out->result->failure().kind, Kind::Deadline);
        QVERIFY(out->result->failure().isTimeout());
        QCOMPARE(out->result->failure().description(),
            QStringLiteral("[deadline exceeded] The exchange did not end within 60000 ms"));
        QCOMPARE(out->completions, 1);
    }

    void stalledUploadIsASendTimeout()
    {
        // A server that never reads: the body cannot leave the machine. The kernel's send buffer
        // keeps taking bytes for a while in real time, so the silence is measured on a fake clock.
        FakeClock clock;
        Clock::setInstance(&clock);
        auto restore = qScopeGuard([] { Clock::setInstance(nullptr); });
        DeafPort deaf;
        HttpClient client;
        HttpRequest req;
        req.method = HttpMethod::Post;
        req.url = deaf.url();
        // 8 MiB, so that part of the body is still waiting in the client when the socket buffers
        // are full.
        req.body = HttpBody::jsonText(QByteArray(8 * 1024 * 1024, ' ') + "{}");
        req.connectTimeoutMs = 0;
        // Only the receive limit is set, yet a SendTimeout is expected: this limit also covers
        // silence while the body is going out, and the kind names the phase.
        req.receiveTimeoutMs = 300;
        auto out = start(client, req);
        QVERIFY(QTest::qWaitFor(
            [&] {
                // One poll moves the clock by 1000 ms, more than the limit of 300, so the time-out
                // comes as soon as no bytes move between two polls.
                clock.advance(1000);
                return out->result.has_value();
            },
            10000));
        QCOMPARE(out->result->failure().kind, Kind::SendTimeout);
    }

    // ---- Cancellation ----

    void cancelMidFlight()
    {
        RawServer silent([](QTcpSocket *, const QByteArray &) {});
        HttpClient client;
        auto token = CancelToken::create();
        HttpRequest req;
        req.url = silent.url();
        req.cancelToken = token;
        auto out = start(client, req);
        // Cancelling earlier would test a request that had not been sent yet, which
        // cancelledBeforeSending() covers.
        QVERIFY(QTest::qWaitFor([&] { return silent.requests() == 1; }, 5000));
        token->cancel(QStringLiteral("Cancel when close controller!!!"));
        QVERIFY(!out->result); // ends on the next turn of the event loop, not inside cancel()
        QVERIFY(QTest::qWaitFor([&] { return out->result.has_value(); }, 5000));
        QCOMPARE(out->result->failure().kind, Kind::Cancelled);
        QCOMPARE(out->result->failure().message, QStringLiteral("Cancel when close controller!!!"));
        // A second cancel must change nothing. The short wait gives a wrong second completion time
        // to appear before the count is checked.
        token->cancel(QStringLiteral("again"));
        QTest::qWait(20);
        QCOMPARE(out->completions, 1);
        // The client must have let go of the request as well, not just reported its end.
        QCOMPARE(client.inFlight(), 0);
    }

    void cancelledBeforeSending()
    {
        auto token = CancelToken::create();
        // The token is already cancelled when the request starts. The caller still gets a result,
        // but the server sees nothing.
        token->cancel(QStringLiteral("closed"));
        HttpClient client;
        HttpRequest req;
        req.url = url(QStringLiteral("/echo"));
        req.cancelToken = token;
        const HttpResult res = run(client, req);
        QCOMPARE(res.failure().kind, Kind::Cancelled);
        QCOMPARE(m_received.size(), 0);
    }

    void clientClosedWithRequestInFlight()
    {
        RawServer silent([](QTcpSocket *, const QByteArray &) {});
        // Held by pointer, so that the test can destroy the client at a chosen moment.
        auto client = std::make_unique<HttpClient>();
        HttpRequest req;
        req.url = silent.url();
        auto out = start(*client, req);
        QVERIFY(QTest::qWaitFor([&] { return silent.requests() == 1; }, 5000));
        // The client goes away with a request open. The request must still be completed, or its
        // caller would wait forever; the outcome object lives apart from the client and can be
        // read afterwards.
        client.reset();
        QVERIFY(QTest::qWaitFor([&] { return out->result.has_value(); }, 5000));
        QCOMPARE(out->result->failure().kind, Kind::Cancelled);
        QCOMPARE(out->completions, 1);
    }

    // ---- Interceptors ----

    void interceptorsSeeEachHookOnceInOrder()
    {
        QStringList events;
        HttpClient client;
        client.addInterceptor(std::make_shared<Recorder>(QStringLiteral("A"), &events));
        client.addInterceptor(std::make_shared<Recorder>(QStringLiteral("B"), &events));

        HttpRequest ok;
        ok.url = url(QStringLiteral("/echo"));
        const HttpResult r1 = run(client, ok);
        m_answer.status = 404;
        HttpRequest missing;
        missing.url = url(QStringLiteral("/answer"));
        const HttpResult r2 = run(client, missing);

        // Ids are not 0 and differ between requests, so the entries in the list can be matched to
        // their request.
        QVERIFY(r1.requestId() != 0 && r1.requestId() != r2.requestId());
        const QString i1 = QString::number(r1.requestId());
        const QString i2 = QString::number(r2.requestId());
        // Interceptors run in the order in which they were added, for the answer as well as for
        // the request, and not in reverse on the way back. The 404 reaches them through onError()
        // alone, without a call of onResponse().
        QCOMPARE(events,
            (QStringList{"A:request:" + i1, "B:request:" + i1, "A:response:" + i1, "B:response:" + i1,
                "A:request:" + i2, "B:request:" + i2, "A:error:" + i2, "B:error:" + i2}));
    }

    void interceptorsSeeLocalFailuresToo()
    {
        QStringList events;
        HttpClient client;
        client.addInterceptor(std::make_shared<Recorder>(QStringLiteral("A"), &events));
        HttpRequest req;
        // This address cannot be sent to, so the failure arises in the client itself. The
        // interceptors still see a request followed by an error, so nothing they open in the first
        // hook is left without an end.
        req.url = QUrl(QStringLiteral("not a url"));
        const HttpResult res = run(client, req);
        const QString id = QString::number(res.requestId());
        QCOMPARE(events, (QStringList{"A:request:" + id, "A:error:" + id}));
    }
};

// Runs the cases under a QCoreApplication, whose event loop the sockets and timers need, without
// requiring a display.
QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_httpclient.moc"
