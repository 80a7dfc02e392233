// The gift picking of a gift promotion: which candidates a promotion offers and with which tier,
// the gift limits (fixed, buy X get Y, a tier that no longer holds), the quantities checked
// against them with their message, the pricing of a gift line, the stock guard of a tap, and what
// the choice changes: the chosen lines at once, the bill only when the result is applied, nothing
// at all when the sheet is cancelled.

#include "voucher/selectproduct.h"

#include "assets.h"
#include "platform/uibus/uibus.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "componentfixture.h"
#include "uibusreader.h"

using namespace qorv;
using namespace qorv::comptest;
using namespace qorv::test;
using Line = SelectProduct::Line;

namespace {
constexpr qint64 kVoucher = 7;

Conditions tier(int getQuantity, std::optional<bool> fixed, QList<qint64> units = {11, 12})
{
    Conditions c;
    c.idVoucher = kVoucher;
    c.getQuantity = getQuantity;
    c.isFixedQuantity = fixed;
    c.getProductProductUnitId = std::move(units);
    return c;
}

Conditions buyGet(int buy, int get, double primary, QList<qint64> units = {11, 12})
{
    Conditions c = tier(get, false, std::move(units));
    c.buyQuantity = buy;
    c.primaryQuantity = primary;
    return c;
}

Line candidate(qint64 unit, const QString &name, double price, QList<Conditions> tiers, qint64 idOld = 0)
{
    auto l = std::make_shared<OrderProductMB>();
    l->productProductUnitId = unit;
    l->id = unit * 10;
    l->productName = name;
    l->salePrice = price;
    l->unit = QStringLiteral("cái");
    l->isPromotion = true;
    l->feature = OrderProductMB::PromotionLine;
    l->idOld = idOld;
    l->listCondition = std::move(tiers);
    return l;
}

Voucher promotion(int type = Voucher::GiftForBillAmount, qint64 id = kVoucher)
{
    Voucher v;
    v.id = id;
    v.type = type;
    v.name = QStringLiteral("Tặng bánh");
    return v;
}

/// Two gifts, "Bánh flan" (unit 11) at 15,000 and "Sữa chua" (unit 12) at 12,000, under `t`.
QList<Line> twoGifts(const Conditions &t)
{
    return {
        candidate(11, QStringLiteral("Bánh flan"), 15000, {t}), candidate(12, QStringLiteral("Sữa chua"), 12000, {t})};
}

SellingSettings settingsOf(bool allowOverStock = true, std::optional<int> amountScale = 0)
{
    SellingSettings s;
    s.scales.roundScaleAmount = amountScale;
    s.scales.roundScaleQuantity = 0;
    s.allowOverStock = allowOverStock;
    return s;
}

QString maxMessage(const QString &name)
{
    return QStringLiteral("Sản phẩm '%1' vượt quá số lượng tặng cho phép!").arg(name);
}
} // namespace

class TestGiftPicking : public QObject
{
    Q_OBJECT

    std::unique_ptr<SelectProduct> picking;
    std::unique_ptr<QAbstractItemModelTester> tester;

