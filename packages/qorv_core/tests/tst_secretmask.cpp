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
            {"otpCode", false},
            {"hashtag", false},
            {"secretary", false},
            {"userName", false},
            {"phone", false},
            {"pass", false},
        };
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
        QCOMPARE(SecretMask::maskAuthorization(QStringLiteral("Bearer ")), QStringLiteral("***"));
        QCOMPARE(SecretMask::maskAuthorization(QStringLiteral("abc")), QStringLiteral("***"));
        QCOMPARE(SecretMask::maskHeader(QStringLiteral("authorization"), QStringLiteral("Basic dXNlcjpwdw==")),
            QStringLiteral("Basic ***"));
        QCOMPARE(SecretMask::maskHeader(QStringLiteral("x-access-token"), QStringLiteral("t")), QStringLiteral("***"));
        QCOMPARE(
            SecretMask::maskHeader(QStringLiteral("x-platform"), QStringLiteral("linux")), QStringLiteral("linux"));
    }

    void jsonAtAnyDepth()
    {
        const QJsonValue in = QJsonDocument::fromJson(
            J("{'user':{'PASSWORD':'p1','profile':{'otp':'1234'}},'list':[{'token':'t'},{'name':'Tea'}],"
              "'password':{'nested':'object'},'name':'Trà'}"))
                                  .object();
        const QJsonValue want = QJsonDocument::fromJson(
            J("{'user':{'PASSWORD':'***','profile':{'otp':'***'}},'list':[{'token':'***'},{'name':'Tea'}],"
              "'password':'***','name':'Trà'}"))
                                    .object();
        QCOMPARE(SecretMask::maskJson(in), want);
        const QJsonValue arr = QJsonDocument::fromJson(J("[[{'jwt':'x'}],1]")).array();
        QCOMPARE(SecretMask::maskJson(arr), QJsonDocument::fromJson(J("[[{'jwt':'***'}],1]")).array());
    }

    void urlQueryAndPassword()
    {
        const QUrl url(QStringLiteral("https://user:pw@h/p?phone=0901&otp=1234&Token=abc&q=a%2Bb"));
        const QUrl masked = SecretMask::maskUrl(url);
        QCOMPARE(masked.toEncoded(), QByteArray("https://user:***@h/p?phone=0901&otp=***&Token=***&q=a%2Bb"));
        QCOMPARE(SecretMask::maskUrl(QUrl(QStringLiteral("http://h/p"))), QUrl(QStringLiteral("http://h/p")));
    }
};

QTEST_GUILESS_MAIN(TestSecretMask)
#include "tst_secretmask.moc"
