// The notification list against the stand-in: the query of each tab, paging (a failed page is
// asked for again), answers of a replaced list dropped, read marks, the unread badge, and how a
// notification is shown (title, icon, age).

#include "component/notificationcomponent.h"
#include "controller/notificationlistctrlimp.h"
#include "controller/notificationlistholder.h"

#include "assets.h"
#include "env/envswitcher.h"
#include "platform/clock/clock.h"
#include "repository/notification/mqttresponse.h"
#include "request/baserequest.h"
#include "session/login/login.h"
#include "standinbackend.h"

#include <QAbstractItemModelTester>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "demologin.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
// The page and update paths repeat those in the repository. When one side changes alone,
// requestsTo() finds nothing and the tests fail.
const QString kPage = QStringLiteral("/api/client/page/notification/get-with-paging");
const QString kUpdate = QStringLiteral("/api/client/page/notification/update-status");
const QString kCount = QStringLiteral("/api/client/page/notification/count-unread");

// The steps depend on each other and stop at the first failure: the session must exist before it
// is saved, and be saved before AppInfor loads its data.
bool login(const QString &user, const QString &password, qint64 companyId)
{
    const auto session = authenticate(user, password, companyId);
    return session && finish(Login::login().saveData(*session, companyId)) && finish(AppInfor::instance().initData());
}
} // namespace

