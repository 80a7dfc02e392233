// The voucher page opened in the order sheet over a stand-in controller, as the cashier uses it:
// the cards of the offered conditions with their texts and ticks, the combined example (a bill
// discount and a voucher, the total capped at the order amount), the single tick moving, the gift
// link of a chosen gift promotion, the footer's discount text and VAT rows, the empty list, and
// what each tap forwards. No QML warning is allowed.

#include "topping/controllersheet.h"
#include "voucher/voucherctrl.h"

#include "platform/registry/registry.h"
#include "theme/theme.h"
#include "utils/appconfig.h"
#include "utils/tapguard.h"

#include "componentfixture.h"
#include "componentwindow.h"
#include "voucherpagefake.h"

#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)

using namespace qorv;
using namespace qorv::comptest;
using namespace qorv::test;

namespace {
// A page of this package to stand under the sheet.
const QString kUnderPage = QStringLiteral("qrc:/Qorv/Bill/qml/order/component/OrderDivider.qml");
const QUrl kVoucherPage(QStringLiteral("qrc:/Qorv/Bill/qml/order/voucher/VoucherPage.qml"));

/// A bill discount of 10 % from 0 ₫ and a simple voucher of 50,000 ₫.
QList<Voucher> billDiscountAndVoucher()
{
    return {offeredVoucher(1, Voucher::TieredBillDiscount, QStringLiteral("Giảm 10% hóa đơn"),
                {voucherTier(QStringLiteral("Giảm 10% cho mọi hóa đơn"), 10, 0)}),
        offeredVoucher(2, Voucher::SimpleVoucher, QStringLiteral("Voucher 50K"),
            {voucherTier(QStringLiteral("Giảm 50.000 ₫"), 0, 50000)}, QString())};
}

VoucherArgument bill(double amount, bool isShowVat = false, int vatRate = 0)
{
    VoucherArgument a;
    a.customerId = 7;
    a.amount = amount;
    a.isShowVat = isShowVat;
    a.vatRateVoucher = vatRate;
    return a;
}

} // namespace

class TestVoucherPage : public QObject
{
    Q_OBJECT

    ComponentWindow window;
    PageHarness *ui = nullptr;
    QPointer<FakeVoucherCtrl> fake;
    std::shared_ptr<Opening<QVariant>> opening;

    QString cardText(int card, const QString &part) const
    {
        return ui->text(QStringLiteral("voucherPage_card_%1_%2").arg(card).arg(part));
    }
    QQuickItem *card(int row) const { return ui->item(QStringLiteral("voucherPage_card_%1").arg(row)); }
    bool ticked(int row) const { return card(row) && card(row)->property("ticked").toBool(); }
    bool tick(int row)
    {
        TapGuard::shared().reset();
        return ui->click(QStringLiteral("voucherPage_card_%1_tick_tap").arg(row));
    }

