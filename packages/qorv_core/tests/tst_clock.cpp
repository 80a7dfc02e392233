/*
 * Covers the fake clock's timers, which fire only inside advance(), the ways a timer ends with its
 * context object or its ClockTimer, and the awaitable sleep, which is the one test here that waits
 * for real time.
 */
#include "platform/clock/clock.h"

#include <QTest>

using namespace qorv;

class TestClock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fakeTimersFireInTimeOrder()
    {
        FakeClock clock;
        QStringList fired;
        clock.startTimer(300, false, nullptr, [&] { fired << QStringLiteral("b"); });
        clock.startTimer(100, true, nullptr, [&] { fired << QStringLiteral("a"); });
        clock.advance(250);
        QCOMPARE(fired, (QStringList{"a", "a"}));
        clock.advance(100);
        QCOMPARE(fired, (QStringList{"a", "a", "b", "a"})); // on a tie the timer started first fires first
        // The timer started with false fired once and is gone; the repeating one stays pending.
        QCOMPARE(clock.pendingTimers(), 1);
    }

    void timerDiesWithContext()
    {
        FakeClock clock;
        int n = 0;
        auto *ctx = new QObject;
        clock.startTimer(10, true, ctx, [&] { ++n; });
        clock.advance(25);
        // By 25 ms the timer has fired at 10 and 20 ms. Had it outlived its context, the next 100
        // ms would bring n to 12.
        delete ctx;
        clock.advance(100);
        QCOMPARE(n, 2);
    }

    void clockTimerStopsOnDestruction()
    {
        FakeClock clock;
        Clock::setInstance(&clock);
        int n = 0;
        {
            ClockTimer t;
            t.start(10, false, nullptr, [&] { ++n; });
            QVERIFY(t.isActive());
        }
        clock.advance(50);
        QCOMPARE(n, 0);
        Clock::setInstance(nullptr);
    }

    void systemSleepResumes()
    {
        bool done = false;
        // The flag goes in as a parameter: a coroutine lambda's captures die with the lambda.
        auto sleeper = [](bool *flag) -> QCoro::Task<> {
            co_await Clock::instance().sleep(20);
            *flag = true;
        };
        auto task = sleeper(&done);
        QTRY_VERIFY(done);
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"