// Each test drives a real controller against one local server that is reset between tests. The
// counts below rest on its data: 25 notifications, 17 of the kitchen and 8 of order creation, so
// page 0 of the all tab brings 20 and page 1 brings the last 5.
class TestNotificationList : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Held by pointer so that init() can build a new session for each test and cleanup() can end
    // it.
    std::unique_ptr<SessionFixture> fx;
    // Starts at 09:00 on the day the age tests use, so the ages they expect do not depend on the
    // real time.
    FakeClock clock{QDateTime(QDate(2024, 5, 7), QTime(9, 0))};

    /// The page's controller, registered as the page registers it, with its first page loaded.
    NotificationListCtrlImp *open()
    {
        // The registry keeps the controller alive; the pointer returned here is borrowed and ends
        // with the remove() in cleanup().
        auto *c = static_cast<NotificationListCtrlImp *>(
            Registry::instance().put<NotificationListCtrl>(makeShared<NotificationListCtrlImp>()));
        // Exactly one page request is expected, so this must come before the test sends any other.
        // Waiting for the 20 rows as well means the answer has been applied, not just asked for.
        if (!waitFor([this] { return server.requestsTo(kPage).size() == 1; })
            || !waitFor([c] { return c->items().size() == 20; }))
            qWarning("the first page did not arrive");
        return c;
    }
    QList<backend::RecordedRequest> pages() const { return server.requestsTo(kPage); }
    // A set folds equal types together, so comparing it with {0} or {1} shows that no row of
    // another tab is in the list.
    static QSet<int> types(const NotificationListCtrl *c)
    {
        QSet<int> out;
        for (const auto &n : c->items())
            out.insert(n.type);
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The age tests compare translated Vietnamese text, so the translations must be loaded
        // before they run.
        QVERIFY(Assets::loadTranslations());
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        // Well above the longest scripted delay of 400 ms, so a delayed answer arrives late
        // instead of timing out.
        BaseRequest::setTimeoutMs(5000);
    }
    void init()
    {
        server.reset();
        fx = std::make_unique<SessionFixture>();
        QVERIFY(login(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"), 101));
        // Drops whatever the login sent, so the request counts in each test start from zero.
        server.clearRequests();
        // A known start value: tests where the badge must stay as it was expect 3 again, and a new
        // count shows as another number.
        AppInfor::instance().setCountNoti(3);
        Clock::setInstance(&clock);
    }
    void cleanup()
    {
        // The controller goes first, while the session and the clock it was used with are still in
        // place.
        Registry::instance().remove<NotificationListCtrl>();
        Clock::setInstance(nullptr);
        fx.reset();
    }

    // ---- the requests ----

    void queryOfEachTab_data()
    {
        // The type column is the text expected in the query: empty for the all tab, whose type is
        // none, and the digit for the other two.
        QTest::addColumn<QVariant>("tab");
        QTest::addColumn<QString>("type");
        QTest::newRow("all") << QVariant::fromValue(nullptr) << QString();
        QTest::newRow("kitchen") << QVariant(0) << QStringLiteral("0");
        QTest::newRow("order creation") << QVariant(1) << QStringLiteral("1");
    }
    void queryOfEachTab()
    {
        QFETCH(QVariant, tab);
        QFETCH(QString, type);
        auto *c = open();
        const auto first = pages().first();
        QCOMPARE(first.queryValue("page"), QStringLiteral("0"));
        QCOMPARE(first.queryValue("size"), QStringLiteral("20"));
        QCOMPARE(first.queryValue("isUnRead"), QStringLiteral("false"));
        // The value alone could not tell a field sent empty from one left out, so its presence is
        // checked separately.
        QVERIFY(first.hasQueryItem("type"));
        QCOMPARE(first.queryValue("type"), QString()); // the all tab sends no type value

        c->loadMore(); // a later tab change starts from page 0 again
        QVERIFY(waitFor([this] { return pages().size() == 2; }));
        // The load-more must be finished, not just sent. The counter then stands at 1, and the
        // third request can only be the one of the tab.
        QVERIFY(waitFor([c] { return !c->isLoadingMore(); }));
        // In the "all" row the tab does not change, yet changeIndexTab() loads regardless of that,
        // so a third request is due there too.
        c->selectTab(tab);
        QVERIFY(waitFor([this] { return pages().size() == 3; }));
        const auto sent = pages().last();
        QCOMPARE(sent.queryValue("page"), QStringLiteral("0"));
        QCOMPARE(sent.queryValue("type"), type);
        QCOMPARE(c->selectedTab(), tab);
        QCOMPARE(c->page, 0);
    }

    void tabsAreFixed()
    {
        const QVariantList tabs = NotificationListCtrl::tabs();
        QCOMPARE(tabs.size(), 3);
        QCOMPARE(tabs.at(0).toMap().value("label").toString(), QStringLiteral("notification_all"));
        // Checked for null because toInt() would turn null into 0, which is the value of the
        // kitchen tab.
        QVERIFY(tabs.at(0).toMap().value("value").isNull());
        QCOMPARE(tabs.at(1).toMap().value("value").toInt(), 0);
        QCOMPARE(tabs.at(1).toMap().value("label").toString(), QStringLiteral("notification_notificationKitchen"));
        QCOMPARE(tabs.at(2).toMap().value("value").toInt(), 1);
        QCOMPARE(tabs.at(2).toMap().value("label").toString(), QStringLiteral("notification_createOrder"));
    }

    // ---- paging ----

    void pagesAppendUntilEmpty()
    {
        auto *c = open();
        // Watches the model through the appends below and fails the test when its signals and its
        // row counts disagree.
        QAbstractItemModelTester tester(c->itemsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(c->items().first().id, 1); // newest first
        finish(c->onLoadMore());
        // 20 rows of page 0 and 5 of page 1.
        QCOMPARE(c->items().size(), 25);
        QCOMPARE(c->page, 1);
        finish(c->onLoadMore()); // an empty page adds nothing and keeps the counter
        QCOMPARE(c->items().size(), 25);
        QCOMPARE(c->page, 2);
        // The end-of-list test is in reachedEnd(), not in onLoadMore(), so a direct call still
        // sends a request. An empty page counts as received, which moved the counter to 2 and
        // makes this one ask for page 3.
        finish(c->onLoadMore());
        QCOMPARE(pages().last().queryValue("page"), QStringLiteral("3"));
        QVERIFY(!c->isLoadingMore());
    }

    void failedPageIsAskedForAgain_data()
    {
        // Two ways to fail: a readable envelope whose status is false, and an HTTP error. Both
        // must leave the list and the counter alike.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("refused") << 200 << J("{'status':false,'message':[],'data':[]}");
        QTest::newRow("server error") << 500 << J("{'status':500,'message':'boom'}");
    }
    void failedPageIsAskedForAgain()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        auto *c = open();
        UiBus::instance().reset();
        // The script answers one request, so the second load-more below gets the real page 1.
        server.addScript(Script::on("GET", kPage).status(status).json(body));
        finish(c->onLoadMore());
        QCOMPARE(pages().last().queryValue("page"), QStringLiteral("1"));
        QCOMPARE(c->items().size(), 20); // the list stays as it was
        QCOMPARE(c->page, 0);            // and the page that failed is the next one asked for
        QVERIFY(!c->isLoadingMore());
        // The counter went from 0 to 1 and back to 0 on the failure, so this call asks for page 1
        // again and not for page 2.
        finish(c->onLoadMore());
        QCOMPARE(pages().last().queryValue("page"), QStringLiteral("1"));
        QCOMPARE(c->items().size(), 25);
    }

    void reachingTheEndStopsAtTheShortPage()
    {
        auto *c = open();
        QVERIFY(!c->noMoreData());
        c->reachedEnd();
        QVERIFY(waitFor([c] { return c->items().size() == 25 && !c->isLoadingMore(); }));
        QCOMPARE(pages().last().queryValue("page"), QStringLiteral("1"));
        // Page 1 brought 5 of 20: the end of the list; reaching it again asks for nothing.
        QVERIFY(c->noMoreData());
        c->reachedEnd();
        // Leaves time for an unwanted request to reach the server; without the wait the count
        // below would pass too early.
        QTest::qWait(50);
        QCOMPARE(pages().size(), 2);
        // A refresh loads the list again, and with a full first page there may be more.
        finish(c->onRefresh());
        // The refresh brought 20 rows, and 20 < PageSize is false, so the end mark from the 5-row
        // page is taken back.
        QVERIFY(!c->noMoreData());
        QCOMPARE(c->page, 0);
        c->reachedEnd();
        // Four in all: the first page, page 1, the refresh, and page 1 again.
        QVERIFY(waitFor([this] { return pages().size() == 4; }));
    }

    void reachingTheEndWhileAPageIsOnItsWayWaits()
    {
        auto *c = open();
        server.addScript(Script::on("GET", kPage).delay(200));
        c->reachedEnd();
        // The first call has set the loading flag before it waits for its answer, so this one is
        // stopped at the gate.
        c->reachedEnd();
        QVERIFY(waitFor([c] { return c->items().size() == 25 && !c->isLoadingMore(); }));
        QCOMPARE(pages().size(), 2);
    }

    void failedListIsSaidAndRetried_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // When set, the server sends broken JSON and the status and body columns are not used.
        QTest::addColumn<bool>("malformed");
        QTest::newRow("refused") << 200 << J("{'status':false,'message':[],'data':[]}") << false;
        QTest::newRow("server error") << 500 << J("{'status':500,'message':'boom'}") << false;
        QTest::newRow("unreadable") << 200 << QByteArray() << true;
    }
    // GIVEN the first page failing, THEN the list says it did not load (it is not an empty
    // list) and reaching its end asks for nothing; WHEN retried, THEN page 0 comes and the
    // failure goes.
    void failedListIsSaidAndRetried()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, malformed);
        // Scripted before the controller is registered, because registering it already sends the
        // first page request.
        server.addScript(malformed ? Script::on("GET", kPage).fault(backend::Fault::MalformedJson)
                                   : Script::on("GET", kPage).status(status).json(body));
        // Registered by hand, since open() waits for 20 rows that do not come here.
        auto *c = static_cast<NotificationListCtrlImp *>(
            Registry::instance().put<NotificationListCtrl>(makeShared<NotificationListCtrlImp>()));
        // The answer comes through the event loop, so a spy attached right after registration
        // still sees the failure signalled.
        QSignalSpy failed(c, &NotificationListCtrl::loadFailedChanged);
        QVERIFY(waitFor([c] { return c->loadFailed(); }));
        QCOMPARE(failed.count(), 1);
        QVERIFY(c->items().isEmpty());
        c->reachedEnd();
        QTest::qWait(50);
        QCOMPARE(pages().size(), 1);
        UiBus::instance().reset();
        c->retry();
        QVERIFY(waitFor([c] { return c->items().size() == 20; }));
        QVERIFY(!c->loadFailed());
        QVERIFY(!c->isRefreshing());
        QCOMPARE(pages().last().queryValue("page"), QStringLiteral("0"));
        // One signal for the failure and one for its end; the setter is silent when the value
        // stays the same.
        QCOMPARE(failed.count(), 2);
    }

    void failedTabChangeDropsTheOtherTabsList()
    {
        auto *c = open();
        server.addScript(Script::on("GET", kPage).json(J("{'status':false,'message':[],'data':[]}")));
        // The rows shown were loaded for no type while the selected one is now 0. This mismatch is
        // what makes getNotification() clear them after the failure.
        finish(c->changeIndexTab(0));
        // The all tab's notifications are not the kitchen's: they go, so the failure shows.
        QVERIFY(c->loadFailed());
        QVERIFY(c->items().isEmpty());
        QCOMPARE(c->selectedTab(), QVariant(0));
        // Selecting the same tab again loads it anew, now without the script, and brings the 17
        // kitchen rows.
        finish(c->changeIndexTab(0));
        QCOMPARE(c->items().size(), 17);
        QVERIFY(!c->loadFailed());
    }

    void failedRefreshKeepsTheListShown()
    {
        auto *c = open();
        server.addScript(Script::on("GET", kPage).json(J("{'status':false,'message':[],'data':[]}")));
        // Here the rows were loaded for the tab still selected, so the failure is flagged but the
        // rows are kept.
        finish(c->onRefresh());
        QVERIFY(c->loadFailed());
        QCOMPARE(c->items().size(), 20); // the same tab's list stays
        QVERIFY(!c->isRefreshing());
    }

    // GIVEN two pages shown, WHEN a refresh fails, THEN the next load-more asks for the page after
    // them and no row is shown twice.
    void failedRefreshThenLoadMoreAddsNoRowTwice()
    {
        auto *c = open();
        finish(c->onLoadMore());
        QCOMPARE(c->items().size(), 25);
        server.addScript(Script::on("GET", kPage).json(J("{'status':false,'message':[],'data':[]}")));
        // onRefresh() sets the counter from 1 to 0 and, after the failure, back to 1. Left at 0,
        // the next load-more would append page 1 a second time: 30 rows with 25 different ids.
        finish(c->onRefresh());
        QVERIFY(c->loadFailed());
        finish(c->onLoadMore());
        QCOMPARE(pages().last().queryValue("page"), QStringLiteral("2"));
        QSet<qint64> ids;
        for (const auto &item : c->items())
            ids.insert(item.id);
        // The set keeps each id once, so equal sizes mean that no row is repeated.
        QCOMPARE(ids.size(), c->items().size());
    }

    void refreshReplacesTheList()
    {
        auto *c = open();
        finish(c->onLoadMore());
        QCOMPARE(c->items().size(), 25);
        // Stored for company 101, the one logged in, and created 30 seconds before the test
        // clock's time, which makes it the newest and so the first row of page 0.
        server.collection(QStringLiteral("notification"))
            ->insert(QJsonObject{{"comId", 101}, {"subject", "PROCESSING"}, {"content", "Bàn 7 - Bạc xỉu x1"},
                {"type", 0}, {"isRead", false}, {"createTime", "2024-05-07 08:59:30"}});
        finish(c->onRefresh());
        QCOMPARE(c->page, 0);
        // The store now holds 26, but a refresh shows page 0 only; the five rows loaded by the
        // load-more are gone.
        QCOMPARE(c->items().size(), 20);
        QCOMPARE(c->items().first().content, QStringLiteral("Bàn 7 - Bạc xỉu x1"));
        QVERIFY(!c->isRefreshing());
        QVERIFY(server.requestsTo(kCount).isEmpty()); // the frame recounts by itself
    }

    void tabChangeReplacesTheList()
    {
        auto *c = open();
        finish(c->onLoadMore());
        finish(c->changeIndexTab(0));
        // The 25 rows of the all tab split into 17 here and 8 below; a larger count would mean
        // that rows were appended instead of replaced.
        QCOMPARE(c->items().size(), 17);
        QCOMPARE(types(c), QSet<int>{0});
        finish(c->changeIndexTab(1));
        QCOMPARE(c->items().size(), 8);
        QCOMPARE(types(c), QSet<int>{1});
    }

    // GIVEN the kitchen tab's page still on its way, WHEN the user switches to the order tab,
    // THEN the late kitchen page is dropped and the list shows the order tab only.
    void answerOfASupersededTabIsDropped()
    {
        auto *c = open();
        server.addScript(Script::on("GET", kPage).delay(400));
        c->selectTab(0);
        // The kitchen request must reach the server first, so that it takes the scripted delay and
        // the order tab's request does not.
        QVERIFY(waitFor([this] { return pages().size() == 2; }));
        c->selectTab(1);
        QVERIFY(waitFor([c] { return c->items().size() == 8; }));
        QTest::qWait(600); // the kitchen page arrives meanwhile
        QCOMPARE(c->items().size(), 8);
        // The kitchen load ran as generation 2 and the order load as 3, so the late answer no
        // longer matches and is dropped.
        QCOMPARE(types(c), QSet<int>{1});
        QCOMPARE(c->selectedTab(), QVariant(1));
    }

    void loadMoreOfAReplacedListIsDropped()
    {
        auto *c = open();
        server.addScript(Script::on("GET", kPage).delay(400));
        c->loadMore();
        QVERIFY(waitFor([this] { return pages().size() == 2; }));
        // Overtakes the delayed page 1: the refresh starts a new generation and sets the counter
        // back to 0 while the load-more is still waiting.
        finish(c->onRefresh());
        QCOMPARE(c->items().size(), 20);
        // The flag falls only once the old load-more has seen its answer, so the checks after this
        // cover the late arrival.
        QVERIFY(waitFor([c] { return !c->isLoadingMore(); }));
        QCOMPARE(c->items().size(), 20); // page 1 of the old list was not appended to the new one
        // The dropped load-more must not take its step back here, or the counter of the new list
        // would become -1.
        QCOMPARE(c->page, 0);
    }

    void loadMoreWaitsForTheOneRunning()
    {
        auto *c = open();
        server.addScript(Script::on("GET", kPage).delay(200));
        c->loadMore();
        // Returns at once because a page is already on its way. It does not raise the counter
        // either, which is why that ends at 1 and not 2.
        c->loadMore();
        QVERIFY(waitFor([c] { return c->items().size() == 25 && !c->isLoadingMore(); }));
        QCOMPARE(pages().size(), 2);
        QCOMPARE(c->page, 1);
    }

    // ---- read marks and the badge ----

    void tappingAnUnreadItemMarksItAndRecounts()
    {
        auto *c = open();
        QVERIFY(!c->items().first().isRead);
        QSignalSpy changed(c->itemsModel(), &QAbstractItemModel::dataChanged);
        c->tapItem(0);
        // The badge is the last step of the chain: mark at the back-end, flag the row, count
        // again. Once it shows 2, the earlier steps are done and can be checked.
        QVERIFY(waitFor([] { return AppInfor::instance().countNoti() == 2; }));
        const auto marks = server.requestsTo(kUpdate);
        QCOMPARE(marks.size(), 1);
        QCOMPARE(marks.first().body, J("{'id':1,'readAll':false}"));
        QVERIFY(c->items().first().isRead);
        // One row was replaced, not the whole list, so the view hears of a single change.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(server.requestsTo(kCount).size(), 1);
    }

    void tappingAReadItemDoesNothing()
    {
        auto *c = open();
        // The distance from the start of the list to the first read row, which is its row number.
        const int read = int(std::find_if(c->items().cbegin(), c->items().cend(), [](const NotificationModel &n) {
            return n.isRead;
        }) - c->items().cbegin());
        // Called directly instead of through tapItem(), which gives back no task to wait for. When
        // finish() returns, a request would already have been recorded.
        finish(c->notificationUpdateStatus(c->items().at(read)));
        QVERIFY(server.requestsTo(kUpdate).isEmpty());
        QVERIFY(server.requestsTo(kCount).isEmpty());
        QCOMPARE(AppInfor::instance().countNoti(), 3);
    }

    void refusedMarkChangesNothing()
    {
        auto *c = open();
        server.addScript(Script::on("PUT", kUpdate).json(J("{'status':false}")));
        // A refusal returns before readNotification(), so neither the row nor the badge is touched
        // and no count is asked for.
        finish(c->notificationUpdateStatus(c->items().first()));
        QVERIFY(!c->items().first().isRead);
        QVERIFY(server.requestsTo(kCount).isEmpty());
        QCOMPARE(AppInfor::instance().countNoti(), 3);
    }

    void itemGoneFromTheListStillRecounts()
    {
        auto *c = open();
        NotificationModel gone;
        // An id that is not among the loaded rows, as when the list was replaced while the mark
        // was on its way.
        gone.id = 999;
        // A copy, as auto drops the reference; compared with the reference itself, a changed row
        // would go unnoticed.
        const auto before = c->items();
        finish(c->readNotification(gone));
        QCOMPARE(c->items(), before);
        QCOMPARE(server.requestsTo(kCount).size(), 1);
    }

    void readAllFlagsTheLoadedItems()
    {
        auto *c = open();
        finish(c->readAllNotification());
        QCOMPARE(server.requestsTo(kUpdate).first().body, J("{'id':null,'readAll':true}"));
        QVERIFY(
            std::all_of(c->items().cbegin(), c->items().cend(), [](const NotificationModel &n) { return n.isRead; }));
        QCOMPARE(c->items().size(), 20);
        // The zero comes from the store's own count after the mark, not from counting the 20
        // loaded rows.
        QCOMPARE(AppInfor::instance().countNoti(), 0);
        // Loaded again, the items bring the back-end's flags.
        finish(c->changeIndexTab(1));
        QVERIFY(
            std::all_of(c->items().cbegin(), c->items().cend(), [](const NotificationModel &n) { return n.isRead; }));
    }

    void refusedReadAllChangesNothing()
    {
        auto *c = open();
        server.addScript(Script::on("PUT", kUpdate).json(J("{'status':false}")));
        // The row flags are set only after the back-end agreed, so there is nothing to take back
        // here.
        finish(c->readAllNotification());
        QVERIFY(!c->items().first().isRead);
        QVERIFY(server.requestsTo(kCount).isEmpty());
    }

    void countOfTheAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("count");
        // An answer without a number, refused or not, sets the badge to 0. This differs from no
        // answer at all, which leaves it alone.
        QTest::newRow("a number") << J("{'status':true,'data':7}") << 7;
        QTest::newRow("no data") << J("{'status':true}") << 0;
        QTest::newRow("refused") << J("{'status':false,'reason':'x'}") << 0;
    }
    void countOfTheAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, count);
        NotificationListCtrlImp c;
        server.addScript(Script::on("GET", kCount).json(answer));
        QSignalSpy badge(&AppInfor::instance(), &AppInfor::countNotiChanged);
        finish(c.notificationCount());
        QCOMPARE(AppInfor::instance().countNoti(), count);
        // The badge starts at 3, and both 7 and 0 differ from that, so one change is due in each
        // row.
        QCOMPARE(badge.count(), 1);
    }

    void countWithoutAnAnswerKeepsTheBadge()
    {
        NotificationListCtrlImp c;
        // An HTML page cannot be read as an envelope, so the count ends without an answer and the
        // badge keeps its 3 instead of falling to 0.
        server.addScript(Script::on("GET", kCount).fault(backend::Fault::HtmlErrorPage));
        finish(c.notificationCount());
        QCOMPARE(AppInfor::instance().countNoti(), 3);
    }

    void holderRegistersWhileThePageLives()
    {
        {
            NotificationListHolder holder;
            QVERIFY(holder.controller());
            QCOMPARE(Registry::instance().find<NotificationListCtrl>(), holder.controller());
            QVERIFY(waitFor([&holder] { return holder.controller()->items().size() == 20; }));
            // Declared after the first holder and so destroyed before it; the shared controller
            // stays registered until both are gone.
            NotificationListHolder second; // a second view of the tab shares it
            QCOMPARE(second.controller(), holder.controller());
        }
        QVERIFY(!Registry::instance().isRegistered<NotificationListCtrl>());
    }

    // ---- how a notification shows ----

    void titleAndIconOfASubject_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::newRow("processing") << "PROCESSING"
                                    << "notification_processing"
                                    << "processing";
        QTest::newRow("processed") << "PROCESSED"
                                   << "notification_processed"
                                   << "processed";
        QTest::newRow("cancel") << "CANCEL"
                                << "notification_cancel"
                                << "cancel";
        // The match is case-sensitive, so this falls through to the empty title and the default
        // icon like an unknown subject.
        QTest::newRow("lower case") << "processing"
                                    << ""
                                    << "Layer_1";
        QTest::newRow("another subject") << "CREATE_ORDER"
                                         << ""
                                         << "Layer_1";
    }
    void titleAndIconOfASubject()
    {
        QFETCH(QString, subject);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QCOMPARE(NotificationComponent::translateTitle(subject), title);
        QCOMPARE(NotificationComponent::iconName(subject), icon);
    }

    void ageOfANotification_data()
    {
        // Several rows lie just under the next larger unit, where rounding instead of truncating
        // would change the text: 59 seconds, 119 minutes, 47 hours.
        QTest::addColumn<qint64>("agoMs"); // now - created
        QTest::addColumn<QString>("text");
        QTest::newRow("half a second") << qint64(500) << "vừa mới xong";
        QTest::newRow("59 seconds") << qint64(59000) << "59 giây trước";
        QTest::newRow("5 minutes") << qint64(5 * 60000) << "5 phút trước";
        QTest::newRow("1 hour 59 minutes") << qint64(119 * 60000) << "1 giờ trước";
        QTest::newRow("1 day 23 hours") << qint64(47 * 3600000LL) << "1 ngày trước";
        QTest::newRow("a minute ahead") << qint64(-60000) << "vừa mới xong";
    }
    void ageOfANotification()
    {
        QFETCH(qint64, agoMs);
        QFETCH(QString, text);
        // The same moment as the text passed below, so adding agoMs gives a now exactly that much
        // later and the process clock plays no part.
        const QDateTime created(QDate(2024, 5, 7), QTime(8, 0));
        QCOMPARE(NotificationComponent::convertDatetime(QStringLiteral("2024-05-07 08:00:00"), created.addMSecs(agoMs)),
            text);
    }

    void ageOnTheProcessClock()
    {
        // The clock stands at 09:00, five minutes after the creation time.
        QCOMPARE(NotificationListCtrl::ageOf(QStringLiteral("2024-05-07 08:55:00")), QStringLiteral("5 phút trước"));
        // Now 12:00, so the age is 3 hours 5 minutes and the text drops the minutes.
        clock.advance(3 * 3600000LL);
        QCOMPARE(NotificationListCtrl::ageOf(QStringLiteral("2024-05-07 08:55:00")), QStringLiteral("3 giờ trước"));
        QCOMPARE(NotificationListCtrl::ageOf(QString()), QString());
        // A date in another layout does not parse, and the row gets no age instead of a wrong one.
        QCOMPARE(NotificationListCtrl::ageOf(QStringLiteral("07/05/2024 08:55")), QString());
    }

    void mqttMessageWithOnlyAReason()
    {
        const auto m = MqttResponse::fromJson(QJsonDocument::fromJson(J("{'reason':'Bàn 3 gọi món'}")).object());
        QVERIFY(m);
        // Missing fields do not make the message unreadable: the action becomes an empty string
        // and the data stays unset.
        QCOMPARE(m->action, QString());
        QCOMPARE(m->reason, QStringLiteral("Bàn 3 gọi món"));
        QVERIFY(!m->data);
    }
};

// Runs on a core application without a GUI, as the tests touch controllers and models but no
// window. The moc include after it is needed because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestNotificationList)
#include "tst_notificationlist.moc"
