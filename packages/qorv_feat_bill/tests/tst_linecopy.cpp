// The copy the selling logic makes of lines and bills, against the copy through JSON text, on lines
// of the café's seed menu as the cart builds them: toppings, line discounts, gift lines, a shared
// processing area, tiers, and the memory-only fields set.
#include "createorder/utils/createorderstate.h"
#include "createorder/utils/lineutils.h"
#include "platform/record/recordio.h"

#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include <limits>
#include <random>

using namespace qorv;

// Holds the copy made field by field, rec::copyOf, to the result of writing a record to JSON text
// and reading it back, rec::copyByJsonText. seedMenu reads the products, cafeLines turns them into
// cart lines with the real selling functions, and cafeBill puts those lines in a bill. compareLine
// and the test then compare both copies as text and look separately at the fields that the text
// does not show. These two assertions stop the build if either type is no longer copied by field,
// as the comparison would then say nothing about that way.
static_assert(rec::detail::copiesByField<OrderProductMB>);
static_assert(rec::detail::copiesByField<OrderModelMB>);

namespace {

QList<std::shared_ptr<OrderProductMB>> seedMenu()
{
    QFile file(QStringLiteral(":/backend/data/products.json"));
    // An empty list makes cafeLines return no lines, which the size check in the test catches.
    // Content that opens but does not parse ends the run instead.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString error;
    const auto products = rec::listFromJson<OrderProductMB>(QJsonDocument::fromJson(file.readAll()).array(), &error);
    if (!products)
        qFatal("the seed menu does not read: %s", qPrintable(error));
    QList<std::shared_ptr<OrderProductMB>> out;
    for (const auto &p : *products)
        out.append(std::make_shared<OrderProductMB>(p));
    return out;
}

/// The café's lines as the cart holds them: every product of the menu, a third with two
/// toppings, discounts by percent and by money, gifts, memory-only fields set.
QList<std::shared_ptr<OrderProductMB>> cafeLines(std::mt19937_64 &rng)
{
    const auto menu = seedMenu();
    QList<ProductToppingMB> toppings;
    QList<std::shared_ptr<OrderProductMB>> goods;
    for (const auto &p : menu)
        (p->isTopping ? void(toppings.append(p->mapToProductToppingMB())) : void(goods.append(p)));
    CreateOrderState s;
    s.typeInv = 2;
    s.scales.roundScaleAmount = 0;
    auto kitchen = std::make_shared<ProcessingAreaModel>();
    kitchen->id = 3;
    kitchen->name = QStringLiteral("Quầy pha chế");
    QList<std::shared_ptr<OrderProductMB>> lines;
    // Goes round the goods three times, so a product meets several mixes of the cases below, which
    // are picked by the remainder of i.
    for (int i = 0; i < 3 * int(goods.size()); ++i) {
        // Starts from the JSON copy and not from copyOf, so the input does not depend on the code
        // being compared, and changing a line leaves the menu as it was.
        auto l = std::make_shared<OrderProductMB>(rec::copyByJsonText(*goods[i % goods.size()]));
        l->quantity = double(1 + rng() % 4) + (i % 7 == 0 ? 0.5 : 0);
        l->unitPrice = l->salePrice;
        l->amount = l->quantity * l->salePrice;
        if (i % 4 == 0)
            l->discountPercent = int(5 + rng() % 10);
        else if (i % 4 == 1)
            l->discountAmount = 1000.0 * double(1 + rng() % 5);
        if (i % 3 == 0 && !toppings.isEmpty()) {
            for (int t = 0; t < 2; ++t) {
                ProductToppingMB top = toppings[(i + t) % toppings.size()];
                top.quantity = 1 + t;
                top.parentProductId = l->productId;
                l->toppings.append(top);
            }
            l->haveTopping = true;
        }
        // The order matters: the pre-tax amount needs the settled discount, the topping figures
        // need the pre-tax amount, and the cart totals come last.
        updateDiscountProd(s, *l);
        l->totalPreTax = l->amount - l->discountAmount;
        updateProductTopping(s, *l);
        updateVatTopping(s, *l);
        updateProductCreateOrder(s, *l);
        l->position = i;
        // The lines share this one object on purpose, so that a copy which kept the pointer would
        // be noticed in compareLine.
        l->processingArea = kitchen;
        if (i % 5 == 0) {
            auto gift = std::make_shared<OrderProductMB>(rec::copyByJsonText(*goods[(i + 1) % goods.size()]));
            gift->feature = OrderProductMB::PromotionLine;
            gift->isPromotion = true;
            gift->voucherId = 7;
            gift->minGiftQuantity = 1;
            l->voucherProducts.append(gift);
            Conditions tier;
            tier.minValue = 100000;
            tier.discountPercent = 3;
            l->conditions = tier;
            l->listCondition = QList<Conditions>{tier};
        }
        if (i % 6 == 0)
            l->returnQuantity.reset();
        // These get values other than their defaults, since otherwise a copy that wrongly carried
        // them over would look the same as one that dropped them.
        l->isKitchen = true;
        l->minGiftQuantity = 2;
        l->idProductOffline = 40 + i;
        l->isAddProduct = i % 9 == 0;
        lines.append(l);
    }
    return lines;
}

// Sums the lines into the bill and then fills the fields whose way through JSON is special: a time
// with milliseconds and an offset of 7 hours, a NaN, and values such as the voucher rate that the
// copy has to lose.
OrderModelMB cafeBill(const QList<std::shared_ptr<OrderProductMB>> &lines)
{
    OrderModelMB bill;
    bill.id = 9001;
    bill.products = lines;
    bill.comId = 101;
    bill.code2 = QStringLiteral("DH0001");
    bill.createTime = QDateTime(QDate(2024, 5, 17), QTime(9, 30, 15, 250), Qt::OffsetFromUTC, 7 * 3600);
    bill.billDate = QStringLiteral("2024-05-17 09:30:15");
    bill.areaName = QStringLiteral("Tầng 1");
    bill.deliveryType = 1;
    bill.typeInv = 2;
    for (const auto &l : lines) {
        bill.amount += l->amount;
        bill.totalAmount += l->totalAmount;
        bill.vatAmount += l->vatAmount;
        bill.quantity += l->quantity;
    }
    bill.discountVatAmount = std::numeric_limits<double>::quiet_NaN();
    bill.vatRateVoucher = 8;
    bill.discountAmountVoucher = 5000;
    bill.discountPercentOrder = 10;
    bill.isCalculateVat = false;
    bill.returnedAmount = 12000;
    return bill;
}

// Equal text is not enough, because fields that are not written do not show in it; those are
// compared one by one. The first three must be back at their defaults although cafeLines set them.
void compareLine(const OrderProductMB &line)
{
    const OrderProductMB slow = rec::copyByJsonText(line);
    const OrderProductMB fast = rec::copyOf(line);
    QCOMPARE(QString::fromUtf8(rec::toJsonText(fast)), QString::fromUtf8(rec::toJsonText(slow)));
    QCOMPARE(fast.isKitchen, false);
    QCOMPARE(fast.minGiftQuantity, 0.0);
    QCOMPARE(fast.idProductOffline, std::nullopt);
    QCOMPARE(fast.isAddProduct, slow.isAddProduct);
    QCOMPARE(fast.discountPercent, slow.discountPercent);
    QCOMPARE(fast.unitPrice, slow.unitPrice);
    // The gifts were given a minimum of 1, so this checks that the memory-only rule also reaches
    // lines nested in a line.
    for (qsizetype g = 0; g < fast.voucherProducts.size(); ++g)
        QCOMPARE(fast.voucherProducts[g]->minGiftQuantity, slow.voucherProducts[g]->minGiftQuantity);
    // A copy of its own: nothing shared with the line it came from.
    if (line.processingArea)
        QVERIFY(fast.processingArea != line.processingArea);
    for (qsizetype g = 0; g < fast.voucherProducts.size(); ++g)
        QVERIFY(fast.voucherProducts[g] != line.voucherProducts[g]);
}

} // namespace

