/*
 * Drives the search sheet's controller against an in-process HTTP back-end and compares the
 * queries the server recorded with the rows in the model and the messages on the UI bus. init()
 * builds a session on store 101 and seeds the customer collection; openSheet() then starts the
 * coroutine kept in m_open and waits for its first page. When the sheet closes, that coroutine
 * puts its outcome in m_result and sets m_done. The server outlives the single tests, so a test
 * that counts requests relies on a log emptied beforehand. cleanup() has to end the sheet before
 * it destroys the session.
 */
#include "sheets/bottomsheetlistsearchcontroller.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include "settingtesthelpers.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
// Scripts and request counts are both tied to this path, so calls to other endpoints do not
// disturb them.
const QString kPath = QStringLiteral("/api/client/page/customer/get-all-with-paging");

// Keeps the model's row order, so comparing two results checks the order as well as the contents.
QStringList namesOf(const BottomSheetListSearchController *c)
{
    QStringList out;
    for (const auto &r : c->customerModel().items())
        out << r.name;
    return out;
}
} // namespace

/// The shared customer and supplier search sheet against the stand-in back-end: the query, search,
/// paging, refusals and the record it hands back.
class TestBottomSheetListSearch : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Holds a reference to server and is declared after it, so it is destroyed first.
    std::unique_ptr<SettingSession> s;
    // Empty while the sheet is open and also after a dismissal; m_done tells the two apart.
    std::optional<warehouse::CustomerResponse> m_result;
    bool m_done = false;

    /// Opens the sheet over suppliers (type 3); the controller once its first page is in.
    BottomSheetListSearchController *openSheet()
    {
        // Both are cleared here because dismissingReturnsNothing() opens the sheet twice within
        // one test.
        m_done = false;
        m_result.reset();
        m_open();
        // A QCoro task runs at once up to its first suspension, so the controller is already
        // registered when m_open() returns.
        auto *c = Registry::instance().find<BottomSheetListSearchController>();
        // Waits for exactly one request, so a second opening in the same test needs
        // server.clearRequests() first.
        tryCompare([&] { return server.requestsTo(kPath).size(); }, qsizetype(1), "server.requestsTo(kPath).size()");
        // The server logs a request before its answer reaches the model, hence a second wait for
        // the rows.
        tryVerify([&] { return c->customerModel().count() > 0; }, "c->customerModel().count() > 0");
        return c;
    }

    // Kept as a member because a coroutine lambda reads its captures from the closure object,
    // which must outlive each suspension. A temporary lambda would leave `this` dangling once the
    // sheet is awaited.
    std::function<QCoro::Task<>()> m_open = [this]() -> QCoro::Task<> {
        m_result = co_await BottomSheetListSearchController::open(QStringLiteral("rsInoutward_supplier"), 3);
        m_done = true;
    };

    // Reads one query value of a recorded request, the newest when index is negative. At least one
    // request must have been recorded.
    QString asked(const QString &key, int index = -1) const
    {
        const auto requests = server.requestsTo(kPath);
        const auto &r = index < 0 ? requests.last() : requests.at(index);
        return r.queryValue(key);
    }

