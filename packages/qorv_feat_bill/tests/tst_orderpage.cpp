// The bills page as the cashier uses it, over the café's bills on the stand-in and its offline
// bills: the status tabs of the display configuration, the rows grouped by day, the actions of
// each kind of row, the offline banner and the offline-bills sheet, and where a tapped row opens
// on a phone and on a desktop. No QML warning is allowed.
#include "routepagebill.h"
#include "utils/routepageorder.h"

#include <QAbstractItemModelTester>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "orderviewtesthelpers-billsscreens.h"
#include "pagesuite.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)

using namespace qorv;
using namespace qorv::test;

namespace {
const QString kList = QStringLiteral("orderList");
const QString kOfflineList = QStringLiteral("orderOfflineList");
const QString kSync = QStringLiteral("/api/client/page/offline-bill/sync");
} // namespace

class TestOrderPage : public QObject, public BillsPageFixture
{
    Q_OBJECT

    /// A tap on the filled or outlined button of a row.
    bool tapButton(const QString &view, int r, const char *which)
    {
        QQuickItem *actions = ui->item(QStringLiteral("%1_row_%2_actions").arg(view).arg(r));
        return ui->click(PageHarness::inside(actions, QLatin1String(which)));
    }
    /// The banner's pair, opened first when it is closed.
    bool tapBanner(const char *which)
    {
        QQuickItem *actions = ui->item(QStringLiteral("orderOfflineBanner_actions"));
        if (!shown(actions)) {
            if (!ui->click(QStringLiteral("orderOfflineBanner_toggle_tap")))
                return false;
            if (!QTest::qWaitFor([&] { return shown(ui->item(QStringLiteral("orderOfflineBanner_actions"))); }))
                return false;
            actions = ui->item(QStringLiteral("orderOfflineBanner_actions"));
        }
        return ui->click(PageHarness::inside(actions, QLatin1String(which)));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startCase()); }
    void init() { QVERIFY(startPageTest()); }
    void cleanup() { endPageTest(); }
    void cleanupTestCase() { window.stop(); }

    // ---- the tabs ----

    void tabsFollowTheDisplayConfiguration_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("allTabs");
        QTest::addColumn<QStringList>("names");
        const QStringList all{QStringLiteral("Tất cả"), QStringLiteral("Đang xử lý"), QStringLiteral("Hoàn thành"),
            QStringLiteral("Hủy")};
        const QStringList completedOnly{QStringLiteral("Tất cả"), QStringLiteral("Hoàn thành")};
        QTest::newRow("phone, every tab") << kPhone << true << all;
        QTest::newRow("desktop, every tab") << kDesktop << true << all;
        QTest::newRow("phone, completed only") << kPhone << false << completedOnly;
        QTest::newRow("desktop, completed only") << kDesktop << false << completedOnly;
    }
    void tabsFollowTheDisplayConfiguration()
    {
        QFETCH(QSize, size);
        QFETCH(bool, allTabs);
        QFETCH(QStringList, names);
        if (!allTabs)
            AppInfor::instance().updateDisplayConfig({displayEntry(QStringLiteral("HT/DH"), true)});
        seed(0, QStringLiteral("2024-05-08 09:00:00"));
        OrderViewCtrlImp *c = openPage(size);
        QVERIFY(c);
        const QString tab = size == kPhone ? QStringLiteral("orderTab_%1") : QStringLiteral("orderTabW_%1");
        QStringList shownNames;
        for (int i = 0; i < 6; ++i) {
            QQuickItem *t = ui->item(tab.arg(i));
            if (shown(t))
                shownNames << Tr::instance().t(t->property("text").toString());
        }
        QCOMPARE(shownNames, names);
        // The phone has no tab column; the desktop no tab bar.
        QCOMPARE(ui->isShown(QStringLiteral("orderTabBar")), size == kPhone);
        QCOMPARE(ui->isShown(QStringLiteral("orderTabColumn")), size != kPhone);

        // A tap on the last tab sends its status from the first page.
        const auto before = pages().size();
        QQuickItem *last = ui->item(tab.arg(names.size() - 1));
        QVERIFY(ui->click(size == kPhone ? last : PageHarness::inside(last, last->objectName() + "_tap")));
        const int status = allTabs ? 2 : 1;
        QTRY_COMPARE(c->selectedStatus(), std::optional<int>(status));
        QTRY_VERIFY(pages().size() > before);
        QCOMPARE(pages().last().queryValue(QStringLiteral("status")), QString::number(status));
        QCOMPARE(pages().last().queryValue(QStringLiteral("page")), QStringLiteral("0"));
        if (size == kPhone)
            QTRY_COMPARE(ui->item(QStringLiteral("orderTabBar"))->property("currentIndex").toInt(), names.size() - 1);
        else
            QVERIFY(last->property("isSelected").toBool());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // ---- the rows ----

    // GIVEN bills of two days, THEN the newest day comes first with its header and count, and
    // the rows of a day follow without a header of their own.
    void rowsAreGroupedByDay_data() { addPhoneAndDesktopRows(); }
    void rowsAreGroupedByDay()
    {
        QFETCH(QSize, size);
        seed(1, QStringLiteral("2024-05-07 09:05:00"), 120000, QStringLiteral("Chị Lan"));
        seed(1, QStringLiteral("2024-05-08 10:15:00"), 75500, QStringLiteral("Anh Minh"));
        seed(2, QStringLiteral("2024-05-07 16:40:00"), 30000, QStringLiteral("Cô Hoa"));
        OrderViewCtrlImp *c = openPage(size);
        QVERIFY(c);
        QTRY_COMPARE(rowsShown(kList), 3);
        QAbstractItemModelTester tester(
            ui->item(kList + QStringLiteral("_listView"))->property("model").value<QAbstractItemModel *>(),
            QAbstractItemModelTester::FailureReportingMode::QtTest);

        QStringList customers;
        for (int r = 0; r < 3; ++r)
            customers << textOf(ui->item(QStringLiteral("%1_row_%2_customer").arg(kList).arg(r)));
        QCOMPARE(customers.at(0), QStringLiteral("Anh Minh"));
        QCOMPARE(QSet<QString>(customers.begin() + 1, customers.end()),
            (QSet<QString>{QStringLiteral("Chị Lan"), QStringLiteral("Cô Hoa")}));

        const auto header = [&](int r) { return ui->item(QStringLiteral("%1_dayHeader_%2").arg(kList).arg(r)); };
        QVERIFY(shown(header(0)));
        QCOMPARE(textOf(PageHarness::inside(header(0), header(0)->objectName() + "_day")),
            QStringLiteral("Ngày 08/05/2024"));
        QCOMPARE(textOf(PageHarness::inside(header(0), header(0)->objectName() + "_count")), QStringLiteral("(1)"));
        QVERIFY(shown(header(1)));
        QCOMPARE(textOf(PageHarness::inside(header(1), header(1)->objectName() + "_day")),
            QStringLiteral("Ngày 07/05/2024"));
        QCOMPARE(textOf(PageHarness::inside(header(1), header(1)->objectName() + "_count")), QStringLiteral("(2)"));
        QVERIFY(!shown(header(2)));
        // The row of the first day: its time and its total.
        QCOMPARE(textOf(ui->item(kList + QStringLiteral("_row_0_time"))), QStringLiteral("10:15"));
        QCOMPARE(textOf(ui->item(kList + QStringLiteral("_row_0_total"))), QStringLiteral("75,500 ₫"));
        // Rows are 10 apart, the first one under its header.
        QQuickItem *first = row(kList, 0);
        QQuickItem *second = row(kList, 1);
        QVERIFY(first && second);
        const QPointF a = first->mapToScene(QPointF(0, first->height()));
        const QPointF b = header(1)->mapToScene(QPointF(0, 0));
        QCOMPARE(b.y() - a.y(), 10.0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void noRowShowsTheEmptyText_data() { addPhoneAndDesktopRows(); }
    void noRowShowsTheEmptyText()
    {
        QFETCH(QSize, size);
        QVERIFY(openPage(size));
        QTRY_VERIFY(ui->isShown(kList + QStringLiteral("_empty")));
        QCOMPARE(ui->item(kList + QStringLiteral("_empty"))->property("message").toString(),
            QStringLiteral("bills_noOrderYet"));
        QCOMPARE(Tr::instance().t(QStringLiteral("bills_noOrderYet")), QStringLiteral("Không có đơn hàng nào"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The buttons of a bill of the back-end by its status: a processing one "Hủy" and
    // "Hoàn thành", the others none.
    void buttonsOfABackEndBill_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("buttons");
        const QStringList processing{QStringLiteral("Hủy"), QStringLiteral("Hoàn thành")};
        for (const auto &[name, size] : {std::pair{"phone", kPhone}, std::pair{"desktop", kDesktop}}) {
            QTest::addRow("%s, processing", name) << size << 0 << processing;
            QTest::addRow("%s, completed", name) << size << 1 << QStringList{};
            QTest::addRow("%s, cancelled", name) << size << 2 << QStringList{};
            QTest::addRow("%s, returned", name) << size << 3 << QStringList{};
        }
    }
    void buttonsOfABackEndBill()
    {
        QFETCH(QSize, size);
        QFETCH(int, status);
        QFETCH(QStringList, buttons);
        seed(status, QStringLiteral("2024-05-08 09:00:00"));
        QVERIFY(openPage(size));
        QTRY_COMPARE(rowsShown(kList), 1);
        QCOMPARE(buttonsOf(kList, 0), buttons);
        // A bill of the back-end is never grey.
        QCOMPARE(row(kList, 0)->property("color").value<QColor>(), QColor(Qt::white));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The badges of a bill of the back-end: its status and what is paid; no offline state.
    void badgesOfABackEndBill_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("paid");
        QTest::newRow("processing") << 0 << QStringLiteral("Đang xử lý") << QStringLiteral("Chưa thanh toán");
        QTest::newRow("completed") << 1 << QStringLiteral("Hoàn thành") << QStringLiteral("Đã thanh toán");
        QTest::newRow("cancelled, nothing refunded") << 2 << QStringLiteral("Hủy") << QStringLiteral("Không hoàn tiền");
        QTest::newRow("returned shows as completed")
            << 3 << QStringLiteral("Hoàn thành") << QStringLiteral("Không hoàn tiền");
    }
    void badgesOfABackEndBill()
    {
        QFETCH(int, status);
        QFETCH(QString, badge);
        QFETCH(QString, paid);
        seed(status, QStringLiteral("2024-05-08 09:00:00"));
        QVERIFY(openPage(kPhone));
        QTRY_COMPARE(rowsShown(kList), 1);
        QCOMPARE(ui->text(kList + QStringLiteral("_row_0_statusBadge")), badge);
        QCOMPARE(ui->text(kList + QStringLiteral("_row_0_paymentState")), paid);
        QVERIFY(!shown(ui->item(kList + QStringLiteral("_row_0_activeBadge"))));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // "Hoàn thành" starts the completion: the back-end is asked whether the bill may change.
    void completeAsksTheBackEndFirst()
    {
        const QJsonObject bill = seed(0, QStringLiteral("2024-05-08 09:00:00"));
        QVERIFY(openPage(kPhone));
        QTRY_COMPARE(rowsShown(kList), 1);
        QVERIFY(tapButton(kList, 0, "backConfirmButton_apply"));
        QTRY_COMPARE(server.requestsTo(ListFixture::kCheckUpdate).size(), 1);
        const QString query = server.requestsTo(ListFixture::kCheckUpdate).first().query.toString();
        QVERIFY2(
            query.contains(QStringLiteral("=%1").arg(bill.value(QStringLiteral("id")).toInteger())), qPrintable(query));
        UiBus::instance().reset();
        QTest::qWait(50);
    }

    // "Hủy" asks before anything is sent.
    void cancelAsksFirst()
    {
        seed(0, QStringLiteral("2024-05-08 09:00:00"));
        QVERIFY(openPage(kPhone));
        QTRY_COMPARE(rowsShown(kList), 1);
        QVERIFY(tapButton(kList, 0, "backConfirmButton_skip"));
        QTRY_VERIFY(!UiBus::instance().dialogs().isEmpty());
        QCOMPARE(server.requestsTo(ListFixture::kCancel).size(), 0);
        UiBus::instance().reset();
    }

    // ---- offline bills ----

    // The offline-bills sheet online: a waiting bill "Xóa" and "Đồng bộ", a refused or a sent one
    // only "Xóa".
    void buttonsOfOfflineBills_data() { addPhoneAndDesktopRows(); }
    void buttonsOfOfflineBills()
    {
        QFETCH(QSize, size);
        storeBills(3);
        QVERIFY(list->offlineCtrl()); // the fixture's own list is not the page's
        OrderViewCtrlImp *c = registeredList();
        QVERIFY(c);
        QTRY_VERIFY(c->offlineCtrl());
        QVERIFY(c->offlineCtrl()->changeActiveOrder(idOf(QStringLiteral("DH2")), false, QStringLiteral("Trùng mã")));
        QVERIFY(c->offlineCtrl()->changeActiveOrder(idOf(QStringLiteral("DH3"))));
        QVERIFY(openPage(size));
        QTRY_VERIFY(ui->isShown(QStringLiteral("orderOfflineBanner")));
        const auto asked = pages().size();
        QVERIFY(tapBanner("backConfirmButton_skip"));
        QTRY_VERIFY(ui->isShown(QStringLiteral("orderOfflineSheet")));
        QVERIFY(settle(c, asked + 1)); // the sheet's list chose its rows again
        QTRY_COMPARE(rowsShown(kOfflineList), 3);
        QMap<QString, QStringList> byNumber;
        QMap<QString, QString> badges;
        const auto &rows = c->offlineCtrl()->offlineList().items();
        for (int r = 0; r < 3; ++r) {
            QQuickItem *item = row(kOfflineList, r);
            QVERIFY(item);
            const int source = ui->item(kOfflineList + QStringLiteral("_row_%1").arg(r))->property("sourceRow").toInt();
            byNumber.insert(rows.at(source).code2, buttonsOf(kOfflineList, r));
            badges.insert(rows.at(source).code2, textOf(inRow(kOfflineList, r, item->objectName() + "_activeBadge")));
            // In its own sheet an offline bill is not grey.
            QCOMPARE(item->property("color").value<QColor>(), QColor(Qt::white));
        }
        QCOMPARE(
            byNumber.value(QStringLiteral("DH1")), (QStringList{QStringLiteral("Xóa"), QStringLiteral("Đồng bộ")}));
        QCOMPARE(byNumber.value(QStringLiteral("DH2")), QStringList{QStringLiteral("Xóa")});
        QCOMPARE(byNumber.value(QStringLiteral("DH3")), QStringList{QStringLiteral("Xóa")});
        QCOMPARE(badges.value(QStringLiteral("DH1")), QStringLiteral("Chưa đồng bộ"));
        QCOMPARE(badges.value(QStringLiteral("DH2")), QStringLiteral("Đồng bộ lỗi"));
        QCOMPARE(badges.value(QStringLiteral("DH3")), QStringLiteral("Đã đồng bộ"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Offline the list shows the offline bills, and no row has its filled button.
    void offlineNoRowIsSent_data() { addPhoneAndDesktopRows(); }
    void offlineNoRowIsSent()
    {
        QFETCH(QSize, size);
        storeBills(2);
        QVERIFY(openPage(size));
        SessionFixture::setNetwork(false);
        QTRY_COMPARE(rowsShown(kList), 2);
        QTRY_VERIFY(registeredList()->isShowListOffline());
        for (int r = 0; r < 2; ++r)
            QCOMPARE(buttonsOf(kList, r), QStringList{QStringLiteral("Xóa")});
        // Nor is the banner shown offline.
        QVERIFY(!ui->isShown(QStringLiteral("orderOfflineBanner")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The banner: hidden with nothing waiting or offline, else the count of bills waiting.
    void bannerShownWithWaitingBillsOnline_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("waiting");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("banner");
        for (const auto &[name, size] : {std::pair{"phone", kPhone}, std::pair{"desktop", kDesktop}}) {
            QTest::addRow("%s, none waiting", name) << size << 0 << true << false;
            QTest::addRow("%s, two waiting", name) << size << 2 << true << true;
            QTest::addRow("%s, two waiting offline", name) << size << 2 << false << false;
        }
    }
    void bannerShownWithWaitingBillsOnline()
    {
        QFETCH(QSize, size);
        QFETCH(int, waiting);
        QFETCH(bool, online);
        QFETCH(bool, banner);
        storeBills(waiting);
        SessionFixture::setNetwork(online);
        QVERIFY(openPage(size));
        QTRY_COMPARE(registeredList()->offlineCtrl()->pendingCount(), waiting);
        QTest::qWait(20);
        QCOMPARE(ui->isShown(QStringLiteral("orderOfflineBanner")), banner);
        if (banner) {
            QCOMPARE(
                ui->text(QStringLiteral("orderOfflineBanner_title")), QStringLiteral("Bạn có 2 đơn hàng chưa đồng bộ"));
            QCOMPARE(ui->text(QStringLiteral("orderOfflineBanner_subtitle")),
                QStringLiteral("(vui lòng đồng bộ để lưu đơn hàng lên hệ thống)"));
            // Closed until tapped.
            QVERIFY(!ui->isShown(QStringLiteral("orderOfflineBanner_actions")));
        }
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN two bills waiting, WHEN "Đồng bộ tất cả" of the banner is tapped, THEN its buttons
    // wait while the bills are sent (a second tap sends nothing), the bills are sent once, the
    // banner goes and the list reloads with the bills the back-end took.
    void bannerSyncsEveryBillOnce_data() { addPhoneAndDesktopRows(); }
    void bannerSyncsEveryBillOnce()
    {
        QFETCH(QSize, size);
        storeBills(2);
        OrderViewCtrlImp *c = openPage(size);
        QVERIFY(c);
        QTRY_VERIFY(ui->isShown(QStringLiteral("orderOfflineBanner")));
        const auto before = pages().size();
        server.addScript(backend::Script::on("POST", kSync).delay(300));
        QVERIFY(tapBanner("backConfirmButton_apply"));
        QTRY_VERIFY(c->offlineCtrl()->isSyncing());
        QQuickItem *actions = ui->item(QStringLiteral("orderOfflineBanner_actions"));
        QVERIFY(!actions->isEnabled());
        clock->advance(2001); // past the tap guard: only the disabled buttons refuse it
        QVERIFY(tapBanner("backConfirmButton_apply"));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("orderOfflineBanner")));
        QCOMPARE(server.requestsTo(kSync).size(), 1);
        QCOMPARE(QJsonDocument::fromJson(server.requestsTo(kSync).first().body).array().size(), 2);
        QCOMPARE(backEndNumbers(), (QStringList{QStringLiteral("DH1"), QStringLiteral("DH2")}));
        QTRY_VERIFY(pages().size() > before);
        QTRY_COMPARE(rowsShown(kList), 2);
        for (const OrderResponse &r : c->items().items()) {
            QCOMPARE(r.active, int(OrderResponse::FromBackEnd));
            QVERIFY(!r.code.isEmpty());
        }
        QCOMPARE(stateOf(QStringLiteral("DH1")), qint64(OrderResponse::Synchronised));
        QCOMPARE(stateOf(QStringLiteral("DH2")), qint64(OrderResponse::Synchronised));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The sheet's "Đồng bộ tất cả" sends the waiting bills once; a tapped row opens its detail in
    // a sheet of its own, as an offline bill.
    void offlineSheetSyncsAndOpensTheDetail_data() { addPhoneAndDesktopRows(); }
    void offlineSheetSyncsAndOpensTheDetail()
    {
        QFETCH(QSize, size);
        storeBills(2);
        OrderViewCtrlImp *c = openPage(size);
        QVERIFY(c);
        QTRY_VERIFY(ui->isShown(QStringLiteral("orderOfflineBanner")));
        const auto asked = pages().size();
        QVERIFY(tapBanner("backConfirmButton_skip"));
        QTRY_VERIFY(ui->isShown(QStringLiteral("orderOfflineSheet")));
        QQuickItem *sheet = ui->item(QStringLiteral("orderOfflineSheet"));
        QCOMPARE(textOf(PageHarness::inside(sheet, QStringLiteral("bottomSheet_title"))),
            QStringLiteral("Đơn hàng ngoại tuyến"));
        QVERIFY(settle(c, asked + 1)); // the sheet's list chose its rows again
        QTRY_COMPARE(rowsShown(kOfflineList), 2);

        // A row: the detail sheet of that offline bill; the pane and the route stay as they were.
        const int source = row(kOfflineList, 0)->property("sourceRow").toInt();
        const qint64 id = c->offlineCtrl()->offlineList().at(source).id;
        QVERIFY(ui->click(kOfflineList + QStringLiteral("_row_0_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("orderDetailSheet")));
        QQuickItem *detailSheet = ui->item(QStringLiteral("orderDetailSheet"));
        QCOMPARE(textOf(PageHarness::inside(detailSheet, QStringLiteral("bottomSheet_title"))),
            QStringLiteral("Chi tiết đơn hàng"));
        QQuickItem *detail = PageHarness::inside(detailSheet, QStringLiteral("orderDetailPage"));
        QVERIFY(detail);
        const QVariantMap argument = detail->property("argument").toMap();
        QCOMPARE(argument.value(QStringLiteral("billId")).toLongLong(), id);
        QCOMPARE(argument.value(QStringLiteral("isOffline")).toBool(), true);
        QCOMPARE(detail->property("showAppBar").toBool(), false);
        QCOMPARE(c->detailArgument().billId, qint64(0));
        QVERIFY(ui->click(PageHarness::inside(detailSheet, QStringLiteral("bottomSheet_close"))));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("orderDetailSheet")));

        // "Đồng bộ tất cả": each bill once.
        QVERIFY(ui->click(QStringLiteral("orderOfflineSheet_syncAll")));
        QVERIFY(ui->click(QStringLiteral("orderOfflineSheet_syncAll")));
        QTRY_COMPARE(c->offlineCtrl()->pendingCount(), 0);
        QTRY_VERIFY(!c->offlineCtrl()->isSyncing());
        QCOMPARE(server.requestsTo(kSync).size(), 1);
        QCOMPARE(backEndNumbers(), (QStringList{QStringLiteral("DH1"), QStringLiteral("DH2")}));
        // The rows say they were sent, and no longer offer it.
        QTRY_COMPARE(buttonsOf(kOfflineList, 0), QStringList{QStringLiteral("Xóa")});
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // ---- where a row opens ----

    // Desktop: the hint until a row is tapped, then the bill in the pane, its row outlined.
    void desktopRowFillsTheDetailPane()
    {
        const QJsonObject bill = seed(1, QStringLiteral("2024-05-08 09:00:00"));
        OrderViewCtrlImp *c = openPage(kDesktop);
        QVERIFY(c);
        QTRY_COMPARE(rowsShown(kList), 1);
        QVERIFY(ui->isShown(QStringLiteral("orderPage_detailEmpty")));
        QCOMPARE(
            ui->text(QStringLiteral("orderPage_detailEmpty")), QStringLiteral("Nhấn vào đơn hàng để xem chi tiết"));
        QVERIFY(!ui->isShown(QStringLiteral("orderDetailPage")));
        QCOMPARE(row(kList, 0)->property("border").value<QObject *>()->property("width").toDouble(), 0.0);

        QVERIFY(ui->click(kList + QStringLiteral("_row_0_tap")));
        const qint64 id = bill.value(QStringLiteral("id")).toInteger();
        QTRY_COMPARE(c->detailArgument().billId, id);
        QTRY_VERIFY(ui->isShown(QStringLiteral("orderDetailPage")));
        QVERIFY(!ui->isShown(QStringLiteral("orderPage_detailEmpty")));
        QQuickItem *detail = ui->item(QStringLiteral("orderDetailPage"));
        QCOMPARE(detail->property("argument").toMap().value(QStringLiteral("billId")).toLongLong(), id);
        QCOMPARE(detail->property("argument").toMap().value(QStringLiteral("isOffline")).toBool(), false);
        QCOMPARE(detail->property("showAppBar").toBool(), false);
        QVERIFY(row(kList, 0)->property("border").value<QObject *>()->property("width").toDouble() > 0);
        QCOMPARE(Router::instance().currentRoute(), SessionFixture::route());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Phone: a tapped row pushes the bill detail's route with the bill.
    void phoneRowPushesTheDetailRoute()
    {
        if (!Router::instance().hasRoute(RoutePageOrder::orderDetailRoute))
            Router::instance().addRoutes({{RoutePageOrder::orderDetailRoute, {}, {}}});
        const QJsonObject bill = seed(1, QStringLiteral("2024-05-08 09:00:00"));
        QVERIFY(openPage(kPhone));
        QTRY_COMPARE(rowsShown(kList), 1);
        QVERIFY(!ui->isShown(QStringLiteral("orderPage_detailEmpty")));
        QVERIFY(ui->click(kList + QStringLiteral("_row_0_tap")));
        QTRY_COMPARE(Router::instance().currentRoute(), RoutePageOrder::orderDetailRoute);
        const auto argument = Router::instance().top()->arguments().value<ArgumentToOrderDetail>();
        QCOMPARE(argument.billId, bill.value(QStringLiteral("id")).toInteger());
        QCOMPARE(argument.isOffline, false);
        // Back from the detail, the unread count is asked again.
        QVERIFY(Router::instance().back());
        QTRY_COMPARE(server.requestsTo(ListFixture::kUnread).size(), 1);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The route "/orderView" gives its page the bills list, the one registered when there is one.
    void theRouteSharesTheRegisteredList()
    {
        QList<RouteDef> routes;
        for (const RouteDef &r : RoutePageBill::route()) {
            if (r.name == RoutePageOrder::orderViewRoute)
                routes << r;
        }
        QCOMPARE(routes.size(), 1);
        QCOMPARE(routes.first().page.toString(), kOrderPage);
        Router::instance().addRoutes(routes);
        OrderViewCtrlImp *registered = registeredList();
        Router::instance().push(RoutePageOrder::orderViewRoute);
        QCOMPARE(Router::instance().currentRoute(), RoutePageOrder::orderViewRoute);
        QCOMPARE(Router::instance().top()->controller(), static_cast<QObject *>(registered));
        QTRY_VERIFY(!registered->isLoadingOverlay());
    }
};

QTEST_MAIN(TestOrderPage)
#include "tst_orderpage.moc"
