// The table page's controller against the in-process stand-in: loading and counting, the tiles'
// ages and sums on the fake clock, the tap rules in their order, a busy table's bill continued
// whole, edit mode's changes with their bodies and refusals, the permission codes, the areas
// that vanish with a reload and the store every request names.
#include "areaendpoints.h"
#include "model/reservationhandoff.h"
#include "models/argumentmodel.h"
#include "models/productbe.h"
#include "platform/record/recordio.h"
#include "utils/basicfunction.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>

#include "areatesthelpers.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::AreaEndpoints;
using backend::Script;
using Tap = TableCtrl::TapResult;

namespace {
const QString kPage = QStringLiteral("/api/client/page/area/get-all-with-paging");
const QString kRefused = BasicFunction::kRefusedMessage;

QStringList areaNames(const TableCtrl &c)
{
    QStringList out;
    for (const AreaResponse &a : c.areas())
        out << a.name;
    return out;
}

/// The route on top and its argument as the create-order screen gets it.
ArgumentModel topArgument()
{
    // value() gives a default ArgumentModel when the route carries nothing or another type, so a
    // test has to compare fields or the route to know that an argument came.
    return SessionFixture::routeArgument().value<ArgumentModel>();
}
} // namespace

class TestTableCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<TableSession> s;
    QStringList refusals;

    /// The create-order page the controller opened closes with `result`; the reload it starts is
    /// waited for.
    void closeCreateOrder(TableCtrl &c, const QVariant &result = {})
    {
        QCOMPARE(SessionFixture::route(), TableCtrlImp::kCreateOrderRoute);
        // Counted before going back: the reload is over when a further request was recorded and
        // the controller is no longer loading. The request alone would let the test run on while
        // the answer is still on its way.
        const int loads = int(server.requestsTo(kPage).size());
        Router::instance().back(result);
        tryVerify([&] { return server.requestsTo(kPage).size() > loads && !c.isLoading(); }, "the reload");
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(TableSession::startCase(server)); }
    void init()
    {
        s = std::make_unique<TableSession>(server);
        refusals.clear();
        // The presenter's second callback collects the messages, so a refusal can be compared as
        // text. The list is emptied first, since one object runs all the tests.
        BasicFunction::setPresenter({{}, [this](const QString &m) { refusals << m; }});
    }
    void cleanup()
    {
        BasicFunction::setPresenter({});
        s.reset();
    }

    // ---- loading and counting ----

    void countsPerAreaAndInTotal_data()
    {
        QTest::addColumn<bool>("openBills");
        QTest::addColumn<int>("extraTables");
        QTest::addColumn<QList<int>>("busy");
        QTest::addColumn<QList<int>>("free");
        QTest::addColumn<QString>("floorText");
        // Each list holds the first floor, then the garden. The floor has 4 tables, of which the
        // seeded bills make 2 busy; the garden has 2, with 1 busy. Five tables more leave 4 + 5 -
        // 2 = 7 free on the floor. The text pads to two digits, so 7 reads 07 and 10 stays as it
        // is.
        QTest::newRow("no bill open") << false << 0 << QList<int>{0, 0} << QList<int>{4, 2} << "Còn trống: 04";
        QTest::newRow("the café's guests") << true << 0 << QList<int>{2, 1} << QList<int>{2, 1} << "Còn trống: 02";
        QTest::newRow("seven free on the floor")
            << true << 5 << QList<int>{2, 1} << QList<int>{7, 1} << "Còn trống: 07";
        QTest::newRow("ten free on the floor")
            << false << 6 << QList<int>{0, 0} << QList<int>{10, 2} << "Còn trống: 10";
    }
    void countsPerAreaAndInTotal()
    {
        QFETCH(bool, openBills);
        QFETCH(int, extraTables);
        QFETCH(QList<int>, busy);
        QFETCH(QList<int>, free);
        QFETCH(QString, floorText);
        // GIVEN the café's tables, some with open bills
        if (openBills)
            AreaEndpoints::seedOpenBills(server.store(), s->clock.now());
        // The further tables go into area 1001, the first floor, before the page loads, so its
        // first answer already holds them.
        for (int i = 0; i < extraTables; ++i) {
            server.collection(AreaEndpoints::unitCollection)
                ->insert(QJsonObject{{"comId", 101}, {"areaId", 1001}, {"name", QStringLiteral("Bàn %1").arg(20 + i)},
                    {"createTime", "2024-01-10T08:00:00"}, {"updateTime", "2024-01-10T08:00:00"}});
        }
        s->login(101);
        // WHEN the page loads
        auto c = s->loaded();
        // Watches the model for the rest of the test and fails it when a change breaks the rules
        // of item models, such as rows added without their signals.
        QAbstractItemModelTester tester(c->areasModel());
        // THEN the all entry comes first, the areas follow, each counted
        QCOMPARE(areaNames(*c), (QStringList{"Tất cả", "Tầng 1", "Sân vườn"}));
        // The lists per area leave out the all entry: index 0 is Tầng 1, which is index 1 in
        // areas(). They are as long as the page size, 20, however few the areas, so just the first
        // two places are compared.
        QCOMPARE(c->usingCountByArea().mid(0, 2), busy);
        QCOMPARE(c->emptyCountByArea().mid(0, 2), free);
        QCOMPARE(c->usingCountByArea().size(), 20);
        QCOMPARE(c->usingTotal(), busy[0] + busy[1]);
        QCOMPARE(c->emptyTotal(), free[0] + free[1]);
        QCOMPARE(c->areaFreeText(1001), floorText);
        // AND the count card follows the area shown
        QCOMPARE(c->shownEmptyCount(), c->emptyTotal());
        // Set up after the load, so it sees the signals of the area change alone. In the row with
        // the café's guests the card goes from 3 busy and 3 free to the garden's 1 and 1.
        QSignalSpy counts(c.get(), &TableCtrl::countsChanged);
        c->selectArea(1002);
        QCOMPARE(c->shownUsingCount(), busy[1]);
        QCOMPARE(c->shownEmptyCount(), free[1]);
        QCOMPARE(c->filterAreaId(), 1002);
        QVERIFY(counts.count() >= 1);
    }

    void aStoreWithoutAreasShowsOnlyAll()
    {
        // The tables stay in their own collection. Without an area to hold them they are neither
        // listed nor counted.
        server.collection(AreaEndpoints::areaCollection)->clear();
        s->login(101);
        auto c = s->loaded();
        QCOMPARE(areaNames(*c), QStringList{"Tất cả"});
        QCOMPARE(c->usingTotal(), 0);
        QCOMPARE(c->emptyTotal(), 0);
    }

    void aRefusedLoadKeepsWhatWasShown()
    {
        s->login(101);
        auto c = s->loaded();
        // The refresh is answered with status false. The controller must take nothing over from
        // such an answer, so the areas and the 4 + 2 free tables stay, and it must still end its
        // loading state.
        server.addScript(Script::on("GET", kPage).json(J("{'status':false,'message':[{'code':'X','message':'Lỗi'}]}")));
        finish(c->onRefresh());
        QCOMPARE(areaNames(*c), (QStringList{"Tất cả", "Tầng 1", "Sân vườn"}));
        QCOMPARE(c->emptyTotal(), 6);
        QVERIFY(!c->isLoading());
    }

    // Paging works without a page number: loading more asks again with both sizes 20 larger, so
    // two calls go from 20 over 40 to 60. A refresh goes back to 20.
    void thePageSizesGrowAndGoBack()
    {
        s->login(101);
        auto c = s->loaded();
        // Compared as a whole, so the order of the parameters counts too. The reservationId is
        // sent empty when the page was opened without a hand-off.
        QCOMPARE(server.requestsTo(kPage).last().query.toString(QUrl::FullyDecoded),
            QStringLiteral("areaSize=20&areaUnitSize=20&reservationId="));
        finish(c->onLoadMore());
        finish(c->onLoadMore());
        QCOMPARE(server.requestsTo(kPage).last().queryValue(QStringLiteral("areaSize")), QStringLiteral("60"));
        QCOMPARE(server.requestsTo(kPage).last().queryValue(QStringLiteral("areaUnitSize")), QStringLiteral("60"));
        QCOMPARE(c->usingCountByArea().size(), 60);
        finish(c->onRefresh());
        QCOMPARE(server.requestsTo(kPage).last().queryValue(QStringLiteral("areaSize")), QStringLiteral("20"));
        QCOMPARE(c->areaPageSize(), 20);
    }

    // The chosen area is remembered by its id over a reload. When that id is gone, the highlight
    // and the filter must both fall back to 0, the all entry, or the page would go on filtering by
    // an area that no longer exists. The garden takes its two tables along, so the free total
    // falls from 6 to 4.
    void aVanishedAreaFallsBackToAll()
    {
        // GIVEN the garden shown and highlighted
        s->login(101);
        auto c = s->loaded();
        c->selectArea(1002);
        QCOMPARE(c->selectedAreaId(), 1002);
        // WHEN it is deleted elsewhere and the page reloads
        server.collection(AreaEndpoints::areaCollection)->remove(101, 1002);
        finish(c->onRefresh());
        // THEN all areas are shown, with the totals
        QCOMPARE(c->selectedAreaId(), 0);
        QCOMPARE(c->filterAreaId(), 0);
        QCOMPARE(c->shownEmptyCount(), c->emptyTotal());
        QCOMPARE(c->emptyTotal(), 4);
        // AND an area that stays stays selected
        c->selectArea(1001);
        finish(c->onRefresh());
        QCOMPARE(c->selectedAreaId(), 1001);
    }

    // ---- the tiles ----

    void aBusyTilesAgeAndSumFollowTheClock_data()
    {
        QTest::addColumn<qint64>("laterMs");
        QTest::addColumn<QString>("age");
        // The age is rounded down to its largest whole unit. At the load it is 70 minutes, which
        // gives 1 hour; an hour later 130 minutes give 2. After 23 hours and 50 minutes more than
        // at the load it is 25 hours, which gives 1 day.
        QTest::newRow("as loaded: 70 minutes") << qint64(0) << "1 giờ";
        QTest::newRow("an hour later") << qint64(3600000) << "2 giờ";
        QTest::newRow("a day later") << qint64(23 * 3600000 + 50 * 60000) << "1 ngày";
    }
    void aBusyTilesAgeAndSumFollowTheClock()
    {
        QFETCH(qint64, laterMs);
        QFETCH(QString, age);
        AreaEndpoints::seedOpenBills(server.store(), s->clock.now());
        s->login(101);
        auto c = s->loaded();
        // The clock moves after the load and nothing is loaded again, so the tile has to work its
        // age out when it is asked for.
        s->clock.advance(laterMs);
        const QVariantMap tile = c->tableTile(1103);
        QCOMPARE(tile.value("busy").toBool(), true);
        QCOMPARE(tile.value("billCount").toString(), QStringLiteral("2 đơn"));
        QCOMPARE(tile.value("age").toString(), age);
        // The table's two bills together: 79,000 + 29,000.
        QCOMPARE(tile.value("sum").toString(), QStringLiteral("108,000"));
        QCOMPARE(c->tableTile(1102).value("busy").toBool(), false);
    }

    // ---- the tap rules, in their order ----

    void withoutUseOfTablesATapIsRefused()
    {
        // Both codes for changing areas and tables are granted and 1502 is left out, so the
        // refusal shows that the right to edit does not include the right to use a table.
        s->login(101, {QStringLiteral("1501"), QStringLiteral("1503")});
        auto c = s->loaded();
        // Login and load may have left something in the history. Cleared here, it holds just what
        // the tap shows.
        UiBus::instance().clearHistory();
        c->tapTable(1001, 1101);
        QCOMPARE(dialogs(), QStringList{kRefused});
        QCOMPARE(SessionFixture::route(), QStringLiteral("/splash_app"));
    }

    void aFreeTableStartsANewOrderCarryingTheReservation()
    {
        s->login(101);
        // The reservation list's hand-off: the key, and the page opened for it.
        s->fx->box->put(TableCtrlImp::kReservationKey, 31);
        auto c = s->loaded(QVariant::fromValue(ReservationHandOff{31}));
        c->tapTable(1001, 1102);
        QCOMPARE(SessionFixture::route(), TableCtrlImp::kCreateOrderRoute);
        const ArgumentModel argument = topArgument();
        QVERIFY(!argument.item);
        QVERIFY(argument.fromTable());
        QCOMPARE(argument.table->areaUnitId, std::optional<qint64>(1102));
        QCOMPARE(argument.table->areaUnitName, std::optional<QString>(QStringLiteral("Bàn 2")));
        QCOMPARE(argument.table->areaId, std::optional<qint64>(1001));
        QCOMPARE(argument.table->areaName, std::optional<QString>(QStringLiteral("Tầng 1")));
        QCOMPARE(argument.table->reservationId, std::optional<qint64>(31));
        closeCreateOrder(*c);
        // Without the key the next table carries no reservation.
        s->fx->box->remove(TableCtrlImp::kReservationKey);
        c->tapTable(1002, 1106);
        QCOMPARE(topArgument().table->reservationId, std::nullopt);
    }

    void aBusyTableListsItsBills()
    {
        AreaEndpoints::seedOpenBills(server.store(), s->clock.now());
        s->login(101);
        auto c = s->loaded();
        QSignalSpy asked(c.get(), &TableCtrl::billListRequested);
        // Index 0 of areas() is the all entry, so 1 is the first floor. The seed must hold table
        // 1103 there, as the found iterator is dereferenced at once.
        const TableResponse table = *std::find_if(c->areas()[1].units.begin(), c->areas()[1].units.end(),
            [](const TableResponse &t) { return t.id == 1103; });
        // The tap is done in its parts, first the table and then the rule, which lets the test
        // compare the TapResult. The flag says that the table is busy.
        c->getTable(1001, table);
        QCOMPARE(c->funcOnTapTable(true, 1001, table), Tap::BillList);
        QCOMPARE(asked.count(), 1);
        const QVariantList bills = c->tableBills();
        QCOMPARE(bills.size(), 2);
        // The position shown counts from 1, while continueBill() takes an index from 0.
        QCOMPARE(bills[0].toMap().value("position").toInt(), 1);
        QCOMPARE(bills[0].toMap().value("totalAmount").toDouble(), 79000.0);
        QCOMPARE(bills[1].toMap().value("totalAmount").toDouble(), 29000.0);
        // A further bill on the same table: a new order, no bill continued.
        c->createNewBill();
        QCOMPARE(SessionFixture::route(), TableCtrlImp::kCreateOrderRoute);
        QVERIFY(!topArgument().item);
        QCOMPARE(topArgument().table->areaUnitId, std::optional<qint64>(1103));
    }

    void aCarriedOrderIsPlacedOnTheNextTableBusyOrFree()
    {
        // GIVEN the create-order screen sent its order back to choose another table
        AreaEndpoints::seedOpenBills(server.store(), s->clock.now());
        s->login(101);
        auto c = s->loaded();
        c->tapTable(1001, 1102);
        OrderModelMB sent;
        sent.id = 77;
        sent.totalAmount = 58000;
        // An order as the route's result is what makes the controller carry it. A return without a
        // result, as at the end of this test, ends the carrying.
        closeCreateOrder(*c, QVariant::fromValue(sent));
        QVERIFY(c->hasCarriedOrder());
        // WHEN a busy table is tapped
        c->tapTable(1001, 1103);
        // THEN the carried order opens on it, no bill list
        QCOMPARE(SessionFixture::route(), TableCtrlImp::kCreateOrderRoute);
        QCOMPARE(topArgument().item->id, std::optional<qint64>(77));
        QVERIFY(topArgument().item->keyFromTablePage);
        QCOMPARE(topArgument().table->areaUnitId, std::optional<qint64>(1103));
        // The carried order comes before the busy rule. The other way round, table 1103 would list
        // its bills and the order would find no place.
        QVERIFY(c->tableBills().isEmpty());
        // AND once that route ends without a result the busy table lists its bills again
        closeCreateOrder(*c);
        QVERIFY(!c->hasCarriedOrder());
        QSignalSpy asked(c.get(), &TableCtrl::billListRequested);
        c->tapTable(1001, 1103);
        QCOMPARE(asked.count(), 1);
    }

    void askedForATableTheTapHandsItBack_data()
    {
        QTest::addColumn<qint64>("table");
        QTest::newRow("free") << qint64(1102);
        QTest::newRow("busy") << qint64(1101);
    }
    void askedForATableTheTapHandsItBack()
    {
        QFETCH(qint64, table);
        AreaEndpoints::seedOpenBills(server.store(), s->clock.now());
        s->login(101);
        // The asker lies underneath the pick route, so that the tap has a page to return to and
        // the route on top can be compared.
        Router::instance().push(QStringLiteral("/asker"));
        // The coroutine ends long after the statement that starts it, so its results are in shared
        // pointers that both sides own.
        auto result = std::make_shared<QVariant>();
        auto done = std::make_shared<bool>(false);
        ArgumentModel asking;
        asking.isFromTable = false;
        // What the coroutine needs comes in as parameters and not as captures: parameters are
        // moved or copied into its frame, while captures would go with the temporary lambda at the
        // end of this statement.
        [](std::shared_ptr<QVariant> out, std::shared_ptr<bool> ended, QVariant arg) -> QCoro::Task<> {
            *out = co_await Router::instance().toNamed(QStringLiteral("/table_pick"), arg);
            *ended = true;
        }(result, done, QVariant::fromValue(asking));
        auto c = s->loaded(QVariant::fromValue(asking));
        c->tapTable(1001, table);
        QTRY_VERIFY(*done);
        QCOMPARE(SessionFixture::route(), QStringLiteral("/asker"));
        const ArgumentModel back = result->value<ArgumentModel>();
        // The asker gets the place alone, without an order, and for the busy table just as for the
        // free one: no bill list comes in between.
        QVERIFY(!back.item);
        QVERIFY(!back.fromTable());
        QCOMPARE(back.table->areaUnitId, std::optional<qint64>(table));
    }

    void aReservationKeyOutlivingItsHandOffIsDropped_data()
    {
        QTest::addColumn<QVariant>("opening");
        QTest::addColumn<bool>("attached");
        // The key names reservation 31 in all three rows. What differs is how the page is opened:
        // with nothing, for reservation 32, or for 31, and just the last may keep the key.
        QTest::newRow("the home tile after a restart") << QVariant() << false;
        QTest::newRow("the hand-off of another reservation") << QVariant::fromValue(ReservationHandOff{32}) << false;
        QTest::newRow("the hand-off the key was written for") << QVariant::fromValue(ReservationHandOff{31}) << true;
    }
    void aReservationKeyOutlivingItsHandOffIsDropped()
    {
        QFETCH(QVariant, opening);
        QFETCH(bool, attached);
        // GIVEN a run killed on the table page of reservation 31's hand-off: its key is on disk
        s->login(101);
        s->fx->box->put(TableCtrlImp::kReservationKey, 31);
        // Opening the store again stands for the restart. The next line makes sure that the key
        // outlived it, since without the key the two stale rows would pass for nothing.
        s->fx->openStore();
        QCOMPARE(s->fx->box->get(TableCtrlImp::kReservationKey).toLongLong(), 31);
        // WHEN the next start opens the table page and a free table is tapped
        auto c = s->loaded(opening);
        c->tapTable(1001, 1102);
        // THEN only the hand-off the key belongs to gives the order its reservation
        QCOMPARE(SessionFixture::route(), TableCtrlImp::kCreateOrderRoute);
        QCOMPARE(topArgument().table->reservationId, attached ? std::optional<qint64>(31) : std::nullopt);
        // A stale key is not just passed over but removed, so it can't attach itself to a later
        // order.
        QCOMPARE(s->fx->box->containsKey(TableCtrlImp::kReservationKey), attached);
        closeCreateOrder(*c);
    }

    void askedForATableAStaleReservationIsNotHandedBack()
    {
        s->login(101);
        // A page opened to pick a table has no reservation hand-off, so a key left in the box is
        // stale for it too. It must neither travel back with the table nor stay in the box.
        s->fx->box->put(TableCtrlImp::kReservationKey, 31);
        Router::instance().push(QStringLiteral("/asker"));
        auto result = std::make_shared<QVariant>();
        ArgumentModel asking;
        [](std::shared_ptr<QVariant> out, QVariant arg) -> QCoro::Task<> {
            *out = co_await Router::instance().toNamed(QStringLiteral("/table_pick"), arg);
        }(result, QVariant::fromValue(asking));
        auto c = s->loaded(QVariant::fromValue(asking));
        c->tapTable(1001, 1102);
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/asker"));
        const ArgumentModel back = result->value<ArgumentModel>();
        QCOMPARE(back.table->areaUnitId, std::optional<qint64>(1102));
        QCOMPARE(back.table->reservationId, std::nullopt);
        QVERIFY(!s->fx->box->containsKey(TableCtrlImp::kReservationKey));
    }

    // ---- a busy table's bill, continued whole ----

    void aContinuedBillKeepsGiftsToppingsLineIdsAndKitchenCounters()
    {
        // GIVEN a bill at Bàn 5 with a topping, a gift, a drink for the bar and a note line
        ProductBE drink;
        drink.productProductUnitId = 21;
        drink.productName = QStringLiteral("Cà phê sữa đá");
        drink.quantity = 2;
        drink.unitPrice = 29000;
        // Two coffees at 29,000 make 58,000. The pudding's 8,000 brings the line, and with it the
        // bill, to 66,000; the gift adds nothing.
        drink.amount = 58000;
        drink.totalPreTax = 58000;
        drink.totalAmount = 66000;
        drink.feature = 1;
        drink.position = 1;
        drink.haveTopping = true;
        ProductToppingMB pudding;
        pudding.productProductUnitId = 491;
        pudding.productName = QStringLiteral("Pudding trứng");
        pudding.quantity = 1;
        pudding.unitPrice = 8000;
        pudding.amount = 8000;
        drink.toppings = {pudding};
        VoucherProductMB gift;
        gift.productProductUnitId = 351;
        gift.productName = QStringLiteral("Bánh su kem");
        gift.quantity = 1;
        gift.feature = ProductBE::PromotionLine;
        gift.isPromotion = true;
        drink.voucherProducts = QList<VoucherProductMB>{gift};
        drink.processingArea
            = std::make_shared<ProcessingAreaModel>(ProcessingAreaModel{2, QStringLiteral("Quầy bar")});
        // The note line has a feature of its own and no price. It is stored with the bill like the
        // drink, which is what lets the test see it left out later.
        ProductBE note;
        note.productProductUnitId = 9;
        note.productCode = QStringLiteral("SPGC");
        note.productName = QStringLiteral("Giảm thuế");
        note.feature = 4;
        note.position = 2;
        // The lines are written by the record code that also serves the models, so the stored bill
        // has their field names and shapes.
        QJsonArray lines{QJsonDocument::fromJson(rec::toJsonText(drink)).object(),
            QJsonDocument::fromJson(rec::toJsonText(note)).object()};
        // The returned bill carries the ids it was stored with, its own and those of its lines.
        // They are the reference for the checks below.
        const QJsonObject stored = server.seedBill(101,
            QJsonObject{{"areaUnitId", 1105}, {"areaName", QStringLiteral("Sân vườn")},
                {"areaUnitName", QStringLiteral("Bàn 5")}, {"deliveryType", 1}, {"totalAmount", 66000.0},
                {"products", lines}});
        const qint64 billId = stored.value(QStringLiteral("id")).toInteger();
        s->login(101);
        auto c = s->loaded();
        // WHEN the waiter continues it from the busy table
        c->tapTable(1002, 1105);
        QCOMPARE(c->tableBills().size(), 1);
        c->continueBill(0);
        // The bill is read from the server before the screen opens, so the route changes some time
        // after the call and is waited for.
        QTRY_COMPARE(SessionFixture::route(), TableCtrlImp::kCreateOrderRoute);
        // THEN the bill was read whole and reaches the create-order screen with its lines intact
        QCOMPARE(server.requestsTo(QStringLiteral("/api/client/page/bill/by-id/%1").arg(billId)).size(), 1);
        const ArgumentModel argument = topArgument();
        QVERIFY(argument.item);
        QCOMPARE(argument.item->id, std::optional<qint64>(billId));
        QCOMPARE(argument.item->products.size(), 1); // the note line is made again, not carried
        const auto &line = argument.item->products.first();
        QVERIFY(line->id);
        // The continued line must keep its stored id; without it nothing would tie the line to the
        // one already on the bill.
        QCOMPARE(line->id, stored.value("products").toArray()[0].toObject().value("id").toInteger());
        QCOMPARE(line->feature, 1);
        QCOMPARE(line->toppings.size(), 1);
        QCOMPARE(line->toppings.first().productProductUnitId, 491);
        QCOMPARE(line->voucherProducts.size(), 1);
        QCOMPARE(line->voucherProducts.first()->productProductUnitId, 351);
        QVERIFY(line->voucherProducts.first()->isPromotion); // a gift, never charged as goods
        QCOMPARE(line->voucherProducts.first()->feature, int(ProductBE::PromotionLine));
        // Not set on the drink above: the line comes back with 2, its full quantity, and the
        // controller must pass that on unchanged.
        QCOMPARE(line->notifiedQuantity, 2.0);
        QVERIFY(line->processingArea);
        QCOMPARE(line->processingArea->id, 2);
        QCOMPARE(argument.table->areaUnitId, std::optional<qint64>(1105));
    }

    void aBillThatCannotBeReadOpensNothing()
    {
        s->login(101);
        auto c = s->loaded();
        UiBus::instance().clearHistory();
        // The store holds no bill with this id, so the read fails. No route may open, and the
        // waiter gets a single message.
        finish(c->viewOrderDetail(4242));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/splash_app"));
        QCOMPARE(snackBars().size(), 1);
        // The snack bar of a failed read carries neither true nor false, unlike those that answer
        // a change.
        QCOMPARE(snackBars().last().second, QVariant());
    }

    // ---- edit mode ----

    void editModeNeedsItsCode_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("flips");
        // 1503 decides: the first row has it, the second has the other two codes and is refused.
        QTest::newRow("granted") << QStringList{QStringLiteral("1502"), QStringLiteral("1503")} << true;
        QTest::newRow("refused") << QStringList{QStringLiteral("1501"), QStringLiteral("1502")} << false;
    }
    void editModeNeedsItsCode()
    {
        QFETCH(QStringList, codes);
        QFETCH(bool, flips);
        s->login(101, codes);
        auto c = s->loaded();
        c->toggleEditMode();
        QCOMPARE(c->isEditMode(), flips);
        QCOMPARE(refusals, flips ? QStringList() : QStringList{kRefused});
    }

    void inEditModeATapEditsAFreeTableOnly()
    {
        AreaEndpoints::seedOpenBills(server.store(), s->clock.now());
        s->login(101);
        auto c = s->loaded();
        c->toggleEditMode();
        UiBus::instance().clearHistory();
        const auto table = [&](qint64 id) {
            for (const TableResponse &t : c->areas()[1].units) {
                if (t.id == id)
                    return t;
            }
            return TableResponse();
        };
        // In edit mode the busy flag decides between a refusal and the form. Outside it, the same
        // call on a busy table answers with the bill list.
        QCOMPARE(c->funcOnTapTable(true, 1001, table(1101)), Tap::EditRefused);
        QCOMPARE(dialogs(), QStringList{QStringLiteral("Bàn đang phục vụ, không thể chỉnh sửa")});
        QCOMPARE(c->funcOnTapTable(false, 1001, table(1102)), Tap::EditForm);
        QCOMPARE(c->formAreaId(), 1001);
        // The free table's form opens over the page.
        QCOMPARE(sheets(), QStringList{QStringLiteral("TableForm.qml")});
        QCOMPARE(SessionFixture::route(), QStringLiteral("/splash_app"));
    }

    void areaAndTableChangesSendTheirBodies_data()
    {
        QTest::addColumn<QString>("action");
        // A target of 0 stands for a new entry and goes out as a null id. In the bodies an area
        // has a null areaId, a table has the area chosen in the form, and a delete has a null
        // name.
        QTest::addColumn<qint64>("target");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("snack");
        QTest::addColumn<bool>("success");
        QTest::newRow("create area") << "area" << qint64(0) << "Tầng 2"
                                     << "/api/client/page/area/create"
                                     << J("{'id':null,'comId':101,'areaId':null,'name':'Tầng 2'}")
                                     << "Tạo khu vực thành công" << true;
        QTest::newRow("rename area") << "area" << qint64(1002) << "Sân thượng"
                                     << "/api/client/page/area/update"
                                     << J("{'id':1002,'comId':101,'areaId':null,'name':'Sân thượng'}")
                                     << "Cập nhật khu vực thành công" << true;
        // The name is refused by the server and not by the controller: the request goes out with
        // its full body, but the snack bar carries false and no reload follows.
        QTest::newRow("a taken area name")
            << "area" << qint64(0) << "Tầng 1"
            << "/api/client/page/area/create" << J("{'id':null,'comId':101,'areaId':null,'name':'Tầng 1'}")
            << "Tên khu vực đã tồn tại" << false;
        QTest::newRow("create table") << "table" << qint64(0) << "Bàn 7"
                                      << "/api/client/page/area-unit/create"
                                      << J("{'id':null,'comId':101,'areaId':1002,'name':'Bàn 7'}")
                                      << "Tạo bàn thành công" << true;
        QTest::newRow("rename table") << "table" << qint64(1106) << "Bàn VIP"
                                      << "/api/client/page/area-unit/update"
                                      << J("{'id':1106,'comId':101,'areaId':1002,'name':'Bàn VIP'}")
                                      << "Cập nhật bàn thành công" << true;
        QTest::newRow("delete area") << "deleteArea" << qint64(1002) << ""
                                     << "/api/client/page/area/delete"
                                     << J("{'id':1002,'comId':101,'areaId':null,'name':null}")
                                     << "Xoá khu vực thành công" << true;
        QTest::newRow("delete table") << "deleteTable" << qint64(1106) << ""
                                      << "/api/client/page/area-unit/delete"
                                      << J("{'id':1106,'comId':101,'areaId':1002,'name':null}") << "Xoá bàn thành công"
                                      << true;
    }
    void areaAndTableChangesSendTheirBodies()
    {
        QFETCH(QString, action);
        QFETCH(qint64, target);
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, snack);
        QFETCH(bool, success);
        s->login(101);
        auto c = s->loaded();
        // This choice gives the table changes their areaId of 1002. It is made for the area rows
        // as well and must not leak into their bodies.
        c->chooseFormArea(1002);
        UiBus::instance().clearHistory();
        const int loads = int(server.requestsTo(kPage).size());
        if (action == QLatin1String("area")) {
            finish(c->funcCreateUpdateArea(target, name));
        } else if (action == QLatin1String("table")) {
            finish(c->createUpdateTable(target, name));
        } else {
            // A delete asks first; confirming sends it.
            if (action == QLatin1String("deleteArea"))
                c->deleteArea(target);
            else
                c->deleteTable(target);
            QCOMPARE(dialogs().size(), 1);
            // The press starts the delete without a task the test could wait on, so the server's
            // record is polled until the request is there.
            QVERIFY(pressDialogButton(QStringLiteral("confirm")));
            tryVerify([&] { return !server.requestsTo(path).isEmpty(); }, "the delete sent");
        }
        const auto sent = server.requestsTo(path);
        QCOMPARE(sent.size(), 1);
        // Compared byte for byte, so the order of the keys and the nulls count as well as the
        // values.
        QCOMPARE(sent.first().body, body);
        tryVerify([&] { return !snackBars().isEmpty(); }, "the answer shown");
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>(snack, success)));
        // A change that went through reloads the page.
        if (success)
            tryVerify([&] { return server.requestsTo(kPage).size() > loads && !c->isLoading(); }, "the reload");
        else
            QCOMPARE(server.requestsTo(kPage).size(), loads);
    }

    void anUnchangedOrBlankNameSendsNothing_data()
    {
        QTest::addColumn<bool>("isArea");
        QTest::addColumn<qint64>("target");
        QTest::addColumn<QString>("name");
        // The same-name rows give the garden and table 1106 the names they already have. Blank
        // covers spaces alone as well as no text at all.
        QTest::newRow("area, same name") << true << qint64(1002) << "Sân vườn";
        QTest::newRow("area, blank") << true << qint64(0) << "   ";
        QTest::newRow("table, same name") << false << qint64(1106) << "Bàn 6";
        QTest::newRow("table, blank") << false << qint64(0) << "";
        // The "all" entry is no area: a new table needs a real one.
        QTest::newRow("table, no area chosen") << false << qint64(-1) << "Bàn 7";
    }
    void anUnchangedOrBlankNameSendsNothing()
    {
        QFETCH(bool, isArea);
        QFETCH(qint64, target);
        QFETCH(QString, name);
        s->login(101);
        auto c = s->loaded();
        // The target -1 is a mark in the test data and not an id: it makes the all entry, 0, the
        // form's area and is then raised to 0, a new table. Bàn 7 is a valid name, so the missing
        // area alone stops the request.
        c->chooseFormArea(target < 0 ? 0 : 1002);
        target = qMax<qint64>(target, 0);
        UiBus::instance().clearHistory();
        // The load has sent requests of its own. With the record cleared, an empty one means that
        // the change stopped before the network.
        server.clearRequests();
        finish(isArea ? c->funcCreateUpdateArea(target, name) : c->createUpdateTable(target, name));
        QVERIFY(server.requests().isEmpty());
        QVERIFY(snackBars().isEmpty());
    }

    void changesPassTheirPermissionCodes_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("path");
        // Each row grants the other code of the pair: creating and renaming need 1501, deleting
        // needs 1503. A login without codes would not show which of them is asked for.
        QTest::newRow("create area without 1501") << QStringList{QStringLiteral("1503")} << "createArea"
                                                  << "/api/client/page/area/create";
        QTest::newRow("rename table without 1501") << QStringList{QStringLiteral("1503")} << "renameTable"
                                                   << "/api/client/page/area-unit/update";
        QTest::newRow("delete area without 1503") << QStringList{QStringLiteral("1501")} << "deleteArea"
                                                  << "/api/client/page/area/delete";
        QTest::newRow("delete table without 1503") << QStringList{QStringLiteral("1501")} << "deleteTable"
                                                   << "/api/client/page/area-unit/delete";
    }
    void changesPassTheirPermissionCodes()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, action);
        QFETCH(QString, path);
        s->login(101, codes);
        auto c = s->loaded();
        c->chooseFormArea(1002);
        // The deletes are called past their question, so the code is checked where the request
        // would go out and not just where the dialog opens.
        if (action == QLatin1String("createArea"))
            finish(c->funcCreateUpdateArea(0, QStringLiteral("Tầng 2")));
        else if (action == QLatin1String("renameTable"))
            finish(c->createUpdateTable(1106, QStringLiteral("Bàn VIP")));
        else if (action == QLatin1String("deleteArea"))
            finish(c->deleteAreaConfirmed(1002));
        else
            finish(c->deleteTableConfirmed(1106));
        QCOMPARE(refusals, QStringList{kRefused});
        QVERIFY(server.requestsTo(path).isEmpty());
    }

    void everyRequestNamesTheSessionsStore()
    {
        // GIVEN the page of the café, and then the owner moves to the fuel store (a stale
        // "key_com_id" of the café stays in the box)
        s->login(101);
        auto c = s->loaded();
        finish(c->funcCreateUpdateArea(0, QStringLiteral("Tầng 2")));
        QCOMPARE(
            server.requestsTo(QStringLiteral("/api/client/page/area/create")).last().jsonObject().value("comId"), 101);
        // The controller lives on over the second login. A store id kept from its start or read
        // from the box would be 101, so a body with 102 shows that the id comes from the session
        // at the time of the request.
        s->login(102, TableSession::kAllCodes, 4);
        s->fx->box->put(SessionKeys::comId, 101);
        // WHEN it creates another area
        finish(c->funcCreateUpdateArea(0, QStringLiteral("Đảo bơm số 3")));
        // THEN the request carries the store of the session
        QCOMPARE(
            server.requestsTo(QStringLiteral("/api/client/page/area/create")).last().jsonObject().value("comId"), 102);
    }

    void aGasBusinessAsksWithItsOwnWords()
    {
        s->login(102, TableSession::kAllCodes, 4, QStringLiteral("thungan.baichay"));
        auto c = s->loaded();
        QVERIFY(c->isGasBusiness());
        QCOMPARE(areaNames(*c), (QStringList{"Tất cả", "Đảo bơm số 1", "Đảo bơm số 2"}));
        UiBus::instance().clearHistory();
        // Neither question is confirmed, so both stay in the history in the order asked, first for
        // the table, then for the area.
        c->deleteTable(9106);
        c->deleteArea(9003);
        QCOMPARE(dialogs(), (QStringList{"Bạn có chắc muốn xoá vòi này?", "Bạn có chắc muốn xoá trụ bơm này?"}));
    }
};

// The class with Q_OBJECT stands in this .cpp file, so its moc file is included after it;
// otherwise the meta-object would be missing when linking.
QTEST_MAIN(TestTableCtrl)
#include "tst_tablectrl.moc"