    /// Opens the page at `size` in the order sheet over a fake made of `argument`, as the selling
    /// logic opens it; the fake stays reachable through `fake` while the sheet is open.
    bool show(QSize size, VoucherArgument argument, bool combine, const QList<Voucher> &vouchers)
    {
        if (!ui->open(kUnderPage, {}, size))
            return false;
        auto owned = std::make_shared<FakeVoucherCtrl>(std::move(argument), combine);
        owned->setVouchers(vouchers);
        fake = owned.get();
        opening = launch(showControllerSheet<VoucherCtrl>(
            std::move(owned), kVoucherPage, QStringLiteral("order_promoCode"), {}, Services::process()));
        // Shown, and the list laid out down to its last card.
        return QTest::qWaitFor([this] {
            QQuickItem *search = ui->item(QStringLiteral("voucherPage_search"));
            const int cards = fake->cards()->count();
            return ui->isShown(QStringLiteral("voucherPage")) && search && search->width() > 0
                && (cards == 0 || ui->isShown(QStringLiteral("voucherPage_card_%1").arg(cards - 1)));
        });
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
    void cleanup()
    {
        window.close();
        opening.reset();
    }
    void cleanupTestCase() { window.stop(); }

    // GIVEN a bill of 40,000 and a store that combines vouchers WHEN the cashier ticks the bill
    // discount and the voucher THEN both tick as check boxes, and the apply area shows both names
    // and the total the controller gives (10 % + 50,000 capped at the order's 40,000).
    void combinedDiscountCappedAtTheOrder_data() { addPhoneAndDesktopRows(); }
    void combinedDiscountCappedAtTheOrder()
    {
        QFETCH(QSize, size);
        QVERIFY(show(size, bill(40000), true, billDiscountAndVoucher()));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Mã khuyến mại"));
        QCOMPARE(cardText(0, QStringLiteral("name")), QStringLiteral("Giảm 10% hóa đơn"));
        QCOMPARE(cardText(0, QStringLiteral("desc")), QStringLiteral("Giảm 10% cho mọi hóa đơn"));
        QCOMPARE(cardText(0, QStringLiteral("discount")), QStringLiteral("Giảm giá 10%"));
        QCOMPARE(cardText(0, QStringLiteral("expiry")), QStringLiteral("HSD: 31/12/2099"));
        QCOMPARE(cardText(1, QStringLiteral("discount")), QStringLiteral("Giảm giá 50,000 ₫"));
        QVERIFY(!ui->isShown(QStringLiteral("voucherPage_card_1_expiry"))); // no end time
        QVERIFY(!card(0)->property("radio").toBool());
        QVERIFY(!ui->isShown(QStringLiteral("voucherPage_applied")));

        QVERIFY(tick(0));
        QVERIFY(tick(1));
        fake->setTotal(40000);
        QTRY_VERIFY(ticked(0) && ticked(1));
        QCOMPARE(fake->calls, QStringList({QStringLiteral("tick:0"), QStringLiteral("tick:1")}));
        QTRY_VERIFY(ui->isShown(QStringLiteral("voucherPage_applied")));
        QCOMPARE(ui->text(QStringLiteral("voucherPage_applied")),
            QStringLiteral("Đã áp dụng: Giảm 10% hóa đơn, Voucher 50K"));
        QCOMPARE(ui->text(QStringLiteral("voucherPage_apply_label")), QStringLiteral("Áp dụng | Đã giảm 40,000 ₫"));

        // The discount text row shows while a money promotion is ticked.
        QVERIFY(ui->isShown(QStringLiteral("voucherPage_discountText")));
        QVERIFY(!ui->isShown(QStringLiteral("voucherPage_vat")));
        TapGuard::shared().reset();
        QVERIFY(ui->click(QStringLiteral("voucherPage_apply")));
        QCOMPARE(fake->calls.last(), QStringLiteral("confirm"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Without the combine flag the tick is a radio button: ticking another voucher moves it,
    // ticking the ticked one clears the choice.
    void singleTickMoves()
    {
        QVERIFY(show(kPhone, bill(300000), false, billDiscountAndVoucher()));
        QVERIFY(card(0)->property("radio").toBool());
        QVERIFY(!ticked(0) && !ticked(1));
        QVERIFY(tick(0));
        QTRY_VERIFY(ticked(0));
        QVERIFY(!ticked(1));
        QVERIFY(tick(1));
        QTRY_VERIFY(ticked(1));
        QVERIFY(!ticked(0));
        QVERIFY(tick(1));
        QTRY_VERIFY(!ticked(1));
        QVERIFY(!ticked(0));
        QCOMPARE(
            fake->calls, QStringList({QStringLiteral("tick:0"), QStringLiteral("tick:1"), QStringLiteral("tick:1")}));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A condition the order amount does not meet is drawn grey and its tick does nothing; an
    // upper limit of 0 is no limit.
    void conditionOutOfReach_data()
    {
        QTest::addColumn<double>("minValue");
        QTest::addColumn<double>("maxValue");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("minimum above the order") << 500000.0 << 0.0 << false;
        QTest::newRow("maximum below the order") << 0.0 << 100000.0 << false;
        QTest::newRow("no maximum") << 100000.0 << 0.0 << true;
        QTest::newRow("within both") << 100000.0 << 300000.0 << true;
    }
    void conditionOutOfReach()
    {
        QFETCH(double, minValue);
        QFETCH(double, maxValue);
        QFETCH(bool, enabled);
        QVERIFY(show(kPhone, bill(200000), false,
            {offeredVoucher(5, Voucher::TieredBillDiscount, QStringLiteral("Giảm 20.000 ₫"),
                {voucherTier(QStringLiteral("Cho hóa đơn trong khoảng"), 0, 20000, minValue, maxValue)})}));
        QCOMPARE(card(0)->property("enabled").toBool(), enabled);
        const QColor nameColor = ui->item(QStringLiteral("voucherPage_card_0_name"))->property("color").value<QColor>();
        QCOMPARE(nameColor == Theme().textDisabled(), !enabled);
        QVERIFY(tick(0));
        QCOMPARE(fake->calls.isEmpty(), !enabled);
        QTRY_COMPARE(ticked(0), enabled);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A gift promotion has the "Chọn sản phẩm" link, inert until it is the chosen one; then it
    // opens the gift picker for that voucher, and the gifts chosen so far show under the card. A
    // money promotion has no link.
    void giftLinkOfTheChosenGiftPromotion_data() { addPhoneAndDesktopRows(); }
    void giftLinkOfTheChosenGiftPromotion()
    {
        QFETCH(QSize, size);
        QList<Voucher> list = billDiscountAndVoucher();
        list << offeredVoucher(9, Voucher::GiftForBillAmount, QStringLiteral("Tặng bánh flan"),
            {voucherTier(QStringLiteral("Tặng 2 bánh flan cho hóa đơn từ 100.000 ₫"), 0, 0, 100000)});
        QVERIFY(show(size, bill(150000), true, list));
        QVERIFY(!ui->isShown(QStringLiteral("voucherPage_card_0_link")));
        QVERIFY(!ui->isShown(QStringLiteral("voucherPage_card_1_link")));
        QVERIFY(ui->isShown(QStringLiteral("voucherPage_card_2_link")));
        QVERIFY(!ui->isShown(QStringLiteral("voucherPage_card_2_discount"))); // a gift has no money
        QVERIFY(card(2)->property("radio").toBool());                         // one gift promotion at a time
        QCOMPARE(cardText(2, QStringLiteral("link")), QStringLiteral("Chọn sản phẩm"));
        QVERIFY(!card(2)->property("linkActive").toBool());
        QVERIFY(ui->click(QStringLiteral("voucherPage_card_2_linkTap")));
        QVERIFY(fake->calls.isEmpty());

        QVERIFY(tick(2));
        QTRY_VERIFY(card(2)->property("linkActive").toBool());
        QVERIFY(!ui->isShown(QStringLiteral("voucherPage_card_2_gifts")));
        TapGuard::shared().reset();
        QVERIFY(ui->click(QStringLiteral("voucherPage_card_2_linkTap")));
        QCOMPARE(fake->calls, QStringList({QStringLiteral("tick:2"), QStringLiteral("gift:2")}));

        fake->setGiftLines({giftLineOf(QStringLiteral("Bánh flan"), 2, 15000, 9)});
        QTRY_VERIFY(ui->isShown(QStringLiteral("voucherPage_card_2_gifts")));
        QCOMPARE(ui->text(QStringLiteral("promotionGiftRow_text")), QStringLiteral("x2 Bánh flan"));

        // Ticking a money promotion next to it keeps the gift promotion chosen.
        QVERIFY(tick(0));
        QTRY_VERIFY(ticked(0));
        QVERIFY(ticked(2));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // In per-line VAT mode the VAT row of the voucher discount shows its rate and the VAT of the
    // total, and a tap asks the controller for the rate picker; the discount text row edits the
    // page's discount text in a small sheet.
    void footerRows()
    {
        QVERIFY(show(kPhone, bill(300000, true, 10), false, billDiscountAndVoucher()));
        QVERIFY(!ui->isShown(QStringLiteral("voucherPage_discountText")));
        fake->discountController()->setText(QStringLiteral("Giảm 10% cho mọi hóa đơn"));
        QVERIFY(tick(0));
        fake->setTotal(30000);
        QTRY_VERIFY(ui->isShown(QStringLiteral("voucherPage_discountText")));
        QVERIFY(ui->isShown(QStringLiteral("voucherPage_vat")));
        QQuickItem *vat = ui->item(QStringLiteral("voucherPage_vat"));
        QCOMPARE(vat->property("labelDetail").toString(), QStringLiteral(" (10%)"));
        QCOMPARE(vat->property("valueText").toString(), QStringLiteral("3,000 ₫"));
        QCOMPARE(ui->item(QStringLiteral("voucherPage_discountText"))->property("valueText").toString(),
            QStringLiteral("Giảm 10% cho mọi hóa đơn"));
        QVERIFY(ui->click(QStringLiteral("voucherPage_vat")));
        QTRY_COMPARE(fake->calls.last(), QStringLiteral("vat"));
        fake->selectVatRate(5);
        QTRY_COMPARE(vat->property("labelDetail").toString(), QStringLiteral(" (5%)"));
        QCOMPARE(vat->property("valueText").toString(), QStringLiteral("1,500 ₫"));

        QVERIFY(ui->click(QStringLiteral("voucherPage_discountText")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("voucherDiscountTextSheet_confirm")));
        // The field's hint shows what a discount text looks like.
        QCOMPARE(
            fake->discountController()->property("hintText").toString(), QStringLiteral("voucher_hintNameVoucher"));
        QCOMPARE(ui->fieldText(QStringLiteral("voucherDiscountTextSheet_field")),
            QStringLiteral("Giảm 10% cho mọi hóa đơn"));
        QVERIFY(window.retype(QStringLiteral("voucherDiscountTextSheet_field"), QStringLiteral("KM khai trương")));
        QCOMPARE(fake->discountController()->text(), QStringLiteral("KM khai trương"));
        TapGuard::shared().reset();
        QVERIFY(ui->click(QStringLiteral("voucherDiscountTextSheet_confirm")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("voucherDiscountTextSheet")));
        QTRY_COMPARE(ui->item(QStringLiteral("voucherPage_discountText"))->property("valueText").toString(),
            QStringLiteral("KM khai trương"));
        QVERIFY(ui->isShown(QStringLiteral("voucherPage")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Nothing offered: the message row, no apply area.
    void emptyList_data() { addPhoneAndDesktopRows(); }
    void emptyList()
    {
        QFETCH(QSize, size);
        QVERIFY(show(size, bill(100000), false, {}));
        QVERIFY(ui->isShown(QStringLiteral("voucherPage_empty")));
        QCOMPARE(
            ui->text(QStringLiteral("voucherPage_emptyText")), QStringLiteral("Không có chương trình khuyến mại nào"));
        QVERIFY(!ui->isShown(QStringLiteral("voucherPage_applyArea")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // In line mode the apply button says only "Áp dụng".
    void lineModeButton()
    {
        VoucherArgument a = bill(100000);
        a.isType200 = true;
        a.productProductUnitId = 11;
        a.quantity = 3;
        Conditions buy3 = voucherTier(QStringLiteral("Mua 3 tặng 1"), 0, 0);
        buy3.buyQuantity = 3;
        buy3.buyProductProductUnitId = {11};
        QVERIFY(show(
            kPhone, a, true, {offeredVoucher(4, Voucher::BuyGoodsGetGoods, QStringLiteral("Mua 3 tặng 1"), {buy3})}));
        QCOMPARE(ui->text(QStringLiteral("voucherPage_apply_label")), QStringLiteral("Áp dụng"));
        QVERIFY(card(0)->property("radio").toBool());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The search field hands its text to the controller once the cashier stops typing.
    void searchForwards()
    {
        QVERIFY(show(kPhone, bill(100000), false, billDiscountAndVoucher()));
        QVERIFY(ui->type(QStringLiteral("voucherPage_search_input"), QStringLiteral("50K")));
        QTRY_COMPARE_WITH_TIMEOUT(fake->calls, QStringList({QStringLiteral("search:50K")}), 5000);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The controller's close ends the sheet with what it gives; the close icon with nothing.
    void closing()
    {
        QVERIFY(show(kPhone, bill(100000), false, billDiscountAndVoucher()));
        QVERIFY(ui->click(QStringLiteral("bottomSheet_close")));
        QTRY_VERIFY(opening->done);
        QVERIFY(!opening->result.isValid());
        QTRY_VERIFY(!ui->isShown(QStringLiteral("voucherPage")));

        QVERIFY(show(kPhone, bill(100000), false, billDiscountAndVoucher()));
        VoucherArgument result;
        result.discountContent = QStringLiteral("Giảm 10%");
        Q_EMIT fake->closeRequested(QVariant::fromValue(result));
        QTRY_VERIFY(opening->done);
        QCOMPARE(opening->result.value<VoucherArgument>().discountContent, QStringLiteral("Giảm 10%"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestVoucherPage)
#include "tst_voucherpage.moc"
