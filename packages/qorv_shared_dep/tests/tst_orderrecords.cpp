// The bill, its lines and toppings: JSON form, defaults, kinds, copies and the change test.

#include "models/areaordermodel.h"
#include "models/ordermodelmb.h"
#include "models/shiftmodel.h"
#include "models/voucherprodgroup.h"
#include "models/voucherproductmb.h"
#include "platform/record/recordio.h"

#include "platform/clock/clock.h"

#include <QTest>

#include "fixture.h"
#include "testjson.h"

using namespace qorv;

namespace {

// Reads `text` as the record of `family` and writes it back; empty with `error` set on failure.
template<class T> QByteArray roundTrip(const QByteArray &text, QString *error)
{
    // The failure text goes to the caller through `error`; the empty result alone does not say
    // what went wrong.
    const auto r = rec::fromJsonText<T>(text, error);
    return r ? rec::toJsonText(*r) : QByteArray();
}

// Picks the record type at run time, since a test row can carry a family name but not a template
// argument. The same names form the fixture file names, so renaming one here means renaming its
// files and the rows that use it.
QByteArray readAndWrite(const QString &family, const QByteArray &text, QString *error)
{
    if (family == QLatin1String("order"))
        return roundTrip<OrderModelMB>(text, error);
    if (family == QLatin1String("line"))
        return roundTrip<OrderProductMB>(text, error);
    if (family == QLatin1String("topping"))
        return roundTrip<ProductToppingMB>(text, error);
    if (family == QLatin1String("group"))
        return roundTrip<ProductGroups>(text, error);
    if (family == QLatin1String("voucher_product"))
        return roundTrip<VoucherProductMB>(text, error);
    if (family == QLatin1String("voucher_prod_group"))
        return roundTrip<VoucherProdGroup>(text, error);
    if (family == QLatin1String("area"))
        return roundTrip<AreaOrderModel>(text, error);
    if (family == QLatin1String("shift_list"))
        return roundTrip<ShiftModel>(text, error);
    *error = QStringLiteral("unknown family ") + family;
    // A misspelled family sets an error and gives empty text, so a row with a wrong name fails
    // instead of passing without having tested anything.
    return {};
}

// Covers the four families used by the key order and defaults tables. Another family gives empty
// text, so a row for a new one needs a branch here as well as in readAndWrite.
QByteArray constructedText(const QString &family)
{
    if (family == QLatin1String("order"))
        return rec::toJsonText(OrderModelMB{});
    if (family == QLatin1String("line"))
        return rec::toJsonText(OrderProductMB{});
    if (family == QLatin1String("topping"))
        return rec::toJsonText(ProductToppingMB{});
    if (family == QLatin1String("group"))
        return rec::toJsonText(ProductGroups{});
    return {};
}

// Blanks around a name are trimmed, so the lists may be broken and spaced freely. A comma left out
// where two string pieces join would merge two names into one, and the comparison would fail.
QList<QByteArray> splitKeys(const char *list)
{
    QList<QByteArray> out;
    for (const QByteArray &k : QByteArray(list).split(','))
        out.append(k.trimmed());
    return out;
}

// Gives a line held by shared pointer, the form in which a bill and a grid hold their lines.
// Fields not set here keep the constructor's values.
std::shared_ptr<OrderProductMB> makeLine(qint64 unitId, const QString &name, double quantity)
{
    auto l = std::make_shared<OrderProductMB>();
    l->productProductUnitId = unitId;
    l->productName = name;
    l->quantity = quantity;
    l->salePrice = 35000;
    return l;
}

} // namespace

