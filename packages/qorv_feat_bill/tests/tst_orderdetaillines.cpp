// The bill detail's line preparation: the discount, VAT and total shown for each line at the
// store's scale, gas lines keeping their own VAT, offline lines keeping what they were stored with,
// gift lines marked, the voucher line's name and the lines listed.
#include "orderview/detail/orderdetaillines.h"

#include <QTest>

using namespace qorv;

namespace {
// Builds a goods line of quantity 1, so the unit price and the amount are the same number. The
// total and the product code are left unset; a test that depends on them fills them in afterwards.
ProductBE line(double amount, double displayAmount, int vatRate, double displayDiscount, double vatAmount = 0)
{
    ProductBE l;
    l.productProductUnitId = 21;
    l.productName = QStringLiteral("Cà phê sữa đá");
    l.quantity = 1;
    l.unitPrice = amount;
    l.amount = amount;
    l.displayAmount = displayAmount;
    l.vatRate = vatRate;
    l.displayTotalDiscount = displayDiscount;
    l.vatAmount = vatAmount;
    l.feature = ProductBE::Goods;
    return l;
}
} // namespace

// Qt Test pairs a slot with its "_data" twin by name and runs it once per row, so renaming one
// without the other breaks the pairing.
class TestOrderDetailLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Values in a row are streamed in the order the columns are added, and QFETCH then reads them
    // by name and exact type. A new column therefore needs a value at the same place in each row.
    void figuresShown_data()
    {
        QTest::addColumn<bool>("isGas");
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("displayAmount");
        QTest::addColumn<int>("vatRate");
        QTest::addColumn<double>("displayDiscount");
        QTest::addColumn<double>("ownVat");
        QTest::addColumn<double>("vatAmount");
        QTest::addColumn<double>("totalAmount");

        // VAT on the amount, the total on the display amount with its own VAT, less the discount.
        QTest::newRow("the worked line") << false << 0 << 100000.0 << 120000.0 << 10 << 20000.0 << 0.0 << 10000.0
                                         << 112000.0;
        // A rate of -1 clears the VAT the line came with: 777 becomes 0, and the total is just
        // 120,000 - 20,000.
        QTest::newRow("no VAT rate") << false << 0 << 100000.0 << 120000.0 << -1 << 20000.0 << 777.0 << 0.0 << 100000.0;
        QTest::newRow("rate 0") << false << 0 << 50000.0 << 50000.0 << 0 << 0.0 << 0.0 << 0.0 << 50000.0;
        // 8 % of 12,345 is 987.6, shown as 988; the total is 12,345 + 988 = 13,333.
        QTest::newRow("scale 0 rounds half away from zero")
            << false << 0 << 12345.0 << 12345.0 << 8 << 0.0 << 0.0 << 988.0 << 13333.0;
        // 8 % of 12,345.67 is 987.6536, shown as 987.65.
        QTest::newRow("scale 2 cuts") << false << 2 << 12345.67 << 12345.67 << 8 << 0.0 << 0.0 << 987.65 << 13333.32;
        // Gas: the line's own VAT, at the store's scale, is the VAT shown and the VAT added.
        QTest::newRow("gas keeps its VAT")
            << true << 0 << 200000.0 << 200000.0 << 10 << 5000.0 << 18181.5 << 18182.0 << 213182.0;
        // This row tells cutting from rounding: 18,181.818 gives 18,181.81, where rounding would
        // give 18,181.82.
        QTest::newRow("gas at scale 2") << true << 2 << 200000.0 << 200000.0 << 10 << 0.0 << 18181.818 << 18181.81
                                        << 218181.81;
    }
    void figuresShown()
    {
        QFETCH(bool, isGas);
        QFETCH(int, scale);
        QFETCH(double, amount);
        QFETCH(double, displayAmount);
        QFETCH(int, vatRate);
        QFETCH(double, displayDiscount);
        QFETCH(double, ownVat);
        QFETCH(double, vatAmount);
        QFETCH(double, totalAmount);
        QList<ProductBE> lines{line(amount, displayAmount, vatRate, displayDiscount, ownVat)};
        DetailLineRules rules;
        rules.scales.roundScaleAmount = scale;
        rules.isGas = isGas;

        updateDetailLines(lines, rules);

        QCOMPARE(lines.first().totalDiscount, displayDiscount);
        QCOMPARE(lines.first().vatAmount, vatAmount);
        QCOMPARE(lines.first().totalAmount, totalAmount);
        // The amount must survive the update, since the next pass computes the VAT from it again.
        QCOMPARE(lines.first().amount, amount);
        // Preparing again changes nothing (a reload, a reprint after a reload).
        const ProductBE once = lines.first();
        // For gas the second pass starts from the VAT the first one stored, 18,182 instead of
        // 18,181.5, so a figure already at the store's scale has to come out unchanged.
        updateDetailLines(lines, rules);
        QCOMPARE(lines.first().vatAmount, once.vatAmount);
        QCOMPARE(lines.first().totalAmount, once.totalAmount);
    }

    void offlineLinesKeepTheirStoredFigures_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("isGas");
        QTest::addColumn<double>("vatAmount");
        QTest::addColumn<double>("totalAmount");
        QTest::addColumn<double>("totalDiscount");
        // Stored: amount 58,000, discount 5,000, VAT 4,240 at 8 %, total 57,240; no display amounts.
        QTest::newRow("offline") << true << false << 4240.0 << 57240.0 << 5000.0;
        QTest::newRow("offline, gas") << true << true << 4240.0 << 57240.0 << 5000.0;
        // A back-end line with display amounts of 0 follows the rule: VAT alone.
        QTest::newRow("online") << false << false << 4640.0 << 0.0 << 0.0;
    }
    void offlineLinesKeepTheirStoredFigures()
    {
        QFETCH(bool, offline);
        QFETCH(bool, isGas);
        QFETCH(double, vatAmount);
        QFETCH(double, totalAmount);
        QFETCH(double, totalDiscount);
        ProductBE stored = line(58000, 0, 8, 0, 4240);
        // The offline rows expect this 5,000 back as totalDiscount, although the display discount
        // is 0.
        stored.discountAmount = 5000;
        stored.totalAmount = 57240;
        QList<ProductBE> lines{stored};
        DetailLineRules rules;
        rules.isGas = isGas;
        rules.isOfflineBill = offline;

        updateDetailLines(lines, rules);

        QCOMPARE(lines.first().amount, 58000.0);
        QCOMPARE(lines.first().vatAmount, vatAmount);
        QCOMPARE(lines.first().totalAmount, totalAmount);
        QCOMPARE(lines.first().totalDiscount, totalDiscount);
    }

    // Being offline is not enough to keep stored figures; the display amount decides. With 120,000
    // present the usual rule applies: 120,000 + 12,000 VAT - 20,000 = 112,000.
    void anOfflineLineWithDisplayAmountsIsRecomputed()
    {
        QList<ProductBE> lines{line(100000, 120000, 10, 20000)};
        DetailLineRules rules;
        rules.isOfflineBill = true;
        updateDetailLines(lines, rules);
        QCOMPARE(lines.first().totalAmount, 112000.0);
    }

    void giftLinesAreMarkedAsPromotions()
    {
        ProductBE withGifts = line(100000, 100000, 0, 0);
        VoucherProductMB gift;
        gift.productName = QStringLiteral("Bánh flan");
        withGifts.voucherProducts = QList<VoucherProductMB>{gift, gift};
        ProductBE nullGifts = line(1000, 1000, 0, 0);
        // An absent gift list must stay absent; the last check fails if marking gifts creates an
        // empty list here.
        nullGifts.voucherProducts = std::nullopt;
        QList<ProductBE> lines{withGifts, nullGifts};
        updateDetailLines(lines, {});
        QCOMPARE(lines.first().voucherProducts->size(), 2);
        QVERIFY(lines.first().voucherProducts->at(0).isPromotion);
        QVERIFY(lines.first().voucherProducts->at(1).isPromotion);
        QVERIFY(!lines.last().voucherProducts);
    }

    void theVoucherLinesName_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("name");
        // A code that merely begins with "SP" does not count as the voucher line, so the name
        // stays empty.
        QTest::newRow("none") << QStringList{QStringLiteral("CF01"), QStringLiteral("SPCK")} << QString();
        QTest::newRow("the first SP1") << QStringList{QStringLiteral("CF01"), QStringLiteral("SP1"),
            QStringLiteral("SP1")} << QStringLiteral("line 1");
        QTest::newRow("no lines") << QStringList{} << QString();
    }
    void theVoucherLinesName()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, name);
        QList<ProductBE> lines;
        for (qsizetype i = 0; i < codes.size(); ++i) {
            ProductBE l = line(0, 0, 0, 0);
            l.productCode = codes.at(i);
            l.productName = QStringLiteral("line %1").arg(i);
            lines.append(l);
        }
        QCOMPARE(detailDiscountName(lines), name);
    }

    void carriersAndNotesAreNotListed()
    {
        QList<ProductBE> lines;
        // Features 3 and 4 are dropped, while the repeated 1 and the final 0 stay in their
        // original order.
        for (const int feature : {1, 2, 3, 4, 1, 0}) {
            ProductBE l = line(0, 0, 0, 0);
            l.feature = feature;
            lines.append(l);
        }
        QList<int> shown;
        for (const ProductBE &l : shownDetailLines(lines))
            shown.append(l.feature);
        QCOMPARE(shown, (QList<int>{1, 2, 1, 0}));
        QCOMPARE(lines.size(), 6); // the bill keeps them
    }
};

// Runs on a QCoreApplication, without a GUI. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestOrderDetailLines)
#include "tst_orderdetaillines.moc"
