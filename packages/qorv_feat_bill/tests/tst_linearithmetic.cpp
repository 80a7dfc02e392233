// Line, topping and gift-line figures, and the request figures built from them.
#include "billfixture.h"
#include "createorder/utils/lineutils.h"
#include "createorder/utils/rounding.h"

#include <QTest>

using namespace qorv;
using namespace qorv::billtest;

// Checks the functions that work out a line's discount, VAT, tax reduction, toppings and gifts,
// and the request figures made from them. A test takes a state from stateAt, with the rounding
// scale and the VAT mode typeInv, and lines from goods with quantity, price, rate and money
// discount; the functions mostly write their results into the line itself. Later steps read what
// earlier ones wrote: the discount comes first, then toppings, topping VAT and the cart figures. A
// test that calls a late step alone therefore sets the earlier figures by hand.
class TestLineArithmetic : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Mode 0 gives -1 whatever the rates, mode 1 gives the bill's rate, and mode 2 goes by the
    // line. In mode 2 a -4 on either the line or the topping makes the topping sold at 0;
    // otherwise it takes the line's rate, so a topping of 5 on a line of 10 gives 10 and its own 5
    // is not used.
    void soldRate_data()
    {
        QTest::addColumn<int>("typeInv");
        QTest::addColumn<int>("billRate");
        QTest::addColumn<int>("lineRate");
        QTest::addColumn<int>("toppingRate"); // -99: the line itself
        QTest::addColumn<int>("expected");

        QTest::newRow("mode 0: not subject") << 0 << -4 << 10 << -99 << -1;
        QTest::newRow("mode 0 topping") << 0 << -4 << 10 << 5 << -1;
        QTest::newRow("mode 1: the bill's rate over the line's") << 1 << 8 << 10 << -99 << 8;
        QTest::newRow("mode 1 topping takes the bill's rate") << 1 << 8 << 10 << 5 << 8;
        QTest::newRow("mode 2: the line's own") << 2 << 0 << 10 << -99 << 10;
        QTest::newRow("mode 2: -4 reads as 0") << 2 << 0 << -4 << -99 << 0;
        QTest::newRow("mode 2: KCT stays") << 2 << 0 << -1 << -99 << -1;
        QTest::newRow("mode 2: topping 5 on a -4 line is sold at 0") << 2 << 0 << -4 << 5 << 0;
        QTest::newRow("mode 2: topping -4 on a 10 line is sold at 0") << 2 << 0 << 10 << -4 << 0;
        QTest::newRow("mode 2: topping 5 on a 10 line takes 10") << 2 << 0 << 10 << 5 << 10;
    }
    void soldRate()
    {
        QFETCH(int, typeInv);
        QFETCH(int, billRate);
        QFETCH(int, lineRate);
        QFETCH(int, toppingRate);
        QFETCH(int, expected);
        CreateOrderState s = stateAt(0, typeInv);
        s.orderModel.vatRate = billRate;
        const auto line = goods(1, 1000, lineRate);
        // Leaving out the topping argument asks for the rate of the line itself.
        if (toppingRate == -99) {
            QCOMPARE(setVatRate(s, *line), expected);
        } else {
            const ProductToppingMB t = topping(1, 100, toppingRate);
            QCOMPARE(setVatRate(s, *line, &t), expected);
        }
    }

    // The base is quantity x price: 3 x 33 333 is 99 999 and 10 % of it 9 999.9, which scale 0
    // rounds to 10 000 and scales 1 and 2 keep. A discount larger than the base becomes 0 and is
    // not trimmed to the base.
    void lineDiscount_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("price");
        QTest::addColumn<int>("percent"); // 0: no percent
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("expected");

        QTest::newRow("10 % of 3 x 33 333 at scale 0") << 0 << 3.0 << 33333.0 << 10 << 0.0 << 10000.0;
        QTest::newRow("10 % of 3 x 33 333 at scale 1") << 1 << 3.0 << 33333.0 << 10 << 0.0 << 9999.9;
        QTest::newRow("10 % of 3 x 33 333 at scale 2") << 2 << 3.0 << 33333.0 << 10 << 0.0 << 9999.9;
        // A percent that is set wins over the money, even when negative: the result is 0 and not
        // the 300 already on the line.
        QTest::newRow("negative percent gives 0") << 0 << 2.0 << 1000.0 << -5 << 300.0 << 0.0;
        QTest::newRow("percent above the base drops") << 0 << 1.0 << 1000.0 << 150 << 0.0 << 0.0;
        QTest::newRow("money within the base stays") << 0 << 2.0 << 30000.0 << 0 << 50000.0 << 50000.0;
        // The base is 40 000, so a discount of 50 000 does not fit and is lost whole. In the row
        // above, 60 000 has room for it.
        QTest::newRow("money above the base drops") << 0 << 1.0 << 40000.0 << 0 << 50000.0 << 0.0;
        // 100 % of 12.349 is cut to 12.34 where rounding would give 12.35, so scale 2 cuts while
        // scale 0 rounds.
        QTest::newRow("cut at scale 2") << 2 << 1.0 << 12.349 << 100 << 0.0 << 12.34;
    }
    void lineDiscount()
    {
        QFETCH(int, scale);
        QFETCH(double, quantity);
        QFETCH(double, price);
        QFETCH(int, percent);
        QFETCH(double, discount);
        QFETCH(double, expected);
        const CreateOrderState s = stateAt(scale);
        const auto line = goods(quantity, price);
        if (percent != 0)
            line->discountPercent = percent;
        line->discountAmount = discount;
        updateDiscountProd(s, *line);
        QCOMPARE(line->discountAmount, expected);
    }

    // updateDiscountProd overwrites the money on the line, so the original 50 000 is gone once it
    // has been refused. It fits 2 x 30 000, fails at 1 x 40 000, and stays 0 at 3 x 40 000
    // although 120 000 would have room for it again.
    void droppedDiscountDoesNotComeBack()
    {
        const CreateOrderState s = stateAt(0);
        const auto line = goods(2, 30000, -1, 50000);
        line->quantity = 1;
        line->salePrice = 40000;
        updateDiscountProd(s, *line);
        QCOMPARE(line->discountAmount, 0.0);
        line->quantity = 3;
        updateDiscountProd(s, *line);
        QCOMPARE(line->discountAmount, 0.0);
    }

    void promotionLineKeepsItsDiscount()
    {
        const CreateOrderState s = stateAt(0);
        const auto line = goods(1, 1000, -1, 5000);
        line->isPromotion = true;
        updateDiscountProd(s, *line);
        QCOMPARE(line->discountAmount, 5000.0);
    }

    // The total is pre-tax plus VAT plus the reduction, which is negative here. The reduction is a
    // fifth of the given rate: 90 000 at 5 % is 4 500, a fifth of that 900, so the total is 89
    // 100. VAT is added in mode 2 and only for a rate above 0: 90 000 at 10 % gives 99 000.
    void lineEntersCart_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("typeInv");
        QTest::addColumn<bool>("perLine");
        QTest::addColumn<bool>("isUpdate");
        QTest::addColumn<bool>("discountAllowed");
        QTest::addColumn<int>("lineRate");
        QTest::addColumn<int>("reductionRate");
        QTest::addColumn<double>("totalPreTax");
        QTest::addColumn<double>("vatAmount");
        QTest::addColumn<double>("totalDiscount");
        QTest::addColumn<double>("totalAmount");

        // 2 x 50 000 with a line discount of 10 000.
        QTest::newRow("mode 0: total is the pre-tax amount")
            << 0 << 0 << false << false << true << 10 << 0 << 90000.0 << 0.0 << 0.0 << 90000.0;
        QTest::newRow("mode 2 at 10 %") << 0 << 2 << false << false << true << 10 << 0 << 90000.0 << 9000.0 << 0.0
                                        << 99000.0;
        QTest::newRow("mode 2 at -4: no VAT")
            << 0 << 2 << false << false << true << -4 << 0 << 90000.0 << 0.0 << 0.0 << 90000.0;
        QTest::newRow("mode 2 at KTT: no VAT")
            << 0 << 2 << false << false << true << -2 << 0 << 90000.0 << 0.0 << 0.0 << 90000.0;
        QTest::newRow("per-line reduction at 5 %")
            << 0 << 0 << true << false << true << 10 << 5 << 90000.0 << 0.0 << -900.0 << 89100.0;
        QTest::newRow("per-line reduction at 3 %, scale 0 rounds")
            << 0 << 0 << true << false << true << 10 << 3 << 90000.0 << 0.0 << -540.0 << 89460.0;
        QTest::newRow("update mode: pre-tax from the amount")
            << 0 << 0 << false << true << true << 10 << 0 << 90000.0 << 0.0 << 0.0 << 90000.0;
        // With line discounts not allowed, the 10 000 on the line is passed over and the pre-tax
        // amount is the full 2 x 50 000.
        QTest::newRow("update mode without line discounts")
            << 0 << 0 << false << true << false << 10 << 0 << 100000.0 << 0.0 << 0.0 << 100000.0;
    }
    void lineEntersCart()
    {
        QFETCH(int, scale);
        QFETCH(int, typeInv);
        QFETCH(bool, perLine);
        QFETCH(bool, isUpdate);
        QFETCH(bool, discountAllowed);
        QFETCH(int, lineRate);
        QFETCH(int, reductionRate);
        QFETCH(double, totalPreTax);
        QFETCH(double, vatAmount);
        QFETCH(double, totalDiscount);
        QFETCH(double, totalAmount);
        CreateOrderState s = stateAt(scale, typeInv);
        s.isTaxReductionProduct = perLine;
        s.isUpdate = isUpdate;
        s.isDiscountProduct = discountAllowed;
        const auto line = goods(2, 50000, lineRate, 10000);
        line->discountVatRate = reductionRate;
        // Clearing it makes sure that the expected figure comes from the update branch and is not
        // one left over from goods.
        if (isUpdate)
            line->totalPreTax = 0; // recomputed from the amount
        updateProductCreateOrder(s, *line);
        QCOMPARE(line->totalPreTax, totalPreTax);
        QCOMPARE(line->vatAmount, vatAmount);
        QCOMPARE(line->totalDiscount, totalDiscount);
        QCOMPARE(line->totalAmount, totalAmount);
    }

    // A topping's amount is for one unit of its line: price x display quantity, where 0 counts as
    // 1. The topping total multiplies that by the line's quantity, and the maximum adds the line's
    // pre-tax amount: 2 x 5 000 is 10 000, times 3 is 30 000, plus 15 000 is 45 000.
    void toppings_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("displayQuantity");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("lineQuantity");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("totalAmountTopping");
        QTest::addColumn<double>("totalAmountMax");

        // The line: its pre-tax amount 15 000 after a discount of 0.
        QTest::newRow("display quantity 2 on 3 units") << 0 << 2.0 << 5000.0 << 3.0 << 10000.0 << 30000.0 << 45000.0;
        QTest::newRow("no display quantity") << 0 << 0.0 << 5000.0 << 3.0 << 5000.0 << 15000.0 << 30000.0;
        QTest::newRow("scale 2 cuts the topping") << 2 << 0.0 << 3.333 << 3.0 << 3.33 << 9.99 << 15009.99;
        // Rounding comes before the multiplication: 3.5 becomes 4 and then 3 x 4 is 12, whereas 3
        // x 3.5 would be 10.5.
        QTest::newRow("scale 0 rounds the topping") << 0 << 0.0 << 3.5 << 3.0 << 4.0 << 12.0 << 15012.0;
    }
    void toppings()
    {
        QFETCH(int, scale);
        QFETCH(double, displayQuantity);
        QFETCH(double, price);
        QFETCH(double, lineQuantity);
        QFETCH(double, amount);
        QFETCH(double, totalAmountTopping);
        QFETCH(double, totalAmountMax);
        const CreateOrderState s = stateAt(scale);
        const auto line = goods(lineQuantity, 5000);
        // Set by hand because updateProductTopping reads it as the base of totalAmountMax and does
        // not work it out here.
        line->totalPreTax = 15000;
        ProductToppingMB t = topping(1, price);
        t.displayQuantity = displayQuantity;
        line->toppings = {t};
        updateProductTopping(s, *line);
        QCOMPARE(line->toppings[0].amount, amount);
        QCOMPARE(line->toppings[0].totalPreTax, amount);
        QCOMPARE(line->totalAmountTopping, totalAmountTopping);
        QCOMPARE(line->totalAmountMax, totalAmountMax);
    }

    void toppingReduction()
    {
        const CreateOrderState s = stateAt(0);
        const auto line = goods(3, 50000);
        ProductToppingMB t = topping(1, 10000);
        t.discountVatRate = 5;
        line->toppings = {t};
        // The last argument turns on the reduction for toppings: 10 000 at 5 % is 500 and a fifth
        // of it 100, stored as a negative figure for one unit of the line.
        updateProductTopping(s, *line, true);
        QCOMPARE(line->toppings[0].totalDiscount, -100.0);
        // Per-line reduction of the whole line: own 1 500 and toppings 3 x 100.
        line->discountVatRate = 5;
        QCOMPARE(setTotalDiscountProduct(s.scales, *line, true), -1800.0);
        // The fourth argument leaves the toppings out, so only the line's own 150 000 x 5 % / 5
        // remains.
        QCOMPARE(setTotalDiscountProduct(s.scales, *line, true, true), -1500.0);
        QCOMPARE(setTotalDiscountProduct(s.scales, *line, false), 0.0);
        // The toppings alone make a reduction even when the line's own rate is 0.
        line->discountVatRate = 0;
        // The topping still carries its -100 from updateProductTopping, counted once for each of
        // the 3 units.
        QCOMPARE(setTotalDiscountProduct(s.scales, *line, true), -300.0);
    }

    void giftReduction()
    {
        const CreateOrderState s = stateAt(0);
        const auto line = goods(1, 100000);
        line->discountVatRate = 5;
        const auto gift = goods(1, 20000);
        gift->discountVatRate = 3;
        line->voucherProducts = {gift};
        QCOMPARE(getTotalDiscountVoucher(s.scales, line->voucherProducts), -120.0);
        QCOMPARE(setTotalDiscountProduct(s.scales, *line, true), -1120.0);
    }

    // A topping whose rate was never chosen is sold at 0 on every pass, not at its line's rate
    // once the first pass has written the 0 it is sold at.
    void toppingVatIsStable()
    {
        const CreateOrderState s = stateAt(0, 2);
        const auto line = goods(1, 50000, 10);
        line->toppings = {topping(1, 5000, -4), topping(1, 3000, 5)};
        // The first pass writes the sold rate back into the topping, so the second one starts from
        // different input and has to reach the same result.
        for (int pass = 0; pass < 2; ++pass) {
            updateVatTopping(s, *line);
            QCOMPARE(setVatRate(s, *line, &line->toppings[0]), 0);
            QCOMPARE(line->toppings[0].vatAmount, 0.0);
            QCOMPARE(line->toppings[1].vatRate, 10);
            // The topping came with a rate of 5 but is taxed at its line's 10: 3 000 x 10 % is
            // 300.
            QCOMPARE(line->toppings[1].vatAmount, 300.0);
        }
    }

    // In a request the topping covers the whole line, unlike the cart figure for one unit: 2 per
    // unit on 3 units is 6, so 6 x 5 000 is 30 000, with 3 000 VAT on top. The last argument
    // becomes its position.
    void toppingRequest()
    {
        CreateOrderState s = stateAt(0, 2);
        const auto line = goods(3, 50000, 10);
        ProductToppingMB t = topping(2, 5000, 10);
        updateListToppingRequest(s, *line, t, 4);
        QCOMPARE(t.position, 4);
        QCOMPARE(t.quantity, 6.0);
        QCOMPARE(t.amount, 30000.0);
        QCOMPARE(t.totalPreTax, 30000.0);
        QCOMPARE(t.vatRate, 10);
        QCOMPARE(t.vatAmount, 3000.0);
        QCOMPARE(t.totalAmount, 33000.0);
    }

    // Buy 2, get 1 on a line of 5 gives two full groups and so 2 gifts. Accepted keeps those 2,
    // Refused falls back to the gift's stock of 1, and Undecided leaves the 7 the gift already
    // had. A return takes the 2 without asking about stock, so the Refused in that row has no
    // effect.
    void giftQuantity_data()
    {
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<int>("decision"); // StockDecision
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("checked");

        QTest::newRow("accepted") << false << int(StockDecision::Accepted) << 2.0 << true;
        QTest::newRow("over stock: the stock") << false << int(StockDecision::Refused) << 1.0 << true;
        QTest::newRow("undecided keeps the quantity") << false << int(StockDecision::Undecided) << 7.0 << true;
        QTest::newRow("return: no check") << true << int(StockDecision::Refused) << 2.0 << false;
    }
    void giftQuantity()
    {
        QFETCH(bool, isReturn);
        QFETCH(int, decision);
        QFETCH(double, expected);
        QFETCH(bool, checked);
        CreateOrderState s = stateAt(0);
        s.isReturn = isReturn;
        const auto line = goods(5, 10000);
        Conditions c;
        c.buyQuantity = 2;
        c.getQuantity = 1;
        // A wholly free gift makes the discount equal the amount and the pre-tax amount 0,
        // whichever quantity is settled on.
        c.discountPercent = 100;
        line->conditions = c;
        const auto gift = goods(7, 8000);
        gift->inventoryCount = 1;
        gift->isPromotion = true;
        line->voucherProducts = {gift};
        bool called = false;
        updateQuantityVoucherProd(s, *line, [&](const OrderProductMB &, double q) {
            called = true;
            // QCOMPARE leaves by a bare return, which a lambda returning a StockDecision does not
            // allow, so it runs inside a void lambda of its own.
            [&] { QCOMPARE(q, 2.0); }();
            return StockDecision(decision);
        });
        QCOMPARE(called, checked);
        QCOMPARE(gift->quantity, expected);
        // The money follows the quantity finally kept and not the one asked for: with Refused it
        // is 1 x 8 000, with Undecided 7 x 8 000.
        QCOMPARE(gift->amount, expected * 8000);
        QCOMPARE(gift->discountAmount, expected * 8000);
        QCOMPARE(gift->totalPreTax, 0.0);
    }

    // Two cases where the gift's quantity is not derived from the line. With a fixed quantity it
    // stays 1 where 5 bought would give 2; with a buy quantity of 0 there is no group size to
    // divide by, so it stays as well.
    void giftQuantityUntouched()
    {
        const CreateOrderState s = stateAt(0);
        const auto line = goods(5, 10000);
        Conditions c;
        c.buyQuantity = 2;
        c.getQuantity = 1;
        c.isFixedQuantity = true;
        line->conditions = c;
        const auto gift = goods(1, 8000);
        line->voucherProducts = {gift};
        updateQuantityVoucherProd(s, *line, {});
        QCOMPARE(gift->quantity, 1.0);
        line->conditions->isFixedQuantity = false;
        line->conditions->buyQuantity = 0;
        updateQuantityVoucherProd(s, *line, {});
        QCOMPARE(gift->quantity, 1.0);
    }

    // An idOld marks the gift as loaded: its 777 replaces the product unit id, the old discount of
    // 1 234 is cleared, and the figures are rebuilt from 2 x 15 000. The reduction, 30 000 x 5 % /
    // 5 = 300, is positive here and is not taken off the total while the per-line setting is off,
    // so the total is 30 000 + 3 000.
    void loadedGiftRequest()
    {
        CreateOrderState s = stateAt(0, 2);
        s.isTaxReductionProduct = false;
        const auto gift = goods(2, 15000, 10);
        gift->isPromotion = true;
        gift->idOld = 777;
        gift->discountVatRate = 5;
        gift->discountAmount = 1234;
        updateProdVoucherOrderRequest(s, *gift, 2);
        QCOMPARE(gift->productProductUnitId, qint64(777));
        QCOMPARE(gift->feature, int(OrderProductMB::PromotionLine));
        QCOMPARE(gift->amount, 30000.0);
        QCOMPARE(gift->discountAmount, 0.0);
        QCOMPARE(gift->totalPreTax, 30000.0);
        QCOMPARE(gift->totalDiscount, 300.0); // filled whatever the per-line setting
        QCOMPARE(gift->vatAmount, 3000.0);
        QCOMPARE(gift->totalAmount, 33000.0);

        const auto plain = goods(1, 1000);
        plain->isPromotion = true;
        updateProdVoucherOrderRequest(s, *plain, 3);
        QCOMPARE(plain->position, 0); // not a loaded gift line: untouched
    }

    // Half of 20 000 leaves 10 000 pre-tax, and the reduction on that is 10 000 x 5 % / 5 = 100.
    // With per-line reduction on, the total is 9 900: the reduction is taken off and VAT is not
    // added, although the gift has a rate of 10 in mode 2.
    void giftRequest()
    {
        CreateOrderState s = stateAt(0, 2);
        s.isTaxReductionProduct = true;
        const auto gift = goods(1, 20000, 10);
        gift->discountVatRate = 5;
        gift->conditions = tier(0, 0, 0, 50);
        updateListVoucherProdRequest(s, *gift, 1);
        QCOMPARE(gift->discountAmount, 10000.0);
        QCOMPARE(gift->totalPreTax, 10000.0);
        QCOMPARE(gift->totalDiscount, 100.0);
        QCOMPARE(gift->totalAmount, 9900.0);
        // A money tier larger than the gift takes the gift's amount only.
        gift->amount = 20000;
        // Here a discount of 50 000 is capped at the gift's 20 000, while updateDiscountProd sets
        // a line discount that is too large to 0.
        gift->conditions = tier(0, 0, 50000);
        updateListVoucherProdRequest(s, *gift, 1);
        QCOMPARE(gift->discountAmount, 20000.0);
        QCOMPARE(gift->totalPreTax, 0.0);
    }

    // totalDiscount holds the line's own reduction, 150 000 x 5 % / 5 = 1 500;
    // displayTotalDiscount adds the toppings, 3 x 100, for 1 800. The VAT of 15 000 is filled in,
    // yet with per-line reduction on the total takes off only the 1 500 and adds no VAT.
    void primaryRequest()
    {
        CreateOrderState s = stateAt(0, 2);
        s.isTaxReductionProduct = true;
        const auto line = goods(3, 50000, 10);
        line->discountVatRate = 5;
        ProductToppingMB t = topping(1, 10000);
        t.discountVatRate = 5;
        line->toppings = {t};
        updateListProductPrimaryRequest(s, *line, 7);
        QCOMPARE(line->position, 7);
        QCOMPARE(line->amount, 150000.0);
        QCOMPARE(line->totalDiscount, 1500.0);
        QCOMPARE(line->displayTotalDiscount, 1800.0);
        QCOMPARE(line->vatAmount, 15000.0);
        QCOMPARE(line->totalAmount, 150000.0 - 1500.0);
    }

    // The two discounts are carried under different conditions: the voucher whenever it is not 0,
    // so -5 000 still makes a line, the order discount only above 0.
    void carriers_data()
    {
        QTest::addColumn<double>("voucher");
        QTest::addColumn<double>("orderDiscount");
        QTest::addColumn<int>("lines");

        QTest::newRow("neither") << 0.0 << 0.0 << 0;
        QTest::newRow("voucher only") << 30000.0 << 0.0 << 1;
        QTest::newRow("negative voucher is carried") << -5000.0 << 0.0 << 1;
        QTest::newRow("order discount only") << 0.0 << 10000.0 << 1;
        QTest::newRow("negative order discount is not") << 0.0 << -10000.0 << 0;
        QTest::newRow("both") << 30000.0 << 10000.0 << 2;
    }
    void carriers()
    {
        QFETCH(double, voucher);
        QFETCH(double, orderDiscount);
        QFETCH(int, lines);
        CreateOrderState s = stateAt(0, 2);
        s.orderModel.discountAmountVoucher = voucher;
        s.orderModel.vatRateVoucher = 10;
        s.orderModel.discountAmountOrder = orderDiscount;
        s.voucherNames = QStringLiteral("Giảm 10%");
        // The voucher's line is appended before the order discount's, which is why first() below
        // can be read as the voucher.
        updateProductVoucher(s);
        updateProductDiscountOrder(s);
        QCOMPARE(s.listRequestProduct.size(), qsizetype(lines));
        for (const auto &l : std::as_const(s.listRequestProduct)) {
            QCOMPARE(l->feature, int(OrderProductMB::DiscountLine));
            QCOMPARE(l->quantity, 0.0);
        }
        if (voucher != 0) {
            const auto &v = s.listRequestProduct.first();
            QCOMPARE(v->amount, voucher);
            // The voucher's own rate of 10 applies to it, and the sign carries through: -5 000
            // gives -500.
            QCOMPARE(v->vatAmount, voucher / 10);
            QCOMPARE(v->productName, QStringLiteral("Giảm 10%"));
        }
    }

    // One line with a reduction rate is enough to set the flag. The bill's rate is then a present
    // 0, which is not the same as the empty value it gets without such lines.
    void billReductionFlag()
    {
        CreateOrderState s = stateAt(0);
        s.isTaxReductionProduct = true;
        const auto line = goods(1, 1000);
        line->discountVatRate = 5;
        getDiscountVatRateOrder(s, {line});
        QCOMPARE(s.orderModel.haveDiscountVat, std::optional<bool>(true));
        QCOMPARE(s.orderModel.discountVatRate, std::optional<int>(0));
        // Uses the same state again, so the second call has to clear what the first one set.
        getDiscountVatRateOrder(s, {});
        QCOMPARE(s.orderModel.haveDiscountVat, std::optional<bool>(false));
        QCOMPARE(s.orderModel.discountVatRate, std::nullopt);
    }

    // With the flag on, the topping id belongs to the key: the same product unit with 43 in place
    // of 42 is no longer found and gives -1. Both lines are in the list so that the index shows
    // which of them matched.
    void keysAndIds()
    {
        const auto a = goods(1, 1);
        const auto b = goods(1, 1);
        b->idUpdateTopping = 42;
        const auto probe = goods(1, 1);
        probe->productProductUnitId = b->productProductUnitId;
        probe->idUpdateTopping = 42;
        QCOMPARE(getIndex({a, b}, *probe), qsizetype(1));
        QCOMPARE(getIndex({a, b}, *probe, true), qsizetype(1));
        probe->idUpdateTopping = 43;
        QCOMPARE(getIndex({a, b}, *probe, true), qsizetype(-1));
        // One call says little about the range, so a thousand are tried; 0 is allowed and 900 000
        // is not.
        for (int i = 0; i < 1000; ++i) {
            const qint64 id = genId();
            QVERIFY(id >= 0 && id < 900000);
        }
    }

    // A picker entry that is also in the cart is replaced by the cart's own object, so both lists
    // then share one line. The stock known to the picker moves onto that line, and the total
    // covers both cart lines of the product unit: 2 + 3 = 5.
    void pickerFollowsCart()
    {
        CreateOrderState s = stateAt(0);
        const auto cartLine = goods(2, 1000);
        cartLine->toppings = {topping(1, 100)};
        const auto second = goods(3, 1000);
        second->productProductUnitId = cartLine->productProductUnitId;
        const auto picked = std::make_shared<OrderProductMB>(*cartLine);
        // Set on the picker's copy alone, so finding 9 on the cart line shows that it was carried
        // over.
        picked->inventoryCount = 9;
        s.listProductOrder = {cartLine, second};
        s.listProduct = {goods(1, 5), picked};
        getListAfterApplyFilter(s);
        // Compares addresses, since an equal copy would not pass later edits on to the cart.
        QCOMPARE(s.listProduct[1].get(), cartLine.get());
        QCOMPARE(cartLine->inventoryCount, 9.0);
        QCOMPARE(cartLine->totalQuantity, 5.0);
    }

    void badInputStaysFinite_data()
    {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("price");
        QTest::newRow("NaN quantity") << kNaN << 1000.0;
        QTest::newRow("NaN price") << 2.0 << kNaN;
        // The product would be 1e400, beyond what a double can hold, and would turn into infinity
        // without a guard.
        QTest::newRow("huge") << 1e200 << 1e200;
        QTest::newRow("more decimals than the scale") << 1.123456789 << 33333.333333;
    }
    // Takes line and topping through the steps in cart order with the same bad numbers in both, so
    // that a NaN or infinity from one step meets the next. Only finiteness is checked, not which
    // figures come out.
    void badInputStaysFinite()
    {
        QFETCH(double, quantity);
        QFETCH(double, price);
        CreateOrderState s = stateAt(0, 2);
        s.isTaxReductionProduct = true;
        const auto line = goods(quantity, price, 10, 0);
        line->discountPercent = 10;
        line->discountVatRate = 5;
        ProductToppingMB t = topping(quantity, price, 5);
        t.discountVatRate = 5;
        line->toppings = {t};
        updateDiscountProd(s, *line);
        updateProductTopping(s, *line, true);
        updateVatTopping(s, *line);
        line->totalPreTax = line->amount;
        updateProductCreateOrder(s, *line);
        for (const double v : {line->discountAmount, line->totalAmountTopping, line->totalAmountMax,
                 line->totalDiscount, line->vatAmount, line->totalAmount})
            QVERIFY2(std::isfinite(v), "a line figure is not finite");
    }
};

QTEST_GUILESS_MAIN(TestLineArithmetic)
#include "tst_linearithmetic.moc"