private Q_SLOTS:
    // The two customer routes get a name and nothing more, which is enough for addCustomer() to
    // navigate and for the test to read the current route.
    void initTestCase()
    {
        SettingSession::startBackend(server);
        Router::instance().addRoutes(
            {{QStringLiteral("/customer"), {}, {}}, {QStringLiteral("/customer_detail"), {}, {}}});
    }
    void init()
    {
        // cleanup() has already emptied s. Otherwise the old session would be destroyed after the
        // new one was built, and its destructor would reset the registry under the new session.
        s = std::make_unique<SettingSession>(server);
        s->login(101);
        // 24 more suppliers of store 101, one customer-and-supplier, and a supplier of store 102.
        auto *book = server.collection(QStringLiteral("customer"));
        for (int i = 1; i <= 24; ++i)
            book->insert(QJsonObject{{"comId", 101}, {"code", QStringLiteral("NCC%1").arg(i + 1)},
                {"name", QStringLiteral("Nhà cung cấp số %1").arg(i, 2, 10, QLatin1Char('0'))},
                {"phoneNumber", QStringLiteral("09000000%1").arg(i, 2, 10, QLatin1Char('0'))}, {"type", 3}});
        book->insert(QJsonObject{{"comId", 101}, {"code", "KH9"}, {"name", "Trà Sữa Biển Xanh"}, {"type", 2}});
        // If the store filter failed, the full list would hold 27 rows instead of 26.
        book->insert(QJsonObject{{"comId", 102}, {"code", "NCC1"}, {"name", "Xăng dầu Miền Bắc"}, {"type", 3}});
    }
    void cleanup()
    {
        UiBus::instance().reset();
        // The suspended coroutine still writes to this object's members, so it must finish, or its
        // controller leave the registry, before the session goes.
        QTRY_VERIFY(m_done || !Registry::instance().isRegistered<BottomSheetListSearchController>());
        s.reset();
    }

    void theFirstPageAtStart()
    {
        auto *c = openSheet();
        // The tester checks the model's signals and indexes as rows change, so a wrong insert or
        // reset range fails the test.
        QAbstractItemModelTester tester(c->customers());
        QCOMPARE(asked("page"), QStringLiteral("0"));
        QCOMPARE(asked("size"), QStringLiteral("10"));
        QCOMPARE(asked("sort"), QString());
        QCOMPARE(asked("keyword"), QString());
        QCOMPARE(asked("type"), QStringLiteral("3"));
        QCOMPARE(c->type(), 3);
        QCOMPARE(c->customerModel().count(), 10);
        // Suppliers and customer-suppliers of the session's store only.
        QCOMPARE(namesOf(c).first(), QStringLiteral("Công ty TNHH Cà phê Tây Nguyên Xanh"));
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        QCOMPARE(UiBus::instance().sheets().constFirst().toMap().value("component").toUrl(),
            BottomSheetListSearchController::Sheet);
    }

    void loadMoreAppendsAndRefreshStartsAgain()
    {
        auto *c = openSheet();
        QAbstractItemModelTester tester(c->customers());
        finish(c->onLoadMoreCustomer());
        QCOMPARE(asked("page"), QStringLiteral("1"));
        QCOMPARE(c->customerModel().count(), 20);
        finish(c->onLoadMoreCustomer());
        QCOMPARE(c->customerModel().count(), 26);
        // The third page brought just 6 of 10 possible rows, yet paging is not over: the end is
        // recognised by a page without rows, which is page 3 here.
        QVERIFY(!c->noMoreData());
        finish(c->onLoadMoreCustomer());
        QCOMPARE(asked("page"), QStringLiteral("3"));
        QVERIFY(c->noMoreData());
        QVERIFY(!c->isLoadingMore());

        // A refresh asks page 0 again (10 records on a phone) and replaces the list.
        finish(c->onRefreshCustomer());
        QCOMPARE(asked("page"), QStringLiteral("0"));
        QCOMPARE(asked("size"), QStringLiteral("10"));
        QCOMPARE(c->customerModel().count(), 10);
        QVERIFY(!c->isRefreshing());
    }

    void onTheTabletLayoutARefreshAsksTwenty()
    {
        // Set before the sheet opens, and the first load still asks for 10; the wider page applies
        // to the refresh. SettingSession puts the phone size back for the next test.
        AppConfig::instance().setViewSize(QSizeF(1280, 800));
        auto *c = openSheet();
        QCOMPARE(c->customerModel().count(), 10); // the first page holds 10
        finish(c->onRefreshCustomer());
        QCOMPARE(asked("size"), QStringLiteral("20"));
        QCOMPARE(c->customerModel().count(), 20);
    }

    void aSearchRunsOnPageZeroWithTheTrimmedKeyword()
    {
        auto *c = openSheet();
        // Moves the paging on to page 1, so the page 0 checked below proves that a search starts
        // over.
        finish(c->onLoadMoreCustomer());
        c->search(QStringLiteral("  tra sua "));
        QVERIFY(c->hasSearchText());
        // search() returns nothing to await, so the result is polled. The keyword goes out without
        // accents and the back-end matches it to the accented name.
        QTRY_COMPARE(namesOf(c), QStringList{QStringLiteral("Trà Sữa Biển Xanh")});
        QCOMPARE(asked("page"), QStringLiteral("0"));
        QCOMPARE(asked("keyword"), QStringLiteral("tra sua"));
        QCOMPARE(c->customerParam().keyword, QStringLiteral("tra sua"));
        // Clearing the search lists everything again.
        c->search(QString());
        QVERIFY(!c->hasSearchText());
        QTRY_COMPARE(c->customerModel().count(), 10);
    }

    void aRefusedPageKeepsTheList_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("shown");
        // Two messages are sent to show that the second one is dropped.
        QTest::newRow("its first message") << J("{'status':false,'message':[{'code':'E1','message':'Lỗi truy vấn'},"
                                                "{'code':'E2','message':'x'}]}")
                                           << "Lỗi truy vấn";
        QTest::newRow("no message: a plain one") << J("{'status':false,'message':[]}") << "label_errorDio";
    }
    void aRefusedPageKeepsTheList()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, shown);
        auto *c = openSheet();
        const QStringList before = namesOf(c);
        // Added after the sheet is open, so the script answers the refresh and not the first page.
        server.addScript(Script::on("GET", kPath).json(answer));
        finish(c->onRefreshCustomer());
        QCOMPARE(lastShown("snackbar")->text, shown);
        QCOMPARE(lastShown("snackbar")->details.value("success"), QVariant(false));
        QCOMPARE(namesOf(c), before);
        QVERIFY(!c->isRefreshing());
    }

    void anAcceptedPageWithoutDataIsAnEmptyPage()
    {
        auto *c = openSheet();
        server.addScript(Script::on("GET", kPath).json(J("{'status':true}")));
        // Emptied here so that the check at the end sees messages of this load alone.
        UiBus::instance().clearHistory();
        finish(c->onLoadMoreCustomer());
        QCOMPARE(c->customerModel().count(), 10);
        QVERIFY(!c->isLoadingMore());
        QVERIFY(UiBus::instance().history().isEmpty());
    }

    void aFailedLoadAsksTheSamePageAgain()
    {
        auto *c = openSheet();
        server.addScript(Script::on("GET", kPath).status(500).json(J("{'message':'ERROR'}")));
        finish(c->onLoadMoreCustomer());
        QCOMPARE(asked("page"), QStringLiteral("1"));
        QCOMPARE(c->customerModel().count(), 10);
        UiBus::instance().dismissTopDialog(); // the request framework's report; the sheet stays
        finish(c->onLoadMoreCustomer());
        // The page number moves on only with an accepted answer; counting up before sending would
        // lose rows 10 to 19 after a failure.
        QCOMPARE(asked("page"), QStringLiteral("1")); // not skipped
        QCOMPARE(c->customerModel().count(), 20);
        // Row 0 is the existing supplier and rows 1 to 9 are numbers 01 to 09, so number 10 at row
        // 10 shows that nothing was skipped or repeated.
        QCOMPARE(namesOf(c).at(10), QStringLiteral("Nhà cung cấp số 10"));
    }

    void aSlowEarlierSearchNeverReplacesALaterOne()
    {
        auto *c = openSheet();
        // Holds back the answer to the first search by 300 ms, while the second search is answered
        // at once.
        server.addScript(Script::on("GET", kPath).delay(300));
        c->search(QStringLiteral("Nhà cung cấp số 0"));
        c->search(QStringLiteral("Trà sữa"));
        // The opening and both searches: the first search really was sent, so its late answer does
        // come in.
        QTRY_COMPARE(server.requestsTo(kPath).size(), 3);
        // Longer than the 300 ms delay, so the outdated answer with numbers 01 to 09 has arrived
        // by now and had its chance to replace the list.
        QTest::qWait(450);
        QCOMPARE(namesOf(c), QStringList{QStringLiteral("Trà Sữa Biển Xanh")});
    }

    void aTapHandsTheRecordBack()
    {
        auto *c = openSheet();
        // Turns null when the controller is deleted, which shows that it was destroyed and not
        // merely unregistered.
        const QPointer<BottomSheetListSearchController> controller(c);
        c->choose(0);
        QTRY_VERIFY(m_done);
        QVERIFY(m_result);
        QCOMPARE(m_result->name, QStringLiteral("Công ty TNHH Cà phê Tây Nguyên Xanh"));
        QCOMPARE(m_result->phoneNumber, QStringLiteral("0262 3855 123"));
        QCOMPARE(m_result->id, qint64(5));
        QCOMPARE(m_result->type, 3);
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        // It lived while its sheet was open.
        QVERIFY(!Registry::instance().isRegistered<BottomSheetListSearchController>());
        // The deletion may wait for the event loop, so it is polled.
        QTRY_VERIFY(!controller);
    }

    void dismissingReturnsNothing()
    {
        openSheet();
        // Closing without a value is what the controller's open() reports as an empty optional.
        UiBus::instance().closeTopSheet();
        QTRY_VERIFY(m_done);
        QVERIFY(!m_result);
        // The next opening starts again on page 0 with an empty keyword.
        server.clearRequests();
        auto *c = openSheet();
        QCOMPARE(c->customerParam().page, qint64(0));
        QCOMPARE(asked("keyword"), QString());
    }

    void plusOpensTheCustomerPagesAndRefreshes_data()
    {
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<QString>("route");
        QTest::newRow("phone") << QSizeF(390, 844) << "/customer_detail";
        QTest::newRow("tablet") << QSizeF(1280, 800) << "/customer";
    }
    void plusOpensTheCustomerPagesAndRefreshes()
    {
        QFETCH(QSizeF, view);
        QFETCH(QString, route);
        AppConfig::instance().setViewSize(view);
        auto *c = openSheet();
        // Leaves the list on page 1, so that the page 0 asked for on return is a real restart.
        finish(c->onLoadMoreCustomer());
        c->addCustomer();
        QCOMPARE(SessionFixture::route(), route);
        server.clearRequests();
        Router::instance().back();
        // The log was emptied after the navigation, so this single request comes from returning to
        // the sheet.
        QTRY_COMPARE(server.requestsTo(kPath).size(), 1);
        QCOMPARE(asked("page"), QStringLiteral("0"));
    }
};

QTEST_MAIN(TestBottomSheetListSearch)
#include "tst_bottomsheetlistsearch.moc"
