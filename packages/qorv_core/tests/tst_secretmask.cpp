/*
 * Pins down what SecretMask hides and what it leaves readable, from single names up to headers,
 * free text, JSON and URLs. The name test comes first because the other forms turn on it: a value
 * is hidden when its name counts as secret, or when it follows a Bearer scheme. The tables pair an
 * input with the exact text to be shown, so they also guard the parts that must survive, such as
 * schemes, separators, quotes and ordinary values. The functions are static and no state passes
 * between tests.
 */
#include "testjson.h"

#include "platform/http/secretmask.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace qorv;

class TestSecretMask : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Case does not matter, and some words count inside a longer name: `refreshToken` and
    // `mapApiKeyId` are secret. Others must not match as a mere beginning: `hashCode` is secret
    // but `hashtag` is not, and neither are `secretary` and `otpCode`. `pass` alone is ordinary,
    // although a longer name ending in it is listed as secret.
    void secretNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("secret");
        const std::pair<const char *, bool> rows[] = {
            {"password", true},
            {"newPassword", true},
            {"PASSWORD", true},
            {"token", true},
            {"id_token", true},
            {"refreshToken", true},
            {"Authorization", true},
            {"authorization", true},
            {"otp", true},
            {"OTP", true},
            {"hash", true},
            {"hashCode", true},
            {"HASHCODE", true},
            {"jwt", true},
            {"secret", true},
            {"billexaPass", true},
            {"X-Api-Key", true},
            {"Api-Key", true},
            {"x-apikey", true},
            {"API_KEY", true},
            {"mapApiKeyId", true},
            {"X-Api-Token", true},
            {"x-api_key", true},
            {"apiVersion", false},
            {"api", false},
            {"otpCode", false},
            {"hashtag", false},
            {"secretary", false},
            {"userName", false},
            {"phone", false},
            {"pass", false},
        };
        // The name serves both as the row's label and as its input, so a failure names the word at
        // fault.
        for (const auto &[name, secret] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << secret;
    }
    void secretNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, secret);
        QCOMPARE(SecretMask::isSecretName(name), secret);
    }

    void authorizationKeepsItsScheme()
    {
        QCOMPARE(SecretMask::maskAuthorization(QStringLiteral("Bearer eyJhbGciOi.x.y")), QStringLiteral("Bearer ***"));
        // With nothing after the scheme, the one word present might itself be the credential, so
        // it is hidden too.
        QCOMPARE(SecretMask::maskAuthorization(QStringLiteral("Bearer ")), QStringLiteral("***"));
        QCOMPARE(SecretMask::maskAuthorization(QStringLiteral("abc")), QStringLiteral("***"));
        QCOMPARE(SecretMask::maskHeader(QStringLiteral("authorization"), QStringLiteral("Basic dXNlcjpwdw==")),
            QStringLiteral("Basic ***"));
        // Unlike an authorization header, a header with a secret name keeps nothing of its value,
        // not even a first word.
        QCOMPARE(SecretMask::maskHeader(QStringLiteral("x-access-token"), QStringLiteral("t")), QStringLiteral("***"));
        QCOMPARE(
            SecretMask::maskHeader(QStringLiteral("x-platform"), QStringLiteral("linux")), QStringLiteral("linux"));
    }

    void authorizationForms_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("scheme and token") << "Bearer eyJ.a.b"
                                          << "Bearer ***";
        QTest::newRow("split by a tab") << "Bearer\teyJ.a.b"
                                        << "Bearer ***";
        // Everything after the scheme is hidden, not just the next word: "def" would otherwise
        // stay readable.
        QTest::newRow("a tab, then more after a blank") << "Bearer\tabc def"
                                                        << "Bearer ***";
        QTest::newRow("a tab and a blank") << "Bearer\t abc"
                                           << "Bearer ***";
        QTest::newRow("two blanks") << "Bearer  abc"
                                    << "Bearer ***";
        // The blanks in front are dropped and the scheme is still found behind them.
        QTest::newRow("leading blanks") << " \tBasic dXNlcjpwdw=="
                                        << "Basic ***";
        QTest::newRow("token after a tab and blanks inside") << "Bearer abc\tdef"
                                                             << "Bearer ***";
        QTest::newRow("scheme alone") << "Bearer "
                                      << "***";
        QTest::newRow("scheme and a tab alone") << "Bearer\t"
                                                << "***";
        QTest::newRow("no scheme") << "abc"
                                   << "***";
        // A scheme name cannot contain "=", so "to=ken" is not kept as one and the whole value is
        // hidden.
        QTest::newRow("not a scheme") << "to=ken abc"
                                      << "***";
    }
    void authorizationForms()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QCOMPARE(SecretMask::maskAuthorization(value), shown);
        // The proxy header has to follow the same rules, so each row is run through maskHeader as
        // well, which picks the rule by the header's name.
        QCOMPARE(SecretMask::maskHeader(QStringLiteral("Proxy-Authorization"), value), shown);
    }

    void headers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        // Every cookie value is hidden, also that of the harmless-looking `theme`, since the name
        // of a cookie does not tell whether it carries a session.
        QTest::newRow("Cookie") << "Cookie"
                                << "SESSION=abc123; theme=dark"
                                << "SESSION=***; theme=***";
        QTest::newRow("cookie without a name") << "cookie"
                                               << "abc123"
                                               << "***";
        // Here the first pair alone is the cookie; what follows are attributes such as Path and
        // Max-Age, which stay readable.
        QTest::newRow("Set-Cookie keeps its attributes") << "Set-Cookie"
                                                         << "SESSION=abc123; Path=/; HttpOnly; Max-Age=3600"
                                                         << "SESSION=***; Path=/; HttpOnly; Max-Age=3600";
        QTest::newRow("X-Api-Key") << "X-Api-Key"
                                   << "k-123"
                                   << "***";
        QTest::newRow("Api-Key") << "Api-Key"
                                 << "k-123"
                                 << "***";
        QTest::newRow("X-Api-Token") << "X-Api-Token"
                                     << "k-123"
                                     << "***";
        QTest::newRow("x-apikey") << "x-apikey"
                                  << "k-123"
                                  << "***";
        // The key word may stand inside a longer header name, in mixed case and with an
        // underscore.
        QTest::newRow("a name holding api_key") << "X-Partner-Api_Key"
                                                << "k-123"
                                                << "***";
        QTest::newRow("Authorization with a tab") << "authorization"
                                                  << "Bearer\tabc"
                                                  << "Bearer ***";
        // The header's own name is ordinary, so its value is searched as text: the `token`
        // parameter is hidden and `lang` after it stays.
        QTest::newRow("an address with a token") << "Location"
                                                 << "https://h/reset?token=abc&lang=vi"
                                                 << "https://h/reset?token=***&lang=vi";
        // One word after Bearer is hidden and "expired" stays, whereas in an authorization header
        // the rest of the value would go.
        QTest::newRow("a bearer token in another header") << "WWW-Authenticate"
                                                          << "error: Bearer abc.def expired"
                                                          << "error: Bearer *** expired";
        QTest::newRow("ordinary") << "Content-Type"
                                  << "text/html; charset=utf-8"
                                  << "text/html; charset=utf-8";
    }
    void headers()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QCOMPARE(SecretMask::maskHeader(name, value), shown);
    }

    void text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // The value ends at the "&", so `remember` after it is kept.
        QTest::newRow("form") << "username=lan&password=Mk%40123&remember=1"
                              << "username=lan&password=***&remember=1";
        // The text after the object means it is not valid JSON, so the masking cannot rely on a
        // parser and has to find names and values in the raw text.
        QTest::newRow("JSON with trailing garbage") << "{\"token\":\"eyJ.a\",\"name\":\"Trà\"} trailing"
                                                    << "{\"token\":\"***\",\"name\":\"Trà\"} trailing";
        // The value runs past the escaped quote to the real closing one; stopping early would
        // leave the b readable. A number is replaced without adding quotes, so the result need not
        // be valid JSON.
        QTest::newRow("JSON with blanks and an escaped quote") << "{ \"newPassword\" : \"a\\\"b\", \"otp\": 918273 }"
                                                               << "{ \"newPassword\" : \"***\", \"otp\": *** }";
        // Inside a JSON string the inner quotes are written with a backslash, and these must be
        // kept as they are for the outer string to stay whole.
        QTest::newRow("JSON inside a JSON string") << "{\"body\":\"{\\\"password\\\":\\\"p1\\\"}\"}"
                                                   << "{\"body\":\"{\\\"password\\\":\\\"***\\\"}\"}";
        QTest::newRow("single quotes") << "{'hashCode': 'abc'}"
                                       << "{'hashCode': '***'}";
        // After a colon without quotes the value reaches to the end of the line, so "abc def" goes
        // as a whole and the next line is kept.
        QTest::newRow("colon to the end of the line") << "user: lan\ntoken: abc def\nrole: owner"
                                                      << "user: lan\ntoken: ***\nrole: owner";
        // After an equals sign the value ends at the next blank, unlike after a colon.
        QTest::newRow("equals stops at a blank") << "password = abc next"
                                                 << "password = *** next";
        QTest::newRow("an API key") << "X-Api-Key: k-123"
                                    << "X-Api-Key: ***";
        QTest::newRow("XML element") << "<user><name>lan</name><password>p1</password></user>"
                                     << "<user><name>lan</name><password>***</password></user>";
        // The name rule does not apply here; the word Bearer alone marks what follows. Dots,
        // dashes, underscores and "=" belong to the token, which ends at the blank.
        QTest::newRow("Bearer anywhere") << "<p>Invalid header Bearer eyJ.a.b-c_d= for /api</p>"
                                         << "<p>Invalid header Bearer *** for /api</p>";
        QTest::newRow("bearer in lower case") << "sent bearer abc"
                                              << "sent bearer ***";
        QTest::newRow("an address") << "Xem https://h/p?otp=1234&phone=0901"
                                    << "Xem https://h/p?otp=***&phone=0901";
        QTest::newRow("an HTML page") << "<html><body><h1>502 Bad Gateway</h1></body></html>"
                                      << "<html><body><h1>502 Bad Gateway</h1></body></html>";
        // `hashtag` and `secretary` begin like secret names but are ordinary, so their values
        // stay.
        QTest::newRow("ordinary key/value pairs") << "status: 500, hashtag=x, secretary: Lan"
                                                  << "status: 500, hashtag=x, secretary: Lan";
        // Nothing stands after either separator that could be hidden. The "&" behind the blank
        // must not be taken for the value of `password`, and no mask is added.
        QTest::newRow("no value") << "password= &token:"
                                  << "password= &token:";
        QTest::newRow("plain words") << "Không tìm thấy bản ghi"
                                     << "Không tìm thấy bản ghi";
    }
    void text()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(SecretMask::maskText(text), shown);
        // A text may be masked again after it is already masked, so the mask itself must come out
        // unchanged.
        QCOMPARE(SecretMask::maskText(shown), shown); // masking twice changes nothing more
    }

    // The keys here are ordinary, so the strings are hidden by what they contain: the Bearer token
    // in `message` and "password=p1" inside the list. The number 5 stays a number.
    void jsonStringsAreMaskedAsText()
    {
        const QJsonValue in = QJsonDocument::fromJson(
            J("{'message':'Token hết hạn: Bearer eyJ.a.b','list':['password=p1','Trà'],'n':5}"))
                                  .object();
        const QJsonValue want
            = QJsonDocument::fromJson(J("{'message':'Token hết hạn: Bearer ***','list':['password=***','Trà'],'n':5}"))
                  .object();
        QCOMPARE(SecretMask::maskJson(in), want);
    }

    void jsonAtAnyDepth()
    {
        const QJsonValue in = QJsonDocument::fromJson(
            J("{'user':{'PASSWORD':'p1','profile':{'otp':'1234'}},'list':[{'token':'t'},{'name':'Tea'}],"
              "'password':{'nested':'object'},'name':'Trà'}"))
                                  .object();
        // The object under `password` is replaced as a whole by the mask, not searched for secret
        // names inside; its key `nested` would count as ordinary and its value would stay.
        const QJsonValue want = QJsonDocument::fromJson(
            J("{'user':{'PASSWORD':'***','profile':{'otp':'***'}},'list':[{'token':'***'},{'name':'Tea'}],"
              "'password':'***','name':'Trà'}"))
                                    .object();
        QCOMPARE(SecretMask::maskJson(in), want);
        // An array at the top, with another inside it: the objects are still found and the plain 1
        // is kept.
        const QJsonValue arr = QJsonDocument::fromJson(J("[[{'jwt':'x'}],1]")).array();
        QCOMPARE(SecretMask::maskJson(arr), QJsonDocument::fromJson(J("[[{'jwt':'***'}],1]")).array());
    }

    void urlQueryAndPassword()
    {
        const QUrl url(QStringLiteral("https://user:pw@h/p?phone=0901&otp=1234&Token=abc&q=a%2Bb"));
        const QUrl masked = SecretMask::maskUrl(url);
        // Compared in encoded form, so that the "%2B" in `q` is seen to survive; decoded to a bare
        // "+" it could be read as a blank. The user name stays while the password before the host
        // is hidden.
        QCOMPARE(masked.toEncoded(), QByteArray("https://user:***@h/p?phone=0901&otp=***&Token=***&q=a%2Bb"));
        // With no password and no query, nothing may be added, such as an empty "?" or a mask
        // before the host.
        QCOMPARE(SecretMask::maskUrl(QUrl(QStringLiteral("http://h/p"))), QUrl(QStringLiteral("http://h/p")));
    }
};

QTEST_GUILESS_MAIN(TestSecretMask)
#include "tst_secretmask.moc"
