// The shared order views' rules and texts (VAT titles, topping text, VAT and tax-reduction rows,
// the kitchen chip, the promotion chips and gift lines), their QML door, the coupon and receipt
// outlines, and the order sheet with the sheets built on it (options, width on the desktop, what
// each closes with).
#include "assets.h"
#include "daterangepicker.h"
#include "ordercomponent.h"
#include "ordercomponentbridge.h"
#include "ordershapes.h"
#include "ordertexts.h"
#include "platform/record/recordio.h"
#include "platform/uibus/uibus.h"
#include "updatemoney.h"
#include "utils/appconfig.h"

#include "componentfixture.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace qorv;
using namespace qorv::comptest;

namespace {

// A displayQuantity left at 0 lets the text fall back to quantity, which is what most rows below
// rely on.
ProductToppingMB topping(const QString &name, double quantity, double displayQuantity = 0)
{
    ProductToppingMB t;
    t.productName = name;
    t.quantity = quantity;
    t.displayQuantity = displayQuantity;
    return t;
}

// Without a voucher the conditions stay unset as a whole, which is not the same as conditions with
// an empty idVoucher.
std::shared_ptr<OrderProductMB> gift(const QString &name, double quantity, std::optional<qint64> idVoucher)
{
    auto l = std::make_shared<OrderProductMB>();
    l->productName = name;
    l->quantity = quantity;
    if (idVoucher) {
        Conditions c;
        c.idVoucher = idVoucher;
        l->conditions = c;
    }
    return l;
}

// Turns lines into the maps that QML would hand over. Each pointer is dereferenced, so the list
// must not hold a null.
QVariantList maps(const QList<std::shared_ptr<OrderProductMB>> &lines)
{
    QVariantList out;
    for (const auto &l : lines)
        out << rec::toVariantMap(*l);
    return out;
}

} // namespace

