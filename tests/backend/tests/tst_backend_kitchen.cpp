// The kitchen queue: read from the bills the counter saves, by entry, by dish and by table, paged;
// the state changes that move dishes on (one, all, a dish's total oldest first, a whole table),
// their refusals, and the bill's own counters after them, which the selling screens read.
#include "backendclient.h"
#include "billbodies.h"
#include "standinbackend.h"
#include "testjson.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv::backend;

namespace {
// The queue is read with a GET on this path and changed with a POST on the next. The bill paths
// further down create and alter the bills that feed it.
const QString kQueue = QStringLiteral("/api/client/page/processing-area/get-for-processing");
const QString kUpdate = QStringLiteral("/api/client/page/processing-area/update-status");
const QString kCreate = QStringLiteral("/api/client/page/bill/create");
const QString kUpdateBill = QStringLiteral("/api/client/page/bill/update");
const QString kById = QStringLiteral("/api/client/page/bill/by-id/");
constexpr qint64 kCafe = 101;
constexpr qint64 kFuel = 102;
constexpr qint64 kCoffee = 21;    // Cà phê sữa đá, the bar
constexpr qint64 kTiramisu = 331; // Bánh tiramisu, the kitchen
constexpr qint64 kBeans = 531;    // Cà phê hạt Robusta, no processing area

// `type` picks the view: 1 entry by entry, 2 by dish, 3 by table. `status` picks the list: 0 is
// what waits to be prepared, 1 what is prepared and waits to be served. Pages count from 0.
QUrlQuery query(int type, int status, int page = 0, int size = 20)
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("type"), QString::number(type));
    q.addQueryItem(QStringLiteral("status"), QString::number(status));
    q.addQueryItem(QStringLiteral("page"), QString::number(page));
    q.addQueryItem(QStringLiteral("size"), QString::number(size));
    return q;
}

// Builds one state change. `status` names the list the quantity leaves: 0 moves it from waiting to
// prepared, 1 from prepared to served. For types 1 and 2 `id` is a bill line's id and `unit` its
// product. For a table, type 3, `id` is the group's id, `unit` is 0 and `doneWithTable` is true.
QByteArray body(double quantity, int status, int type, qint64 billId, qint64 id, qint64 unit,
    const QJsonValue &doneWithTable = QJsonValue::Null)
{
    return QJsonDocument(
        QJsonObject{{"quantity", quantity}, {"status", status}, {"type", type}, {"billId", billId}, {"id", id},
            {"haveTopping", false}, {"doneWithTable", doneWithTable}, {"productProductUnitId", unit}})
        .toJson(QJsonDocument::Compact);
}

// Finds the first line of that product. With none it returns an empty object, whose numbers read
// as 0, so check a value other than 0 when the line itself has to be there.
QJsonObject lineOf(const QJsonObject &bill, qint64 unit)
{
    for (const QJsonValue &line : bill.value("products").toArray()) {
        if (line.toObject().value("productProductUnitId").toInteger() == unit)
            return line.toObject();
    }
    return {};
}

// Gives one text per entry, in the entries' order, so comparisons check order too. A missing or
// null name becomes an empty string, which is how a take-away order shows in the table view.
QStringList namesOf(const QJsonArray &entries, const char *key = "productName")
{
    QStringList out;
    for (const QJsonValue &e : entries)
        out << e.toObject().value(QLatin1String(key)).toString();
    return out;
}

// The numeric twin of namesOf(): a missing or non-numeric value reads as 0, and positions still
// match the entries.
QList<double> numbersOf(const QJsonArray &entries, const char *key)
{
    QList<double> out;
    for (const QJsonValue &e : entries)
        out << e.toObject().value(QLatin1String(key)).toDouble();
    return out;
}

// The envelope's `message` is an array of objects that each hold their own `message` text.
QStringList messagesOf(const QJsonObject &answer)
{
    QStringList out;
    for (const QJsonValue &m : answer.value("message").toArray())
        out << m.toObject().value("message").toString();
    return out;
}
} // namespace

class TestBackendKitchen : public QObject
{
    Q_OBJECT

    StandInBackend m_backend;

    // Logs in anew on each call. The account has to suit the store, so the fuel station gets a
    // different cashier from the café.
    std::unique_ptr<BackendClient> client(qint64 company = kCafe)
    {
        auto c = std::make_unique<BackendClient>(m_backend.baseUrl());
        c->setToken(m_backend.login(
            company == kFuel ? QStringLiteral("thungan.baichay") : QStringLiteral("thungan.giobien"), company));
        return c;
    }

