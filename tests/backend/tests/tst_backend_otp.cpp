// The one-time-code endpoints of sign-up and password reset, and the login by telephone or e-mail.
#include "accountseed.h"
#include "backendclient.h"
#include "standinbackend.h"
#include "testjson.h"

#include <QTest>

using namespace qorv::backend;

namespace {
const QString kSend = QStringLiteral("/api/client/common/register/otp/send");
const QString kCheck = QStringLiteral("/api/client/common/register/otp/check");
const QString kRegister = QStringLiteral("/api/client/common/register");
const QString kForgot = QStringLiteral("/api/client/common/forgot-password");
// The reset's check is another endpoint than the sign-up's kCheck, though both take the same body
// of username and otp.
const QString kResetCheck = QStringLiteral("/api/p/client/page/otp/check-otp");
const QString kChange = QStringLiteral("/api/p/client/user/change-password-otp");
const QString kAuth = QStringLiteral("/api/client/common/authenticate");

QByteArray obj(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Reads message[0].code. A missing or empty message list yields an undefined value at each step
// and so an empty string, which is why the tests can expect QString() for an accepted request.
QString firstCode(const QJsonObject &answer)
{
    return answer.value("message").toArray().first().toObject().value("code").toString();
}
} // namespace

// One back-end and one client without a token serve the whole class; initTestCase() starts them,
// and init() puts the seed and the clock back before each test and each data row. The tests post
// through post() and mostly judge the body's status and first code. Where the effect matters, they
// log in afterwards or look into the back-end's store.
class TestBackendOtp : public QObject
{
    Q_OBJECT
    StandInBackend m_backend;
    std::unique_ptr<BackendClient> m_client;
    // The clock stands still because the reset hash depends on the time slot: with a running clock
    // the slot could turn between hashing here and checking in the back-end, and the rows on slot
    // limits would fail at random.
    const QDateTime m_now = QDateTime(QDate(2024, 5, 7), QTime(9, 0), Qt::UTC);

    // Gives back the body alone. The HTTP status is dropped, so a refusal shows here as status
    // false and a code.
    QJsonObject post(const QString &path, const QByteArray &body)
    {
        const Answer a = m_client->send("POST", path, body);
        return a.json();
    }

    // The digest a client sends with a new password: account, password, slot number and the seed's
    // constant, joined in that order without separators. The account must be spelled as in the
    // request's username, so an e-mail there needs the e-mail here.
    QString resetHash(const QString &user, const QString &password, qint64 slotOffset = 0) const
    {
        const AccountSeed &seed = AccountSeed::demo();
        // Integer division numbers the slots from the epoch, and slotOffset moves by whole slots.
        // Were timeSlotMs 60000, m_now (1715072400000 ms) would lie in slot 28584540, and an
        // offset of -1 would give 28584539.
        const qint64 slot = m_now.toMSecsSinceEpoch() / seed.timeSlotMs + slotOffset;
        return AccountSeed::md5(user + password + QString::number(slot) + seed.digestConstant);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() != 0);
        m_client = std::make_unique<BackendClient>(m_backend.baseUrl());
    }
    void init()
    {
        QVERIFY(m_backend.reset());
        // The back-end has to read the same m_now as resetHash(), otherwise the two sides would
        // count different slots.
        m_backend.setTimeSource([this] { return m_now; });
    }

