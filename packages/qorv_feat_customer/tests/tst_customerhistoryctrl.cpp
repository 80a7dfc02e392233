// The card history of a customer against the in-process stand-in: the first page of points with
// its query, the switch to the money list (and a tap on the list shown, which reloads it), the
// answer of the list switched away from dropped, load-more past the last page, refresh, a refusal
// and no answer, the value, colour and type texts of a row, and the door that gives each customer
// on display a controller of its own.
#include "history/customerhistorypanes.h"
#include "history/tabhistoryctrlimp.h"
#include "repository/customerrepository.h"

#include "platform/record/recordio.h"
#include "platform/registry/registry.h"

#include "customerlisttesthelpers.h"
#include "storetestsession.h"
#include "tryverify.h"
#include "uibusreader.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace qorv;
using namespace qorv::customer;
using namespace qorv::test;

namespace {
const QString kHistory = CustomerRepository::kHistory;
constexpr qint64 kLan = 2;

// Ids run on from first, while amounts and points grow with the place in the page: historyRows(3,
// 0, 50) gives ids 50, 51 and 52 with 10000, 20000 and 30000 in money and 10, 20 and 30 in points.
// Pages built from different first ids can be told apart by id alone.
QJsonArray historyRows(int n, int type, qint64 first = 1)
{
    QJsonArray rows;
    for (int i = 0; i < n; ++i)
        rows.append(historyRow(first + i, type, 10000.0 * (i + 1), 10.0 * (i + 1)));
    return rows;
}

// Keeps the order of the rows, so comparing the result checks the order of the list as well as its
// content.
QList<qint64> ids(const QList<HistoryCardResponse> &rows)
{
    QList<qint64> out;
    for (const HistoryCardResponse &h : rows)
        out << h.id;
    return out;
}
} // namespace

class TestCustomerHistoryCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Made anew for each test. Declared after server, so it is destroyed before the server its
    // session talks to.
    std::unique_ptr<StoreTestSession> s;

    // Returns once a whole interval of ms has passed with no new request. Starting from -1 forces
    // at least one wait: with no traffic it takes 60 ms, and one request during the first wait
    // adds a second. It counts requests, not answers, so an answer delayed for longer than ms is
    // not waited for.
    void waitIdle(int ms = 60)
    {
        int before = -1;
        while (before != int(server.requests().size())) {
            before = int(server.requests().size());
            QTest::qWait(ms);
        }
    }

    // onInit() starts the first load, so the script for page 0 must be on the server before this
    // is called. On return the requests have gone quiet, and the next one recorded belongs to the
    // test's own step.
    ClosingPtr<TabHistoryCtrlImp> open(qint64 customer = kLan)
    {
        ClosingPtr<TabHistoryCtrlImp> c(new TabHistoryCtrlImp(customer));
        c->onInit();
        waitIdle();
        return c;
    }

