/*
 * Checks on a fake clock that only the last of several quick changes runs, one second after it was
 * made. onTextChange works through one shared Debouncer, so init() installs the clock before each
 * test and cleanup() cancels what is still pending.
 */
#include "utils/debouncer.h"

#include <QTest>

using namespace qorv;

class TestDebouncer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { Clock::setInstance(&m_clock); }
    void cleanup()
    {
        Debouncer::shared().cancel(); // its timer lives on this test's clock
        Clock::setInstance(nullptr);
    }

    void onlyTheLastChangeRuns()
    {
        QStringList ran;
        onTextChange([&] { ran << QStringLiteral("first"); });
        m_clock.advance(300);
        onTextChange([&] { ran << QStringLiteral("second"); });
        // Now 999 ms after the second change but 1299 ms after the first, which would have run
        // already had it not been replaced.
        m_clock.advance(999);
        QVERIFY(ran.isEmpty());
        m_clock.advance(1); // one second after the second change
        QCOMPARE(ran, QStringList{QStringLiteral("second")});
        m_clock.advance(5000);
        QCOMPARE(ran.size(), 1);
    }

    void oneDebouncerForEveryField()
    {
        // Two search fields: a keystroke in the second cancels the pending search of the first.
        int products = 0, customers = 0;
        onTextChange([&] { ++products; });
        m_clock.advance(500);
        onTextChange([&] { ++customers; });
        m_clock.advance(2000);
        QCOMPARE(products, 0);
        QCOMPARE(customers, 1);
    }

    void offlineRunsAtOnce()
    {
        int runs = 0;
        // With false the call runs before onTextChange returns, so two calls give two runs and
        // nothing is left pending.
        onTextChange([&] { ++runs; }, false);
        onTextChange([&] { ++runs; }, false);
        QCOMPARE(runs, 2);
        QVERIFY(!Debouncer::shared().isPending());
    }

    void aClosedPageDropsItsPendingSearch()
    {
        int runs = 0;
        auto *page = new QObject;
        // The page is passed as the owner of the call: deleting it must drop the pending run, even
        // though the clock later passes the delay.
        onTextChange([&] { ++runs; }, true, page);
        QVERIFY(Debouncer::shared().isPending());
        delete page;
        m_clock.advance(2000);
        QCOMPARE(runs, 0);
    }

    void ownDebouncer()
    {
        Debouncer d;
        int runs = 0;
        d.run([&] { ++runs; });
        m_clock.advance(Debouncer::kDelayMs);
        QCOMPARE(runs, 1);
        QVERIFY(!d.isPending());
    }

private:
    FakeClock m_clock;
};

QTEST_GUILESS_MAIN(TestDebouncer)
#include "tst_debouncer.moc"
