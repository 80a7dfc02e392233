// The table page and the selling screen together over the in-process stand-in, each controller
// made by its route as the application makes it: a customer who came is given a table from the
// reservation list, the bill saved there sets the reservation to "Đã chọn chỗ" and its key goes
// with the screen; an order sent back for another table is saved at the next table tapped, a new
// order and a saved bill alike, with nothing left at the first table and no line changed.
#include "areaendpoints.h"
#include "controller/reservationctrlimp.h"
#include "createorder/controller/createorderctrlimp.h"
#include "models/argumentmodel.h"
#include "reservationendpoints.h"
#include "utils/appconfig.h"

#include "platform/uibus/uibus.h"

#include <QJsonArray>

#include "areatesthelpers.h"

using namespace qorv;
using namespace qorv::test;
using backend::AreaEndpoints;
using backend::ReservationEndpoints;

namespace {
const QString kTableRoute = ReservationCtrlImp::kTableRoute;
const QString kSellRoute = TableCtrlImp::kCreateOrderRoute;
const QStringList kWaiterCodes{QStringLiteral("1502"), QStringLiteral("1601")};

TableCtrl *tablePage()
{
    return Registry::instance().find<TableCtrl>();
}

CreateOrderCtrlImp *sellingScreen()
{
    return static_cast<CreateOrderCtrlImp *>(Registry::instance().find<CreateOrderCtrl>());
}

/// The lines of a stored bill as name x quantity, in their order.
QStringList linesOf(const QJsonObject &bill)
{
    QStringList out;
    for (const QJsonValue &v : bill.value(QStringLiteral("products")).toArray()) {
        const QJsonObject line = v.toObject();
        out << QStringLiteral("%1 x%2")
                   .arg(line.value(QStringLiteral("productName")).toString())
                   .arg(line.value(QStringLiteral("quantity")).toDouble());
    }
    return out;
}

/// The lines of the cart as name x quantity, in their order.
QStringList linesOf(const CreateOrderCtrlImp &c)
{
    QStringList out;
    for (const CreateOrderState::Line &l : c.state().listProductOrder)
        out << QStringLiteral("%1 x%2").arg(l->productName).arg(l->quantity);
    return out;
}
} // namespace

