// Return mode of the create-order screen: the gifts that come back with the goods, the
// bill-amount gift judged on what is left of the bill, the promotions taken back and the guards.
#include "assets.h"
#include "billfixture.h"
#include "createorder/utils/returnutils.h"
#include "createorder/utils/voucherutils.h"
#include "platform/tr/tr.h"

#include <QTest>

using namespace qorv;
using namespace qorv::billtest;

namespace {
// Builds a tier that earns `get` gift units per `buy` units bought. With `fixed` set, the gift
// does not grow with the quantity: the rows of giftsComeBack expect one gift for 4 units and still
// one for 2.
Conditions buyGet(int buy, int get, bool fixed = false)
{
    Conditions c;
    c.buyQuantity = buy;
    c.getQuantity = get;
    c.isFixedQuantity = fixed;
    return c;
}

// The money side of a return: amountRemain is what earlier returns left, so returning(600000,
// 50000) starts from 550000. amountSum is not set here, so a test whose result depends on the
// amount given back now must set it itself.
CreateOrderState returning(double amountOld, double returnedAmount = 0)
{
    CreateOrderState s = stateAt(0);
    s.isReturn = true;
    s.amountOld = amountOld;
    s.returnedAmount = returnedAmount;
    s.amountRemain = amountOld - returnedAmount;
    return s;
}

/// A loaded bill line: `bought` units that may be given back, none given back yet.
CreateOrderState::Line loaded(const CreateOrderState &s, double bought, double price)
{
    CreateOrderState::Line l = goods(bought, price);
    updateProdReturn(s, *l);
    return l;
}

// Builds a gift line that is not yet loaded for a return: its quantity is still the number of
// gifts received. Pass std::nullopt as `tier` when the bought line carries the conditions, and
// leave voucherId at 0 when no promotion has to be matched.
CreateOrderState::Line gift(double quantity, double price, std::optional<Conditions> tier, qint64 voucherId = 0)
{
    CreateOrderState::Line g = goods(quantity, price);
    g->feature = OrderProductMB::PromotionLine;
    g->conditions = std::move(tier);
    if (voucherId)
        g->voucherId = voucherId;
    return g;
}

/// A bill-amount gift line (kind 102) of one unit under `tier`, loaded for a return.
CreateOrderState::Line billGift(const CreateOrderState &s, const Conditions &tier)
{
    // After updateProdReturn the unit sits in returnQuantity and quantity is 0, so a quantity of 1
    // later on can only come from the code under test.
    CreateOrderState::Line g = gift(1, 30000, tier);
    g->isPromotion = true;
    updateProdReturn(s, *g);
    return g;
}
} // namespace

