// The gift-product picker as the cashier uses it: opened by the voucher page's gift picking in a
// window with the overlay, at phone and desktop sizes, driven through its objectNames; what it
// closes with is what the gift picking keeps. No QML warning is allowed.

#include "voucher/selectproduct.h"

#include "platform/uibus/uibus.h"
#include "utils/tapguard.h"

#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "componentfixture.h"
#include "componentwindow.h"
#include "uibusreader.h"

// Runs the gift sheet that SelectProduct opens and checks the page's texts against the lines held
// in C++. Each test builds a new SelectProduct in openWith, launches selectProduct so that its
// answer stays pending, waits for sheetShown, and taps items by objectName. The taps are then read
// back twice, from the page and from picking->offered(), and the pending answer arrives once save
// or cancel closes the sheet. The window and its harness are shared by the whole class and cleared
// before each test, so no test may rely on what another left behind.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)

using namespace qorv;
using namespace qorv::comptest;
using namespace qorv::test;
using Line = SelectProduct::Line;

namespace {
const QString kUnderPage = QStringLiteral("qrc:/Qorv/Bill/qml/order/component/OrderDivider.qml");
// Used both in the gifts' tier and as the id of promotion(), which ties the offered lines to the
// voucher being picked for.
constexpr qint64 kVoucher = 7;

// Builds a new line per call, so choosing one gift cannot change another. Both gifts carry the
// same tier: 2 in all over units 11 and 12, at 10 % off, so a price of 15 000 shows as 13 500 for
// one and 27 000 for two.
Line gift(qint64 unit, const QString &name, double price)
{
    Conditions t;
    t.idVoucher = kVoucher;
    t.getQuantity = 2;
    t.isFixedQuantity = true;
    t.discountPercent = 10;
    t.getProductProductUnitId = {11, 12};
    auto l = std::make_shared<OrderProductMB>();
    l->productProductUnitId = unit;
    l->productName = name;
    l->salePrice = price;
    l->isPromotion = true;
    l->listCondition = QList<Conditions>{t};
    return l;
}

Voucher promotion()
{
    Voucher v;
    v.id = kVoucher;
    v.type = Voucher::GiftForBillAmount;
    v.name = QStringLiteral("Tặng bánh");
    return v;
}
} // namespace

class TestGiftPickingPage : public QObject
{
    Q_OBJECT

    ComponentWindow window;
    // Not owned: it points into window.ui and is set once, after window.start() has succeeded.
    test::PageHarness *ui = nullptr;
    std::unique_ptr<SelectProduct> picking;

    // Waits until the sheet can be tapped, not merely until it exists. Items may be there before
    // the layout has sized them, so the save button needs a width and row 1, the last of the two
    // gifts, a height. False means the wait ran out.
    bool sheetShown()
    {
        return QTest::qWaitFor([this] {
            QQuickItem *save = ui->item(QStringLiteral("pickProductPromotion_save"));
            QQuickItem *row = ui->item(QStringLiteral("pickProductPromotion_row_1"));
            return ui->isShown(QStringLiteral("pickProductPromotionPage")) && save && save->width() > 0 && row
                && row->height() > 0;
        });
    }
    // Gives the item named for example pickProductPromotion_row_0_quantity. The result is null
    // while that part of the row does not exist, which the first test uses to show that an
    // unchosen gift has no quantity box.
    QQuickItem *inRow(int row, const QString &name) const
    {
        return ui->item(QStringLiteral("pickProductPromotion_row_%1_%2").arg(row).arg(name));
    }
    // The plus and minus keys have no row in their names, so the search is kept inside the
    // quantity box of the given row. That box appears only once the gift is chosen, so wait for it
    // before calling this.
    QQuickItem *quantityKey(int row, const QString &key) const
    {
        return test::PageHarness::inside(inRow(row, QStringLiteral("quantity")), key);
    }
    // Call it before selectProduct: it opens a plain page for the sheet to lie over, then gives
    // the picker its settings, bill amount and gifts.
    void openWith(QSize size)
    {
        QVERIFY(ui->open(kUnderPage, {}, size));
        picking = std::make_unique<SelectProduct>();
        SellingSettings settings;
        settings.scales.roundScaleQuantity = 0;
        picking->setSettings(settings);
        picking->setAmount(200000);
        // The order fixes the row numbers: row 0 and offered().at(0) are the gift at 15 000, row 1
        // and offered().at(1) the one at 12 000.
        picking->setCandidates(
            {gift(11, QStringLiteral("Bánh flan"), 15000), gift(12, QStringLiteral("Sữa chua"), 12000)});
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(window.start());
        ui = window.ui.get();
    }
    void init()
    {
        window.clear();
        TapGuard::shared().reset();
    }
    // Runs after a failed test too. The window closes while the picker is still alive, so the page
    // does not outlast the lines it shows.
    void cleanup()
    {
        window.close();
        picking.reset();
    }
    void cleanupTestCase() { window.stop(); }