class TestTableRoad : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<TableSession> s;

    /// The café's session, with the rounding rules the selling screen reads.
    void loginCafe()
    {
        s->login(101, kWaiterCodes);
        const auto company = AppInfor::instance().lastCompany();
        QVERIFY(company);
        company->roundScaleAmount = 0;
        company->roundScaleQuantity = 2;
    }

    /// The table page opened as the home tile opens it, after its first load.
    TableCtrl *openTablePage()
    {
        Router::instance().push(kTableRoute);
        TableCtrl *table = tablePage();
        if (table)
            tryVerify([&] { return !table->isLoading() && table->areas().size() > 1; }, "the tables");
        return table;
    }

    /// The selling screen the last tap opened, after its start.
    CreateOrderCtrlImp *openedScreen()
    {
        if (!QTest::qWaitFor([] { return SessionFixture::route() == kSellRoute; }, 5000))
            return nullptr;
        CreateOrderCtrlImp *c = sellingScreen();
        if (c)
            tryVerify([&] { return !c->isLoading() && c->listProductModel()->count() > 1; }, "the selling screen");
        return c;
    }

    /// Puts the first `n` plain products of the grid into the cart.
    static QStringList pick(CreateOrderCtrlImp *c, int n)
    {
        int picked = 0;
        for (int row = 1; row < c->listProductModel()->count() && picked < n; ++row) {
            const CreateOrderState::Line l = c->listProductModel()->lineAt(row);
            if (l->haveTopping || l->inventoryTracking)
                continue;
            c->selectProduct(row);
            ++picked;
        }
        return linesOf(*c);
    }

    /// Saves the bill on the selling screen and lets its tickets go by (each sheet closed, the
    /// gap between them passed on the fake clock) until the screen has closed onto the table
    /// page and that page has reloaded.
    void saveAndReturn(CreateOrderCtrlImp *c, TableCtrl *table)
    {
        const int loads = int(server.requestsTo(QStringLiteral("/api/client/page/area/get-all-with-paging")).size());
        c->save();
        tryVerify(
            [&] {
                if (!UiBus::instance().sheets().isEmpty())
                    UiBus::instance().closeTopSheet();
                s->clock.advance(500);
                return SessionFixture::route() == kTableRoute;
            },
            "back on the table page");
        tryVerify(
            [&] {
                return server.requestsTo(QStringLiteral("/api/client/page/area/get-all-with-paging")).size() > loads
                    && !table->isLoading();
            },
            "the table page reloaded");
    }

    [[nodiscard]] QList<QJsonObject> openBillsAt(qint64 tableId)
    {
        QList<QJsonObject> out;
        for (const QJsonObject &bill : server.bills(101)) {
            if (bill.value(QStringLiteral("areaUnitId")).toInteger() == tableId
                && bill.value(QStringLiteral("status")).toInt() == 0)
                out << bill;
        }
        return out;
    }

    [[nodiscard]] int reservationStatus(qint64 id)
    {
        const auto stored = server.collection(ReservationEndpoints::reservationCollection)->get(101, id);
        return stored ? stored->value(QStringLiteral("status")).toInt(-1) : -1;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(TableSession::startCase(server)); }
    void init()
    {
        s = std::make_unique<TableSession>(server);
        server.setTimeSource([this] { return s->clock.now(); });
        AppConfig::instance().setViewSize(QSizeF(390, 844));
        // The routes as the application's route table makes their controllers.
        Router::instance().addRoutes({
            {kTableRoute, {}, [](const QVariant &args) -> QObject * { return TableCtrlImp::obtain(args); }},
            {ReservationCtrlImp::kListRoute, {},
                [](const QVariant &) -> QObject * { return ReservationCtrlImp::findOrRegister(); }},
            {kSellRoute, {}, [](const QVariant &args) -> QObject * { return CreateOrderCtrlImp::obtain(args); }},
        });
    }
    void cleanup()
    {
        Router::instance().clear();
        s.reset();
    }

    // ---- a customer who came ----

    void theBillSavedForACustomerWhoCameTakesTheirPlace()
    {
        // GIVEN reservation 31, whose customer has come ("Khách đã đến")
        loginCafe();
        QCOMPARE(reservationStatus(31), 1);
        Router::instance().push(ReservationCtrlImp::kListRoute);
        auto *list = Registry::instance().find<ReservationCtrl>();
        QVERIFY(list);
        tryVerify([&] { return !list->reservations().isEmpty(); }, "the reservations");
        int row = -1;
        for (int i = 0; i < list->reservations().size(); ++i) {
            if (list->reservations().at(i).id == 31)
                row = i;
        }
        QVERIFY(row >= 0);

        // WHEN "Chọn bàn cho khách" gives them the free Bàn 2, and a bill of two products is saved there
        list->chooseTable(row);
        QCOMPARE(SessionFixture::route(), kTableRoute);
        QCOMPARE(s->fx->box->get(TableCtrlImp::kReservationKey).toLongLong(), 31);
        TableCtrl *table = tablePage();
        QVERIFY(table);
        tryVerify([&] { return !table->isLoading() && table->areas().size() > 1; }, "the tables");
        table->tapTable(1001, 1102);
        CreateOrderCtrlImp *c = openedScreen();
        QVERIFY(c);
        QCOMPARE(c->table().reservationId, std::optional<qint64>(31));
        const QStringList lines = pick(c, 2);
        QCOMPARE(lines.size(), 2);
        saveAndReturn(c, table);

        // THEN the stand-in holds the bill at Bàn 2 for the reservation, which is now "Đã chọn chỗ"
        const QList<QJsonObject> atTable = openBillsAt(1102);
        QCOMPARE(atTable.size(), 1);
        QCOMPARE(atTable.first().value(QStringLiteral("reservationId")).toInteger(), 31);
        QCOMPARE(linesOf(atTable.first()), lines);
        tryVerify([&] { return reservationStatus(31) == 2; }, "the reservation at status 2");
        const auto update = server.requestsTo(QStringLiteral("/api/client/page/reservation/update"));
        QCOMPARE(update.size(), 1);
        QCOMPARE(update.first().jsonObject().value(QStringLiteral("comId")).toInteger(), 101);
        // AND the key went with the selling screen: the next order on this page carries none
        QVERIFY(!s->fx->box->containsKey(TableCtrlImp::kReservationKey));
        QVERIFY(table->tableTile(1102).value(QStringLiteral("busy")).toBool());
        table->tapTable(1001, 1104);
        CreateOrderCtrlImp *next = openedScreen();
        QVERIFY(next);
        QCOMPARE(next->table().reservationId, std::nullopt);
    }

    // ---- an order carried to another table ----

    void anOrderSentBackIsSavedAtTheNextTable_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("a new order from Bàn 2") << false;
        QTest::newRow("the saved bill of Bàn 1") << true;
    }
    void anOrderSentBackIsSavedAtTheNextTable()
    {
        QFETCH(bool, saved);
        // GIVEN the selling screen opened from a table: a new order of two products on the free
        // Bàn 2, or the bill open at Bàn 1 continued from its busy tile
        if (saved)
            AreaEndpoints::seedOpenBills(server.store(), s->clock.now());
        loginCafe();
        TableCtrl *table = openTablePage();
        QVERIFY(table);
        const qint64 first = saved ? 1101 : 1102;
        std::optional<qint64> billId;
        QStringList lines;
        CreateOrderCtrlImp *c = nullptr;
        if (saved) {
            const QList<QJsonObject> open = openBillsAt(first);
            QCOMPARE(open.size(), 1);
            billId = open.first().value(QStringLiteral("id")).toInteger();
            lines = linesOf(open.first());
            table->tapTable(1001, first);
            QCOMPARE(table->tableBills().size(), 1);
            table->pickBill(0);
            c = openedScreen();
            QVERIFY(c);
            QVERIFY(c->isUpdate());
            QCOMPARE(linesOf(*c), lines);
        } else {
            table->tapTable(1001, first);
            c = openedScreen();
            QVERIFY(c);
            lines = pick(c, 2);
            QCOMPARE(lines.size(), 2);
        }

        // WHEN the screen is asked for another table, and the free Bàn 4 is tapped
        c->gotoTablePage();
        tryVerify(
            [&] { return SessionFixture::route() == kTableRoute && table->hasCarriedOrder(); }, "the carried order");
        QVERIFY(server.requestsTo(QStringLiteral("/api/client/page/bill/create")).isEmpty());
        table->tapTable(1001, 1104);
        CreateOrderCtrlImp *placed = openedScreen();
        QVERIFY(placed);
        QCOMPARE(placed->table().areaUnitId, std::optional<qint64>(1104));
        QCOMPARE(linesOf(*placed), lines);
        saveAndReturn(placed, table);

        // THEN the stand-in holds one open bill, at Bàn 4, with the same lines; Bàn 1 or 2 is free
        const QList<QJsonObject> moved = openBillsAt(1104);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(linesOf(moved.first()), lines);
        if (billId)
            QCOMPARE(moved.first().value(QStringLiteral("id")).toInteger(), *billId);
        QVERIFY(openBillsAt(first).isEmpty());
        QCOMPARE(server.bills(101).size(), saved ? 4 : 1); // the café's seeded bills, moved not copied
        QVERIFY(!table->tableTile(first).value(QStringLiteral("busy")).toBool());
        QVERIFY(table->tableTile(1104).value(QStringLiteral("busy")).toBool());
        QVERIFY(!table->hasCarriedOrder());
    }
};

QTEST_GUILESS_MAIN(TestTableRoad)
#include "tst_tableroad.moc"
