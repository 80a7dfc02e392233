// Promotion arithmetic: tiers, the bill's promotion discount (also under a return), gift units,
// and the voucher steps of the totals chain.
#include "billfixture.h"
#include "createorder/utils/ordertotals.h"
#include "createorder/utils/voucherutils.h"

#include <QTest>

using namespace qorv;
using namespace qorv::billtest;

namespace {
// Sets the goods total directly and leaves the cart alone, so functions that read `amountSum` can
// be tested without running the totals chain first.
CreateOrderState billOf(double amountSum, QList<Voucher> vouchers, int scale = 0)
{
    CreateOrderState s = stateAt(scale);
    s.amountSum = amountSum;
    s.listVoucher = std::move(vouchers);
    return s;
}

/// A cart of one goods line worth `amount`.
void cartOf(CreateOrderState &s, double amount)
{
    // Replaces the whole list, so a second call changes the bill's goods amount instead of adding
    // to it. `updateMutipleItemOrder` works from this list, not from an `amountSum` set by hand.
    s.listProductOrder = {goods(1, amount)};
}
} // namespace

// Qt runs a slot once per row of the `_data` slot that shares its name. The class has no fields
// and the slots build their own state, so tests can be reordered or run alone. `QCOMPARE` on
// doubles allows a tiny relative difference, but an expected 0.0 has to be met exactly.
class TestVoucherArithmetic : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Both bounds belong to the tier, and a `maxValue` of 0 means there is no upper bound, which
    // is why 1e11 still holds.
    void tierTest_data()
    {
        QTest::addColumn<double>("minValue");
        QTest::addColumn<double>("maxValue");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("holds");
        QTest::newRow("lower bound inclusive") << 100000.0 << 0.0 << 100000.0 << true;
        QTest::newRow("no upper bound") << 100000.0 << 0.0 << 1e11 << true;
        QTest::newRow("below") << 100000.0 << 0.0 << 99999.99 << false;
        QTest::newRow("upper bound inclusive") << 0.0 << 500000.0 << 500000.0 << true;
        QTest::newRow("just above") << 0.0 << 500000.0 << 500000.01 << false;
        // Comparisons with NaN are false in both directions, so a check written as "not below and
        // not above" would let it through. This row pins that it is refused.
        QTest::newRow("not a number") << 0.0 << 0.0 << kNaN << false;
    }
    void tierTest()
    {
        QFETCH(double, minValue);
        QFETCH(double, maxValue);
        QFETCH(double, amount);
        QFETCH(bool, holds);
        const Conditions c = tier(minValue, maxValue, 1000);
        QCOMPARE(c.covers(amount), holds);
        // The 1000 marks the tier: getting it back means this tier was picked, and 0 means the
        // result for "none holds".
        QCOMPARE(checkCondition({c}, amount).discountValue, holds ? qint64(1000) : qint64(0));
    }

    // A non-zero money value is chosen before its sign is looked at: -5000 with 10 % on 300 000
    // gives 0, not the 30 000 of the percent. Negative and NaN results end at 0, so a discount
    // can't raise the bill.
    void tierDiscount_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("expected");
        QTest::newRow("money wins over percent") << qint64(20000) << 10 << 300000.0 << 20000.0;
        QTest::newRow("nothing") << qint64(0) << 0 << 300000.0 << 0.0;
        QTest::newRow("percent") << qint64(0) << 10 << 300000.0 << 30000.0;
        QTest::newRow("negative money") << qint64(-5000) << 10 << 300000.0 << 0.0;
        QTest::newRow("negative percent") << qint64(0) << -10 << 300000.0 << 0.0;
        QTest::newRow("percent of NaN") << qint64(0) << 10 << kNaN << 0.0;
    }
    void tierDiscount()
    {
        QFETCH(qint64, value);
        QFETCH(int, percent);
        QFETCH(double, amount);
        QFETCH(double, expected);
        QCOMPARE(totalDiscountVoucher(tier(0, 0, value, percent), amount), expected);
    }

    // One promotion takes off its best holding tier only, and the caption names that tier.
    void bestTierOfAPromotion_data()
    {
        // Both tiers hold on 300 000, and the first is worth 30 000 in all rows, so `secondValue`
        // decides. At 30 000 it ties and the first tier stays (a sum would be 60 000), at 50 000
        // it wins, at 20 000 it loses.
        QTest::addColumn<qint64>("secondValue");
        QTest::addColumn<double>("discount");
        QTest::addColumn<QString>("caption");
        // Tiers [100 000, no bound] at 10 % and [200 000, no bound] at secondValue, on 300 000.
        QTest::newRow("equal discounts: the first tier, not their sum") << qint64(30000) << 30000.0 << "Bậc 1";
        QTest::newRow("the larger second tier") << qint64(50000) << 50000.0 << "Bậc 2";
        QTest::newRow("the larger first tier") << qint64(20000) << 30000.0 << "Bậc 1";
    }
    void bestTierOfAPromotion()
    {
        QFETCH(qint64, secondValue);
        QFETCH(double, discount);
        QFETCH(QString, caption);
        const Voucher p = promotion(1, Voucher::TieredBillDiscount,
            {tier(100000, 0, 0, 10, QStringLiteral("Bậc 1")),
                tier(200000, 0, secondValue, 0, QStringLiteral("Bậc 2"))});
        CreateOrderState s = billOf(300000, {p});
        s.combineVoucherApply = 1;
        QCOMPARE(amountVoucher(s), discount);
        // The figure for the single promotion has to agree with the figure for the bill that holds
        // nothing else.
        QCOMPARE(voucherDiscount(s.scales, p, 300000), discount);
        // The offered list holds the same promotion, so `addListVoucher` refreshes the applied one
        // and builds the caption without adding a duplicate.
        s.listVoucherAuto = {p};
        addListVoucher(s);
        QCOMPARE(s.voucherNames, caption);
        // The same tier in one-promotion mode.
        s.combineVoucherApply = 0;
        handleNoApplyCombineVoucher(s);
        QCOMPARE(amountVoucher(s), discount);
    }

    // 10 % of 55 555.55 is 5 555.555. Scale 0 gives 5 556, while scale 2 is pinned to 5 555.55 and
    // not 5 555.56, so a change in how halves are rounded shows up here.
    void discountRounding_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("amountSum");
        QTest::addColumn<double>("expected");
        QTest::newRow("10 % at scale 0") << 0 << 55555.55 << 5556.0;
        QTest::newRow("10 % at scale 2") << 2 << 55555.55 << 5555.55;
    }
    void discountRounding()
    {
        QFETCH(int, scale);
        QFETCH(double, amountSum);
        QFETCH(double, expected);
        const CreateOrderState s
            = billOf(amountSum, {promotion(1, Voucher::TieredBillDiscount, {tier(0, 0, 0, 10)})}, scale);
        QCOMPARE(amountVoucher(s), expected);
    }

    // 70 000 and 50 000 add up to 120 000, more than the 100 000 of goods, so the cap decides the
    // result.
    void combinedPromotionsCappedByTheGoods()
    {
        CreateOrderState s = billOf(100000,
            {promotion(1, Voucher::TieredBillDiscount, {tier(0, 0, 70000)}),
                promotion(2, Voucher::SimpleVoucher, {tier(0, 0, 50000)})});
        QCOMPARE(amountVoucher(s), 100000.0);
        // With the second argument true the simple voucher's 50 000 is left out, and the remaining
        // 70 000 is below the cap.
        QCOMPARE(amountVoucher(s, true), 70000.0);
        // Gift promotions take nothing off.
        s.listVoucher = {promotion(3, Voucher::GiftForBillAmount, {tier(0, 0, 50000)})};
        // The tier carries 50 000 on purpose: the promotion's type excludes it, not an empty
        // value.
        QCOMPARE(amountVoucher(s), 0.0);
    }

    // With combining off, one promotion survives: a product promotion if there is one, otherwise
    // the largest discount. A later promotion has to be strictly larger to replace an earlier one.
    void onePromotionPerBill()
    {
        const Voucher a = promotion(1, Voucher::TieredBillDiscount, {tier(0, 0, 20000, 0, QStringLiteral("A"))});
        const Voucher b = promotion(2, Voucher::TieredBillDiscount, {tier(0, 0, 20000, 0, QStringLiteral("B"))});
        const Voucher c = promotion(3, Voucher::TieredBillDiscount, {tier(0, 0, 25000, 0, QStringLiteral("C"))});
        Voucher gift = promotion(4, Voucher::BuyGoodsGetGoods, {tier(0, 0, 0)});
        gift.isProductPromotion = true;

        CreateOrderState s = billOf(300000, {a, b});
        handleNoApplyCombineVoucher(s);
        QCOMPARE(s.listVoucher.size(), qsizetype(1));
        QCOMPARE(s.listVoucher.first().id, qint64(1)); // equal discounts: the earlier stays

        // The largest discount sits in the middle, so picking simply the first or the last entry
        // would fail.
        s.listVoucher = {a, c, b};
        handleNoApplyCombineVoucher(s);
        QCOMPARE(s.listVoucher.size(), qsizetype(1));
        QCOMPARE(s.listVoucher.first().id, qint64(3));

        // The gift takes no money off, yet it has to beat both the 20 000 before it and the 25 000
        // after it.
        s.listVoucher = {a, gift, c};
        s.listVoucherAuto = {a};
        // `addListVoucher` narrows the list itself here, with no separate call to
        // `handleNoApplyCombineVoucher`. The dropped promotion A must not leave its caption
        // behind.
        addListVoucher(s);
        QCOMPARE(s.listVoucher.size(), qsizetype(1));
        QCOMPARE(s.listVoucher.first().id, qint64(4));
        QCOMPARE(s.voucherNames, QString());

        // Combining allowed: both stay, ordered by their tiers' lower bounds.
        s.combineVoucherApply = 1;
        const Voucher high = promotion(5, Voucher::TieredBillDiscount, {tier(200000, 0, 1000, 0, QStringLiteral("H"))});
        // Deliberately in the wrong order: the lower bound of 200 000 has to move behind A's 0,
        // and the joined caption follows the sorted order. The 200 000 one also stays although the
        // offered list lacks it.
        s.listVoucher = {high, a};
        s.listVoucherAuto = {a};
        addListVoucher(s);
        QCOMPARE(s.listVoucher.size(), qsizetype(2));
        QCOMPARE(s.listVoucher.first().id, qint64(1));
        QCOMPARE(s.voucherNames, QStringLiteral("A+H"));
    }

    void automaticApplication()
    {
        Voucher autoOn = promotion(1, Voucher::TieredBillDiscount, {tier(100000, 0, 10000)});
        // The first flag is the one that differs between the two promotions, and it decides
        // whether a promotion is applied without the cashier choosing it.
        autoOn.differentExtConditions = DifferentExtConditions{true, false};
        Voucher autoOff = promotion(2, Voucher::TieredBillDiscount, {tier(100000, 0, 10000)});
        autoOff.differentExtConditions = DifferentExtConditions{false, false};
        // Copied from the automatic one, so the flag is the same and the lower bound of 500 000
        // against a bill of 200 000 is the sole reason to skip it.
        Voucher notHolding = autoOn;
        notHolding.id = 3;
        notHolding.conditions = {tier(500000, 0, 10000)};

        CreateOrderState s = billOf(200000, {});
        s.combineVoucherApply = 1;
        s.listVoucherAuto = {autoOn, autoOff, notHolding};
        addVoucherType100(s);
        QCOMPARE(s.listVoucher.size(), qsizetype(1));
        QCOMPARE(s.listVoucher.first().id, qint64(1));

        // Already applied: replaced in place, selected or not.
        Voucher other = promotion(9, Voucher::SimpleVoucher, {tier(0, 0, 500)});
        // Keeps id 1, by which it is matched to the applied copy. The value 123 shows afterwards
        // which of the two copies is in the list.
        Voucher fresh = autoOn;
        fresh.voucherValue = 123;
        fresh.isSelected = false;
        s.listVoucher = {autoOn, other};
        s.listVoucherAuto = {fresh};
        addListVoucher(s);
        QCOMPARE(s.listVoucher.size(), qsizetype(2));
        QCOMPARE(s.listVoucher.first().id, qint64(9)); // ordered by the tiers' lower bounds
        QCOMPARE(s.listVoucher.last().voucherValue, 123.0);
    }

    // The three promotions that go have one reason each: not selected, no tiers at all, and a
    // lower bound of 500 000 above the 100 000 bill.
    void refreshDropsWhatNoLongerHolds()
    {
        Voucher unselected = promotion(1, Voucher::TieredBillDiscount, {tier(0, 0, 1000)}, false);
        Voucher holding = promotion(2, Voucher::SimpleVoucher, {tier(0, 0, 1000)});
        Voucher noTiers = promotion(3, Voucher::SimpleVoucher, {});
        Voucher above = promotion(4, Voucher::TieredBillDiscount, {tier(500000, 0, 1000)});
        CreateOrderState s = billOf(100000, {unselected, holding, noTiers, above});
        s.isReturn = true;
        addVoucherType100(s);
        QCOMPARE(s.listVoucher.size(), qsizetype(4)); // a return keeps them all
        s.isReturn = false;
        addVoucherType100(s);
        QCOMPARE(s.listVoucher.size(), qsizetype(1));
        QCOMPARE(s.listVoucher.first().id, qint64(2));
        s.listVoucher.first().isSelected = false;
        // The simple voucher survived the refresh above while selected; once unticked, this call
        // removes it.
        updateType300(s);
        QVERIFY(s.listVoucher.isEmpty());
    }

    // The same state must go through all three calls, because the warning compares the new
    // discount with the one remembered from the previous call. The return value is the discount
    // that was lost, or nothing.
    void warningWhenTheDiscountStops()
    {
        CreateOrderState s = stateAt(0);
        s.listVoucher = {promotion(1, Voucher::TieredBillDiscount, {tier(200000, 0, 25000)})};
        cartOf(s, 250000);
        QCOMPARE(updateMutipleItemOrder(s), std::nullopt);
        QCOMPARE(s.orderModel.discountAmountVoucher, std::optional<double>(25000));
        QCOMPARE(s.orderModel.totalAmount, 225000.0);
        QCOMPARE(s.amountVoucher100Old, 25000.0);

        cartOf(s, 150000);
        // 150 000 is under the tier's 200 000, so the promotion is dropped and its former 25 000
        // is reported.
        QCOMPARE(updateMutipleItemOrder(s), std::optional<double>(25000));
        QVERIFY(s.listVoucher.isEmpty());
        QCOMPARE(s.orderModel.discountAmountVoucher, std::optional<double>(0));
        QCOMPARE(s.orderModel.totalAmount, 150000.0);
        QCOMPARE(updateMutipleItemOrder(s), std::nullopt); // once only
    }

    // What is left after the return decides whether a bill tier holds: 300 000 - 50 000 = 250 000
    // meets the 200 000 bound, 300 000 - 150 000 = 150 000 doesn't. While it holds, money gives
    // back 0 and 10 % gives back its share of the returned goods, 5 000. Once it stops, the whole
    // discount comes back.
    void returnMode_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("returning");
        QTest::addColumn<double>("expected");
        // Saved bill: amount 300 000, nothing returned before; the percent promotion recorded 30 000.
        QTest::newRow("money tier still holds") << 100 << qint64(20000) << 0 << 50000.0 << 0.0;
        QTest::newRow("money tier stops holding") << 100 << qint64(20000) << 0 << 150000.0 << 20000.0;
        QTest::newRow("percent tier still holds") << 100 << qint64(0) << 10 << 50000.0 << 5000.0;
        QTest::newRow("percent tier stops holding") << 100 << qint64(0) << 10 << 150000.0 << 30000.0;
        QTest::newRow("percent voucher gives back") << 300 << qint64(0) << 10 << 50000.0 << 5000.0;
        QTest::newRow("money voucher gives nothing back") << 300 << qint64(20000) << 0 << 150000.0 << 0.0;
    }
    void returnMode()
    {
        QFETCH(int, type);
        QFETCH(qint64, value);
        QFETCH(int, percent);
        QFETCH(double, returning);
        QFETCH(double, expected);
        // A simple voucher's tier is tested against the goods being returned.
        const Voucher p = promotion(7, type, {tier(type == 300 ? 0 : 200000, 0, value, percent)});
        CreateOrderState s = billOf(returning, {p});
        s.isReturn = true;
        s.amountOld = 300000;
        s.amountRemain = 300000;
        OrderModelMB old;
        Voucher recorded = p;
        // The percent promotion gives back this recorded amount when its tier stops holding. The
        // money rows carry it too but expect 20 000, which shows that their amount comes from the
        // tier.
        recorded.voucherValue = 30000;
        old.vouchers = {recorded};
        s.orderModelOld = old;
        QCOMPARE(amountVoucher(s), expected);
    }

    // Same figures as the row where the percent tier stops holding, but without a saved amount to
    // give back the result is 0, both with no old bill and with an old bill that lists no
    // promotions.
    void returnModeBillWithoutTheRecord()
    {
        CreateOrderState s = billOf(150000, {promotion(7, Voucher::TieredBillDiscount, {tier(200000, 0, 0, 10)})});
        s.isReturn = true;
        s.amountOld = 300000;
        s.amountRemain = 300000;
        QCOMPARE(amountVoucher(s), 0.0);
        s.orderModelOld = OrderModelMB();
        QCOMPARE(amountVoucher(s), 0.0);
    }

    // A return is not capped by the goods being returned, and its pre-tax amount may go negative.
    void returnModeIsNotCapped()
    {
        CreateOrderState s = billOf(10000, {promotion(7, Voucher::TieredBillDiscount, {tier(200000, 0, 20000)})});
        s.isReturn = true;
        s.amountOld = 300000;
        s.amountRemain = 300000;
        // `amountVoucher` reads the 10 000 given to `billOf`, while the totals chain starts from
        // the cart, so the two have to agree.
        cartOf(s, 10000);
        s.amountRemain = 200000; // returning 10 000 leaves 190 000: the tier stops holding
        QCOMPARE(amountVoucher(s), 20000.0);
        (void)updateMutipleItemOrder(s);
        // 10 000 of returned goods less the 20 000 discount taken back is -10 000, and neither
        // total is raised to zero.
        QCOMPARE(s.orderModel.totalPreTax, -10000.0);
        QCOMPARE(s.orderModel.totalAmount, -10000.0);
    }

    // Counts whole sets: 7 / 3 gives 2 sets and so 2 gifts, while 2.9 doesn't fill one. A
    // `buyQuantity` of 0 would divide by zero, so it yields no gifts, as NaN does.
    void giftUnits_data()
    {
        QTest::addColumn<int>("buy");
        QTest::addColumn<int>("get");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("expected");
        QTest::newRow("buy 3 get 1 of 7") << 3 << 1 << 7.0 << 2.0;
        QTest::newRow("buy 3 get 1 of 2.9") << 3 << 1 << 2.9 << 0.0;
        QTest::newRow("buy 0") << 0 << 1 << 7.0 << 0.0;
        QTest::newRow("buy 2 get 1 of 5") << 2 << 1 << 5.0 << 2.0;
        QTest::newRow("NaN") << 2 << 1 << kNaN << 0.0;
    }
    void giftUnits()
    {
        QFETCH(int, buy);
        QFETCH(int, get);
        QFETCH(double, quantity);
        QFETCH(double, expected);
        Conditions c;
        c.buyQuantity = buy;
        c.getQuantity = get;
        QCOMPARE(getFixQuantity(c, quantity), expected);
        QCOMPARE(getFixQuantity(std::nullopt, quantity), 0.0);
    }

    // Not fixed: returning 2 leaves 3, which still earn 1 gift, so 2 - 1 = 1 comes back. Fixed:
    // the gifts stay or go together. Returning 3 leaves 2, enough for the promotion, so none comes
    // back; returning 4 leaves 1, so both do.
    void giftUnitsBack_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<double>("returning");
        QTest::addColumn<double>("expected");
        // Buy 2 get 1; 5 bought and 2 gifts still on the bill.
        QTest::newRow("not fixed, returning 2") << false << 2.0 << 1.0;
        QTest::newRow("not fixed, returning 0") << false << 0.0 << 0.0;
        QTest::newRow("not fixed, returning all") << false << 5.0 << 2.0;
        QTest::newRow("fixed, returning 4") << true << 4.0 << 2.0;
        QTest::newRow("fixed, returning 3") << true << 3.0 << 0.0;
    }
    void giftUnitsBack()
    {
        QFETCH(bool, fixed);
        QFETCH(double, returning);
        QFETCH(double, expected);
        Conditions c;
        c.buyQuantity = 2;
        c.getQuantity = 1;
        c.isFixedQuantity = fixed;
        QCOMPARE(getFixQuantityReturn(c, returning, 5, 2), expected);
    }

    void giftLineAmounts()
    {
        const StoreScales scales = stateAt(2).scales;
        // One line is edited in place through the pointer, so the order of the steps below
        // matters.
        const auto gift = goods(3, 10000.555);
        gift->isPromotion = true;
        gift->conditions = tier(0, 0, 0, 100);
        QCOMPARE(setAmountProductVoucher(scales, *gift), 0.0);
        gift->conditions = tier(0, 0, 0, 50);
        QCOMPARE(setAmountProductVoucher(scales, *gift), 15000.83);
        gift->conditions = std::nullopt;
        // A gift without conditions costs its full price. 3 × 10 000.555 is 30 001.665, and
        // rounding happens after the multiplication: a unit price rounded up first would give 30
        // 001.68.
        QCOMPARE(setAmountProductVoucher(scales, *gift), 30001.66);
        gift->isPromotion = false;
        QCOMPARE(setAmountProductVoucher(scales, *gift), 30001.66);
        // Returns what is left to pay, not the discount, and 50 000 off 30 000 stops at 0.
        QCOMPARE(totalDiscountAmountVoucher(scales, tier(0, 0, 50000), 30000), 0.0);
    }

    // The reduction lowers the line whichever sign it is stored with: 90 000 - 900 = 89 100 in
    // both rows, without the VAT. When reductions aren't kept per line, the field is ignored and
    // the VAT is added: 90 000 + 9 000.
    void lineTotalSigns_data()
    {
        QTest::addColumn<bool>("perLine");
        QTest::addColumn<double>("totalDiscount");
        QTest::addColumn<double>("expected");
        QTest::newRow("negative reduction") << true << -900.0 << 89100.0;
        QTest::newRow("reduction kept as a magnitude") << true << 900.0 << 89100.0;
        QTest::newRow("no per-line reduction: with VAT") << false << -900.0 << 99000.0;
    }
    void lineTotalSigns()
    {
        QFETCH(bool, perLine);
        QFETCH(double, totalDiscount);
        QFETCH(double, expected);
        const auto line = goods(1, 90000, 10);
        line->vatAmount = 9000;
        line->totalDiscount = totalDiscount;
        QCOMPARE(setTotalAmount(stateAt(0).scales, *line, perLine), expected);
    }

    // The new quantity is compared with the 4 already notified, not with the line's 5: going down
    // to 4 takes nothing back, going down to 3 does. The first argument switches the check off
    // altogether.
    void kitchenReduction()
    {
        const auto line = goods(5, 1000);
        line->notifiedQuantity = 4;
        QVERIFY(isCheckMinus(true, *line, 3));
        QVERIFY(!isCheckMinus(false, *line, 3));
        QVERIFY(!isCheckMinus(true, *line, 4));
        QVERIFY(!isCheckMinus(true, *line, 6));
    }
};

// Runs on a core application without a display. The moc include after it is needed because the
// `Q_OBJECT` class is defined in this source file.
QTEST_GUILESS_MAIN(TestVoucherArithmetic)
#include "tst_voucherarithmetic.moc"
