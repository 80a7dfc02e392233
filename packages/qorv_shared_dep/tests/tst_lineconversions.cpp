// Conversions between order lines, toppings and voucher products, and the kitchen quantity map.

#include "models/listorderproductmb.h"
#include "models/orderproductmb.h"
#include "models/voucherproductmb.h"
#include "platform/record/recordio.h"

#include <QTest>

#include "fixture.h"
#include "testjson.h"

using namespace qorv;

namespace {

using Lines = QList<std::shared_ptr<OrderProductMB>>;

// A line with its fields filled so that a conversion that drops or swaps one shows up. The money
// agrees with itself: 3 x 5000 = 15000, less 500 is 14500, 8% VAT on that is 1160, and the total
// is 15660. The total discount of -232 is 20% of that VAT.
std::shared_ptr<OrderProductMB> pickedProduct()
{
    auto l = std::make_shared<OrderProductMB>();
    l->id = 9001;
    l->productProductUnitId = 1401;
    l->productId = 401;
    l->productName = QStringLiteral("Trân châu trắng");
    l->productCode = QStringLiteral("TP01");
    l->unitId = 2;
    l->unit = QStringLiteral("Phần");
    l->quantity = 3;
    l->unitPrice = 4500; // a line price that differs from the sale price
    l->salePrice = 5000;
    l->amount = 15000;
    l->discountAmount = 500;
    l->totalPreTax = 14500;
    l->vatRate = 8;
    l->discountVatRate = 20;
    l->totalDiscount = -232;
    l->vatAmount = 1160;
    l->totalAmount = 15660;
    l->feature = 2;
    l->position = 4;
    l->imageUrl = QStringLiteral("https://img.example.vn/tc.png");
    // Both flags are on because each conversion clears one of them: the topping form loses the
    // promotion flag, the voucher product loses the topping flag.
    l->isTopping = true;
    l->isPromotion = true;
    l->parentProductId = 1201;
    l->inventoryCount = 40.5;
    l->inventoryTracking = true;
    l->voucherId = 71;
    l->comId = 12;
    l->processingArea = std::make_shared<ProcessingAreaModel>(ProcessingAreaModel{4, QStringLiteral("Quầy pha chế")});
    return l;
}

// Sets just the fields the kitchen map tests vary. Without `area` the processing area stays null,
// which keeps the line itself out of the map.
std::shared_ptr<OrderProductMB> kitchenLine(qint64 unitId, double quantity, int feature, bool area)
{
    auto l = std::make_shared<OrderProductMB>();
    l->productProductUnitId = unitId;
    l->quantity = quantity;
    l->feature = feature;
    if (area)
        l->processingArea = std::make_shared<ProcessingAreaModel>(ProcessingAreaModel{3, QStringLiteral("Bếp")});
    return l;
}

} // namespace