    // GIVEN a fixed 2 over two gifts, WHEN the cashier taps the first and its plus, THEN it takes
    // 2, the plus goes inactive and the caption says 2/2; a tap on the second is refused with
    // the limit's message; saving closes the sheet with the first gift chosen.
    void tapPlusToTheLimitAndSave_data() { addPhoneAndDesktopRows(); }
    void tapPlusToTheLimitAndSave()
    {
        QFETCH(QSize, size);
        openWith(size);
        // The call comes back while the sheet is still open; done and result are filled in when it
        // closes, which leaves the test free to tap meanwhile.
        auto opening = launch(picking->selectProduct(promotion()));
        QVERIFY(sheetShown());
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Chọn sản phẩm khuyến mại"));
        QCOMPARE(ui->text(QStringLiteral("pickProductPromotion_limit")), QStringLiteral("Đã chọn 0/2"));
        QCOMPARE(ui->text(QStringLiteral("pickProductPromotion_row_0_name")), QStringLiteral("Bánh flan"));
        QCOMPARE(ui->text(QStringLiteral("pickProductPromotion_row_0_net")), QStringLiteral("13,500 ₫"));
        QVERIFY(ui->isShown(QStringLiteral("pickProductPromotion_row_0_plus")));
        QVERIFY(!inRow(0, QStringLiteral("quantity")));

        QVERIFY(ui->click(QStringLiteral("pickProductPromotion_row_0_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("pickProductPromotion_row_0_quantity")));
        QCOMPARE(ui->fieldText(QStringLiteral("pickProductPromotion_row_0_quantity")), QStringLiteral("1"));
        QVERIFY(quantityKey(0, QStringLiteral("quantityPlus"))->isEnabled());
        QVERIFY(ui->click(quantityKey(0, QStringLiteral("quantityPlus"))));
        QTRY_COMPARE(picking->offered().at(0)->quantity, 2.0);
        QTRY_COMPARE(ui->fieldText(QStringLiteral("pickProductPromotion_row_0_quantity")), QStringLiteral("2"));
        QTRY_VERIFY(!quantityKey(0, QStringLiteral("quantityPlus"))->isEnabled());
        QCOMPARE(ui->text(QStringLiteral("pickProductPromotion_limit")), QStringLiteral("Đã chọn 2/2"));
        QTRY_COMPARE(ui->text(QStringLiteral("pickProductPromotion_row_0_net")), QStringLiteral("27,000 ₫"));

        QVERIFY(ui->click(QStringLiteral("pickProductPromotion_row_1_tap")));
        QCOMPARE(lastShown(QStringLiteral("snackbar"))->text,
            QStringLiteral("Sản phẩm 'Sữa chua' vượt quá số lượng tặng cho phép!"));
        // The limit of 2 is used up by the first gift, so the refused tap has to leave both the
        // line and its row as they were.
        QVERIFY(!picking->offered().at(1)->isSelected);
        QVERIFY(ui->isShown(QStringLiteral("pickProductPromotion_row_1_plus")));

        QVERIFY(ui->click(QStringLiteral("pickProductPromotion_save")));
        QTRY_VERIFY(opening->done);
        QCOMPARE(opening->result, std::optional<bool>(true));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("pickProductPromotionPage")));
        QCOMPARE(picking->listProductSelected().size(), 1);
        QCOMPARE(picking->listProductSelected().first()->productName, QStringLiteral("Bánh flan"));
        QCOMPARE(picking->listProductSelected().first()->quantity, 2.0);
        // 2 x 15 000 is 30 000, less 10 % is 27 000.
        QCOMPARE(picking->listProductSelected().first()->totalPreTax, 27000.0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The minus down to 0 unchooses the gift (its plus is back), and so does a 0 typed into its
    // box; cancelling closes with nothing and leaves the chosen lines as they were.
    void minusToZeroThenCancel_data() { addPhoneAndDesktopRows(); }
    void minusToZeroThenCancel()
    {
        QFETCH(QSize, size);
        openWith(size);
        auto opening = launch(picking->selectProduct(promotion()));
        QVERIFY(sheetShown());
        QVERIFY(ui->click(QStringLiteral("pickProductPromotion_row_1_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("pickProductPromotion_row_1_quantity")));
        // The tap chose the gift with a quantity of 1, so a single minus reaches 0.
        QVERIFY(ui->click(quantityKey(1, QStringLiteral("quantityMinus"))));
        QTRY_VERIFY(ui->isShown(QStringLiteral("pickProductPromotion_row_1_plus")));
        QVERIFY(!picking->offered().at(1)->isSelected);
        QVERIFY(ui->click(QStringLiteral("pickProductPromotion_row_1_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("pickProductPromotion_row_1_quantity")));
        QVERIFY(window.retype(QStringLiteral("pickProductPromotion_row_1_quantity"), QStringLiteral("0")));
        QTRY_VERIFY(!picking->offered().at(1)->isSelected);
        QTRY_VERIFY(ui->isShown(QStringLiteral("pickProductPromotion_row_1_plus")));
        // Leaves one gift chosen in the sheet, so that the empty list after the cancel shows the
        // choice was thrown away.
        QVERIFY(ui->click(QStringLiteral("pickProductPromotion_row_0_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("pickProductPromotion_row_0_quantity")));

        QVERIFY(ui->click(QStringLiteral("pickProductPromotion_cancel")));
        QTRY_VERIFY(opening->done);
        // An empty optional is the answer of a cancel, as against the true that saving gives.
        QCOMPARE(opening->result, std::optional<bool>());
        QTRY_VERIFY(!ui->isShown(QStringLiteral("pickProductPromotionPage")));
        QVERIFY(picking->listProductSelected().isEmpty());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestGiftPickingPage)
#include "tst_giftpickingpage.moc"
