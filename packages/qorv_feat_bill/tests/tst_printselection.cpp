// The tickets printed after a bill was stored: which types a save, a payment or an update asks
// for (the kitchen quantities against those the bill was loaded with), their order, one print
// sheet after the other with half a second between them on the fake clock, and how the screen
// finishes. Printing goes through the print entry's stand-in, whose record the tests read; the
// requests of the reset and the reload go to the in-process stand-in back-end.

#include "createorder/subcontroller/canceldishhanlingctrl.h"
#include "models/listorderproductmb.h"

#include "platform/clock/clock.h"

#include <QCoroTask>

#include "kitchentesthelpers.h"

using namespace qorv;
using namespace qorv::test;

namespace {
using Line = CreateOrderState::Line;

const QDateTime kStart(QDate(2024, 5, 7), QTime(9, 0));

QList<int> intList(const QString &list)
{
    QList<int> out;
    for (const QString &t : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << t.toInt();
    return out;
}

OrderModelMB billOf(qint64 id, const QList<Line> &lines)
{
    OrderModelMB bill = OrderModelMB::withId(id);
    bill.products = lines;
    return bill;
}
} // namespace

class TestPrintSelection : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<CartSession> s;
    std::unique_ptr<FakeClock> clock;

    std::unique_ptr<CreateOrderCtrlImp> controller() { return loggedInController(*s, server); }