class TestLineConversions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lineToTopping()
    {
        const auto line = pickedProduct();
        // The source is compared as JSON text before and after, so a change to a written field
        // would be caught without listing the fields.
        const QByteArray before = rec::toJsonText(*line);
        const ProductToppingMB t = line->mapToProductToppingMB();
        QCOMPARE(rec::toJsonText(*line), before); // the source is not changed
        QVERIFY(!t.id);
        QCOMPARE(t.unitPrice, std::optional<double>(5000)); // the sale price, not the line price
        QCOMPARE(t.quantity, 3.0);
        QCOMPARE(t.displayQuantity, 0.0);
        // The full text pins down the key order and also what is left behind: comId, voucherId,
        // the promotion flag and the processing area of the line have no key here.
        QCOMPARE(rec::toJsonText(t),
            J("{'id':null,'productProductUnitId':1401,'productId':401,'productName':'Trân châu trắng',"
              "'productCode':'TP01','quantity':3.0,'displayQuantity':0.0,'unitId':2,'unit':'Phần',"
              "'unitPrice':5000.0,'amount':15000.0,'discountAmount':500.0,'totalPreTax':14500.0,'vatRate':8,"
              "'discountVatRate':20,'totalDiscount':-232.0,'vatAmount':1160.0,'totalAmount':15660.0,'feature':2,"
              "'position':4,'imageUrl':'https://img.example.vn/tc.png','isTopping':true,'parentProductId':1201,"
              "'inventoryTracking':true,'inventoryCount':40.5}"));
    }

    // The unit price is held as JSON text so that a missing price ("null") can be told from a
    // price of zero.
    void toppingToLine_data()
    {
        QTest::addColumn<QByteArray>("topping");
        QTest::addColumn<QByteArray>("unitPrice");
        QTest::addColumn<double>("salePrice");
        QTest::addColumn<double>("quantity");
        QTest::newRow("priced, shown twice")
            << J("{'id':5,'unitPrice':5000,'quantity':1,'displayQuantity':2}") << QByteArray("5000.0") << 5000.0 << 1.0;
        // Without a price the line keeps an absent unit price, while its sale price, which cannot
        // be absent, becomes 0.
        QTest::newRow("no price") << J("{'quantity':2}") << QByteArray("null") << 0.0 << 2.0;
    }
    void toppingToLine()
    {
        QFETCH(QByteArray, topping);
        QFETCH(QByteArray, unitPrice);
        QFETCH(double, salePrice);
        QFETCH(double, quantity);
        const auto t = rec::fromJsonText<ProductToppingMB>(topping);
        QVERIFY(t);
        const auto line = t->mapToOrderProductMB();
        QCOMPARE(valueText(rec::toJsonText(*line), "unitPrice"), unitPrice);
        QCOMPARE(line->salePrice, salePrice);
        QCOMPARE(line->quantity, quantity); // the stored quantity, not the one shown
        QVERIFY(line->isSelected);
        QCOMPARE(line->comId, 1); // every other field at the constructor's value
        QVERIFY(line->toppings.isEmpty() && line->voucherProducts.isEmpty() && line->groups.isEmpty());
        // A display quantity other than zero wins over the stored one: the first row gives 2
        // although 1 is stored, and the second has none shown and falls back to its stored 2.
        QCOMPARE(t->quantityInUse(), t->displayQuantity != 0 ? t->displayQuantity : t->quantity);
    }

    void toppingRoundTrip()
    {
        // Line -> topping -> line: the sale price becomes both prices; identity, money and rates stay.
        const auto line = pickedProduct();
        const auto back = line->mapToProductToppingMB().mapToOrderProductMB();
        QCOMPARE(back->unitPrice, std::optional<double>(5000));
        QCOMPARE(back->salePrice, 5000.0);
        QVERIFY(!back->id); // a new topping has no id
        QCOMPARE(back->productProductUnitId, line->productProductUnitId);
        QCOMPARE(back->unit, line->unit);
        QCOMPARE(back->quantity, 3.0);
        QCOMPARE(back->amount, 15000.0);
        QCOMPARE(back->discountAmount, 500.0);
        QCOMPARE(back->totalPreTax, 14500.0);
        QCOMPARE(back->vatAmount, 1160.0);
        QCOMPARE(back->totalAmount, 15660.0);
        QCOMPARE(back->totalDiscount, -232.0);
        QCOMPARE(back->vatRate, 8);
        QCOMPARE(back->discountVatRate, 20);
        QCOMPARE(back->feature, 2);
        QCOMPARE(back->position, 4);
        QCOMPARE(back->parentProductId, line->parentProductId);
        QVERIFY(back->isTopping);
        QVERIFY(!back->isPromotion); // the topping form carries no promotion flag
        QVERIFY(!back->processingArea);
    }

    // Unlike a topping, the voucher product keeps the id of the line. The way back then fills in
    // what the voucher product does not supply, such as the original quantity and the selection.
    void giftLineToVoucherProductAndBack()
    {
        const auto gift = pickedProduct();
        const VoucherProductMB vp = gift->mapToVoucherProductMB();
        QCOMPARE(vp.id, gift->id);
        QCOMPARE(vp.unitPrice, std::optional<double>(5000));
        QCOMPARE(vp.displayQuantity, 0.0);
        QVERIFY(!vp.isTopping);
        QVERIFY(vp.isPromotion);
        QCOMPARE(vp.voucherId, std::optional<qint64>(71));
        QVERIFY(!vp.processingArea);   // a gift with a processing area loses it
        QVERIFY(gift->processingArea); // the source keeps its own

        const auto line = vp.mapToOrderProductMB();
        QVERIFY(!line->processingArea);
        QCOMPARE(line->quantity, 3.0);
        // Taken from the quantity of the voucher product; the source line never set this field.
        QCOMPARE(line->originalQuantity, 3.0);
        QCOMPARE(line->unitPrice, std::optional<double>(5000));
        QCOMPARE(line->salePrice, 5000.0);
        QCOMPARE(line->amount, 15000.0);
        QCOMPARE(line->totalAmount, 15660.0);
        QCOMPARE(line->voucherId, std::optional<qint64>(71));
        QVERIFY(line->isPromotion && line->isSelected && !line->isTopping);
        // The gift had comId 12; it does not survive the trip, and the new line has the
        // constructor's 1.
        QCOMPARE(line->comId, 1);
    }

    void voucherProductSharesItsArea()
    {
        auto vp = rec::fromJsonText<VoucherProductMB>(J("{'quantity':2,'processingArea':{'id':4,'name':'Quầy'}}"));
        QVERIFY(vp);
        const auto line = vp->mapToOrderProductMB();
        // Comparing shared pointers compares addresses, so an equal copy would fail. A later
        // change to the area through the line is also seen by the voucher product.
        QCOMPARE(line->processingArea, vp->processingArea); // the same record, not a copy
        QVERIFY(!line->unitPrice);
        QCOMPARE(line->salePrice, 0.0);
    }

    // Carts are given by number and built in the test body; the rows hold only the expected keys
    // and quantities, in the same order.
    void kitchenMap_data()
    {
        QTest::addColumn<int>("cart");
        QTest::addColumn<QList<qint64>>("keys");
        QTest::addColumn<QList<double>>("quantities");
        QTest::newRow("empty cart") << 0 << QList<qint64>{} << QList<double>{};
        QTest::newRow("goods without area left out, its gift with area in")
            << 1 << QList<qint64>{20} << QList<double>{1};
        QTest::newRow("same unit with different toppings sums") << 2 << QList<qint64>{10} << QList<double>{3.5};
        // Unit 10 gets 2 from the goods line and 1 from the gift inside it, making 3; unit 30 is a
        // promotion line of its own.
        QTest::newRow("gift and goods of one unit add up") << 3 << QList<qint64>{10, 30} << QList<double>{3, 1};
        // Both lines of kinds 3 and 4 have an area, so it is the kind that keeps them out. Unit 10
        // stays as a key with quantity 0.
        QTest::newRow("kinds 3 and 4 never, zero quantities kept") << 4 << QList<qint64>{10, 11} << QList<double>{0, 2};
        QTest::newRow("toppings not counted, keys in first-met order")
            << 5 << QList<qint64>{12, 10} << QList<double>{1, 2};
    }
    void kitchenMap()
    {
        QFETCH(int, cart);
        QFETCH(QList<qint64>, keys);
        QFETCH(QList<double>, quantities);
        Lines lines;
        switch (cart) {
        case 1: {
            auto goods = kitchenLine(10, 2, 1, false);
            goods->voucherProducts = {kitchenLine(20, 1, 2, true), kitchenLine(21, 1, 2, false)};
            lines = {goods};
            break;
        }
        case 2: lines = {kitchenLine(10, 1, 1, true), kitchenLine(10, 2.5, 1, true)}; break;
        case 3: {
            auto goods = kitchenLine(10, 2, 1, true);
            goods->voucherProducts = {kitchenLine(10, 1, 2, true)};
            lines = {goods, kitchenLine(30, 1, 2, true)};
            break;
        }
        case 4:
            lines = {kitchenLine(10, 0, 1, true), kitchenLine(1, 1, 3, true), kitchenLine(2, 0, 4, true),
                kitchenLine(11, 2, 2, true)};
            break;
        case 5: {
            auto withTopping = kitchenLine(12, 1, 1, true);
            ProductToppingMB t;
            // The topping uses the same unit as the second line, so counting it would give 7 for
            // unit 10 instead of 2.
            t.productProductUnitId = 10;
            t.quantity = 5;
            withTopping->toppings = {t};
            lines = {withTopping, kitchenLine(10, 2, 1, true)};
            break;
        }
        default: break;
        }
        const QuantityMap map = ListOrderProductMB::toMapQuantity(lines);
        // The order is part of the check: unit 12 comes before 10 in the last cart because its
        // line comes first, so a map sorted by key would fail.
        QCOMPARE(map.keys(), keys);
        for (qsizetype i = 0; i < keys.size(); ++i)
            QCOMPARE(map.value(keys[i]), quantities[i]);
    }

    void kitchenMapComparison()
    {
        Lines before{kitchenLine(10, 2, 1, true), kitchenLine(11, 1, 1, true)};
        Lines reordered{kitchenLine(11, 1, 1, true), kitchenLine(10, 2, 1, true)};
        Lines grown{kitchenLine(10, 3, 1, true), kitchenLine(11, 1, 1, true)};
        const QuantityMap old = ListOrderProductMB::toMapQuantity(before);
        // Equality ignores the order of the keys although keys() reports it, so moving lines
        // around in a cart does not count as a kitchen change.
        QVERIFY(old == ListOrderProductMB::toMapQuantity(reordered));
        QVERIFY(!(old == ListOrderProductMB::toMapQuantity(grown)));
        QVERIFY(!(old == ListOrderProductMB::toMapQuantity({kitchenLine(10, 2, 1, true)})));
        QVERIFY(!old.contains(12));
        // A missing unit reads as 0, the same as a unit kept with quantity 0; only contains()
        // tells the two apart.
        QCOMPARE(old.value(12), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestLineConversions)
#include "tst_lineconversions.moc"
