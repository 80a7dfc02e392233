// The tap counter of the hidden gestures, on the fake clock: seven taps within two seconds of the
// first fire once; a window that ran out starts again from the next tap.
#include "env/clickcounter.h"
#include "platform/clock/clock.h"

#include <QSignalSpy>
#include <QTest>

using namespace qorv;

class TestClickCounter : public QObject
{
    Q_OBJECT
    std::unique_ptr<FakeClock> clock;

    /// Taps `n` times, `gapMs` of the clock apart.
    void taps(ClickCounter &c, int n, int gapMs)
    {
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                clock->advance(gapMs);
            c.tap();
        }
    }

private Q_SLOTS:
    void init()
    {
        clock = std::make_unique<FakeClock>();
        Clock::setInstance(clock.get());
    }
    void cleanup()
    {
        Clock::setInstance(nullptr);
        clock.reset();
    }

    void sevenTapsWithinTheWindow_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<int>("fired");
        QTest::addColumn<int>("left");
        QTest::newRow("seven quick taps") << 7 << 100 << 1 << 0;
        QTest::newRow("the seventh at 1.98 s") << 7 << 330 << 1 << 0;
        QTest::newRow("six taps") << 6 << 100 << 0 << 6;
        QTest::newRow("fourteen quick taps") << 14 << 100 << 2 << 0;
    }
    void sevenTapsWithinTheWindow()
    {
        QFETCH(int, count);
        QFETCH(int, gapMs);
        QFETCH(int, fired);
        QFETCH(int, left);
        ClickCounter c;
        QSignalSpy reached(&c, &ClickCounter::countReached);
        taps(c, count, gapMs);
        QCOMPARE(reached.count(), fired);
        QCOMPARE(c.count(), left);
        QCOMPARE(c.windowRunning(), left > 0);
    }

    void theWindowRunsFromTheFirstTap()
    {
        ClickCounter c;
        QSignalSpy reached(&c, &ClickCounter::countReached);
        // Six taps within 2 s, the seventh 2.5 s after the first: the first of a new window.
        taps(c, 6, 100);
        clock->advance(2500 - 500);
        QCOMPARE(c.count(), 0);
        c.tap();
        QCOMPARE(reached.count(), 0);
        QCOMPARE(c.count(), 1);
        // Six more within that window reach the target.
        taps(c, 6, 100);
        QCOMPARE(reached.count(), 1);
    }

    void resetDiscardsTheCount()
    {
        ClickCounter c;
        QSignalSpy reached(&c, &ClickCounter::countReached);
        taps(c, 5, 100);
        c.reset();
        QCOMPARE(c.count(), 0);
        QVERIFY(!c.windowRunning());
        taps(c, 2, 100);
        QCOMPARE(reached.count(), 0);
        QCOMPARE(clock->pendingTimers(), 1);
    }

    void anotherTarget()
    {
        ClickCounter c;
        c.setTargetCount(2);
        QSignalSpy reached(&c, &ClickCounter::countReached);
        taps(c, 2, 1900);
        QCOMPARE(reached.count(), 1);
        c.setTargetCount(1);
        c.tap();
        QCOMPARE(reached.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TestClickCounter)
#include "tst_clickcounter.moc"
