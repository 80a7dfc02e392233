// The tax-reduction page as the order panel opens it, in a window with the overlay, driven by its
// objectNames at a phone and a desktop size: the switch, the chips, the amount and result that
// follow, and the bill's totals after "Đồng ý"; no QML warning is allowed.
#include "discountvat/controller/discountvatctrl.h"
#include "utils/routepageorder.h"

#include "utils/tapguard.h"

#include <QQuickStyle>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "createordertesthelpers.h"
#include "pageharness.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)

using namespace qorv;
using namespace qorv::test;

namespace {
QString textOf(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}
} // namespace

class TestDiscountVatPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<CartSession> s;
    std::unique_ptr<PageHarness> ui;

    void noWarnings() { QVERIFY2(ui->warnings.isEmpty(), qPrintable(ui->warnings.join(QLatin1Char('\n')))); }
    bool showWindow(QSize size)
    {
        ui->window->resize(size);
        AppConfig::instance().setViewSize(size);
        return QTest::qWaitForWindowExposed(ui->window);
    }
    DiscountVatCtrl *page() const { return Registry::instance().find<DiscountVatCtrl>(); }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(Assets::loadTranslations());
        ui = std::make_unique<PageHarness>();
        QVERIFY(ui->window);
    }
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
        UiBus::instance().reset();
        QTest::qWait(20);
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    void sizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << kPhone;
        QTest::newRow("desktop") << kDesktop;
    }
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
        QCOMPARE(textOf(ui->item(QStringLiteral("bottomSheet_title"))), QStringLiteral("Giảm trừ thuế (%)"));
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
        QTRY_VERIFY(
            textOf(ui->item(QStringLiteral("discountVat_result"))).startsWith(QStringLiteral("Đã giảm 10,000 đồng")));
        QCOMPARE(textOf(ui->item(QStringLiteral("discountVat_resultTitle"))), QStringLiteral("Kết quả giảm trừ:"));

        QVERIFY(ui->click(QStringLiteral("discountVat_accept")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("discountVatPage")));
        QVERIFY(c->haveDiscountVat());
        QCOMPARE(c->discountVatAmount(), 10'000.0);
        QCOMPARE(c->totalAmount(), totalBefore - 10'000);
        noWarnings();
    }
};

QTEST_MAIN(TestDiscountVatPage)
#include "tst_discountvatpage.moc"
