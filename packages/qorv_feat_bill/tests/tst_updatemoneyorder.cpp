// The order footer's lines that the money editor and the VAT-rate picker serve: what they show,
// the editor's argument, and the bill after the answer is applied (worked numbers through the
// totals chain).
#include "assets.h"
#include "billfixture.h"
#include "createorder/utils/ordertotals.h"
#include "models/vatmodel.h"
#include "orderfooterlines.h"
#include "platform/record/recordio.h"

#include <QTest>

#include <cmath>

using namespace qorv;
using namespace qorv::billtest;

// Pins down the arithmetic and the display texts of two footer entries, the order discount and the
// bill's VAT rate. The tests start from a state built by cart, either apply an answer to it or set
// its fields directly, then compare the bill or the footer line with numbers worked out by hand.
// The invoice type steers the expectations: 0 carries no VAT, 1 has one rate for the bill, 2 has a
// rate on each goods line. Many columns hold an optional int, where an empty value means something
// other than 0, so that type is made known to Qt's meta-type system for the data tables.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

/// A cart of `count` goods lines of `quantity` × `price` at `vatRate`, totals computed.
CreateOrderState cart(int typeInv, int scale, int count, double quantity, double price, int vatRate = -1)
{
    // The argument order flips here: cart takes the invoice type first, while stateAt takes the
    // scale first. Both are plain ints, so a swap would compile silently.
    CreateOrderState s = stateAt(scale, typeInv);
    // A count of 0 leaves the list empty, which is how the line tests get their empty cart.
    for (int i = 0; i < count; ++i)
        s.listProductOrder << goods(quantity, price, vatRate);
    // The totals are computed last, over the finished list. A test that appends goods afterwards
    // has to call updateMutipleItemOrder again before it reads the bill, as percentFollowsTheCart
    // does.
    initVatRateOrder(s);
    (void)updateMutipleItemOrder(s);
    return s;
}

