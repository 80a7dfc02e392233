// The bill detail view as the cashier sees it, logged in against the stand-in with a bills list
// standing in for the real one, at phone and desktop sizes: the bill card, the lines, the money
// card and the note of a completed bill; the action bar and the menu per status; "Hoàn thành"
// running the payment road; "In lại" opening the preview; an offline bill's sending error; the
// phone route's app bar. No QML warning is allowed.
#include "component/controller/paymentcontroller.h"
#include "data/boxdatahiveimp.h"
#include "data/createorderofflinerepository.h"
#include "orderview/detail/orderdetailctrlimp.h"
#include "routepagebill.h"
#include "utils/routepageorder.h"

#include "billendpoints.h"
#include "platform/clock/clock.h"
#include "platform/store/localstore.h"
#include "print/printentry.h"
#include "theme/theme.h"
#include "utils/tapguard.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

#include "componentwindow.h"
#include "createordertesthelpers.h"
#include "offlinefixture.h"
#include "orderviewtesthelpers-billdetail.h"
#include "savetesthelpers.h"
#include "uibusreader.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)

using namespace qorv;
using namespace qorv::comptest;
using namespace qorv::test;
using backend::BillEndpoints;

namespace {
const QString kPage = QStringLiteral("qrc:/Qorv/Bill/qml/order/orderview/OrderDetailPage.qml");
const QString kRoutePage = QStringLiteral("qrc:/Qorv/Bill/qml/order/orderview/OrderDetailRoutePage.qml");
const QString kDone = QStringLiteral("/api/client/page/bill/done-by-id");

QJsonObject goodsLine(qint64 unitId, double quantity, double price, int position)
{
    QJsonObject l = BillEndpoints::blankLine(unitId, quantity, price);
    l.insert(QStringLiteral("productName"), QStringLiteral("Cà phê sữa đá"));
    l.insert(QStringLiteral("productCode"), QStringLiteral("CF%1").arg(unitId));
    l.insert(QStringLiteral("unit"), QStringLiteral("Ly"));
    l.insert(QStringLiteral("position"), position);
    return l;
}

QJsonObject noteLine(int position)
{
    QJsonObject l = BillEndpoints::blankLine(900 + position, 1, 0);
    l.insert(QStringLiteral("productCode"), QStringLiteral("SPGC"));
    l.insert(QStringLiteral("productName"), QStringLiteral("Ghi chú"));
    l.insert(QStringLiteral("feature"), 4);
    l.insert(QStringLiteral("isDefault"), true);
    l.insert(QStringLiteral("position"), position);
    return l;
}

QJsonObject paymentOf(double amount, double debt)
{
    return QJsonObject{{"creator", 0}, {"createTime", QJsonValue::Null}, {"updater", 0},
        {"updateTime", QJsonValue::Null}, {"id", 0}, {"billId", 0}, {"paymentMethod", "Tiền mặt"}, {"amount", amount},
        {"cardAmount", 0}, {"refund", 0}, {"debtType", 0}, {"debt", debt}};
}

QVariant sheetResult(const QString &method, double amount)
{
    PaymentMB p;
    p.paymentMethod = method;
    p.amount = amount;
    return PaymentController::toVariant(p);
}

QVariantMap argumentOf(qint64 id, bool offline)
{
    return {{QStringLiteral("billId"), id}, {QStringLiteral("isOffline"), offline}};
}
} // namespace

class TestOrderDetailPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<CartSession> s;
    std::shared_ptr<FakeOrderView> list;
    ComponentWindow window;
    PageHarness *ui = nullptr;
    QString lastCode; ///< the number the stand-in gave the last bill seeded

    /// A bill of store 101 at the stand-in: two cups of coffee and a note line.
    qint64 seeded(QJsonObject fields)
    {
        fields.insert(QStringLiteral("products"), QJsonArray{goodsLine(21, 2, 30000, 1), noteLine(2)});
        fields.insert(QStringLiteral("amount"), 60000);
        fields.insert(QStringLiteral("totalPreTax"), 60000);
        fields.insert(QStringLiteral("totalAmount"), 60000);
        const QJsonObject bill = server.seedBill(101, fields);
        lastCode = bill.value(QLatin1String("code")).toString();
        return bill.value(QLatin1String("id")).toInteger();
    }

    /// The detail registered for the view (tagged for an offline bill), once loaded.
    static OrderDetailCtrl *detail(const QString &tag = {})
    {
        OrderDetailCtrl *c = Registry::instance().find<OrderDetailCtrl>(tag);
        return c && !c->isLoadingOverlay() && c->order().id ? c : nullptr;
    }

    /// The pane's form of the view, for bill `id`, loaded.
    bool openPane(qint64 id, QSize size, bool offline = false)
    {
        if (!ui->open(kPage, {{QStringLiteral("argument"), argumentOf(id, offline)}}, size))
            return false;
        const QString tag = offline ? QString::number(id) : QString();
        return QTest::qWaitFor([&] {
            QQuickItem *main = ui->item(QStringLiteral("multiButton_main"));
            return detail(tag) && main && main->width() > 0;
        });
    }

    QString mainText() const { return ui->text(QStringLiteral("multiButton_main_label")); }

    /// The menu's texts, after opening it with the menu button.
    QStringList openMenu()
    {
        if (!ui->click(QStringLiteral("multiButton_more")))
            return {QStringLiteral("<no menu button>")};
        if (!QTest::qWaitFor([this] {
                QQuickItem *menu = ui->item(QStringLiteral("orderDetail_menu"));
                return menu && menu->width() > 0;
            }))
            return {QStringLiteral("<no menu>")};
        // The sheet slides in: a tap lands where the rows are once they stand still.
        QPointF last(-1, -1);
        const bool settled = QTest::qWaitFor([&] {
            const QPointF now = ui->item(QStringLiteral("orderDetail_menu"))->mapToScene(QPointF(0, 0));
            const bool still = now == last;
            last = now;
            QTest::qWait(20);
            return still;
        });
        if (!settled)
            return {QStringLiteral("<menu still moving>")};
        QStringList texts;
        for (int i = 0; QQuickItem *row = ui->item(QStringLiteral("orderDetail_menuItem_%1").arg(i)); ++i)
            texts << PageHarness::inside(row, QStringLiteral("orderDetail_menuItem_%1_text").arg(i))
                         ->property("text")
                         .toString();
        return texts;
    }

    static RecordingPrintEntry *printRecord()
    {
        return dynamic_cast<RecordingPrintEntry *>(
            PrintEntry::resolve(Registry::instance(), *Services::process().clock).get());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(window.start());
        ui = window.ui.get();
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }
    void init()
    {
        server.reset();
        s = std::make_unique<CartSession>();
        list = makeShared<FakeOrderView>();
        Registry::instance().put<OrderViewCtrl>(std::static_pointer_cast<OrderViewCtrl>(list));
        s->fx->box->put(SessionKeys::token, server.login(QStringLiteral("minhkhoa"), 101));
        s->fx->box->put(SessionKeys::comId, 101);
        window.clear();
        TapGuard::shared().reset();
    }
    void cleanup()
    {
        window.close();
        list.reset();
        s.reset();
    }
    void cleanupTestCase() { window.stop(); }

    // GIVEN a completed bill at a table with a note, THEN the pane shows its cards and no app
    // bar, its bar "Thêm đơn mới" and the menu "In lại" / "Hủy đơn hàng"; "In lại" opens the
    // preview and leaves the menu open; the view's controller goes with the view.
    void aCompletedBill_data() { addPhoneAndDesktopRows(); }
    void aCompletedBill()
    {
        QFETCH(QSize, size);
        const qint64 id = seeded({{"status", 1}, {"payment", paymentOf(60000, 0)}, {"deliveryType", 1},
            {"areaName", "Tầng 1"}, {"areaUnitName", "Bàn 3"}, {"customerName", "Chị Lan"}, {"description", "Ít đá"},
            {"billDate", "2026-12-27 09:30:05"}});
        QVERIFY(openPane(id, size));

        QVERIFY(!ui->isShown(QStringLiteral("orderDetail_appBar")));
        QCOMPARE(ui->text(QStringLiteral("statusBadge_text")), QStringLiteral("Hoàn thành"));
        QVERIFY(!ui->isShown(QStringLiteral("orderDetail_reason")));
        QCOMPARE(ui->text(QStringLiteral("orderDetail_customer_label")), QStringLiteral("Khách hàng"));
        QCOMPARE(ui->text(QStringLiteral("orderDetail_customer_value")), QStringLiteral("Chị Lan"));
        QCOMPARE(ui->text(QStringLiteral("orderDetail_taxCode_label")), QStringLiteral("Mã Cơ quan Thuế"));
        QVERIFY(!ui->isShown(QStringLiteral("orderDetail_buyer")));
        QCOMPARE(ui->text(QStringLiteral("orderDetail_paymentMethod_value")), QStringLiteral("Tiền mặt"));
        QVERIFY(!lastCode.isEmpty());
        QCOMPARE(ui->text(QStringLiteral("orderDetail_code")), lastCode);
        QCOMPARE(ui->text(QStringLiteral("orderDetail_billDate")), QStringLiteral("27/12/2026 09:30:05"));
        QCOMPARE(ui->text(QStringLiteral("orderDetail_tableText")), QStringLiteral("Tầng 1 - Bàn 3"));

        QCOMPARE(ui->text(QStringLiteral("orderDetail_productTitle")), QStringLiteral("Sản phẩm"));
        QVERIFY(ui->isShown(QStringLiteral("orderDetail_line_0")));
        QVERIFY(!ui->item(QStringLiteral("orderDetail_line_1"))); // the note line is not listed
        QCOMPARE(ui->text(QStringLiteral("orderDetail_line_name")), QStringLiteral("Cà phê sữa đá"));
        QCOMPARE(ui->text(QStringLiteral("orderDetail_line_price_label")), QStringLiteral("30,000 x 2 (Ly)"));
        QVERIFY(!ui->isShown(QStringLiteral("orderDetail_line_discount")));
        QVERIFY(!ui->isShown(QStringLiteral("orderDetail_line_promotion")));

        QMetaObject::invokeMethod(ui->item(QStringLiteral("orderDetail_list")), "positionViewAtEnd");
        QTRY_VERIFY(ui->isShown(QStringLiteral("orderDetail_moneyCard")));
        QCOMPARE(ui->text(QStringLiteral("orderDetail_paymentState")), QStringLiteral("Đã thanh toán"));
        QCOMPARE(ui->text(QStringLiteral("orderDetail_money_totalBill_label")), QStringLiteral("Tổng số (1)"));
        QCOMPARE(ui->text(QStringLiteral("orderDetail_money_totalBill_value")), QStringLiteral("60,000 ₫"));
        QCOMPARE(ui->text(QStringLiteral("orderDetail_money_customerPays_label")), QStringLiteral("Khách cần trả"));
        QCOMPARE(ui->text(QStringLiteral("orderDetail_money_customerPaid_value")), QStringLiteral("60,000 ₫"));
        QVERIFY(!ui->item(QStringLiteral("orderDetail_money_vat")));
        QVERIFY(!ui->item(QStringLiteral("orderDetail_money_totalReturn")));
        QCOMPARE(ui->text(QStringLiteral("orderDetail_note")), QStringLiteral("Ít đá"));

        QCOMPARE(mainText(), QStringLiteral("Thêm đơn mới"));
        QVERIFY(!ui->isShown(QStringLiteral("multiButton_second")));
        QCOMPARE(openMenu(), (QStringList{QStringLiteral("In lại"), QStringLiteral("Hủy đơn hàng")}));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Thao tác"));

        RecordingPrintEntry *record = printRecord();
        QVERIFY(record);
        record->clear();
        QVERIFY(ui->click(QStringLiteral("orderDetail_menuItem_0_tap")));
        QTRY_COMPARE(record->calls().size(), 1);
        QCOMPARE(record->calls().first().billId, std::optional<qint64>(id));
        QCOMPARE(record->types(), QList<int>{PrintEntry::PaymentReceipt});
        QVERIFY(ui->isShown(QStringLiteral("orderDetail_menu"))); // the menu stays open

        window.close();
        QTRY_VERIFY(!Registry::instance().isRegistered<OrderDetailCtrl>());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The action bar per bill: processing "Hoàn thành" with the menu; completed with a debt
    // "Thêm đơn mới" and "Thanh toán" in the menu; cancelled only "Thêm đơn mới"; returned and
    // return bills without "Hủy đơn hàng".
    void theBarPerStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("debt");
        QTest::addColumn<QString>("main");
        QTest::addColumn<QStringList>("menu");
        QTest::newRow("processing") << 0 << 0.0 << QStringLiteral("Hoàn thành")
                                    << QStringList{"Sửa đơn hàng", "Thêm đơn mới", "In lại", "Hủy đơn hàng"};
        QTest::newRow("completed, a debt")
            << 1 << 20000.0 << QStringLiteral("Thêm đơn mới") << QStringList{"Thanh toán", "In lại", "Hủy đơn hàng"};
        QTest::newRow("cancelled") << 2 << 0.0 << QStringLiteral("Thêm đơn mới") << QStringList{};
        QTest::newRow("returned") << 3 << 0.0 << QStringLiteral("Thêm đơn mới") << QStringList{"In lại"};
        QTest::newRow("a return") << 4 << 0.0 << QStringLiteral("Thêm đơn mới") << QStringList{"In lại"};
    }
    void theBarPerStatus()
    {
        QFETCH(int, status);
        QFETCH(double, debt);
        QFETCH(QString, main);
        QFETCH(QStringList, menu);
        const qint64 id = seeded({{"status", status}, {"payment", paymentOf(60000 - debt, debt)}});
        QVERIFY(openPane(id, kPhone));
        QCOMPARE(ui->text(QStringLiteral("statusBadge_text")).isEmpty(), false);
        QCOMPARE(mainText(), main);
        QVERIFY(!ui->isShown(QStringLiteral("multiButton_second")));
        if (menu.isEmpty())
            QVERIFY(!ui->isShown(QStringLiteral("multiButton_more")));
        else
            QCOMPARE(openMenu(), menu);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A menu row runs its action and the menu stays: "Sửa đơn hàng" asks the list whether the
    // bill may change, "Thanh toán" opens the payment sheet, "Hủy đơn hàng" asks to confirm.
    void menuRowsRunTheirActions_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("debt");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("opens");
        QTest::newRow("edit") << 0 << 0.0 << QStringLiteral("Sửa đơn hàng") << QStringLiteral("check");
        QTest::newRow("pay a debt") << 1 << 20000.0 << QStringLiteral("Thanh toán") << QStringLiteral("sheet");
        QTest::newRow("cancel") << 0 << 0.0 << QStringLiteral("Hủy đơn hàng") << QStringLiteral("dialog");
    }
    void menuRowsRunTheirActions()
    {
        QFETCH(int, status);
        QFETCH(double, debt);
        QFETCH(QString, row);
        QFETCH(QString, opens);
        const qint64 id = seeded({{"status", status}, {"payment", paymentOf(60000 - debt, debt)}});
        QVERIFY(openPane(id, kPhone));
        list->allowUpdate = false; // the back-end refuses: nothing opens after the check
        const QStringList rows = openMenu();
        const qsizetype at = rows.indexOf(row);
        QVERIFY2(at >= 0, qPrintable(rows.join(QLatin1Char(','))));
        QVERIFY(ui->click(QStringLiteral("orderDetail_menuItem_%1_tap").arg(at)));
        if (opens == QLatin1String("check"))
            QTRY_COMPARE(list->updateChecks, QList<qint64>{id});
        else if (opens == QLatin1String("sheet"))
            QTRY_COMPARE(countShown(QStringLiteral("sheet")), 1);
        else
            QTRY_VERIFY(UiBus::instance().topDialog());
        QVERIFY(ui->isShown(QStringLiteral("orderDetail_menu")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a processing bill, WHEN "Hoàn thành" is tapped, THEN the payment sheet opens; once
    // paid the vouchers are checked and the completion goes once; the bill then shows completed.
    void completingAProcessingBill_data() { addPhoneAndDesktopRows(); }
    void completingAProcessingBill()
    {
        QFETCH(QSize, size);
        const qint64 id = seeded({{"status", 0}, {"payment", paymentOf(0, 0)}});
        QVERIFY(openPane(id, size));
        QCOMPARE(mainText(), QStringLiteral("Hoàn thành"));
        QVERIFY(ui->click(QStringLiteral("multiButton_main")));
        QTRY_COMPARE(countShown(QStringLiteral("sheet")), 1);
        QVERIFY(closeSheet(sheetResult(QStringLiteral("Tiền mặt"), 60000)));
        QTRY_COMPARE(server.requestsTo(kDone).size(), 1);
        QCOMPARE(list->voucherChecks.size(), 1);
        QCOMPARE(server.requestsTo(kDone).first().jsonObject().value(QStringLiteral("billId")).toInteger(), id);
        QTRY_COMPARE(detail()->status(), 1);
        QTRY_COMPARE(mainText(), QStringLiteral("Thêm đơn mới"));
        QTRY_COMPARE(ui->text(QStringLiteral("statusBadge_text")), QStringLiteral("Hoàn thành"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a bill taken offline whose sending failed, THEN its detail shows its "DH" number, the
    // red reason row, "In lại" and "Thêm đơn mới", and no menu button.
    void anOfflineBillWithASendingError_data() { addPhoneAndDesktopRows(); }
    void anOfflineBillWithASendingError()
    {
        QFETCH(QSize, size);
        QTemporaryDir dir;
        auto store = std::make_unique<LocalStore>();
        QVERIFY(store->open(dir.path()));
        auto hive = std::make_shared<BoxDataHiveImp>([&store] { return store.get(); }, [] { return qint64(101); });
        Registry::instance().put<BoxDataHive>(hive, {}, true);
        QVERIFY(finish(hive->initHiveOrder()));
        FakeClock clock;
        CreateOrderOfflineRepository repository(*hive, clock);
        OrderModelOffline bill = *offlinetest::fullBill();
        bill.id = 0;
        bill.comId = 101;
        bill.status = 1;
        bill.errorMessage = QStringLiteral("Hóa đơn đã tồn tại");
        bill.code.clear(); // a bill sold offline has only its own number
        QList<std::shared_ptr<OrderProductOffline>> lines{offlinetest::line(0, 0, 1)};
        lines.first()->imageUrl.reset(); // no picture to fetch: the placeholder shows
        QVERIFY(repository.saveBill(bill, lines, *offlinetest::payment(0, 0)).ok());
        const qint64 id = *bill.id;

        QVERIFY(openPane(id, size, true));
        QVERIFY(ui->isShown(QStringLiteral("orderDetail_reason")));
        QCOMPARE(ui->text(QStringLiteral("orderDetail_reason")), QStringLiteral("Nguyên nhân: Hóa đơn đã tồn tại"));
        QCOMPARE(ui->item(QStringLiteral("orderDetail_reason"))->property("color").value<QColor>(),
            Theme::getThemeByAppTheme().error());
        QCOMPARE(mainText(), QStringLiteral("Thêm đơn mới"));
        QVERIFY(ui->isShown(QStringLiteral("multiButton_second")));
        QCOMPARE(ui->text(QStringLiteral("multiButton_second_label")), QStringLiteral("In lại"));
        QVERIFY(!ui->isShown(QStringLiteral("multiButton_more")));
        QVERIFY(ui->isShown(QStringLiteral("orderDetail_line_0")));
        // Until it is sent it goes by that number.
        QVERIFY2(ui->text(QStringLiteral("orderDetail_code")).startsWith(QStringLiteral("DH")),
            qPrintable(ui->text(QStringLiteral("orderDetail_code"))));

        window.close();
        QTRY_VERIFY(!Registry::instance().isRegistered<OrderDetailCtrl>(QString::number(id)));
        Registry::instance().remove<BoxDataHive>(QString(), true);
        store->close();
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The pane keeps its view when the list chooses another bill: the same controller shows it.
    void thePaneFollowsTheBillChosen()
    {
        const qint64 first = seeded({{"status", 1}, {"payment", paymentOf(60000, 0)}});
        const qint64 second = seeded({{"status", 0}, {"payment", paymentOf(0, 0)}});
        QVERIFY(openPane(first, kDesktop));
        OrderDetailCtrl *c = detail();
        QCOMPARE(mainText(), QStringLiteral("Thêm đơn mới"));
        ui->page()->setProperty("argument", argumentOf(second, false));
        QTRY_COMPARE(c->order().id, std::optional<qint64>(second));
        QCOMPARE(Registry::instance().find<OrderDetailCtrl>(), c);
        QTRY_COMPARE(mainText(), QStringLiteral("Hoàn thành"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The phone's route "/orderDetail" shows the app bar "Chi tiết đơn hàng" over the route's
    // controller, made from its argument.
    void thePhoneRouteHasTheAppBar()
    {
        const qint64 id = seeded({{"status", 1}, {"payment", paymentOf(60000, 0)}});
        Router::instance().addRoutes(RoutePageBill::route());
        Router::instance().push(
            RoutePageOrder::orderDetailRoute, QVariant::fromValue(ArgumentToOrderDetail{id, false}));
        RouteEntry *entry = Router::instance().top();
        QVERIFY(entry);
        QCOMPARE(entry->name(), RoutePageOrder::orderDetailRoute);
        auto *c = qobject_cast<OrderDetailCtrl *>(entry->controller());
        QVERIFY(c);
        QCOMPARE(entry->page(), QUrl(kRoutePage));
        QVERIFY(ui->open(kRoutePage,
            {{QStringLiteral("controller"), QVariant::fromValue(entry->controller())},
                {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(entry)}},
            kPhone));
        QTRY_COMPARE(c->order().id, std::optional<qint64>(id));
        QVERIFY(ui->isShown(QStringLiteral("orderDetail_appBar")));
        QCOMPARE(ui->text(QStringLiteral("orderDetail_appBar_title")), QStringLiteral("Chi tiết đơn hàng"));
        QTRY_COMPARE(mainText(), QStringLiteral("Thêm đơn mới"));
        QCOMPARE(Registry::instance().find<OrderDetailCtrl>(), c); // the view made none of its own
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestOrderDetailPage)
#include "tst_orderdetailpage.moc"