// Most checks compare JSON text or single values cut from it, because the text decides what is
// stored, what a copy keeps and what counts as a change. Fields held only in memory are checked
// directly on the record, as the text cannot show them.
class TestOrderRecords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A fixture per record family, written the way the back end or an older text may write it
    // (keys in another order, whole amounts without a fraction, nulls and absent keys, the sale
    // price only), read and written back: the text must equal the expected file exactly.
    void fixtureRoundTrip_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("bill with lines, toppings, gifts, vouchers, payment") << QStringLiteral("order");
        QTest::newRow("voucher product") << QStringLiteral("voucher_product");
        QTest::newRow("voucher product group") << QStringLiteral("voucher_prod_group");
        QTest::newRow("area with tables and a hose") << QStringLiteral("area");
        QTest::newRow("shift list") << QStringLiteral("shift_list");
    }
    void fixtureRoundTrip()
    {
        QFETCH(QString, family);
        // Each family needs two files: the input as it may arrive and the text that must come out.
        const QByteArray input = fixture(family + QStringLiteral(".json"));
        const QByteArray expected = compactJson(fixture(family + QStringLiteral(".expected.json")));
        // Two empty texts would compare as equal, so an empty fixture has to stop the test here.
        QVERIFY(!input.isEmpty() && !expected.isEmpty());
        QString error;
        const QByteArray written = readAndWrite(family, input, &error);
        // Checked before the comparison, so that a failed read reports the path of the bad value
        // and not just a difference between texts.
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(written, expected);
        // The written text is a fixed point: read again it gives the same text.
        QCOMPARE(readAndWrite(family, written, &error), expected);
    }

    // The order is compared as well as the names. A field added, removed or moved in a record
    // changes its list here, along with the count in the row name.
    void keyOrder_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QList<QByteArray>>("keys");
        QTest::newRow("order, 39 keys")
            << QStringLiteral("order")
            << splitKeys("id,payment,products,code,code2,comId,createTime,areaId,areaUnitId,reservationId,customerId,"
                         "customerName,"
                         "buyerName,taxAuthorityCode,billDate,deliveryType,discountAmount,totalPreTax,totalHaveTax,"
                         "vatRate,vatAmount,"
                         "amount,quantity,totalAmount,status,statusInvoice,invoiceErrorMessage,userId,typeInv,"
                         "productDiscountAmount,"
                         "areaName,areaUnitName,description,isReprint,keyFromTablePage,haveDiscountVat,discountVatRate,"
                         "discountVatAmount,vouchers");
        QTest::newRow("line, 62 keys")
            << QStringLiteral("line")
            << splitKeys(
                   "id,productProductUnitId,productId,comId,productCode,code2,productName,unitId,groupId,unitPrice,"
                   "unit,"
                   "purchasePrice,salePrice,barcode,barcode2,vatRate,discountVatRate,totalDiscount,"
                   "displayTotalDiscount,"
                   "inventoryCount,description,active,imageUrl,groups,inventoryTracking,feature,haveDiscountVat,"
                   "isSelected,"
                   "quantity,totalQuantity,amount,totalAmount,totalPreTax,discountAmount,vatAmount,position,"
                   "totalAmountTopping,totalAmountMax,amountTopping,haveTopping,parentProductId,idUpdateTopping,"
                   "isTopping,"
                   "isPromotion,requiredOptional,toppings,notifiedQuantity,processingQuantity,processedQuantity,"
                   "canceledQuantity,deliveredQuantity,processingArea,conditions,listCondition,idAddPromotion,idOld,"
                   "voucherProducts,isDefault,isPrimary,voucherId,returnQuantity,originalQuantity");
        QTest::newRow("topping, 25 keys")
            << QStringLiteral("topping")
            << splitKeys("id,productProductUnitId,productId,productName,productCode,quantity,displayQuantity,unitId,"
                         "unit,unitPrice,"
                         "amount,discountAmount,totalPreTax,vatRate,discountVatRate,totalDiscount,vatAmount,"
                         "totalAmount,feature,"
                         "position,imageUrl,isTopping,parentProductId,inventoryTracking,inventoryCount");
        QTest::newRow("group, 5 keys") << QStringLiteral("group") << splitKeys("id,comId,name,code,description");
    }
    void keyOrder()
    {
        QFETCH(QString, family);
        QFETCH(QList<QByteArray>, keys);
        // The same list must hold for a constructed record and for one read from an empty object:
        // absent keys are written too, so the shape of the text does not depend on the input.
        QCOMPARE(objectKeys(constructedText(family)), keys);
        QString error;
        // The error is not looked at, but a failed read gives empty text, which cannot match the
        // list.
        QCOMPARE(objectKeys(readAndWrite(family, "{}", &error)), keys);
    }

    // The value each key has in a record made by the constructor and in one read from {}.
    void defaults_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("constructed");
        QTest::addColumn<QByteArray>("read");
        // Expected values are JSON text, so "0", "0.0", "null" and "\"\"" stay four different
        // results; a whole number and an amount differ in their fraction.
        const auto row = [](const char *family, const char *key, const char *made, const char *read) {
            QTest::addRow("%s.%s", family, key)
                << QString::fromLatin1(family) << QByteArray(key) << QByteArray(made) << QByteArray(read);
        };
        row("order", "id", "null", "null");
        row("order", "payment", "null", "null");
        row("order", "products", "[]", "[]");
        // Here the two ways of making a record part: the constructor leaves the code absent,
        // reading without the key gives an empty text. The area id and user id do the same with 0.
        row("order", "code", "null", "\"\"");
        row("order", "code2", "\"\"", "\"\"");
        row("order", "comId", "0", "0");
        row("order", "createTime", "null", "null");
        row("order", "areaId", "null", "0");
        row("order", "areaUnitId", "null", "null");
        row("order", "reservationId", "null", "null");
        row("order", "billDate", "null", "null");
        row("order", "vatRate", "-4", "-4");
        row("order", "discountAmount", "0.0", "0.0");
        row("order", "userId", "null", "0");
        row("order", "isReprint", "false", "false");
        row("order", "keyFromTablePage", "false", "false");
        row("order", "haveDiscountVat", "null", "null");
        row("order", "discountVatRate", "null", "null");
        row("order", "discountVatAmount", "null", "null");
        row("order", "vouchers", "[]", "[]");
        row("line", "id", "null", "null");
        // A new line has comId 1, but a line text without the key gives 0. Copies keep the 1,
        // because the key is written and so is present when read.
        row("line", "comId", "1", "0");
        // Reading never leaves the unit price absent: with no price in the text it takes the sale
        // price, which is itself 0 here.
        row("line", "unitPrice", "null", "0.0");
        row("line", "unit", "null", "null");
        row("line", "vatRate", "-1", "-1");
        row("line", "feature", "1", "1");
        row("line", "quantity", "1.0", "1.0");
        row("line", "totalQuantity", "0.0", "0.0");
        row("line", "isSelected", "false", "false");
        row("line", "haveDiscountVat", "null", "null");
        row("line", "groups", "[]", "[]");
        row("line", "toppings", "[]", "[]");
        row("line", "processingArea", "null", "null");
        row("line", "conditions", "null", "null");
        // Reading turns a missing list of conditions into an empty list, while the single
        // `conditions` object just above stays null.
        row("line", "listCondition", "null", "[]");
        row("line", "voucherProducts", "[]", "[]");
        row("line", "idAddPromotion", "null", "null");
        row("line", "voucherId", "null", "null");
        row("line", "returnQuantity", "0.0", "0.0");
        row("line", "originalQuantity", "0.0", "0.0");
        row("topping", "id", "null", "null");
        // Toppings do not share the line's defaults: the VAT rate is 0 where a line has -1, and
        // the feature is 0 where a line has 1.
        row("topping", "vatRate", "0", "0");
        row("topping", "feature", "0", "0");
        row("topping", "unitPrice", "null", "null");
        row("topping", "quantity", "0.0", "0.0");
        row("group", "id", "null", "null");
        row("group", "comId", "0", "0");
    }
    void defaults()
    {
        QFETCH(QString, family);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, constructed);
        QFETCH(QByteArray, read);
        QCOMPARE(valueText(constructedText(family), key), constructed);
        QString error;
        QCOMPARE(valueText(readAndWrite(family, "{}", &error), key), read);
    }

    // These fields have no key in the written text, so the tables above cannot cover them. They
    // start at these values in a new record and again in a copy.
    void memoryDefaults()
    {
        const OrderModelMB bill;
        QVERIFY(bill.isCalculateVat);
        QVERIFY(!bill.discountAmountVoucher && !bill.discountAmountOrder && !bill.discountPercentOrder);
        QVERIFY(!bill.vatRateVoucher && !bill.discountVatRateOrder);
        QCOMPARE(bill.returnedAmount, 0.0);
        const OrderProductMB line;
        QVERIFY(!line.isKitchen && !line.isAddProduct && !line.discountPercent && !line.idProductOffline);
        QCOMPARE(line.minGiftQuantity, 0.0);
        // A bill known by its id alone.
        const OrderModelMB byId = OrderModelMB::withId(555);
        QCOMPARE(byId.id, std::optional<qint64>(555));
        // A bill made from its id alone still has the constructor's other values, such as the VAT
        // rate of -4 and not 0.
        QCOMPARE(valueText(rec::toJsonText(byId), "vatRate"), QByteArray("-4"));
    }

    // Kinds 1 and 2 are shown and 3 and 4 are hidden, the same split by which the kitchen quantity
    // map leaves lines out.
    void shownInCart_data()
    {
        QTest::addColumn<int>("feature");
        QTest::addColumn<bool>("shown");
        QTest::newRow("goods") << 1 << true;
        QTest::newRow("promotion line") << 2 << true;
        QTest::newRow("discount line") << 3 << false;
        QTest::newRow("note line") << 4 << false;
    }
    void shownInCart()
    {
        QFETCH(int, feature);
        QFETCH(bool, shown);
        OrderProductMB line;
        line.feature = feature;
        QCOMPARE(line.isShownInCart(), shown);
    }

    // Reading is strict: a value of the wrong kind fails the whole record instead of being
    // converted or skipped. The third column is the path to the bad value, with list positions
    // written as [0], [1] and so on.
    void kindFailures_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("errorPart");
        QTest::newRow("text where a whole number")
            << QStringLiteral("order") << J("{'comId':'12'}") << QStringLiteral("comId");
        QTest::newRow("fraction where a whole number")
            << QStringLiteral("order") << J("{'vatRate':8.5}") << QStringLiteral("vatRate");
        QTest::newRow("object where a list")
            << QStringLiteral("order") << J("{'products':{}}") << QStringLiteral("products");
        QTest::newRow("line not an object")
            << QStringLiteral("order") << J("{'products':[1]}") << QStringLiteral("products.[0]");
        // The first line is valid, so the index in the path must be 1. A null entry is an error
        // and is not dropped from the list.
        QTest::newRow("null line") << QStringLiteral("order") << J("{'products':[{},null]}")
                                   << QStringLiteral("products.[1]");
        QTest::newRow("null voucher") << QStringLiteral("order") << J("{'vouchers':[null]}")
                                      << QStringLiteral("vouchers.[0]");
        QTest::newRow("bad creation time")
            << QStringLiteral("order") << J("{'createTime':'07/05/2024'}") << QStringLiteral("createTime");
        // An empty time is a bad time and not an absent one; only null or a missing key leaves the
        // creation time unset.
        QTest::newRow("empty creation time")
            << QStringLiteral("order") << J("{'createTime':''}") << QStringLiteral("createTime");
        QTest::newRow("payment not an object")
            << QStringLiteral("order") << J("{'payment':[]}") << QStringLiteral("payment");
        QTest::newRow("bad payment time") << QStringLiteral("order") << J("{'payment':{'createTime':'hôm nay'}}")
                                          << QStringLiteral("payment.createTime");
        // Each level adds its own part in front of the path, so the message leads from the bill
        // down to the one value in the topping.
        QTest::newRow("deep: a line's topping")
            << QStringLiteral("order") << J("{'products':[{'toppings':[{'quantity':'1'}]}]}")
            << QStringLiteral("products.[0].toppings.[0].quantity");
        QTest::newRow("deep: a gift line") << QStringLiteral("line") << J("{'voucherProducts':[{'productName':5}]}")
                                           << QStringLiteral("voucherProducts.[0].productName");
        QTest::newRow("text unit price") << QStringLiteral("line") << J("{'unitPrice':'25000'}")
                                         << QStringLiteral("unitPrice");
        QTest::newRow("bool as number") << QStringLiteral("line") << J("{'isSelected':1}")
                                        << QStringLiteral("isSelected");
        QTest::newRow("processing area not an object")
            << QStringLiteral("line") << J("{'processingArea':3}") << QStringLiteral("processingArea");
        // The key is read and checked although it is never written back, and its spelling differs
        // from that of the field discountPercent.
        QTest::newRow("discount percent with fraction")
            << QStringLiteral("line") << J("{'discount_percent':2.5}") << QStringLiteral("discount_percent");
        // The first id is a whole number and passes; the text '2' after it fails, so the path ends
        // in [1].
        QTest::newRow("condition id not whole")
            << QStringLiteral("line") << J("{'conditions':{'getProductGroupId':[1,'2']}}")
            << QStringLiteral("conditions.getProductGroupId.[1]");
        QTest::newRow("condition id null")
            << QStringLiteral("line") << J("{'listCondition':[{'buyProductGroupId':[null]}]}")
            << QStringLiteral("listCondition.[0].buyProductGroupId.[0]");
        QTest::newRow("group id text") << QStringLiteral("group") << J("{'id':'31'}") << QStringLiteral("id");
        QTest::newRow("topping price text")
            << QStringLiteral("topping") << J("{'unitPrice':'5000'}") << QStringLiteral("unitPrice");
    }
    void kindFailures()
    {
        QFETCH(QString, family);
        QFETCH(QByteArray, json);
        QFETCH(QString, errorPart);
        QString error;
        QVERIFY(readAndWrite(family, json, &error).isEmpty());
        // The colon closes the path, so a message about a deeper value, such as
        // products.[0].quantity, does not pass for products.[0].
        QVERIFY2(error.startsWith(errorPart + QLatin1Char(':')), qPrintable(error));
    }

    // The fallback belongs to reading: a line built in memory may lack a unit price, but one that
    // was read has the price from the text, or else the sale price.
    void unitPriceFallback_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<double>("unitPrice");
        QTest::newRow("sale price only") << J("{'salePrice':25000}") << 25000.0;
        QTest::newRow("null unit price") << J("{'unitPrice':null,'salePrice':25000.0}") << 25000.0;
        QTest::newRow("unit price wins") << J("{'unitPrice':30000.0,'salePrice':25000.0}") << 30000.0;
        // Only an absent or null price falls back. A test for zero instead of absence would turn a
        // free item into one costing 25000.
        QTest::newRow("zero unit price is a price") << J("{'unitPrice':0,'salePrice':25000.0}") << 0.0;
        QTest::newRow("neither") << J("{}") << 0.0;
    }
    void unitPriceFallback()
    {
        QFETCH(QByteArray, json);
        QFETCH(double, unitPrice);
        const auto line = rec::fromJsonText<OrderProductMB>(json);
        QVERIFY(line);
        QCOMPARE(line->unitPrice, std::optional<double>(unitPrice));
        // A topping has no such fallback.
        const auto topping = rec::fromJsonText<ProductToppingMB>(J("{'salePrice':25000}"));
        // The sale price is no key of a topping and does not make the read fail; the unit price
        // just stays absent.
        QVERIFY(topping && !topping->unitPrice);
    }

    void readButNotWritten()
    {
        const auto line = rec::fromJsonText<OrderProductMB>(J("{'discount_percent':10,'isAddProduct':true}"));
        QVERIFY(line);
        // The value arrives in memory, so it can be used after reading, but it is lost with the
        // next write or copy.
        QCOMPARE(line->discountPercent, std::optional<int>(10));
        QVERIFY(line->isAddProduct);
        const QByteArray text = rec::toJsonText(*line);
        QVERIFY(!text.contains("discount_percent"));
        QVERIFY(!text.contains("isAddProduct"));
        // The same 62 keys as in the key order table: values that are only read do not add keys.
        QCOMPARE(objectKeys(text).size(), 62);
        const OrderProductMB copy = rec::copyOf(*line);
        // A copy keeps what the text keeps, so a field that is read but not written is gone from
        // it, although the source still has it.
        QVERIFY(!copy.discountPercent);
        QVERIFY(!copy.isAddProduct);
        // A "feature" of 0 is kept; only absent or null gives goods.
        QCOMPARE(rec::fromJsonText<OrderProductMB>(J("{'feature':0}"))->feature, 0);
        QCOMPARE(rec::fromJsonText<OrderProductMB>(J("{'feature':null}"))->feature, 1);
    }

    // rec::copyOf acts like writing the bill and reading it back: values with a key survive,
    // memory fields start again, and absent values take the read defaults. The fixture must have
    // at least two lines, a gift and an area on the first line, and a voucher, as they are reached
    // by index below.
    void copyOfABill()
    {
        QString error;
        const auto read = rec::fromJsonText<OrderModelMB>(fixture(QStringLiteral("order.expected.json")), &error);
        QVERIFY2(read, qPrintable(error));
        // Plain assignment shares the lines with `read`, because the list holds shared pointers;
        // the changes to the lines below reach both. That is the difference from rec::copyOf,
        // which makes new lines.
        OrderModelMB bill = *read;
        bill.areaId.reset();
        bill.userId.reset();
        bill.code.reset();
        // The memory fields are moved away from their starting values, or the checks after the
        // copy would pass even if the values were carried over.
        bill.discountAmountOrder = 5000;
        bill.discountPercentOrder = 5;
        bill.discountAmountVoucher = 15000;
        bill.vatRateVoucher = 8;
        bill.discountVatRateOrder = 8;
        bill.isCalculateVat = false;
        bill.returnedAmount = 20000;
        bill.products[0]->isKitchen = true;
        bill.products[0]->minGiftQuantity = 1;
        bill.products[0]->idProductOffline = 3;
        // With the unit price gone, the copy must show the sale price in its place, as the
        // fallback at reading gives.
        bill.products[0]->unitPrice.reset();
        bill.products[1]->listCondition.reset();
        bill.vouchers[0].isSelected = true;
        bill.vouchers[0].isProductPromotion = true;
        bill.vouchers[0].listProductUnitId = {1201, std::nullopt};

        const OrderModelMB copy = rec::copyOf(bill);
        // Absent values whose read default is not absence.
        QCOMPARE(copy.areaId, std::optional<qint64>(0));
        QCOMPARE(copy.userId, std::optional<qint64>(0));
        // QString compares null and empty as equal, so this asks only that a text is present and
        // has no characters.
        QCOMPARE(copy.code, std::optional<QString>(QString()));
        // Memory fields start again.
        QVERIFY(!copy.discountAmountOrder && !copy.discountPercentOrder && !copy.discountAmountVoucher);
        QVERIFY(!copy.vatRateVoucher && !copy.discountVatRateOrder);
        // Back to true although the source was set to false: a caller that needs the setting has
        // to set it again on the copy.
        QVERIFY(copy.isCalculateVat);
        QCOMPARE(copy.returnedAmount, 0.0);
        QVERIFY(!copy.products[0]->isKitchen);
        QCOMPARE(copy.products[0]->minGiftQuantity, 0.0);
        QVERIFY(!copy.products[0]->idProductOffline);
        QVERIFY(!copy.vouchers[0].isSelected && !copy.vouchers[0].isProductPromotion);
        QVERIFY(copy.vouchers[0].listProductUnitId.isEmpty());
        // The line copy: comId kept, the sale price as unit price, an empty condition list.
        QCOMPARE(copy.products[0]->comId, bill.products[0]->comId);
        QCOMPARE(copy.products[0]->unitPrice, std::optional<double>(bill.products[0]->salePrice));
        // Present but empty, where the source had no list at all; the presence is tested first
        // because the list is then dereferenced.
        QVERIFY(copy.products[1]->listCondition && copy.products[1]->listCondition->isEmpty());
        // New objects throughout.
        QVERIFY(copy.products[0] != bill.products[0]);
        // The pointers are compared, not the contents. Gift lines and processing areas are new
        // too, so a change deep inside the copy cannot reach the source.
        QVERIFY(copy.products[0]->voucherProducts[0] != bill.products[0]->voucherProducts[0]);
        QVERIFY(copy.products[0]->processingArea != bill.products[0]->processingArea);
        QCOMPARE(copy.createTime, bill.createTime);
        // The comparison above looks at the moment only and would accept another time zone form,
        // so UTC is asked for separately.
        QCOMPARE(copy.createTime.timeSpec(), Qt::UTC);
        // A line made without comId keeps 1 through the copy.
        QCOMPARE(rec::copyOf(OrderProductMB{}).comId, 1);
    }

    // A bill counts as changed when its JSON text differs from the text kept when it was taken
    // over. What is written thus decides the result, and a field held only in memory can change
    // without being noticed.
    void changeTest_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("changed");
        QTest::newRow("nothing") << 0 << false;
        QTest::newRow("the note") << 1 << true;
        // The selection has a key in the text of a line, so merely selecting a line makes the bill
        // differ. The selection of a voucher in a later row has none and makes no difference.
        QTest::newRow("a line's selection, through the shared line") << 2 << true;
        QTest::newRow("a topping's quantity") << 3 << true;
        QTest::newRow("the order discount (memory only)") << 4 << false;
        QTest::newRow("a line's kitchen flag (memory only)") << 5 << false;
        QTest::newRow("a line's discount percent (not written)") << 6 << false;
        QTest::newRow("a voucher's selection (memory only)") << 7 << false;
        QTest::newRow("the buyer's name") << 8 << true;
        QTest::newRow("a gift line's quantity") << 9 << true;
    }
    void changeTest()
    {
        QFETCH(int, change);
        QFETCH(bool, changed);
        auto bill = rec::fromJsonText<OrderModelMB>(fixture(QStringLiteral("order.expected.json")));
        QVERIFY(bill);
        // Must be taken before the change below. It is a text and not a second record, since a
        // plain copy of the bill would share the lines and change along with them.
        const QByteArray takenOver = rec::toJsonText(*bill);
        // Points to the line inside the bill, so the edits made through it appear in the text
        // without being put back.
        const std::shared_ptr<OrderProductMB> cartLine = bill->products[0]; // the cart holds the same line
        switch (change) {
        case 1: bill->description = QStringLiteral("Khách quen"); break;
        // Turned over instead of set, so it differs from the fixture whichever value that has. The
        // other cases set a given value and need the fixture to hold a different one.
        case 2: cartLine->isSelected = !cartLine->isSelected; break;
        case 3: cartLine->toppings[0].quantity = 2; break;
        case 4: bill->discountAmountOrder = 5000; break;
        case 5: cartLine->isKitchen = true; break;
        case 6: cartLine->discountPercent = 20; break;
        case 7: bill->vouchers[0].isSelected = true; break;
        case 8: bill->buyerName = QStringLiteral("Khách lẻ"); break;
        case 9: cartLine->voucherProducts[0]->quantity = 2; break;
        default: break;
        }
        // Both texts come from the same writer, with the same key order and number form, so a
        // difference can only come from a value.
        QCOMPARE(rec::toJsonText(*bill) != takenOver, changed);
    }

    void sharedLines()
    {
        // Grid and cart hold one line object: a change through either is seen by both.
        OrderModelMB bill;
        const auto line = makeLine(1201, QStringLiteral("Trà sữa"), 1);
        // The list takes a copy of the pointer, not of the line, as does the append below; all
        // three names lead to one object.
        QList<std::shared_ptr<OrderProductMB>> grid{line};
        bill.products.append(line);
        grid[0]->quantity = 3;
        QCOMPARE(bill.products[0]->quantity, 3.0);
        // A bill without lines writes [] and reads back with none.
        OrderModelMB empty;
        QCOMPARE(valueText(rec::toJsonText(empty), "products"), QByteArray("[]"));
        QVERIFY(rec::copyOf(empty).products.isEmpty());
    }

    // The UTC row has 125 milliseconds, which must not be lost. The offset row, 09:15 at +7 hours,
    // is 02:15 UTC, and the local row depends on the zone of the machine that runs the test.
    void createTimeKeepsTheMoment_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::newRow("UTC") << QDateTime(QDate(2024, 5, 7), QTime(2, 15, 30, 125), Qt::UTC);
        QTest::newRow("local") << QDateTime(QDate(2024, 5, 7), QTime(9, 15, 30), Qt::LocalTime);
        QTest::newRow("offset") << QDateTime(QDate(2024, 5, 7), QTime(9, 15), Qt::OffsetFromUTC, 7 * 3600);
    }
    void createTimeKeepsTheMoment()
    {
        QFETCH(QDateTime, time);
        OrderModelMB bill;
        bill.createTime = time;
        const OrderModelMB copy = rec::copyOf(bill);
        // Moments are compared as milliseconds, because a copy comes back in UTC whatever form the
        // source had.
        QCOMPARE(copy.createTime.toMSecsSinceEpoch(), time.toMSecsSinceEpoch());
        // The exact text is checked for the UTC row alone: the other rows stand for other moments,
        // and the local one has no text that holds on every machine.
        if (time.timeSpec() == Qt::UTC)
            QCOMPARE(valueText(rec::toJsonText(bill), "createTime"), QByteArray("\"2024-05-07T02:15:30.125Z\""));
    }
};

// Runs with a core application and no window system. The include after it brings in the
// meta-object code, which a Q_OBJECT class defined in a .cpp file needs in order to link.
QTEST_GUILESS_MAIN(TestOrderRecords)
#include "tst_orderrecords.moc"
