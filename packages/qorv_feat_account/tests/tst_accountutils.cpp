// The account package's small parts: the request digests, the code page's texts, the field
// checks, the PIN state, the resend countdown, the hidden gesture and the environment entry.
#include "env/clickcounter.h"
#include "env/envswitcher.h"
#include "forgotpassword/accountdigest.h"
#include "forgotpassword/accountfields.h"
#include "login/loginlinks.h"
#include "otp/countdown.h"
#include "otp/otpformat.h"
#include "otp/pincodestate.h"
#include "platform/clock/clock.h"
#include "platform/settings/appsettings.h"

#include "assets.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace qorv;

namespace {
/// 2024-05-07 09:00:00 UTC.
const QDateTime kMorning(QDate(2024, 5, 7), QTime(9, 0), QTimeZone::utc());
} // namespace

// Each test calls a small class directly with fixed inputs, without a back-end. What the tests
// share is process-wide: settings overrides, the installed clock, the sheet opener and the
// clipboard. cleanup() takes the first three back; the clipboard is not restored, so a test that
// reads it writes it first. A function ending in _data fills the rows for the test of the same
// name.
class TestAccountUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Assets::loadTranslations(); }
    // QtTest calls this after each test function and each data row, failed ones included, so an
    // override or a fake clock set halfway through a test does not reach the next one.
    void cleanup()
    {
        AppSettings::instance().clearOverrides();
        // The fake clocks are locals of the tests that install them, so the process must not keep
        // pointing at one after its test has returned.
        Clock::setInstance(nullptr);
        EnvSwitcher::setSheetOpener({});
    }

    // Pins the shipped values that the literal digests and slot numbers further down were computed
    // with. If a setting changes on purpose, this fails along with them and shows which input
    // moved.
    void shippedSettings()
    {
        QCOMPARE(AccountDigest::digestConstant(), QStringLiteral("b4c9965e20e1bf7d70fd15656ca73bdb"));
        QCOMPARE(AccountDigest::timeSlotMs(), qint64(300000));
    }

    void signUpHash_data()
    {
        QTest::addColumn<QString>("taxCode");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("hash");
        // md5("0109876543" "0911222333" constant) and md5("0911222333" constant).
        QTest::newRow("with a tax code") << "0109876543"
                                         << "0911222333"
                                         << "64d02adc59e158f980a9e201f623bcbc";
        QTest::newRow("no tax code: the telephone and the constant") << ""
                                                                     << "0911222333"
                                                                     << "e588552e2afb17e1dc390691ef63d148";
    }
    void signUpHash()
    {
        QFETCH(QString, taxCode);
        QFETCH(QString, phone);
        QFETCH(QString, hash);
        QCOMPARE(AccountDigest::signUpHash(taxCode, phone), hash);
    }

    // The base time falls exactly on a slot boundary: 1715072400000 / 300000 leaves no remainder.
    // So 299999 ms later is the last millisecond of slot 5716908 and must give the same digest,
    // and one millisecond more gives 5716909 and another digest.
    void resetHashPerSlot_data()
    {
        QTest::addColumn<qint64>("laterMs");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("hash");
        // 1715072400000 ms / 300000 ms = slot 5716908, which runs to 09:05:00 UTC.
        QTest::newRow("the same moment") << qint64(0) << "5716908"
                                         << "526a3ce8777bbcf4d4b5c05f64d5009c";
        QTest::newRow("same slot, 4 min 59.999 s later") << qint64(299999) << "5716908"
                                                         << "526a3ce8777bbcf4d4b5c05f64d5009c";
        QTest::newRow("next slot, 5 min later") << qint64(300000) << "5716909"
                                                << "4a6c151bad74b74c0da13785f43ed8db";
    }
    void resetHashPerSlot()
    {
        QFETCH(qint64, laterMs);
        QFETCH(QString, slot);
        QFETCH(QString, hash);
        const qint64 at = kMorning.toMSecsSinceEpoch() + laterMs;
        QCOMPARE(AccountDigest::timeSlot(at), slot);
        QCOMPARE(AccountDigest::resetHash(QStringLiteral("minhkhoa"), QStringLiteral("MatKhauMoi@1"), at), hash);
    }

    // The digest settings are read at each call and not kept from the first one, so each override
    // shows in the next check. The overrides pile up within the test: the shorter slot still holds
    // while the constant is replaced.
    void digestsFollowTheSettings()
    {
        const qint64 at = kMorning.toMSecsSinceEpoch();
        const QString shipped
            = AccountDigest::resetHash(QStringLiteral("minhkhoa"), QStringLiteral("MatKhauMoi@1"), at);
        AppSettings::instance().setOverride(QStringLiteral("account/timeSlotMs"), 60000);
        // 1715072400000 / 60000 = 28584540: the same moment, numbered in slots of one minute.
        QCOMPARE(AccountDigest::timeSlot(at), QStringLiteral("28584540"));
        QVERIFY(AccountDigest::resetHash(QStringLiteral("minhkhoa"), QStringLiteral("MatKhauMoi@1"), at) != shipped);
        // signUpHash() takes no time, so it differs from the shipped digest of the same telephone
        // only because of this constant.
        AppSettings::instance().setOverride(
            QStringLiteral("account/digestConstant"), QStringLiteral("00000000000000000000000000000000"));
        QVERIFY(AccountDigest::signUpHash({}, QStringLiteral("0911222333"))
            != QStringLiteral("e588552e2afb17e1dc390691ef63d148"));
        // A broken slot length never divides by zero.
        AppSettings::instance().setOverride(QStringLiteral("account/timeSlotMs"), 0);
        QCOMPARE(AccountDigest::timeSlotMs(), qint64(1));
    }

    void hideInfor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("telephone") << "0912345678"
                                   << "0***345678";
        QTest::newRow("six characters") << "abcdef"
                                        << "a***ef";
        QTest::newRow("four") << "abcd"
                              << "a***";
        QTest::newRow("three") << "abc"
                               << "a*c";
        QTest::newRow("two") << "ab"
                             << "a*";
        QTest::newRow("one") << "a"
                             << "*";
        QTest::newRow("e-mail") << "thuha@hoasua.vn"
                                << "t***a@hoasua.vn";
    }
    void hideInfor()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(OtpFormat::hideInfor(text), shown);
    }

    // Both parts are padded to two digits, and hours are dropped, not carried: 5430 s is 90 min 30
    // s, and 90 modulo 60 gives 30:30.
    void formatByMinutes_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("one minute") << 60 << "01:00";
        QTest::newRow("fifty-nine seconds") << 59 << "00:59";
        QTest::newRow("none") << 0 << "00:00";
        QTest::newRow("an hour and a half: minutes modulo 60") << 5430 << "30:30";
    }
    void formatByMinutes()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(OtpFormat::formatByMinutes(seconds), text);
    }

    // The required telephone "12" passes because only blankness is checked there. An optional
    // field may stay empty but is checked for its form once it holds text. For the tax code the
    // digits count, not the dash: "0109876543-001" has 10 + 3 and passes, "010987654" has nine and
    // fails.
    void fieldChecks_data()
    {
        using K = AccountFields::Kind;
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank required name") << int(K::Plain) << true << "login_userName"
                                             << "  "
                                             << "Họ và tên không được để trống!";
        QTest::newRow("required telephone: only the blank check") << int(K::Phone) << true << "login_phone"
                                                                  << "12"
                                                                  << "";
        QTest::newRow("empty optional tax code") << int(K::TaxCode) << false << "login_taxCode"
                                                 << ""
                                                 << "";
        QTest::newRow("short tax code") << int(K::TaxCode) << false << "login_taxCode"
                                        << "010987654"
                                        << "Mã số thuế gồm 10-13 chữ số";
        QTest::newRow("masked tax code") << int(K::TaxCode) << false << "login_taxCode"
                                         << "0109876543-001"
                                         << "";
        QTest::newRow("bad e-mail") << int(K::Email) << false << "login_email"
                                    << "thuha@"
                                    << "Email không hợp lệ";
        QTest::newRow("good e-mail") << int(K::Email) << false << "login_email"
                                     << "thuha@hoasua.vn"
                                     << "";
    }
    void fieldChecks()
    {
        QFETCH(int, kind);
        QFETCH(bool, required);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(AccountFields::defaultError(AccountFields::Kind(kind), required, label, text), message);
    }

    // The limits are inclusive: lengths 6 to 50 pass, and the rows stand right on both sides of
    // each limit.
    void passwordRule_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("ok");
        QTest::newRow("5") << 5 << false;
        QTest::newRow("6") << 6 << true;
        QTest::newRow("50") << 50 << true;
        QTest::newRow("51") << 51 << false;
    }
    void passwordRule()
    {
        QFETCH(int, length);
        QFETCH(bool, ok);
        QCOMPARE(AccountFields::passwordError(QString(length, QLatin1Char('a'))).isEmpty(), ok);
    }

    // input() and backspace() return the box that should get the focus, and the steps build on
    // each other, so their order matters. Digits fill the boxes without gaps: one typed further on
    // lands in the first empty box. completed comes when typing leaves six digits, not from a
    // refused submit(), from backspace() or from setText().
    void pinFillsInOrderAndCompletes()
    {
        PinCodeState pin;
        QSignalSpy completed(&pin, &PinCodeState::completed);
        QCOMPARE(pin.input(0, QStringLiteral("1")), 1);
        QCOMPARE(pin.input(1, QStringLiteral("a")), 1); // not a digit: dropped, the focus stays
        QCOMPARE(pin.input(4, QStringLiteral("2")), 2); // past the first empty box: typed into it
        QCOMPARE(pin.input(2, QStringLiteral("345")), 5);
        QCOMPARE(pin.text(), QStringLiteral("12345"));
        QVERIFY(!pin.submit());
        QCOMPARE(pin.error(), QStringLiteral("account_wrongOtp"));
        QCOMPARE(completed.count(), 0);
        QCOMPARE(pin.input(5, QStringLiteral("6")), 5);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(completed.first().first().toString(), QStringLiteral("123456"));
        QVERIFY(pin.error().isEmpty());
        QCOMPARE(pin.digitAt(5), QStringLiteral("6"));
        // Typing into the full last box replaces its digit: a new code, checked again.
        pin.input(5, QStringLiteral("7"));
        QCOMPARE(pin.text(), QStringLiteral("123457"));
        QCOMPARE(completed.count(), 2);
        // Box 5 still holds the 7, so this clears it and stays; the next call finds it empty,
        // clears the 5 in box 4 and moves there, leaving 1234.
        QCOMPARE(pin.backspace(5), 5);
        QCOMPARE(pin.backspace(5), 4); // an empty box clears the one before
        QCOMPARE(pin.text(), QStringLiteral("1234"));
        pin.setText(QStringLiteral("98x7654321"));
        QCOMPARE(pin.text(), QStringLiteral("987654"));
        QCOMPARE(completed.count(), 2); // a binding never completes
        pin.clear();
        QCOMPARE(pin.text(), QString());
    }

    // A pasted code arrives as one input() into the first box: the blanks are dropped, six digits
    // fill all boxes, and completed is emitted once, not once per digit.
    void pinPasteCompletes()
    {
        PinCodeState pin;
        QSignalSpy completed(&pin, &PinCodeState::completed);
        pin.input(0, QStringLiteral(" 246 810 "));
        QCOMPARE(pin.text(), QStringLiteral("246810"));
        QCOMPARE(completed.count(), 1);
    }

    // After 60 s the text is 00:00 but the countdown still runs; the next second emits finished,
    // and later ones do not repeat it. The fake clock moves it, so the test does not wait, and one
    // jump of 59 s must count in full.
    void countdownEndsSixtyOneSecondsLater()
    {
        FakeClock clock(kMorning);
        Clock::setInstance(&clock);
        Countdown countdown;
        QSignalSpy finished(&countdown, &Countdown::finished);
        countdown.start(60);
        QCOMPARE(countdown.text(), QStringLiteral("01:00"));
        clock.advance(1000);
        QCOMPARE(countdown.text(), QStringLiteral("00:59"));
        clock.advance(59000);
        QCOMPARE(countdown.text(), QStringLiteral("00:00"));
        QVERIFY(countdown.running());
        QCOMPARE(finished.count(), 0);
        clock.advance(1000);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!countdown.running());
        clock.advance(10000);
        QCOMPARE(finished.count(), 1);
    }

    // Times are in milliseconds from the start of the test. Seven taps within two seconds count
    // once; the row ending at 2100 misses by 100 ms. With the late seventh, the tap at 2500 is the
    // first of a new seven that ends at 3100. Fourteen taps give two signals, so the count starts
    // again after the seventh.
    void clickCounter_data()
    {
        QTest::addColumn<QList<int>>("tapsAtMs");
        QTest::addColumn<int>("reached");
        QTest::newRow("seven quick taps") << QList<int>{0, 200, 400, 600, 800, 1000, 1200} << 1;
        QTest::newRow("six taps") << QList<int>{0, 200, 400, 600, 800, 1000} << 0;
        QTest::newRow("seven spread over more than 2 s") << QList<int>{0, 300, 600, 900, 1200, 1500, 2100} << 0;
        // Six within the window and a seventh after 2.5 s: it starts a new window.
        QTest::newRow("seventh after 2.5 s, then six more quick ones")
            << QList<int>{0, 100, 200, 300, 400, 500, 2500, 2600, 2700, 2800, 2900, 3000, 3100} << 1;
        QTest::newRow("fourteen quick taps")
            << QList<int>{0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300} << 2;
    }
    void clickCounter()
    {
        QFETCH(QList<int>, tapsAtMs);
        QFETCH(int, reached);
        FakeClock clock(kMorning);
        Clock::setInstance(&clock);
        ClickCounter counter;
        QSignalSpy spy(&counter, &ClickCounter::countReached);
        int now = 0;
        for (int at : tapsAtMs) {
            // The table holds absolute times while advance() takes a step, so the clock moves by
            // the difference to the previous tap.
            clock.advance(at - now);
            now = at;
            counter.tap();
        }
        QCOMPARE(spy.count(), reached);
        clock.advance(5000);
        QCOMPARE(counter.count(), 0);
    }

    // The clipboard must equal the code exactly: a trailing blank or another letter case is
    // refused, so neither trimming nor case folding takes place.
    void envSwitcherNeedsTheExactCode_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("opens");
        QTest::newRow("the code") << "KVT_OPEN_CFG" << true;
        QTest::newRow("the log viewer's code") << "KVT_OPEN_TRC" << false;
        QTest::newRow("with a blank") << "KVT_OPEN_CFG " << false;
        QTest::newRow("lower case") << "kvt_open_cfg" << false;
        QTest::newRow("empty") << "" << false;
    }
    void envSwitcherNeedsTheExactCode()
    {
        QFETCH(QString, clipboard);
        QFETCH(bool, opens);
        QGuiApplication::clipboard()->setText(clipboard);
        int opened = 0;
        bool chose = false;
        EnvSwitcher::setSheetOpener([&opened](std::function<void()> afterChoice) {
            ++opened;
            afterChoice();
        });
        QCOMPARE(EnvSwitcher::showEnvSwitcher([&chose] { chose = true; }), opens);
        QCOMPARE(opened, opens ? 1 : 0);
        QCOMPARE(chose, opens);
    }

    void envSwitcherCodeIsASetting()
    {
        AppSettings::instance().setOverride(QStringLiteral("tools/environmentCode"), QStringLiteral("MO_CAU_HINH"));
        QGuiApplication::clipboard()->setText(QStringLiteral("KVT_OPEN_CFG"));
        QVERIFY(!EnvSwitcher::isClipboardDataValid());
        QGuiApplication::clipboard()->setText(QStringLiteral("MO_CAU_HINH"));
        QVERIFY(EnvSwitcher::isClipboardDataValid());
        // An empty code never opens the selector, not even with an empty clipboard.
        AppSettings::instance().setOverride(QStringLiteral("tools/environmentCode"), QString());
        QGuiApplication::clipboard()->setText(QString());
        QVERIFY(!EnvSwitcher::isClipboardDataValid());
    }

    // open() is only called for the key without an address, where it must return false; for the
    // hotline the test stops at the address itself.
    void loginLinks()
    {
        QVERIFY(LoginLinks::canOpen(QStringLiteral("login_hotlineLink"))); // tel:19001234 shipped
        QCOMPARE(LoginLinks::urlOf(QStringLiteral("login_hotlineLink")), QUrl(QStringLiteral("tel:19001234")));
        QVERIFY(!LoginLinks::canOpen(QStringLiteral("login_fbLink"))); // none shipped
        QVERIFY(!LoginLinks::open(QStringLiteral("login_fbLink")));
    }
};

// The clipboard belongs to QGuiApplication, so the guiless main would not do here.
QTEST_MAIN(TestAccountUtils)
#include "tst_accountutils.moc"
