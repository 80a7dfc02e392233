// The home dashboard over the in-process stand-in, from the café's stored bills: the cards of a
// phone and of a wide window, their figures (driven through the dashboard and through its QML
// view), the remembered order after a drag and a restart, the doughnut's shares as shown, the
// create-order and reload hand-overs with the home screen, and where the cards lead behind the
// report permission. No QML warning is allowed.
#include "dashboard/chartnav.h"
#include "dashboard/homechartdashboard.h"

#include "chart/reportcharts.h"

#include "platform/prefs/prefs.h"
#include "session/appbox/sessionkeys.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

#include "pagesuite.h"
#include "tryverify.h"
#include "uibusreader.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ReportPlugin)

using namespace qorv;
using namespace qorv::test;
using namespace qorv::report;

/// The home screen's side of the dashboard, as its chart callback behaves: the create-order
/// action, and the reload the dashboard hands over.
class FakeChartCallback : public QObject
{
    Q_OBJECT

public:
    int createOrders = 0;
    QPointer<QObject> area;

    Q_INVOKABLE void createOrder() { ++createOrders; }
    Q_INVOKABLE void handOverReload(QObject *chartArea) { area = chartArea; }
};

namespace {
const QString kWidget = QStringLiteral("qrc:/Qorv/Report/qml/report/dashboard/HomeChartWidget.qml");
const QString kPieCard = QStringLiteral("qrc:/Qorv/Report/qml/report/dashboard/HomePieChartWrapper.qml");
const QString kBillCard = QStringLiteral("qrc:/Qorv/Report/qml/report/dashboard/HomeBillChart.qml");
const QString kBills = QStringLiteral("/api/client/page/home/bill-common-stats");
const QString kRevenue = QStringLiteral("/api/client/page/home/revenue-common-stats");
const QString kInvoices = QStringLiteral("/api/client/page/home/invoice-common-stats");

/// A bill of the café made today (the fake clock's 7 May 2024) at `time`.
QJsonObject bill(int status, double total, const QString &time)
{
    return {{"status", status}, {"totalAmount", total}, {"billDate", QStringLiteral("2024-05-07 ") + time}};
}

/// Drags `item` by `dy` with the mouse, in steps, as a hand would.
void drag(QQuickWindow *window, QQuickItem *item, qreal dy)
{
    const QPoint start = item->mapToScene(QPointF(item->width() / 2, 8)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    const int steps = 16;
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(window, start + QPoint(0, int(dy * i / steps)), 10);
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(0, int(dy)), 10);
    QTest::qWait(30);
}
} // namespace