class TestLineCopy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cafeLinesAndBill()
    {
        // A fixed seed gives the same lines on each run, so a failure can be repeated.
        std::mt19937_64 rng(101);
        const auto lines = cafeLines(rng);
        // Without this, a menu that failed to load would let the loop below pass over nothing.
        QVERIFY(lines.size() > 30);
        for (const auto &l : lines) {
            compareLine(*l);
            // A failed QCOMPARE returns only from compareLine, so the loop has to ask for the
            // failure itself; it then stops and names the product.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(l->productName));
        }
        OrderProductMB noPrice = *lines.first();
        noPrice.unitPrice.reset(); // the copy takes the sale price, as reading does
        compareLine(noPrice);
        QCOMPARE(rec::copyOf(noPrice).unitPrice, std::optional<double>(noPrice.salePrice));

        const OrderModelMB bill = cafeBill(lines);
        const OrderModelMB slow = rec::copyByJsonText(bill);
        const OrderModelMB fast = rec::copyOf(bill);
        QCOMPARE(QString::fromUtf8(rec::toJsonText(fast)), QString::fromUtf8(rec::toJsonText(slow)));
        QCOMPARE(fast.discountVatAmount, std::nullopt); // NaN is written null
        QCOMPARE(fast.vatRateVoucher, std::nullopt);
        QCOMPARE(fast.discountAmountVoucher, std::nullopt);
        QCOMPARE(fast.discountPercentOrder, std::nullopt);
        QCOMPARE(fast.isCalculateVat, true);
        QCOMPARE(fast.returnedAmount, 0.0);
        QCOMPARE(fast.createTime, slow.createTime);
        // QDateTime compares by the moment in time, so two equal values may still differ in how
        // they hold the zone.
        QCOMPARE(fast.createTime.timeSpec(), slow.createTime.timeSpec());
        QCOMPARE(fast.products.size(), bill.products.size());
        QVERIFY(fast.products.first() != bill.products.first());

        // A bill with a line missing (a null in its strict list) does not read back: both give T{}.
        OrderModelMB broken = bill;
        // The null goes into a copy of the bill, so the good one stays usable. Each way of copying
        // is compared with an empty bill, which shows that one missing line costs the whole record
        // and not just its place in the list.
        broken.products.append(nullptr);
        QCOMPARE(rec::toJsonText(rec::copyOf(broken)), rec::toJsonText(OrderModelMB{}));
        QCOMPARE(rec::toJsonText(rec::copyByJsonText(broken)), rec::toJsonText(OrderModelMB{}));
    }
};

QTEST_GUILESS_MAIN(TestLineCopy)
#include "tst_linecopy.moc"
