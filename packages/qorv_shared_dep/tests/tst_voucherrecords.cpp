// Vouchers, their conditions and rules, voucher products and groups.

#include "models/voucher.h"
#include "models/voucherprodgroup.h"
#include "models/voucherproductmb.h"
#include "platform/record/recordio.h"

#include <QTest>

#include "fixture.h"
#include "testjson.h"

using namespace qorv;

// The tests keep no state between them. They read JSON text into a record through rec, then write
// it back or copy it with copyOf(). Where a whole record is checked it is compared as text, so key
// order and number format count as much as the values. Two tests fill their records by hand to
// check a rule computed from the fields.
class TestVoucherRecords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void voucherFromEmpty()
    {
        const auto v = rec::fromJsonText<Voucher>("{}");
        QVERIFY(v);
        QCOMPARE(v->id, 0);
        QCOMPARE(v->type, 0);
        QVERIFY(v->code.isEmpty() && v->applyType.isEmpty());
        QVERIFY(v->conditions.isEmpty() && v->historyUsage.isEmpty() && v->extTimeConditions.isEmpty());
        // The lists come back empty, but this nested record has no value at all when its key is
        // absent, and the text below writes it as null.
        QVERIFY(!v->differentExtConditions);
        QCOMPARE(rec::toJsonText(*v),
            J("{'id':0,'code':'','name':'','startTime':'','endTime':'','applyType':'','status':0,'type':0,"
              "'voucherValue':0.0,'conditions':[],'historyUsage':[],'extTimeConditions':[],"
              "'differentExtConditions':null}"));
    }

    // errorPart is the path of the value at fault: keys joined by dots, list positions as [n]
    // counted from 0. In [1,'2'] the number 1 is accepted and the text after it refused, which
    // gives [1].
    void kindFailures_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("errorPart");
        QTest::newRow("apply type as a number") << J("{'applyType':1}") << QStringLiteral("applyType");
        QTest::newRow("condition not an object") << J("{'conditions':[5]}") << QStringLiteral("conditions.[0]");
        // A null element is an error; it does not become a condition with default values.
        QTest::newRow("null condition") << J("{'conditions':[null]}") << QStringLiteral("conditions.[0]");
        QTest::newRow("id list with a text") << J("{'conditions':[{'getProductProductUnitId':[1,'2']}]}")
                                             << QStringLiteral("conditions.[0].getProductProductUnitId.[1]");
        // A fraction in an integer list is refused, not cut down to 1.
        QTest::newRow("id list with a fraction") << J("{'conditions':[{'buyProductProductUnitId':[1.5]}]}")
                                                 << QStringLiteral("conditions.[0].buyProductProductUnitId.[0]");
        QTest::newRow("money value with a fraction")
            << J("{'conditions':[{'discountValue':1000.5}]}") << QStringLiteral("conditions.[0].discountValue");
        QTest::newRow("rules not an object")
            << J("{'differentExtConditions':true}") << QStringLiteral("differentExtConditions");
        QTest::newRow("history value text")
            << J("{'historyUsage':[{'voucherValue':'5'}]}") << QStringLiteral("historyUsage.[0].voucherValue");
        QTest::newRow("time rule values not a list")
            << J("{'extTimeConditions':[{'values':'2,4'}]}") << QStringLiteral("extTimeConditions.[0].values");
    }
    void kindFailures()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, errorPart);
        QString error;
        QVERIFY(!rec::fromJsonText<Voucher>(json, &error));
        // The colon pins the end of the path. Without it conditions.[0] would also accept an error
        // reported deeper, such as conditions.[0].discountValue.
        QVERIFY2(error.startsWith(errorPart + QLatin1Char(':')), qPrintable(error));
    }

    void timeRuleValuesKeptAsRead_data()
    {
        QTest::addColumn<QByteArray>("json");
        // As a number '01' would lose its zero, so texts have to stay texts.
        QTest::newRow("texts") << J(
            "{'type':'days','values':['01','15'],'birthday':false,'priority':null,'desc':null}");
        QTest::newRow("numbers") << J(
            "{'type':'months','values':[1,12,2.5],'birthday':true,'priority':2,'desc':'Tết'}");
        QTest::newRow("a mix with null and objects")
            << J("{'type':'time_slots','values':['08:00',{'from':'08:00'},null,[1]],'birthday':false,"
                 "'priority':{'a':1},'desc':['x']}");
    }
    void timeRuleValuesKeptAsRead()
    {
        QFETCH(QByteArray, json);
        const auto rule = rec::fromJsonText<ExtTimeConditions>(json);
        QVERIFY(rule);
        // The input is also the expected output, so a row must list its keys in the order the
        // record writes them, without spaces.
        QCOMPARE(rec::toJsonText(*rule), json);
    }

    void combinationRules()
    {
        // Absent reads as false; a new record has no value; either can be written.
        const auto read = rec::fromJsonText<DifferentExtConditions>("{}");
        QCOMPARE(read->autoApplyVoucher, std::optional<bool>(false));
        QCOMPARE(read->isFixedQuantity, false);
        DifferentExtConditions made;
        // Tests that the optional is empty; an optional holding false would fail here.
        QVERIFY(!made.autoApplyVoucher);
        QCOMPARE(rec::toJsonText(made), J("{'autoApplyVoucher':null,'isFixedQuantity':false}"));
        made.autoApplyVoucher = true;
        QCOMPARE(rec::toJsonText(made), J("{'autoApplyVoucher':true,'isFixedQuantity':false}"));
        QCOMPARE(rec::copyOf(made).autoApplyVoucher, std::optional<bool>(true));
    }

    void conditionKeys()
    {
        Conditions c;
        // A new condition already writes all 17 keys. Three of them, idVoucher, isFixedQuantity
        // and customerId, start as null, which keeps "not given" apart from 0 or false.
        QCOMPARE(rec::toJsonText(c),
            J("{'idVoucher':null,'type':0,'desc':'','discountPercent':0,'discountValue':0,'minValue':0.0,"
              "'maxValue':0.0,'getQuantity':0,'getProductProductUnitId':[],'getProductGroupId':[],"
              "'buyQuantity':0,'buyProductProductUnitId':[],'buyProductGroupId':[],'totalAmount':0.0,"
              "'isFixedQuantity':null,'primaryQuantity':0.0,'customerId':null}"));
        c.idVoucher = 71;
        c.getProductGroupId = {31, 32};
        // false must come back as false: a copy that treated it as unset would write null.
        c.isFixedQuantity = false;
        c.customerId = 88;
        c.discountValue = 20000;
        const Conditions copy = rec::copyOf(c);
        QCOMPARE(rec::toJsonText(copy), rec::toJsonText(c));
        QCOMPARE(copy.getProductGroupId, (QList<qint64>{31, 32}));
        QCOMPARE(objectKeys(rec::toJsonText(c)).size(), 17);
    }

    void tierCoverage_data()
    {
        QTest::addColumn<double>("minValue");
        QTest::addColumn<double>("maxValue");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("covers");
        // A maxValue of 0 stands for no upper bound, and both ends belong to the tier: 100000 and
        // 500000 are covered, 99999 and 500001 are not.
        QTest::newRow("no upper bound, at the minimum") << 100000.0 << 0.0 << 100000.0 << true;
        QTest::newRow("no upper bound, far above") << 100000.0 << 0.0 << 1e9 << true;
        QTest::newRow("no upper bound, below") << 100000.0 << 0.0 << 99999.0 << false;
        QTest::newRow("inside") << 100000.0 << 500000.0 << 250000.0 << true;
        QTest::newRow("at the maximum") << 100000.0 << 500000.0 << 500000.0 << true;
        QTest::newRow("above the maximum") << 100000.0 << 500000.0 << 500001.0 << false;
        // With both bounds at 0 the tier covers these amounts; read literally, a maximum of 0
        // would refuse 1234567.
        QTest::newRow("empty tier, zero amount") << 0.0 << 0.0 << 0.0 << true;
        QTest::newRow("empty tier, any amount") << 0.0 << 0.0 << 1234567.0 << true;
    }
    void tierCoverage()
    {
        QFETCH(double, minValue);
        QFETCH(double, maxValue);
        QFETCH(double, amount);
        QFETCH(bool, covers);
        Conditions tier;
        tier.minValue = minValue;
        tier.maxValue = maxValue;
        QCOMPARE(tier.covers(amount), covers);
    }

    void type300ByPercent_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("percents");
        QTest::addColumn<bool>("expected");
        // The type must be 300 and the first condition must have a percent above 0; {0, 10} is
        // false as later conditions do not count.
        QTest::newRow("type 300, first has a percent") << 300 << QList<int>{10} << true;
        QTest::newRow("type 300, no conditions") << 300 << QList<int>{} << false;
        QTest::newRow("type 300, only a later percent") << 300 << QList<int>{0, 10} << false;
        QTest::newRow("type 300, money discount") << 300 << QList<int>{0} << false;
        QTest::newRow("type 100 with a percent") << 100 << QList<int>{10} << false;
    }
    void type300ByPercent()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, percents);
        QFETCH(bool, expected);
        Voucher v;
        v.type = type;
        for (int p : percents) {
            Conditions c;
            c.discountPercent = p;
            v.conditions.append(c);
        }
        QCOMPARE(v.isType300AndDiscountByPercent(), expected);
    }

    void copyLosesMemoryFields()
    {
        auto v = rec::fromJsonText<Voucher>(J("{'id':71,'type':200,'conditions':[{'idVoucher':71,'buyQuantity':2}]}"));
        QVERIFY(v);
        // These three fields live in memory alone: they have no JSON key, and copyOf() leaves them
        // at their defaults in the copy.
        v->isSelected = true;
        v->isProductPromotion = true;
        v->listProductUnitId = {1201, std::nullopt};
        const Voucher copy = rec::copyOf(*v);
        QVERIFY(!copy.isSelected && !copy.isProductPromotion && copy.listProductUnitId.isEmpty());
        // The texts match although the fields above differ, because neither text contains them.
        QCOMPARE(rec::toJsonText(copy), rec::toJsonText(*v));
        QCOMPARE(objectKeys(rec::toJsonText(copy)).size(), 13);
    }

    void voucherProduct()
    {
        const auto empty = rec::fromJsonText<VoucherProductMB>("{}");
        QVERIFY(empty);
        QCOMPARE(empty->feature, 0);
        QCOMPARE(empty->vatRate, 0);
        QVERIFY(!empty->unitPrice && !empty->voucherId && !empty->processingArea);
        QVERIFY(!empty->isPromotion);
        // Empty optionals are written too, so the number of keys does not depend on what is set.
        QCOMPARE(objectKeys(rec::toJsonText(*empty)).size(), 28);
        // All 28 fields survive, the processing area included.
        const auto full = rec::fromJsonText<VoucherProductMB>(fixture(QStringLiteral("voucher_product.expected.json")));
        QVERIFY(full && full->processingArea);
        const VoucherProductMB copy = rec::copyOf(*full);
        QCOMPARE(rec::toJsonText(copy), rec::toJsonText(*full));
        QCOMPARE(copy.processingArea->name, QStringLiteral("Quầy pha chế"));
    }

    void productGroupReadsLines()
    {
        const auto group
            = rec::fromJsonText<VoucherProdGroup>(J("{'id':31,'name':'Trà','products':[{'productName':'Trà đào'}]}"));
        QVERIFY(group);
        QCOMPARE(group->products.size(), 1);
        // products holds pointers. The size check above ends the test on failure, so the first
        // element exists here.
        const OrderProductMB &p = *group->products[0];
        // Lines are read with the defaults of OrderProductMB: quantity 1, feature 1 and vatRate
        // -1, where VoucherProductMB above reads feature and vatRate as 0.
        QCOMPARE(p.quantity, 1.0);
        QCOMPARE(p.feature, 1);
        QCOMPARE(p.vatRate, -1);
        QVERIFY(rec::fromJsonText<VoucherProdGroup>(J("{'id':31}"))->products.isEmpty());
        QString error;
        // A null line fails the whole group, with the error at its position, instead of leaving an
        // empty entry in products.
        QVERIFY(!rec::fromJsonText<VoucherProdGroup>(J("{'products':[null]}"), &error));
        QVERIFY2(error.startsWith(QStringLiteral("products.[0]")), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestVoucherRecords)
#include "tst_voucherrecords.moc"
