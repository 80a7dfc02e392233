/*
 * Checks the pool that records HTTP requests and what became of them, one entry per id, newest
 * first and at most 50. A request opens an entry under its id as text; a response or an error for
 * that id then fills the same entry, and does nothing once the entry has been dropped or cleared.
 * Apart from the single-instance test, each test builds a pool of its own, so they share no
 * entries and can run in any order. The builders at the top give fixed times, so durations come
 * out as exact numbers.
 */
#include "utils/logpoolmanager.h"

#include <QSignalSpy>
#include <QTest>

using namespace qorv;

namespace {
ReqOptions request(qint64 id, QDateTime at = QDateTime(QDate(2024, 5, 7), QTime(10, 0)))
{
    ReqOptions r;
    r.id = id;
    r.url = QStringLiteral("http://h/api/%1").arg(id);
    r.method = QStringLiteral("GET");
    r.requestTime = std::move(at);
    return r;
}

// With both default times the answer comes 250 ms after the request, which is the duration the
// failed-answer test expects.
ResOptions response(qint64 id, int status, QDateTime at = QDateTime(QDate(2024, 5, 7), QTime(10, 0, 0, 250)))
{
    ResOptions r;
    r.id = id;
    r.statusCode = status;
    r.responseTime = std::move(at);
    return r;
}

// ids(3, 52) runs from "52" down to "3": 50 keys, in the order keys() gives them.
QStringList ids(int from, int to) // newest first
{
    QStringList out;
    for (int i = to; i >= from; --i)
        out << QString::number(i);
    return out;
}
} // namespace

class TestLogPoolManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theFiftyFirstDropsTheFirst()
    {
        LogPoolManager pool;
        for (int i = 1; i <= 50; ++i)
            pool.onRequest(request(i));
        QCOMPARE(pool.size(), 50);
        QCOMPARE(pool.keys(), ids(1, 50));
        pool.onRequest(request(51));
        QCOMPARE(pool.size(), 50);
        QCOMPARE(pool.keys().first(), QStringLiteral("51"));
        QCOMPARE(pool.keys().last(), QStringLiteral("2"));
        QVERIFY(!pool.logMap().contains(QStringLiteral("1")));
        pool.onRequest(request(52));
        QCOMPARE(pool.keys(), ids(3, 52));

        // A late answer to a dropped request leaves no trace.
        pool.onResponse(response(1, 200));
        pool.onError(ErrOptions{2, QStringLiteral("[cancelled] x")});
        QVERIFY(!pool.logMap().contains(QStringLiteral("1")));
        QCOMPARE(pool.keys(), ids(3, 52));
        // The key list and the map must drop the same entry; a key left behind without its map
        // entry would fail here.
        for (const QString &k : pool.keys())
            QVERIFY(pool.logMap().contains(k));
    }

    void lateResponseAfterClearIsIgnored()
    {
        LogPoolManager pool;
        // Connected before the first call, so each signal is counted; the two late calls must add
        // none.
        QSignalSpy changed(&pool, &LogPoolManager::changed);
        pool.onRequest(request(7));
        pool.clear();
        pool.onResponse(response(7, 200));
        pool.onError(ErrOptions{7, QStringLiteral("late")});
        QCOMPARE(pool.size(), 0);
        QVERIFY(pool.keys().isEmpty());
        QCOMPARE(changed.count(), 2); // the request and the clear
    }

    void failedAnswerHoldsFailureResponseAndDuration()
    {
        LogPoolManager pool;
        pool.onRequest(request(1));
        pool.onError(ErrOptions{1, QStringLiteral("[bad response] The server answered with status 404 Not Found")});
        // The error arrives first and the response second, and neither may replace the other.
        pool.onResponse(response(1, 404));
        const auto entry = pool.entry(QStringLiteral("1"));
        QVERIFY(entry->errOptions);
        QVERIFY(entry->resOptions);
        QCOMPARE(entry->resOptions->statusCode, 404);
        QCOMPARE(entry->resOptions->duration, 250);

        // A time-out: a failure, no response, hence no status and no duration.
        pool.onRequest(request(2));
        pool.onError(ErrOptions{2, QStringLiteral("[receive timeout] No answer from the server for 15000 ms")});
        const auto timedOut = pool.entry(QStringLiteral("2"));
        QVERIFY(timedOut->errOptions);
        QVERIFY(!timedOut->resOptions);
    }

    void durationCutsToWholeMilliseconds()
    {
        // 10:00:00.9999 and 10:00:01.0001 are 999 and 1000 whole milliseconds: 1 ms apart.
        LogPoolManager pool;
        // The seconds differ, 0 against 1, but the duration comes from the full times: 1000 - 999
        // = 1.
        pool.onRequest(request(1, QDateTime(QDate(2024, 5, 7), QTime(10, 0, 0, 999))));
        pool.onResponse(response(1, 200, QDateTime(QDate(2024, 5, 7), QTime(10, 0, 1, 0))));
        QCOMPARE(pool.entry(QStringLiteral("1"))->resOptions->duration, 1);
    }

    void entriesAreSharedWithTheViewer()
    {
        LogPoolManager pool;
        pool.onRequest(request(1));
        // Fetched before the answer: the pool has to fill this same object and not swap in a new
        // one, or the pointer would go on showing a request without a response.
        const std::shared_ptr<NetOptions> shown = pool.entry(QStringLiteral("1"));
        QVERIFY(!shown->resOptions);
        pool.onResponse(response(1, 200));
        QVERIFY(shown->resOptions); // the page sees the answer when it redraws
        pool.onResponse(response(1, 201));
        QCOMPARE(shown->resOptions->statusCode, 201); // a later response replaces an earlier one
    }

    void anIdAlreadyPooledKeepsItsEntry()
    {
        LogPoolManager pool;
        pool.onRequest(request(1));
        pool.onRequest(request(2));
        // Same id, other url: the second request neither moves 1 ahead of 2 nor changes what is
        // stored.
        ReqOptions again = request(1);
        again.url = QStringLiteral("http://other");
        pool.onRequest(again);
        QCOMPARE(pool.keys(), (QStringList{"2", "1"}));
        QCOMPARE(pool.entry(QStringLiteral("1"))->reqOptions.url, QStringLiteral("http://h/api/1"));
    }

    void oneInstanceForTheProcess()
    {
        QVERIFY(LogPoolManager::getInstance());
        QCOMPARE(LogPoolManager::getInstance(), LogPoolManager::getInstance());
    }
};

QTEST_GUILESS_MAIN(TestLogPoolManager)
#include "tst_logpoolmanager.moc"