// Most tests compare a C++ rule with a fixed result and then ask the QML bridge the same question
// with maps in place of records. The sheet tests open a sheet on the shared UiBus, close it with a
// value and read the finished task.
class TestOrderComponents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // When this fails, QtTest runs none of the tests.
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }
    // Runs after each test and after each data row. UiBus is a singleton, and several tests count
    // its open sheets or read the first one, so a sheet left open would upset the next test.
    // AppConfig is not reset here, which is why tests that depend on the window size set it
    // themselves.
    void cleanup()
    {
        UiBus::instance().reset();
        store.reset();
    }

    void vatTitles_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("shortTitle");
        QTest::addColumn<QString>("longTitle");
        QTest::newRow("0") << 0 << "0%"
                           << "Thuế suất 0%";
        QTest::newRow("5") << 5 << "5%"
                           << "Thuế suất 5%";
        QTest::newRow("8") << 8 << "8%"
                           << "Thuế suất 8%";
        QTest::newRow("10") << 10 << "10%"
                            << "Thuế suất 10%";
        // Negative rates are codes and not percentages: -1 and -2 have their own titles with no
        // number in them.
        QTest::newRow("not subject") << -1 << "KCT"
                                     << "Không chịu thuế";
        QTest::newRow("not calculated") << -2 << "KTT"
                                        << "Không tính thuế";
        // A rate outside the usual ones is not refused; its title is built from the number.
        QTest::newRow("a typed 7") << 7 << "7%"
                                   << "Thuế suất 7%";
        // The number is grouped by thousands with a comma, so 1500 reads 1,500%.
        QTest::newRow("grouped") << 1500 << "1,500%"
                                 << "Thuế suất 1,500%";
    }
    void vatTitles()
    {
        QFETCH(int, rate);
        QFETCH(QString, shortTitle);
        QFETCH(QString, longTitle);
        QCOMPARE(OrderTexts::vatShortTitle(rate), shortTitle);
        QCOMPARE(OrderTexts::vatLongTitle(rate), longTitle);
        // The bracket is the short title with a leading space, so it can be put straight after a
        // name: 10 gives " (10%)" and -1 gives " (KCT)".
        QCOMPARE(OrderTexts::vatBracket(rate), QStringLiteral(" (") + shortTitle + QLatin1Char(')'));
        // No rate at all gives an empty text, unlike rate 0, which gives " (0%)".
        QCOMPARE(OrderTexts::vatBracket(std::nullopt), QString());
    }

    void toppingText_data()
    {
        QTest::addColumn<QList<ProductToppingMB>>("toppings");
        QTest::addColumn<QString>("text");
        QTest::newRow("A twice, then B") << QList<ProductToppingMB>{topping("A", 2), topping("B", 1)} << "x2 A - x1 B";
        // With quantity 1 and displayQuantity 3 the text says x3, so a display quantity that is
        // set comes first.
        QTest::newRow("the shown quantity wins")
            << QList<ProductToppingMB>{topping("Trân châu", 1, 3)} << "x3 Trân châu";
        // A fraction keeps its decimals: 1.5 is not rounded to x2.
        QTest::newRow("a fraction") << QList<ProductToppingMB>{topping("Kem", 1.5)} << "x1.5 Kem";
        QTest::newRow("grouped") << QList<ProductToppingMB>{topping("Đá", 1200)} << "x1,200 Đá";
        QTest::newRow("none") << QList<ProductToppingMB>{} << "";
    }
    void toppingText()
    {
        QFETCH(QList<ProductToppingMB>, toppings);
        QFETCH(QString, text);
        QCOMPARE(OrderTexts::toppingText(toppings), text);
        // QML hands the toppings over as the maps of their keys.
        QVariantList list;
        for (const auto &t : toppings)
            list << rec::toVariantMap(t);
        // The maps must give the same text as the records, so the keys written by toVariantMap
        // have to be those the bridge reads.
        QCOMPARE(OrderComponentBridge::toppingText(list), text);
    }

    void textDivider()
    {
        const QString d = OrderComponentBridge::textDivider();
        // The length is fixed, and callers get one long line of dashes whatever the width of the
        // view.
        QCOMPARE(d.size(), 200);
        QVERIFY(d.startsWith(QStringLiteral(" - -")));
    }

    void vatRow_data()
    {
        QTest::addColumn<int>("invoiceType");
        QTest::addColumn<int>("rate");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("text");
        // Only invoice type 2 shows the row in this table; types 1 and 0 hide it even with the
        // same rate and amount.
        QTest::newRow("rate 10") << 2 << 10 << 10000.0 << true << "Thuế suất 10%"
                                 << "+ 10,000 ₫";
        QTest::newRow("a typed 7") << 2 << 7 << 7000.0 << true << "Thuế suất 7%"
                                   << "+ 7,000 ₫";
        // A zero amount does not hide the row: with type 2 it still reads "+ 0 ₫", so the invoice
        // type decides and not the money.
        QTest::newRow("not subject") << 2 << -1 << 0.0 << true << "Không chịu thuế"
                                     << "+ 0 ₫";
        QTest::newRow("one rate for the bill: hidden") << 1 << 10 << 10000.0 << false << ""
                                                       << "";
        QTest::newRow("no VAT: hidden") << 0 << 10 << 10000.0 << false << ""
                                        << "";
    }
    void vatRow()
    {
        QFETCH(int, invoiceType);
        QFETCH(int, rate);
        QFETCH(double, amount);
        QFETCH(bool, shown);
        QFETCH(QString, tag);
        QFETCH(QString, text);
        // A hidden row must have an empty tag and an empty text as well, since the whole struct is
        // compared.
        QCOMPARE(OrderTexts::vatRow(invoiceType, rate, amount), (OrderTexts::VatRow{shown, tag, text}));
        const QVariantMap row = OrderComponentBridge::vatRow(invoiceType, rate, amount);
        QCOMPARE(row.value(QStringLiteral("shown")).toBool(), shown);
        QCOMPARE(row.value(QStringLiteral("tag")).toString(), tag);
    }

    void taxReductionRow_data()
    {
        QTest::addColumn<double>("totalDiscount");
        QTest::addColumn<double>("displayTotalDiscount");
        QTest::addColumn<bool>("withToppings");
        QTest::addColumn<bool>("isDetail");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("amount");
        // The stored discount is negative. The text takes its size, rounds it to whole units and
        // puts the minus in front, so -1234.5 becomes "- 1,235 ₫" while -1234.4 in the next row
        // becomes "- 1,234 ₫".
        QTest::newRow("-1,234.5: whole units, half away")
            << -1234.5 << 0.0 << false << false << true << "Giảm trừ thuế (5%)"
            << "- 1,235 ₫";
        QTest::newRow("-1,234.4") << -1234.4 << 0.0 << false << false << true << "Giảm trừ thuế (5%)"
                                  << "- 1,234 ₫";
        // A line with toppings keeps the amount but drops the "(5%)" from the label.
        QTest::newRow("with toppings: no rate") << -2000.0 << 0.0 << true << false << true << "Giảm trừ thuế"
                                                << "- 2,000 ₫";
        QTest::newRow("none") << 0.0 << 0.0 << false << false << false << ""
                              << "";
        // Only displayTotalDiscount is set here, and it counts in the detail view alone: the same
        // -2000 is hidden in this row and shown in the next one.
        QTest::newRow("only shown, outside the detail: hidden") << 0.0 << -2000.0 << false << false << false << ""
                                                                << "";
        QTest::newRow("only shown, in the detail") << 0.0 << -2000.0 << false << true << true << "Giảm trừ thuế (5%)"
                                                   << "- 2,000 ₫";
        QTest::newRow("in the detail, none") << 0.0 << 0.0 << false << true << false << ""
                                             << "";
        // NaN must end as a hidden row and not as a text with a broken number.
        QTest::newRow("not a number: hidden")
            << std::numeric_limits<double>::quiet_NaN() << 0.0 << false << false << false << ""
            << "";
    }
    void taxReductionRow()
    {
        QFETCH(double, totalDiscount);
        QFETCH(double, displayTotalDiscount);
        QFETCH(bool, withToppings);
        QFETCH(bool, isDetail);
        QFETCH(bool, shown);
        QFETCH(QString, label);
        QFETCH(QString, amount);
        OrderProductMB line;
        line.totalDiscount = totalDiscount;
        line.displayTotalDiscount = displayTotalDiscount;
        // This rate is the 5 in the "(5%)" labels of the table.
        line.discountVatRate = 5;
        // The flag and the list are set together, so the record is consistent whichever of them
        // the rule looks at.
        if (withToppings) {
            line.haveTopping = true;
            line.toppings = {topping("A", 1)};
        }
        QCOMPARE(OrderTexts::taxReductionRow(line, isDetail), (OrderTexts::TaxReductionRow{shown, label, amount}));
        // The NaN row is checked on the record only and is not sent through the map.
        if (std::isfinite(totalDiscount)) {
            const QVariantMap row = OrderComponentBridge::taxReductionRow(rec::toVariantMap(line), isDetail);
            QCOMPARE(row.value(QStringLiteral("amount")).toString(), amount);
        }
    }

    void kitchenProgress_data()
    {
        QTest::addColumn<double>("processed");
        QTest::addColumn<double>("delivered");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("served");
        QTest::addColumn<QString>("text");
        QTest::newRow("processed 3") << 3.0 << 0.0 << true << false << "Đã chế biến";
        // Serving outranks processing: 3 processed and 1 served reads as served, although two are
        // still to be delivered.
        QTest::newRow("processed 3, served 1") << 3.0 << 1.0 << true << true << "Đã cung ứng";
        // A line can be served with nothing marked as processed, so the chip must not wait for the
        // first count.
        QTest::newRow("served without processing") << 0.0 << 2.0 << true << true << "Đã cung ứng";
        QTest::newRow("nothing yet") << 0.0 << 0.0 << false << false << "";
        // A count below zero is treated like none, so the chip stays hidden.
        QTest::newRow("a negative count") << 0.0 << -1.0 << false << false << "";
    }
    void kitchenProgress()
    {
        QFETCH(double, processed);
        QFETCH(double, delivered);
        QFETCH(bool, shown);
        QFETCH(bool, served);
        QFETCH(QString, text);
        const QVariantMap chip = OrderComponentBridge::kitchenProgress(processed, delivered);
        QCOMPARE(chip.value(QStringLiteral("shown")).toBool(), shown);
        QCOMPARE(chip.value(QStringLiteral("served")).toBool(), served);
        QCOMPARE(chip.value(QStringLiteral("text")).toString(), text);
        // The width is 100 plus one for each character of the text. A hidden chip has an empty
        // text and still reports 100.
        QCOMPARE(chip.value(QStringLiteral("width")).toDouble(), 100.0 + double(text.size()));
    }

    void promotionTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // The value alone decides the unit: up to 100 it is a percentage, above that it is money.
        // 100 and 101 stand on the two sides of that border.
        QTest::newRow("100 is a percent") << 100.0 << "- 100 %";
        QTest::newRow("101 is money") << 101.0 << "- 101 ₫";
        QTest::newRow("10 %") << 10.0 << "- 10 %";
        QTest::newRow("20,000") << 20000.0 << "- 20,000 ₫";
        // NaN falls on the percentage side and is written as 0.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "- 0 %";
    }
    void promotionTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(PromotionComponentBridge::moneyPromotion(value), text);
    }

    void giftLines()
    {
        // The vouchers are 1, 2, none and 1, so a filter for 1 has to find the first and the last
        // line.
        const QList<std::shared_ptr<OrderProductMB>> lines{
            gift("Bánh flan", 2, 1), gift("Trà đá", 1, 2), gift("Khăn lạnh", 1, std::nullopt), gift("Sữa chua", 3, 1)};
        QCOMPARE(OrderTexts::giftLines(lines, 1).size(), 2);
        // The result keeps the order of the input, so the last match for voucher 1 is the fourth
        // line.
        QCOMPARE(OrderTexts::giftLines(lines, 1).last()->productName, QStringLiteral("Sữa chua"));
        // No voucher means no filter: all four lines come back, including the one without
        // conditions.
        QCOMPARE(OrderTexts::giftLines(lines, std::nullopt).size(), 4);
        // A voucher that no line carries gives an empty list and does not fall back to all lines.
        QVERIFY(OrderTexts::giftLines(lines, 3).isEmpty());
        QCOMPARE(OrderTexts::giftLineText(*lines.first()), QStringLiteral("x2 Bánh flan"));
        QCOMPARE(PromotionComponentBridge::textPromotion(45000), QStringLiteral("45,000 ₫"));

        // Through QML's door, the maps come back as they went.
        const QVariantList kept = PromotionComponentBridge::giftLines(maps(lines), qint64(2));
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().toMap().value(QStringLiteral("productName")).toString(), QStringLiteral("Trà đá"));
        // An invalid QVariant plays the part of std::nullopt and turns the filter off.
        QCOMPARE(PromotionComponentBridge::giftLines(maps(lines), QVariant()).size(), 4);
        QCOMPARE(PromotionComponentBridge::giftLineText(maps(lines).at(3)), QStringLiteral("x3 Sữa chua"));
        // What is not a line is passed over.
        QCOMPARE(PromotionComponentBridge::giftLines(QVariantList{QStringLiteral("x"), 3}, QVariant()).size(), 0);
        // Something that is not a line gives an empty text and no "x0".
        QCOMPARE(PromotionComponentBridge::giftLineText(QStringLiteral("x")), QString());
        // A voucher id that is present but cannot be read must not count as "no filter", or the
        // caller would be shown the gifts of every voucher.
        QCOMPARE(PromotionComponentBridge::giftLines(maps(lines), QStringLiteral("one")).size(), 0);
    }

    // The coupon outline: the cut bites into the top and the bottom edge, the holes into the sides.
    void cuponOutline_data()
    {
        // A negative position stands for "not given" in this table, and the test turns it into
        // std::nullopt.
        QTest::addColumn<double>("position");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inside");
        // 300 × 100, gap 20: in the middle the cut is from 130 to 150.
        QTest::newRow("the card") << -1.0 << QPointF(60, 50) << true;
        // The point lies between 130 and 150 and close to the top, so it falls into the bite. The
        // next row takes the same x at half height, where the card is whole.
        QTest::newRow("under the top bite") << -1.0 << QPointF(140, 5) << false;
        QTest::newRow("between the bites") << -1.0 << QPointF(140, 50) << true;
        QTest::newRow("over the bottom bite") << -1.0 << QPointF(140, 95) << false;
        // At x 125 the point is 5 to the left of the cut, so it is on the card although it is even
        // nearer to the top edge.
        QTest::newRow("beside the top bite") << -1.0 << QPointF(125, 3) << true;
        QTest::newRow("left hole at 20 %") << -1.0 << QPointF(2, 20) << false;
        // The holes are separate: the one at height 20 no longer reaches the edge at height 30.
        QTest::newRow("left edge between holes") << -1.0 << QPointF(2, 30) << true;
        QTest::newRow("right hole at 60 %") << -1.0 << QPointF(298, 60) << false;
        QTest::newRow("right hole at 80 %") << -1.0 << QPointF(297, 80) << false;
        // 40 from the right edge: the cut is from 240 to 260.
        QTest::newRow("a placed cut") << 40.0 << QPointF(250, 4) << false;
        // A placed cut replaces the one in the middle and is not added to it, so x 140 is on the
        // card again.
        QTest::newRow("the middle is whole then") << 40.0 << QPointF(140, 4) << true;
    }
    void cuponOutline()
    {
        QFETCH(double, position);
        QFETCH(QPointF, point);
        QFETCH(bool, inside);
        const QPainterPath p
            = CuponClipper::path(300, 100, 20, position >= 0 ? std::optional<double>(position) : std::nullopt);
        QCOMPARE(p.contains(point), inside);
        // Bites and holes only take away from the inside of the edges, so the outline still spans
        // the full card, wherever the cut is.
        QCOMPARE(p.boundingRect(), QRectF(0, 0, 300, 100));
    }

    void receiptEdge_data()
    {
        // The tabs repeat every 3u, with 2u of tab and u of space. For u = 10, tab n starts at 10
        // + 30 × (n - 1), which puts tab 10 at 280.
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inside");
        // 310 wide: u = 10, tab 1 from 10 to 30, tab 10 from 280 to 300.
        QTest::newRow("before the first tab") << QPointF(5, 15) << false;
        QTest::newRow("tab 1") << QPointF(20, 15) << true;
        // This row and the next bracket the top of the tab at x 20: y 6 is inside and y 4 is
        // outside, so the edge runs between them.
        QTest::newRow("under the top of tab 1") << QPointF(20, 6) << true;
        QTest::newRow("above the top of tab 1") << QPointF(20, 4) << false;
        // Tab 1 ends at 30 and tab 2 starts at 40, so 35 is in the space between them.
        QTest::newRow("between tabs 1 and 2") << QPointF(35, 15) << false;
        QTest::newRow("tab 10") << QPointF(290, 15) << true;
        QTest::newRow("after the last tab") << QPointF(305, 15) << false;
    }
    void receiptEdge()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, inside);
        // The width of 310 must stay as it is, because the points of the table are worked out for
        // it.
        QCOMPARE(ClipPathList::path(310, 20).contains(point), inside);
    }

    // Degenerate sizes draw nothing; the text QML draws is an SVG path.
    void outlinesAsText()
    {
        // A zero width, a NaN height and a negative width are all met with an empty path, so no
        // shape is built from sizes that cannot be drawn.
        QVERIFY(CuponClipper::path(0, 100, 20).isEmpty());
        QVERIFY(CuponClipper::path(300, std::numeric_limits<double>::quiet_NaN(), 20).isEmpty());
        QVERIFY(ClipPathList::path(-5, 20).isEmpty());
        // The bridge passes an empty path on as an empty string, not as a lone move command.
        QCOMPARE(OrderComponentBridge::cuponPath(0, 0, 20, -1), QString());
        const QString coupon = OrderComponentBridge::cuponPath(300, 100, 20, -1);
        // The text starts with a move to the top left corner, with three decimals for each
        // coordinate.
        QVERIFY(coupon.startsWith(QStringLiteral("M0.000 0.000 ")));
        // The C commands are the curves; without them the holes would have been lost on the way to
        // text.
        QVERIFY(coupon.contains(QLatin1Char('C')));
        QVERIFY(coupon.endsWith(QLatin1Char('Z')));
        QVERIFY(OrderComponentBridge::receiptEdgePath(310, 20).contains(QLatin1Char('C')));
        // A gap wider than the card, or none, still gives a closed outline inside the card.
        QCOMPARE(CuponClipper::path(100, 50, 500).boundingRect().width(), 100.0);
        // With a gap of 0 the cut has no width, so a point at the middle of the top edge is still
        // on the card.
        QVERIFY(CuponClipper::path(100, 50, 0).contains(QPointF(50, 1)));
    }

    // The order sheet: only the options set reach the page; a mini height makes a mini sheet;
    // on the desktop layout a third of the window wide.
    void sheetRequest()
    {
        const QUrl view(QStringLiteral("qrc:/Qorv/Bill/qml/order/component/UpdateText.qml"));
        SheetRequest plain
            = OrderComponent::sheetRequest(view, {{QStringLiteral("a"), 1}}, QStringLiteral("t"), {}, false);
        QCOMPARE(plain.component, view);
        QCOMPARE(plain.title, QStringLiteral("t"));
        // The maps must match exactly, so an option that was left unset may not add a key, not
        // even one with a default value.
        QCOMPARE(plain.properties, (QVariantMap{{QStringLiteral("a"), 1}}));
        // A fraction of 0 stands for no limit on the width, as the last argument says this is not
        // a desktop layout.
        QCOMPARE(plain.maxWidthFraction, 0.0);

        OrderSheetOptions options;
        options.isSecondDisplay = true;
        // Only the height is set here and isMiniSize is left open; the request has to derive the
        // mini sheet from it.
        options.miniSizeHeight = 300;
        options.paddingTop = 470;
        options.backgroundColor = QColor(Qt::lightGray);
        // False is a value that was set, so it must reach the page and not be dropped as if it
        // were missing.
        options.noAppBar = false;
        const SheetRequest desktop = OrderComponent::sheetRequest(view, {}, QStringLiteral("t"), options, true);
        QCOMPARE(desktop.maxWidthFraction, 1.0 / 3.0);
        QCOMPARE(desktop.properties.value(QStringLiteral("isSecondDisplay")).toBool(), true);
        QCOMPARE(desktop.properties.value(QStringLiteral("isMiniSize")).toBool(), true);
        QCOMPARE(desktop.properties.value(QStringLiteral("miniSizeHeight")).toDouble(), 300.0);
        QCOMPARE(desktop.properties.value(QStringLiteral("paddingTop")).toDouble(), 470.0);
        QCOMPARE(desktop.properties.value(QStringLiteral("noAppBar")).toBool(), false);
        QCOMPARE(desktop.properties.value(QStringLiteral("backgroundColor")).value<QColor>(), QColor(Qt::lightGray));

        // An explicit false wins over the height of 300, which is still set at this point.
        options.isMiniSize = false;
        QCOMPARE(
            OrderComponent::sheetRequest(view, {}, {}, options, false).properties.value(QStringLiteral("isMiniSize")),
            QVariant(false));
    }

    // openbottomSheet follows the window: a third of a desktop window, the phone's full width.
    void openedSheetFollowsTheWindow_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("fraction");
        QTest::newRow("desktop") << QSizeF(1280, 800) << 1.0 / 3.0;
        QTest::newRow("phone") << QSizeF(390, 844) << 0.0;
    }
    void openedSheetFollowsTheWindow()
    {
        QFETCH(QSizeF, size);
        QFETCH(double, fraction);
        // The size must be set before the sheet is opened, as the layout is taken from AppConfig
        // at that time.
        AppConfig::instance().setViewSize(size);
        // The callback writes into this variable by reference, so it has to live as long as the
        // opening task may call it.
        quint64 id = 0;
        // launch keeps the outcome of the task in done and result, which lets the test close the
        // sheet first and look at the answer afterwards.
        auto opening = launch(OrderComponent::openbottomSheet(UiBus::instance(), AppConfig::instance(),
            UpdateText::sheetPage(), {}, QStringLiteral("order_inputVAT"), {}, {}, [&id](quint64 i) { id = i; }));
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        const QVariantMap sheet = UiBus::instance().sheets().first().toMap();
        QCOMPARE(sheet.value(QStringLiteral("maxWidthFraction")).toDouble(), fraction);
        // The callback must already have run by now and must have given the id of the sheet that
        // is listed.
        QCOMPARE(sheet.value(QStringLiteral("id")).toULongLong(), id);
        // Closing by that id ends the waiting task, and the value given here comes back unchanged
        // as its result.
        UiBus::instance().closeSheet(id, QStringLiteral("done"));
        QVERIFY(opening->done);
        QCOMPARE(opening->result, QVariant(QStringLiteral("done")));
    }

    // The one-field sheet closes with the text as typed; the caller checks it.
    void updateText()
    {
        AppConfig::instance().setViewSize(QSizeF(390, 844));
        const SheetRequest r = UpdateText::buildUpdate(QStringLiteral("Sản phẩm: Cà phê"), QString(), false);
        QCOMPARE(r.component, UpdateText::sheetPage());
        // The caller gave only a label, an empty text and a flag, so this title is the sheet's own
        // default.
        QCOMPARE(r.title, QStringLiteral("order_inputVAT"));
        QCOMPARE(r.properties.value(QStringLiteral("label")).toString(), QStringLiteral("Sản phẩm: Cà phê"));

        auto typed
            = launch(UpdateText::show(UiBus::instance(), AppConfig::instance(), QStringLiteral("order_productOrder")));
        QVERIFY(UiBus::instance().closeTopSheet(QStringLiteral("7.5")));
        QVERIFY(typed->done);
        // The answer stays text: "7.5" is handed back as typed and is not turned into a number.
        QCOMPARE(typed->result, std::optional<QString>(QStringLiteral("7.5")));
        auto dismissed = launch(UpdateText::show(UiBus::instance(), AppConfig::instance(), QStringLiteral("x")));
        QVERIFY(UiBus::instance().closeTopSheet());
        QVERIFY(dismissed->done);
        // Done without a result is how the caller tells a dismissed sheet from an empty text that
        // was confirmed.
        QVERIFY(!dismissed->result);
    }

    // The VAT-rate picker: the rate it closes with, nothing when dismissed.
    void vatPicker()
    {
        auto picked = launch(OrderComponent::pickVatRate(UiBus::instance(), AppConfig::instance(), 10));
        const QVariantMap sheet = UiBus::instance().sheets().first().toMap();
        QCOMPARE(sheet.value(QStringLiteral("component")).toUrl(), OrderComponent::vatRateSheet());
        // The current rate travels to the page as a property, so the picker can mark it.
        QCOMPARE(sheet.value(QStringLiteral("properties")).toMap().value(QStringLiteral("vatRate")).toInt(), 10);
        QVERIFY(UiBus::instance().closeTopSheet(8));
        QCOMPARE(picked->result, std::optional<int>(8));
        // The value passed in is not one of the rates tested above; dismissing the sheet must give
        // no result and not hand it back.
        auto dismissed = launch(OrderComponent::pickVatRate(UiBus::instance(), AppConfig::instance(), -4));
        QVERIFY(UiBus::instance().closeTopSheet());
        QVERIFY(dismissed->done);
        QVERIFY(!dismissed->result);
        auto nonsense = launch(OrderComponent::pickVatRate(UiBus::instance(), AppConfig::instance(), 0));
        QVERIFY(UiBus::instance().closeTopSheet(QStringLiteral("ten")));
        // A closing value that is not a number counts as no choice. Reading it as 0 would silently
        // set a rate of 0%.
        QVERIFY(!nonsense->result);
    }

    // The calendar: the days it offers and the day it opens on.
    void calendarRequest_data()
    {
        QTest::addColumn<QDate>("initial");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("shownInitial");
        QTest::addColumn<QString>("shownFirst");
        QTest::addColumn<QString>("shownLast");
        // The bill date: from 1 January of the previous year to now.
        QTest::newRow("inside") << QDate(2024, 5, 7) << QDate(2023, 1, 1) << QDate(2024, 5, 9) << "2024-05-07"
                                << "2023-01-01"
                                << "2024-05-09";
        // An initial day past the latest one is moved back to it: 1 June becomes 9 May.
        QTest::newRow("after the latest") << QDate(2024, 6, 1) << QDate(2023, 1, 1) << QDate(2024, 5, 9) << "2024-05-09"
                                          << "2023-01-01"
                                          << "2024-05-09";
        // An initial day before the earliest one is moved forward to it, so the calendar opens on
        // a day that can be chosen.
        QTest::newRow("before the earliest")
            << QDate(2020, 6, 1) << QDate(2023, 1, 1) << QDate(2024, 5, 9) << "2023-01-01"
            << "2023-01-01"
            << "2024-05-09";
        // Invalid dates stand for missing limits in this table, and the calendar then runs from
        // 1900 to 2199.
        QTest::newRow("no limits") << QDate(2024, 5, 7) << QDate() << QDate() << "2024-05-07"
                                   << "1900-01-01"
                                   << "2199-12-31";
        // The earliest day, 1 June, is after the latest, 9 May. The latest wins, so the range
        // shrinks to that one day and the initial 7 May is moved onto it.
        QTest::newRow("crossed limits: the latest alone")
            << QDate(2024, 5, 7) << QDate(2024, 6, 1) << QDate(2024, 5, 9) << "2024-05-09"
            << "2024-05-09"
            << "2024-05-09";
    }
    void calendarRequest()
    {
        QFETCH(QDate, initial);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QString, shownInitial);
        QFETCH(QString, shownFirst);
        QFETCH(QString, shownLast);
        // Only valid dates are passed as limits; an invalid one becomes std::nullopt, because that
        // is how the request is told that there is none.
        const SheetRequest r
            = DateRangePicker::request(initial, first.isValid() ? std::optional<QDate>(first) : std::nullopt,
                last.isValid() ? std::optional<QDate>(last) : std::nullopt, false);
        QCOMPARE(r.component, DateRangePicker::sheetPage());
        QCOMPARE(r.title, QStringLiteral("promotion_selectDate"));
        // The page receives its dates as ISO text, year first, and not as QDate values.
        QCOMPARE(r.properties.value(QStringLiteral("initialDate")).toString(), shownInitial);
        QCOMPARE(r.properties.value(QStringLiteral("firstDate")).toString(), shownFirst);
        QCOMPARE(r.properties.value(QStringLiteral("lastDate")).toString(), shownLast);
    }

    void calendarResult()
    {
        auto chosen = launch(DateRangePicker::show(UiBus::instance(), AppConfig::instance(), QDate(2024, 5, 7)));
        // The page answers in the same ISO form, and show turns the text back into a QDate.
        QVERIFY(UiBus::instance().closeTopSheet(QStringLiteral("2024-05-03")));
        QCOMPARE(chosen->result, std::optional<QDate>(QDate(2024, 5, 3)));
        auto cancelled = launch(DateRangePicker::show(UiBus::instance(), AppConfig::instance(), QDate(2024, 5, 7)));
        QVERIFY(UiBus::instance().closeTopSheet());
        QVERIFY(cancelled->done);
        // A cancelled calendar gives no date, so the caller must not take the initial day as
        // chosen.
        QVERIFY(!cancelled->result);
    }

    // The kitchen detail of a bill line: the line's fields and the picture choice, half the window high.
    void kitchenDetail()
    {
        // The sheet height below depends on this window: half of 844 is 422.
        AppConfig::instance().setViewSize(QSizeF(390, 844));
        OrderProductMB line;
        line.productName = QStringLiteral("Phở bò");
        line.processedQuantity = 2;
        line.deliveredQuantity = 1;
        auto opening
            = launch(OrderComponent::openInfomationProduct(UiBus::instance(), AppConfig::instance(), line, false));
        const QVariantMap sheet = UiBus::instance().sheets().first().toMap();
        QCOMPARE(sheet.value(QStringLiteral("component")).toUrl(), OrderComponent::infomationProductSheet());
        QCOMPARE(sheet.value(QStringLiteral("title")).toString(), QStringLiteral("Thông tin chi tiết sản phẩm"));
        const QVariantMap props = sheet.value(QStringLiteral("properties")).toMap();
        QCOMPARE(props.value(QStringLiteral("miniSizeHeight")).toDouble(), 422.0);
        // The false passed as the last argument arrives under this name; it makes the picture
        // choice for the page.
        QCOMPARE(props.value(QStringLiteral("isGas")).toBool(), false);
        // The line itself arrives as a nested map, so the page reads its fields by key.
        QCOMPARE(props.value(QStringLiteral("line")).toMap().value(QStringLiteral("productName")).toString(),
            QStringLiteral("Phở bò"));
        QVERIFY(UiBus::instance().closeTopSheet());
        QVERIFY(opening->done);
    }

    // The chip of a bill line is for stores of business type 0; fuel stores show their picture.
    void storeKinds_data()
    {
        QTest::addColumn<int>("businessType");
        QTest::addColumn<bool>("chip");
        QTest::addColumn<bool>("gas");
        // Type 0 alone gets the chip and type 4 alone gets the fuel picture; the shop in between
        // shows that the two answers are independent and can both be false.
        QTest::newRow("restaurant") << 0 << true << false;
        QTest::newRow("shop") << 1 << false << false;
        QTest::newRow("fuel") << 4 << false << true;
    }
    void storeKinds()
    {
        QFETCH(int, businessType);
        QFETCH(bool, chip);
        QFETCH(bool, gas);
        // The store is set before the bridge is asked, since the bridge gives its answers for the
        // current store.
        QVERIFY(store.set(2, 0, businessType));
        OrderComponentBridge bridge;
        QCOMPARE(bridge.showsKitchenChip(), chip);
        QCOMPARE(bridge.isGas(), gas);
        // A line that does not read opens nothing.
        bridge.openInfomationProduct(QStringLiteral("not a line"));
        // The refused call must leave no empty sheet behind.
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        // An empty line is still a line: its map has the expected keys, so the sheet opens with
        // default values.
        bridge.openInfomationProduct(rec::toVariantMap(OrderProductMB{}));
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
    }

private:
    // Shared by the tests of this object and reset in cleanup, so a business type set for one row
    // does not carry over to the next.
    StoreSession store;
};

// The class is declared in a .cpp file, so its moc output has to be included after it, which is
// what the line below does.
QTEST_MAIN(TestOrderComponents)
#include "tst_ordercomponents.moc"