    /// A picking of `candidates` for a bill of `amount`, the promotion's rows made.
    SelectProduct &pick(QList<Line> candidates, QList<Line> selected = {}, double amount = 200000,
        SellingSettings settings = settingsOf())
    {
        picking = std::make_unique<SelectProduct>();
        tester = std::make_unique<QAbstractItemModelTester>(
            picking.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        picking->setSettings(std::move(settings));
        picking->setAmount(amount);
        picking->setCandidates(std::move(candidates));
        picking->setSelected(std::move(selected));
        picking->begin(promotion());
        return *picking;
    }
    [[nodiscard]] const OrderProductMB &row(int i) const { return *picking->offered().at(i); }
    [[nodiscard]] bool canPlus(int i) const
    {
        return picking->data(picking->index(i), SelectProduct::CanPlusRole).toBool();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }
    void init() { UiBus::instance().reset(); }
    void cleanup()
    {
        tester.reset();
        picking.reset();
        UiBus::instance().reset();
    }

    // GIVEN a fixed quantity of 2 over two products, WHEN the first is tapped it takes 1; 3 typed
    // into it is refused with the message and it keeps 1; the second tapped takes 1; raising
    // either so that the sum passes 2 is refused.
    void fixedLimitOverTwoProducts()
    {
        SelectProduct &p = pick(twoGifts(tier(2, true)));
        QCOMPARE(p.count(), 2);
        QCOMPARE(p.limit(), 2.0);
        QVERIFY(canPlus(0));

        p.selectProd(0);
        QVERIFY(row(0).isSelected);
        QCOMPARE(row(0).quantity, 1.0);
        QCOMPARE(p.quantityField(0)->text(), QStringLiteral("1"));
        QCOMPARE(countShown(QStringLiteral("snackbar")), 0);

        QVERIFY(!p.quantityFunc(0, QStringLiteral("3")));
        QCOMPARE(row(0).quantity, 1.0);
        QVERIFY(row(0).isSelected);
        QCOMPARE(lastShown(QStringLiteral("snackbar"))->text, maxMessage(QStringLiteral("Bánh flan")));

        p.selectProd(1);
        QVERIFY(row(1).isSelected);
        QCOMPARE(row(1).quantity, 1.0);
        QCOMPARE(p.chosenQuantity(), 2.0);
        QCOMPARE(p.limitCaption(), QStringLiteral("Đã chọn 2/2"));
        QVERIFY(!canPlus(0));
        QVERIFY(!canPlus(1));

        QVERIFY(!p.quantityFunc(1, QStringLiteral("2")));
        QCOMPARE(lastShown(QStringLiteral("snackbar"))->text, maxMessage(QStringLiteral("Sữa chua")));
        QVERIFY(!p.quantityFunc(0, QStringLiteral("2")));
        QCOMPARE(row(0).quantity, 1.0);
        QCOMPARE(row(1).quantity, 1.0);

        // Lowering one frees room for the other.
        QVERIFY(p.quantityFunc(1, QStringLiteral("0")));
        QVERIFY(!row(1).isSelected);
        QVERIFY(p.quantityFunc(0, QStringLiteral("2")));
        QCOMPARE(row(0).quantity, 2.0);
    }

    // The quantity box: its text is heard as the cashier types it. A refused quantity puts the
    // line's own back into it; an accepted one stays; 0 unchooses the line; text that is no
    // number yet changes nothing.
    void quantityBox()
    {
        SelectProduct &p = pick(twoGifts(tier(2, true)));
        p.selectProd(0);
        p.quantityField(0)->setText(QStringLiteral("3"));
        QCOMPARE(p.quantityField(0)->text(), QStringLiteral("1"));
        QCOMPARE(row(0).quantity, 1.0);
        QCOMPARE(lastShown(QStringLiteral("snackbar"))->text, maxMessage(QStringLiteral("Bánh flan")));
        p.quantityField(0)->setText(QStringLiteral("2"));
        QCOMPARE(p.quantityField(0)->text(), QStringLiteral("2"));
        QCOMPARE(row(0).quantity, 2.0);
        QCOMPARE(row(0).amount, 30000.0);
        p.quantityField(0)->setText(QStringLiteral("-"));
        QCOMPARE(row(0).quantity, 2.0);
        p.quantityField(0)->setText(QString());
        QCOMPARE(row(0).quantity, 2.0);
        QVERIFY(row(0).isSelected);
        p.quantityField(0)->setText(QStringLiteral("0"));
        QCOMPARE(row(0).quantity, 0.0);
        QVERIFY(!row(0).isSelected);
        QCOMPARE(p.chosenQuantity(), 0.0);
    }

    // The stock check of a typed quantity: over the tracked stock the box shows the stock, which
    // is then checked against the limit.
    void quantityBoxOverStock()
    {
        QList<Line> gifts = twoGifts(tier(5, true));
        gifts[0]->inventoryTracking = true;
        gifts[0]->inventoryCount = 3;
        SelectProduct &p = pick(gifts, {}, 200000, settingsOf(false));
        p.selectProd(0);
        p.quantityField(0)->setText(QStringLiteral("4"));
        QCOMPARE(lastShown(QStringLiteral("snackbar"))->text,
            QStringLiteral("Sản phẩm Bánh flan xuất quá số lượng tồn (3 cái)"));
        QCOMPARE(p.quantityField(0)->text(), QStringLiteral("3"));
        QCOMPARE(row(0).quantity, 3.0);
    }

    void giftLimit_data()
    {
        QTest::addColumn<Conditions>("t");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("limit");
        QTest::newRow("fixed 2") << tier(2, true) << 200000.0 << 2.0;
        QTest::newRow("fixed 3 whatever is bought") << [] {
            Conditions c = buyGet(2, 3, 1);
            c.isFixedQuantity = true;
            return c;
        }() << 200000.0 << 3.0;
        QTest::newRow("buy 3 get 1 of 7") << buyGet(3, 1, 7) << 200000.0 << 2.0;
        QTest::newRow("buy 3 get 1 of 2") << buyGet(3, 1, 2) << 200000.0 << 0.0;
        QTest::newRow("buy 2 get 1 of 5") << buyGet(2, 1, 5) << 200000.0 << 2.0;
        QTest::newRow("buy 3 get 2 of 6") << buyGet(3, 2, 6) << 200000.0 << 4.0;
        QTest::newRow("fixed absent reads as not fixed") << [] {
            Conditions c = buyGet(3, 1, 7);
            c.isFixedQuantity = std::nullopt;
            return c;
        }() << 200000.0 << 2.0;
        QTest::newRow("no buy quantity") << buyGet(0, 1, 7) << 200000.0 << 0.0;
        QTest::newRow("no primary quantity") << buyGet(3, 1, 0) << 200000.0 << 0.0;
        QTest::newRow("below the tier's minimum") << [] {
            Conditions c = tier(2, true);
            c.minValue = 300000;
            return c;
        }() << 200000.0 << 0.0;
        QTest::newRow("above the tier's maximum") << [] {
            Conditions c = tier(2, true);
            c.maxValue = 100000;
            return c;
        }() << 200000.0 << 0.0;
        QTest::newRow("another promotion's tier") << [] {
            Conditions c = tier(2, true);
            c.idVoucher = kVoucher + 1;
            return c;
        }() << 200000.0 << 0.0;
    }
    void giftLimit()
    {
        QFETCH(Conditions, t);
        QFETCH(double, amount);
        QFETCH(double, limit);
        const Line line = candidate(11, QStringLiteral("Bánh flan"), 15000, {t});
        QCOMPARE(SelectProduct::giftLimit(*line, kVoucher, amount), limit);
    }

    // GIVEN buy 3 get 1 with 7 bought, two gifts may be chosen over both products; with 2 bought
    // none can be chosen, and a tap says nothing.
    void buyThreeGetOne()
    {
        SelectProduct &p = pick(twoGifts(buyGet(3, 1, 7)));
        QCOMPARE(p.limit(), 2.0);
        p.selectProd(0);
        p.selectProd(1);
        QVERIFY(row(0).isSelected);
        QVERIFY(row(1).isSelected);
        QVERIFY(!p.quantityFunc(0, QStringLiteral("2")));

        UiBus::instance().reset();
        SelectProduct &none = pick(twoGifts(buyGet(3, 1, 2)));
        QCOMPARE(none.count(), 2);
        QCOMPARE(none.limit(), 0.0);
        QVERIFY(!canPlus(0));
        none.selectProd(0);
        none.selectProd(1);
        QVERIFY(!row(0).isSelected);
        QVERIFY(!row(1).isSelected);
        QCOMPARE(row(0).quantity, 0.0);
        QCOMPARE(countShown(QStringLiteral("snackbar")), 0);
    }

    // A tap the limit refuses leaves the row as it was (no quantity of 1 left on an unchosen row
    // to count against the others).
    void refusedTapLeavesRowUnchanged()
    {
        SelectProduct &p = pick(twoGifts(tier(1, true)));
        p.selectProd(0);
        p.selectProd(1);
        QVERIFY(!row(1).isSelected);
        QCOMPARE(row(1).quantity, 0.0);
        QCOMPARE(lastShown(QStringLiteral("snackbar"))->text, maxMessage(QStringLiteral("Sữa chua")));
        // Row 0 may still go back to 1 after being lowered to 0.
        QVERIFY(p.quantityFunc(0, QStringLiteral("0")));
        p.selectProd(1);
        QVERIFY(row(1).isSelected);
    }

    // GIVEN a store that forbids selling over the stock, a tracked product with none left cannot
    // be tapped (the stock message shows); with over-stock selling allowed it can.
    void stockGuard_data()
    {
        QTest::addColumn<bool>("allowOverStock");
        QTest::addColumn<bool>("tracked");
        QTest::addColumn<double>("stock");
        QTest::addColumn<bool>("selected");
        QTest::newRow("forbidden, none left") << false << true << 0.0 << false;
        QTest::newRow("forbidden, below none") << false << true << -2.0 << false;
        QTest::newRow("forbidden, some left") << false << true << 3.0 << true;
        QTest::newRow("forbidden, untracked") << false << false << 0.0 << true;
        QTest::newRow("allowed, none left") << true << true << 0.0 << true;
    }
    void stockGuard()
    {
        QFETCH(bool, allowOverStock);
        QFETCH(bool, tracked);
        QFETCH(double, stock);
        QFETCH(bool, selected);
        QList<Line> gifts = twoGifts(tier(2, true));
        gifts[0]->inventoryTracking = tracked;
        gifts[0]->inventoryCount = stock;
        SelectProduct &p = pick(gifts, {}, 200000, settingsOf(allowOverStock));
        p.selectProd(0);
        QCOMPARE(row(0).isSelected, selected);
        if (selected) {
            QCOMPARE(countShown(QStringLiteral("snackbar")), 0);
        } else {
            QCOMPARE(lastShown(QStringLiteral("snackbar"))->text,
                QStringLiteral("Sản phẩm Bánh flan xuất quá số lượng tồn (%1 cái)").arg(stock));
        }
    }

    void updateDiscountProd_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<int>("percent");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("preTax");
        QTest::newRow("10 % of 2 × 15,000") << 15000.0 << 2.0 << 10 << qint64(0) << 0 << 30000.0 << 3000.0 << 27000.0;
        QTest::newRow("quantity 0 prices one")
            << 15000.0 << 0.0 << 10 << qint64(0) << 0 << 15000.0 << 1500.0 << 13500.0;
        QTest::newRow("100 %") << 12000.0 << 3.0 << 100 << qint64(0) << 0 << 36000.0 << 36000.0 << 0.0;
        QTest::newRow("money value wins over percent")
            << 15000.0 << 1.0 << 10 << qint64(5000) << 0 << 15000.0 << 5000.0 << 10000.0;
        QTest::newRow("value above the amount")
            << 15000.0 << 1.0 << 0 << qint64(20000) << 0 << 15000.0 << 20000.0 << 0.0;
        QTest::newRow("15 % rounded to whole money")
            << 9999.0 << 1.0 << 15 << qint64(0) << 0 << 9999.0 << 1499.85 << 8499.0;
        QTest::newRow("15 % at two decimals") << 9999.0 << 1.0 << 15 << qint64(0) << 2 << 9999.0 << 1499.85 << 8499.15;
        QTest::newRow("no discount") << 12000.0 << 1.0 << 0 << qint64(0) << 0 << 12000.0 << 0.0 << 12000.0;
    }
    void updateDiscountProd()
    {
        QFETCH(double, price);
        QFETCH(double, quantity);
        QFETCH(int, percent);
        QFETCH(qint64, value);
        QFETCH(int, scale);
        QFETCH(double, amount);
        QFETCH(double, discount);
        QFETCH(double, preTax);
        Conditions t = tier(1, true);
        t.discountPercent = percent;
        t.discountValue = value;
        OrderProductMB line = *candidate(11, QStringLiteral("Bánh flan"), price, {t});
        line.quantity = quantity;
        line.conditions = t;
        StoreScales scales;
        scales.roundScaleAmount = scale;
        SelectProduct::updateDiscountProd(scales, line);
        QCOMPARE(line.amount, amount);
        QCOMPARE(line.discountAmount, discount);
        QCOMPARE(line.totalPreTax, preTax);
        QCOMPARE(line.discountPercent, std::optional<int>(percent));
        QCOMPARE(line.quantity, quantity); // pricing leaves the quantity
    }

