/*
 * Tests the small helpers that pages share: layout sizes, connection flags, the double-tap guard,
 * the gate in front of actions, text folding and enum names. AppConfig, AppDimens and
 * BasicFunction hold process-wide state, so cleanup() puts back the offline flag, the text scale
 * and the presenter after each test. The view size is not put back, so the tests of layout sizes
 * set their own. The tap guard tests install a local fake clock and detach it before it goes out
 * of scope.
 */
#include "platform/clock/clock.h"
#include "utils/appconfig.h"
#include "utils/appdimens.h"
#include "utils/basicfunction.h"
#include "utils/customercode.h"
#include "utils/promotiontypeenum.h"
#include "utils/sharedimens.h"
#include "utils/stringutils.h"
#include "utils/tapguard.h"
#include "utils/vouchertypeenum.h"

#include <QSignalSpy>
#include <QTest>

#include <cstddef>
#include <new>

using namespace qorv;

namespace {
// Two methods with the same signature, so that keys can be compared by method as well as by
// object.
struct Target
{
    void save() { }
    void print() { }
};
} // namespace

class TestCoreUtils : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        AppConfig::instance().setIsOffline(false);
        AppDimens::setTextScaleFactor(1);
        BasicFunction::setPresenter({});
    }

    void deviceKind_data()
    {
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<int>("widthDesign");
        QTest::addColumn<int>("heightDesign");
        // The shortest side decides and must be above 600: 1000x600 still counts as a phone
        // although it is wide, while 601x900 is a tablet in portrait.
        QTest::newRow("1280x720 desktop view") << QSizeF(1280, 720) << true << 1920 << 1080;
        QTest::newRow("1000x600 is phone-sized") << QSizeF(1000, 600) << false << 375 << 812;
        QTest::newRow("portrait 700x1000") << QSizeF(700, 1000) << true << 1920 << 1080;
        QTest::newRow("phone 375x812") << QSizeF(375, 812) << false << 375 << 812;
        QTest::newRow("601 shortest side") << QSizeF(601, 900) << true << 1920 << 1080;
    }
    void deviceKind()
    {
        QFETCH(QSizeF, view);
        QFETCH(bool, tablet);
        QFETCH(int, widthDesign);
        QFETCH(int, heightDesign);
        AppConfig &c = AppConfig::instance();
        c.setViewSize(view);
        QCOMPARE(c.isTabletDevice(), tablet);
        QCOMPARE(c.isWinDevice(), tablet); // this platform is a desktop one
        QCOMPARE(ShareDimens::widthDesign(), widthDesign);
        QCOMPARE(ShareDimens::heightDesign(), heightDesign);
        QCOMPARE(AppDimens::paddingTablet(), tablet ? 32.0 : 12.0);
    }

    void ratiosAndSheets()
    {
        AppConfig &c = AppConfig::instance();
        c.setViewSize(QSizeF(1536, 864)); // a desktop view at 80 % of the design size
        c.initDesignApp();
        // 1536 / 1920 and 864 / 1080 both give 0.8, so a design length of 100 becomes 80. QCOMPARE
        // allows doubles a small relative difference, so the quotients need not match to the last
        // bit.
        QCOMPARE(c.ratioWidth(), 0.8);
        QCOMPARE(c.ratioHeight(), 0.8);
        QCOMPARE(c.w(100), 80.0);
        QCOMPARE(c.h(100), 80.0);
        QCOMPARE(AppDimens::fontBtnTablet(), 56.0);
        c.setViewSize(QSizeF(1920, 1080)); // the ratios do not follow a resize by themselves
        QCOMPARE(c.ratioWidth(), 0.8);
        // The ratios are worked out here and kept until the next call, so code that resizes the
        // view has to call this again to get 1.0.
        c.initDesignApp();
        QCOMPARE(c.ratioWidth(), 1.0);

        c.setViewSize(QSizeF(1280, 720));
        QCOMPARE(ShareDimens::bottomSheetHeight(), 600.0);
        // On the tablet layout the sheet may be 640 wide by default, half of the 1280 view, and a
        // width passed by the caller takes its place.
        QCOMPARE(ShareDimens::bottomSheetMaxWidth(), std::optional<double>(640));
        QCOMPARE(ShareDimens::bottomSheetMaxWidth(400), std::optional<double>(400));
        QCOMPARE(AppDimens::bottomSheetHeight(), 600.0);
        c.setViewSize(QSizeF(375, 812));
        // 812 / 1.1 is about 738.2; passing true takes 20 off, leaving about 718.2. On a phone
        // there is no maximum width, even when the caller passes one.
        QCOMPARE(ShareDimens::bottomSheetHeight(), 812 / 1.1);
        QCOMPARE(ShareDimens::bottomSheetHeight(true), 812 / 1.1 - 20);
        QCOMPARE(ShareDimens::bottomSheetMaxWidth(400), std::nullopt);
    }

    void flagsNotifyOnlyOnChange()
    {
        AppConfig &c = AppConfig::instance();
        // Earlier tests leave a view size behind, so the signal counts below need a known start.
        // The spies are created after this call and do not see what it emits.
        c.reset();
        QVERIFY(!c.isOffline());
        QVERIFY(c.showOnline());
        QSignalSpy offline(&c, &AppConfig::isOfflineChanged);
        QSignalSpy layout(&c, &AppConfig::layoutChanged);
        c.setIsOffline(true);
        c.setIsOffline(true);
        QCOMPARE(offline.count(), 1);
        // layoutChanged follows the kind of layout and not the size: 1280x720 gives the first
        // signal, 1366x768 none, and 375x812 the second.
        c.setViewSize(QSizeF(1280, 720));
        c.setViewSize(QSizeF(1366, 768)); // still the same layout
        QCOMPARE(layout.count(), 1);
        c.setViewSize(QSizeF(375, 812));
        QCOMPARE(layout.count(), 2);
    }

    void textScale()
    {
        AppDimens::setTextScaleFactor(1.5);
        // Font sizes are divided by the scale factor in advance and mulSF() multiplies it back: 14
        // / 1.5 is about 9.33, and times 1.5 it is 14 again.
        QCOMPARE(AppDimens::fontSmall(), 14 / 1.5);
        QCOMPARE(AppDimens::mulSF(AppDimens::fontSmall()), 14.0); // renders at 14
        // Back to 1 before the table is read, since any other factor would divide every size in
        // it.
        AppDimens::setTextScaleFactor(1);
        const QList<double> sizes{AppDimens::fontSize8(), AppDimens::fontSize10(), AppDimens::fontSmallest(),
            AppDimens::fontSmall(), AppDimens::fontMedium(), AppDimens::fontBig(), AppDimens::fontBiggest(),
            AppDimens::fontSize24(), AppDimens::fontSize32()};
        QCOMPARE(sizes, (QList<double>{8, 10, 12, 14, 16, 18, 20, 24, 32}));
    }

    void tapGuard()
    {
        FakeClock clock;
        // The guard measures its window on the installed clock, so the taps below happen at exact
        // times: 0, 1000, 2000 and 2001 ms.
        Clock::setInstance(&clock);
        TapGuard g;
        const TapGuard::ActionKey a = 1, b = 2;
        QVERIFY(g.accept(a));
        clock.advance(1000);
        QVERIFY(!g.accept(a)); // a double tap runs once
        clock.advance(1000);
        QVERIFY(!g.accept(a)); // at most 2 s: still inside
        // The window counts from the accepted tap at 0. If the refused tap at 1000 had restarted
        // it, this one at 2001 would be refused as well.
        clock.advance(1);
        QVERIFY(g.accept(a)); // the ignored taps did not extend the window

        QVERIFY(g.accept(b)); // another action always passes
        QVERIFY(g.accept(a)); // only the last accepted action is remembered
        QVERIFY(!g.accept(a));

        // The time since the last accepted tap is now about minus one hour. A bare test for at
        // most 2000 ms would take that as inside the window and refuse taps for over an hour.
        clock.setNow(clock.now().addSecs(-3600)); // a clock set back does not block the button
        QVERIFY(g.accept(a));

        g.reset();
        // Passing right after reset() shows that a guard with nothing remembered differs from one
        // that remembers key 0.
        QVERIFY(g.accept(0)); // absent callbacks share one key
        QVERIFY(!g.accept(0));
        // Detached while the clock still exists; the instance would otherwise point to a dead
        // local.
        Clock::setInstance(nullptr);
    }

    void tapGuardRunsAndKeys()
    {
        FakeClock clock;
        Clock::setInstance(&clock);
        TapGuard g;
        Target t1, t2;
        const auto save1 = TapGuard::keyOf(&t1, &Target::save);
        QCOMPARE(TapGuard::keyOf(&t1, &Target::save), save1); // the same method of the same object
        // A key joins object and method, so the same method on another object, or another method
        // on the same object, is a different action.
        QVERIFY(TapGuard::keyOf(&t2, &Target::save) != save1);
        QVERIFY(TapGuard::keyOf(&t1, &Target::print) != save1);

        int runs = 0;
        // run() returns whether the tap was accepted and calls the action only then: three calls,
        // the second inside the window, make two runs.
        QVERIFY(g.run(save1, [&] { ++runs; }));
        QVERIFY(!g.run(save1, [&] { ++runs; }));
        clock.advance(2500);
        QVERIFY(g.run(save1, [&] { ++runs; }));
        QCOMPARE(runs, 2);
        QVERIFY(g.run(TapGuard::keyOf(&t1, &Target::print), nullptr)); // no action: only remembered

        // One guard for all callers of shared(), so they see each other's last accepted action.
        QCOMPARE(&TapGuard::shared(), &TapGuard::shared());
        Clock::setInstance(nullptr);
    }

    // GIVEN a control tapped and then destroyed, WHEN a new control is built at the very same
    // address (as the allocator often does when a page is rebuilt) and tapped at once, THEN the
    // tap passes: it is another control; a living control tapped twice is still guarded.
    void tapGuardForgetsDestroyedControls()
    {
        FakeClock clock;
        Clock::setInstance(&clock);
        TapGuard g;
        // Raw storage puts both objects at one address for certain, where the heap would leave it
        // to chance. Objects built this way are not destroyed by scope, hence the explicit
        // destructor calls.
        alignas(QObject) std::byte storage[sizeof(QObject)];
        auto *first = new (storage) QObject;
        QVERIFY(g.accept(QVariant::fromValue(first)));
        QVERIFY(!g.accept(QVariant::fromValue(first))); // the same living control: a double tap
        first->~QObject();

        auto *second = new (storage) QObject;
        QCOMPARE(static_cast<void *>(second), static_cast<void *>(storage)); // where the first one was
        // The clock has not moved and the address is the same, so a guard that compared only
        // pointers would refuse this tap. It has to notice that the first object died.
        QVERIFY(g.accept(QVariant::fromValue(second)));
        QVERIFY(!g.accept(QVariant::fromValue(second)));
        second->~QObject();

        // A text names an action for good: nothing to outlive.
        QVERIFY(g.accept(QVariant(QStringLiteral("dialog/3/confirm"))));
        QVERIFY(!g.accept(QVariant(QStringLiteral("dialog/3/confirm"))));
        Clock::setInstance(nullptr);
    }

    void basicComponentFunction_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("access"); // -1 absent, 0 refused, 1 granted
        QTest::addColumn<bool>("allowOffline");
        QTest::addColumn<int>("outcome");
        using O = BasicFunction::Outcome;
        // The connection is checked before the permission, so a refused action reports NoInternet
        // while offline. Allowing offline use skips the first check only: the refused row still
        // ends in Refused.
        QTest::newRow("offline blocks even a refused action") << true << 0 << false << int(O::NoInternet);
        QTest::newRow("offline blocks a granted action") << true << 1 << false << int(O::NoInternet);
        QTest::newRow("allowed offline, refused") << true << 0 << true << int(O::Refused);
        QTest::newRow("allowed offline, granted") << true << 1 << true << int(O::Ran);
        // A missing permission value counts as granted; only an explicit false refuses.
        QTest::newRow("online, absent code runs") << false << -1 << false << int(O::Ran);
        QTest::newRow("online, refused") << false << 0 << false << int(O::Refused);
    }
    void basicComponentFunction()
    {
        QFETCH(bool, offline);
        QFETCH(int, access);
        QFETCH(bool, allowOffline);
        QFETCH(int, outcome);
        AppConfig::instance().setIsOffline(offline);
        int noInternet = 0;
        QStringList errors;
        // The first callback announces the missing connection, the second shows an error text.
        // Both capture locals of this test by reference, so cleanup() has to replace the presenter
        // before anything else can call it.
        BasicFunction::setPresenter({[&] { ++noInternet; }, [&](const QString &m) { errors << m; }});
        bool ran = false;
        const std::optional<bool> isAccess = access < 0 ? std::nullopt : std::optional<bool>(access == 1);
        const auto got = BasicFunction::basicComponentFunction([&] { ran = true; }, isAccess, allowOffline);
        QCOMPARE(int(got), outcome);
        // The returned outcome must match what happened: the action ran, the notice was shown or
        // the error was shown, and the other two did not happen.
        QCOMPARE(ran, got == BasicFunction::Outcome::Ran);
        QCOMPARE(noInternet, got == BasicFunction::Outcome::NoInternet ? 1 : 0);
        QCOMPARE(errors,
            got == BasicFunction::Outcome::Refused
                ? QStringList{QStringLiteral("Bạn không có quyền truy cập chức năng này")}
                : QStringList{});
    }

    void blankTexts()
    {
        QVERIFY(StringUtils::isNullOrEmpty(QString()));
        QVERIFY(StringUtils::isNullOrEmpty(QStringLiteral("")));
        // Text made only of whitespace counts as empty, but spaces around a letter do not make it
        // so.
        QVERIFY(StringUtils::isNullOrEmpty(QStringLiteral(" \t\n ")));
        QVERIFY(!StringUtils::isNullOrEmpty(QStringLiteral(" a ")));
        QVERIFY(StringUtils::isStringNotEmpty(QStringLiteral("x")));
        QVERIFY(!StringUtils::isStringNotEmpty(QStringLiteral("   ")));
    }

    void diacritics_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("name") << "Đặng Thị Hồng Nhung"
                              << "Dang Thi Hong Nhung";
        QTest::newRow("drink") << "Cà phê sữa đá"
                               << "Ca phe sua da";
        // Covers the plain tone marks and those stacked on a circumflex or a breve; each letter
        // must fold to exactly one a.
        QTest::newRow("every a") << "àáạảãâầấậẩẫăằắặẳẵ"
                                 << "aaaaaaaaaaaaaaaaa";
        QTest::newRow("capitals") << "ƯỚC ĐỊNH"
                                  << "UOC DINH";
        // Unicode has no decomposition for Ø and Ł, nor for the đ in the rows above, so dropping
        // combining marks is not enough for them. The ß becomes two letters, so the result can be
        // longer than the input.
        QTest::newRow("other letters") << "Øre Łódź Straße"
                                       << "Ore Lodz Strasse";
        // Digits, spaces and punctuation pass through unchanged.
        QTest::newRow("plain stays") << "Bánh mì 20k #1"
                                     << "Banh mi 20k #1";
    }
    void diacritics()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(StringUtils::removeDiacritics(text), expected);
    }

    void walkInCustomerAndEnums()
    {
        // The code must match in full and in case: neither kh1 nor the longer KH10 is hidden.
        QVERIFY(hideCusWithCode(QStringLiteral("KH1")));
        QVERIFY(!hideCusWithCode(QStringLiteral("kh1")));
        QVERIFY(!hideCusWithCode(QStringLiteral("KH10")));

        using P = PromotionTypeEnum;
        // The order is part of the check, as lists compare element by element. The picker keeps
        // the same order but leaves out t300.
        QCOMPARE(P::values(), (QList<P::Value>{P::t300, P::t100, P::t102, P::t200}));
        QCOMPARE(P::pickerMembers(), (QList<P::Value>{P::t100, P::t102, P::t200}));
        // The text form carries the type name in front, while the title key takes only the digits
        // of the member, so t200 gives promotion_type200.
        QCOMPARE(P::toString(P::t102), QStringLiteral("PromotionTypeEnum.t102"));
        QCOMPARE(P::titleKey(P::t200), QStringLiteral("promotion_type200"));
        QCOMPARE(VoucherTypeEnum::toString(VoucherTypeEnum::voucher), QStringLiteral("VoucherTypeEnum.voucher"));
        QCOMPARE(VoucherTypeEnum::wireValue(VoucherTypeEnum::voucher), 1);
    }
};

QTEST_GUILESS_MAIN(TestCoreUtils)
#include "tst_coreutils.moc"
