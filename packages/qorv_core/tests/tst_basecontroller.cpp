/*
 * Checks the base controllers through what they leave behind: snack bars in the UiBus history and
 * signals, change notifications, the error listener of BaseRequest, and the state of cancel
 * tokens. UiBus and the translations are shared by the whole process, so the snack bar cases reset
 * the bus first and initTestCase loads a one-key table beforehand.
 */
#include "controller/basegetxcontroller.h"
#include "controller/basesearchappbarcontroller.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "request/baserequest.h"

#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

using namespace qorv;

class TestBaseController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QTemporaryFile f;
        // Keeps removal in the test's own hands: the file is deleted explicitly once the table has
        // been loaded from it.
        f.setAutoRemove(false);
        QVERIFY(f.open());
        f.write("{\"label_close\":\"Đóng\"}");
        // Closing flushes the buffered text, so that the load, which gets only the file name,
        // finds the full content.
        f.close();
        QVERIFY(Tr::instance().load(f.fileName()));
        QFile::remove(f.fileName());
    }

    void snackBarDuration_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("shown");
        QTest::newRow("100 characters") << 100 << 2000 << 2000;
        QTest::newRow("100 characters, own duration") << 100 << 3000 << 3000;
        // One character past 100 switches to 5000 ms whatever was asked, even when the caller
        // wanted less, as the next row shows with 1000.
        QTest::newRow("101 characters") << 101 << 2000 << 5000;
        QTest::newRow("101 characters, own duration") << 101 << 1000 << 5000;
    }
    void snackBarDuration()
    {
        QFETCH(int, length);
        QFETCH(int, asked);
        QFETCH(int, shown);
        // Every data row runs in the same process, so without this reset the history would hold
        // earlier rows and the size check of 1 would fail.
        UiBus::instance().reset();
        BaseGetxController c;
        c.showSnackBar(QString(length, QLatin1Char('a')), asked, true);
        const auto &h = UiBus::instance().history();
        QCOMPARE(h.size(), 1);
        QCOMPARE(h.first().details.value("durationMs").toInt(), shown);
        QCOMPARE(h.first().details.value("success").toBool(), true);
    }

    void snackBarTranslatesKeys()
    {
        UiBus::instance().reset();
        BaseGetxController c;
        QSignalSpy spy(&UiBus::instance(), &UiBus::snackBarRequested);
        c.showSnackBar(QStringLiteral("label_close"));
        c.showSnackBar(QStringLiteral("Đã lưu"), 2000, false);
        QCOMPARE(spy.at(0).at(0).toMap().value("text").toString(), QStringLiteral("Đóng"));
        // Leaving out the success argument must leave the value unset, which is different from
        // passing false.
        QVERIFY(!spy.at(0).at(0).toMap().value("success").isValid());
        QCOMPARE(spy.at(1).at(0).toMap().value("text").toString(), QStringLiteral("Đã lưu"));
    }

    void flagsNotifyOnlyOnChange()
    {
        BaseGetxController c;
        QSignalSpy spy(&c, &BaseGetxController::isLoadingChanged);
        c.showLoading();
        c.showLoading();
        c.hideLoading();
        // Three calls make two changes: off to on, a silent repeat, then on to off.
        QCOMPARE(spy.count(), 2);
    }

    void initBecomesTheListener()
    {
        BaseGetxController a;
        BaseGetxController b;
        a.onInit();
        b.onInit();
        // The listener is a single slot, so the controller initialised last replaces the earlier
        // one.
        QCOMPARE(BaseRequest::errorListener(), &b);
    }

    void backToTop_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<bool>("shown");
        QTest::newRow("99") << 99.0 << false;
        // The boundary is inclusive: 100 shows the button and 99 does not.
        QTest::newRow("100") << 100.0 << true;
        QTest::newRow("back to 20") << 20.0 << false;
    }
    void backToTop()
    {
        QFETCH(double, offset);
        QFETCH(bool, shown);
        BaseSearchAppbarController c;
        c.onScrollOffset(offset);
        QCOMPARE(c.isShowToTop(), shown);
    }

    void closeCancelsOpenTokens()
    {
        BaseGetxController c;
        auto t1 = CancelToken::create();
        auto t2 = CancelToken::create();
        // This token is cancelled before the controller gets it, so closing must leave its first
        // reason in place.
        t2->cancel(QStringLiteral("done"));
        c.addCancelToken(t1);
        c.addCancelToken(t2);
        c.onClose();
        QVERIFY(t1->isCancelled());
        QCOMPARE(t1->reason(), QStringLiteral("Cancel when close controller!!!"));
        QCOMPARE(t2->reason(), QStringLiteral("done"));
    }
};

QTEST_GUILESS_MAIN(TestBaseController)
#include "tst_basecontroller.moc"
