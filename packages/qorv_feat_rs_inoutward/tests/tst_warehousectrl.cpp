// The document list's controller over the in-process stand-in: the tabs from the "NK" and "XK"
// entries and the permissions, the current month asked for by default (its last day whole), the
// days grouped newest first with their sums and counts, expanding and collapsing, search, a
// chosen period, paging, the answers a newer load overtook dropped, the creation buttons behind
// the permission of the type created, and a tapped document opening its detail.
#include "warehousetesthelpers.h"

#include "script.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace qorv;
using namespace qorv::test;
using namespace qorv::warehouse;
using backend::Script;
using backend::WarehouseEndpoints;

// Lets the data rows of theTabs() carry lists of display entries.
Q_DECLARE_METATYPE(QList<qorv::DisplayConfigModel>)

namespace {
// Flattens the visible rows into text, so a test can compare order, grouping and sums at once. A
// day reads "Hôm nay 150000 (2)", a document is its number after two spaces.
QStringList rowTexts(const WarehouseDayModel &m)
{
    QStringList out;
    for (const WarehouseDayModel::Row &r : m.rows())
        out << (r.isHeader ? QStringLiteral("%1 %2 (%3)").arg(r.dayLabel).arg(r.daySum).arg(r.dayCount)
                           : QStringLiteral("  ") + r.document.no);
    return out;
}
} // namespace

class TestWarehouseCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Declared after the server it uses, so it is destroyed before it.
    std::unique_ptr<WarehouseSession> s;

    /// Receipts of 7 May (two), 6 May and 30 April, an issue of 7 May.
    void seed()
    {
        // The two receipts of 7 May add up to 150,000 and differ in time, which shows the order
        // within a day.
        s->addDocument(1, 1, "2024-05-07T08:15:00", 100000);
        s->addDocument(2, 1, "2024-05-07T10:30:00", 50000);
        // The one document with a partner name, for the search to find.
        s->addDocument(3, 1, "2024-05-06T17:00:00", 20000, {}, QStringLiteral("Đại lý Sữa Minh An"));
        // The only issue; it must stay out of the receipts' sums.
        s->addDocument(4, 2, "2024-05-07T09:00:00", 70000);
        // Late on the month's last day: it is found only if the period runs to the end of that
        // day.
        s->addDocument(5, 1, "2024-05-31T23:30:00", 30000);
        // Half an hour before May begins, so it must not be in the default period.
        s->addDocument(6, 1, "2024-04-30T23:30:00", 99000);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    // Each test gets a new session, while the server object is shared by the whole class.
    void init() { s = std::make_unique<WarehouseSession>(server); }
    void cleanup() { s.reset(); }

    void theTabs_data()
    {
        using E = QList<DisplayConfigModel>;
        QTest::addColumn<E>("entries");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("body");
        QTest::addColumn<bool>("requested");
        // Shorthand for an entry: active or not, position, own name. By default "NK" stands at
        // position 1 and "XK" at 2.
        const auto nk = [](bool a, int p = 1, const QString &n = {}) { return WarehouseSession::entry("NK", a, p, n); };
        const auto xk = [](bool a, int p = 2, const QString &n = {}) { return WarehouseSession::entry("XK", a, p, n); };
        // Without names of their own the tabs take the default titles, and the first tab sets the
        // type asked for.
        QTest::newRow("both, both allowed") << E{nk(true), xk(true)} << QStringList{"2202", "2302"}
                                            << QStringList{"Nhập kho", "Xuất kho"} << 1 << true << true;
        // Positions 5 and 1 put the issues first, so the list opens with type 2.
        QTest::newRow("ordered by position, own names")
            << E{nk(true, 5, "Phiếu nhập"), xk(true, 1, "Phiếu xuất")} << QStringList{"2202", "2302"}
            << QStringList{"Phiếu xuất", "Phiếu nhập"} << 2 << true << true;
        // Without the code "2202" the receipts tab is gone although its entry is active.
        QTest::newRow("receipts refused: only the issues")
            << E{nk(true), xk(true)} << QStringList{"2302"} << QStringList{"Xuất kho"} << 2 << true << true;
        // The active "NK" entry is enough for the body to show, but no tab is left to load, so the
        // type stays 1 and no request goes out.
        QTest::newRow("XK absent, receipts refused: no tab, nothing asked")
            << E{nk(true)} << QStringList{"2302"} << QStringList{} << 1 << true << false;
        // The permissions do not help here: with no active entry there is neither a body nor a
        // request.
        QTest::newRow("both inactive: no body")
            << E{nk(false), xk(false)} << QStringList{"2202", "2302"} << QStringList{} << 1 << false << false;
        QTest::newRow("both absent: no body")
            << E{} << QStringList{"2202", "2302"} << QStringList{} << 1 << false << false;
    }
    void theTabs()
    {
        QFETCH(QList<DisplayConfigModel>, entries);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, titles);
        QFETCH(int, type);
        QFETCH(bool, body);
        QFETCH(bool, requested);
        // The entries and permissions are set at login, before the list is opened and builds its
        // tabs.
        s->login(WarehouseSession::kPhone, entries, codes);
        WarehouseCtrl *c = s->openList();
        QStringList shown;
        for (const WarehouseFilterModel &t : c->listFilter())
            shown << t.title;
        QCOMPARE(shown, titles);
        QCOMPARE(c->documentType(), type);
        QCOMPARE(c->showBody(), body);
        QCOMPARE(s->listRequests() > 0, requested);
        // The type on the wire is checked as well, not just the controller's own value.
        if (requested)
            QCOMPARE(s->lastListQuery().queryItemValue("type"), QString::number(type));
    }

    void theCurrentMonthIsAskedByDefault()
    {
        // GIVEN the clock on 7 May 2024, WHEN the list opens, THEN it asks for the whole of May:
        // its last day up to 23:59.
        s->login();
        WarehouseCtrl *c = s->openList();
        const QUrlQuery q = s->lastListQuery();
        // Decoded in full, because the space and the colon may be percent-encoded in the query.
        QCOMPARE(q.queryItemValue("fromDate", QUrl::FullyDecoded), QStringLiteral("2024-05-01 00:00"));
        QCOMPARE(q.queryItemValue("toDate", QUrl::FullyDecoded), QStringLiteral("2024-05-31 23:59"));
        QCOMPARE(q.queryItemValue("comId"), QStringLiteral("101"));
        // Pages count from 0.
        QCOMPARE(q.queryItemValue("page"), QStringLiteral("0"));
        // No search has been made, so the keyword is empty.
        QCOMPARE(q.queryItemValue("keyword"), QString());
        QCOMPARE(c->periodTitle(), QStringLiteral("Tháng này"));
    }

    void theDaysAreGroupedWithTheirSums()
    {
        seed();
        s->login();
        WarehouseCtrl *c = s->openList();
        // Watches the model from here on and fails the test if a later change, such as expanding a
        // day, breaks the rules of item models.
        QAbstractItemModelTester tester(c->rowsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Newest day first; days start collapsed; a receipt of 31 May 23:30 belongs to May.
        QCOMPARE(rowTexts(*c->rowsModel()),
            (QStringList{"31/05/2024 30000 (1)", "Hôm nay 150000 (2)", "Hôm qua 20000 (1)"}));
        QCOMPARE(c->headerTitle(), QStringLiteral("NHẬP KHO"));
        // 30,000 + 150,000 + 20,000 from the three days; the issue and the April receipt are not
        // in it.
        QCOMPARE(c->headerAmount(), QStringLiteral("200,000 ₫"));
        // Row 1 is today, because 31 May stands above it.
        const QModelIndex today = c->rowsModel()->index(1);
        QCOMPARE(today.data(WarehouseDayModel::DaySumRole).toString(), QStringLiteral("150,000 ₫"));
        QVERIFY(today.data(WarehouseDayModel::IsReceiptRole).toBool());

        // Expanding today shows its documents, newest first; a second tap collapses it.
        QSignalSpy inserted(c->rowsModel(), &QAbstractItemModel::rowsInserted);
        c->tapDay(1);
        QCOMPARE(rowTexts(*c->rowsModel()),
            (QStringList{
                "31/05/2024 30000 (1)", "Hôm nay 150000 (2)", "  NK000002", "  NK000001", "Hôm qua 20000 (1)"}));
        // One signal for both documents: they are inserted as one range, not row by row.
        QCOMPARE(inserted.count(), 1);
        // The 10:30 receipt stands above the 08:15 one.
        QCOMPARE(c->rowsModel()->index(2).data(WarehouseDayModel::TimeRole).toString(), QStringLiteral("10:30"));
        QCOMPARE(c->rowsModel()->index(2).data(WarehouseDayModel::AmountRole).toString(), QStringLiteral("50,000 ₫"));
        // The same row number still means today, since a day's documents open below its header.
        c->tapDay(1);
        QCOMPARE(c->rowsModel()->rowCount(), 3);
        QVERIFY(c->expandedDays().isEmpty());

        // The issues tab: its own days and total.
        c->onTapTab(1);
        // The tab sends a new request, so the rows are read only after its answer.
        s->waitIdle();
        QCOMPARE(c->documentType(), 2);
        QCOMPARE(rowTexts(*c->rowsModel()), (QStringList{"Hôm nay 70000 (1)"}));
        QCOMPARE(c->headerTitle(), QStringLiteral("XUẤT KHO"));
        QCOMPARE(c->headerAmount(), QStringLiteral("70,000 ₫"));
    }

    void aSearchShowsEveryDaysDocuments()
    {
        seed();
        s->login();
        WarehouseCtrl *c = s->openList();
        // This choice has to survive the search, as the end of the test checks.
        c->tapDay(1); // today expanded before the search
        c->onSearch(QStringLiteral("  minh an "));
        s->waitIdle();
        // The spaces around the typed text are not sent.
        QCOMPARE(s->lastListQuery().queryItemValue("keyword", QUrl::FullyDecoded), QStringLiteral("minh an"));
        QVERIFY(c->searchActive());
        // The match lies in a day that was never tapped, yet its document shows: a search displays
        // every day opened.
        QCOMPARE(rowTexts(*c->rowsModel()), (QStringList{"Hôm qua 20000 (1)", "  NK000003"}));
        // During a search a tap only takes a day out of the expanded ones, never adds one.
        c->tapDay(0);
        QVERIFY(!c->expandedDays().contains("2024-05-06"));
        // Today is not among the results, but it stays in the expanded set.
        QVERIFY(c->expandedDays().contains("2024-05-07"));
        c->onSearch(QString());
        s->waitIdle();
        QVERIFY(!c->searchActive());
        // Skips the row of 31 May and compares the next three: today is open again without another
        // tap.
        QCOMPARE(rowTexts(*c->rowsModel()).mid(1, 3), (QStringList{"Hôm nay 150000 (2)", "  NK000002", "  NK000001"}));
    }

    void aChosenPeriodIsAsked()
    {
        seed();
        s->login();
        WarehouseCtrl *c = s->openList();
        // takeFilterAnswer() is called on the implementation, so the sheet itself need not be
        // opened.
        auto *imp = static_cast<WarehouseCtrlImp *>(c);
        // The sheet's answer: the preset of today.
        imp->takeFilterAnswer(QVariantMap{{DateFilterManager::kResultKey,
            QVariant::fromValue(DateFilterModel(QStringLiteral("Hôm nay"), "07/05/2024", "07/05/2024"))}});
        s->waitIdle();
        QCOMPARE(s->lastListQuery().queryItemValue("fromDate", QUrl::FullyDecoded), QStringLiteral("2024-05-07 00:00"));
        // A period of one day also runs to 23:59, so its documents are found.
        QCOMPARE(s->lastListQuery().queryItemValue("toDate", QUrl::FullyDecoded), QStringLiteral("2024-05-07 23:59"));
        QCOMPARE(c->periodTitle(), QStringLiteral("Hôm nay"));
        QCOMPARE(rowTexts(*c->rowsModel()), (QStringList{"Hôm nay 150000 (2)"}));
        // The header follows the chosen period: 100,000 + 50,000.
        QCOMPARE(c->headerAmount(), QStringLiteral("150,000 ₫"));
        // "reset" goes back to this month; an empty answer changes nothing.
        const int before = s->listRequests();
        imp->takeFilterAnswer(QVariant());
        QCOMPARE(s->listRequests(), before);
        imp->takeFilterAnswer(QVariantMap{{DateFilterManager::kResultKey, DateFilterManager::kReset}});
        // The reset sends a request of its own, and the query below is read from it.
        s->waitIdle();
        QCOMPARE(c->periodTitle(), QStringLiteral("Tháng này"));
        QCOMPARE(s->lastListQuery().queryItemValue("fromDate", QUrl::FullyDecoded), QStringLiteral("2024-05-01 00:00"));
        QCOMPARE(s->lastListQuery().queryItemValue("toDate", QUrl::FullyDecoded), QStringLiteral("2024-05-31 23:59"));
    }

    void pagingAppendsAndKeepsTheHeader()
    {
        // Spreads the documents over 1 to 7 May: i = 6 gives day 7, i = 7 gives day 1. The day
        // stays a single digit, as the "0%1" pattern needs.
        for (int i = 1; i <= 12; ++i)
            s->addDocument(i, 1, QStringLiteral("2024-05-0%1T08:00:00").arg(1 + i % 7), 1000);
        s->login();
        WarehouseCtrl *c = s->openList();
        // The first page holds 10 of the 12 documents.
        QCOMPARE(c->items().size(), 10);
        // The total covers all 12 documents at 1,000 each, not just the 10 loaded.
        QCOMPARE(c->headerAmount(), QStringLiteral("12,000 ₫"));
        // A later page with other totals leaves the header as the first page set it.
        server.addScript(
            Script::on("GET", WarehouseEndpoints::listPath)
                .json(QJsonObject{{"status", true},
                    {"data",
                        QJsonObject{{"inWardAmount", 1},
                            {"inOutWardList",
                                QJsonArray{QJsonObject{{"id", 99}, {"type", 1}, {"date", "2024-05-02T08:00:00"},
                                               {"no", "NK000099"}, {"productTypes", 1}, {"quantity", 1},
                                               {"totalAmount", 5}, {"businessTypeCode", "N5"}},
                                    // An entry without a type is not listed.
                                    QJsonObject{{"id", 98}, {"date", "2024-05-02T08:00:00"}, {"no", "NK000098"},
                                        {"productTypes", 1}, {"quantity", 1}, {"totalAmount", 5},
                                        {"businessTypeCode", "N5"}}}}}}}));
        // Takes the scripted answer, which claims a total of 1 and lists two entries.
        c->onLoadMore();
        s->waitIdle();
        QCOMPARE(s->lastListQuery().queryItemValue("page"), QStringLiteral("1"));
        // 10 + 1: the entry with a type is appended, the other is left out.
        QCOMPARE(c->items().size(), 11);
        QCOMPARE(c->items().last().no, QStringLiteral("NK000099"));
        QCOMPARE(c->headerAmount(), QStringLiteral("12,000 ₫"));
    }

    void anOvertakenAnswerIsDropped()
    {
        seed();
        s->login();
        WarehouseCtrl *c = s->openList();
        // The receipts' answer comes late; the issues tab chosen meanwhile keeps its own list.
        server.addScript(Script::on("GET", WarehouseEndpoints::listPath).delay(600));
        c->onRefresh();
        // Lets the refresh send its request first, so that the delay falls on the receipts and not
        // on the issues.
        QTest::qWait(50);
        c->onTapTab(1);
        // The opening, the refresh and the tab make three requests.
        QTRY_COMPARE(s->listRequests(), 3);
        // Longer than the delay of 600 ms, so the late answer has had time to arrive and do harm.
        QTest::qWait(900);
        QCOMPARE(c->documentType(), 2);
        // The receipts' days would stand here if the late answer had been applied.
        QCOMPARE(rowTexts(*c->rowsModel()), (QStringList{"Hôm nay 70000 (1)"}));
        QCOMPARE(c->headerAmount(), QStringLiteral("70,000 ₫"));
    }

    void aRefusedOrEmptyAnswerKeepsTheList()
    {
        seed();
        s->login();
        WarehouseCtrl *c = s->openList();
        // Kept for comparison: the refusal must change neither the days nor their sums.
        const QStringList before = rowTexts(*c->rowsModel());
        server.addScript(
            Script::on("GET", WarehouseEndpoints::listPath).json(QJsonObject{{"status", false}, {"reason", "x"}}));
        c->onRefresh();
        s->waitIdle();
        QCOMPARE(rowTexts(*c->rowsModel()), before);
    }

    void creatingAsksThePermissionOfTheTypeCreated_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("receipt");
        QTest::addColumn<bool>("opened");
        QTest::newRow("receipt allowed") << QStringList{"2202", "2302"} << true << true;
        // Having the other type's permission does not help: "2302" alone does not open a receipt.
        QTest::newRow("receipt refused, issues allowed") << QStringList{"2302"} << true << false;
        // The mirrored case, with "2202" alone and an issue.
        QTest::newRow("issue refused, receipts allowed") << QStringList{"2202"} << false << false;
        QTest::newRow("issue allowed") << QStringList{"2202", "2302"} << false << true;
    }
    void creatingAsksThePermissionOfTheTypeCreated()
    {
        QFETCH(QStringList, codes);
        QFETCH(bool, receipt);
        QFETCH(bool, opened);
        s->login(WarehouseSession::kPhone, WarehouseSession::bothEntries(), codes);
        WarehouseCtrl *c = s->openList();
        // Both actions lead to the same route; what differs is the flag in the arguments checked
        // below.
        receipt ? c->onImport() : c->onExport();
        QCOMPARE(Router::instance().currentRoute() == QLatin1String("/selectProductImportWarehouse"), opened);
        if (opened) {
            const auto args = Router::instance().top()->arguments().value<WarehouseArguments>();
            QCOMPARE(args.isImportGoods, receipt);
            // A new document has no id and no lines yet.
            QVERIFY(!args.idWard);
            QVERIFY(args.inOutWardList.isEmpty());
        } else {
            // The refusal shows this one message and nothing else.
            QCOMPARE(dialogs(), (QStringList{"Bạn không có quyền truy cập chức năng này"}));
        }
    }

    void offlineCreationShowsTheNoInternetDialog()
    {
        s->login();
        WarehouseCtrl *c = s->openList();
        // Set after the list has opened, so only the creation meets the offline state.
        AppConfig::instance().setIsOffline(true);
        c->onImport();
        // Put back before the checks: a failing QVERIFY leaves the function at once and would keep
        // the shared setting offline for the tests after it.
        AppConfig::instance().setIsOffline(false);
        QVERIFY(Router::instance().currentRoute() != QLatin1String("/selectProductImportWarehouse"));
        QCOMPARE(countShown("dialog"), 1);
    }

    void aTappedDocumentOpensItsDetail()
    {
        seed();
        s->login(WarehouseSession::kPhone);
        WarehouseCtrl *c = s->openList();
        // Opens today, which puts document 2 on row 2 and document 1 on row 3.
        c->tapDay(1);
        c->tapDocument(2);
        QCOMPARE(Router::instance().currentRoute(), QStringLiteral("/warehouse_detail"));
        const auto args = DetailWarehouseArguments::fromVariant(Router::instance().top()->arguments());
        // Checked first, because the lines below read through the optional.
        QVERIFY(args);
        QCOMPARE(args->id, 2);
        QCOMPARE(args->businessTypeCode, QStringLiteral("N5"));
        // The choice is remembered even though no row is highlighted.
        QCOMPARE(c->chosenId(), 2);
        // On a phone nothing stays highlighted; the list reloads when the detail closes.
        QCOMPARE(c->highlightedId(), 0);
        // Counted before going back, so a request from the opening cannot pass for the reload.
        const int before = s->listRequests();
        Router::instance().back();
        QTRY_VERIFY(s->listRequests() > before);
    }

    void onATabletTheDetailPaneShowsTheTappedDocument()
    {
        seed();
        s->login(WarehouseSession::kTablet);
        WarehouseCtrl *c = s->openList();
        auto *detail = qobject_cast<WarehouseDetailCtrl *>(c->detailController());
        QVERIFY(detail);
        // The pane exists from the start but is empty until a document is tapped.
        QVERIFY(!detail->hasDocument());
        c->tapDay(1);
        // Row 3 is the older of today's receipts, document 1.
        c->tapDocument(3);
        // The detail is loaded from the server, so the pane fills some time after the tap.
        QTRY_VERIFY(detail->hasDocument());
        QCOMPARE(detail->documentId(), 1);
        QCOMPARE(detail->number(), QStringLiteral("NK000001"));
        QCOMPARE(c->highlightedId(), 1);
        QVERIFY(c->rowsModel()->index(3).data(WarehouseDayModel::HighlightedRole).toBool());
        // The neighbouring row shows that the highlight is on the tapped document alone.
        QVERIFY(!c->rowsModel()->index(2).data(WarehouseDayModel::HighlightedRole).toBool());
        // The pane replaces the detail page, so the route must not change to it.
        QCOMPARE(Router::instance().currentRoute() == QLatin1String("/warehouse_detail"), false);
    }
};

QTEST_MAIN(TestWarehouseCtrl)
#include "tst_warehousectrl.moc"
