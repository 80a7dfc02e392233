/*
 * Checks the state behind shared views without creating a window: when the connection banner
 * shows, how large a sheet may get, which VAT row is chosen and which taps count as repeats. The
 * banner and the sheet geometry both read the single AppConfig instance, so the tests drive them
 * by changing its flags and view size and then read the result or count change signals. That
 * instance outlives each test, which is why it is reset before each one. The VAT sheet state and
 * the tap guard are created fresh where they are used.
 */
#include "connectionbanner.h"
#include "sheetgeometry.h"
#include "utils/appconfig.h"
#include "utils/tapguard.h"
#include "vatsheetstate.h"

#include <QSignalSpy>
#include <QTest>

using namespace qorv;

class TestSharedViews : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each data row as well, so a view size set by one row cannot carry over into the
    // next.
    void init() { AppConfig::instance().reset(); }

    void bannerRule_data()
    {
        QTest::addColumn<bool>("isOffline");
        QTest::addColumn<bool>("showOnline");
        QTest::addColumn<bool>("wasOffline");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("onlineLook");
        // The back-online flag is already true at the start. Only the third flag, that the
        // connection was lost before, keeps the banner from greeting a user who was never offline.
        QTest::newRow("fresh start") << false << true << false << false << false;
        QTest::newRow("offline") << true << false << true << true << false;
        // A failed probe before the back-online flag was cleared: never "connected" while offline.
        QTest::newRow("offline, flag still set") << true << true << true << true << false;
        QTest::newRow("back online window") << false << true << true << true << true;
        QTest::newRow("after the window") << false << false << true << false << false;
    }
    void bannerRule()
    {
        QFETCH(bool, isOffline);
        QFETCH(bool, showOnline);
        QFETCH(bool, wasOffline);
        const auto s = ConnectionBanner::stateFor(isOffline, showOnline, wasOffline);
        // QTEST compares with the column of that name in the current row, so the expected values
        // need no fetching.
        QTEST(s.shown, "shown");
        QTEST(s.onlineLook, "onlineLook");
    }

    void bannerFollowsTheWatcher()
    {
        // GIVEN a fresh start: showOnline is true, yet nothing was lost
        AppConfig &c = AppConfig::instance();
        ConnectionBanner banner(c);
        QSignalSpy changed(&banner, &ConnectionBanner::changed);
        QVERIFY(!banner.shown());
        // WHEN the watcher finds the network gone (it clears showOnline, then sets isOffline)
        c.setShowOnline(false);
        // Clearing the back-online flag just before changed nothing visible, so the first of the
        // four signals counted below comes from this call.
        c.setIsOffline(true);
        QVERIFY(banner.shown());
        QVERIFY(!banner.onlineLook());
        // WHEN the connection returns: the 3 s back-online window
        c.setIsOffline(false);
        // Between the two calls both flags are false, which hides the banner for a moment. That
        // accounts for two signals here, one for hiding and one for showing it again.
        c.setShowOnline(true);
        QVERIFY(banner.shown());
        QVERIFY(banner.onlineLook());
        // THEN the window ends and the banner goes
        c.setShowOnline(false);
        QVERIFY(!banner.shown());
        QCOMPARE(changed.count(), 4); // shown, hidden for no frame between the two flags, back online, gone
    }

    void sheetSizes_data()
    {
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<double>("maxWidth");
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("floating");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        // On a phone the sheet takes the full width, and its height is the window's divided by
        // 1.1: 844 gives about 767.
        QTest::newRow("phone") << QSizeF(390, 844) << 0.0 << false << false << 390.0 << 844 / 1.1;
        QTest::newRow("phone, second display") << QSizeF(390, 844) << 0.0 << true << false << 390.0 << 844 / 1.1 - 20;
        // A maximum width of 130 has no effect here. It counts only for floating sheets.
        QTest::newRow("phone ignores maxWidth") << QSizeF(390, 844) << 130.0 << false << false << 390.0 << 844 / 1.1;
        QTest::newRow("phone 812") << QSizeF(375, 812) << 0.0 << false << false << 375.0 << 812 / 1.1;
        // From the tablet size on the sheet floats, takes half the width and divides the height by
        // 1.2: 800 by 1280 gives 400 by about 1067.
        QTest::newRow("tablet") << QSizeF(800, 1280) << 0.0 << false << true << 400.0 << 1280 / 1.2;
        QTest::newRow("desktop") << QSizeF(1280, 800) << 0.0 << false << true << 640.0 << 800 / 1.2;
        // A given maximum width replaces the half: a third of 1280 is about 427 instead of 640.
        QTest::newRow("desktop, a third")
            << QSizeF(1280, 800) << 1280 / 3.0 << false << true << 1280 / 3.0 << 800 / 1.2;
        QTest::newRow("1200 wide") << QSizeF(1200, 900) << 0.0 << false << true << 600.0 << 900 / 1.2;
        QTest::newRow("1200 wide, a third") << QSizeF(1200, 900) << 400.0 << false << true << 400.0 << 900 / 1.2;
    }
    void sheetSizes()
    {
        QFETCH(QSizeF, view);
        QFETCH(double, maxWidth);
        QFETCH(bool, second);
        AppConfig::instance().setViewSize(view);
        SheetGeometry g;
        g.setMaxWidth(maxWidth);
        g.setSecondDisplay(second);
        QTEST(g.floating(), "floating");
        QTEST(g.sheetWidth(), "width");
        QTEST(g.maxHeight(), "height");
        // The inset depends on the second-display mode alone, whatever the window size.
        QCOMPARE(g.topInset(), second ? 50.0 : 0.0);
    }

    void sheetRoomAndMiniBody()
    {
        AppConfig::instance().setViewSize(QSizeF(375, 900));
        SheetGeometry g;
        QCOMPARE(g.miniBodyHeight(), 450.0); // half the window when not given
        g.setMiniSizeHeight(200);
        QCOMPARE(g.miniBodyHeight(), 200.0);
        // The VAT picker's margins: 220 above, in second-display mode, leave 900 - 270.
        g.setPaddingTop(220);
        // The 270 is the 220 set above plus the 50 inset of this mode. With a top padding given,
        // the division by 1.1 no longer applies, as 900 less 270 is exactly 630.
        g.setSecondDisplay(true);
        QCOMPARE(g.maxHeight(), 630.0);
        QSignalSpy changed(&g, &SheetGeometry::changed);
        AppConfig::instance().setViewSize(QSizeF(375, 812));
        // A new window size must signal once, or a view bound to the geometry would keep its old
        // size.
        QCOMPARE(changed.count(), 1);
    }

    void vatSheet_data()
    {
        QTest::addColumn<int>("opening");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("typedText");
        QTest::newRow("8%") << 8 << 8 << false << "";
        // -4 stands for no choice yet. It matches no row, but it must not be taken for a typed
        // rate either.
        QTest::newRow("none chosen") << -4 << -4 << false << "";
        QTest::newRow("not subject") << -1 << -1 << false << "";
        // 7 is not among the fixed rates, so the current value becomes -3, the marker for typing,
        // and the rate itself moves into the text field.
        QTest::newRow("a rate of its own") << 7 << -3 << true << "7";
    }
    void vatSheet()
    {
        QFETCH(int, opening);
        VatSheetState s;
        s.setVatRate(opening);
        QTEST(s.currentValue(), "current");
        QTEST(s.typedMode(), "typed");
        QTEST(s.typedText(), "typedText");
    }

    void vatRowsAndTyping()
    {
        const QVariantList rows = VatSheetState::rows();
        QCOMPARE(rows.size(), 6);
        // The order matters as well as the values: the next check finds the row for -1 at index 4.
        QCOMPARE(VatSheetState::rowValues(), (QList<int>{0, 5, 8, 10, -1, -2}));
        QCOMPARE(rows.at(4).toMap().value("text").toString(), QStringLiteral("productDetail_noApplyTaxDetail"));
        VatSheetState s;
        s.setVatRate(8);
        QVERIFY(s.select(-1)); // a row tap closes the sheet
        QCOMPARE(s.currentValue(), -1);
        s.setVatRate(12);
        s.setTypedText(QStringLiteral("150"));
        // A typed rate is capped at 100, and the text is rewritten to match.
        QCOMPARE(s.typedText(), QStringLiteral("100"));
        s.setTypedText(QStringLiteral("4a5"));
        // Characters that are not digits are dropped, so 4a5 leaves 45.
        QCOMPARE(s.typedValue(), 45);
        QVERIFY(!s.select(-3)); // the typed rate waits for its confirm button
    }

    void tapGuardKeysFromQml()
    {
        QObject a, b;
        // An empty value has the fixed key 0, so callers that pass nothing share one key.
        QCOMPARE(TapGuard::keyOfValue(QVariant()), TapGuard::ActionKey(0));
        QCOMPARE(TapGuard::keyOfValue(QVariant::fromValue(&a)), TapGuard::keyOfValue(QVariant::fromValue(&a)));
        QVERIFY(TapGuard::keyOfValue(QVariant::fromValue(&a)) != TapGuard::keyOfValue(QVariant::fromValue(&b)));
        // Strings are keyed by their content, so two separate strings with the same text count as
        // the same action.
        QCOMPARE(TapGuard::keyOfValue(QStringLiteral("dialog/3/confirm")),
            TapGuard::keyOfValue(QStringLiteral("dialog/3/confirm")));
        QVERIFY(TapGuard::keyOfValue(QStringLiteral("dialog/3/confirm"))
            != TapGuard::keyOfValue(QStringLiteral("dialog/4/confirm")));
        TapGuard g;
        QVERIFY(g.accept(QVariant::fromValue(&a)));
        QVERIFY(!g.accept(QVariant::fromValue(&a))); // a double tap runs once
        // A different key is accepted straight after the first, so the guard holds back repeats
        // and not quick taps on another button.
        QVERIFY(g.accept(QVariant::fromValue(&b)));
    }
};

QTEST_GUILESS_MAIN(TestSharedViews)
#include "tst_sharedviews.moc"