// Builds what the money editor would hand back. With a percent, the percent decides the discount:
// value 10 with percent 10 on 200,000 of goods gives 20,000. Without one, value is the money
// itself. The default name is an empty string inside a filled optional, which is not the same as
// no name at all.
UpdateMoneyOrderModel answer(double value, std::optional<int> percent, std::optional<int> vatRate = std::nullopt,
    const QString &name = QString())
{
    UpdateMoneyOrderModel m;
    m.value = value;
    m.percent = percent;
    m.vatRate = vatRate;
    m.allowPercent = true;
    m.name = name;
    return m;
}

} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once per row.
// The class has no fields and each run builds its own state, so no row depends on an earlier one.
class TestUpdateMoneyOrder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // When this check fails, Qt Test runs none of the test functions, so a missing translation
    // table shows up as one clear failure here instead of many wrong texts later.
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }

    // The order discount, given as a percent of the goods amount or as money, and the bill after.
    void orderDiscount_data()
    {
        // Rows stream their values in this column order and with exactly these C++ types, which Qt
        // Test checks at run time. That is why the price is written 100000.0 and not 100000.
        QTest::addColumn<int>("typeInv");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("price");
        QTest::addColumn<int>("lineRate");
        QTest::addColumn<double>("value");
        QTest::addColumn<std::optional<int>>("percent");
        QTest::addColumn<std::optional<int>>("discountRate");
        QTest::addColumn<double>("discount");
        QTest::addColumn<std::optional<int>>("storedPercent");
        QTest::addColumn<double>("preTax");
        QTest::addColumn<double>("vat");
        QTest::addColumn<double>("total");
        // A typed empty optional, because a bare std::nullopt has its own type and would not match
        // the column.
        const std::optional<int> none;
        // 200,000 of goods (2 × 100,000).
        QTest::newRow("10 % of 200,000") << 0 << 0 << 2 << 100000.0 << -1 << 10.0 << std::optional<int>(10) << none
                                         << 20000.0 << std::optional<int>(10) << 180000.0 << 0.0 << 180000.0;
        QTest::newRow("30,000 as money") << 0 << 0 << 2 << 100000.0 << -1 << 30000.0 << none << none << 30000.0 << none
                                         << 170000.0 << 0.0 << 170000.0;
        // A percent of 0 is stored as 0 and not dropped, so the discount remains a percent one
        // although it takes nothing off.
        QTest::newRow("0 %") << 0 << 0 << 2 << 100000.0 << -1 << 0.0 << std::optional<int>(0) << none << 0.0
                             << std::optional<int>(0) << 200000.0 << 0.0 << 200000.0;
        QTest::newRow("100 %: nothing to pay") << 0 << 0 << 2 << 100000.0 << -1 << 100.0 << std::optional<int>(100)
                                               << none << 200000.0 << std::optional<int>(100) << 0.0 << 0.0 << 0.0;
        // Whatever the answer says, the discount stays between 0 and the goods amount.
        QTest::newRow("money above the goods amount: the goods amount")
            << 0 << 0 << 2 << 100000.0 << -1 << 250000.0 << none << none << 200000.0 << none << 0.0 << 0.0 << 0.0;
        // The amount becomes 0 held in the optional, not an empty optional; the same goes for the
        // kNaN row below.
        QTest::newRow("a negative amount: none")
            << 0 << 0 << 2 << 100000.0 << -1 << -5000.0 << none << none << 0.0 << none << 200000.0 << 0.0 << 200000.0;
        // Both the amount and the stored percent are limited: 150 is kept as 100, so a later
        // recalculation works from 100 too.
        QTest::newRow("a percent above 100: 100") << 0 << 0 << 2 << 100000.0 << -1 << 150.0 << std::optional<int>(150)
                                                  << none << 200000.0 << std::optional<int>(100) << 0.0 << 0.0 << 0.0;
        QTest::newRow("not a number: none")
            << 0 << 0 << 2 << 100000.0 << -1 << kNaN << none << none << 0.0 << none << 200000.0 << 0.0 << 200000.0;
        // VAT per line: 2 × 100,000 at 10 % carry 20,000; the discount takes its VAT off at its rate.
        QTest::newRow("VAT per line, 10 % at rate 10")
            << 2 << 0 << 2 << 100000.0 << 10 << 10.0 << std::optional<int>(10) << std::optional<int>(10) << 20000.0
            << std::optional<int>(10) << 180000.0 << 18000.0 << 198000.0;
        // The goods carry 20,000 of VAT and the discount takes off 8 % of 50,000, which is 4,000,
        // leaving 16,000. The total is 150,000 + 16,000 = 166,000. The discount's own rate counts
        // here, not the 10 % of the goods.
        QTest::newRow("VAT per line, 50,000 at rate 8")
            << 2 << 0 << 2 << 100000.0 << 10 << 50000.0 << none << std::optional<int>(8) << 50000.0 << none << 150000.0
            << 16000.0 << 166000.0;
        // A rate of -1 takes no VAT off, so the full 20,000 stays although the pre-tax amount
        // falls to 150,000.
        QTest::newRow("VAT per line, a discount not subject to VAT")
            << 2 << 0 << 2 << 100000.0 << 10 << 50000.0 << none << std::optional<int>(-1) << 50000.0 << none << 150000.0
            << 20000.0 << 170000.0;
        // 3 × 12,345 = 37,035; 10 % is 3,703.5 and the pre-tax amount is rounded at scale 0.
        QTest::newRow("scale 0, a half unit") << 0 << 0 << 3 << 12345.0 << -1 << 10.0 << std::optional<int>(10) << none
                                              << 3703.5 << std::optional<int>(10) << 33332.0 << 0.0 << 33332.0;
        // The same cart at two decimals: 37,035 - 3,703.5 = 33,331.5 is kept as it is, while scale
        // 0 rounds it up to 33,332. The discount amount stays 3,703.5 at both scales; only the
        // pre-tax amount is rounded.
        QTest::newRow("scale 2, a half unit") << 0 << 2 << 3 << 12345.0 << -1 << 10.0 << std::optional<int>(10) << none
                                              << 3703.5 << std::optional<int>(10) << 33331.5 << 0.0 << 33331.5;
    }
    void orderDiscount()
    {
        QFETCH(int, typeInv);
        QFETCH(int, scale);
        QFETCH(int, count);
        QFETCH(double, price);
        QFETCH(int, lineRate);
        QFETCH(double, value);
        QFETCH(std::optional<int>, percent);
        QFETCH(std::optional<int>, discountRate);
        QFETCH(double, discount);
        QFETCH(std::optional<int>, storedPercent);
        QFETCH(double, preTax);
        QFETCH(double, vat);
        QFETCH(double, total);
        // The quantity is fixed at 1, so the goods amount is simply count × price.
        CreateOrderState s = cart(typeInv, scale, count, 1, price, lineRate);
        const auto warning
            = UpdateDiscountOrder::apply(s, answer(value, percent, discountRate, QStringLiteral("Khai trương")));
        // Holds for the out-of-range rows as well: such answers are brought into range without a
        // warning to the cashier.
        QVERIFY(!warning);
        const OrderModelMB &bill = s.orderModel;
        // Comparing optionals uses exact equality, unlike the fuzzy comparison QCOMPARE applies to
        // plain doubles. The expected amounts, 3,703.5 included, have an exact binary form.
        QCOMPARE(bill.discountAmountOrder, std::optional<double>(discount));
        QCOMPARE(bill.discountPercentOrder, storedPercent);
        QCOMPARE(bill.discountVatRateOrder, discountRate);
        QCOMPARE(bill.totalPreTax, preTax);
        QCOMPARE(bill.vatAmount, vat);
        QCOMPARE(bill.totalAmount, total);
        QVERIFY(finiteBill(bill));
        QCOMPARE(s.productDiscountOrder.productName, QStringLiteral("Khai trương"));
    }

    // A percent follows the goods amount when the cart changes afterwards; money stays.
    void percentFollowsTheCart()
    {
        // Goods of 200,000 give a discount of 20,000 at 10 %. The third line raises them to
        // 300,000, so recalculating gives 30,000 off and a total of 270,000.
        CreateOrderState s = cart(0, 0, 2, 1, 100000);
        (void)UpdateDiscountOrder::apply(s, answer(10, 10));
        s.listProductOrder << goods(1, 100000);
        (void)updateMutipleItemOrder(s);
        QCOMPARE(s.orderModel.discountAmountOrder, std::optional<double>(30000));
        QCOMPARE(s.orderModel.totalAmount, 270000.0);
        (void)UpdateDiscountOrder::apply(s, answer(30000, std::nullopt));
        s.listProductOrder << goods(1, 100000);
        (void)updateMutipleItemOrder(s);
        // The goods are now 400,000. The amount was answered as money, so it stays 30,000 and the
        // total is 370,000; a percent left over from the first answer would have made it 40,000.
        QCOMPARE(s.orderModel.discountAmountOrder, std::optional<double>(30000));
        QCOMPARE(s.orderModel.totalAmount, 370000.0);
        // A confirmed name that is none empties the discount line's name.
        UpdateMoneyOrderModel noName = answer(0, std::nullopt);
        noName.name = std::nullopt;
        // A name is planted first, so the check below can tell a name that was cleared from one
        // that was never set.
        s.productDiscountOrder.productName = QStringLiteral("Cũ");
        (void)UpdateDiscountOrder::apply(s, noName);
        QCOMPARE(s.productDiscountOrder.productName, QString());
    }

    // The editor opens on the bill's discount, with the goods amount as the maximum.
    void editorModel()
    {
        CreateOrderState s = cart(2, 0, 2, 1, 100000, 10);
        (void)UpdateDiscountOrder::apply(s, answer(10, 10, 8, QStringLiteral("Tri ân")));
        const UpdateMoneyOrderModel m = UpdateDiscountOrder::editorModel(s);
        // The editor receives the discount as money even though it was answered as 10 %; the
        // percent travels beside it in its own field.
        QCOMPARE(m.value, std::optional<double>(20000));
        QCOMPARE(m.percent, std::optional<int>(10));
        QCOMPARE(m.vatRate, std::optional<int>(8));
        QCOMPARE(m.maxValue, std::optional<double>(200000));
        QCOMPARE(m.invoiceType, 2);
        QCOMPARE(m.name, std::optional<QString>(QStringLiteral("Tri ân")));
        QVERIFY(m.allowPercent);
        QVERIFY(m.showVat);
        QVERIFY(!m.allowDecimal);
        const OrderSheetOptions options = UpdateDiscountOrder::sheetOptions(900);
        QCOMPARE(options.isSecondDisplay, std::optional<bool>(true));
        // Two thirds of the 900 passed in.
        QCOMPARE(options.miniSizeHeight, std::optional<double>(600));
    }

    // What the order-discount line shows.
    void orderDiscountLine_data()
    {
        // A discount of -1 in this table means that no amount is set on the bill, which is a
        // different state from an amount of 0, though both show as 0 ₫.
        QTest::addColumn<int>("typeInv");
        QTest::addColumn<bool>("withCart");
        QTest::addColumn<bool>("discountAllowed");
        QTest::addColumn<double>("discount");
        QTest::addColumn<std::optional<int>>("rate");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("value");
        const std::optional<int> none;
        QTest::newRow("no discount") << 0 << true << true << -1.0 << none << true << ""
                                     << "0 ₫";
        QTest::newRow("20,000 off") << 0 << true << true << 20000.0 << none << true << ""
                                    << "- 20,000 ₫";
        QTest::newRow("a zero discount has no minus") << 0 << true << true << 0.0 << none << true << ""
                                                      << "0 ₫";
        QTest::newRow("VAT per line, rate 8")
            << 2 << true << true << 20000.0 << std::optional<int>(8) << true << " (8%)"
            << "- 20,000 ₫";
        QTest::newRow("VAT per line, KCT") << 2 << true << true << 20000.0 << std::optional<int>(-1) << true << " (KCT)"
                                           << "- 20,000 ₫";
        QTest::newRow("VAT per line, a typed rate")
            << 2 << true << true << 20000.0 << std::optional<int>(7) << true << " (7%)"
            << "- 20,000 ₫";
        QTest::newRow("VAT per line, no rate") << 2 << true << true << 20000.0 << none << true << ""
                                               << "- 20,000 ₫";
        // The rate is stored on the bill here too, but the bracket appears only for invoice type
        // 2.
        QTest::newRow("one rate for the bill: no bracket")
            << 1 << true << true << 20000.0 << std::optional<int>(8) << true << ""
            << "- 20,000 ₫";
        QTest::newRow("an empty cart") << 0 << false << true << -1.0 << none << false << ""
                                       << "0 ₫";
        QTest::newRow("the store gives no order discount") << 0 << true << false << -1.0 << none << false << ""
                                                           << "0 ₫";
    }
    void orderDiscountLine()
    {
        QFETCH(int, typeInv);
        QFETCH(bool, withCart);
        QFETCH(bool, discountAllowed);
        QFETCH(double, discount);
        QFETCH(std::optional<int>, rate);
        QFETCH(bool, shown);
        QFETCH(QString, detail);
        QFETCH(QString, value);
        CreateOrderState s = cart(typeInv, 0, withCart ? 2 : 0, 1, 100000, 10);
        s.isDiscountOrder = discountAllowed;
        // The amount goes straight into the bill without apply or a recalculation, since only the
        // text of the line is under test. A negative table value leaves the field as cart made it.
        if (discount >= 0)
            s.orderModel.discountAmountOrder = discount;
        s.orderModel.discountVatRateOrder = rate;
        const OrderFooterLine line = UpdateDiscountOrder::line(s);
        // The inner parentheses are needed: the preprocessor does not treat braces as grouping and
        // would split the initializer at its commas into extra macro arguments.
        QCOMPARE(line, (OrderFooterLine{shown, detail, value}));
        // QML reads the same through its keys.
        const QVariantMap map = rec::toVariantMap(line);
        QCOMPARE(map.value(QStringLiteral("shown")).toBool(), shown);
        QCOMPARE(map.value(QStringLiteral("value")).toString(), value);
    }

    // The bill's VAT rate (one rate for the bill), and the bill after.
    void vatRate_data()
    {
        QTest::addColumn<double>("orderDiscount");
        QTest::addColumn<int>("rate");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("storedRate");
        QTest::addColumn<double>("vat");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("value");
        QTest::newRow("10 % of 200,000") << 0.0 << 10 << true << 10 << 20000.0 << 220000.0 << "10%";
        QTest::newRow("8 %") << 0.0 << 8 << true << 8 << 16000.0 << 216000.0 << "8%";
        QTest::newRow("0 %") << 0.0 << 0 << true << 0 << 0.0 << 200000.0 << "0%";
        // 0 %, KCT and KTT all give a VAT of 0 and the same total; what tells them apart is the
        // stored rate and the text shown.
        QTest::newRow("KCT: no VAT") << 0.0 << -1 << true << -1 << 0.0 << 200000.0 << "KCT";
        QTest::newRow("KTT: no VAT") << 0.0 << -2 << true << -2 << 0.0 << 200000.0 << "KTT";
        QTest::newRow("a typed 7 %") << 0.0 << 7 << true << 7 << 14000.0 << 214000.0 << "7%";
        QTest::newRow("after a 20,000 order discount") << 20000.0 << 10 << true << 10 << 18000.0 << 198000.0 << "10%";
        // Choosing no rate is a valid answer: it is accepted and shows an empty text, whereas the
        // two rows below are turned down.
        QTest::newRow("none chosen") << 0.0 << -4 << true << -4 << 0.0 << 200000.0 << "";
        QTest::newRow("above 100: refused") << 0.0 << 101 << false << -4 << 0.0 << 200000.0 << "";
        QTest::newRow("below the markers: refused") << 0.0 << -5 << false << -4 << 0.0 << 200000.0 << "";
    }
    void vatRate()
    {
        QFETCH(double, orderDiscount);
        QFETCH(int, rate);
        QFETCH(bool, accepted);
        QFETCH(int, storedRate);
        QFETCH(double, vat);
        QFETCH(double, total);
        QFETCH(QString, value);
        CreateOrderState s = cart(1, 0, 2, 1, 100000);
        // A known starting rate, which the refused rows expect to find unchanged after the call.
        s.orderModel.vatRate = VatModel::NoRateChosen;
        // The discount goes in before the rate, so VAT is worked out on the reduced amount: 10 %
        // of 180,000 is 18,000, and the total is 198,000.
        if (orderDiscount > 0)
            (void)UpdateDiscountOrder::apply(s, answer(orderDiscount, std::nullopt));
        QCOMPARE(SelectVatCompoment::apply(s, rate), accepted);
        QCOMPARE(s.orderModel.vatRate, storedRate);
        QCOMPARE(s.orderModel.vatAmount, vat);
        QCOMPARE(s.orderModel.totalAmount, total);
        QVERIFY(finiteBill(s.orderModel));
        QCOMPARE(SelectVatCompoment::line(s).value, value);
    }

    // KCT sets the bill's VAT to 0 before the chain runs: a VAT the bill carried goes.
    void notSubjectClearsTheVat()
    {
        CreateOrderState s = cart(1, 0, 2, 1, 100000);
        QVERIFY(SelectVatCompoment::apply(s, 10));
        // Makes sure there is a VAT to clear; without it the 0 expected after the second call
        // would prove nothing.
        QCOMPARE(s.orderModel.vatAmount, 20000.0);
        QVERIFY(SelectVatCompoment::apply(s, VatModel::NotSubjectToVat));
        QCOMPARE(s.orderModel.vatAmount, 0.0);
        QCOMPARE(s.orderModel.totalAmount, 200000.0);
    }

    // Where the VAT-rate line is drawn.
    void vatRateLineShown_data()
    {
        QTest::addColumn<int>("typeInv");
        QTest::addColumn<bool>("withCart");
        QTest::addColumn<bool>("isGas");
        QTest::addColumn<bool>("shown");
        // This is the one combination that shows the line. Each row after it changes a single
        // condition, so a failure points to the rule that broke.
        QTest::newRow("one rate, a cart") << 1 << true << false << true;
        QTest::newRow("an empty cart") << 1 << false << false << false;
        QTest::newRow("fuel") << 1 << true << true << false;
        QTest::newRow("rate per line") << 2 << true << false << false;
        QTest::newRow("no VAT") << 0 << true << false << false;
    }
    void vatRateLineShown()
    {
        QFETCH(int, typeInv);
        QFETCH(bool, withCart);
        QFETCH(bool, isGas);
        QFETCH(bool, shown);
        CreateOrderState s = cart(typeInv, 0, withCart ? 1 : 0, 1, 100000);
        s.isGas = isGas;
        QCOMPARE(SelectVatCompoment::line(s).shown, shown);
    }
};

QTEST_MAIN(TestUpdateMoneyOrder)
#include "tst_updatemoneyorder.moc"