private Q_SLOTS:
    // When this fails, Qt Test runs none of the test functions, so they can count on a started
    // server.
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    void init()
    {
        // The bus is shared by the whole process. Resetting it here keeps what an earlier test
        // showed out of the counts that countShown() gives.
        s = std::make_unique<StoreTestSession>(server, StoreTestSession::Time::Real);
        UiBus::instance().reset();
        s->enterStore(kCafe, QStringLiteral("minhkhoa"));
    }
    void cleanup() { s.reset(); }

    void openingListsTheFirstTenPointChanges()
    {
        server.addScript(backend::Script::on("GET", kHistory).json(pageOf(historyRows(10, 1))));
        auto c = open();
        // Checks the model's indexes, parents and row counts when constructed, and again on each
        // later change; a breach fails the test.
        QAbstractItemModelTester tester(c->historiesModel());
        const auto asked = server.requestsTo(kHistory);
        // Exactly one: opening must not load the first page twice.
        QCOMPARE(asked.size(), 1);
        const auto &q = asked.first();
        QCOMPARE(q.queryValue("page"), QStringLiteral("0"));
        QCOMPARE(q.queryValue("size"), QStringLiteral("10"));
        QCOMPARE(q.queryValue("customerId"), QString::number(kLan));
        // The query's type is the tab's index plus one: tab 0, the points, asks for "1", and tab
        // 1, the money, for "2".
        QCOMPARE(q.queryValue("type"), QStringLiteral("1"));
        QCOMPARE(q.queryValue("comId"), QString::number(kCafe));
        QCOMPARE(q.queryValue("getWithPaging"), QStringLiteral("true"));
        QCOMPARE(c->listHistories().size(), qsizetype(10));
        QCOMPARE(c->indexTab(), 0);
        QVERIFY(!c->isLoading());
    }

    void theMoneyListEmptiesAndLoadsFromPageZero()
    {
        // One script answers twice: page 0 for open() and page 1 for loadMore(). Moving to page 1
        // first matters, as otherwise the page=0 asked after the switch would prove no reset.
        server.addScript(backend::Script::on("GET", kHistory).times(2).json(pageOf(historyRows(10, 1))));
        auto c = open();
        finish(c->loadMore());
        QCOMPARE(c->page, 1);
        // Attached only after opening, so it counts nothing but the changes made by the two taps
        // below.
        QSignalSpy tabs(c.get(), &TabHistoryCtrl::indexTabChanged);
        server.addScript(backend::Script::on("GET", kHistory).json(pageOf(historyRows(3, 0, 50))));
        finish(c->onPageViewChange(1));
        QCOMPARE(tabs.size(), 1);
        const auto q = server.requestsTo(kHistory).last();
        QCOMPARE(q.queryValue("type"), QStringLiteral("2"));
        QCOMPARE(q.queryValue("page"), QStringLiteral("0"));
        // Only the new rows: a list that was not emptied would still begin with the point rows
        // from id 1.
        QCOMPARE(ids(c->listHistories()), (QList<qint64>{50, 51, 52}));
        // AND a tap on the list shown loads it again from page 0
        server.addScript(backend::Script::on("GET", kHistory).json(pageOf(historyRows(2, 0, 60))));
        finish(c->onPageViewChange(1));
        QCOMPARE(server.requestsTo(kHistory).last().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(server.requestsTo(kHistory).last().queryValue("type"), QStringLiteral("2"));
        QCOMPARE(ids(c->listHistories()), (QList<qint64>{60, 61}));
        // Still one signal: the second tap reloads the rows but leaves the index at 1, so no
        // change is announced.
        QCOMPARE(tabs.size(), 1);
    }

    void theAnswerOfTheListSwitchedAwayFromIsDropped()
    {
        server.addScript(backend::Script::on("GET", kHistory).json(pageOf(historyRows(10, 1))));
        auto c = open();
        // The stand-in answers the newest script first: the point list's next page is the slow one.
        server.addScript(backend::Script::on("GET", kHistory).json(pageOf(historyRows(1, 0, 70))));
        // Added last, so loadMore() takes this script with ids 90 and 91, and the switch then
        // takes the quick one with id 70.
        server.addScript(backend::Script::on("GET", kHistory).delay(400).json(pageOf(historyRows(2, 1, 90))));
        const qsizetype before = server.requestsTo(kHistory).size();
        // Not waited for: its answer has to be still on the way when the list is switched.
        c->loadMore();
        // The switch must wait until the server has this request. Otherwise the money list's
        // request could arrive first and take the slow script, and the two answers would change
        // places.
        tryVerify([&] { return server.requestsTo(kHistory).size() == before + 1; }, "the next page asked");
        c->onPageViewChange(1);
        tryVerify([&] { return ids(c->listHistories()) == QList<qint64>{70}; }, "the money list");
        // Longer than the 400 ms delay, so the late answer has had time to arrive. Had it been
        // taken, 90 and 91 would now stand in the list.
        QTest::qWait(600);
        QCOMPARE(ids(c->listHistories()), QList<qint64>{70});
        QVERIFY(!c->isLoading());
    }

    void pullingUpPastTheLastPageAsksTheNextAndAddsNothing()
    {
        // The stand-in answers the newest script first.
        server.addScript(backend::Script::on("GET", kHistory).json(pageOf({})));
        // open() takes these four rows and the load-more takes the empty page. Four is fewer than
        // the page size of 10, yet page 1 is still asked for: a short page is not read as the end
        // of the list.
        server.addScript(backend::Script::on("GET", kHistory).json(pageOf(historyRows(4, 1))));
        auto c = open();
        finish(c->loadMore());
        QCOMPARE(server.requestsTo(kHistory).last().queryValue("page"), QStringLiteral("1"));
        QCOMPARE(c->listHistories().size(), qsizetype(4));
        QVERIFY(!c->isLoadingMore());
    }

    void aRefreshReplacesTheRowsAndWithoutAnAnswerTheyStay()
    {
        server.addScript(backend::Script::on("GET", kHistory).json(pageOf(historyRows(3, 1))));
        auto c = open();
        server.addScript(backend::Script::on("GET", kHistory).json(pageOf(historyRows(2, 1, 20))));
        finish(c->refresh());
        QCOMPARE(ids(c->listHistories()), (QList<qint64>{20, 21}));
        QVERIFY(!c->isRefreshing());
        // Repeats for four requests, so that both the refresh and the load-more below meet a
        // dropped connection. Each must keep the rows and also clear its own flag, or the view
        // would go on showing a running load.
        server.addScript(backend::Script::on("GET", kHistory).times(4).fault(backend::Fault::DropConnection));
        finish(c->refresh());
        QCOMPARE(ids(c->listHistories()), (QList<qint64>{20, 21}));
        QVERIFY(!c->isRefreshing());
        finish(c->loadMore());
        QCOMPARE(ids(c->listHistories()), (QList<qint64>{20, 21}));
        QVERIFY(!c->isLoadingMore());
        QVERIFY(!c->isLoading());
    }

    void aRefusalAddsNoRowAndSaysNothing()
    {
        // The refused answer still carries three rows. An empty list therefore shows that the
        // refusal counts, not merely that there was nothing to add.
        server.addScript(backend::Script::on("GET", kHistory).json(pageOf(historyRows(3, 1), false)));
        auto c = open();
        QVERIFY(c->listHistories().isEmpty());
        QCOMPARE(countShown(QStringLiteral("snackbar")), 0);
    }

    // The list column picks the number shown: 0 takes the point, 1 the amount. Values are rounded
    // to whole numbers and grouped by thousands, so 1250.4 gives "1,250" and 99999.5 gives
    // "100,000". Colour and type text depend on the record alone: 5 is blue, 2 and 3 are red, and
    // 0, 1 and 4 are green. A bill code follows the type text in brackets, and an empty one leaves
    // no brackets.
    void aRowsTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("list");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("point");
        QTest::addColumn<QString>("billCode");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("typeText");
        QTest::newRow("an exchange is blue") << 5 << 0 << 25000.0 << 25.0 << ""
                                             << "25"
                                             << "blue"
                                             << "Quy đổi điểm";
        QTest::newRow("a subtraction is red, with its bill") << 2 << 0 << 0.0 << 1250.4 << "HD01"
                                                             << "1,250"
                                                             << "red"
                                                             << "Trừ điểm(HD01)";
        QTest::newRow("type 3 is red") << 3 << 1 << 150000.0 << 0.0 << ""
                                       << "150,000"
                                       << "red"
                                       << "Trừ điểm";
        QTest::newRow("type 0 is green, money rounded") << 0 << 1 << 99999.5 << 0.0 << ""
                                                        << "100,000"
                                                        << "green"
                                                        << "Cộng điểm";
        QTest::newRow("type 1 is green") << 1 << 0 << 0.0 << 12.0 << ""
                                         << "12"
                                         << "green"
                                         << "Cộng điểm";
        QTest::newRow("type 4 is green") << 4 << 1 << 2000000.0 << 0.0 << ""
                                         << "2,000,000"
                                         << "green"
                                         << "Cộng điểm";
    }
    void aRowsTexts()
    {
        QFETCH(int, type);
        QFETCH(int, list);
        QFETCH(double, amount);
        QFETCH(double, point);
        QFETCH(QString, billCode);
        QFETCH(QString, value);
        QFETCH(QString, tone);
        QFETCH(QString, typeText);
        // The texts are worked out from the record passed in, so the controller's own list can
        // stay empty.
        server.addScript(backend::Script::on("GET", kHistory).json(pageOf({})));
        auto c = open();
        const auto row = rec::fromJson<HistoryCardResponse>(historyRow(1, type, amount, point, billCode));
        QVERIFY(row);
        const QVariantMap record = rec::toVariantMap(*row);
        QCOMPARE(c->valueText(record, list), value);
        QCOMPARE(c->valueTone(record), tone);
        QCOMPARE(c->typeText(record), typeText);
    }

    // The door gives each customer on display its own controller; moving to another customer
    // closes the previous one, whose rows are never shown for the next.
    void eachCustomerOnDisplayHasItsOwnController()
    {
        server.addScript(backend::Script::on("GET", kHistory).json(pageOf(historyRows(2, 1, 1))));
        CustomerHistoryPanes door(Services::process());
        auto *lan = qobject_cast<TabHistoryCtrl *>(door.historyController(kLan));
        QVERIFY(lan);
        waitIdle();
        QCOMPARE(lan->customerId(), kLan);
        QCOMPARE(ids(lan->listHistories()), (QList<qint64>{1, 2}));
        // Asking again for the customer on display returns the same controller, so a view may call
        // this repeatedly without starting over.
        QCOMPARE(door.historyController(kLan), lan);
        server.addScript(backend::Script::on("GET", kHistory).json(pageOf(historyRows(1, 1, 30))));
        auto *duc = qobject_cast<TabHistoryCtrl *>(door.historyController(3));
        // From here on lan is only compared, never read through, since moving to customer 3 has
        // closed that controller.
        QVERIFY(duc && duc != lan);
        waitIdle();
        QCOMPARE(server.requestsTo(kHistory).last().queryValue("customerId"), QStringLiteral("3"));
        QCOMPARE(ids(duc->listHistories()), QList<qint64>{30});
        // The registry holds the controller under its base type, and after the move it must find
        // the new one.
        QCOMPARE(Registry::instance().find<TabHistoryCtrl>(), duc);
        // The view of the first customer going does not take the second's controller.
        door.release(kLan);
        QCOMPARE(Registry::instance().find<TabHistoryCtrl>(), duc);
        door.release(3);
        // Releasing the customer on display does take the controller out of the registry.
        QVERIFY(!Registry::instance().find<TabHistoryCtrl>());
    }
};

QTEST_MAIN(TestCustomerHistoryCtrl)
#include "tst_customerhistoryctrl.moc"