class TestHomeChartDashboard : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<StoreTestSession> s;
    std::unique_ptr<PageHarness> ui;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Prefs> prefs;

    /// The café's owner logged in with `codes`; the café sold two bills today and has a third
    /// still in progress.
    void cafeWithBills(const QStringList &codes = {QStringLiteral("2701"), QStringLiteral("0802")})
    {
        s->enterStore(101, QStringLiteral("minhkhoa"));
        if (QTest::currentTestFailed())
            return;
        StoreTestSession::grant(codes);
        server.seedBill(101, bill(1, 1500000, QStringLiteral("09:15:00")));
        server.seedBill(101, bill(1, 1000000, QStringLiteral("10:40:00")));
        server.seedBill(101, bill(0, 320000, QStringLiteral("11:05:00")));
        server.clearRequests();
    }
    /// The dashboard of a phone (or a wide window), its three cards loaded.
    std::unique_ptr<HomeChartDashboard> dashboard(bool tablet)
    {
        auto d = std::make_unique<HomeChartDashboard>(Services::process(), *prefs, tablet);
        tryVerify(
            [&] { return !d->flatChart()->isLoading() && !d->lineChart()->isLoading() && !d->pieChart()->isLoading(); },
            "the three cards loaded");
        return d;
    }
    [[nodiscard]] static double valueAt(const QVariantList &list, int i)
    {
        return i < list.size() ? list.at(i).toMap().value(QStringLiteral("yValue")).toDouble() : -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(startPageCase(ui, &server));
    }
    void init()
    {
        s = std::make_unique<StoreTestSession>(
            server, StoreTestSession::Time::FakeClock, QStringList{"/report", "/invoices"});
        dir = std::make_unique<QTemporaryDir>();
        prefs = std::make_unique<Prefs>(dir->path() + QStringLiteral("/prefs.dat"));
        beginPageTest(*ui);
    }
    void cleanup()
    {
        endPageTest(*ui);
        prefs.reset();
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    void cardsOfANewDashboard_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QList<int>>("cards");
        QTest::newRow("phone: finance, orders, invoices") << false << QList<int>{2, 1, 3};
        QTest::newRow("wide: orders, then finance and invoices") << true << QList<int>{1, 2};
    }
    void cardsOfANewDashboard()
    {
        QFETCH(bool, tablet);
        QFETCH(QList<int>, cards);
        cafeWithBills();
        auto d = dashboard(tablet);
        QAbstractItemModelTester tester(d->charts(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(d->charts()->identities(), cards);
        // Nothing is written until a card is moved.
        QVERIFY(!prefs->contains(QString::fromLatin1(ChartOrderManagement::PrefsKey)));
        // The figures of today's stored bills: three orders, one in progress; 2.5 million revenue.
        QCOMPARE(valueAt(d->flatChart()->dataVariant(), 0), 3.0);
        QCOMPARE(valueAt(d->flatChart()->dataVariant(), 1), 1.0);
        QCOMPARE(valueAt(d->lineChart()->summariesVariant(), 0), 2500000.0);
        QCOMPARE(d->pieChart()->invoiceTotal(), QStringLiteral("0"));
    }

    void aDraggedOrderComesBackAfterARestart()
    {
        cafeWithBills();
        {
            // GIVEN a phone dashboard WHEN the invoice card is dropped above the finance card
            auto d = dashboard(false);
            QAbstractItemModelTester tester(d->charts(), QAbstractItemModelTester::FailureReportingMode::QtTest);
            d->reorder(2, 0);
            QCOMPARE(d->charts()->identities(), (QList<int>{3, 2, 1}));
        }
        // THEN the three cards are stored in their new order
        ChartOrderManagement stored(*prefs);
        QCOMPARE(stored.stored().size(), 3);
        QCOMPARE(stored.stored().first().first, QStringLiteral("key_pie_chart"));
        // WHEN the next run builds the dashboard from the same file
        prefs = std::make_unique<Prefs>(dir->path() + QStringLiteral("/prefs.dat"));
        auto again = dashboard(false);
        // THEN the cards keep that order and the stored order holds the six chart keys
        QCOMPARE(again->charts()->identities(), (QList<int>{3, 2, 1}));
        QCOMPARE(ChartOrderManagement(*prefs).stored().size(), 6);
        // AND a wide window shows the row of finance and invoices first (no invoice card of its own)
        auto wide = dashboard(true);
        QCOMPARE(wide->charts()->identities(), (QList<int>{2, 1}));
    }

    void theHomeReloadRunsTheThreeCardsAgain()
    {
        cafeWithBills();
        auto d = dashboard(false);
        server.clearRequests();
        // A bill made from the home screen, then the home screen's reload.
        server.seedBill(101, bill(1, 500000, QStringLiteral("11:30:00")));
        d->refresh();
        // One after another: finance, orders, invoices.
        QTRY_COMPARE(server.requestsTo(kInvoices).size(), 1);
        QCOMPARE(server.requestsTo(kBills).size(), 1);
        QCOMPARE(server.requestsTo(kRevenue).size(), 1);
        QCOMPARE(valueAt(d->flatChart()->dataVariant(), 0), 4.0);
        QCOMPARE(valueAt(d->lineChart()->summariesVariant(), 0), 3000000.0);
    }

    void aLogoutStopsTheHomeReload()
    {
        cafeWithBills();
        auto d = dashboard(false);
        // The revenue answer is slow; the reload waits for it before the orders and invoices.
        server.addScript(backend::Script::on("GET", kRevenue).delay(400));
        server.clearRequests();
        d->refresh();
        QTRY_COMPARE(server.requestsTo(kRevenue).size(), 1);
        // WHEN the user logs out meanwhile (the session's store goes)
        s->fx->box->remove(SessionKeys::lastCompany);
        QTest::qWait(800);
        // THEN the reload asks for nothing more, and the revenue load still running was dropped
        QCOMPARE(server.requestsTo(kBills).size(), 0);
        QCOMPARE(server.requestsTo(kInvoices).size(), 0);
        QVERIFY(!d->lineChart()->isLoading());
    }

    void theDashboardOnScreen_data() { addPhoneAndDesktopRows(); }
    void theDashboardOnScreen()
    {
        QFETCH(QSize, size);
        cafeWithBills();
        FakeChartCallback callback;
        QQuickItem *widget
            = ui->open(kWidget, {{QStringLiteral("chartCallback"), QVariant::fromValue<QObject *>(&callback)}}, size);
        QVERIFY(widget);
        QVERIFY(ui->drawn());
        QTRY_COMPARE(ui->text(QStringLiteral("homeBillChart_total")), QStringLiteral("3"));
        QTRY_COMPARE(ui->text(QStringLiteral("homeLineChart_summary_0_value")), QStringLiteral("2.5Tr"));
        QCOMPARE(ui->text(QStringLiteral("homeLineChart_summary_1_value")), QStringLiteral("2.5Tr"));
        QTRY_COMPARE(ui->text(QStringLiteral("homePieChart_total")), QStringLiteral("0"));
        // The header is the only period button on the dashboard: today's.
        QCOMPARE(ui->text(QStringLiteral("homeChartFilter_period_text")), QStringLiteral("HÔM NAY"));
        QVERIFY(!ui->isShown(QStringLiteral("homeBillChart_title_period")));
        QVERIFY(!ui->isShown(QStringLiteral("homeLineChart_chart")));
        // The home screen got the dashboard's reload; "Tạo đơn hàng" goes through its callback.
        QCOMPARE(callback.area.data(), widget);
        QVERIFY(ui->tap(QStringLiteral("homeBillChart_createBill")));
        QCOMPARE(callback.createOrders, 1);
        server.clearRequests();
        QVERIFY(QMetaObject::invokeMethod(callback.area, "reload"));
        QTRY_COMPARE(server.requestsTo(kBills).size(), 1);
        // A tap on a card's title opens the report page.
        const int depth = Router::instance().depth();
        QVERIFY(QMetaObject::invokeMethod(ui->item(QStringLiteral("homeBillChart_title")), "tap"));
        QTRY_COMPARE(Router::instance().depth(), depth + 1);
        QCOMPARE(Router::instance().top()->property("name").toString(), QStringLiteral("/report"));
        QVERIFY(Router::instance().back());
        // A tap on a figure shows its full amount.
        QVERIFY(ui->click(QStringLiteral("homeLineChart_summary_0_tap")));
        QTRY_VERIFY(ui->item(QStringLiteral("homeLineChart_summary_0"))->property("tooltipShown").toBool());
        QCOMPARE(ui->item(QStringLiteral("homeLineChart_summary_0"))->property("fullText").toString(),
            QStringLiteral("2,500,000  ₫"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void aTapOnATitleOpensTheReportPage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("the header's link") << "homeChartFilter_tap";
        QTest::newRow("the orders card") << "homeBillChart_title_tap";
        QTest::newRow("the finance card") << "homeLineChart_title_tap";
        QTest::newRow("the invoice card") << "homePieChart_title_tap";
    }
    void aTapOnATitleOpensTheReportPage()
    {
        QFETCH(QString, name);
        cafeWithBills();
        FakeChartCallback callback;
        QVERIFY(
            ui->open(kWidget, {{QStringLiteral("chartCallback"), QVariant::fromValue<QObject *>(&callback)}}, kPhone));
        QVERIFY(ui->drawn());
        QTRY_COMPARE(ui->text(QStringLiteral("homeBillChart_total")), QStringLiteral("3"));
        const int depth = Router::instance().depth();
        QVERIFY(ui->tap(name));
        QTRY_COMPARE(Router::instance().depth(), depth + 1);
        QCOMPARE(Router::instance().top()->property("name").toString(), QStringLiteral("/report"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void aCardDraggedOnScreenIsRemembered()
    {
        cafeWithBills();
        FakeChartCallback callback;
        QVERIFY(
            ui->open(kWidget, {{QStringLiteral("chartCallback"), QVariant::fromValue<QObject *>(&callback)}}, kPhone));
        QVERIFY(ui->drawn());
        QTRY_COMPARE(ui->text(QStringLiteral("homeBillChart_total")), QStringLiteral("3"));
        // The finance card (first) is dragged below the invoice card (last).
        QQuickItem *finance = ui->item(QStringLiteral("homeChartWidget_card_2"));
        QQuickItem *invoice = ui->item(QStringLiteral("homeChartWidget_card_3"));
        QVERIFY(finance && invoice);
        drag(ui->window, finance, invoice->y() + invoice->height() - finance->y() - 4);
        auto *d = qobject_cast<HomeChartDashboard *>(ui->page()->property("dashboard").value<QObject *>());
        QVERIFY(d);
        QTRY_COMPARE(d->charts()->identities(), (QList<int>{1, 3, 2}));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theDoughnutShowsEachStatesShare_data()
    {
        QTest::addColumn<QJsonObject>("counts");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("total");
        QTest::newRow("one of three each")
            << QJsonObject{{"newCount", 1}, {"processingCount", 1}, {"doneCount", 1}, {"allCount", 3}}
            << QStringList{"33.33%", "33.33%", "33.33%"} << "3";
        // The back-end's total is the denominator: the shares need not add up to 100.00%.
        QTest::newRow("of the back-end's total")
            << QJsonObject{{"newCount", 1}, {"processingCount", 2}, {"doneCount", 4}, {"allCount", 8}}
            << QStringList{"12.50%", "25.00%", "50.00%"} << "8";
        QTest::newRow("no invoices: no labels")
            << QJsonObject{{"newCount", 0}, {"processingCount", 0}, {"doneCount", 0}, {"allCount", 0}}
            << QStringList{"", "", ""} << "0";
    }
    void theDoughnutShowsEachStatesShare()
    {
        QFETCH(QJsonObject, counts);
        QFETCH(QStringList, labels);
        QFETCH(QString, total);
        cafeWithBills();
        QJsonObject data{{"comId", 101}, {"fromDate", "2024-05-07"}, {"toDate", "2024-05-07"},
            {"createTime", "2024-05-07 12:00:00"}};
        for (auto it = counts.begin(); it != counts.end(); ++it)
            data.insert(it.key(), it.value());
        server.addScript(
            backend::Script::on("GET", kInvoices)
                .json(QJsonObject{{"status", true}, {"message", QJsonArray{}}, {"reason", ""}, {"data", data}})
                .always());
        QVERIFY(ui->open(kPieCard, {{QStringLiteral("simple"), false}}, kPhone));
        QVERIFY(ui->drawn());
        QObject *pie = ReportCharts(Services::process()).pieChart();
        QVERIFY(QMetaObject::invokeMethod(pie, "reload"));
        QTRY_COMPARE(ui->text(QStringLiteral("homePieChartView_total")), total);
        QQuickItem *chart = ui->item(QStringLiteral("homePieChart_chart"));
        QVERIFY(chart);
        QObject *series = chart->property("series").value<QObject *>();
        QVERIFY(series);
        QTRY_COMPARE(series->property("count").toInt(), 3);
        // What the slices show: each one's label when it is drawn.
        QVariant shown;
        QVERIFY(QMetaObject::invokeMethod(chart, "shownLabels", Q_RETURN_ARG(QVariant, shown)));
        QCOMPARE(chart->property("labels").toStringList(), labels);
        QCOMPARE(shown.toStringList(), labels);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theCardsLeadOnlyWhereTheUserMay_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("refused");
        QTest::newRow("report granted") << QStringList{"2701"} << "/report" << false;
        QTest::newRow("report refused") << QStringList{"0802"} << "/report" << true;
        QTest::newRow("invoices granted") << QStringList{"0802"} << "/invoices" << false;
        QTest::newRow("invoices refused") << QStringList{"2701"} << "/invoices" << true;
    }
    void theCardsLeadOnlyWhereTheUserMay()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, route);
        QFETCH(bool, refused);
        cafeWithBills(codes);
        const QString before = Router::instance().currentRoute();
        ChartNav nav(Services::process(), *prefs);
        if (route == QLatin1String("/report"))
            nav.navToReportPage();
        else
            nav.openInvoices();
        if (refused) {
            QTest::qWait(50);
            QCOMPARE(Router::instance().currentRoute(), before);
            QVERIFY(
                dialogs().join(QLatin1Char('|')).contains(QStringLiteral("Bạn không có quyền truy cập chức năng này")));
        } else {
            QTRY_COMPARE(Router::instance().currentRoute(), route);
        }
    }
};

QTEST_MAIN(TestHomeChartDashboard)
#include "tst_homechartdashboard.moc"
