// The order-line editor's sheet in a window with the overlay, driven by its objectNames: the
// rows each store shows (discount, VAT, topping amount, the VAT note), the quantity box, the VAT
// picker, and what "Quay lại" and "Cập nhật" give back; no QML warning is allowed.

#include "linedetail/controller/orderproductdetailctrl.h"
#include "linedetail/linedetailpages.h"

#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "utils/tapguard.h"

#include <QQuickStyle>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "pagesuite.h"
#include "tst_toppingfixture.h"
#include "uibusreader.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)

using namespace qorv;
using namespace qorv::test;
using namespace qorv::toppingtest;

namespace {
std::shared_ptr<OrderProductMB> coffee()
{
    auto l = std::make_shared<OrderProductMB>();
    l->productProductUnitId = 501;
    l->productName = QStringLiteral("Cà phê sữa");
    l->unit = QStringLiteral("ly");
    l->quantity = 3;
    l->salePrice = 20000;
    l->amount = 60000;
    l->discountAmount = 5000;
    l->totalPreTax = 55000;
    l->totalAmountMax = 60000;
    l->vatRate = 10;
    l->inventoryTracking = true;
    l->inventoryCount = 12;
    l->isSelected = true;
    return l;
}

QString valueOf(QQuickItem *line)
{
    QQuickItem *v = line ? PageHarness::inside(line, line->objectName() + QStringLiteral("_value")) : nullptr;
    return v ? v->property("text").toString() : QString();
}
} // namespace

class TestLineDetailPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> fx;
    std::unique_ptr<PageHarness> ui;

    QString rowValue(const QString &name) const { return valueOf(ui->item(name)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui)); }
    void init()
    {
        fx = std::make_unique<SessionFixture>();
        TapGuard::shared().reset();
        ui->warnings.clear();
    }
    void cleanup()
    {
        UiBus::instance().reset();
        QTest::qWait(20);
        fx.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    void rowsOfTheStore_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("typeInv");
        QTest::addColumn<bool>("discounts");
        QTest::addColumn<bool>("vatRow");
        QTest::addColumn<bool>("vatNote");
        QTest::addColumn<QString>("finalMoney");
        QTest::newRow("phone, mode 0") << kPhone << 0 << true << false << false << "55,000 ₫";
        QTest::newRow("desktop, mode 1") << kDesktop << 1 << true << false << true << "60,500 ₫";
        QTest::newRow("desktop, mode 2") << kDesktop << 2 << true << true << true << "60,500 ₫";
        QTest::newRow("phone, no line discounts") << kPhone << 0 << false << false << false << "55,000 ₫";
    }
    // GIVEN a store's VAT mode and discount rule, THEN the editor shows the product, its price,
    // the discount row only where lines take discounts, the VAT row only with a rate per line,
    // the VAT note with any VAT, and the amount to pay.
    void rowsOfTheStore()
    {
        QFETCH(QSize, size);
        QFETCH(int, typeInv);
        QFETCH(bool, discounts);
        QFETCH(bool, vatRow);
        QFETCH(bool, vatNote);
        QFETCH(QString, finalMoney);
        QVERIFY(ui->showWindow(size));
        LineDetailArgument a;
        a.product = coffee();
        a.settings = settingsOf(true, typeInv);
        a.settings->isDiscountProduct = discounts;
        auto editing = LineDetailPages::openLineDetail(a);
        QTRY_VERIFY(ui->isShown(QStringLiteral("lineDetailSheet")));
        QVERIFY(ui->drawn());
        QCOMPARE(ui->item(QStringLiteral("bottomSheet_title"))->property("text").toString(),
            QStringLiteral("Chi tiết sản phẩm"));
        QCOMPARE(rowValue(QStringLiteral("lineDetail_name")), QStringLiteral("Cà phê sữa"));
        QCOMPARE(rowValue(QStringLiteral("lineDetail_unit")), QStringLiteral("ly"));
        QCOMPARE(ui->item(QStringLiteral("lineDetail_stock"))->property("text").toString(), QStringLiteral("Còn: 12"));
        QCOMPARE(ui->fieldText(QStringLiteral("lineDetail_quantity")), QStringLiteral("3"));
        QCOMPARE(rowValue(QStringLiteral("lineDetail_price")), QStringLiteral("20,000 ₫"));
        QCOMPARE(ui->isShown(QStringLiteral("lineDetail_discount")), discounts);
        if (discounts)
            QCOMPARE(rowValue(QStringLiteral("lineDetail_discount")), QStringLiteral("- 5,000 ₫"));
        QCOMPARE(ui->isShown(QStringLiteral("lineDetail_vat")), vatRow);
        QCOMPARE(ui->isShown(QStringLiteral("lineDetail_vatIncluded")), vatNote);
        QVERIFY(!ui->isShown(QStringLiteral("lineDetail_toppingAmount")));
        QVERIFY(!ui->isShown(QStringLiteral("lineDetail_taxReduction")));
        QCOMPARE(rowValue(QStringLiteral("lineDetail_totalPrice")), QStringLiteral("55,000 ₫"));
        QCOMPARE(rowValue(QStringLiteral("lineDetail_finalMoney")), finalMoney);
        QVERIFY(ui->click(QStringLiteral("backConfirmButton_skip")));
        QTRY_VERIFY(editing.isReady());
        QTRY_VERIFY(!ui->isShown(QStringLiteral("lineDetailSheet")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the editor, WHEN the quantity box's plus is pressed and then "Cập nhật", THEN the
    // figures follow at once and the copy handed back has the new quantity; the line shown with
    // its toppings lists them and their amount.
    void quantityAndHandBack()
    {
        QVERIFY(ui->showWindow(kDesktop));
        auto line = coffee();
        ProductToppingMB t = toppingOf(2001, QStringLiteral("Trân châu đen"), 2, 5000);
        t.amount = 10000;
        t.totalPreTax = 10000;
        line->toppings = {t};
        line->totalAmountTopping = 30000;
        std::shared_ptr<OrderProductMB> got;
        bool done = false;
        auto open = [&]() -> QCoro::Task<> {
            LineDetailArgument a;
            a.product = line;
            a.settings = settingsOf(true);
            got = co_await LineDetailPages::openLineDetail(a);
            done = true;
        };
        auto editing = open();
        // A failure below must not leave the sheet to resume into this function's gone locals.
        const auto closeSheets = qScopeGuard([] { UiBus::instance().reset(); });
        QTRY_VERIFY(ui->isShown(QStringLiteral("lineDetail_quantity")));
        QVERIFY(ui->drawn());
        QCOMPARE(PageHarness::inside(
                     ui->item(QStringLiteral("lineDetail_toppings")), QStringLiteral("orderToppingText_text"))
                     ->property("text")
                     .toString(),
            QStringLiteral("x2 Trân châu đen"));
        QCOMPARE(rowValue(QStringLiteral("lineDetail_toppingAmount")), QStringLiteral("30,000 ₫"));
        QVERIFY(ui->click(
            PageHarness::inside(ui->item(QStringLiteral("lineDetail_quantity")), QStringLiteral("quantityPlus"))));
        // 4 × 20 000 less 5 000; toppings 4 × 10 000.
        QTRY_COMPARE(rowValue(QStringLiteral("lineDetail_totalPrice")), QStringLiteral("75,000 ₫"));
        QCOMPARE(rowValue(QStringLiteral("lineDetail_toppingAmount")), QStringLiteral("40,000 ₫"));
        QCOMPARE(rowValue(QStringLiteral("lineDetail_finalMoney")), QStringLiteral("115,000 ₫"));
        QVERIFY(ui->click(QStringLiteral("backConfirmButton_apply")));
        QTRY_VERIFY(done);
        QVERIFY(got && got != line);
        QCOMPARE(got->quantity, 4.0);
        QCOMPARE(got->amount, 80000.0);
        QCOMPARE(line->quantity, 3.0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a rate per line, WHEN the VAT row is tapped and 5 % picked, THEN the row shows the new
    // rate and VAT.
    void vatPicker()
    {
        QVERIFY(ui->showWindow(kDesktop));
        LineDetailArgument a;
        a.product = coffee();
        a.settings = settingsOf(true, 2);
        auto editing = LineDetailPages::openLineDetail(a);
        QTRY_VERIFY(ui->isShown(QStringLiteral("lineDetail_vat")));
        QVERIFY(ui->drawn());
        QCOMPARE(rowValue(QStringLiteral("lineDetail_vat")), QStringLiteral("5,500 ₫"));
        QVERIFY(ui->click(QStringLiteral("lineDetail_vat_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("vatRow_5")));
        QVERIFY(ui->drawn());
        QVERIFY(ui->click(QStringLiteral("vatRow_5")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("vatRateSheet")));
        auto *c = Registry::instance().find<OrderProductDetailCtrl>();
        QCOMPARE(c->product()->vatRate, 5);
        QCOMPARE(c->vatRateDetail(), QStringLiteral(" (5%)"));
        QTRY_COMPARE(rowValue(QStringLiteral("lineDetail_vat")), QStringLiteral("2,750 ₫"));
        QVERIFY(ui->click(QStringLiteral("backConfirmButton_skip")));
        QTRY_VERIFY(editing.isReady());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestLineDetailPage)
#include "tst_linedetailpage.moc"
