/*
 * Checks what a paged list ends up with when its requests overlap, fail or are answered out of
 * order. Each fetch by FakeList's PagedLoad parks on a PendingRequest, which the test later
 * releases with finish(), choosing the moment and the number of rows. Row numbers carry the number
 * of their request, so the final list shows which answers were applied and which were dropped.
 * pattern() runs a table of such orders; the tests after it cover the result of load(),
 * dropPending(), the loading flag, and a list destroyed while its requests are still out.
 */
#include "controller/pagedload.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace qorv;

namespace {

/// One answered page: its rows are numbered request * 100 + page * 10 + row, so a test can tell
/// which request brought a row.
struct FakePage
{
    QList<int> rows;
};

/// A request the test answers when it chooses, in the order it chooses.
class PendingRequest : public QObject
{
    Q_OBJECT

public:
    // The request's index in FakeList::sent, counted from 0.
    int sequence = 0;
    int page = 0;
    std::optional<FakePage> answer;

    /// `rows` < 0: the request finishes with no answer.
    void finish(int rows)
    {
        // With sequence 1, page 0 and two rows the answer is 100 and 101. Zero rows still make an
        // answer, an empty page, which is not the same as no answer.
        if (rows >= 0) {
            FakePage p;
            for (int i = 0; i < rows; ++i)
                p.rows.append(sequence * 100 + page * 10 + i);
            answer = p;
        }
        // The answer must be in place before this signal, because the awaiting coroutine reads it
        // when it resumes.
        Q_EMIT finished();
        // The awaiting coroutine resumes from the event loop.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

Q_SIGNALS:
    void finished();
};

/// A list controller as the pattern's users are: its rows, its paged load, its online flag.
class FakeList : public BaseRefreshGetxController
{
    Q_OBJECT

public:
    QList<int> rows;
    bool online = true;
    // Each request is shared between this list and the coroutine that awaits it, so a test can
    // keep copies and answer them after the list is gone.
    QList<std::shared_ptr<PendingRequest>> sent;

    PagedLoad<FakePage> paged{*this,
        [this]() -> QCoro::Task<std::optional<FakePage>> {
            auto request = std::make_shared<PendingRequest>();
            // Taken before the append, so it equals the index the request is about to get.
            request->sequence = int(sent.size());
            // Records the page as it stands when the request starts; PagedLoad must have moved it
            // by then.
            request->page = page;
            sent.append(request);
            // From here on only the request is used, which the coroutine frame keeps alive, and
            // not the list, which may have been destroyed in the meantime.
            co_await qCoro(request.get(), &PendingRequest::finished);
            co_return request->answer;
        },
        [this](const FakePage &answer, bool append) {
            // A first page replaces what is shown, and only now that its answer is here, so the
            // old rows stay visible while the request runs.
            if (!append)
                rows.clear();
            rows.append(answer.rows);
            // The count tells PagedLoad whether the page brought something; zero makes a load-more
            // give its page number back.
            return answer.rows.size();
        },
        [this] { return online; }};
};

QList<int> sentPages(const FakeList &list)
{
    QList<int> pages;
    for (const auto &request : list.sent)
        pages.append(request->page);
    return pages;
}

} // namespace

class TestPagedLoad : public QObject
{
    Q_OBJECT

    /// Starts `operation` as the view would: its indicator on, then the call.
    static void start(FakeList &list, const QString &operation)
    {
        // The view switches its own indicator on before the call, and PagedLoad must switch it off
        // however the operation ends. An empty name matches no branch, which is how rows with a
        // single operation skip the second.
        if (operation == QLatin1String("refresh")) {
            list.setRefreshing(true);
            list.paged.refresh();
        } else if (operation == QLatin1String("more")) {
            list.setLoadingMore(true);
            list.paged.loadMore();
        } else if (operation == QLatin1String("reload")) {
            list.paged.reload();
        }
    }

private Q_SLOTS:
    void pattern_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("startPage");
        QTest::addColumn<QList<int>>("startRows");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // Rows each request's page brings, in the order of the requests; -1 = no answer.
        QTest::addColumn<QList<int>>("pageRows");
        // Which request is answered first (the others follow in order).
        QTest::addColumn<int>("answeredFirst");
        QTest::addColumn<QList<int>>("sent");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("page");