    /// A bill saved at the counter: `lines` of {unit, quantity}, at the table `tableId` (none: 0).
    QJsonObject saved(const QList<QPair<qint64, double>> &lines, qint64 tableId = 0, const QString &tableName = {},
        const QString &taxCode = {})
    {
        QJsonArray sent;
        // Positions start at 1 and follow `lines`. The tests rely on this order when they read the
        // queue back.
        int position = 1;
        for (const auto &[unit, quantity] : lines)
            sent.append(cafeLine(unit, quantity, position++));
        QJsonObject bill = newCafeBill(taxCode.isEmpty() ? QStringLiteral("0000-0000") : taxCode, sent);
        // Without a table the two area fields stay as newCafeBill() left them, which makes the
        // bill a take-away order.
        if (tableId) {
            bill.insert("areaUnitId", tableId);
            bill.insert("areaUnitName", tableName);
        }
        const QJsonObject a = client()->post(kCreate, billText(bill)).json();
        // QVERIFY2 leaves its function with a plain return, which would not compile in one that
        // returns an object, so it sits in a lambda. A failure is therefore recorded, with the
        // server's messages, but saved() still goes on and returns whatever `data` holds.
        [&] { QVERIFY2(a.value("status").toBool(), qPrintable(messagesOf(a).join(' '))); }();
        return a.value("data").toObject();
    }

    // Returns the whole envelope, for tests that look at `count` or at a refusal. entries() below
    // is the short form for the rows alone.
    QJsonObject page(int type, int status, int pageNo = 0, int size = 20)
    {
        return client()->get(kQueue, query(type, status, pageNo, size)).json();
    }
    // Reads just the first page of 20, which is more than these tests put in the queue.
    QJsonArray entries(int type, int status) { return page(type, status).value("data").toArray(); }

    QJsonObject update(const QByteArray &change) { return client()->post(kUpdate, change).json(); }

    // Looks into the store directly, without going through HTTP. An unknown bill gives an empty
    // object.
    QJsonObject stored(qint64 billId) { return m_backend.bill(billId).value_or(QJsonObject()); }

private Q_SLOTS:
    // Runs before each test and each data row, so ids, bill codes and the queue start afresh. The
    // server itself is started once and goes on listening.
    void init()
    {
        QVERIFY(m_backend.reset());
        if (!m_backend.isListening())
            QVERIFY(m_backend.start() != 0);
        // Several tests move the clock forward, so it has to be put back to 09:30 here or the next
        // test would start at the wrong time.
        m_backend.setTimeSource([] { return QDateTime(QDate(2024, 5, 6), QTime(9, 30)); });
    }

    void aSavedBillWithTwoDishesAppears()
    {
        // GIVEN a bill saved at Bàn 1 with a kitchen dish, a bar drink and beans sold by weight
        const QJsonObject bill = saved({{kTiramisu, 2}, {kCoffee, 1}, {kBeans, 1}}, 1101, QStringLiteral("Bàn 1"));
        // WHEN the kitchen reads what waits to be prepared, entry by entry
        const QJsonObject answer = page(1, 0);
        // THEN the two dishes are there in the bill's order, the beans are not
        QVERIFY(answer.value("status").toBool());
        // Three lines were saved but two are counted, since the beans belong to no processing
        // area.
        QCOMPARE(answer.value("count").toInt(), 2);
        const QJsonArray list = answer.value("data").toArray();
        QCOMPARE(namesOf(list), (QStringList{"Bánh tiramisu", "Cà phê sữa đá"}));
        const QJsonObject cake = list.at(0).toObject();
        // An entry's id is the id of its bill line, which is what a change must send back to name
        // the entry.
        QCOMPARE(cake.value("id").toInteger(), lineOf(bill, kTiramisu).value("id").toInteger());
        QCOMPARE(cake.value("billId").toInteger(), bill.value("id").toInteger());
        // The first bill after a reset gets the code HD1.
        QCOMPARE(cake.value("billCode").toString(), QStringLiteral("HD1"));
        QCOMPARE(cake.value("productProductUnitId").toInteger(), kTiramisu);
        QCOMPARE(cake.value("processingQuantity").toDouble(), 2.0);
        QCOMPARE(cake.value("processedQuantity").toDouble(), 0.0);
        // Comes from the clock set in init(), not from the machine's time.
        QCOMPARE(cake.value("createTime").toString(), QStringLiteral("2024-05-06T09:30:00"));
        QCOMPARE(cake.value("creatorName").toString(), QStringLiteral("Nguyễn Thị Thu Hà"));
        QCOMPARE(cake.value("areaUnitId").toInteger(), 1101);
        QCOMPARE(cake.value("areaUnitName").toString(), QStringLiteral("Bàn 1"));
        QCOMPARE(cake.value("status").toInt(), 0);
        // These lists stay empty for a plain dish. They are filled for a dish with toppings, a
        // dish partly cancelled and a table group, each of which has its own test below.
        QCOMPARE(cake.value("toppings").toArray(), QJsonArray());
        QCOMPARE(cake.value("deletes").toArray(), QJsonArray());
        QCOMPARE(cake.value("areaProcessing").toArray(), QJsonArray());
        // AND the bill's lines say the same: what waits is the kitchen's processingQuantity
        QCOMPARE(lineOf(bill, kTiramisu).value("processingQuantity").toDouble(), 2.0);
        // The beans' line is saved on the bill but has nothing for the kitchen to make.
        QCOMPARE(lineOf(bill, kBeans).value("processingQuantity").toDouble(), 0.0);
        // AND nothing waits to be served yet, and another store's kitchen sees none of it
        QCOMPARE(entries(1, 1), QJsonArray());
        // The same query under the other store's login must come back empty.
        QCOMPARE(client(kFuel)->get(kQueue, query(1, 0)).json().value("data").toArray(), QJsonArray());
    }

