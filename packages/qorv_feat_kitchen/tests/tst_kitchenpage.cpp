// The kitchen page opened through its route over the café's queue on the stand-in, at phone and
// desktop sizes: the phone's status tabs and the wide layout's halves by the display
// configuration, the cards of each view type (time line, order kind, toppings, unit), the table
// groups with their whole-table button, an entry button's change and the reload after it, and
// the empty views. The queue is the stand-in's, read from the bills it stores. No QML warning is
// allowed.
#include "billendpoints.h"
#include "controller/processingctrlimp.h"
#include "routepagekitchen.h"
#include "session/appinfor/displayconfigmodel.h"
#include "utils/tapguard.h"

#include "assets.h"
#include "env/envswitcher.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "request/baserequest.h"
#include "session/appinfor/appinfor.h"
#include "standinbackend.h"

#include "kitchenseed.h"
#include "pagesuite.h"
#include "tryverify.h"
#include "uibusreader.h"

#include <QJsonArray>
#include <QQuickStyle>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_KitchenPlugin)

using namespace qorv;
using namespace qorv::test;
using backend::BillEndpoints;

Q_DECLARE_METATYPE(std::optional<int>)

namespace {
const QString kPage = QStringLiteral("qrc:/Qorv/Kitchen/qml/kitchen/ProcessingManagePage.qml");
const QString kQueue = QStringLiteral("/api/client/page/processing-area/get-for-processing");
const QString kUpdate = QStringLiteral("/api/client/page/processing-area/update-status");
const QStringList kAllCodes{QStringLiteral("1301"), QStringLiteral("1302"), QStringLiteral("1303")};

/// The "CCB" and "CCU" entries: active when their position is set.
void setKitchenConfig(std::optional<int> preparation, std::optional<int> completion)
{
    auto entry = [](const char *code, const char *name, std::optional<int> position) {
        DisplayConfigModel m;
        m.code = QString::fromLatin1(code);
        m.displayName = QString::fromUtf8(name);
        m.position = position.value_or(0);
        m.active = position.has_value();
        return m;
    };
    AppInfor::instance().updateDisplayConfig(
        {entry("CCB", "Chờ pha chế", preparation), entry("CCU", "Chờ phục vụ", completion)});
}
} // namespace

class TestKitchenPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<StoreTestSession> s;
    std::unique_ptr<PageHarness> ui;

    /// The object name of what the loader `name` shows, or "".
    [[nodiscard]] QString loaded(const QString &name) const
    {
        QQuickItem *loader = ui->item(name);
        QObject *item = loader ? loader->property("item").value<QObject *>() : nullptr;
        return item && loader->isVisible() ? item->objectName() : QString();
    }
    static ProcessingCtrl *controller() { return Registry::instance().find<ProcessingCtrl>(); }
    [[nodiscard]] QString cashierName()
    {
        const backend::DemoUser *cashier = kitchenCashier(server.store());
        return cashier ? cashier->fullName : QString();
    }

    /// Logs the café's cashier in with `codes`.
    void login(const QStringList &codes = kAllCodes)
    {
        s->enterStore(101, QStringLiteral("thungan.giobien"), 0);
        if (QTest::currentTestFailed())
            return;
        StoreTestSession::grant(codes);
    }

    /// A bill saved `minutesAgo` at `table` (0: taken away) with the bar told of its dishes.
    QJsonObject seedBill(qint64 table, const QString &tableName, int minutesAgo, const QList<KitchenDish> &dishes)
    {
        return seedKitchenBill(server.store(), table, tableName, s->clock.now().addSecs(-60 * minutesAgo), dishes);
    }

    /// Opens "/kitchen_processing" as the home tile does and waits for its first pages.
    bool open(QSize size)
    {
        AppConfig::instance().setViewSize(size);
        const qsizetype before = server.requestsTo(kQueue).size();
        Router::instance().push(ProcessingCtrlImp::kRoute);
        RouteEntry *entry = Router::instance().top();
        if (!entry || entry->name() != ProcessingCtrlImp::kRoute || !controller())
            return false;
        if (!ui->open(kPage,
                {{QStringLiteral("controller"), QVariant::fromValue(entry->controller())},
                    {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(entry)}},
                size))
            return false;
        // A wide layout loads each tab's list, a phone the selected one (the preparation list
        // when there is no tab).
        const int lists = size == kPhone ? 1 : int(controller()->listFilter().size());
        if (!QTest::qWaitFor([&] { return server.requestsTo(kQueue).size() >= before + lists; }, 5000))
            return false;
        QTest::qWait(150);
        return true;
    }

    /// Waits for the change sent and the reloads after it.
    bool changed(qsizetype updatesBefore, qsizetype loadsBefore, int reloads)
    {
        return QTest::qWaitFor(
            [&] {
                return server.requestsTo(kUpdate).size() == updatesBefore + 1
                    && server.requestsTo(kQueue).size() >= loadsBefore + reloads
                    && countShown(QStringLiteral("snackbar")) > 0;
            },
            5000);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        s = std::make_unique<StoreTestSession>(server, StoreTestSession::Time::FakeClock);
        Router::instance().addRoutes(RoutePageKitchen::route());
        beginPageTest(*ui);
    }
    void cleanup()
    {
        endPageTest(*ui);
        s.reset();
    }
    void cleanupTestCase()
    {
        ui.reset();
        Clock::setInstance(nullptr);
    }

    // ---- the layouts by the display configuration ----

    // GIVEN only "CCU" active, THEN the phone shows one tab button and the completion list.
    void phoneWithOnlyCompletionShowsItsTabAndList()
    {
        login();
        setKitchenConfig(std::nullopt, 2);
        seedBill(
            1101, QStringLiteral("Bàn 1"), 10, {{21, QStringLiteral("Cà phê sữa đá"), QStringLiteral("Ly"), 2, 2}});
        QVERIFY(open(kPhone));
        QCOMPARE(ui->text(QStringLiteral("kitchenAppBar_title")), QStringLiteral("Nhà bếp"));
        QVERIFY(ui->isShown(QStringLiteral("kitchenStatusTab_1")));
        QVERIFY(!ui->isShown(QStringLiteral("kitchenStatusTab_0")));
        QCOMPARE(ui->text(QStringLiteral("kitchenStatusTab_1")), QStringLiteral("Chờ phục vụ"));
        QCOMPARE(controller()->selectedStatus(), 1);
        QCOMPARE(loaded(QStringLiteral("kitchenTabBody")), QStringLiteral("completionPage"));
        // A phone's list has no app bar of its own.
        QVERIFY(!ui->isShown(QStringLiteral("completionPage_appBar")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("completionList_entry_0_card")));
        QCOMPARE(ui->text(QStringLiteral("completionList_entry_0_card_quantity")), QStringLiteral("Số lượng: 2 (Ly)"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN neither entry active, THEN the phone shows its app bar, an empty tab row and nothing
    // under it.
    void phoneWithoutTabsShowsOnlyItsAppBar()
    {
        login();
        setKitchenConfig(std::nullopt, std::nullopt);
        QVERIFY(open(kPhone));
        QVERIFY(ui->isShown(QStringLiteral("kitchenAppBar")));
        QVERIFY(ui->isShown(QStringLiteral("kitchenAppBar_back")));
        QVERIFY(!ui->isShown(QStringLiteral("kitchenStatusTab_0")));
        QVERIFY(!ui->isShown(QStringLiteral("kitchenStatusTab_1")));
        QCOMPARE(loaded(QStringLiteral("kitchenTabBody")), QString());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The phone's tab buttons switch the list; the view type chosen stays while the page is open.
    void phoneTabsSwitchTheList()
    {
        login();
        setKitchenConfig(1, 2);
        seedBill(
            1101, QStringLiteral("Bàn 1"), 10, {{21, QStringLiteral("Cà phê sữa đá"), QStringLiteral("Ly"), 3, 1}});
        QVERIFY(open(kPhone));
        QCOMPARE(loaded(QStringLiteral("kitchenTabBody")), QStringLiteral("pritorityPage"));
        QCOMPARE(ui->text(QStringLiteral("kitchenStatusTab_0")), QStringLiteral("Chờ pha chế"));
        QVERIFY(ui->click(QStringLiteral("kitchenViewType_2")));
        QTRY_COMPARE(controller()->indexTab(), 2);
        QVERIFY(ui->click(QStringLiteral("kitchenStatusTab_1")));
        QTRY_COMPARE(loaded(QStringLiteral("kitchenTabBody")), QStringLiteral("completionPage"));
        QTRY_VERIFY(ui->isShown(QStringLiteral("completionList_entry_0_card")));
        QCOMPARE(ui->text(QStringLiteral("completionList_entry_0_card_quantity")), QStringLiteral("Số lượng: 1 (Ly)"));
        QVERIFY(ui->click(QStringLiteral("kitchenStatusTab_0")));
        QTRY_COMPARE(loaded(QStringLiteral("kitchenTabBody")), QStringLiteral("pritorityPage"));
        QCOMPARE(controller()->indexTab(), 2);
        QVERIFY(ui->item(QStringLiteral("kitchenViewType_2_bar"))->isVisible());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The wide layout's halves: the preparation list on the left only when "CCB" stands strictly
    // before "CCU"; the left one has the back button. One list stands alone with it; with neither
    // the kitchen's app bar gives the way back.
    void wideArrangement_data()
    {
        QTest::addColumn<std::optional<int>>("preparation");
        QTest::addColumn<std::optional<int>>("completion");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("CCB 2, CCU 1") << std::optional<int>(2) << std::optional<int>(1)
                                      << QStringLiteral("completionPage") << QStringLiteral("pritorityPage");
        QTest::newRow("equal positions") << std::optional<int>(3) << std::optional<int>(3)
                                         << QStringLiteral("completionPage") << QStringLiteral("pritorityPage");
        QTest::newRow("CCB 1, CCU 2") << std::optional<int>(1) << std::optional<int>(2)
                                      << QStringLiteral("pritorityPage") << QStringLiteral("completionPage");
        QTest::newRow("only CCB") << std::optional<int>(1) << std::optional<int>() << QStringLiteral("pritorityPage")
                                  << QString();
        QTest::newRow("only CCU") << std::optional<int>() << std::optional<int>(1) << QStringLiteral("completionPage")
                                  << QString();
        QTest::newRow("neither") << std::optional<int>() << std::optional<int>() << QString() << QString();
    }
    void wideArrangement()
    {
        QFETCH(std::optional<int>, preparation);
        QFETCH(std::optional<int>, completion);
        QFETCH(QString, left);
        QFETCH(QString, right);
        login();
        setKitchenConfig(preparation, completion);
        QVERIFY(open(kDesktop));
        QCOMPARE(loaded(QStringLiteral("kitchenLeft")), left);
        QCOMPARE(loaded(QStringLiteral("kitchenRight")), right);
        if (left.isEmpty()) {
            QVERIFY(ui->isShown(QStringLiteral("kitchenAppBar_back")));
            QCOMPARE(ui->text(QStringLiteral("kitchenAppBar_title")), QStringLiteral("Nhà bếp"));
        } else {
            QVERIFY(!ui->isShown(QStringLiteral("kitchenAppBar")));
            QVERIFY(ui->isShown(left + QStringLiteral("_appBar_back")));
        }
        if (!right.isEmpty()) {
            QVERIFY(ui->isShown(right + QStringLiteral("_appBar")));
            QVERIFY(!ui->isShown(right + QStringLiteral("_appBar_back")));
            // Halves of the width, the divider between them.
            QVERIFY(qAbs(ui->item(QStringLiteral("kitchenLeft"))->width()
                        - ui->item(QStringLiteral("kitchenRight"))->width())
                <= 1);
        }
        // Each list's title is its entry's name.
        if (ui->isShown(QStringLiteral("pritorityPage_appBar")))
            QCOMPARE(ui->text(QStringLiteral("pritorityPage_appBar_title")), QStringLiteral("Chờ pha chế"));
        if (ui->isShown(QStringLiteral("completionPage_appBar")))
            QCOMPARE(ui->text(QStringLiteral("completionPage_appBar_title")), QStringLiteral("Chờ phục vụ"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // ---- the cards of each view type ----

    // The priority view: a card per line with its time line and order kind; a line without a
    // table is taken away; toppings in red with their quantities written 2.0; the unit in
    // brackets after the quantity.
    void priorityCards_data() { addPhoneAndDesktopRows(); }
    void priorityCards()
    {
        QFETCH(QSize, size);
        login();
        setKitchenConfig(1, 2);
        seedBill(1101, QStringLiteral("Bàn 1"), 35,
            {{21, QStringLiteral("Cà phê sữa đá"), QStringLiteral("Ly"), 3, 0,
                QJsonArray{kitchenTopping(451, QStringLiteral("Trân châu đen"), 2),
                    kitchenTopping(471, QStringLiteral("Thạch cà phê"), 1)}}});
        seedBill(0, QString(), 20, {{11, QStringLiteral("Cà phê đen đá"), QString(), 1}});
        QVERIFY(open(size));
        QTRY_VERIFY(ui->isShown(QStringLiteral("preparationList_entry_1_card")));
        const QString first = QStringLiteral("preparationList_entry_0_card");
        QCOMPARE(ui->text(first + QStringLiteral("_name")), QStringLiteral("Cà phê sữa đá"));
        QCOMPARE(
            ui->text(first + QStringLiteral("_toppings")), QStringLiteral("+ 2.0 Trân châu đen + 1.0 Thạch cà phê"));
        QVERIFY(ui->isShown(first + QStringLiteral("_time")));
        QCOMPARE(
            ui->text(first + QStringLiteral("_time")), QStringLiteral("07/05/2024 11:25:00 - Bởi ") + cashierName());
        QCOMPARE(ui->text(first + QStringLiteral("_quantity")), QStringLiteral("Số lượng: 3 (Ly)"));
        QCOMPARE(ui->text(first + QStringLiteral("_order")), QStringLiteral("Hình thức: Bàn 1"));
        // Taken away, without a unit and without toppings.
        const QString second = QStringLiteral("preparationList_entry_1_card");
        QCOMPARE(ui->text(second + QStringLiteral("_order")), QStringLiteral("Hình thức: Mang về"));
        QCOMPARE(ui->text(second + QStringLiteral("_quantity")), QStringLiteral("Số lượng: 1"));
        QVERIFY(!ui->isShown(second + QStringLiteral("_toppings")));
        // The buttons of a preparation entry and their tooltips.
        QCOMPARE(
            ui->item(first + QStringLiteral("_button_1"))->property("tooltip").toString(), QStringLiteral("Xong một"));
        QCOMPARE(ui->item(first + QStringLiteral("_button_2"))->property("tooltip").toString(),
            QStringLiteral("Xong tất cả"));
        // The selected view type is the priority.
        QVERIFY(ui->item(QStringLiteral("kitchenViewType_1_bar"))->isVisible());
        QVERIFY(!ui->item(QStringLiteral("kitchenViewType_2_bar"))->isVisible());
        QCOMPARE(ui->text(QStringLiteral("kitchenViewType_3_label")), QStringLiteral("Theo phòng/ bàn"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A cancelled part of a line reads "Huỷ <quantity> bởi <who> lúc <when>" under its order kind.
    void cancellationLine()
    {
        login();
        setKitchenConfig(1, 2);
        QJsonObject bill = seedBill(
            1101, QStringLiteral("Bàn 1"), 35, {{21, QStringLiteral("Cà phê sữa đá"), QStringLiteral("Ly"), 3}});
        // The cashier takes one back off the bill, as its next save would.
        QJsonArray lines = bill.value(QStringLiteral("products")).toArray();
        QJsonObject line = lines.at(0).toObject();
        line.insert(QStringLiteral("canceledQuantity"), 1.0);
        line.insert(QStringLiteral("notifiedQuantity"), 2.0);
        line.insert(QStringLiteral("quantity"), 2.0);
        lines.replace(0, line);
        bill.insert(QStringLiteral("products"), lines);
        server.store().collection(BillEndpoints::billCollection)->insert(bill);
        QVERIFY(open(kDesktop));
        QTRY_VERIFY(ui->isShown(QStringLiteral("preparationList_entry_0_card_cancel_0")));
        const QString cancel = ui->text(QStringLiteral("preparationList_entry_0_card_cancel_0"));
        QVERIFY2(cancel.startsWith(QStringLiteral("Huỷ 1 bởi ") + cashierName() + QStringLiteral(" lúc ")),
            qPrintable(cancel));
        QCOMPARE(ui->text(QStringLiteral("preparationList_entry_0_card_quantity")), QStringLiteral("Số lượng: 2 (Ly)"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The by-dish view sums a dish over its lines: no time line and no order column.
    void byDishCards_data() { addPhoneAndDesktopRows(); }
    void byDishCards()
    {
        QFETCH(QSize, size);
        login();
        setKitchenConfig(1, 2);
        seedBill(1101, QStringLiteral("Bàn 1"), 35, {{21, QStringLiteral("Cà phê sữa đá"), QStringLiteral("Ly"), 2}});
        seedBill(1103, QStringLiteral("Bàn 3"), 20, {{21, QStringLiteral("Cà phê sữa đá"), QStringLiteral("Ly"), 1}});
        QVERIFY(open(size));
        const qsizetype loads = server.requestsTo(kQueue).size();
        QVERIFY(ui->click(QStringLiteral("kitchenViewType_2")));
        QTRY_VERIFY(server.requestsTo(kQueue).size() > loads);
        QCOMPARE(server.requestsTo(kQueue).last().queryValue(QStringLiteral("type")), QStringLiteral("2"));
        QTRY_COMPARE(controller()->listProcessing().count(), 1);
        QTRY_VERIFY(ui->isShown(QStringLiteral("preparationList_entry_0_card")));
        const QString card = QStringLiteral("preparationList_entry_0_card");
        QCOMPARE(ui->text(card + QStringLiteral("_name")), QStringLiteral("Cà phê sữa đá"));
        QCOMPARE(ui->text(card + QStringLiteral("_quantity")), QStringLiteral("Số lượng: 3 (Ly)"));
        QVERIFY(!ui->isShown(card + QStringLiteral("_time")));
        QVERIFY(!ui->isShown(card + QStringLiteral("_orderColumn")));
        QVERIFY(ui->isShown(card + QStringLiteral("_button_1")));
        QVERIFY(ui->item(QStringLiteral("kitchenViewType_2_bar"))->isVisible());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The by-table view: a header per table (its name, its total, "Xong <total> món") over a card
    // per dish without time line or order column; a total of 2.5 is written 2.5; a take-away
    // order's group reads "Mang về".
    void tableGroups_data() { addPhoneAndDesktopRows(); }
    void tableGroups()
    {
        QFETCH(QSize, size);
        login();
        setKitchenConfig(1, 2);
        seedBill(1101, QStringLiteral("Bàn 1"), 35,
            {{21, QStringLiteral("Cà phê sữa đá"), QStringLiteral("Ly"), 2},
                {11, QStringLiteral("Cà phê đen đá"), QStringLiteral("Ly"), 1}});
        seedBill(1103, QStringLiteral("Bàn 3"), 20, {{31, QStringLiteral("Bạc xỉu"), QStringLiteral("Ly"), 2.5}});
        seedBill(0, QString(), 10, {{11, QStringLiteral("Cà phê đen đá"), QStringLiteral("Ly"), 1}});
        QVERIFY(open(size));
        QVERIFY(ui->click(QStringLiteral("kitchenViewType_3")));
        QTRY_COMPARE(controller()->indexTab(), 3);
        QTRY_VERIFY(ui->isShown(QStringLiteral("preparationList_entry_1_header")));
        const QString table1 = QStringLiteral("preparationList_entry_0");
        QCOMPARE(ui->text(table1 + QStringLiteral("_header_name")), QStringLiteral("Bàn 1"));
        QCOMPARE(ui->text(table1 + QStringLiteral("_header_quantity")), QStringLiteral("Số lượng: 3"));
        QCOMPARE(ui->text(table1 + QStringLiteral("_header_completeTable")), QStringLiteral("Xong 3 món"));
        QCOMPARE(ui->text(table1 + QStringLiteral("_dish_0_name")), QStringLiteral("Cà phê sữa đá"));
        QCOMPARE(ui->text(table1 + QStringLiteral("_dish_1_name")), QStringLiteral("Cà phê đen đá"));
        QCOMPARE(ui->text(table1 + QStringLiteral("_dish_0_quantity")), QStringLiteral("Số lượng: 2"));
        QVERIFY(!ui->isShown(table1 + QStringLiteral("_dish_0_time")));
        QVERIFY(!ui->isShown(table1 + QStringLiteral("_dish_0_orderColumn")));
        const QString table3 = QStringLiteral("preparationList_entry_1");
        QCOMPARE(ui->text(table3 + QStringLiteral("_header_name")), QStringLiteral("Bàn 3"));
        QCOMPARE(ui->text(table3 + QStringLiteral("_header_completeTable")), QStringLiteral("Xong 2.5 món"));
        QCOMPARE(ui->text(table3 + QStringLiteral("_header_quantity")), QStringLiteral("Số lượng: 2.5"));
        // An order without a table is a group of its own, read as taken away.
        QTRY_VERIFY(ui->isShown(QStringLiteral("preparationList_entry_2_header")));
        QCOMPARE(ui->text(QStringLiteral("preparationList_entry_2_header_name")), QStringLiteral("Mang về"));
        QCOMPARE(
            ui->text(QStringLiteral("preparationList_entry_2_header_completeTable")), QStringLiteral("Xong 1 món"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // ---- the changes ----

    // WHEN "Xong một" is tapped on a line of 3, THEN one is sent as prepared, both lists reload
    // and the card shows 2 left; the success text names the dish.
    void completeOneSendsAndReloads_data() { addPhoneAndDesktopRows(); }
    void completeOneSendsAndReloads()
    {
        QFETCH(QSize, size);
        login();
        setKitchenConfig(1, 2);
        const QJsonObject bill = seedBill(
            1101, QStringLiteral("Bàn 1"), 35, {{21, QStringLiteral("Cà phê sữa đá"), QStringLiteral("Ly"), 3}});
        QVERIFY(open(size));
        QTRY_VERIFY(ui->isShown(QStringLiteral("preparationList_entry_0_card_button_1")));
        const qsizetype updates = server.requestsTo(kUpdate).size();
        const qsizetype loads = server.requestsTo(kQueue).size();
        QVERIFY(ui->click(QStringLiteral("preparationList_entry_0_card_button_1")));
        QVERIFY(changed(updates, loads, 2));
        const QJsonObject sent = server.requestsTo(kUpdate).last().jsonObject();
        QCOMPARE(sent.value(QStringLiteral("quantity")).toDouble(), 1.0);
        QCOMPARE(sent.value(QStringLiteral("status")).toInt(), 0);
        QCOMPARE(sent.value(QStringLiteral("type")).toInt(), 1);
        QCOMPARE(sent.value(QStringLiteral("billId")).toInteger(), bill.value(QStringLiteral("id")).toInteger());
        QVERIFY(sent.value(QStringLiteral("doneWithTable")).isNull());
        QTRY_COMPARE(
            ui->text(QStringLiteral("preparationList_entry_0_card_quantity")), QStringLiteral("Số lượng: 2 (Ly)"));
        QCOMPARE(snackBars().last().first, QStringLiteral("Đã chế biến xong 1 món Cà phê sữa đá"));
        // The wide layout shows the prepared one waiting to be served beside it.
        if (size != kPhone) {
            QTRY_VERIFY(ui->isShown(QStringLiteral("completionList_entry_0_card")));
            QCOMPARE(
                ui->text(QStringLiteral("completionList_entry_0_card_quantity")), QStringLiteral("Số lượng: 1 (Ly)"));
            QCOMPARE(ui->item(QStringLiteral("completionList_entry_0_card_button_1"))->property("tooltip").toString(),
                QStringLiteral("Cung ứng một"));
        }
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // WHEN the whole-table button is tapped, THEN the table's quantity goes as one change with
    // doneWithTable and the table leaves the preparation list.
    void completeTableSendsTheWholeTable()
    {
        login();
        setKitchenConfig(1, 2);
        seedBill(1101, QStringLiteral("Bàn 1"), 35,
            {{21, QStringLiteral("Cà phê sữa đá"), QStringLiteral("Ly"), 2},
                {11, QStringLiteral("Cà phê đen đá"), QStringLiteral("Ly"), 1}});
        QVERIFY(open(kDesktop));
        QVERIFY(ui->click(QStringLiteral("kitchenViewType_3")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("preparationList_entry_0_header_completeTable")));
        const qsizetype updates = server.requestsTo(kUpdate).size();
        const qsizetype loads = server.requestsTo(kQueue).size();
        QVERIFY(ui->click(QStringLiteral("preparationList_entry_0_header_completeTable")));
        QVERIFY(changed(updates, loads, 2));
        const QJsonObject sent = server.requestsTo(kUpdate).last().jsonObject();
        QCOMPARE(sent.value(QStringLiteral("doneWithTable")), QJsonValue(true));
        QCOMPARE(sent.value(QStringLiteral("quantity")).toDouble(), 3.0);
        QCOMPARE(sent.value(QStringLiteral("type")).toInt(), 3);
        QTRY_VERIFY(ui->isShown(QStringLiteral("preparationList_empty")));
        QCOMPARE(
            ui->text(QStringLiteral("preparationList_empty_text")), QStringLiteral("Chưa có đơn hàng cần chế biến"));
        QTRY_COMPARE(controller()->listCompletion().count(), 2);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Without "1302" a preparation entry's button sends nothing and says why.
    void withoutThePermissionNothingIsSent()
    {
        login({QStringLiteral("1301"), QStringLiteral("1303")});
        setKitchenConfig(1, 2);
        seedBill(1101, QStringLiteral("Bàn 1"), 35, {{21, QStringLiteral("Cà phê sữa đá"), QStringLiteral("Ly"), 3}});
        QVERIFY(open(kDesktop));
        QTRY_VERIFY(ui->isShown(QStringLiteral("preparationList_entry_0_card_button_2")));
        QVERIFY(ui->click(QStringLiteral("preparationList_entry_0_card_button_2")));
        QTRY_VERIFY(!dialogs().isEmpty());
        QCOMPARE(dialogs().last(), QStringLiteral("Bạn không có quyền truy cập chức năng này"));
        QTest::qWait(100);
        QCOMPARE(server.requestsTo(kUpdate).size(), 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // ---- the empty views ----

    // An empty queue: each list shows its empty view and no see-more pill.
    void emptyViews_data() { addPhoneAndDesktopRows(); }
    void emptyViews()
    {
        QFETCH(QSize, size);
        login();
        setKitchenConfig(1, 2);
        QVERIFY(open(size));
        QTRY_VERIFY(ui->isShown(QStringLiteral("preparationList_empty")));
        QCOMPARE(
            ui->text(QStringLiteral("preparationList_empty_text")), QStringLiteral("Chưa có đơn hàng cần chế biến"));
        QVERIFY(!ui->item(QStringLiteral("preparationList_viewMore"))->property("wanted").toBool());
        if (size == kPhone)
            QVERIFY(ui->click(QStringLiteral("kitchenStatusTab_1")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("completionList_empty")));
        QCOMPARE(
            ui->text(QStringLiteral("completionList_empty_text")), QStringLiteral("Chưa có đơn hàng cần cung ứng"));
        QVERIFY(!ui->item(QStringLiteral("completionList_viewMore"))->property("wanted").toBool());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestKitchenPage)
#include "tst_kitchenpage.moc"