// The tests follow the order of the screen: lines are loaded first, which moves the bought units
// into returnQuantity and zeroes quantity, then quantity is set to the units given back now, and
// only then are gifts, promotions or refusals worked out. Setting quantity before loading would
// make it the bought amount instead.
class TestReturnLogic : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // guards() compares translated texts, so the translations have to be in place before any test
    // runs.
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }

    // In return mode quantity means "given back now" and returnQuantity is its ceiling. Loading
    // turns 4 bought into a ceiling of 4 and a quantity of 0, and updateProdVoucherReturn does the
    // same for the 2 gifts under the line.
    void loadingStartsAtZero()
    {
        CreateOrderState s = returning(100000);
        CreateOrderState::Line l = goods(4, 25000);
        l->voucherProducts = {gift(2, 25000, buyGet(2, 1))};
        updateProdReturn(s, *l);
        updateProdVoucherReturn(s, *l);
        QCOMPARE(l->returnQuantity.value_or(-1), 4.0);
        QCOMPARE(l->quantity, 0.0);
        QCOMPARE(l->totalPreTax, 0.0);
        QCOMPARE(l->voucherProducts.first()->returnQuantity.value_or(-1), 2.0);
        QCOMPARE(l->voucherProducts.first()->quantity, 0.0);
        QCOMPARE(l->voucherProducts.first()->amount, 0.0);

        // Outside return mode a line is left as it is.
        CreateOrderState selling = stateAt(0);
        CreateOrderState::Line other = goods(3, 1000);
        updateProdReturn(selling, *other);
        QCOMPARE(other->quantity, 3.0);
        // The fallback of -1 tells an empty returnQuantity from a stored one: the line is expected
        // to hold 0, not nothing.
        QCOMPARE(other->returnQuantity.value_or(-1), 0.0);
    }

    // For the plain tier, expected = gifts - floor((bought - back) / 2). With 3 back, 1 unit
    // stays, floor(1 / 2) = 0 gifts are earned and both come back.
    void giftsComeBack_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<double>("bought");
        QTest::addColumn<double>("gifts");
        QTest::addColumn<double>("back");
        QTest::addColumn<double>("expected");
        // Buy 2 get 1: 4 bought earned 2 gifts.
        QTest::newRow("1 back keeps 3: one gift still earned") << false << 4.0 << 2.0 << 1.0 << 1.0;
        QTest::newRow("2 back keeps 2: one gift still earned") << false << 4.0 << 2.0 << 2.0 << 1.0;
        QTest::newRow("3 back keeps 1: no gift earned") << false << 4.0 << 2.0 << 3.0 << 2.0;
        QTest::newRow("all back") << false << 4.0 << 2.0 << 4.0 << 2.0;
        QTest::newRow("nothing back") << false << 4.0 << 2.0 << 0.0 << 0.0;
        // A fixed-quantity tier: one gift as long as 2 stay bought.
        QTest::newRow("fixed, 1 back") << true << 4.0 << 1.0 << 1.0 << 0.0;
        // The boundary row: exactly 2 units stay, which still meets the tier, so the gift is kept.
        // One more unit back loses it.
        QTest::newRow("fixed, 2 back") << true << 4.0 << 1.0 << 2.0 << 0.0;
        QTest::newRow("fixed, 3 back") << true << 4.0 << 1.0 << 3.0 << 1.0;
        QTest::newRow("fixed, 4 back") << true << 4.0 << 1.0 << 4.0 << 1.0;
    }
    void giftsComeBack()
    {
        QFETCH(bool, fixed);
        QFETCH(double, bought);
        QFETCH(double, gifts);
        QFETCH(double, back);
        QFETCH(double, expected);
        CreateOrderState s = returning(100000);
        CreateOrderState::Line l = loaded(s, bought, 25000);
        l->voucherProducts = {gift(gifts, 25000, buyGet(2, 1, fixed))};
        // The gift is attached after the line was loaded, so it needs its own loading step to get
        // a returnQuantity before the update below can share anything out.
        updateProdVoucherReturn(s, *l);
        l->quantity = back;
        ReturnFloors floors;
        updateVoucherProdReturn(s, *l, &floors);
        const OrderProductMB &g = *l->voucherProducts.first();
        QCOMPARE(g.quantity, expected);
        // The floors are keyed by the address of the gift, so the lookup must use the very object
        // in voucherProducts. The fallback of -1 makes a missing entry fail even in the row that
        // expects 0.
        QCOMPARE(floors.value(&g, -1), expected);
        // The gift given back is priced at its own price.
        QCOMPARE(g.amount, expected * 25000);
    }

    void twoGiftsShareWhatComesBack()
    {
        // Two gifts of one line, 1 and 2 returnable, 2 gift units no longer earned.
        CreateOrderState s = returning(300000);
        CreateOrderState::Line l = loaded(s, 6, 25000);
        // Here the tier sits on the bought line and the gifts carry none, so both draw on one
        // shared count: 6 bought earned 3 gifts.
        l->conditions = buyGet(2, 1);
        l->voucherProducts = {gift(1, 10000, std::nullopt), gift(2, 20000, std::nullopt)};
        updateProdVoucherReturn(s, *l);
        l->quantity = 4; // 2 stay: 1 of 3 gifts still earned
        updateVoucherProdReturn(s, *l);
        // 3 gifts less the 1 still earned leaves 2 to come back. The first gift gives its only
        // unit and the second gives the remaining 1 of its 2, priced at 20000.
        QCOMPARE(l->voucherProducts.at(0)->quantity, 1.0);
        QCOMPARE(l->voucherProducts.at(1)->quantity, 1.0);
        QCOMPARE(l->voucherProducts.at(1)->amount, 20000.0);
        QCOMPARE(l->voucherProducts.at(1)->discountAmount, 0.0);

        // Outside return mode nothing moves.
        CreateOrderState selling = stateAt(0);
        // 7 is more than this gift could ever give back, so any recalculation would change it.
        // Only the state differs from the call above.
        l->voucherProducts.at(0)->quantity = 7;
        updateVoucherProdReturn(selling, *l);
        QCOMPARE(l->voucherProducts.at(0)->quantity, 7.0);
    }

    void billGiftJudgedOnWhatStays_data()
    {
        QTest::addColumn<double>("returnedBefore");
        QTest::addColumn<double>("backNow");
        QTest::addColumn<double>("expected");
        // Tier from 500,000 on a bill of 600,000.
        QTest::newRow("150,000 back: the gift comes back") << 0.0 << 150000.0 << 1.0;
        // 600000 - 100000 leaves exactly 500000, and a tier counts as met at its own lower limit.
        // The row before leaves 450000 and loses the gift.
        QTest::newRow("100,000 back: the gift stays") << 0.0 << 100000.0 << 0.0;
        // 50,000 was returned earlier: 100,000 now leaves 450,000.
        QTest::newRow("after an earlier return, 100,000 back") << 50000.0 << 100000.0 << 1.0;
        QTest::newRow("after an earlier return, 50,000 back") << 50000.0 << 50000.0 << 0.0;
    }
    void billGiftJudgedOnWhatStays()
    {
        QFETCH(double, returnedBefore);
        QFETCH(double, backNow);
        QFETCH(double, expected);
        CreateOrderState s = returning(600000, returnedBefore);
        CreateOrderState::Line g = billGift(s, tier(500000, 0, 0));
        s.listProductOrder = {loaded(s, 6, 100000), g};
        // The quantity may be a fraction (150000 / 100000 = 1.5); it keeps the line in step with
        // amountSum, which is set by hand below.
        s.listProductOrder.first()->quantity = backNow / 100000;
        s.amountSum = backNow;
        Voucher p = promotion(9, Voucher::GiftForBillAmount, {tier(500000, 0, 0)});
        s.listVoucher = {p};
        // Sets the gift's quantity from what stays of the bill. It has to run before
        // getVoucherReturns, whose answer for this promotion is expected to follow the gift.
        updateReturnQuantityProdType102(s);
        QCOMPARE(g->quantity, expected);
        QCOMPARE(g->totalAmountMax, expected * 30000);
        if (expected > 0)
            QCOMPARE(g->amount, 30000.0);
        // The promotion goes back with the gift, and only then.
        const QList<Voucher> back = getVoucherReturns(s);
        QCOMPARE(back.size(), expected > 0 ? 1 : 0);
    }

    // What stays is 300000 - backNow: 150000 misses the tier from 200000, 250000 still meets it. A
    // money discount is taken back only when its tier is missed, while a percent discount is also
    // listed when its tier holds, unless withoutPercent is set.
    void promotionsTakenBack_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("backNow");
        QTest::addColumn<bool>("withoutPercent");
        QTest::addColumn<bool>("taken");
        // Tier from 200,000 on a bill of 300,000.
        QTest::newRow("money tier falls out") << qint64(20000) << 0 << 150000.0 << false << true;
        QTest::newRow("money tier still holds") << qint64(20000) << 0 << 50000.0 << false << false;
        QTest::newRow("percent tier still holds: shown") << qint64(0) << 10 << 50000.0 << false << true;
        QTest::newRow("percent tier still holds: not sent") << qint64(0) << 10 << 50000.0 << true << false;
        // withoutPercent leaves out only percent discounts whose tier still holds; one that falls
        // out is listed either way.
        QTest::newRow("percent tier falls out: sent") << qint64(0) << 10 << 150000.0 << true << true;
        QTest::newRow("nothing given back") << qint64(20000) << 0 << 0.0 << false << false;
    }
    void promotionsTakenBack()
    {
        QFETCH(qint64, value);
        QFETCH(int, percent);
        QFETCH(double, backNow);
        QFETCH(bool, withoutPercent);
        QFETCH(bool, taken);
        CreateOrderState s = returning(300000);
        s.listProductOrder = {loaded(s, 3, 100000)};
        s.listProductOrder.first()->quantity = backNow / 100000;
        s.amountSum = backNow;
        s.listVoucher = {promotion(7, Voucher::TieredBillDiscount, {tier(200000, 0, value, percent)})};
        const QList<Voucher> back = getVoucherReturns(s, withoutPercent);
        QCOMPARE(back.size(), taken ? 1 : 0);
    }

    void buyGetPromotionGoesBackWithAllItsGifts()
    {
        CreateOrderState s = returning(100000);
        CreateOrderState::Line l = loaded(s, 4, 25000);
        // The voucherId of 11 ties the gift to the promotion with id 11 below.
        l->voucherProducts = {gift(2, 25000, buyGet(2, 1), 11)};
        updateProdVoucherReturn(s, *l);
        // The state shares the line with `l`, so later changes to l->quantity are seen by
        // getVoucherReturns without storing the line again.
        s.listProductOrder = {l};
        s.listVoucher = {promotion(11, Voucher::BuyGoodsGetGoods, {buyGet(2, 1)}),
            promotion(12, Voucher::SimpleVoucher, {tier(0, 0, 0, 5)})};
        // 2 units stay and still earn 1 gift, so only 1 of the 2 gifts comes back and promotion 11
        // is not listed.
        l->quantity = 2;
        updateVoucherProdReturn(s, *l);
        QList<Voucher> back = getVoucherReturns(s);
        QCOMPARE(back.size(), 1); // the cashier's percent voucher only
        QCOMPARE(back.first().id, qint64(12));
        // 1 unit stays and earns nothing, so both gifts come back and promotion 11 joins the list.
        // The gifts must be updated again first, as they still hold the result for 2 units.
        l->quantity = 3;
        updateVoucherProdReturn(s, *l);
        back = getVoucherReturns(s);
        QCOMPARE(back.size(), 2);
        QCOMPARE(back.at(0).id, qint64(11));
        QCOMPARE(back.at(1).id, qint64(12));
        // The request never carries the cashier's voucher.
        QCOMPARE(getVoucherReturns(s, true).size(), 1);
    }

    void guards_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing given back") << 0 << QStringLiteral("bills_listProductCannotEmpty")
                                            << QStringLiteral("Vui lòng chọn ít nhất một sản phẩm để trả hàng");
        QTest::newRow("a product on two lines") << 1 << QStringLiteral("bills_productHasToppingCanNotReturn")
                                                << QStringLiteral("Sản phẩm có topping không được phép trả hàng");
        QTest::newRow("two tiered discounts fall out")
            << 2 << QStringLiteral("bills_cannotReturnProduct") << QStringLiteral("Không thể trả hàng");
        QTest::newRow("the other line of a product on two lines") << 3 << QString() << QString();
        QTest::newRow("one tiered discount and a money voucher") << 4 << QString() << QString();
        QTest::newRow("only a gift given back") << 5 << QString() << QString();
    }
    // All lines start with nothing given back, which is shape 0; each other shape changes just
    // what its guard looks at. The lines add up to the 300000 of the bill: 100000 + 50000 +
    // 150000.
    void guards()
    {
        QFETCH(int, shape);
        QFETCH(QString, key);
        QFETCH(QString, text);
        CreateOrderState s = returning(300000);
        CreateOrderState::Line a = loaded(s, 2, 50000);
        CreateOrderState::Line b = loaded(s, 1, 50000);
        b->productProductUnitId = a->productProductUnitId; // the same product with other toppings
        CreateOrderState::Line c = loaded(s, 3, 50000);
        s.listProductOrder = {a, b, c};
        switch (shape) {
        // `b` shares its product unit with `a`, so giving it back is refused. Shape 3 gives back
        // `c` while that pair stays at 0, and is allowed.
        case 1: b->quantity = 1; break;
        case 2:
            // 150000 stays, below both 200000 and 250000, so two tiered discounts fall out at once
            // and the return is refused. Shape 4 has the same amounts but only one tiered
            // discount, and passes.
            c->quantity = 3;
            s.amountSum = 150000;
            s.listVoucher = {promotion(7, Voucher::TieredBillDiscount, {tier(200000, 0, 10000)}),
                promotion(8, Voucher::TieredBillDiscount, {tier(250000, 0, 0, 5)})};
            break;
        case 3: c->quantity = 1; break;
        case 4:
            c->quantity = 3;
            s.amountSum = 150000;
            s.listVoucher = {promotion(7, Voucher::TieredBillDiscount, {tier(200000, 0, 10000)}),
                promotion(8, Voucher::SimpleVoucher, {tier(0, 0, 20000)})};
            break;
        case 5: {
            CreateOrderState::Line g = gift(1, 10000, buyGet(2, 1));
            // This gift skips the loading step, so its quantity stays 1 and counts as given back.
            // That alone makes the return non-empty, though every bought line is at 0.
            g->returnQuantity = 1.0;
            c->voucherProducts = {g};
            break;
        }
        default: break;
        }
        // An empty key means the return may go on; otherwise it is the translation key of the
        // reason.
        const QString refusal = returnRefusal(s);
        QCOMPARE(refusal, key);
        if (!key.isEmpty())
            QCOMPARE(tr_(refusal), text);
        QCOMPARE(isListProductEmpty(s), shape == 0);
        QCOMPARE(isListMainProductInvalid(s), shape == 1);
    }

    // expected = max(0, recorded - 10 % of returnedBefore). 30000 - 5000 gives 25000; 30000 -
    // 40000 would be -10000 and is held at 0.
    void percentTierNoLongerHoldingIsNeverNegative_data()
    {
        QTest::addColumn<double>("recorded");
        QTest::addColumn<double>("returnedBefore");
        QTest::addColumn<double>("expected");
        // 10 % from 200,000 on a bill of 300,000; 150,000 back now.
        QTest::newRow("first return takes the whole record") << 30000.0 << 0.0 << 30000.0;
        QTest::newRow("after an earlier return") << 30000.0 << 50000.0 << 25000.0;
        QTest::newRow("earlier returns took more than the record") << 30000.0 << 400000.0 << 0.0;
        QTest::newRow("a record of nothing") << 0.0 << 50000.0 << 0.0;
    }
    void percentTierNoLongerHoldingIsNeverNegative()
    {
        QFETCH(double, recorded);
        QFETCH(double, returnedBefore);
        QFETCH(double, expected);
        const Voucher p = promotion(7, Voucher::TieredBillDiscount, {tier(200000, 0, 0, 10)});
        CreateOrderState s = returning(300000, returnedBefore);
        // The cap keeps amountRemain at 200000 or more, where 400000 returned would make it
        // -100000. In each row less than 200000 stays after the 150000 given back now, so the tier
        // is missed.
        s.amountRemain = 300000 - std::min(returnedBefore, 100000.0);
        s.amountSum = 150000;
        s.listVoucher = {p};
        OrderModelMB old;
        Voucher r = p;
        // The discount recorded on the old bill lives in its own copy of the promotion, with the
        // same id 7, separate from the entry in listVoucher.
        r.voucherValue = recorded;
        old.vouchers = {r};
        s.orderModelOld = old;
        QCOMPARE(amountVoucher(s), expected);
    }
};

QTEST_GUILESS_MAIN(TestReturnLogic)
#include "tst_returnlogic.moc"