    // A line without a tier is priced at its full amount.
    void updateDiscountProdWithoutTier()
    {
        OrderProductMB line = *candidate(11, QStringLiteral("Bánh flan"), 15000, {});
        line.quantity = 2;
        SelectProduct::updateDiscountProd(StoreScales{}, line);
        QCOMPARE(line.amount, 30000.0);
        QCOMPARE(line.discountAmount, 0.0);
        QCOMPARE(line.totalPreTax, 30000.0);
    }

    // GIVEN a gift already chosen for "Sữa chua", the rows take over its id, quantity, choice and
    // amounts; "Bánh flan" starts unchosen at 0, priced for one with the tier's 10 %. The
    // candidates themselves are not touched.
    void offeredRowsTakeOverTheChosen()
    {
        Conditions t = tier(3, true);
        t.discountPercent = 10;
        QList<Line> gifts = twoGifts(t);
        gifts[0]->quantity = 0;
        auto chosen = std::make_shared<OrderProductMB>(*gifts[1]);
        chosen->id = 99;
        chosen->idAddPromotion = 5;
        chosen->quantity = 2;
        chosen->isSelected = true;
        chosen->amount = 24000;
        chosen->totalPreTax = 21600;
        chosen->discountAmount = 2400;
        SelectProduct &p = pick(gifts, {chosen});
        QCOMPARE(p.count(), 2);
        QCOMPARE(row(0).quantity, 0.0);
        QVERIFY(!row(0).isSelected);
        QCOMPARE(row(0).amount, 15000.0);
        QCOMPARE(row(0).totalPreTax, 13500.0);
        QCOMPARE(row(0).id, std::optional<qint64>(110));
        QVERIFY(row(0).conditions);
        QCOMPARE(row(0).conditions->getQuantity, 3);
        QCOMPARE(row(1).quantity, 2.0);
        QVERIFY(row(1).isSelected);
        QCOMPARE(row(1).id, std::optional<qint64>(99));
        QCOMPARE(row(1).idAddPromotion, std::optional<qint64>(5));
        QCOMPARE(row(1).totalPreTax, 21600.0);
        QCOMPARE(row(1).discountAmount, 2400.0);
        QCOMPARE(p.chosenQuantity(), 2.0);
        QCOMPARE(p.limitCaption(), QStringLiteral("Đã chọn 2/3"));
        QVERIFY(&row(0) != gifts[0].get()); // the rows are copies
        QCOMPARE(gifts[1]->quantity, 1.0);
        QVERIFY(!gifts[1]->isSelected);
    }