        // Numbered as if request 0 had brought them: two rows of page 0, two of page 1 and one of
        // page 2.
        const QList<int> threePages{0, 1, 10, 11, 20};
        const QList<int> onePage{0, 1};
        QTest::newRow("refresh replaces the list with page 0")
            << true << 2 << threePages << "refresh"
            << "" << QList<int>{2} << 0 << QList<int>{0} << QList<int>{0, 1} << 0;
        QTest::newRow("a search replaces the list with page 0")
            << true << 2 << threePages << "reload"
            << "" << QList<int>{3} << 0 << QList<int>{0} << QList<int>{0, 1, 2} << 0;
        QTest::newRow("load-more appends the next page")
            << true << 0 << onePage << "more"
            << "" << QList<int>{2} << 0 << QList<int>{1} << QList<int>{0, 1, 10, 11} << 1;
        QTest::newRow("an empty page gives its number back")
            << true << 0 << onePage << "more"
            << "" << QList<int>{0} << 0 << QList<int>{1} << onePage << 0;
        // The page goes from 3 to 4 when the request starts and back to 3 when it fails, so the
        // next load-more asks for page 4 again.
        QTest::newRow("a load-more with no answer gives its page back")
            << true << 3 << onePage << "more"
            << "" << QList<int>{-1} << 0 << QList<int>{4} << onePage << 3;
        // The rows stay but the page is 0 afterwards: a refresh resets it on starting and does not
        // restore it.
        QTest::newRow("a refresh with no answer keeps the list")
            << true << 2 << threePages << "refresh"
            << "" << QList<int>{-1} << 0 << QList<int>{0} << threePages << 0;
        // Both requests ask for page 0. Request 1 is answered first and brings row 100; the three
        // rows of request 0 come later and are ignored.
        QTest::newRow("a refreshed answer overtaken by a search is dropped")
            << true << 2 << threePages << "refresh"
            << "reload" << QList<int>{3, 1} << 1 << QList<int>{0, 0} << QList<int>{100} << 0;
        // Answered in the order they were sent, and the first answer is dropped all the same: what
        // counts is that a newer replacing load has begun, not which answer lands first.
        QTest::newRow("an older answer landing last is dropped")
            << true << 2 << threePages << "refresh"
            << "reload" << QList<int>{3, 1} << 0 << QList<int>{0, 0} << QList<int>{100} << 0;
        // The dropped load-more had taken page 1, but the search has since set the page to 0, so
        // nothing may be given back.
        QTest::newRow("a load-more overtaken by a search is dropped, the page stays the search's")
            << true << 0 << onePage << "more"
            << "reload" << QList<int>{2, 2} << 1 << QList<int>{1, 0} << QList<int>{100, 101} << 0;
        // One load-more does not overtake another: request 0 brings page 1, row 10, and request 1
        // brings page 2, row 100 + 20 = 120.
        QTest::newRow("two load-mores both append")
            << true << 0 << onePage << "more"
            << "more" << QList<int>{1, 1} << 0 << QList<int>{1, 2} << QList<int>{0, 1, 10, 120} << 2;
        QTest::newRow("offline: a refresh sends nothing and keeps the page")
            << false << 2 << threePages << "refresh"
            << "" << QList<int>{} << 0 << QList<int>{} << threePages << 2;
        QTest::newRow("offline: a load-more sends nothing and keeps the page")
            << false << 2 << threePages << "more"
            << "" << QList<int>{} << 0 << QList<int>{} << threePages << 2;
    }
    void pattern()
    {
        QFETCH(bool, online);
        QFETCH(int, startPage);
        QFETCH(QList<int>, startRows);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QList<int>, pageRows);
        QFETCH(int, answeredFirst);
        QFETCH(QList<int>, sent);
        QFETCH(QList<int>, rows);
        QFETCH(int, page);

