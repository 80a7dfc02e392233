// The totals chain of a bill: rounding, pre-tax, VAT by mode, tax reduction and total.
#include "billfixture.h"
#include "createorder/utils/lineutils.h"
#include "createorder/utils/ordertotals.h"
#include "createorder/utils/rounding.h"

#include <QTest>

using namespace qorv;
using namespace qorv::billtest;

namespace {
/// A cart line as the cart-line controller leaves it after a change.
void enterCart(const CreateOrderState &s, OrderProductMB &line)
{
    // The discount has to be settled first, because the pre-tax on the next line subtracts
    // line.discountAmount.
    updateDiscountProd(s, line);
    // Toppings stay out of this figure: 2 at 50 000 with a discount of 10 000 leaves 90 000, and
    // the topping money joins only in the bill's amountSum.
    line.totalPreTax = line.quantity * line.salePrice - line.discountAmount;
    updateProductTopping(s, line, s.isTaxReductionProduct);
    updateVatTopping(s, line);
    // Runs last, once the line's discount, pre-tax and topping figures are in place. Tests call
    // enterCart on a line before updateMutipleItemOrder, which sums what is left here.
    updateProductCreateOrder(s, line);
}
} // namespace

// Qt Test runs each function once per row of its _data twin, or once if it has none. Every test
// builds its own CreateOrderState, so no bill carries over from one test or row to the next. Some
// tests drive updateTotalPreTaxOrder alone with a hand-set amountSum; others enter lines and run
// the whole chain through updateMutipleItemOrder.
class TestOrderTotals : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundingRule_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");

        // Scale 2 truncates toward zero instead of rounding: 12.349 loses its last digit, and
        // -12.349 becomes -12.34, not -12.35.
        QTest::newRow("scale 2 cuts") << 2 << 12.349 << 12.34;
        QTest::newRow("scale 2 cuts a negative") << 2 << -12.349 << -12.34;
        QTest::newRow("scale 0: 12.5") << 0 << 12.5 << 13.0;
        QTest::newRow("scale 0: 12.49") << 0 << 12.49 << 12.0;
        // Ties at scale 0 go away from zero, on both signs. Rounding half to even would give 2 and
        // -2 here.
        QTest::newRow("scale 0: 2.5") << 0 << 2.5 << 3.0;
        QTest::newRow("scale 0: -2.5") << 0 << -2.5 << -3.0;
        QTest::newRow("scale 0: 2.49") << 0 << 2.49 << 2.0;
        // Without a scale the value is still cut to six decimals. Rounding at that place would
        // give 1.234568.
        QTest::newRow("no scale keeps six") << kNoScale << 1.23456789 << 1.234567;
        // NaN turns into 0, while infinity is held at 1e12, so later sums work with finite
        // numbers.
        QTest::newRow("not a number") << 0 << kNaN << 0.0;
        QTest::newRow("infinite: the cap") << 0 << std::numeric_limits<double>::infinity() << 1e12;
    }
    void roundingRule()
    {
        // QFETCH looks a column up by the variable's name and type, so both must match the
        // addColumn calls.
        QFETCH(int, scale);
        QFETCH(double, value);
        QFETCH(double, expected);
        QCOMPARE(rounding(stateAt(scale).scales, value), expected);
    }

    void taxReductionFormula_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("rate");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("expected");
        // The reduction is a fifth of the rate's share, returned as a negative: 1 001 x 5 % is
        // 50.05, a fifth of that is 10.01, and scale 0 makes it -10.
        QTest::newRow("5 % of 1 001") << 0 << 5 << 1001.0 << -10.0;
        // A tie: 1 050 x 5 % x 20 % is 10.5, which goes away from zero to -11.
        QTest::newRow("5 % of 1 050") << 0 << 5 << 1050.0 << -11.0;
        QTest::newRow("5 % of 200 000") << 0 << 5 << 200000.0 << -2000.0;
        QTest::newRow("5 % of 1 001 at scale 2") << 2 << 5 << 1001.0 << -10.01;
        QTest::newRow("rate 0") << 0 << 0 << 1000.0 << 0.0;
    }
    void taxReductionFormula()
    {
        QFETCH(int, scale);
        QFETCH(int, rate);
        QFETCH(double, amount);
        QFETCH(double, expected);
        QCOMPARE(caculatorVatAmount(stateAt(scale).scales, rate, amount), expected);
    }

    void tail_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("typeInv");
        QTest::addColumn<int>("vatRate");
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<bool>("hasLines");
        QTest::addColumn<double>("amountSum");
        QTest::addColumn<double>("voucher");
        QTest::addColumn<double>("orderDiscount");
        QTest::addColumn<double>("totalPreTax");
        QTest::addColumn<double>("vatAmount");
        QTest::addColumn<double>("totalAmount");

        // 100 000 less 30 000 of vouchers and 10 000 of order discount leaves 60 000; 10 % of that
        // is 6 000, so VAT is taken after the discounts.
        QTest::newRow("mode 1 at 10 %") << 0 << 1 << 10 << false << true << 100000.0 << 30000.0 << 10000.0 << 60000.0
                                        << 6000.0 << 66000.0;
        // The pre-tax would be -20 000 and is floored at 0, so no negative VAT arises either.
        QTest::newRow("vouchers above the goods")
            << 0 << 1 << 10 << false << true << 100000.0 << 120000.0 << 0.0 << 0.0 << 0.0 << 0.0;
        // The same money as the row above, but a return keeps its negative pre-tax.
        QTest::newRow("return: negative pre-tax")
            << 0 << 0 << -1 << true << true << 100000.0 << 120000.0 << 0.0 << -20000.0 << 0.0 << -20000.0;
        // Neither discount exceeds the goods alone; together they reach 110 000 against 100 000,
        // and the floor applies to the combined result.
        QTest::newRow("negative result floored")
            << 0 << 0 << -1 << false << true << 100000.0 << 60000.0 << 50000.0 << 0.0 << 0.0 << 0.0;
        // Marked as a return on purpose: the return rule alone would let -40 000 through, so the
        // zero comes from the empty list.
        QTest::newRow("empty cart ignores the discounts")
            << 0 << 0 << -1 << true << false << 0.0 << 30000.0 << 10000.0 << 0.0 << 0.0 << 0.0;
        // A rate of -4 must count as no VAT. Used as a number it would take 4 000 off the total.
        QTest::newRow("mode 1, rate not chosen")
            << 0 << 1 << -4 << false << true << 100000.0 << 0.0 << 0.0 << 100000.0 << 0.0 << 100000.0;
        // 55 555 x 8 % is 4 444.4, rounded to 4 444 before it is added to the pre-tax.
        QTest::newRow("mode 1 at 8 %, scale 0 rounds")
            << 0 << 1 << 8 << false << true << 55555.0 << 0.0 << 0.0 << 55555.0 << 4444.0 << 59999.0;
        // 55 555.55 x 8 % is 4 444.444, cut to 4 444.44.
        QTest::newRow("mode 1 at 8 %, scale 2 cuts")
            << 2 << 1 << 8 << false << true << 55555.55 << 0.0 << 0.0 << 55555.55 << 4444.44 << 59999.99;
        // The plain difference of the doubles is 0.89999...: the exact difference keeps its cent.
        QTest::newRow("large amounts at scale 2 keep their cent")
            << 2 << 0 << -1 << false << true << 12996476603.77 << 0.0 << 12996476602.87 << 0.9 << 0.0 << 0.9;
        QTest::newRow("mode 0 keeps its VAT out")
            << 0 << 0 << -1 << false << true << 100000.0 << 0.0 << 0.0 << 100000.0 << 0.0 << 100000.0;
    }
    void tail()
    {
        QFETCH(int, scale);
        QFETCH(int, typeInv);
        QFETCH(int, vatRate);
        QFETCH(bool, isReturn);
        QFETCH(bool, hasLines);
        QFETCH(double, amountSum);
        QFETCH(double, voucher);
        QFETCH(double, orderDiscount);
        QFETCH(double, totalPreTax);
        QFETCH(double, vatAmount);
        QFETCH(double, totalAmount);
        CreateOrderState s = stateAt(scale, typeInv);
        s.isReturn = isReturn;
        // The line only makes the list non-empty. The money comes from amountSum, set by hand
        // below, because updateMutipleItemOrder is not run here.
        if (hasLines)
            s.listProductOrder = {goods(1, amountSum)};
        s.amountSum = amountSum;
        s.orderModel.vatRate = vatRate;
        s.orderModel.discountAmountVoucher = voucher;
        s.orderModel.discountAmountOrder = orderDiscount;
        updateTotalPreTaxOrder(s);
        QCOMPARE(s.orderModel.totalPreTax, totalPreTax);
        QCOMPARE(s.orderModel.vatAmount, vatAmount);
        QCOMPARE(s.orderModel.totalAmount, totalAmount);
        // discountAmount holds the vouchers alone, without the order discount, and is not limited
        // to the goods: the row with 120 000 of vouchers on 100 000 keeps 120 000.
        QCOMPARE(s.orderModel.discountAmount, voucher);
    }

    void gas_data()
    {
        QTest::addColumn<double>("totalHaveTax");
        QTest::addColumn<double>("vatAmount");
        // The line's 1 x 50 000 equals totalHaveTax, so VAT is 10 % of the 45 455 pre-tax: 4
        // 545.5, rounded to 4 546.
        QTest::newRow("money matches: 10 % of the pre-tax") << 50000.0 << 4546.0;
        // The line's 50 000 and the 49 000 given differ, and that gap of 1 000 becomes the VAT in
        // place of the percentage.
        QTest::newRow("money differs: the difference") << 49000.0 << 1000.0;
    }
    void gas()
    {
        QFETCH(double, totalHaveTax);
        QFETCH(double, vatAmount);
        CreateOrderState s = stateAt(0, 1);
        s.isGas = true;
        s.listProductOrder = {goods(1, 50000)};
        s.amountSum = 45455;
        s.orderModel.totalHaveTax = totalHaveTax;
        updateTotalPreTaxOrder(s);
        // The test sets no rate itself, yet a gas bill must end at 10 in both rows.
        QCOMPARE(s.orderModel.vatRate, 10);
        QCOMPARE(s.orderModel.vatAmount, vatAmount);
    }

    void perLineVatBill_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("priceA");
        QTest::addColumn<double>("amountSum");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("vatAmount");
        QTest::addColumn<double>("totalAmount");
        // Line A: 2 at priceA, a line discount of 10 000, one topping of 5 000 per unit, rate 10;
        // line B: 1 at 20 000, rate 5.
        QTest::newRow("scale 0") << 0 << 50000.0 << 120000.0 << 130000.0 << 11000.0 << 131000.0;
        // Line A is now 90 001.10 after its discount, with a VAT of 9 000.11. The toppings and
        // line B add 1 000 each.
        QTest::newRow("scale 2") << 2 << 50000.55 << 120001.1 << 130001.1 << 11000.11 << 131001.21;
    }
    void perLineVatBill()
    {
        QFETCH(int, scale);
        QFETCH(double, priceA);
        QFETCH(double, amountSum);
        QFETCH(double, amount);
        QFETCH(double, vatAmount);
        QFETCH(double, totalAmount);
        CreateOrderState s = stateAt(scale, 2);
        initVatRateOrder(s);
        const auto a = goods(2, priceA, 10, 10000);
        a->toppings = {topping(1, 5000, 10)};
        const auto b = goods(1, 20000, 5);
        enterCart(s, *a);
        enterCart(s, *b);
        s.listProductOrder = {a, b};
        QCOMPARE(updateMutipleItemOrder(s), std::nullopt);
        QCOMPARE(s.amountSum, amountSum);
        QCOMPARE(s.orderModel.amount, amount);
        // Toppings count as units, multiplied by their line's quantity: 2 of A, 2 toppings and 1
        // of B.
        QCOMPARE(s.orderModel.quantity, 5.0);
        QCOMPARE(s.orderModel.vatAmount, vatAmount);
        QCOMPARE(s.orderModel.totalPreTax, amountSum);
        QCOMPARE(s.orderModel.totalAmount, totalAmount);
        QCOMPARE(s.orderModel.productDiscountAmount, 10000.0);
    }

    // VAT per line: a topping carries VAT at the rate it is sold at, and the bill's VAT is the sum
    // of what its lines and toppings carry, also when a topping's rate was never chosen.
    void billVatIsTheSumOfItsLines_data()
    {
        QTest::addColumn<int>("lineRate");
        QTest::addColumn<int>("toppingRate");
        QTest::addColumn<double>("vatAmount");
        // The line's 100 000 gives 10 000. A topping whose rate is -4 does not inherit the line's
        // 10 %, so its 10 000 of goods adds nothing.
        QTest::newRow("topping without a rate on a 10 % line") << 10 << -4 << 10000.0;
        // Once a topping has a rate, the line's rate replaces it: 10 % of 10 000 adds 1 000, where
        // its own 5 % would add 500.
        QTest::newRow("topping at 5 % on a 10 % line") << 10 << 5 << 11000.0;
        // The same replacement works downwards: the line has no rate, so the topping's 5 % yields
        // nothing.
        QTest::newRow("topping at 5 % on a line without a rate") << -4 << 5 << 0.0;
        // A rate of 0 counts as chosen, unlike -4, so the topping is taxed at the line's 8 %: 8
        // 000 + 800.
        QTest::newRow("topping at 0 % on an 8 % line") << 8 << 0 << 8800.0;
    }
    void billVatIsTheSumOfItsLines()
    {
        QFETCH(int, lineRate);
        QFETCH(int, toppingRate);
        QFETCH(double, vatAmount);
        CreateOrderState s = stateAt(0, 2);
        const auto line = goods(2, 50000, lineRate);
        line->toppings = {topping(1, 5000, toppingRate)};
        enterCart(s, *line);
        s.listProductOrder = {line};
        (void)updateMutipleItemOrder(s);
        QCOMPARE(s.orderModel.vatAmount, vatAmount);
        // The request lines carry the same VAT.
        double requestVat = line->vatAmount;
        // The loop copies each topping, so the request figures do not overwrite the cart's
        // toppings, which the second pass below uses again.
        for (ProductToppingMB t : line->toppings) {
            updateListToppingRequest(s, *line, t, 1);
            requestVat += t.vatAmount;
        }
        QCOMPARE(requestVat, vatAmount);
        // A second pass changes nothing.
        enterCart(s, *line);
        (void)updateMutipleItemOrder(s);
        QCOMPARE(s.orderModel.vatAmount, vatAmount);
    }

    void billLevelDiscountsTakeTheirVat()
    {
        CreateOrderState s = stateAt(0, 2);
        const auto line = goods(1, 100000, 10);
        enterCart(s, *line);
        s.listProductOrder = {line};
        s.orderModel.discountAmountOrder = 20000;
        // The order discount carries its own rate and takes VAT back with it: 10 000 on the line
        // less 10 % of 20 000 leaves 8 000.
        s.orderModel.discountVatRateOrder = 10;
        (void)updateMutipleItemOrder(s);
        QCOMPARE(s.orderModel.totalPreTax, 80000.0);
        QCOMPARE(s.orderModel.vatAmount, 8000.0);
        QCOMPARE(s.orderModel.totalAmount, 88000.0);
    }

    void vatNotRecomputedWhileSoldByMoney()
    {
        CreateOrderState s = stateAt(0, 2);
        const auto line = goods(1, 100000, 10);
        enterCart(s, *line);
        // Set after enterCart so that the line steps cannot replace it. 9 091 is the VAT contained
        // in 100 000 with tax at 10 %; a recompute would give 10 000.
        line->vatAmount = 9091;
        s.listProductOrder = {line};
        // With this flag off, the bill must sum the VAT found on its lines and leave the line
        // rates unused.
        s.orderModel.isCalculateVat = false;
        (void)updateMutipleItemOrder(s);
        QCOMPARE(s.orderModel.vatAmount, 9091.0);
    }

    void orderDiscountByPercent_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("totalPreTax");
        // The discount itself stays unrounded at 5 555.5, even at scale 0. Only the pre-tax is
        // rounded, from 49 999.5 to 50 000.
        QTest::newRow("10 % of 55 555 at scale 0") << 0 << 10 << 5555.5 << 50000.0;
        QTest::newRow("10 % of 55 555 at scale 2") << 2 << 10 << 5555.5 << 49999.5;
        // A negative percent gives a discount of 0, so it can never raise the price.
        QTest::newRow("negative percent") << 0 << -10 << 0.0 << 55555.0;
    }
    void orderDiscountByPercent()
    {
        QFETCH(int, scale);
        QFETCH(int, percent);
        QFETCH(double, discount);
        QFETCH(double, totalPreTax);
        CreateOrderState s = stateAt(scale, 0);
        const auto line = goods(1, 55555);
        enterCart(s, *line);
        s.listProductOrder = {line};
        s.orderModel.discountPercentOrder = percent;
        (void)updateMutipleItemOrder(s);
        QCOMPARE(s.orderModel.discountAmountOrder, std::optional<double>(discount));
        QCOMPARE(s.orderModel.totalPreTax, totalPreTax);
    }

    void taxReductionGeneral()
    {
        CreateOrderState s = stateAt(0, 0);
        s.isTaxReduction = true;
        const auto line = goods(1, 200000);
        enterCart(s, *line);
        s.listProductOrder = {line};
        (void)updateMutipleItemOrder(s);
        // Applies the reduction without another pass over the lines: 200 000 x 5 % x 20 % is 2
        // 000, and the total falls at once.
        getTaxReductionVatRate(s, true, 5, 2000);
        // Here the reduction is stored as a positive amount, while the per-line sum and a loaded
        // bill hold it as a negative. Code that reads discountVatAmount must allow for both signs.
        QCOMPARE(s.orderModel.discountVatAmount, std::optional<double>(2000));
        QCOMPARE(s.orderModel.totalAmount, 198000.0);
        // A recompute takes the reduction from the rate again.
        (void)updateMutipleItemOrder(s);
        QCOMPARE(s.orderModel.discountVatAmount, std::optional<double>(2000));
        QCOMPARE(s.orderModel.totalAmount, 198000.0);
        // Switched off in the sheet.
        getTaxReductionVatRate(s, false, 5, 2000);
        // Switching off wins over the 5 and 2 000 still passed in. The rate becomes an explicit 0,
        // while the amount becomes empty.
        QCOMPARE(s.orderModel.discountVatRate, std::optional<int>(0));
        QCOMPARE(s.orderModel.discountVatAmount, std::nullopt);
        QCOMPARE(s.orderModel.totalAmount, 200000.0);
    }

    void taxReductionPerLine()
    {
        CreateOrderState s = stateAt(0, 0);
        s.isTaxReduction = true;
        // Both flags are needed for this case: this one is what enterCart hands to
        // updateProductTopping, and the reduction then comes from each line's discountVatRate.
        s.isTaxReductionProduct = true;
        const auto a = goods(2, 50000, -1, 10000);
        a->discountVatRate = 5;
        const auto b = goods(1, 90000);
        b->discountVatRate = 3;
        // The gift has a price and a reduction rate, so counting it by mistake would show: pre-tax
        // would be 190 000 and the reduction 100 larger.
        const auto gift = goods(1, 10000);
        gift->feature = OrderProductMB::PromotionLine;
        gift->isPromotion = true;
        gift->discountVatRate = 5;
        enterCart(s, *a);
        enterCart(s, *b);
        enterCart(s, *gift);
        s.listProductOrder = {a, b, gift};
        (void)updateMutipleItemOrder(s);
        // 2 x 50 000 less 10 000 is 90 000, and 5 % x 20 % of that is 900. Line B has the same 90
        // 000 at 3 %, giving 540.
        QCOMPARE(a->totalDiscount, -900.0);
        QCOMPARE(b->totalDiscount, -540.0);
        QCOMPARE(s.orderModel.discountVatAmount, std::optional<double>(-1440));
        QCOMPARE(s.orderModel.totalPreTax, 180000.0);
        QCOMPARE(s.orderModel.totalAmount, 178560.0);
    }

    void startingRate_data()
    {
        QTest::addColumn<int>("typeInv");
        QTest::addColumn<bool>("isUpdate");
        QTest::addColumn<int>("expected");
        QTest::newRow("mode 0") << 0 << false << -1;
        QTest::newRow("mode 1") << 1 << false << 0;
        QTest::newRow("mode 2") << 2 << false << 0;
        QTest::newRow("loaded bill keeps its rate") << 1 << true << 8;
    }
    void startingRate()
    {
        QFETCH(int, typeInv);
        QFETCH(bool, isUpdate);
        QFETCH(int, expected);
        CreateOrderState s = stateAt(0, typeInv);
        s.isUpdate = isUpdate;
        // Starting from 8 shows whether initVatRateOrder overwrites the rate: a new bill moves to
        // -1 or 0, a loaded one stays at 8.
        s.orderModel.vatRate = 8;
        initVatRateOrder(s);
        QCOMPARE(s.orderModel.vatRate, expected);
    }

    void loadingASavedBill()
    {
        CreateOrderState s = stateAt(0, 1);
        s.isUpdate = true;
        s.isTaxReduction = true;
        OrderModelMB bill;
        bill.amount = 300000;
        bill.returnedAmount = 50000;
        bill.totalPreTax = 250000;
        bill.vatRate = 8;
        bill.vatAmount = 20000;
        bill.totalAmount = 270000;
        bill.discountVatRate = 5;
        // A saved bill keeps its bill-level discounts as product lines, told apart by code. SPCK
        // returns as the order discount and SP1 as the voucher, each with the line's amount and
        // VAT rate.
        const auto spck = goods(0, 0, 10);
        spck->productCode = QStringLiteral("SPCK");
        spck->amount = 10000;
        const auto sp1 = goods(0, 0, 8);
        sp1->productCode = QStringLiteral("SP1");
        sp1->amount = 40000;
        bill.products = {goods(1, 300000), spck, sp1};
        // The call fills in the bill passed to it as well as the state, which is why most checks
        // below read bill and not s.orderModel.
        updateOrderArgument(s, bill);
        QCOMPARE(bill.discountAmountOrder, std::optional<double>(10000));
        QCOMPARE(bill.discountVatRateOrder, std::optional<int>(10));
        QCOMPARE(bill.discountAmountVoucher, std::optional<double>(40000));
        QCOMPARE(bill.vatRateVoucher, std::optional<int>(8));
        QCOMPARE(s.amountOld, 300000.0);
        QCOMPARE(s.amountRemain, 250000.0);
        QCOMPARE(bill.vatRate, 8);
        // 250 000 x 5 % x 20 %, stored as a negative.
        QCOMPARE(bill.discountVatAmount, std::optional<double>(-2500));
        QCOMPARE(bill.haveDiscountVat, std::optional<bool>(true));
        // With tax reduction on, the saved VAT of 20 000 is dropped although the rate stays 8. The
        // total becomes the bare pre-tax, with the 2 500 reduction not yet taken off.
        QCOMPARE(bill.vatAmount, 0.0);
        QCOMPARE(bill.totalAmount, 250000.0);
    }

    void typedVatAmount()
    {
        CreateOrderState s = stateAt(0, 1);
        s.listProductOrder = {goods(1, 100000)};
        s.amountSum = 100000;
        // Settles the pre-tax at 100 000 first, since the typed VAT is added on top of it.
        updateTotalPreTaxOrder(s);
        changeVatAmountOrder(s, 7000);
        QCOMPARE(s.orderModel.vatAmount, 7000.0);
        QCOMPARE(s.orderModel.totalAmount, 107000.0);
    }

    void giftLinesLeaveWithTheirPromotion()
    {
        CreateOrderState s = stateAt(0, 0);
        const auto line = goods(1, 100000);
        const auto gift = goods(1, 20000);
        gift->isPromotion = true;
        gift->feature = OrderProductMB::PromotionLine;
        s.listProductOrder = {line, gift};
        // The return pass comes first because the normal pass removes the gift from the list, and
        // nothing here would put it back.
        s.isReturn = true;
        (void)updateMutipleItemOrder(s);
        QCOMPARE(s.listProductOrder.size(), qsizetype(2));
        s.isReturn = false;
        (void)updateMutipleItemOrder(s);
        QCOMPARE(s.listProductOrder.size(), qsizetype(1));
    }

    void badInputNeverYieldsNaN_data()
    {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("price");
        QTest::addColumn<int>("scale");
        QTest::newRow("NaN quantity") << kNaN << 1000.0 << 0;
        QTest::newRow("NaN price") << 2.0 << kNaN << 2;
        QTest::newRow("infinite price") << 1.0 << std::numeric_limits<double>::infinity() << 0;
        // Both factors are finite, but their product overflows a double to infinity. The next row
        // overflows to negative infinity.
        QTest::newRow("huge") << 1e300 << 1e300 << 2;
        QTest::newRow("huge negative") << -1e300 << 1e10 << 0;
        QTest::newRow("more decimals than the scale") << 1.123456789 << 33333.333333 << 0;
        QTest::newRow("no scale") << 3.0 << 0.1 << kNoScale;
    }
    void badInputNeverYieldsNaN()
    {
        QFETCH(double, quantity);
        QFETCH(double, price);
        QFETCH(int, scale);
        for (const int typeInv : {0, 1, 2}) {
            CreateOrderState s = stateAt(scale, typeInv);
            s.isTaxReduction = s.isTaxReductionProduct = typeInv == 0;
            initVatRateOrder(s);
            // Must follow initVatRateOrder, which starts a new mode 1 bill at 0; with that rate
            // the VAT step would have nothing to compute.
            s.orderModel.vatRate = typeInv == 1 ? 10 : s.orderModel.vatRate;
            const auto line = goods(quantity, price, 10);
            line->discountPercent = 10;
            line->discountVatRate = 5;
            line->toppings = {topping(quantity, price, 5)};
            // An ordinary line beside the bad one, so that the sums mix good and bad figures.
            const auto other = goods(1, 1000, 8);
            enterCart(s, *line);
            enterCart(s, *other);
            s.listProductOrder = {line, other};
            s.orderModel.discountPercentOrder = 10;
            s.orderModel.haveDiscountVat = true;
            s.orderModel.discountVatRate = 5;
            (void)updateMutipleItemOrder(s);
            // The loop runs three modes inside one data row, so the message has to name the mode
            // that failed.
            QVERIFY2(finiteBill(s.orderModel), qPrintable(QStringLiteral("mode %1").arg(typeInv)));
            QVERIFY(std::isfinite(s.amountSum));
            // Allows a few amounts at rounding's cap of 1e12 to add up, in either direction. A NaN
            // would fail this comparison too.
            QVERIFY(std::fabs(s.orderModel.totalAmount) <= 3e12);
        }
    }
};

// Runs the tests without a GUI application. The moc include after it is needed because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestOrderTotals)
#include "tst_ordertotals.moc"
