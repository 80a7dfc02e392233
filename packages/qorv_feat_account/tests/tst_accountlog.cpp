// What the request log keeps of a sign-up and of a password reset: every request is recorded, and
// no password, one-time code or digest appears in any record.
#include "accounttesthelpers.h"

#include "forgotpassword/controller/forgotpassctrl.h"
#include "forgotpassword/controller/setpasscontroller.h"
#include "otp/controller/otpcontroller.h"
#include "signup/controller/registerctrl.h"

#include "interceptor/qorvdiologinterceptor.h"
#include "utils/logjsonutils.h"
#include "utils/logpoolmanager.h"

#include "accountseed.h"
#include "assets.h"

using namespace qorv;
using namespace qorv::test;

class TestAccountLog : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Rebuilt for each test: building it resets the server, destroying it clears the router and
    // the registry.
    std::unique_ptr<AccountFixture> fx;
    // Shared by both tests. The interceptor keeps its address, so init empties the pool and does
    // not replace it.
    LogPoolManager pool;

    /// Every recorded text of the pool: addresses, parameters, headers and bodies of requests and
    /// answers.
    QString recorded() const
    {
        QString all;
        for (const QString &key : pool.keys()) {
            const auto entry = pool.entry(key);
            const ReqOptions &r = entry->reqOptions;
            all += r.url + LogJsonUtils::toJson(r.params) + LogJsonUtils::toJson(r.headers)
                + LogJsonUtils::toJson(r.data);
            // A request that got no answer adds only its own part.
            if (entry->resOptions)
                all += LogJsonUtils::toJson(entry->resOptions->data) + LogJsonUtils::toJson(entry->resOptions->headers);
        }
        return all;
    }

    QStringList paths() const
    {
        QStringList out;
        for (const QString &key : pool.keys())
            out << QUrl(pool.entry(key)->reqOptions.url).path();
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        Assets::loadTranslations();
        QVERIFY(server.start());
        // Added once for the whole run, as both tests read the same pool.
        BaseRequest::addInterceptor(std::make_shared<QORVDioLogInterceptor>(&pool));
    }
    void init()
    {
        fx = std::make_unique<AccountFixture>(server);
        pool.clear();
    }
    void cleanup() { fx.reset(); }

    void signUpKeepsNoSecret()
    {
        const auto &seed = backend::AccountSeed::demo();
        Router::instance().offAllNamed(QStringLiteral("/login"));
        Router::instance().push(QStringLiteral("/register"));
        auto *form = AccountFixture::top<RegisterCtrl>();
        // The e-mail is left out, since the form accepts it empty.
        form->setFullName(QStringLiteral("Lê Thu Hà"));
        form->setStoreName(QStringLiteral("Tiệm bánh Hoa Sữa"));
        form->setTaxCode(QStringLiteral("0109876543"));
        form->setPhone(QStringLiteral("0911222333"));
        form->registerPressed();
        // The page changes only after the code request has been answered with success, hence the
        // wait.
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/otp"));
        auto *otp = AccountFixture::top<OtpController>();
        otp->setOtp(seed.otpCode);
        otp->verifyPressed();
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/success"));

        // The newest request comes first: the code is sent, then checked, and the registration
        // ends the flow.
        QCOMPARE(paths(),
            QStringList({"/api/client/common/register", "/api/client/common/register/otp/check",
                "/api/client/common/register/otp/send"}));
        const QString all = recorded();
        QVERIFY(all.contains(QLatin1String("0911222333"))); // the record is there ...
        // ... but not the code, the digest, nor the constant behind it.
        QVERIFY2(!all.contains(seed.otpCode), qPrintable(all));
        // The hashCode expected for this sign-up. The comparison at the end finds the same text in
        // the body the server received, which proves that the search here looks for the digest
        // really sent. If the digest changes, both literals must change together.
        QVERIFY2(!all.contains(QLatin1String("64d02adc59e158f980a9e201f623bcbc")), qPrintable(all));
        QVERIFY(!all.contains(seed.digestConstant));
        // The exchange itself is untouched: the back-end received them.
        QCOMPARE(
            server.requestsTo(QStringLiteral("/api/client/common/register")).first().jsonObject().value("hashCode"),
            QJsonValue(QStringLiteral("64d02adc59e158f980a9e201f623bcbc")));
    }

    void resetKeepsNoSecret()
    {
        const auto &seed = backend::AccountSeed::demo();
        const QString password = QStringLiteral("MatKhauMoi@1");
        Router::instance().offAllNamed(QStringLiteral("/login"));
        Router::instance().push(QStringLiteral("/forgot_password"));
        auto *forgot = AccountFixture::top<ForgotPassCtrl>();
        forgot->setAccount(QStringLiteral("thungan.giobien"));
        forgot->continuePressed();
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/otp"));
        auto *otp = AccountFixture::top<OtpController>();
        otp->setOtp(seed.otpCode);
        otp->verifyPressed();
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/change_password"));
        auto *page = AccountFixture::top<SetPassController>();
        page->setNewPasswordText(password);
        page->setConfirmPassword(password);
        page->updatePressed();
        // Reaching this page means that the login after the password change is done, so the token
        // read below is set.
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));

        // Only the presence of each path is checked, not order or number, so further requests made
        // after the login do not break the test.
        const QStringList sent = paths();
        for (const char *path : {"/api/client/common/forgot-password", "/api/p/client/page/otp/check-otp",
                 "/api/p/client/user/change-password-otp", "/api/client/common/authenticate"})
            QVERIFY2(sent.contains(QLatin1String(path)), path);
        // This hash is not written into the test but read from the body the server received. The
        // length check matters for the last loop: an empty text is contained in every string and
        // would count as a leaked secret.
        const QString hash = server.requestsTo(QStringLiteral("/api/p/client/user/change-password-otp"))
                                 .first()
                                 .jsonObject()
                                 .value("hash")
                                 .toString();
        QCOMPARE(hash.size(), 32);
        const QString token = AppBox::token();
        QVERIFY(!token.isEmpty());
        const QString all = recorded();
        QVERIFY(all.contains(QLatin1String("thungan.giobien")));
        for (const QString &secret : {password, seed.otpCode, hash, token})
            QVERIFY2(!all.contains(secret), qPrintable(secret));
    }
};

QTEST_MAIN(TestAccountLog)
#include "tst_accountlog.moc"