    // Which lines a promotion names and with which tier: a product tier by the line's identity
    // (its idOld on a gift copy), a group tier by its group, only tiers of this promotion that
    // hold for the amount, one entry per identity.
    void listPromotionMulti()
    {
        Conditions byUnit = tier(1, true, {11, 501});
        Conditions byGroup = tier(2, true, {});
        byGroup.getProductGroupId = {4};
        Conditions tooHigh = tier(5, true, {13});
        tooHigh.minValue = 500000;
        Conditions other = tier(1, true, {14});
        other.idVoucher = kVoucher + 1;
        const QList<Conditions> tiers{byUnit, byGroup, tooHigh, other};
        QList<Line> lines{candidate(11, QStringLiteral("A"), 1000, tiers),
            candidate(900, QStringLiteral("B copy"), 1000, tiers, 501), candidate(12, QStringLiteral("C"), 1000, tiers),
            candidate(13, QStringLiteral("D"), 1000, tiers), candidate(14, QStringLiteral("E"), 1000, tiers),
            candidate(11, QStringLiteral("A again"), 1000, tiers)};
        lines[2]->groupId = 4;
        const QList<Line> named = SelectProduct::listPromotionMulti(lines, promotion(), 200000);
        QCOMPARE(named.size(), 3);
        QCOMPARE(named[0]->productName, QStringLiteral("A again")); // replaced the first A
        QCOMPARE(named[0]->conditions->getQuantity, 1);
        QCOMPARE(named[1]->productName, QStringLiteral("B copy"));
        QCOMPARE(named[2]->productName, QStringLiteral("C"));
        QCOMPARE(named[2]->conditions->getQuantity, 2);
        QVERIFY(!lines[0]->conditions); // the given lines keep theirs
        QCOMPARE(SelectProduct::listPromotionMulti(lines, promotion(), 600000).size(), 4);
    }

