// The shared order views as they draw sample lines: the topping text, the VAT and tax-reduction
// rows, the kitchen chip and its detail sheet, the promotion chips and gift rows, and the footer's
// discount and VAT-rate lines, and a bill's status, sending and payment-state badges; at phone and
// desktop sizes, with no QML warning.
#include "orderfooterlines.h"
#include "orderview/status/statusordercomponent.h"
#include "platform/record/recordio.h"
#include "platform/uibus/uibus.h"

#include "componentfixture.h"
#include "componentwindow.h"

#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// A statically linked QML module is registered only if the executable refers to its plugin class.
// These macros make that reference at global scope; without it the linker may drop the plugin, and
// the probes' imports of that module would fail.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)

using namespace qorv;
using namespace qorv::comptest;
using namespace qorv::test;

namespace {

// COMPONENT_TEST_QML_DIR has to expand to a plain string literal, because it is joined to the file
// name at compile time. The result is kept as a file URL in text form, which is what open() is
// given.
const QString kStatusProbe
    = QUrl::fromLocalFile(QStringLiteral(COMPONENT_TEST_QML_DIR "/StatusOrderProbe.qml")).toString();
const QString kProbe
    = QUrl::fromLocalFile(QStringLiteral(COMPONENT_TEST_QML_DIR "/OrderComponentsProbe.qml")).toString();

ProductToppingMB topping(const QString &name, double quantity)
{
    ProductToppingMB t;
    t.productName = name;
    t.quantity = quantity;
    return t;
}

/// A bowl of pho with two toppings, a VAT of 5,000 at 10 %, a tax reduction, kitchen counts.
OrderProductMB pho()
{
    OrderProductMB l;
    l.productName = QStringLiteral("Phở bò");
    l.unit = QStringLiteral("tô");
    l.vatRate = 10;
    l.vatAmount = 5000;
    l.discountVatRate = 5;
    // Negative and with a half on purpose: the reduction row must drop the sign, put its own "- "
    // in front and round 1234.5 up, so lineViews() expects "- 1,235 ₫".
    l.totalDiscount = -1234.5;
    l.discountAmount = 50000;
    l.haveTopping = true;
    l.toppings = {topping(QStringLiteral("Trứng"), 2), topping(QStringLiteral("Quẩy"), 1)};
    // One portion in progress, three processed and none delivered: with these counts lineViews()
    // expects the chip to read "Đã chế biến".
    l.processingQuantity = 1;
    l.processedQuantity = 3;
    l.deliveredQuantity = 0;
    return l;
}

// Builds a gift as the map the probe takes. The two money values stay apart: amount is the price
// drawn struck through, and preTax is what the customer is charged. The voucher id goes into the
// conditions, by which the gift list picks its rows.
QVariantMap giftOf(const QString &name, double quantity, double amount, double preTax, qint64 idVoucher)
{
    OrderProductMB g;
    g.productName = name;
    g.quantity = quantity;
    g.amount = amount;
    g.totalPreTax = preTax;
    Conditions c;
    c.idVoucher = idVoucher;
    g.conditions = c;
    return rec::toVariantMap(g);
}

} // namespace