    // One row for each view of the same three bills. The seven pieces stay seven in all of them,
    // and just the grouping differs.
    void theViewTypesGroupTheSameDishes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("names");
        // What still waits and the total are separate fields of an entry. They are equal in these
        // rows, where no dish has been moved on yet.
        QTest::addColumn<QList<double>>("waiting");
        QTest::addColumn<QList<double>>("totals");
        // Bàn 1: 2 cakes and 1 coffee; take-away: 1 cake; Bàn 5: 3 coffees.
        QTest::newRow("entry by entry") << 1
                                        << QStringList{"Bánh tiramisu", "Cà phê sữa đá", "Bánh tiramisu",
                                               "Cà phê sữa đá"}
                                        << QList<double>{2, 1, 1, 3} << QList<double>{2, 1, 1, 3};
        // Cakes are 2 + 1 = 3 and coffees 1 + 3 = 4, summed across the bills.
        QTest::newRow("by dish") << 2 << QStringList{"Bánh tiramisu", "Cà phê sữa đá"} << QList<double>{3, 4}
                                 << QList<double>{3, 4};
        // Bàn 1 holds 2 + 1 = 3 pieces. The take-away order is a group with an empty name and sits
        // between the tables because it was saved second.
        QTest::newRow("by table") << 3 << QStringList{"Bàn 1", "", "Bàn 5"} << QList<double>{3, 1, 3}
                                  << QList<double>{3, 1, 3};
    }
    void theViewTypesGroupTheSameDishes()
    {
        QFETCH(int, type);
        QFETCH(QStringList, names);
        QFETCH(QList<double>, waiting);
        QFETCH(QList<double>, totals);
        saved({{kTiramisu, 2}, {kCoffee, 1}}, 1101, QStringLiteral("Bàn 1"));
        // Each bill is saved ten minutes after the one before, so the oldest-first order is
        // unambiguous.
        m_backend.setTimeSource([] { return QDateTime(QDate(2024, 5, 6), QTime(9, 40)); });
        saved({{kTiramisu, 1}});
        m_backend.setTimeSource([] { return QDateTime(QDate(2024, 5, 6), QTime(9, 50)); });
        saved({{kCoffee, 3}}, 1105, QStringLiteral("Bàn 5"));

        const QJsonArray list = entries(type, 0);
        // A table group is named by `areaUnitName`, the other two views by `productName`.
        QCOMPARE(namesOf(list, type == 3 ? "areaUnitName" : "productName"), names);
        QCOMPARE(numbersOf(list, "processingQuantity"), waiting);
        QCOMPARE(numbersOf(list, "totalQuantity"), totals);
        for (const QJsonValue &e : list)
            QCOMPARE(e.toObject().value("status").toInt(), 0);
    }

    // Two bills at one table form a single group.
    void aTableGroupCarriesItsDishes()
    {
        const QJsonObject first = saved({{kTiramisu, 2}, {kCoffee, 1}}, 1101, QStringLiteral("Bàn 1"));
        const QJsonObject second = saved({{kCoffee, 2}}, 1101, QStringLiteral("Bàn 1"), QStringLiteral("TAX-2"));
        const QJsonArray groups = entries(3, 0);
        QCOMPARE(groups.size(), 1);
        const QJsonObject table = groups.at(0).toObject();
        QCOMPARE(table.value("areaUnitId").toInteger(), 1101);
        // The group carries the id of its first bill, and that is the id a change to the whole
        // table has to send.
        QCOMPARE(table.value("billId").toInteger(), first.value("id").toInteger());
        // Both bills count: 2 cakes and 1 coffee from the first, 2 coffees from the second, 5 in
        // all.
        QCOMPARE(table.value("totalQuantity").toDouble(), 5.0);
        QCOMPARE(table.value("processingQuantity").toDouble(), 5.0);
        const QJsonArray dishes = table.value("areaProcessing").toArray();
        // Inside a group the dishes are not merged: the coffees of the two bills remain two
        // entries.
        QCOMPARE(namesOf(dishes), (QStringList{"Bánh tiramisu", "Cà phê sữa đá", "Cà phê sữa đá"}));
        QCOMPARE(numbersOf(dishes, "processingQuantity"), (QList<double>{2, 1, 2}));
        // Each dish keeps its own bill and line id, so it can still be moved on by itself although
        // the group names the first bill.
        QCOMPARE(dishes.at(2).toObject().value("billId").toInteger(), second.value("id").toInteger());
        QCOMPARE(dishes.at(2).toObject().value("id").toInteger(), lineOf(second, kCoffee).value("id").toInteger());
    }

    // Follows the cake line through its counters. Waiting, prepared and delivered go from 2, 0, 0
    // to 1, 1, 0, then 0, 2, 0 and finally 0, 0, 2. The coffee on the same bill must not move.
    void onePreparedThenTheRestThenServed()
    {
        const QJsonObject bill = saved({{kTiramisu, 2}, {kCoffee, 1}}, 1101, QStringLiteral("Bàn 1"));
        const qint64 billId = bill.value("id").toInteger();
        const qint64 cake = lineOf(bill, kTiramisu).value("id").toInteger();

        // WHEN one cake is done
        QJsonObject a = update(body(1, 0, 1, billId, cake, kTiramisu));
        QVERIFY(a.value("status").toBool());
        // The success text depends on the state: this one is for preparing, the one further down
        // for serving.
        QCOMPARE(messagesOf(a), QStringList{QStringLiteral("Cập nhật trạng thái chế biến thành công")});
        // THEN one waits in each list
        QCOMPARE(numbersOf(entries(1, 0), "processingQuantity"), (QList<double>{1, 1}));
        // A line that is partly prepared stands in both lists at once, with one cake in each.
        const QJsonArray ready = entries(1, 1);
        QCOMPARE(namesOf(ready), QStringList{"Bánh tiramisu"});
        QCOMPARE(ready.at(0).toObject().value("processedQuantity").toDouble(), 1.0);
        QCOMPARE(ready.at(0).toObject().value("status").toInt(), 1);
        // The saved bill must agree with the queue, as both show the same counters.
        QJsonObject line = lineOf(stored(billId), kTiramisu);
        QCOMPARE(line.value("processingQuantity").toDouble(), 1.0);
        QCOMPARE(line.value("processedQuantity").toDouble(), 1.0);

        // WHEN the rest is done, then everything prepared is served
        QVERIFY(update(body(1, 0, 1, billId, cake, kTiramisu)).value("status").toBool());
        QCOMPARE(namesOf(entries(1, 0)), QStringList{"Cà phê sữa đá"});
        // Status 1 now takes from the prepared list, and the quantity of 2 covers the cakes
        // finished in the two earlier steps.
        a = update(body(2, 1, 1, billId, cake, kTiramisu));
        QVERIFY(a.value("status").toBool());
        QCOMPARE(messagesOf(a), QStringList{QStringLiteral("Cập nhật trạng thái cung ứng thành công")});
        QCOMPARE(entries(1, 1), QJsonArray());

        // THEN the bill's counters are what the selling screens show
        const QJsonObject read = client()->get(kById + QString::number(billId)).json().value("data").toObject();
        line = lineOf(read, kTiramisu);
        // The two cakes sent to the kitchen are all accounted for as delivered, with 0 waiting and
        // 0 prepared.
        QCOMPARE(line.value("notifiedQuantity").toDouble(), 2.0);
        QCOMPARE(line.value("processingQuantity").toDouble(), 0.0);
        QCOMPARE(line.value("processedQuantity").toDouble(), 0.0);
        QCOMPARE(line.value("deliveredQuantity").toDouble(), 2.0);
        QCOMPARE(lineOf(read, kCoffee).value("processingQuantity").toDouble(), 1.0);
    }

    void aDishTotalIsSpreadOldestFirst()
    {
        const QJsonObject older = saved({{kCoffee, 2}}, 1101, QStringLiteral("Bàn 1"));
        // Makes the second bill 15 minutes younger, so it is plain which one is served first.
        m_backend.setTimeSource([] { return QDateTime(QDate(2024, 5, 6), QTime(9, 45)); });
        const QJsonObject newer = saved({{kCoffee, 2}});
        // The two bills' coffees form one entry of 2 + 2 = 4. Its own bill and line ids are sent
        // back to name the dish.
        const QJsonObject dish = entries(2, 0).at(0).toObject();
        QCOMPARE(dish.value("processingQuantity").toDouble(), 4.0);
        // WHEN three of the dish are done
        QVERIFY(update(body(3, 0, 2, dish.value("billId").toInteger(), dish.value("id").toInteger(), kCoffee))
                    .value("status")
                    .toBool());
        // THEN the older bill's two go first, then one of the newer's
        QCOMPARE(lineOf(stored(older.value("id").toInteger()), kCoffee).value("processedQuantity").toDouble(), 2.0);
        // Of the three, two fill the older bill and 3 - 2 = 1 is left for this one.
        QCOMPARE(lineOf(stored(newer.value("id").toInteger()), kCoffee).value("processedQuantity").toDouble(), 1.0);
        // 4 - 3 = 1 still waits, while the prepared list shows the split as 2 and 1, the older
        // bill first.
        QCOMPARE(numbersOf(entries(2, 0), "processingQuantity"), QList<double>{1});
        QCOMPARE(numbersOf(entries(1, 1), "processedQuantity"), (QList<double>{2, 1}));
    }

    // One change for a table has to reach dishes on different bills, here the first bill and the
    // one saved as TAX-2, and leave Bàn 5 alone.
    void aWholeTableIsDone()
    {
        const QJsonObject first = saved({{kTiramisu, 2}, {kCoffee, 1}}, 1101, QStringLiteral("Bàn 1"));
        saved({{kCoffee, 2}}, 1101, QStringLiteral("Bàn 1"), QStringLiteral("TAX-2"));
        const QJsonObject other = saved({{kTiramisu, 1}}, 1105, QStringLiteral("Bàn 5"), QStringLiteral("TAX-3"));
        // The first group is the table whose bill was saved first. The name check after it makes
        // sure that the right one is marked.
        const QJsonObject table = entries(3, 0).at(0).toObject();
        QCOMPARE(table.value("areaUnitName").toString(), QStringLiteral("Bàn 1"));
        // WHEN the kitchen marks Bàn 1 done with the group's quantity
        const QJsonObject a = update(body(table.value("processingQuantity").toDouble(), 0, 3,
            table.value("billId").toInteger(), table.value("id").toInteger(), 0, true));
        QVERIFY(a.value("status").toBool());
        // THEN every dish of that table waits to be served, the other table's still to be made
        const QJsonArray waiting = entries(3, 0);
        // A table with nothing left to prepare drops out of the waiting list.
        QCOMPARE(namesOf(waiting, "areaUnitName"), QStringList{"Bàn 5"});
        QCOMPARE(waiting.at(0).toObject().value("billId").toInteger(), other.value("id").toInteger());
        // The prepared entries are the 2 cakes and 1 coffee of the first bill, then the 2 coffees
        // of the second.
        QCOMPARE(numbersOf(entries(1, 1), "processedQuantity"), (QList<double>{2, 1, 2}));
        QCOMPARE(lineOf(stored(first.value("id").toInteger()), kTiramisu).value("processingQuantity").toDouble(), 0.0);
    }

    // The table change carries the quantity the kitchen saw, and that number limits what is marked
    // as prepared. Without it, dishes ordered in the meantime would be marked as well although
    // nobody has made them.
    void aDishOrderedAfterTheTableWasReadStillWaits()
    {
        saved({{kTiramisu, 2}, {kCoffee, 1}}, 1101, QStringLiteral("Bàn 1"));
        // Read before the second order is saved, so this copy keeps the old quantity of 3.
        const QJsonObject table = entries(3, 0).at(0).toObject();
        QCOMPARE(table.value("processingQuantity").toDouble(), 3.0);
        // GIVEN two more coffees ordered at the table once the kitchen had read it
        m_backend.setTimeSource([] { return QDateTime(QDate(2024, 5, 6), QTime(9, 45)); });
        // Belongs to the same table but is younger, so it comes last when the quantity is shared
        // out.
        const QJsonObject later = saved({{kCoffee, 2}}, 1101, QStringLiteral("Bàn 1"), QStringLiteral("TAX-2"));
        // WHEN the table is done with the quantity the kitchen saw
        QVERIFY(update(body(3, 0, 3, table.value("billId").toInteger(), table.value("id").toInteger(), 0, true))
                    .value("status")
                    .toBool());
        // THEN the dishes it saw are prepared, the later ones still wait
        const QJsonArray waiting = entries(1, 0);
        // The 3 are used up by the first bill's 2 cakes and 1 coffee, which leaves the later
        // bill's 2 coffees as the one waiting entry.
        QCOMPARE(waiting.size(), 1);
        QCOMPARE(waiting.at(0).toObject().value("billId").toInteger(), later.value("id").toInteger());
        QCOMPARE(waiting.at(0).toObject().value("processingQuantity").toDouble(), 2.0);
        // AND more than the table holds is refused
        const QJsonObject o = update(body(3, 0, 3, later.value("id").toInteger(), 1101, 0, true));
        // Asks for 3 where 2 are left. Comparing with QJsonValue(false) needs a real false,
        // whereas toBool() would also accept a missing `status`.
        QCOMPARE(o.value("status"), QJsonValue(false));
        QCOMPARE(messagesOf(o), QStringList{"Số lượng vượt quá số lượng món đang chờ"});
    }

    // Orders without a table are not thrown together: each bill is its own group.
    void aTakeAwayOrderIsATableOfItsOwn()
    {
        const QJsonObject one = saved({{kTiramisu, 1}});
        const QJsonObject two = saved({{kTiramisu, 2}}, 0, {}, QStringLiteral("TAX-2"));
        QCOMPARE(entries(3, 0).size(), 2);
        // Both groups have 0 as their table id, so it is the bill id that tells which order is
        // done.
        QVERIFY(update(body(1, 0, 3, one.value("id").toInteger(), 0, 0, true)).value("status").toBool());
        const QJsonArray left = entries(3, 0);
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.at(0).toObject().value("billId").toInteger(), two.value("id").toInteger());
    }

    void toppingsTravelWithTheirDish()
    {
        // GIVEN two coffees with pearls and jelly, and one more with pearls, at Bàn 1
        const QJsonObject pearls{{"productProductUnitId", 601}, {"productName", "Trân châu"}, {"quantity", 2.0}};
        // Quantities of toppings belong to the line, not to one cup, and the sums by dish below
        // depend on that.
        const QJsonObject jelly{{"productProductUnitId", 602}, {"productName", "Thạch dừa"}, {"quantity", 1.0}};
        QJsonObject withBoth = cafeLine(kCoffee, 2, 1);
        withBoth.insert("haveTopping", true);
        withBoth.insert("toppings", QJsonArray{pearls, jelly});
        QJsonObject withPearls = cafeLine(kCoffee, 1, 2);
        withPearls.insert("haveTopping", true);
        withPearls.insert("toppings", QJsonArray{pearls});
        // Built here by hand because saved() makes its lines from a product and a quantity alone
        // and takes no toppings.
        QJsonObject bill = newCafeBill(QStringLiteral("0000"), {withBoth, withPearls});
        bill.insert("areaUnitId", 1101);
        bill.insert("areaUnitName", QStringLiteral("Bàn 1"));
        const QJsonObject made = client()->post(kCreate, billText(bill)).json().value("data").toObject();
        // Stands in for the check inside saved(): a refused bill has no `data`, and its id would
        // read as 0.
        QVERIFY(made.value("id").toInteger() > 0);
        // THEN each entry carries its own toppings, named after its bill and table
        const QJsonArray list = entries(1, 0);
        // Two lines of the same coffee stay two entries, as their toppings differ.
        QCOMPARE(list.size(), 2);
        const QJsonArray first = list.at(0).toObject().value("toppings").toArray();
        QCOMPARE(namesOf(first), (QStringList{"Trân châu", "Thạch dừa"}));
        QCOMPARE(numbersOf(first, "quantity"), (QList<double>{2, 1}));
        QCOMPARE(first.at(0).toObject().value("productProductUnitId").toInteger(), 601);
        QCOMPARE(first.at(0).toObject().value("billId").toInteger(), made.value("id").toInteger());
        QCOMPARE(first.at(0).toObject().value("areaUnitName").toString(), QStringLiteral("Bàn 1"));
        // AND by dish the toppings are summed, and by table each dish keeps its own
        const QJsonArray summed = entries(2, 0).at(0).toObject().value("toppings").toArray();
        QCOMPARE(namesOf(summed), (QStringList{"Trân châu", "Thạch dừa"}));
        // Pearls are 2 + 2 = 4 and jelly 1. The quantities are added as they stand and not
        // multiplied by the number of coffees.
        QCOMPARE(numbersOf(summed, "quantity"), (QList<double>{4, 1}));
        const QJsonArray dishes = entries(3, 0).at(0).toObject().value("areaProcessing").toArray();
        // The second dish has pearls alone, so the grouping by table did not mix in the jelly of
        // the first.
        QCOMPARE(dishes.at(1).toObject().value("toppings").toArray().size(), 1);
    }

    // `what` is a key into the map of changes in the test, because the bodies need ids that exist
    // only once the bill is saved. `message` must appear both as the reason and as the single
    // message.
    void aChangeThatCannotBeIsRefused_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        QTest::newRow("more than waits") << "tooMuch"
                                         << "Số lượng vượt quá số lượng món đang chờ";
        QTest::newRow("more than is prepared") << "tooMuchServed"
                                               << "Số lượng vượt quá số lượng món đang chờ";
        QTest::newRow("a dish total above its dishes") << "tooMuchDish"
                                                       << "Số lượng vượt quá số lượng món đang chờ";
        QTest::newRow("an unknown entry") << "unknown"
                                          << "Không tìm thấy món cần chế biến";
        QTest::newRow("another bill's line") << "otherBill"
                                             << "Không tìm thấy món cần chế biến";
        QTest::newRow("an unknown table") << "unknownTable"
                                          << "Không tìm thấy món cần chế biến";
        QTest::newRow("nothing") << "zero"
                                 << "Số lượng phải lớn hơn 0";
        QTest::newRow("a state that is none") << "status"
                                              << "Trạng thái món không hợp lệ";
    }
    void aChangeThatCannotBeIsRefused()
    {
        QFETCH(QString, what);
        QFETCH(QString, message);
        const QJsonObject bill = saved({{kTiramisu, 2}});
        const qint64 billId = bill.value("id").toInteger();
        const qint64 cake = lineOf(bill, kTiramisu).value("id").toInteger();
        // The bill has 2 cakes waiting and none prepared. So 2.5 and 3 are too many to prepare, 1
        // is too many to serve, 0 is no quantity, and 2 is no state. Adding 100 to an id gives one
        // that does not exist in the freshly reset store.
        const QMap<QString, QByteArray> changes{
            {"tooMuch", body(2.5, 0, 1, billId, cake, kTiramisu)},
            {"tooMuchServed", body(1, 1, 1, billId, cake, kTiramisu)},
            {"tooMuchDish", body(3, 0, 2, billId, cake, kTiramisu)},
            {"unknown", body(1, 0, 1, billId, cake + 100, kTiramisu)},
            {"otherBill", body(1, 0, 1, billId + 100, cake, kTiramisu)},
            {"unknownTable", body(1, 0, 3, billId + 100, 0, 0, true)},
            {"zero", body(0, 0, 1, billId, cake, kTiramisu)},
            {"status", body(1, 2, 1, billId, cake, kTiramisu)},
        };
        // A name that is not in the map gives an empty body, which is answered with 400, so a
        // misspelt row fails at the status check that follows.
        const Answer a = client()->post(kUpdate, changes.value(what));
        // THEN the envelope of a refusal, and the bill is as it was
        QCOMPARE(a.status, 200);
        const QJsonObject o = a.json();
        QCOMPARE(o.value("status"), QJsonValue(false));
        QCOMPARE(o.value("reason").toString(), message);
        QCOMPARE(messagesOf(o), QStringList{message});
        // Compares the whole stored bill with the one returned on saving, so a refusal that
        // altered any counter would show.
        QCOMPARE(stored(billId), bill);
    }

    // A request that cannot be read is an HTTP 400, whereas a readable one that cannot be carried
    // out gets 200 and a refusing envelope.
    void aMalformedRequestIsABadRequest_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("queryText");
        QTest::addColumn<QByteArray>("change");
        QTest::newRow("a page that is no number")
            << QByteArray("GET") << "type=1&status=0&page=x&size=10" << QByteArray();
        QTest::newRow("no body") << QByteArray("POST") << "" << QByteArray();
        // The body is well-formed JSON, and it is the type of `quantity` that makes it a bad
        // request.
        QTest::newRow("a quantity as text") << QByteArray("POST") << "" << J("{'quantity':'many','status':0,'type':1}");
    }
    void aMalformedRequestIsABadRequest()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, queryText);
        QFETCH(QByteArray, change);
        // The GET row uses just the query text and the POST rows just the body. The other column
        // stays empty.
        const Answer a
            = method == "GET" ? client()->get(kQueue, QUrlQuery(queryText)) : client()->post(kUpdate, change);
        QCOMPARE(a.status, 400);
    }

    // Type 4 is a readable number but no view, so it is refused in the envelope and not with a
    // 400.
    void aViewTypeThatIsNoneIsRefused()
    {
        const QJsonObject o = page(4, 0);
        QCOMPARE(o.value("status"), QJsonValue(false));
        QCOMPARE(o.value("reason").toString(), QStringLiteral("Dữ liệu không hợp lệ"));
    }

    // The bills have quantities 1 to 5 in order of age, so the numbers collected from the pages
    // show at once if an entry is skipped, repeated or out of place.
    void pagesFollowOneAnother()
    {
        for (int i = 0; i < 5; ++i) {
            m_backend.setTimeSource([i] { return QDateTime(QDate(2024, 5, 6), QTime(10, i)); });
            saved({{kCoffee, double(i + 1)}}, 0, {}, QStringLiteral("TAX-%1").arg(i));
        }
        QList<double> seen;
        // Five entries in pages of two come as 2, 2 and 1.
        for (int p = 0; p < 3; ++p) {
            const QJsonObject o = page(1, 0, p, 2);
            // `count` is the size of the whole queue, not of the page, and stays 5 even on the
            // last page with its one entry.
            QCOMPARE(o.value("count").toInt(), 5);
            seen << numbersOf(o.value("data").toArray(), "processingQuantity");
        }
        QCOMPARE(seen, (QList<double>{1, 2, 3, 4, 5}));
        // A page past the end is an empty list, not an error.
        QCOMPARE(page(1, 0, 3, 2).value("data").toArray(), QJsonArray());
    }

    void aCancellationShowsOnItsEntry()
    {
        // GIVEN a bill of 3 cakes, brought down to 1 at its next save
        QJsonObject bill = saved({{kTiramisu, 3}}, 1101, QStringLiteral("Bàn 1"));
        // The change is saved 15 minutes after the bill, so the time of the cancellation can be
        // told from that of the order.
        m_backend.setTimeSource([] { return QDateTime(QDate(2024, 5, 6), QTime(9, 45)); });
        // Qt's JSON values are copies. The changed line has to be put back into the array, and the
        // array into the bill, or the edit would be lost.
        QJsonArray lines = bill.value("products").toArray();
        QJsonObject line = lines.at(0).toObject();
        line.insert("quantity", 1.0);
        // One cake costs 38000, so the amounts of the line, and then those of the bill, are
        // brought in step with the new quantity.
        for (const char *key : {"amount", "displayAmount", "totalPreTax", "totalAmount"})
            line.insert(QLatin1String(key), 38000.0);
        lines.replace(0, line);
        bill.insert("products", lines);
        bill.insert("quantity", 1.0);
        for (const char *key : {"amount", "totalPreTax", "totalAmount"})
            bill.insert(QLatin1String(key), 38000.0);
        const QJsonObject a = client()->post(kUpdateBill, billText(bill)).json();
        QVERIFY2(a.value("status").toBool(), qPrintable(messagesOf(a).join(' ')));
        // THEN one waits, and the entry tells who cancelled two and when
        const QJsonObject entry = entries(1, 0).at(0).toObject();
        // 3 ordered less 2 cancelled leaves 1 to make. The cancelled ones stay visible on the
        // entry.
        QCOMPARE(entry.value("processingQuantity").toDouble(), 1.0);
        QCOMPARE(entry.value("canceledQuantity").toDouble(), 2.0);
        const QJsonArray deletes = entry.value("deletes").toArray();
        // One save that lowers the quantity makes one record, holding the 2 pieces together.
        QCOMPARE(deletes.size(), 1);
        QCOMPARE(deletes.at(0).toObject().value("canceledQuantity").toDouble(), 2.0);
        QCOMPARE(deletes.at(0).toObject().value("creatorName").toString(), QStringLiteral("Nguyễn Thị Thu Hà"));
        // The time of the second save, 09:45, not the 09:30 of the order.
        QCOMPARE(deletes.at(0).toObject().value("createTime").toString(), QStringLiteral("2024-05-06T09:45:00"));
    }

    // Cancelling the whole bill, unlike lowering a quantity, takes its dishes out of the waiting
    // list altogether.
    void aCancelledBillLeavesTheQueue()
    {
        const QJsonObject bill = saved({{kTiramisu, 2}});
        // The request names the bill by both its id and its code, taken from the saved bill.
        const Answer a = client()->put(QStringLiteral("/api/client/page/bill/cancel-by-id"),
            QJsonDocument(QJsonObject{{"billId", bill.value("id")}, {"billCode", bill.value("code")}})
                .toJson(QJsonDocument::Compact));
        QVERIFY(a.json().value("status").toBool());
        QCOMPARE(entries(1, 0), QJsonArray());
    }
};

// Chooses the application class by the Qt modules the test is built with, and supplies the event
// loop that the HTTP calls need.
QTEST_MAIN(TestBackendKitchen)
#include "tst_backend_kitchen.moc"