    // GIVEN a gift of this promotion chosen before (a copy on the bill, idOld 501) and a gift of
    // another promotion, WHEN the cashier deselects the first and cancels, THEN nothing changed:
    // the chosen lines are the same and the bill would lose nothing.
    void cancelChangesNothing()
    {
        QList<Line> gifts{candidate(900, QStringLiteral("Bánh flan"), 15000, {tier(2, true, {501})}, 501)};
        auto chosen = std::make_shared<OrderProductMB>(*gifts[0]);
        chosen->quantity = 1;
        chosen->isSelected = true;
        auto otherPromotion = candidate(31, QStringLiteral("Trà đào"), 20000, {});
        SelectProduct &p = pick(gifts, {chosen, otherPromotion});
        QVERIFY(row(0).isSelected);
        QSignalSpy closing(&p, &SelectProduct::closeRequested);
        QVERIFY(p.quantityFunc(0, QStringLiteral("0")));
        p.cancel();
        QCOMPARE(closing.size(), 1);
        QVERIFY(!closing.first().first().isValid());
        QCOMPARE(p.listProductSelected(), (QList<Line>{chosen, otherPromotion}));
        QVERIFY(p.pendingBillRemovals().isEmpty());
        QList<Line> bill{candidate(1, QStringLiteral("Cà phê"), 30000, {}), chosen};
        QCOMPARE(p.apply(bill), 0);
        QCOMPARE(bill.size(), 2);
    }

