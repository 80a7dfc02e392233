// The kitchen queue's records as the back-end sends them, the page query and the state change
// key by key, the copy an entry button sends, and the rules and texts of the entry buttons.
#include "controller/kitchencomponent.h"
#include "controller/processingctrl.h"
#include "model/processingmodel.h"
#include "model/processingrequest.h"
#include "model/processingupdaterequest.h"

#include "assets.h"
#include "platform/record/recordio.h"
#include "platform/tr/tr.h"
#include "response/baseresponsebolist.h"

#include <QTest>

#include "testjson.h"

using namespace qorv;

namespace {
// Builds the sample dish the button tests start from. The two quantities are separate arguments
// because the status decides which one counts: processing at status 0, processed at status 1. The
// other values are fixed, and 3, 7 and 331 reappear as billId, id and productProductUnitId in the
// expected bodies further down.
ProcessingModel entry(int status, double processing, double processed)
{
    ProcessingModel e;
    e.id = 7;
    e.billId = 3;
    e.productProductUnitId = 331;
    e.productName = QStringLiteral("Bánh tiramisu");
    e.status = status;
    e.processingQuantity = processing;
    e.processedQuantity = processed;
    e.areaUnitId = 1101;
    e.type = 1;
    return e;
}
} // namespace

// Each private slot is a test that Qt Test finds through the meta-object. A slot with the same
// name plus _data runs first and fills a table, then the test runs once per row and QFETCH picks
// the columns by name. Column name and type must therefore match between the pair, or the fetch
// aborts the run.
class TestProcessingRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before the first test and skips the others if it fails. The expected
    // button messages are finished Vietnamese sentences, so the translations have to be loaded
    // before getMessage is compared.
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }

    void readingAnEntry_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("hasTime");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("toppings");
        QTest::addColumn<int>("deletes");
        QTest::addColumn<int>("dishes");
        // Every key but the id is absent, and the read must still succeed with status 0, an
        // invalid time and empty lists.
        QTest::newRow("only an id") << J("{'id':7}") << false << 0 << 0 << 0 << 0;
        // Explicit nulls must give the same result as absent keys, for the plain number as well as
        // for the lists and the time.
        QTest::newRow("null lists and status")
            << J("{'id':7,'status':null,'toppings':null,'deletes':null,'areaProcessing':null,'createTime':null}")
            << false << 0 << 0 << 0 << 0;
        // Unreadable time text must not fail the whole record; it only leaves createTime invalid.
        QTest::newRow("a time that does not parse")
            << J("{'id':7,'createTime':'hôm qua'}") << false << 0 << 0 << 0 << 0;
        QTest::newRow("an ISO time and status 1")
            << J("{'id':7,'createTime':'2024-05-06T09:30:00','status':1}") << true << 1 << 0 << 0 << 0;
        QTest::newRow("with milliseconds")
            << J("{'id':7,'createTime':'2024-05-06T09:30:00.250'}") << true << 0 << 0 << 0 << 0;
        // Two toppings are counted although the second has no name, and the cancellation is kept
        // although its time is unreadable. A bad nested value costs neither the list item nor the
        // entry.
        QTest::newRow("toppings and a cancellation")
            << J("{'id':7,'toppings':[{'productName':'Trân châu','quantity':2},{'quantity':1}],"
                 "'deletes':[{'creatorName':'Hà','createTime':'x','canceledQuantity':1}]}")
            << false << 0 << 2 << 1 << 0;
        // The dishes of a table arrive nested in areaProcessing. The topping inside the first dish
        // belongs to that dish, so the toppings column, which counts the outer record's own list,
        // stays 0.
        QTest::newRow("a table group") << J(
            "{'id':1101,'totalQuantity':3,'areaProcessing':[{'id':1,"
            "'toppings':[{'quantity':1}]},{'id':2,'createTime':'2024-05-06T09:30:00'}]}")
                                       << false << 0 << 0 << 0 << 2;
    }
    void readingAnEntry()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, hasTime);
        QFETCH(int, status);
        QFETCH(int, toppings);
        QFETCH(int, deletes);
        QFETCH(int, dishes);
        QString error;
        const auto read = rec::fromJsonText<ProcessingModel>(json, &error);
        // QVERIFY2 leaves the function on failure, so the dereferences below are only reached with
        // a record present, and the parser's error text becomes the failure message.
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->createTime.isValid(), hasTime);
        QCOMPARE(read->status, status);
        QCOMPARE(read->toppings.size(), toppings);
        QCOMPARE(read->deletes.size(), deletes);
        QCOMPARE(read->areaProcessing.size(), dishes);
        // No row carries these two keys, so both optionals must come out empty rather than holding
        // a default such as 0 or false.
        QVERIFY(!read->type);
        QVERIFY(!read->doneWithTable);
    }

    // Empty objects inside the lists must equal default-constructed records. The dash as a
    // topping's time, two levels down, checks that the tolerance for unreadable times also holds
    // for nested records.
    void aNestedRecordReadsItsDefaults()
    {
        const auto read = rec::fromJsonText<ProcessingModel>(
            J("{'deletes':[{}],'toppings':[{}],'areaProcessing':[{'toppings':[{'createTime':'—'}]}]}"));
        QVERIFY(read);
        QCOMPARE(read->deletes.first(), ProcessingDeletes{});
        QCOMPARE(read->toppings.first(), Toppings{});
        QCOMPARE(read->areaProcessing.first().toppings.size(), 1);
        QCOMPARE(read->areaProcessing.first().toppings.first(), Toppings{});
        QCOMPARE(read->areaProcessing.first().toppings.first().createTime, QDateTime());
    }

    // A missing list and a null list both count as an empty page, not as an error. In the last row
    // one entry has a null status, which must not drop it from the two.
    void aPageWithoutDataHasNoEntries_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("entries");
        QTest::newRow("no data") << J("{'status':true,'count':0}") << 0;
        QTest::newRow("null data") << J("{'status':true,'data':null}") << 0;
        QTest::newRow("two entries") << J("{'status':true,'data':[{'id':1},{'id':2,'status':null}],'count':2}") << 2;
    }
    void aPageWithoutDataHasNoEntries()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, entries);
        QString error;
        const auto page
            = BaseResponseBoList<ProcessingModel>::fromJson(QJsonDocument::fromJson(json).object(), {}, &error);
        QVERIFY2(page, qPrintable(error));
        QCOMPARE(page->data.size(), entries);
    }

    // The comparison is on raw bytes, so key order, number format and the writing of null all
    // matter. Reordering the fields of a request record would fail here even if the values stayed
    // the same.
    void theWireKeysInTheirOrder_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("the first page") << rec::toJsonText(ProcessingRequest{})
                                        << J("{'type':1,'status':0,'page':0,'size':20}");
        // The values are positional: type 1, status 1, page 2, size 10. Inserting a field in the
        // middle of the record would shift them without a compile error.
        QTest::newRow("a phone's page of the completion list")
            << rec::toJsonText(ProcessingRequest{1, 1, 2, 10}) << J("{'type':1,'status':1,'page':2,'size':10}");
        // Status, type, haveTopping and doneWithTable are left unset to pin their defaults: 0, 1,
        // false and null. The unset optional is written as null, not left out, and the whole
        // quantity 1 is written as 1.0.
        ProcessingUpdateRequest one;
        one.quantity = 1;
        one.billId = 3;
        one.id = 7;
        one.productProductUnitId = 331;
        QTest::newRow("a state change") << rec::toJsonText(one)
                                        << J("{'quantity':1.0,'status':0,'type':1,'billId':3,'id':7,"
                                             "'haveTopping':false,'doneWithTable':null,'productProductUnitId':331}");
        ProcessingUpdateRequest table = one;
        table.quantity = 2.5;
        table.type = 3;
        table.doneWithTable = true;
        QTest::newRow("a whole table") << rec::toJsonText(table)
                                       << J("{'quantity':2.5,'status':0,'type':3,'billId':3,'id':7,"
                                            "'haveTopping':false,'doneWithTable':true,'productProductUnitId':331}");
    }
    void theWireKeysInTheirOrder()
    {
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, expected);
        QCOMPARE(written, expected);
    }

    // A full entry is read, copied by itemRequest and written again, and the text must come back
    // unchanged. A field added to the record but forgotten in the reading, the copying or the
    // writing shows up here once its key is in the sample.
    void aCopyKeepsEveryJsonField()
    {
        // The sample has to be in the writer's own form to compare equal: keys in field order,
        // times with milliseconds, quantities with a decimal, and null for a time that is not set.
        const QByteArray json
            = J("{'id':7,'processingRequestId':8,'productProductUnitId':331,'productName':'Bánh tiramisu',"
                "'unitName':'Cái','createTime':'2024-05-06T09:30:00.000','creatorName':'Hà','processingQuantity':2.5,"
                "'processedQuantity':1.0,'canceledQuantity':0.5,'localQuantity':0.0,'totalQuantity':4.0,'billId':3,"
                "'billCode':'HD1','areaUnitId':1101,'areaUnitName':'Bàn 1','status':1,'isTopping':false,"
                "'toppings':[{'processingRequestId':8,'productProductUnitId':601,'productName':'Kem','createTime':null,"
                "'creatorName':'Hà','quantity':2.0,'billId':3,'areaUnitId':1101,'areaUnitName':'Bàn 1'}],"
                "'deletes':[{'creatorName':'Lan','createTime':'2024-05-06T09:45:00.000','canceledQuantity':0.5}],"
                "'areaProcessing':[{'id':9,'processingRequestId':9,'productProductUnitId':21,'productName':'Cà phê',"
                "'createTime':null,'creatorName':'','processingQuantity':1.0,'canceledQuantity':0.0,"
                "'processedQuantity':0.0,'billId':4,'toppings':[]}]}");
        auto shown = rec::fromJsonText<ProcessingModel>(json);
        QVERIFY(shown);
        // These two are set on the source only. The texts still have to match, which shows neither
        // is written to JSON, and the checks at the end show the copy does not take them over.
        shown->type = 3;
        shown->doneWithTable = true;
        const ProcessingModel copy = KitchenComponent::itemRequest(*shown, 0);
        // This compares the copy with its source; the next check compares it with the original
        // text, which also catches a key lost while reading. Splitting at commas works because no
        // value in the sample contains one.
        QCOMPARE(rec::toJsonText(copy), rec::toJsonText(*shown));
        // Key by key, so a difference names its key.
        QCOMPARE(QString::fromUtf8(rec::toJsonText(copy)).split(QLatin1Char(',')),
            QString::fromUtf8(json).split(QLatin1Char(',')));
        QVERIFY(!copy.type);
        QVERIFY(!copy.doneWithTable);
    }

    // Every field a dish has is given a value that differs from its default, so one left out of
    // the mapping makes the comparison fail. Fields a dish does not supply, such as status and
    // areaUnitId, must stay at the entry's defaults.
    void aDishBecomesAnEntry()
    {
        AreaProcessings dish;
        dish.id = 9;
        dish.processingRequestId = 10;
        dish.productProductUnitId = 21;
        dish.productName = QStringLiteral("Cà phê sữa đá");
        dish.createTime = QDateTime(QDate(2024, 5, 6), QTime(9, 30));
        dish.creatorName = QStringLiteral("Hà");
        dish.processingQuantity = 2;
        dish.processedQuantity = 1;
        dish.canceledQuantity = 0.5;
        dish.billId = 4;
        // Positional values again: 601 is the product unit, 1 the quantity and 4 the bill,
        // matching the dish's own billId.
        dish.toppings = {Toppings{0, 601, QStringLiteral("Kem"), {}, {}, 1, 4, 0, {}}};
        const ProcessingModel e = dish.mapToProcessingModel();
        ProcessingModel expected;
        expected.id = 9;
        expected.processingRequestId = 10;
        expected.productProductUnitId = 21;
        expected.productName = dish.productName;
        expected.createTime = dish.createTime;
        expected.creatorName = dish.creatorName;
        expected.processingQuantity = 2;
        expected.processedQuantity = 1;
        expected.canceledQuantity = 0.5;
        expected.billId = 4;
        expected.toppings = dish.toppings;
        QCOMPARE(e, expected);
    }

    // Action 1 sends one, action 2 sends all, and action 4 sends all and marks the whole table.
    // The message depends on the resulting quantity, not on the button: exactly 1 gives the text
    // with "1 món", other amounts give the text for all.
    void theEntryToSend_data()
    {
        QTest::addColumn<ProcessingModel>("shown");
        QTest::addColumn<int>("action");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<bool>("wholeTable");
        QTest::addColumn<QString>("message");
        QTest::newRow("one of 3 waiting")
            << entry(0, 3, 0) << 1 << 1.0 << false << "Đã chế biến xong 1 món Bánh tiramisu";
        // One is capped by what is left: with 0.5 waiting, 0.5 is sent. As that is not 1, the
        // message is the one for all.
        QTest::newRow("one when half waits")
            << entry(0, 0.5, 0) << 1 << 0.5 << false << "Đã chế biến xong tất cả các món Bánh tiramisu";
        QTest::newRow("all of 3 waiting")
            << entry(0, 3, 0) << 2 << 3.0 << false << "Đã chế biến xong tất cả các món Bánh tiramisu";
        QTest::newRow("all of 1 waiting")
            << entry(0, 1, 0) << 2 << 1.0 << false << "Đã chế biến xong 1 món Bánh tiramisu";
        // At status 1 the amount comes from the processed quantity, so the 5 still processing is
        // ignored and "all" in the next row means 2. The wording changes to the one for serving.
        QTest::newRow("one of 2 prepared")
            << entry(1, 5, 2) << 1 << 1.0 << false << "Đã cung ứng xong 1 món Bánh tiramisu";
        QTest::newRow("all prepared") << entry(1, 5, 2) << 2 << 2.0 << false
                                      << "Đã cung ứng xong tất cả các món Bánh tiramisu";
        QTest::newRow("a whole table of 2.5")
            << entry(0, 2.5, 0) << 4 << 2.5 << true << "Đã chế biến xong tất cả các món Bánh tiramisu";
        QTest::newRow("a whole table of 1")
            << entry(0, 1, 0) << 4 << 1.0 << true << "Đã chế biến xong 1 món Bánh tiramisu";
        // An action outside 1, 2 and 4 sends quantity 0, yet the message is still the text for
        // all. An unknown status, in the row below, gives quantity 0 and an empty message.
        QTest::newRow("another action") << entry(0, 3, 0) << 3 << 0.0 << false
                                        << "Đã chế biến xong tất cả các món Bánh tiramisu";
        QTest::newRow("another status") << entry(2, 3, 0) << 2 << 0.0 << false << "";
    }
    void theEntryToSend()
    {
        QFETCH(ProcessingModel, shown);
        QFETCH(int, action);
        QFETCH(double, quantity);
        QFETCH(bool, wholeTable);
        QFETCH(QString, message);
        const ProcessingModel item = KitchenComponent::itemRequest(shown, action);
        QCOMPARE(item.localQuantity, quantity);
        // An empty optional counts as false here, so the rows without a whole table do not tell
        // empty from an explicit false.
        QCOMPARE(item.doneWithTable.value_or(false), wholeTable);
        QCOMPARE(item.areaUnitId, shown.areaUnitId);
        QCOMPARE(item.status, shown.status);
        QCOMPARE(KitchenComponent::getMessage(Tr::instance(), item), message);
    }

    // The type in the body follows the tab while preparing: tab 2 gives 2 and tab 3 gives 3,
    // although the entry itself holds type 1. At status 1 the tab is overruled, so tab 3 gives
    // type 1.
    void theBodyOfAChange_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("indexTab");
        QTest::addColumn<bool>("table");
        QTest::addColumn<bool>("topping");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("preparation by dish")
            << 0 << 2 << false << false
            << J("{'quantity':1.0,'status':0,'type':2,'billId':3,'id':7,'haveTopping':false,'doneWithTable':null,"
                 "'productProductUnitId':331}");
        QTest::newRow("completion is entry by entry")
            << 1 << 3 << false << true
            << J("{'quantity':1.0,'status':1,'type':1,'billId':3,'id':7,'haveTopping':true,'doneWithTable':null,"
                 "'productProductUnitId':331}");
        QTest::newRow("a whole table")
            << 0 << 3 << true << false
            << J("{'quantity':1.0,'status':0,'type':3,'billId':3,'id':7,'haveTopping':false,'doneWithTable':true,"
                 "'productProductUnitId':331}");
    }
    void theBodyOfAChange()
    {
        QFETCH(int, status);
        QFETCH(int, indexTab);
        QFETCH(bool, table);
        QFETCH(bool, topping);
        QFETCH(QByteArray, expected);
        // The local quantity is set by hand because updateRequest is called here without
        // itemRequest, which normally fills it; it becomes the quantity of the body.
        ProcessingModel item = entry(status, 1, 1);
        item.localQuantity = 1;
        if (table)
            item.doneWithTable = true;
        // One default topping is enough, since haveTopping only reports whether the list has
        // something in it.
        if (topping)
            item.toppings = {Toppings{}};
        QCOMPARE(rec::toJsonText(KitchenComponent::updateRequest(item, indexTab)), expected);
    }

    // The results are computed while the table is filled, so the test itself only compares two
    // strings. Topping amounts keep one decimal, 2 becoming "2.0", while a table amount drops it,
    // 3 becoming "3" and 2.5 staying "2.5".
    void theCardTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a topping of 2") << KitchenComponent::toppingsText({Toppings{0, 0, "Kem", {}, {}, 2, 0, 0, {}}})
                                        << "+ 2.0 Kem";
        QTest::newRow("toppings joined") << KitchenComponent::toppingsText(
            {Toppings{0, 0, "Kem", {}, {}, 1, 0, 0, {}}, Toppings{0, 0, "Trân châu", {}, {}, 1.5, 0, 0, {}}})
                                         << "+ 1.0 Kem + 1.5 Trân châu";
        QTest::newRow("no toppings") << KitchenComponent::toppingsText({}) << "";
        QTest::newRow("a table of 3") << KitchenComponent::amountText(3) << "3";
        QTest::newRow("a table of 2.5") << KitchenComponent::amountText(2.5) << "2.5";
        QTest::newRow("a time") << KitchenComponent::timeText(QDateTime(QDate(2024, 5, 6), QTime(9, 5, 7)), {})
                                << "06/05/2024 09:05:07";
        // The second argument stands in for the current time, passed in so the result is fixed. It
        // is used only when the first is invalid; the row above passes it empty and shows the
        // entry's own time, day before month.
        QTest::newRow("no time shows now")
            << KitchenComponent::timeText({}, QDateTime(QDate(2024, 5, 7), QTime(12, 0))) << "07/05/2024 12:00:00";
    }
    void theCardTexts()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }
};

// Supplies main with an application object and runs the class. The moc output is included below
// because the Q_OBJECT class is declared in this source file, and its generated code needs the
// full declaration above it.
QTEST_MAIN(TestProcessingRecords)
#include "tst_processingrecords.moc"
