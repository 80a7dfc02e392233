// The bills list over the stand-in: its tabs from the display configuration, the queries its
// paging, search, filter and tabs send, the answer of an old tab dropped, and what it does offline.
#include "createorder/controller/getdatactrl.h"
#include "data/boxdatahiveimp.h"
#include "data/offlinefromberepository.h"
#include "models/argumentmodel.h"
#include "utils/routepageorder.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "offlinefixture.h"
#include "orderviewlisthelpers.h"

using namespace qorv;
using namespace qorv::test;
using backend::Script;
using offlinetest::intKeys;

namespace {
// The expected tab names are compared letter for letter with what the controller shows, so they
// must stay equal to its built-in names, accents included.
const QString kAll = QStringLiteral("Tất cả");
const QString kProcessing = QStringLiteral("Đang xử lý");
const QString kCompleted = QStringLiteral("Hoàn thành");
const QString kCancelled = QStringLiteral("Hủy");
// The order counts: every status first, then statuses 0, 1 and 2. With this default set the tab
// index is therefore the status plus one, which aTabSendsItsStatus relies on.
const QStringList kDefaultNames{kAll, kProcessing, kCompleted, kCancelled};

using Entries = QList<DisplayConfigModel>;
} // namespace

// A case usually seeds bills and sets the display configuration, then calls opened(), acts on the
// controller and reads the last recorded page request. Online, opened() returns with the first
// page already requested, so later request counts are taken relative to it. The cases work on
// process-wide singletons such as AppInfor, Registry and Router.
class TestOrderViewCtrl : public QObject, public ListFixture
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the cases; if the check fails, none of them is run.
    void initTestCase() { QVERIFY(startCase()); }
    // Runs before each test function and again before each data row, with cleanup() after it, so a
    // row cannot count on what an earlier row set up.
    void init() { startTest(); }
    void cleanup() { endTest(); }

    // ---- the tabs ----

    void tabsFollowTheDisplayConfiguration_data()
    {
        QTest::addColumn<Entries>("entries");
        // Names and statuses are parallel lists: the name at index i belongs to the status at
        // index i, in the order shown.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("statuses"); // -1 for every status

        // The empty configuration is applied before the controller opens, so this row checks the
        // tabs it starts with. Once tabs exist, an empty configuration leaves them as they are;
        // see anEmptyConfigurationChangesNothing.
        QTest::newRow("no entry: every status only") << Entries{} << QStringList{kAll} << QList<int>{-1};
        // The codes stand for fixed statuses in the rows below: DC/DH is 0, HT/DH is 1 and DH/DH
        // is 2. An inactive entry gives no tab.
        QTest::newRow("none active: every status only")
            << Entries{displayEntry("DC/DH", false), displayEntry("HT/DH", false), displayEntry("DH/DH", false)}
            << QStringList{kAll} << QList<int>{-1};
        // The entries are given in the reverse of the expected order, so keeping the order of the
        // configuration would fail here.
        QTest::newRow("no names: the default ones, equal positions in their order")
            << Entries{displayEntry("DH/DH", true), displayEntry("HT/DH", true), displayEntry("DC/DH", true)}
            << kDefaultNames << QList<int>{-1, 0, 1, 2};
        QTest::newRow("names given") << Entries{displayEntry("DC/DH", true, 0, "Chờ"),
            displayEntry("HT/DH", true, 0, "Xong")}
                                     << QStringList{kAll, "Chờ", "Xong"} << QList<int>{-1, 0, 1};
        // Positions 1, 2 and 3 belong to HT/DH, DH/DH and DC/DH, which gives statuses 1, 2, 0
        // behind the tab for every status.
        QTest::newRow("by position") << Entries{displayEntry("DC/DH", true, 3), displayEntry("HT/DH", true, 1),
            displayEntry("DH/DH", true, 2)}
                                     << QStringList{kAll, kCompleted, kCancelled, kProcessing}
                                     << QList<int>{-1, 1, 2, 0};
        // The tab for every status is sorted along with the others instead of being fixed in
        // front: position -5 goes before it and 4 after it. Its index is then 1, not 0.
        QTest::newRow("a position before every status")
            << Entries{displayEntry("DC/DH", true, -5), displayEntry("HT/DH", true, 4)}
            << QStringList{kProcessing, kAll, kCompleted} << QList<int>{0, -1, 1};
        // Ties are settled by status, not by the order of the entries, at a position other than
        // the default too.
        QTest::newRow("equal positions stay processing, completed, cancelled")
            << Entries{displayEntry("DH/DH", true, 2), displayEntry("HT/DH", true, 2), displayEntry("DC/DH", true, 2)}
            << kDefaultNames << QList<int>{-1, 0, 1, 2};
        // KITCHEN and DM/BH are active here and still give no tab, so being active is not enough:
        // the code must be one of the three known ones.
        QTest::newRow("other codes are not tabs")
            << Entries{displayEntry("KITCHEN", true), displayEntry("DM/BH", true), displayEntry("HT/DH", true)}
            << QStringList{kAll, kCompleted} << QList<int>{-1, 1};
    }
    void tabsFollowTheDisplayConfiguration()
    {
        QFETCH(Entries, entries);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, statuses);
        // Set before opened(), so the controller has to build its tabs from a configuration that
        // is already there, not from a change signal.
        AppInfor::instance().updateDisplayConfig(entries);
        OrderViewCtrlImp *c = opened();
        QCOMPARE(tabNames(c->tabs()), names);
        QList<int> got;
        for (const StatusBill &t : c->tabs())
            got << t.status.value_or(-1);
        QCOMPARE(got, statuses);
        QCOMPARE(c->tabsVariant().size(), names.size());
        // The start selection is the tab without a status, wherever sorting put it. In the row
        // with position -5 that is index 1, so code that assumes index 0 would select the
        // processing tab.
        QCOMPARE(c->selectedTabIndex(), int(statuses.indexOf(-1)));
        // In the variant list the missing status is a null value; the -1 exists only in this
        // test's own lists.
        QVERIFY(c->tabsVariant().at(statuses.indexOf(-1)).toMap().value("status").isNull());
        // The first page asks for every status.
        QCOMPARE(pages().size(), 1);
        QCOMPARE(value(lastPage(), "status"), QString());
    }

    // The selection is kept as a status, not as an index. When its tab goes, the status falls back
    // to none at once, while the reload follows on its own; when its tab stays, the selection
    // survives a new name and the loss of other tabs.
    void aSelectedTabThatGoesResetsToEveryStatusAndRefreshes()
    {
        // GIVEN the processing tab selected
        AppInfor::instance().updateDisplayConfig({displayEntry("DC/DH", true), displayEntry("HT/DH", true)});
        OrderViewCtrlImp *c = opened();
        // Counts both the choice of the tab and the later reset, hence the lower bound of two at
        // the end; how often one change signals is left open.
        QSignalSpy selection(c, &OrderViewCtrlImp::selectionChanged);
        finish(c->onChangePage(0));
        QCOMPARE(c->selectedStatus(), std::optional<int>(0));
        QCOMPARE(value(lastPage(), "status"), QStringLiteral("0"));
        QCOMPARE(c->selectedTabIndex(), 1);
        const auto before = pages().size();

        // WHEN the store hides the processing tab
        AppInfor::instance().updateDisplayConfig({displayEntry("DC/DH", false), displayEntry("HT/DH", true)});

        // THEN every status is selected again and the list reloads with it
        QCOMPARE(tabNames(c->tabs()), (QStringList{kAll, kCompleted}));
        QCOMPARE(c->selectedStatus(), std::nullopt);
        QCOMPARE(c->request().status, std::nullopt);
        QVERIFY(c->selectedStatusVariant().isNull());
        // The reload is started by the configuration change and gives the test nothing to wait on,
        // so the count is polled. The selection above is compared at once because it must already
        // have changed.
        QTRY_COMPARE(pages().size(), before + 1);
        QCOMPARE(value(lastPage(), "status"), QString());
        QCOMPARE(value(lastPage(), "page"), QStringLiteral("0"));
        QVERIFY(selection.count() >= 2);

        // AND a tab that stays keeps its selection
        finish(c->onChangePage(1));
        // The processing entry is now missing altogether and the completed one has a new name;
        // status 1 must still be selected.
        AppInfor::instance().updateDisplayConfig({displayEntry("HT/DH", true, 0, "Đã xong")});
        QCOMPARE(c->selectedStatus(), std::optional<int>(1));
        QCOMPARE(tabNames(c->tabs()), (QStringList{kAll, QStringLiteral("Đã xong")}));
    }

    void anEmptyConfigurationChangesNothing()
    {
        AppInfor::instance().updateDisplayConfig({displayEntry("HT/DH", true)});
        OrderViewCtrlImp *c = opened();
        const auto before = pages().size();
        AppInfor::instance().updateDisplayConfig({});
        // A request that must not happen cannot be waited for, so the event loop runs for 50 ms to
        // let a wrong reload show up before counting.
        QTest::qWait(50);
        QCOMPARE(tabNames(c->tabs()), (QStringList{kAll, kCompleted}));
        QCOMPARE(pages().size(), before);
    }

    void theKitchenFlagComesFromTheFirstKitchenEntry_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<bool>("kitchen");
        QTest::newRow("none") << Entries{displayEntry("HT/DH", true)} << false;
        QTest::newRow("active") << Entries{displayEntry("KITCHEN", true)} << true;
        QTest::newRow("inactive") << Entries{displayEntry("KITCHEN", false)} << false;
        // The two entries disagree, so this row fails if the last entry wins or if both have to be
        // active.
        QTest::newRow("the first of two")
            << Entries{displayEntry("KITCHEN", true), displayEntry("KITCHEN", false)} << true;
    }
    void theKitchenFlagComesFromTheFirstKitchenEntry()
    {
        QFETCH(Entries, entries);
        QFETCH(bool, kitchen);
        AppInfor::instance().updateDisplayConfig(entries);
        QCOMPARE(opened()->isKitchen(), kitchen);
    }

    // ---- the queries ----

    void theFirstPageAsksForEverything()
    {
        OrderViewCtrlImp *c = opened();
        // The tester follows the model's signals for the rest of the case and reports a failure if
        // rows and signals do not agree.
        QAbstractItemModelTester tester(c->rowsModel());
        QCOMPARE(pages().size(), 1);
        const auto sent = lastPage();
        QVERIFY(sent.body.isEmpty());
        // Every key of the record goes, nulls as empty values; the empty sort list sends nothing.
        // (The request framework writes a query's keys in name order.)
        QCOMPARE(sentQueryKeys(sent), (QStringList{"fromDate", "keyword", "page", "size", "status", "toDate"}));
        QCOMPARE(value(sent, "page"), QStringLiteral("0"));
        QCOMPARE(value(sent, "size"), QStringLiteral("10"));
        QCOMPARE(value(sent, "keyword"), QString());
        QCOMPARE(value(sent, "status"), QString());
        QCOMPARE(value(sent, "fromDate"), QString());
        QCOMPARE(value(sent, "toDate"), QString());
        QVERIFY(c->offlineCtrl());
        QCOMPARE(Registry::instance().find<OrderViewOfflineCtrl>(), c->offlineCtrl());
        QCOMPARE(Registry::instance().find<OrderViewCtrl>(), c);
        QCOMPARE(OrderViewCtrlImp::findOrRegister(), c); // found, not made again
    }

    // Pages hold 10 rows. Thirteen bills, newest first, make page 0 the days 13 to 4 and page 1
    // the days 3 to 1, so the last row, at index 12, is May 1st.
    void loadMoreAppendsTheNextPage()
    {
        // GIVEN 13 bills, one a day
        for (int day = 1; day <= 13; ++day)
            seed(0, QStringLiteral("2024-05-%1 10:00:00").arg(day, 2, 10, QLatin1Char('0')));
        OrderViewCtrlImp *c = opened();
        QAbstractItemModelTester tester(c->rowsModel());
        QCOMPARE(c->items().count(), 10);
        QCOMPARE(c->items().at(0).billDate.date(), QDate(2024, 5, 13)); // newest first
        QVERIFY(!c->noMoreData());

        // WHEN more are asked for
        QSignalSpy inserted(c->rowsModel(), &QAbstractItemModel::rowsInserted);
        // The flag is raised before the call, as a list view would do, and onLoadMore() has to
        // lower it when it ends.
        c->setLoadingMore(true);
        finish(c->onLoadMore());

        // THEN the second page is appended, not reloaded
        QCOMPARE(value(lastPage(), "page"), QStringLiteral("1"));
        QCOMPARE(c->items().count(), 13);
        QCOMPARE(c->items().at(12).billDate.date(), QDate(2024, 5, 1));
        // One insertion means the three rows came as one block. A model reset would send no
        // rowsInserted, so this tells appending from reloading.
        QCOMPARE(inserted.count(), 1);
        QVERIFY(!c->isLoadingMore());
        QVERIFY(c->noMoreData());

        // AND a refresh starts again from the first page
        c->setRefreshing(true);
        finish(c->onRefresh());
        QCOMPARE(value(lastPage(), "page"), QStringLiteral("0"));
        QCOMPARE(c->items().count(), 10);
        QVERIFY(!c->isRefreshing());
    }

    void theSearchSendsItsTrimmedText_data()
    {
        QTest::addColumn<QString>("typed"); // %1: the second bill's code
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("filterActive");
        // The placeholder is filled in by the test, since the code is known only once the bill is
        // seeded. The blanks around it must not reach the query.
        QTest::newRow("a code") << QStringLiteral("  %1 ") << true << true;
        // Blanks trim to an empty keyword, which counts as no search: both bills are listed and
        // the filter icon stays off.
        QTest::newRow("blanks only") << QStringLiteral("   ") << false << false;
        QTest::newRow("nothing") << QString() << false << false;
    }
    void theSearchSendsItsTrimmedText()
    {
        QFETCH(QString, typed);
        QFETCH(bool, found);
        QFETCH(bool, filterActive);
        // A first bill that the search must leave out; without it a search that ignored the
        // keyword would also end with one row.
        seed();
        const QString code = seed().value(QStringLiteral("code")).toString();
        OrderViewCtrlImp *c = opened();
        finish(c->onLoadMore()); // a later page: the search goes back to the first
        // The placeholder is looked for first because QString::arg prints a warning when the text
        // has none.
        c->setSearchText(typed.contains(QLatin1String("%1")) ? typed.arg(code) : typed);
        finish(c->functionSearch());
        QCOMPARE(value(lastPage(), "keyword"), found ? code : QString());
        QCOMPARE(value(lastPage(), "page"), QStringLiteral("0"));
        QCOMPARE(c->isFilterActive(), filterActive);
        QCOMPARE(c->page, 0);
        QCOMPARE(c->items().count(), found ? 1 : 2);
        if (found)
            QCOMPARE(c->items().at(0).code, code);
    }

    void theFilterSheetReplacesTheQuery_data()
    {
        // What the sheet hands back: the new query as a map, or an invalid variant when it is
        // dismissed. An empty query is not a dismissal, as it still reloads the list.
        QTest::addColumn<QVariant>("closedWith");
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<bool>("filterActive");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("fromDate");
        QTest::addColumn<QString>("toDate");

        OrderRequest period;
        period.status = 1;
        period.fromDate = QStringLiteral("2024-05-01 00:00:00");
        period.toDate = QStringLiteral("2024-05-31 23:59:59");
        QTest::newRow("a period") << QVariant(rec::toVariantMap(period)) << true << true << "1"
                                  << "2024-05-01 00:00:00"
                                  << "2024-05-31 23:59:59";
        // The start date is sent, yet alone it does not count as an active filter. The icon must
        // go off here although the earlier search had turned it on.
        OrderRequest fromOnly;
        fromOnly.fromDate = QStringLiteral("2024-05-01 00:00:00");
        QTest::newRow("a start only: no filter icon") << QVariant(rec::toVariantMap(fromOnly)) << true << false
                                                      << QString() << "2024-05-01 00:00:00" << QString();
        QTest::newRow("filter removed") << QVariant(rec::toVariantMap(OrderRequest{})) << true << false << QString()
                                        << QString() << QString();
        // The icon stays on because the search for HD1 is still in force. The three texts are not
        // compared, as the test returns before reaching them.
        QTest::newRow("dismissed") << QVariant() << false << true << QString() << QString() << QString();
    }
    void theFilterSheetReplacesTheQuery()
    {
        QFETCH(QVariant, closedWith);
        QFETCH(bool, reloads);
        QFETCH(bool, filterActive);
        QFETCH(QString, status);
        QFETCH(QString, fromDate);
        QFETCH(QString, toDate);
        OrderViewCtrlImp *c = opened();
        // A search in force before the filter.
        c->setSearchText(QStringLiteral("HD1"));
        finish(c->functionSearch());
        QVERIFY(c->isFilterActive());
        const auto before = pages().size();

        // The sheet is open when this returns; the controller goes on once closeSheet() delivers
        // the result, so the reload is polled for afterwards.
        c->showFilterPage();
        QCOMPARE(sheets().last(), QStringLiteral("FilterBillPage.qml"));
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("bills_filterInvoice"));
        QVERIFY(closeSheet(closedWith));

        if (!reloads) {
            // Time for a wrong reload to go out before the unchanged count is checked.
            QTest::qWait(50);
            QCOMPARE(pages().size(), before);
            QCOMPARE(c->request().keyword, QStringLiteral("HD1"));
            QCOMPARE(c->isFilterActive(), filterActive);
            return;
        }
        QTRY_COMPARE(pages().size(), before + 1);
        QCOMPARE(value(lastPage(), "status"), status);
        QCOMPARE(value(lastPage(), "fromDate"), fromDate);
        QCOMPARE(value(lastPage(), "toDate"), toDate);
        // The period replaces the keyword; the search field keeps its text.
        QCOMPARE(value(lastPage(), "keyword"), QString());
        QCOMPARE(c->searchText(), QStringLiteral("HD1"));
        QCOMPARE(value(lastPage(), "page"), QStringLiteral("0"));
        QCOMPARE(c->isFilterActive(), filterActive);
    }

    void aTabSendsItsStatus_data()
    {
        QTest::addColumn<int>("status"); // -1: every status
        QTest::addColumn<QString>("sent");
        QTest::addColumn<int>("rows");
        // The row counts follow the seeds, two processing bills and one completed: 2, 1 and 0 for
        // the single statuses and 3 for every status.
        QTest::newRow("processing") << 0 << "0" << 2;
        QTest::newRow("completed") << 1 << "1" << 1;
        QTest::newRow("cancelled") << 2 << "2" << 0;
        QTest::newRow("every status") << -1 << QString() << 3;
    }
    void aTabSendsItsStatus()
    {
        QFETCH(int, status);
        QFETCH(QString, sent);
        QFETCH(int, rows);
        seed(0);
        seed(0);
        seed(1);
        setKitchen(false);
        OrderViewCtrlImp *c = opened();
        finish(c->onLoadMore());
        QSignalSpy top(c, &OrderViewCtrlImp::scrollToTopRequested);
        // Every status is passed as a null variant, not as -1, which is a mark of this test's
        // table alone.
        c->selectTab(status < 0 ? QVariant::fromValue(nullptr) : QVariant(status));
        // selectTab() gives nothing to wait on, so the overlay is watched. It can also be hidden
        // because loading has not begun, so the status sent is polled as well.
        QTRY_VERIFY(!c->isLoadingOverlay());
        QTRY_COMPARE(value(lastPage(), "status"), sent);
        QCOMPARE(value(lastPage(), "page"), QStringLiteral("0"));
        QCOMPARE(c->items().count(), rows);
        QCOMPARE(top.count(), 1);
        QCOMPARE(c->selectedStatus(), status < 0 ? std::nullopt : std::optional<int>(status));
        // With the three status tabs shown, -1 gives index 0 and 2 gives index 3.
        QCOMPARE(c->selectedTabIndex(), status + 1);
    }

    // The shortcut names a status that the configuration may have hidden. Such a call must change
    // neither the selection nor the list, or the rows would be filtered by a tab nobody can see.
    void theHomeShortcutSelectsAShownTabOnly()
    {
        AppInfor::instance().updateDisplayConfig({displayEntry("HT/DH", true)});
        OrderViewCtrlImp *c = opened();
        const auto before = pages().size();
        finish(c->changePageAndChangeTab(0)); // no processing tab
        QCOMPARE(pages().size(), before);
        QCOMPARE(c->selectedStatus(), std::nullopt);
        finish(c->changePageAndChangeTab(1));
        QCOMPARE(c->selectedStatus(), std::optional<int>(1));
        QCOMPARE(value(lastPage(), "status"), QStringLiteral("1"));
    }

    void anAnswerForAnOldTabIsDropped()
    {
        // GIVEN a processing bill and a completed one, the completed tab's answer slow
        seed(0);
        const QJsonObject paid = seed(1);
        setKitchen(false);
        OrderViewCtrlImp *c = opened();
        // This answer goes to the next page request, which has to be the one of the completed tab.
        // Its id 777 matches no seeded bill, and its status 1 would show if it replaced the rows.
        server.addScript(Script::on("GET", kPage)
                             .delay(300)
                             .json(J("{'status':true,'count':1,'message':[],'data':[{'id':777,'status':1}]}")));

        // WHEN the completed tab is chosen and, before it answers, the processing one
        c->selectTab(1);
        // Wait until the completed tab's request has arrived, as the second after the first page.
        // Switching sooner could give the slow answer to the processing tab.
        QTRY_COMPARE(pages().size(), 2);
        finish(c->onChangePage(0));
        QCOMPARE(c->items().count(), 1);
        QCOMPARE(c->items().at(0).status, 0);

        // THEN the late answer of the completed tab leaves the processing rows alone
        QTest::qWait(450);
        QCOMPARE(c->items().count(), 1);
        QCOMPARE(c->items().at(0).status, 0);
        QVERIFY(c->items().at(0).id != paid.value("id").toInteger());
        QCOMPARE(c->selectedStatus(), std::optional<int>(0));
    }

    // Refused means a readable answer whose status is false. A refused first page clears the list,
    // while a refused later page leaves the rows already loaded.
    void aRefusedPageEmptiesAFirstPageOnly()
    {
        for (int i = 0; i < 12; ++i)
            seed();
        OrderViewCtrlImp *c = opened();
        QCOMPARE(c->items().count(), 10);
        const QByteArray refused = J("{'status':false,'count':0,'message':[{'code':'E','message':'Lỗi'}],'data':[]}");
        server.addScript(Script::on("GET", kPage).json(refused));
        finish(c->onLoadMore());
        QCOMPARE(c->items().count(), 10); // a load-more keeps what it has
        // The script is added again because the first one was used up by the load-more.
        server.addScript(Script::on("GET", kPage).json(refused));
        finish(c->onRefresh());
        QCOMPARE(c->items().count(), 0);
        QCOMPARE(countShown(QStringLiteral("snackbar")), 0); // no message for a refused list
    }

    // The counterpart of a refused page: an HTTP 500 whose body is not JSON says nothing about the
    // bills, so the rows stay. The refresh indicator must end all the same, or it would spin on.
    void aListWithoutAnswerStaysAsItWas()
    {
        seed();
        OrderViewCtrlImp *c = opened();
        QCOMPARE(c->items().count(), 1);
        server.addScript(Script::on("GET", kPage).status(500).raw("not json", "text/plain"));
        c->setRefreshing(true);
        finish(c->onRefresh());
        QCOMPARE(c->items().count(), 1);
        QVERIFY(!c->isRefreshing());
    }

    void anAcceptedPageRefreshesTheOfflineCopies_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("accepted: the three pulls follow") << false;
        QTest::newRow("refused: no pull") << true;
    }
    void anAcceptedPageRefreshesTheOfflineCopies()
    {
        QFETCH(bool, refused);
        // GIVEN the offline boxes of the session's store open
        LocalStore *store = s->fx->store.get();
        auto hive = std::make_shared<BoxDataHiveImp>([store] { return store; });
        QVERIFY(finish(hive->initHiveOrder()));
        // Registered before the controller opens, because the first page already sets off the
        // pulls and their results need open boxes.
        Registry::instance().put<BoxDataHive>(hive, {}, true);
        if (refused)
            server.addScript(Script::on("GET", kPage).json(J("{'status':false,'count':0,'message':[],'data':[]}")));

        // WHEN the list loads its first page
        OrderViewCtrlImp *c = opened();

        // THEN the copies of products, groups and customers are pulled after an accepted page only
        const QString products = OfflineFromBERepository::productsPath;
        const QString customers = OfflineFromBERepository::customersPath;
        if (refused) {
            // That no pull happens can be checked only by giving one time to start.
            QTest::qWait(100);
            QVERIFY(server.requestsTo(products).isEmpty());
            return;
        }
        // The customers' request is the one waited for, and the other two are then compared at
        // once. This holds as long as customers are pulled last.
        QTRY_COMPARE(server.requestsTo(customers).size(), 1);
        QCOMPARE(server.requestsTo(products).size(), 1);
        QCOMPARE(server.requestsTo(OfflineFromBERepository::groupsPath).size(), 1);
        // The box is read after the pull has ended; a request seen by the server does not mean its
        // rows are stored yet.
        QTRY_VERIFY(!c->offlineDataCtrl().isPulling());
        QVERIFY(!intKeys(*hive->productBox()).isEmpty());
    }

    // ---- offline ----

    void offlineTheIndicatorsOnlyEnd()
    {
        seed();
        OrderViewCtrlImp *c = opened();
        const auto before = pages().size();
        SessionFixture::setNetwork(false);
        // The offline state follows the network change with a delay. Calls made before it is
        // reached could still go to the back-end.
        QTRY_VERIFY(AppConfig::instance().isOffline());
        // Offline, refresh and load-more have nothing to fetch but must still lower their flags.
        // The page must stay 0 too, so that going online again does not skip rows.
        c->setRefreshing(true);
        finish(c->onRefresh());
        QVERIFY(!c->isRefreshing());
        c->setLoadingMore(true);
        finish(c->onLoadMore());
        QVERIFY(!c->isLoadingMore());
        QCOMPARE(c->page, 0);
        // A tab change reads the local store; nothing goes to the back-end.
        finish(c->onChangePage(1));
        QCOMPARE(c->request().status, std::optional<int>(1));
        QCOMPARE(pages().size(), before);
    }

    void offlineTheStartSendsNothing()
    {
        // The network goes off before the controller opens, so here the first load itself is
        // tested; the case above goes offline after it.
        SessionFixture::setNetwork(false);
        QTRY_VERIFY(AppConfig::instance().isOffline());
        OrderViewCtrlImp *c = opened();
        QVERIFY(c->offlineCtrl());
        finish(c->showListOffline());
        QVERIFY(c->isShowListOffline());
        c->setSearchText(QStringLiteral("HD1"));
        finish(c->functionSearch());
        // The keyword is kept in the query although nothing is sent.
        QCOMPARE(c->request().keyword, QStringLiteral("HD1"));
        QVERIFY(pages().isEmpty()); // the rows come from the local store only
    }

    void theOfflineListFlag()
    {
        OrderViewCtrlImp *c = opened();
        QSignalSpy flag(c, &OrderViewCtrlImp::isShowListOfflineChanged);
        const auto before = pages().size();
        finish(c->showListOffline());
        QVERIFY(c->isShowListOffline());
        QCOMPARE(flag.count(), 1);
        QCOMPARE(pages().size(), before + 1); // online it still loads the back-end's page
        // Turning the flag off must signal as well, which makes two signals for the two changes.
        finish(c->showListOffline(false));
        QVERIFY(!c->isShowListOffline());
        QCOMPARE(flag.count(), 2);
    }

    // ---- day count, notifications, a new sale ----

    void theDayCountCountsTheRowsOfOneDay()
    {
        // Two bills of May 7th at different hours and one of the 6th: days are compared, not
        // times. Newest first, rows 0 and 1 are the 7th and row 2 the 6th.
        seed(0, QStringLiteral("2024-05-07 08:00:00"));
        seed(0, QStringLiteral("2024-05-07 21:30:00"));
        seed(1, QStringLiteral("2024-05-06 12:00:00"));
        OrderViewCtrlImp *c = opened();
        QSignalSpy changed(c, &OrderViewCtrlImp::dayCountChanged);
        // quantityAt() returns the count and also stores it as dayCount, so the two calls move it
        // to 2 and then to 1, with one signal for each change.
        QCOMPARE(c->quantityAt(0), 2);
        QCOMPARE(c->dayCount(), 2);
        QCOMPARE(c->quantityAt(2), 1);
        QCOMPARE(c->dayCount(), 1);
        QCOMPARE(changed.count(), 2);
        // A bill without a date belongs to no day and counts 0, instead of being grouped with
        // other undated ones.
        OrderResponse undated;
        QCOMPARE(c->getQuantity(undated), 0);
        QCOMPARE(c->quantityAt(99), 0); // no such row
    }

    void theUnreadCountGoesToTheSession()
    {
        OrderViewCtrlImp *c = opened();
        server.addScript(Script::on("GET", kUnread).json(J("{'status':true,'message':[],'reason':'','data':7}")));
        finish(c->notificationCount());
        QCOMPARE(AppInfor::instance().countNoti(), 7);
        // An accepted answer without a number sets the count to 0. The 7 from the answer before
        // makes this visible; a count left untouched would fail.
        server.addScript(Script::on("GET", kUnread).json(J("{'status':true,'message':[],'reason':''}")));
        finish(c->notificationCount());
        QCOMPARE(AppInfor::instance().countNoti(), 0);
    }

    void aNewSaleOpensTheSellingScreenEmpty()
    {
        OrderViewCtrlImp *c = opened();
        c->newOrder();
        QCOMPARE(Router::instance().currentRoute(), RoutePageOrder::createOrderRoute);
        const QVariant argument = SessionFixture::routeArgument();
        // Checked first because value() on a variant of another type gives a default-made model,
        // whose empty fields could pass the checks below unnoticed.
        QVERIFY(argument.canConvert<ArgumentModel>());
        const auto model = argument.value<ArgumentModel>();
        QVERIFY(!model.item);
        QVERIFY(!model.table);
        QVERIFY(!model.fromTable());
        QVERIFY(!model.isReturn);
        QVERIFY(!model.extraFlag);
    }
};

// Supplies main() with the Qt application object and runs the slots. The moc include after it is
// needed because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestOrderViewCtrl)
#include "tst_orderviewctrl.moc"