    // WHEN the same deselection is saved, THEN the chosen lines lose it at once while the other
    // promotion's gift stays; the bill keeps its gift copy until the result is applied, which
    // drops it (and only it) once.
    void saveThenApplyDropsTheUnselected()
    {
        QList<Line> gifts{candidate(900, QStringLiteral("Bánh flan"), 15000, {tier(2, true, {501, 12})}, 501),
            candidate(12, QStringLiteral("Sữa chua"), 12000, {tier(2, true, {501, 12})})};
        auto chosen = std::make_shared<OrderProductMB>(*gifts[0]);
        chosen->quantity = 1;
        chosen->isSelected = true;
        auto otherPromotion = candidate(31, QStringLiteral("Trà đào"), 20000, {});
        SelectProduct &p = pick(gifts, {chosen, otherPromotion});
        QVERIFY(p.quantityFunc(0, QStringLiteral("0")));
        p.selectProd(1);
        QSignalSpy closing(&p, &SelectProduct::closeRequested);
        QSignalSpy selectedChanged(&p, &SelectProduct::listProductSelectedChanged);
        p.passListSelected();
        QCOMPARE(closing.size(), 1);
        QCOMPARE(closing.first().first().toInt(), 1);
        QCOMPARE(selectedChanged.size(), 1);
        QCOMPARE(p.listProductSelected().size(), 2);
        QCOMPARE(p.listProductSelected()[0], otherPromotion);
        const OrderProductMB &taken = *p.listProductSelected()[1];
        QCOMPARE(taken.productName, QStringLiteral("Sữa chua"));
        QCOMPARE(taken.quantity, 1.0);
        QCOMPARE(taken.conditions->idVoucher, std::optional<qint64>(kVoucher));
        QCOMPARE(p.pendingBillRemovals(), (QList<qint64>{501}));

        auto billCopy = std::make_shared<OrderProductMB>(*chosen);
        auto otherCopy = candidate(902, QStringLiteral("Bánh mì"), 10000, {}, 777);
        QList<Line> bill{candidate(1, QStringLiteral("Cà phê"), 30000, {}), billCopy, otherCopy};
        QCOMPARE(bill.size(), 3); // saved, not applied: the bill has its gift copy still
        QCOMPARE(p.apply(bill), 1);
        QCOMPARE(bill.size(), 2);
        QCOMPARE(bill[1], otherCopy);
        QVERIFY(p.pendingBillRemovals().isEmpty());
        QCOMPARE(p.apply(bill), 0);
    }