        // GIVEN a list showing some pages
        FakeList list;
        // Without this the loading flag stays untouched, as loadingFlagOnlyWhenAsked() shows.
        list.paged.setShowsLoading(true);
        list.online = online;
        list.page = startPage;
        list.rows = startRows;

        // WHEN the operations start, one before the other is answered
        start(list, first);
        start(list, second);
        // Checked before an answer lands, so the page numbers must be settled as the calls are
        // made.
        QCOMPARE(sentPages(list), sent);
        QCOMPARE(list.isLoading(), !sent.isEmpty());

        // AND their answers land in the order chosen
        QCOMPARE(pageRows.size(), list.sent.size());
        // The offline rows send nothing, so there is no request to pick.
        if (!list.sent.isEmpty())
            list.sent.at(answeredFirst)->finish(pageRows.at(answeredFirst));
        for (int i = 0; i < list.sent.size(); ++i) {
            if (i != answeredFirst)
                list.sent.at(i)->finish(pageRows.at(i));
        }

        // THEN the list, the page and every indicator are as they should be
        QCOMPARE(list.rows, rows);
        QCOMPARE(list.page, page);
        // Checked for the offline rows too: an operation that sends nothing still has to end the
        // indicator the view switched on.
        QVERIFY(!list.isRefreshing());
        QVERIFY(!list.isLoadingMore());
        QVERIFY(!list.isLoading());
    }

    void loadAnswersWhatThePageBrought_data()
    {
        QTest::addColumn<int>("pageRows");
        QTest::addColumn<bool>("append");
        QTest::addColumn<qsizetype>("brought");
        QTest::newRow("a full page") << 3 << false << qsizetype(3);
        QTest::newRow("an appended page") << 2 << true << qsizetype(2);
        QTest::newRow("no answer") << -1 << false << qsizetype(0);
    }
    void loadAnswersWhatThePageBrought()
    {
        QFETCH(int, pageRows);
        QFETCH(bool, append);
        QFETCH(qsizetype, brought);
        FakeList list;
        // The task runs up to its first wait at once, so the request is already there on the next
        // line, before the event loop turns.
        auto task = list.paged.load(append);
        QCOMPARE(list.sent.size(), 1);
        list.sent.first()->finish(pageRows);
        QCOMPARE(QCoro::waitFor(task), brought);
    }

    void dropPendingDropsTheRunningAnswer()
    {
        FakeList list;
        // A row that no request could have numbered this way: had the answer been applied, the
        // list would read 0, 1 instead.
        list.rows = {7};
        list.paged.reload();
        list.paged.dropPending();
        list.sent.first()->finish(2);
        QCOMPARE(list.rows, QList<int>{7});
    }

    void loadingFlagOnlyWhenAsked()
    {
        FakeList list;
        QSignalSpy spy(&list, &BaseGetxController::isLoadingChanged);
        list.paged.reload();
        list.sent.first()->finish(1);
        // Counts changes, so a flag switched on and off again would be caught as well.
        QCOMPARE(spy.count(), 0);
    }

    void anOwnerGoneBeforeTheAnswerIsNotTouched()
    {
        auto list = std::make_unique<FakeList>();
        list->setRefreshing(true);
        list->paged.refresh();
        list->setLoadingMore(true);
        list->paged.loadMore();
        // The requests outlive the list: their answers must land nowhere.
        const auto requests = list->sent;
        // Both coroutines are suspended at this point. If one of them touched the list when it
        // resumes in the loop below, it would use freed memory.
        list.reset();
        for (const auto &request : requests)
            request->finish(2);
        // Makes sure both requests really went out; with none, the loop above would have proved
        // nothing.
        QCOMPARE(requests.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestPagedLoad)
#include "tst_pagedload.moc"