    /// Runs the print selection until it ends: after each sheet the fake clock passes its half
    /// second; the requests in between (the cancel step's reload, the reset) run in real time, with
    /// the clock standing still so that none of them times out.
    /// `gapsRun`: the sheets whose gap the test already let pass.
    static bool runToEnd(
        QCoro::Task<> &task, FakeClock &clock, const RecordingPrintEntry &record, qsizetype gapsRun = 0)
    {
        qsizetype seen = gapsRun;
        while (!task.isReady()) {
            if (!QTest::qWaitFor([&] { return task.isReady() || record.calls().size() > seen; }, 5000))
                break;
            if (task.isReady())
                break;
            seen = record.calls().size(); // a sheet closed: its gap runs now
            clock.advance(500);
        }
        return tryVerify([&] { return task.isReady(); }, "the print selection ended");
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startStandIn(server)); }
    void init()
    {
        server.reset();
        clock = std::make_unique<FakeClock>(kStart);
        Clock::setInstance(clock.get());
        s = std::make_unique<CartSession>();
    }
    void cleanup()
    {
        s.reset();
        Clock::setInstance(nullptr);
        clock.reset();
    }

    // ---- which tickets an update prints ----

    void findTypePrints_data()
    {
        QTest::addColumn<bool>("kitchen");
        QTest::addColumn<QString>("old");    // kitchen quantities as loaded
        QTest::addColumn<QString>("now");    // the bill's kitchen lines now, in their order
        QTest::addColumn<QString>("queued"); // in the order they were found
        QTest::addColumn<QString>("sorted");
        QTest::newRow("one raised, one lowered") << true << "101:2,102:3"
                                                 << "101:3,102:1"
                                                 << "2,3"
                                                 << "2,3";
        QTest::newRow("the lowered dish first") << true << "101:2,102:3"
                                                << "102:1,101:3"
                                                << "3,2"
                                                << "2,3";
        QTest::newRow("only lowered") << true << "101:2,102:3"
                                      << "101:2,102:1"
                                      << "3"
                                      << "3";
        QTest::newRow("only raised") << true << "101:2,102:3"
                                     << "101:5,102:3"
                                     << "2"
                                     << "2";
        QTest::newRow("a new dish") << true << "101:2"
                                    << "101:2,103:1"
                                    << "2"
                                    << "2";
        QTest::newRow("a dish left the bill") << true << "101:2,102:3"
                                              << "101:2"
                                              << "3"
                                              << "3";
        QTest::newRow("a dish left, another raised") << true << "101:2,102:3"
                                                     << "101:4"
                                                     << "2,3"
                                                     << "2,3";
        QTest::newRow("nothing changed") << true << "101:2,102:3"
                                         << "102:3,101:2"
                                         << ""
                                         << "";
        QTest::newRow("a fraction less") << true << "101:2.5"
                                         << "101:2"
                                         << "3"
                                         << "3";
        QTest::newRow("kitchen off") << false << "101:2,102:3"
                                     << "101:3,102:1"
                                     << ""
                                     << "";
        QTest::newRow("a bill without lines") << true << "101:2"
                                              << ""
                                              << ""
                                              << "";
    }
    void findTypePrints()
    {
        QFETCH(bool, kitchen);
        QFETCH(QString, old);
        QFETCH(QString, now);
        QFETCH(QString, queued);
        QFETCH(QString, sorted);
        auto c = controller();
        setKitchen(*c, kitchen);
        editSavedBill(*c, old);

        c->findTypePrints(billOf(7, kitchenLines(now)));
        QCOMPARE(c->listTypePrint(), intList(queued));
        c->sortListTypePrints();
        QCOMPARE(c->listTypePrint(), intList(sorted));
    }

    void linesWithoutAProcessingAreaDoNotCount()
    {
        auto c = controller();
        setKitchen(*c, true);
        editSavedBill(*c, QStringLiteral("101:2"));
        QList<Line> lines = kitchenLines(QStringLiteral("101:2,104:5"));
        lines.last()->processingArea.reset(); // a drink served at the counter
        c->findTypePrints(billOf(7, lines));
        QVERIFY(c->listTypePrint().isEmpty());
    }

    void sortingKeepsTheQueueWithoutACancelTicket()
    {
        auto c = controller();
        c->listTypePrint() = {2, 0, 1};
        c->sortListTypePrints();
        QCOMPARE(c->listTypePrint(), QList<int>({2, 0, 1}));
        c->listTypePrint() = {3, 2};
        c->sortListTypePrints();
        QCOMPARE(c->listTypePrint(), QList<int>({2, 3}));
        // A set: a type queued twice is queued once.
        c->addTypePrint(3);
        c->addTypePrint(2);
        QCOMPARE(c->listTypePrint(), QList<int>({2, 3}));
    }

    // ---- the sheets one after the other ----

    void showPreviewPage_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<double>("width");
        QTest::newRow("phone") << QSizeF(390, 844) << 0.0;
        QTest::newRow("desktop") << QSizeF(1280, 800) << (AppConfig::isDesktopPlatform() ? 1.0 / 3.0 : 0.0);
    }
    void showPreviewPage()
    {
        QFETCH(QSizeF, window);
        QFETCH(double, width);
        AppConfig::instance().setViewSize(window);
        auto c = controller();
        auto task = c->showPreviewPage(OrderModelMB::withId(42), 2);
        QVERIFY(task.isReady()); // the stand-in closes its sheet at once
        const RecordingPrintEntry *record = printRecord(*c);
        QVERIFY(record);
        QCOMPARE(record->calls().size(), 1);
        const auto &call = record->calls().first();
        QCOMPARE(call.billId, std::optional<qint64>(42));
        QCOMPARE(call.type, 2);
        QVERIFY(!call.isSample);
        QCOMPARE(call.title, QStringLiteral("order_invoiceDetailTitle"));
        QCOMPARE(call.maxWidthFraction, width);
        QCOMPARE(call.at, kStart);
    }

    // GIVEN an update that raises one dish and lowers another, the lowered one first in the bill
    // WHEN the print selection runs
    // THEN the kitchen ticket prints, then half a second later the cancel ticket, then half a
    // second later the cancel step; the screen closes with the bill id
    void previewsInOrderWithTheirGaps()
    {
        auto c = controller();
        setKitchen(*c, true);
        editSavedBill(*c, QStringLiteral("101:2,102:3"));
        const RecordingPrintEntry *record = printRecord(*c);
        QVERIFY(record);
        QCoro::Task<QVariant> screen = Router::instance().toNamed(QStringLiteral("/createorder"));

        auto task = c->actionPrintOrder(billOf(9, kitchenLines(QStringLiteral("102:1,101:3"))), true);
        QCOMPARE(record->types(), QList<int>({2}));
        QCOMPARE(record->calls().at(0).at, kStart);
        clock->advance(499);
        QCOMPARE(record->types(), QList<int>({2})); // the next sheet waits for the gap
        clock->advance(1);
        QCOMPARE(record->types(), QList<int>({2, 3}));
        QCOMPARE(record->calls().at(1).at, kStart.addMSecs(500));
        QVERIFY(!snackTexts().contains(QStringLiteral("configPrint_cancelSuccessMessageSimple")));
        clock->advance(500);
        // The cancel step reports (no line was cancelled by hand) and reloads.
        QVERIFY(snackTexts().contains(QStringLiteral("configPrint_cancelSuccessMessageSimple")));
        QVERIFY(runToEnd(task, *clock, *record, 2));

        QCOMPARE(record->types(), QList<int>({2, 3}));
        QVERIFY(screen.isReady());
        QCOMPARE(QCoro::waitFor(screen), QVariant(qint64(9)));
        QCOMPARE(snackBars().last(), std::make_pair(QStringLiteral("bills_notifyKitchenSuccess"), QVariant(true)));
        QVERIFY(c->listTypePrint().isEmpty());
    }

    // ---- how the screen finishes ----

    void finishRules_data()
    {
        QTest::addColumn<bool>("update");
        QTest::addColumn<bool>("kitchen");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("fromTable");
        QTest::addColumn<QString>("types");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("reset"); // the cart emptied for the next sale
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QVariant>("closedWith");
        const QString saved = QStringLiteral("Lưu đơn hàng thành công");
        const QString created = QStringLiteral("Tạo đơn hàng thành công");
        const QVariant none;
        QTest::newRow("new, saved, kitchen") << false << true << true << false << "2" << saved << true << false << none;
        QTest::newRow("new, saved") << false << false << true << false << "0" << saved << true << false << none;
        QTest::newRow("new, paid, kitchen")
            << false << true << false << false << "1" << created << true << false << none;
        QTest::newRow("new, paid") << false << false << false << false << "1" << created << true << false << none;
        QTest::newRow("new, saved at a table") << false << true << true << true << "2" << saved << true << true << none;
        QTest::newRow("update adding only") << true << true << true << false << "2"
                                            << "bills_notifyKitchenSuccess" << false << true << QVariant(qint64(5));
    }
    void finishRules()
    {
        QFETCH(bool, update);
        QFETCH(bool, kitchen);
        QFETCH(bool, save);
        QFETCH(bool, fromTable);
        QFETCH(QString, types);
        QFETCH(QString, message);
        QFETCH(bool, reset);
        QFETCH(bool, closes);
        QFETCH(QVariant, closedWith);
        auto c = controller();
        setKitchen(*c, kitchen);
        const Line dish = kitchenLine(101, QStringLiteral("Phở bò"), 1, update ? 1 : 0);
        c->state().listProduct = {dish};
        c->state().listProductOrder = {dish};
        c->setSelectProduct(false);
        if (update)
            editSavedBill(*c, QStringLiteral("101:1"), fromTable);
        else
            c->setModes(false, false, fromTable);
        QCoro::Task<QVariant> screen = Router::instance().toNamed(QStringLiteral("/createorder"));
        QList<Line> lines = {kitchenLine(101, QStringLiteral("Phở bò"), 1)};
        if (update)
            lines.append(kitchenLine(102, QStringLiteral("Nem rán"), 2)); // a dish added

        auto task = c->actionPrintOrder(billOf(5, lines), save);
        QCOMPARE(printRecord(*c)->types(), intList(types));
        // Nothing finishes before the half second after the last sheet.
        QVERIFY(!task.isReady());
        QVERIFY(!snackTexts().contains(message));
        QVERIFY(runToEnd(task, *clock, *printRecord(*c)));

        QCOMPARE(snackBars().last(), std::make_pair(message, QVariant(true)));
        QCOMPARE(c->state().listProductOrder.isEmpty(), reset);
        if (reset && !fromTable) {
            // The first product page again, and the phone back at the product picker.
            QVERIFY(c->isSelectProduct());
            const auto pages = server.requestsTo(QStringLiteral("/api/client/page/product/get-with-paging"));
            QVERIFY(std::any_of(pages.cbegin(), pages.cend(), [](const backend::RecordedRequest &r) {
                return r.queryValue(QStringLiteral("isDefault")) == QLatin1String("false")
                    && r.queryValue(QStringLiteral("page")) == QLatin1String("0");
            }));
        }
        QCOMPARE(screen.isReady(), closes);
        if (closes)
            QCOMPARE(QCoro::waitFor(screen), closedWith);
        QVERIFY(c->listTypePrint().isEmpty());
    }

    // GIVEN a dish cancellation that queued a cancel and a kitchen ticket before it saved
    // WHEN the print selection runs for it
    // THEN it adds nothing of its own, prints the kitchen ticket first and reports the line
    void aDishCancellationPrintsWhatItQueued()
    {
        auto c = controller();
        setKitchen(*c, true);
        editSavedBill(*c, QStringLiteral("101:4,102:1"));
        const Line soup = kitchenLine(101, QStringLiteral("Lẩu thái"), 2, 4);
        soup->canceledQuantity = 2;
        c->addTypePrint(3);
        c->addTypePrint(2);
        // The kitchen quantities would also ask for a cancel ticket only; the queue decides.
        auto task
            = c->actionPrintOrder(billOf(11, {soup, kitchenLine(102, QStringLiteral("Nem"), 1)}), true, true, soup);
        QVERIFY(runToEnd(task, *clock, *printRecord(*c)));
        QCOMPARE(printRecord(*c)->types(), QList<int>({2, 3}));
        QVERIFY(snackTexts().contains(QStringLiteral("Đã huỷ số lượng 2 sản phẩm Lẩu thái")));
        QVERIFY(c->listTypePrint().isEmpty());
    }

    void staleTicketsOfAnUnsavedCancellationDoNotPrint_data()
    {
        QTest::addColumn<bool>("update");
        QTest::addColumn<QString>("types");
        QTest::newRow("a new bill") << false << "2";
        QTest::newRow("an update") << true << "2";
    }
    // GIVEN a dish cancellation whose save did not go through, its cancel ticket left queued
    // WHEN the next save prints
    // THEN only what that save asks for prints
    void staleTicketsOfAnUnsavedCancellationDoNotPrint()
    {
        QFETCH(bool, update);
        QFETCH(QString, types);
        auto c = controller();
        setKitchen(*c, true);
        if (update)
            editSavedBill(*c, QStringLiteral("101:1"));
        c->addTypePrint(3);
        auto task = c->actionPrintOrder(billOf(5, kitchenLines(QStringLiteral("101:2"))), true);
        QVERIFY(runToEnd(task, *clock, *printRecord(*c)));
        QCOMPARE(printRecord(*c)->types(), intList(types));
        QVERIFY(!snackTexts().contains(QStringLiteral("configPrint_cancelSuccessMessageSimple")));
    }

    void anOfflineSaleReloadsFromTheBoxes()
    {
        auto c = controller();
        SessionFixture::setNetwork(false);
        c->state().listProductOrder = {kitchenLine(101, QStringLiteral("Phở bò"), 1)};
        auto task = c->actionPrintOrder(billOf(5, c->state().listProductOrder), true);
        QVERIFY(runToEnd(task, *clock, *printRecord(*c)));
        QCOMPARE(printRecord(*c)->types(), QList<int>({0}));
        QCOMPARE(snackBars().last().first, QStringLiteral("Lưu đơn hàng thành công"));
        QVERIFY(c->isSelectProduct());
        const auto pages = server.requestsTo(QStringLiteral("/api/client/page/product/get-with-paging"));
        QVERIFY(std::none_of(pages.cbegin(), pages.cend(), [](const backend::RecordedRequest &r) {
            return r.queryValue(QStringLiteral("isDefault")) == QLatin1String("false");
        }));
        SessionFixture::setNetwork(true);
    }

    void anUpdateWithoutTheKitchenFinishesAsASave()
    {
        auto c = controller();
        setKitchen(*c, false);
        editSavedBill(*c, QStringLiteral("101:1"));
        auto task = c->actionPrintOrder(billOf(5, kitchenLines(QStringLiteral("101:3"))), true);
        QVERIFY(runToEnd(task, *clock, *printRecord(*c)));
        QVERIFY(printRecord(*c)->types().isEmpty()); // without the kitchen an update prints nothing
        QCOMPARE(snackBars().last().first, QStringLiteral("Lưu đơn hàng thành công"));
    }

    void theScreenClosingMidwayStopsTheSelection()
    {
        auto c = controller();
        setKitchen(*c, true);
        editSavedBill(*c, QStringLiteral("101:2,102:3"));
        auto task = c->actionPrintOrder(billOf(9, kitchenLines(QStringLiteral("101:3,102:1"))), true);
        const std::shared_ptr<PrintEntry> entry = Registry::instance().findShared<PrintEntry>();
        QVERIFY(entry);
        c.reset(); // closed while the first gap runs
        clock->advance(2000);
        QVERIFY(task.isReady());
        QCOMPARE(static_cast<RecordingPrintEntry &>(*entry).types(), QList<int>({2}));
    }

    void aRegisteredEntryIsUsed()
    {
        // The printing package's entry, once registered, takes the tickets.
        auto own = std::make_shared<RecordingPrintEntry>(*clock);
        Registry::instance().put<PrintEntry>(own, {}, true);
        auto c = controller();
        QCOMPARE(&c->printEntry(), own.get());
        auto task = c->showPreviewPage(OrderModelMB::withId(3), 1);
        QVERIFY(task.isReady());
        QCOMPARE(own->types(), QList<int>({1}));
    }
};

QTEST_GUILESS_MAIN(TestPrintSelection)
#include "tst_printselection.moc"