// One window serves the whole run, and each test opens a probe in it with a map of properties,
// then finds the drawn items by object name. The badge tests first check the C++ function and then
// what the probe draws from the same input, so a failure shows which of the two sides is wrong.
// Tests end by checking the warnings gathered by the harness, so a QML binding error fails a test
// even when the texts are right.
class TestOrderComponentsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(window.start());
        // A borrowed pointer: window keeps ownership, so it can be taken only after start() has
        // succeeded. If start() fails, Qt Test runs none of the test functions, and the null ui is
        // not used.
        ui = window.ui.get();
    }
    // Runs before every data row, not just once per test function, so each row begins with a
    // cleared window and the restaurant store. A failed check here skips the row.
    void init()
    {
        window.clear();
        QVERIFY(store.set(2, 0, 0)); // a restaurant: the kitchen chip shows
    }
    // Qt Test calls this after a failed row as well, so a store changed inside a test, as in
    // noKitchenChipInAShop(), does not reach the next one.
    void cleanup()
    {
        window.close();
        store.reset();
    }
    void cleanupTestCase() { window.stop(); }

    // A bill's status badge: its text and colours, and a width of 50 + 5 per character.
    void statusBadge_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        // Colours are held as 0xAARRGGBB numbers, so the comparison covers the alpha too. Qt Test
        // checks column types at run time: the values streamed in and the QFETCH below must both
        // be exactly QRgb.
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<QRgb>("color");
        QTest::newRow("processing") << 0 << QStringLiteral("Đang xử lý") << 0xFFFEEBC6u << 0xFFFF9800u;
        QTest::newRow("completed") << 1 << QStringLiteral("Hoàn thành") << 0xFF09B409u << 0xFFFFFFFFu;
        QTest::newRow("cancelled") << 2 << QStringLiteral("Hủy") << 0xFFFFC7C7u << 0xFFFF2121u;
        QTest::newRow("returned shows completed") << 3 << QStringLiteral("Hoàn thành") << 0xFF09B409u << 0xFFFFFFFFu;
        QTest::newRow("a return") << 4 << QStringLiteral("Trả hàng") << 0xFF9BA3B1u << 0xFFFFFFFFu;
        // A status outside 0 to 4 gives an empty text on the grey of a return, and the badge keeps
        // its base width of 50.
        QTest::newRow("unknown") << 9 << QString() << 0xFF9BA3B1u << 0xFFFFFFFFu;
    }
    void statusBadge()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(QRgb, background);
        QFETCH(QRgb, color);
        const auto badge = StatusOrderComponent::buildStatus(status);
        QCOMPARE(badge.text, text);
        QCOMPARE(badge.background.rgba(), background);
        QCOMPARE(badge.color.rgba(), color);
        // Worked example: "Hoàn thành" has 10 characters, so the badge is 50 + 5 * 10 = 100 wide.
        // The size counts UTF-16 units, so an accented letter counts once as long as it is stored
        // as a single composed character.
        QCOMPARE(badge.width, 50 + 5 * int(text.size()));
        QVERIFY(ui->open(kStatusProbe, {{QStringLiteral("status"), status}}));
        QCOMPARE(ui->text(QStringLiteral("statusBadge_text")), text);
        QQuickItem *drawn = ui->item(QStringLiteral("statusBadge"));
        QVERIFY(drawn);
        QCOMPARE(drawn->property("color").value<QColor>().rgba(), background);
        // The drawn width is compared with the C++ value rather than with a number of its own, so
        // the QML may not size the badge from its text.
        QCOMPARE(drawn->width(), qreal(badge.width));
        QCOMPARE(drawn->height(), qreal(StatusOrderComponent::badgeHeight));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // An offline bill's sending state; a bill of the back-end (-1) draws nothing.
    void activeBadge_data()
    {
        QTest::addColumn<int>("active");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("background");
        QTest::newRow("waiting") << 1 << QStringLiteral("Chưa đồng bộ") << 0xFF0074BDu;
        QTest::newRow("sent") << 0 << QStringLiteral("Đã đồng bộ") << 0xFF09B409u;
        // The alpha here is 0xCC, not 0xFF: this badge is translucent, and the rgba() comparison
        // would notice if it became opaque.
        QTest::newRow("failed") << 2 << QStringLiteral("Đồng bộ lỗi") << 0xCCEF4444u;
        // The 0u is a filler, since activeBadge() compares the colour only when there is a text.
        // The suffix is needed all the same: a plain 0 would be an int and not match the QRgb
        // column.
        QTest::newRow("back-end bill") << -1 << QString() << 0u;
    }
    void activeBadge()
    {
        QFETCH(int, active);
        QFETCH(QString, text);
        QFETCH(QRgb, background);
        const auto badge = StatusOrderComponent::buildActive(active);
        QCOMPARE(badge.text, text);
        if (!text.isEmpty())
            QCOMPARE(badge.background.rgba(), background);
        QVERIFY(ui->open(kStatusProbe, {{QStringLiteral("active"), active}}));
        QCOMPARE(ui->isShown(QStringLiteral("activeBadge")), !text.isEmpty());
        if (!text.isEmpty())
            QCOMPARE(ui->text(QStringLiteral("activeBadge_text")), text);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // What has been paid, the conditions tested in their order.
    void paymentState_data()
    {
        QTest::addColumn<double>("debt");
        QTest::addColumn<bool>("amountIsZero");
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("color");
        // Debt 0 would read as paid further down, so this row holds that status 0 is decided
        // before the debt is looked at.
        QTest::newRow("processing, whatever the debt")
            << 0.0 << true << 0 << 100000.0 << QStringLiteral("Chưa thanh toán") << 0xFFFF9800u;
        QTest::newRow("cancelled, nothing paid")
            << 0.0 << true << 2 << 100000.0 << QStringLiteral("Không hoàn tiền") << 0xFFFF9800u;
        QTest::newRow("cancelled, refunded")
            << 0.0 << false << 2 << 100000.0 << QStringLiteral("Đã hoàn tiền") << 0xFF09B409u;
        // The debt of 5,000 must not matter: for a returned bill the text follows from
        // amountIsZero, as it does for a cancelled one.
        QTest::newRow("returned, nothing paid")
            << 5000.0 << true << 3 << 100000.0 << QStringLiteral("Không hoàn tiền") << 0xFFFF9800u;
        QTest::newRow("paid") << 0.0 << false << 1 << 100000.0 << QStringLiteral("Đã thanh toán") << 0xFF09B409u;
        // Part paid needs a debt strictly between nothing and the total, here 0 < 40,000 <
        // 100,000. The next row sets the debt equal to the total and gets the text for debt
        // instead.
        QTest::newRow("part paid") << 40000.0 << false << 1 << 100000.0 << QStringLiteral("Thanh toán một phần")
                                   << 0xFFFFD54Fu;
        QTest::newRow("all on debt") << 100000.0 << false << 1 << 100000.0 << QStringLiteral("Đã ghi nợ")
                                     << 0xFFFF2121u;
        // A debt below zero is neither paid nor part paid; it falls through to the same text and
        // colour as a bill wholly on debt.
        QTest::newRow("negative debt") << -1.0 << false << 1 << 100000.0 << QStringLiteral("Đã ghi nợ") << 0xFFFF2121u;
    }
    void paymentState()
    {
        QFETCH(double, debt);
        QFETCH(bool, amountIsZero);
        QFETCH(int, status);
        QFETCH(double, total);
        QFETCH(QString, text);
        QFETCH(QRgb, color);
        const auto label = StatusOrderComponent::buildTitleStatusPayment(debt, amountIsZero, status, total);
        QCOMPARE(label.text, text);
        QCOMPARE(label.color.rgba(), color);
        // The probe gets the raw inputs, not the finished label, so the QML side has to pass all
        // four on correctly. The total goes in under the name totalAmount.
        QVERIFY(ui->open(kStatusProbe,
            {{QStringLiteral("debt"), debt}, {QStringLiteral("amountIsZero"), amountIsZero},
                {QStringLiteral("status"), status}, {QStringLiteral("totalAmount"), total}}));
        QCOMPARE(ui->text(QStringLiteral("paymentStateText")), text);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void lineViews_data() { addPhoneAndDesktopRows(); }
    void lineViews()
    {
        QFETCH(QSize, size);
        QVERIFY(ui->open(kProbe, {{QStringLiteral("line"), rec::toVariantMap(pho())}}, size));
        // Toppings keep the order of the list, each as "x", its quantity and its name, joined by "
        // - ". A quantity of 1 is written out too.
        QCOMPARE(ui->text(QStringLiteral("orderToppingText_text")), QStringLiteral("x2 Trứng - x1 Quẩy"));
        QVERIFY(ui->isShown(QStringLiteral("orderToppingText")));
        QCOMPARE(ui->text(QStringLiteral("orderVatRow_tag")), QStringLiteral("Thuế suất 10%"));
        QCOMPARE(ui->text(QStringLiteral("orderVatRow_amount")), QStringLiteral("+ 5,000 ₫"));
        // A line with toppings shows no rate after the label.
        QCOMPARE(ui->text(QStringLiteral("orderTaxReductionRow_label")), QStringLiteral("Giảm trừ thuế"));
        QCOMPARE(ui->text(QStringLiteral("orderTaxReductionRow_amount")), QStringLiteral("- 1,235 ₫"));
        QCOMPARE(ui->text(QStringLiteral("kitchenProgressChip_text")), QStringLiteral("Đã chế biến"));
        QVERIFY(ui->isShown(QStringLiteral("orderKitchenChip")));
        QCOMPARE(ui->text(QStringLiteral("promotionMoneyChip_text")), QStringLiteral("- 10 %"));
        QVERIFY(ui->isShown(QStringLiteral("orderReceiptEdge")));
        QVERIFY(ui->isShown(QStringLiteral("cuponClipper_shape")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A line without toppings, VAT or reduction: those views take no room.
    void plainLine()
    {
        OrderProductMB plain;
        plain.productName = QStringLiteral("Trà đá");
        QVERIFY(
            ui->open(kProbe, {{QStringLiteral("line"), rec::toVariantMap(plain)}, {QStringLiteral("invoiceType"), 1}}));
        QVERIFY(!ui->isShown(QStringLiteral("orderToppingText")));
        QVERIFY(!ui->isShown(QStringLiteral("orderVatRow")));
        QVERIFY(!ui->isShown(QStringLiteral("orderTaxReductionRow")));
        // init() has set a restaurant, so the shop is not what hides the chip here.
        QVERIFY(!ui->isShown(QStringLiteral("orderKitchenChip")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The kitchen chip opens the line's kitchen detail.
    void kitchenDetail_data() { addPhoneAndDesktopRows(); }
    void kitchenDetail()
    {
        QFETCH(QSize, size);
        QVERIFY(ui->open(kProbe, {{QStringLiteral("line"), rec::toVariantMap(pho())}}, size));
        QVERIFY(ui->click(QStringLiteral("kitchenProgressChip_tap")));
        // The sheet need not be there right after the click, so the check is retried while events
        // are processed. The plain checks below rely on this wait having succeeded.
        QTRY_VERIFY(ui->isShown(QStringLiteral("infomationProduct")));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Thông tin chi tiết sản phẩm"));
        QCOMPARE(ui->text(QStringLiteral("infomationProduct_name")), QStringLiteral("Phở bò (tô)"));
        QVERIFY(ui->isShown(QStringLiteral("infomationProduct_price")));
        QVERIFY(ui->isShown(QStringLiteral("infomationProduct_waiting")));
        QVERIFY(ui->isShown(QStringLiteral("infomationProduct_processed")));
        QVERIFY(ui->isShown(QStringLiteral("infomationProduct_served")));
        QVERIFY(ui->click(QStringLiteral("bottomSheet_close")));
        // Waits until the bus counts no open sheet, so closing is complete before the row ends.
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Shops other than restaurants draw no kitchen chip.
    void noKitchenChipInAShop()
    {
        // Differs from the store of init() in the third value alone, and must be set before the
        // probe opens. The line is the same pho() that shows its chip in lineViews(), so the store
        // decides the outcome.
        QVERIFY(store.set(2, 0, 1));
        QVERIFY(ui->open(kProbe, {{QStringLiteral("line"), rec::toVariantMap(pho())}}));
        QVERIFY(!ui->isShown(QStringLiteral("orderKitchenChip")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The gifts belong to vouchers 7, 8 and 7. Asking for 7 leaves "Bánh flan" and "Sữa chua", and
    // the row numbers are given after filtering, so they run 0 and 1 without a gap.
    void giftRows()
    {
        const QVariantList gifts{giftOf(QStringLiteral("Bánh flan"), 2, 30000, 0, 7),
            giftOf(QStringLiteral("Trà đá"), 1, 5000, 0, 8), giftOf(QStringLiteral("Sữa chua"), 3, 45000, 15000, 7)};
        QVERIFY(ui->open(kProbe, {{QStringLiteral("gifts"), gifts}, {QStringLiteral("idVoucher"), 7}}));
        QVERIFY(ui->isShown(QStringLiteral("promotionGiftRow_0")));
        QVERIFY(ui->isShown(QStringLiteral("promotionGiftRow_1")));
        // Tests that no such item exists at all; isShown() would not tell a missing row from a
        // hidden one.
        QVERIFY(!ui->item(QStringLiteral("promotionGiftRow_2")));
        // These three names carry no row number, and the values expected are those of the first
        // gift left: quantity 2, amount 30,000 struck through and a pre-tax total of 0 as the
        // price to pay.
        QCOMPARE(ui->text(QStringLiteral("promotionGiftRow_text")), QStringLiteral("x2 Bánh flan"));
        QCOMPARE(ui->text(QStringLiteral("promotionStrikeText_text")), QStringLiteral("30,000 ₫"));
        QCOMPARE(ui->text(QStringLiteral("promotionMoney")), QStringLiteral("0 ₫"));
        // No gift has voucher 9, so the list as a whole must be hidden, not just be without rows.
        QVERIFY(ui->open(kProbe, {{QStringLiteral("gifts"), gifts}, {QStringLiteral("idVoucher"), 9}}));
        QVERIFY(!ui->isShown(QStringLiteral("promotionGiftList")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The footer's lines draw what the state functions say and only report a tap.
    void footerLines()
    {
        const OrderFooterLine discount{true, QStringLiteral(" (8%)"), QStringLiteral("- 20,000 ₫")};
        const OrderFooterLine vat{true, QString(), QStringLiteral("KCT")};
        QVERIFY(ui->open(kProbe,
            {{QStringLiteral("discountLine"), rec::toVariantMap(discount)},
                {QStringLiteral("vatLine"), rec::toVariantMap(vat)}}));
        QCOMPARE(ui->text(QStringLiteral("updateDiscountOrder_label")), QStringLiteral("Giảm giá đơn hàng"));
        QCOMPARE(ui->text(QStringLiteral("updateDiscountOrder_value")), QStringLiteral("- 20,000 ₫"));
        QCOMPARE(ui->text(QStringLiteral("selectVat_label")), QStringLiteral("Chọn giá trị thuế"));
        QCOMPARE(ui->text(QStringLiteral("selectVat_value")), QStringLiteral("KCT"));
        // The signals are named by string because tapped() is reached here through a plain item
        // pointer, which has no such C++ member to point to. The spies must exist before the
        // clicks, or the taps would go uncounted.
        QSignalSpy discountTaps(ui->item(QStringLiteral("updateDiscountOrder")), SIGNAL(tapped()));
        QSignalSpy vatTaps(ui->item(QStringLiteral("selectVat")), SIGNAL(tapped()));
        QVERIFY(ui->click(QStringLiteral("updateDiscountOrder")));
        QVERIFY(ui->click(QStringLiteral("selectVat")));
        QCOMPARE(discountTaps.size(), 1);
        QCOMPARE(vatTaps.size(), 1);
        // A tap leaves the bus without a sheet: opening one is up to whoever listens to tapped().
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        // Hidden lines take no room.
        QVERIFY(ui->open(kProbe, {{QStringLiteral("discountLine"), rec::toVariantMap(OrderFooterLine{})}}));
        QVERIFY(!ui->isShown(QStringLiteral("updateDiscountOrder")));
        QVERIFY(!ui->isShown(QStringLiteral("selectVat")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

private:
    ComponentWindow window;
    // Points into window, is null until initTestCase() has run and must not be deleted here.
    PageHarness *ui = nullptr;
    StoreSession store;
};

// Creates a GUI application, which the Qt Quick window of these tests needs before any test runs.
QTEST_MAIN(TestOrderComponentsPage)
#include "tst_ordercomponentspage.moc"