    // A gift deselected in one opening and chosen again in the next stays on the bill.
    void chosenAgainKeepsTheBillCopy()
    {
        QList<Line> gifts{candidate(900, QStringLiteral("Bánh flan"), 15000, {tier(2, true, {501})}, 501)};
        auto chosen = std::make_shared<OrderProductMB>(*gifts[0]);
        chosen->isSelected = true;
        SelectProduct &p = pick(gifts, {chosen});
        QVERIFY(p.quantityFunc(0, QStringLiteral("0")));
        p.passListSelected();
        QCOMPARE(p.pendingBillRemovals(), (QList<qint64>{501}));
        QVERIFY(p.listProductSelected().isEmpty());
        p.begin(promotion());
        p.selectProd(0);
        p.passListSelected();
        QVERIFY(p.pendingBillRemovals().isEmpty());
        QCOMPARE(p.listProductSelected().size(), 1);
        QList<Line> bill{chosen};
        QCOMPARE(p.apply(bill), 0);
    }

    // The voucher page's argument gives the amount, the candidates and the gifts chosen so far.
    void takesTheVoucherArgument()
    {
        VoucherArgument argument;
        argument.amount = 200000;
        argument.listProductPromotion = twoGifts(tier(2, true));
        auto chosen = std::make_shared<OrderProductMB>(*argument.listProductPromotion[1]);
        chosen->quantity = 2;
        chosen->isSelected = true;
        argument.listProductSelected = {chosen};
        SelectProduct p;
        p.setSettings(settingsOf());
        p.setArgument(argument);
        QCOMPARE(p.listProductSelected(), argument.listProductSelected);
        p.begin(promotion());
        QCOMPARE(p.count(), 2);
        QCOMPARE(p.limit(), 2.0);
        QCOMPARE(p.chosenQuantity(), 2.0);
        // A tier the bill's amount does not reach offers nothing.
        Conditions high = tier(2, true);
        high.minValue = 300000;
        argument.listProductPromotion = twoGifts(high);
        p.setArgument(argument);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("names none of the 2 gift candidates")));
        p.begin(promotion());
        QCOMPARE(p.count(), 0);
        QCOMPARE(p.limit(), 0.0);
    }

    // Saving with nothing chosen gives an empty choice.
    void saveNothing()
    {
        SelectProduct &p = pick(twoGifts(tier(2, true)));
        QSignalSpy closing(&p, &SelectProduct::closeRequested);
        p.passListSelected();
        QCOMPARE(closing.first().first().toInt(), 0);
        QVERIFY(p.listProductSelected().isEmpty());
    }

    // The opener: the sheet "PickProductPromotionPage" titled with the key, the gift picking as its
    // controller, a second-display sheet; saving gives whether a gift is chosen, cancelling
    // nothing.
    void selectProductOpensTheSheet_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<std::optional<bool>>("result");
        QTest::newRow("save a gift") << true << true << std::optional<bool>(true);
        QTest::newRow("save none") << true << false << std::optional<bool>(false);
        QTest::newRow("cancel") << false << true << std::optional<bool>();
    }
    void selectProductOpensTheSheet()
    {
        QFETCH(bool, save);
        QFETCH(bool, choose);
        QFETCH(std::optional<bool>, result);
        SelectProduct &p = pick(twoGifts(tier(2, true)));
        auto opening = launch(p.selectProduct(promotion()));
        QCOMPARE(sheets(), QStringList{QStringLiteral("PickProductPromotionPage.qml")});
        const UiBus::Shown *sheet = lastShown(QStringLiteral("sheet"));
        QCOMPARE(sheet->text, QStringLiteral("order_selectPromotion"));
        const QVariantList open = UiBus::instance().sheets();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first().toMap().value(QStringLiteral("controller")).value<QObject *>(), &p);
        QCOMPARE(
            open.first().toMap().value(QStringLiteral("properties")).toMap().value(QStringLiteral("isSecondDisplay")),
            QVariant(true));
        if (choose)
            p.selectProd(0);
        if (save)
            p.passListSelected();
        else
            p.cancel();
        QTRY_VERIFY(opening->done);
        QCOMPARE(opening->result, result);
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(p.listProductSelected().size(), save && choose ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestGiftPicking)
#include "tst_giftpicking.moc"
