// Areas, tables and the create-order route argument.

#include "models/areaordermodel.h"
#include "models/argumentmodel.h"
#include "platform/record/recordio.h"

#include <QTest>

#include "fixture.h"
#include "testjson.h"

using namespace qorv;

// Slots with a _data partner run once per row of it, so the names and types in QFETCH must match
// the columns added there. The class sits in a .cpp file with Q_OBJECT, which is why the moc
// include at the end is needed.
class TestAreaRecords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tableIdAndNameTravelAsIdAndName()
    {
        const auto t = rec::fromJsonText<AreaTableModel>(J("{'id':12,'name':'Bàn 1'}"));
        QVERIFY(t);
        QCOMPARE(t->areaUnitId, std::optional<qint64>(12));
        QCOMPARE(t->areaUnitName, std::optional<QString>(QStringLiteral("Bàn 1")));
        // Compares the whole text, so it also fixes the key order and how unset members are
        // written: null for most, but 0 for productProductUnitId.
        QCOMPARE(rec::toJsonText(*t),
            J("{'areaId':null,'areaName':null,'id':12,'name':'Bàn 1','reservationId':null,"
              "'productProductUnitId':0,'product':null,'createTime':null,'updateTime':null}"));
    }

    // Here "ok" says whether the record can be read at all and "hasTime" whether its time is
    // valid. Unreadable text is tolerated and leaves the time invalid, while a value of another
    // JSON kind fails the whole record.
    void times_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("hasTime");
        QTest::newRow("ISO text") << J("{'createTime':'2024-05-01T08:00:00.000Z'}") << true << true;
        QTest::newRow("empty text") << J("{'createTime':''}") << true << false;
        QTest::newRow("not a date") << J("{'createTime':'01/05/2024'}") << true << false;
        QTest::newRow("null") << J("{'createTime':null}") << true << false;
        QTest::newRow("a number is another kind") << J("{'createTime':1714550400}") << false << false;
    }
    // Both record types have a createTime and must treat it alike, so each row is run against
    // both. The time is looked at only after a successful read, since a failed one has no record
    // to look into.
    void times()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QFETCH(bool, hasTime);
        const auto t = rec::fromJsonText<AreaTableModel>(json);
        QCOMPARE(bool(t), ok);
        if (t)
            QCOMPARE(t->createTime.isValid(), hasTime);
        const auto a = rec::fromJsonText<AreaOrderModel>(json);
        QCOMPARE(bool(a), ok);
        if (a)
            QCOMPARE(a->createTime.isValid(), hasTime);
    }

    // The second column is the path to the offending value: keys joined by dots, list positions in
    // brackets. "units.[0].name" is the name of the first table.
    void kindFailures_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("errorPart");
        QTest::newRow("name as a number") << J("{'units':[{'name':1}]}") << QStringLiteral("units.[0].name");
        QTest::newRow("null table") << J("{'units':[null]}") << QStringLiteral("units.[0]");
        QTest::newRow("hose product not an object")
            << J("{'units':[{'product':'Xăng'}]}") << QStringLiteral("units.[0].product");
        QTest::newRow("area id as text") << J("{'id':'2'}") << QStringLiteral("id");
    }
    void kindFailures()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, errorPart);
        QString error;
        QVERIFY(!rec::fromJsonText<AreaOrderModel>(json, &error));
        // The added colon makes the path match to its end; without it "id" would also accept an
        // error at a longer path that merely begins with those letters. The wording after the
        // colon is left open.
        QVERIFY2(error.startsWith(errorPart + QLatin1Char(':')), qPrintable(error));
    }

    void constructedTable()
    {
        const AreaTableModel empty;
        QVERIFY(!empty.areaUnitId && !empty.product && !empty.isSelected);
        QCOMPARE(empty.productProductUnitId, 0);
        // A table made with only its hose's product.
        AreaTableModel hose;
        hose.product = std::make_shared<OrderProductMB>();
        hose.product->productName = QStringLiteral("Xăng RON 95");
        hose.isSelected = true;
        // The copy gets a product object of its own: the names are equal but the pointers differ,
        // so changing one table's product leaves the other's alone. The selection mark is not
        // carried over.
        const AreaTableModel copy = rec::copyOf(hose);
        QCOMPARE(copy.product->productName, QStringLiteral("Xăng RON 95"));
        QVERIFY(copy.product != hose.product);
        QVERIFY(!copy.isSelected);
    }

    void argument_data()
    {
        QTest::addColumn<int>("flag"); // 0 absent, 1 false, 2 true
        QTest::addColumn<bool>("fromTable");
        QTest::newRow("absent counts as false") << 0 << false;
        QTest::newRow("false") << 1 << false;
        QTest::newRow("true") << 2 << true;
    }
    void argument()
    {
        QFETCH(int, flag);
        QFETCH(bool, fromTable);
        ArgumentModel a;
        // Flag 0 skips the assignment, so the absent case is really an unset member and not an
        // explicit false.
        if (flag)
            a.isFromTable = flag == 2;
        QCOMPARE(a.fromTable(), fromTable);
        QVERIFY(!a.item && !a.table && !a.defaultProductName && !a.isReturn && !a.extraFlag);
    }

    void argumentRefersToTheBill()
    {
        auto bill = std::make_shared<OrderModelMB>(OrderModelMB::withId(555));
        ArgumentModel a;
        a.item = bill;
        a.table = std::make_shared<AreaTableModel>();
        a.table->areaUnitId = 21;
        // Copying the argument into a QVariant and out again copies its shared pointers, not the
        // bill behind them. That is why a description written through the received argument shows
        // up in the original bill.
        const QVariant carried = QVariant::fromValue(a);
        const auto back = carried.value<ArgumentModel>();
        QCOMPARE(back.item, bill); // the receiver takes over the same bill
        back.item->description = QStringLiteral("Thêm đá");
        QCOMPARE(bill->description, QStringLiteral("Thêm đá"));
        QCOMPARE(back.table->areaUnitId, std::optional<qint64>(21));
    }
};

QTEST_GUILESS_MAIN(TestAreaRecords)
#include "tst_arearecords.moc"
