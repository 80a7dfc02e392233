// The tax-reduction page as the order panel opens it, in a window with the overlay, driven by its
// objectNames at a phone and a desktop size: the switch, the chips, the amount and result that
// follow, and the bill's totals after "Đồng ý"; no QML warning is allowed.
#include "discountvat/controller/discountvatctrl.h"
#include "utils/routepageorder.h"

#include "utils/inputformatterbridge.h"
#include "utils/tapguard.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "createordertesthelpers.h"
#include "pagesuite.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)

using namespace qorv;
using namespace qorv::test;

class TestDiscountVatPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<CartSession> s;
    std::unique_ptr<PageHarness> ui;
    /// The create-order controller of a page opened in the window: it outlives the page.
    std::unique_ptr<CreateOrderCtrlImp> panel;

    bool showWindow(QSize size)
    {
        ui->window->resize(size);
        AppConfig::instance().setViewSize(size);
        return QTest::qWaitForWindowExposed(ui->window) && QTest::qWaitFor([&] { return ui->window->size() == size; });
    }
    DiscountVatCtrl *page() const { return Registry::instance().find<DiscountVatCtrl>(); }
    /// The item is shown and laid out inside the window (a sheet just opened may not be yet).
    bool inWindow(const QString &name) const
    {
        QQuickItem *item = ui->item(name);
        if (!item)
            return false;
        const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return QRectF(QPointF(0, 0), QSizeF(ui->window->size())).contains(at.center());
    }
    /// The amount field's text editor.
    QQuickItem *amountEditor() const
    {
        return PageHarness::inside(ui->item(QStringLiteral("discountVat_amount")), QStringLiteral("inputTextField"));
    }
    /// A cart of one product of 1,000,000 before tax, the page opened on it and switched on at 5 %.
    void openAtFivePercent(CreateOrderCtrlImp &c)
    {
        c.setPageCheck({}); // the page is built: it opens for real
        const auto line = product(301, QStringLiteral("Bộ quà"), 1'000'000);
        showProducts(c, {line});
        c.selectProduct(gridRow(c, line));
        c.changeDiscountVatOrder();
        QTRY_VERIFY(inWindow(QStringLiteral("discountVat_switch_toggle")));
        QVERIFY(ui->click(QStringLiteral("discountVat_switch_toggle")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("discountVat_rate_5")));
        QVERIFY(ui->click(QStringLiteral("discountVat_rate_5")));
        QTRY_COMPARE(page()->vatAmountNotifier()->text(), QStringLiteral("10,000"));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui)); }
    void init()
    {
        s = std::make_unique<CartSession>();
        s->company->discountVat = 1;
        s->company->invoiceType = 0;
        TapGuard::shared().reset();
        ui->warnings.clear();
    }
    void cleanup()
    {
        ui->close();
        panel.reset();
        UiBus::instance().reset();
        QTest::qWait(20);
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    void sizes_data() { addPhoneAndDesktopRows(); }
    // GIVEN a cart of 1,000,000 before tax, WHEN the cashier opens the tax reduction, switches it
    // on and taps 5 %, THEN the amount shows 10,000 and the result names it; "Đồng ý" takes
    // 10,000 off the bill.
    void sizes()
    {
        QFETCH(QSize, size);
        QVERIFY(showWindow(size));
        auto c = s->controller();
        c->setPageCheck({}); // the page is built: it opens for real
        const auto line = product(301, QStringLiteral("Bộ quà"), 1'000'000);
        showProducts(*c, {line});
        c->selectProduct(gridRow(*c, line));
        QCOMPARE(c->state().orderModel.totalPreTax, 1'000'000.0);
        const double totalBefore = c->totalAmount();

        c->changeDiscountVatOrder();
        QTRY_VERIFY(ui->isShown(QStringLiteral("discountVat_switch")));
        QTRY_VERIFY(inWindow(QStringLiteral("discountVat_switch_toggle")));
        QCOMPARE(
            PageHarness::textOf(ui->item(QStringLiteral("bottomSheet_title"))), QStringLiteral("Giảm trừ thuế (%)"));
        QVERIFY(!ui->isShown(QStringLiteral("discountVat_rates")));
        QVERIFY(!ui->isShown(QStringLiteral("discountVat_amount")));
        QVERIFY(ui->isShown(QStringLiteral("discountVat_note")));
        QVERIFY(page());

        QVERIFY(ui->click(QStringLiteral("discountVat_switch_toggle")));
        QTRY_VERIFY(page()->haveDiscountVat());
        QTRY_VERIFY(ui->isShown(QStringLiteral("discountVat_rate_5")));
        QCOMPARE(page()->selectedRateKey(), 1);
        QCOMPARE(page()->vatAmountNotifier()->text(), QStringLiteral("2,000"));

        QVERIFY(ui->click(QStringLiteral("discountVat_rate_5")));
        QTRY_COMPARE(page()->selectedRateKey(), 5);
        QCOMPARE(page()->vatAmountNotifier()->text(), QStringLiteral("10,000"));
        QTRY_VERIFY(PageHarness::textOf(ui->item(QStringLiteral("discountVat_result")))
                        .startsWith(QStringLiteral("Đã giảm 10,000 đồng")));
        QCOMPARE(PageHarness::textOf(ui->item(QStringLiteral("discountVat_resultTitle"))),
            QStringLiteral("Kết quả giảm trừ:"));

        QVERIFY(ui->click(QStringLiteral("discountVat_accept")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("discountVatPage")));
        QVERIFY(c->haveDiscountVat());
        QCOMPARE(c->discountVatAmount(), 10'000.0);
        QCOMPARE(c->totalAmount(), totalBefore - 10'000);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void typedAmount_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("amount");
        QTest::newRow("phone size: a digit after 10,000") << kPhone << "5"
                                                          << "100,005" << 100'005.0;
        QTest::newRow("desktop: a digit after 10,000") << kDesktop << "5"
                                                       << "100,005" << 100'005.0;
        QTest::newRow("desktop: decimals") << kDesktop << ".25"
                                           << "10,000.25" << 10'000.25;
        QTest::newRow("desktop: at most 6 decimals") << kDesktop << ".12345678"
                                                     << "10,000.123456" << 10'000.123456;
    }
    // GIVEN the page at 5 % of 1,000,000, WHEN the cashier types into the amount field on a
    // computer, THEN the field is written back grouped, the result names the typed amount, and
    // "Đồng ý" takes that amount off the bill.
    void typedAmount()
    {
        QFETCH(QSize, size);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(double, amount);
        if (!InputFormatterBridge::isDesktopPlatform())
            QSKIP("typing into the amount field is the desktop's");
        QVERIFY(showWindow(size));
        auto c = s->controller();
        openAtFivePercent(*c);
        QVERIFY(ui->type(QStringLiteral("discountVat_amount"), keys));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("discountVat_amount")), shown);
        QCOMPARE(page()->vatAmountNotifier()->text(), shown);
        QTRY_VERIFY(PageHarness::textOf(ui->item(QStringLiteral("discountVat_result")))
                        .startsWith(QStringLiteral("Đã giảm ") + shown + QStringLiteral(" đồng")));
        QVERIFY(!ui->isShown(QStringLiteral("keypadPanel"))); // the computer's keyboard types
        QVERIFY(ui->click(QStringLiteral("discountVat_accept")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("discountVatPage")));
        QCOMPARE(c->discountVatAmount(), amount);
        QCOMPARE(c->discountVatRate().toInt(), 5);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theSwitchTakesTheFocus_data() { addPhoneAndDesktopRows(); }
    // GIVEN the amount field being edited, WHEN the switch is changed, THEN the field lets go of
    // the focus (the system keyboard hides with it), also when it shows again.
    void theSwitchTakesTheFocus()
    {
        QFETCH(QSize, size);
        QVERIFY(showWindow(size));
        auto c = s->controller();
        openAtFivePercent(*c);
        QVERIFY(ui->click(amountEditor()));
        QTRY_VERIFY(amountEditor()->hasActiveFocus());
        QVERIFY(ui->click(QStringLiteral("discountVat_switch_toggle")));
        QTRY_VERIFY(!page()->haveDiscountVat());
        QVERIFY(!ui->isShown(QStringLiteral("discountVat_amount")));
        QVERIFY(ui->click(QStringLiteral("discountVat_switch_toggle")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("discountVat_amount")));
        QVERIFY(!amountEditor()->hasActiveFocus());
        QVERIFY(!QGuiApplication::inputMethod()->isVisible());
        // The rate chosen before stays, with the amount it gave.
        QCOMPARE(page()->selectedRateKey(), 5);
        QCOMPARE(page()->vatAmountNotifier()->text(), QStringLiteral("10,000"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theFooterLineNamesTheRate_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("taxReductionType");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("phone: the whole bill") << kPhone << 0 << " (0%)"
                                               << " (5%)";
        QTest::newRow("desktop: the whole bill") << kDesktop << 0 << " (0%)"
                                                 << " (5%)";
        QTest::newRow("desktop: per line, no rate after the label") << kDesktop << 1 << ""
                                                                    << "";
    }
    // GIVEN the order panel's footer with a product of 1,000,000 in the cart and its payment
    // details open, THEN the tax-reduction line reads "Giảm trừ thuế" with the bill's rate in
    // brackets and 0 ₫; WHEN it is tapped and 5 % is accepted on the page, THEN it reads the new
    // rate and "- 10,000 ₫".
    void theFooterLineNamesTheRate()
    {
        QFETCH(QSize, size);
        QFETCH(int, taxReductionType);
        QFETCH(QString, before);
        QFETCH(QString, after);
        s->company->taxReductionType = taxReductionType;
        panel = s->controller();
        CreateOrderCtrlImp *c = panel.get();
        QCOMPARE(c->isTaxReductionProduct(), taxReductionType == 1);
        c->setPageCheck({});
        const auto line = product(301, QStringLiteral("Bộ quà"), 1'000'000);
        showProducts(*c, {line});
        c->selectProduct(gridRow(*c, line));
        QVERIFY(ui->open(QStringLiteral("qrc:/Qorv/Bill/qml/order/createorder/OrderPanelFooter.qml"),
            {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(c)}}, size));
        QVERIFY(ui->click(QStringLiteral("createOrder_paymentBlock_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("createOrder_taxReduction")));
        QQuickItem *footerLine = ui->item(QStringLiteral("createOrder_taxReduction"));
        QCOMPARE(PageHarness::textOf(ui->item(QStringLiteral("createOrder_taxReduction_label"))),
            QStringLiteral("Giảm trừ thuế"));
        QCOMPARE(footerLine->property("labelDetail").toString(), before);
        QCOMPARE(
            PageHarness::textOf(ui->item(QStringLiteral("createOrder_taxReduction_value"))), QStringLiteral("0 ₫"));

        QVERIFY(ui->click(QStringLiteral("createOrder_taxReduction_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("discountVat_switch")));
        QTRY_VERIFY(inWindow(QStringLiteral("discountVat_switch_toggle")));
        if (taxReductionType == 0) {
            QVERIFY(ui->click(QStringLiteral("discountVat_switch_toggle")));
            QTRY_VERIFY(ui->isShown(QStringLiteral("discountVat_rate_5")));
            QVERIFY(ui->click(QStringLiteral("discountVat_rate_5")));
            QTRY_COMPARE(page()->vatAmountNotifier()->text(), QStringLiteral("10,000"));
        } else {
            // Per line the switch is on and fixed, no chips; the amount is typed.
            QVERIFY(page()->haveDiscountVat());
            QVERIFY(!ui->isShown(QStringLiteral("discountVat_rates")));
            page()->typeAmount(QStringLiteral("10000"));
        }
        QVERIFY(ui->click(QStringLiteral("discountVat_accept")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("discountVatPage")));
        QTRY_COMPARE(PageHarness::textOf(ui->item(QStringLiteral("createOrder_taxReduction_value"))),
            QStringLiteral("- 10,000 ₫"));
        QCOMPARE(footerLine->property("labelDetail").toString(), after);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestDiscountVatPage)
#include "tst_discountvatpage.moc"