    void signUpCodeRequest_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("status");
        QTest::addColumn<QString>("code");
        QTest::newRow("new telephone") << J("{'companyTaxCode':'','email':'','phoneNumber':'0911222333'}") << true
                                       << QString();
        QTest::newRow("telephone of an account")
            << J("{'companyTaxCode':'','email':'','phoneNumber':'0912345678'}") << false << "PHONE_EXISTED";
        // A user name typed as the telephone is refused with the same code as a taken number, so
        // the two share one space of login names.
        QTest::newRow("user name as telephone")
            << J("{'companyTaxCode':'','email':'','phoneNumber':'minhkhoa'}") << false << "PHONE_EXISTED";
        // The telephone is the free one of the first row, which leaves the tax code as the cause
        // of the refusal.
        QTest::newRow("tax code of a store")
            << J("{'companyTaxCode':'8888000001-001','email':'','phoneNumber':'0911222333'}") << false
            << "TAX_CODE_EXISTED";
        // A single blank counts as no telephone.
        QTest::newRow("no telephone") << J("{'companyTaxCode':'','email':'','phoneNumber':' '}") << false
                                      << "PHONE_REQUIRED";
    }
    void signUpCodeRequest()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, status);
        QFETCH(QString, code);
        const QJsonObject answer = post(kSend, body);
        QCOMPARE(answer.value("status").toBool(), status);
        QCOMPARE(firstCode(answer), code);
    }

    void signUpCreatesAnAccountThatLogsIn()
    {
        const AccountSeed &seed = AccountSeed::demo();
        const QString phone = QStringLiteral("0911222333");
        // No code is requested beforehand in this test: the check takes the seed's code for a
        // telephone that has no account yet.
        QVERIFY(post(kCheck, obj({{"username", phone}, {"otp", seed.otpCode}})).value("status").toBool());
        QCOMPARE(firstCode(post(kCheck, obj({{"username", phone}, {"otp", "000000"}}))), QStringLiteral("OTP_INVALID"));

        // This hash has the length and digits of an MD5 but not the right value, so the refusal
        // shows that the value is compared. The same form is accepted below once the hash is
        // right, so the refused try must not have taken the telephone.
        QJsonObject form{{"companyName", "Tiệm bánh Hoa Sữa"}, {"companyTaxCode", "0109876543"},
            {"fullName", "Lê Thu Hà"}, {"username", phone}, {"email", "thuha@hoasua.vn"}, {"phoneNumber", phone},
            {"hashCode", "0123456789abcdef0123456789abcdef"}};
        QCOMPARE(firstCode(post(kRegister, obj(form))), QStringLiteral("HASH_INVALID"));
        // The sign-up hash covers tax code, telephone and constant. Unlike resetHash() it has no
        // time slot, so it does not depend on the clock.
        form.insert("hashCode", AccountSeed::md5(QStringLiteral("0109876543") + phone + seed.digestConstant));
        QVERIFY(post(kRegister, obj(form)).value("status").toBool());
        // Once made, the telephone is taken.
        QCOMPARE(firstCode(post(kRegister, obj(form))), QStringLiteral("PHONE_EXISTED"));

        // The form carried no password; the new account opens with the seed's default one. With
        // companyId null the answer itself names the store, which is read from it below.
        const QJsonObject login = post(
            kAuth, obj({{"username", phone}, {"password", seed.defaultPassword}, {"companyId", QJsonValue::Null}}));
        QVERIFY(login.value("status").toBool());
        const QJsonObject data = login.value("data").toObject();
        QCOMPARE(data.value("fullName").toString(), QStringLiteral("Lê Thu Hà"));
        QCOMPARE(data.value("companies").toArray().first().toObject().value("name").toString(),
            QStringLiteral("Tiệm bánh Hoa Sữa"));
        // The new store answers its configuration behind the new token.
        BackendClient withToken(m_backend.baseUrl());
        // A second client takes the token, so m_client stays without one for the tests that
        // follow.
        withToken.setToken(data.value("id_token").toString());
        const qint64 id = data.value("companyId").toInteger();
        const Answer config
            = withToken.send("GET", QStringLiteral("/api/client/page/config/get-company-configs/%1").arg(id));
        QCOMPARE(config.status, 200);
        QVERIFY(config.json().value("status").toBool());
    }

    void resetCodeRequest_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("status");
        QTest::newRow("user name") << "minhkhoa" << true;
        // The trailing blank must not keep the account from being found.
        QTest::newRow("telephone, typed with a blank") << "0912345678 " << true;
        // The capitals differ from the address used in changePassword(), so the e-mail is matched
        // without regard to case.
        QTest::newRow("e-mail") << "MinhKhoa@GioBien.vn" << true;
        QTest::newRow("unknown") << "0900000000" << false;
    }
    void resetCodeRequest()
    {
        QFETCH(QString, account);
        QFETCH(bool, status);
        QCOMPARE(post(kForgot, obj({{"username", account}})).value("status").toBool(), status);
        // The code sent is the right one in all rows; for the unknown account the check must still
        // refuse, hence the same expected status as for the request.
        QCOMPARE(post(kResetCheck, obj({{"username", account}, {"otp", AccountSeed::demo().otpCode}}))
                     .value("status")
                     .toBool(),
            status);
    }

    void changePassword_data()
    {
        QTest::addColumn<QString>("otp");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<qint64>("slotOffset");
        QTest::addColumn<QString>("code"); // empty: accepted
        const QString otp = AccountSeed::demo().otpCode;
        // The four slot rows mark the window of accepted hashes: offsets 0 and -1 pass, -2 and 1
        // do not. A client whose request crosses one slot boundary is still served.
        QTest::newRow("this slot") << otp << "MatKhauMoi@1" << qint64(0) << QString();
        QTest::newRow("the slot before") << otp << "MatKhauMoi@1" << qint64(-1) << QString();
        QTest::newRow("two slots before") << otp << "MatKhauMoi@1" << qint64(-2) << "HASH_INVALID";
        QTest::newRow("the next slot") << otp << "MatKhauMoi@1" << qint64(1) << "HASH_INVALID";
        // The hash does not cover the code, so it stays valid in this row and the code alone is
        // wrong.
        QTest::newRow("wrong code") << "135790"
                                    << "MatKhauMoi@1" << qint64(0) << "OTP_INVALID";
        // The hash is built from newPassword, not from the repetition, so it is valid here too.
        QTest::newRow("repetition differs") << otp << "MatKhauMoi@2" << qint64(0) << "PASSWORD_NOT_MATCH";
    }
    void changePassword()
    {
        QFETCH(QString, otp);
        QFETCH(QString, confirm);
        QFETCH(qint64, slotOffset);
        QFETCH(QString, code);
        const QString account = QStringLiteral("minhkhoa@giobien.vn");
        const QString password = QStringLiteral("MatKhauMoi@1");
        const QJsonObject answer = post(kChange,
            obj({{"username", account}, {"newPassword", password}, {"confirmPassword", confirm}, {"otp", otp},
                {"hash", resetHash(account, password, slotOffset)}}));
        // An empty expected code stands for acceptance, and so doubles as the expected status here
        // and in the login below.
        QCOMPARE(answer.value("status").toBool(), code.isEmpty());
        QCOMPARE(firstCode(answer), code);
        // The account's password is the new one only after an accepted change; the login may name
        // the account by its e-mail.
        const QJsonObject login
            = post(kAuth, obj({{"username", account}, {"password", password}, {"companyId", "101"}}));
        QCOMPARE(login.value("status").toBool(), code.isEmpty());
        // Looks into the store by user name, though the request named the account by e-mail: both
        // must lead to the same user, and a refusal must leave the seeded password.
        QCOMPARE(
            m_backend.store().user("minhkhoa")->password, code.isEmpty() ? password : QStringLiteral("GioBien@2024"));
    }

    void aResetRestoresTheSeed()
    {
        // Changes the stored user directly, past the endpoints, so the test depends on reset()
        // alone. The other tests rely on this, as changePassword() alters the same account.
        m_backend.store().user("minhkhoa")->password = QStringLiteral("changed");
        QVERIFY(m_backend.reset());
        QCOMPARE(m_backend.store().user("minhkhoa")->password, QStringLiteral("GioBien@2024"));
    }
};

// Runs with a QCoreApplication and no GUI. The moc output is included below because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestBackendOtp)
#include "tst_backend_otp.moc"
