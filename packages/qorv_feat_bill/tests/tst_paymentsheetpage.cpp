// The payment sheet as the cashier uses it: opened at its address in a window with the overlay,
// at phone and desktop sizes, driven through its objectNames; what it closes with is what the
// opener gets. No QML warning is allowed.
#include "controller/paymentcontroller.h"
#include "ordercomponent.h"
#include "paymentsheet.h"
#include "platform/registry/registry.h"
#include "utils/appconfig.h"
#include "utils/tapguard.h"

#include "componentfixture.h"
#include "componentwindow.h"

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

PaymentArgument argumentOf(double total, std::optional<double> cardMoney = std::nullopt, bool isRefund = false)
{
    PaymentArgument a;
    a.totalAmount = total;
    a.haveCard = cardMoney.has_value();
    a.cardMoney = cardMoney;
    a.isRefund = isRefund;
    return a;
}
} // namespace

class TestPaymentSheetPage : public QObject
{
    Q_OBJECT

    QString field(const QString &name) const { return ui->fieldText(name); }
    /// The sheet is on the screen, its confirm button laid out.
    bool sheetShown()
    {
        return QTest::qWaitFor([this] {
            QQuickItem *confirm = ui->item(QStringLiteral("pay_confirm"));
            return ui->isShown(QStringLiteral("payBottomSheet")) && confirm && confirm->width() > 0;
        });
    }
    bool retype(const QString &name, const QString &text) { return window.retype(name, text); }
    bool toggle(const QString &name) { return ui->click(name + QStringLiteral("_toggle")); }
    bool switchOn(const QString &name) const
    {
        QQuickItem *t = ui->item(name + QStringLiteral("_toggle"));
        return t && t->property("checked").toBool();
    }
    bool confirm()
    {
        TapGuard::shared().reset();
        return ui->click(QStringLiteral("pay_confirm"));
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
        QVERIFY(store.set(std::optional<int>(0)));
    }
    void cleanup()
    {
        window.close();
        store.reset();
    }
    void cleanupTestCase() { window.stop(); }

    // GIVEN a bill of 100,000 WHEN the cashier types 150,000 and picks the transfer THEN the
    // change shows and the sheet hands back the amount, the change and "Chuyển khoản"; on the
    // desktop the sheet is a third of the window wide.
    void changeByTransfer_data() { addPhoneAndDesktopRows(); }
    void changeByTransfer()
    {
        QFETCH(QSize, size);
        QVERIFY(ui->open(kUnderPage, {}, size));
        auto paying = launch(PaymentSheet::show(argumentOf(100000), QStringLiteral("order_confirmPaymentOrder")));
        QVERIFY(sheetShown());
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Xác nhận thanh toán"));
        QCOMPARE(ui->text(QStringLiteral("pay_total")), QStringLiteral("100,000 ₫"));
        QCOMPARE(field(QStringLiteral("pay_amount")), QStringLiteral("100,000"));
        QCOMPARE(ui->text(QStringLiteral("inputLabel")), QStringLiteral("Khách trả"));
        QVERIFY(!ui->isShown(QStringLiteral("pay_card")));
        QVERIFY(ui->isShown(QStringLiteral("pay_debt")));
        QVERIFY(!switchOn(QStringLiteral("pay_debt")));
        QVERIFY(!ui->isShown(QStringLiteral("pay_balance")));
        QCOMPARE(ui->text(QStringLiteral("pay_funds")), QStringLiteral("Nguồn tiền"));
        QVERIFY(ui->isShown(QStringLiteral("pay_method_0")));
        QVERIFY(ui->item(QStringLiteral("pay_method_0"))->property("selected").toBool());
        QVERIFY(!ui->isShown(QStringLiteral("pay_otherMethod")));
        const double width = ui->item(QStringLiteral("bottomSheet_box"))->width();
        if (size == kDesktop)
            QVERIFY2(qAbs(width - size.width() / 3.0) < 1, qPrintable(QString::number(width)));
        else
            QCOMPARE(width, double(size.width()));

        QVERIFY(retype(QStringLiteral("pay_amount"), QStringLiteral("150000")));
        QCOMPARE(field(QStringLiteral("pay_amount")), QStringLiteral("150,000"));
        QTRY_VERIFY(ui->isShown(QStringLiteral("pay_balance")));
        QCOMPARE(ui->text(QStringLiteral("pay_balance")), QStringLiteral("Tiền thừa: 50,000 ₫"));
        QVERIFY(!switchOn(QStringLiteral("pay_debt")));

        QVERIFY(ui->click(QStringLiteral("pay_method_1")));
        QTRY_VERIFY(ui->item(QStringLiteral("pay_method_1"))->property("selected").toBool());
        QVERIFY(!ui->item(QStringLiteral("pay_method_0"))->property("selected").toBool());
        QVERIFY(confirm());
        QTRY_VERIFY(paying->done);
        QVERIFY(paying->result);
        QCOMPARE(paying->result->amount, 150000.0);
        QCOMPARE(paying->result->refund, 50000.0);
        QCOMPARE(paying->result->debt, 0.0);
        QCOMPARE(paying->result->cardAmount, 0.0);
        QCOMPARE(paying->result->paymentMethod, std::optional<QString>(QStringLiteral("Chuyển khoản")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("payBottomSheet")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a member card of 30,000 on a bill of 100,000 WHEN the card pays and the cashier types
    // 50,000 THEN the debt switch turns on by itself with 20,000 owed; switched off, the amount is
    // the rest after the card again.
    void cardAndDebt_data() { addPhoneAndDesktopRows(); }
    void cardAndDebt()
    {
        QFETCH(QSize, size);
        QVERIFY(ui->open(kUnderPage, {}, size));
        auto paying = launch(PaymentSheet::show(argumentOf(100000, 30000), QStringLiteral("bills_confirmPayment")));
        QVERIFY(sheetShown());
        QVERIFY(ui->isShown(QStringLiteral("pay_card")));
        QVERIFY(!ui->isShown(QStringLiteral("pay_cardAmount")));
        QVERIFY(toggle(QStringLiteral("pay_card")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("pay_cardAmount")));
        QCOMPARE(field(QStringLiteral("pay_cardAmount")), QStringLiteral("30,000"));
        QCOMPARE(field(QStringLiteral("pay_amount")), QStringLiteral("70,000"));
        QVERIFY(!ui->isShown(QStringLiteral("pay_balance")));

        // More than the balance in the card field: the balance.
        QVERIFY(retype(QStringLiteral("pay_cardAmount"), QStringLiteral("50000")));
        QCOMPARE(field(QStringLiteral("pay_cardAmount")), QStringLiteral("30,000"));
        QCOMPARE(field(QStringLiteral("pay_amount")), QStringLiteral("70,000"));

        QVERIFY(retype(QStringLiteral("pay_amount"), QStringLiteral("50000")));
        QTRY_VERIFY(switchOn(QStringLiteral("pay_debt")));
        QCOMPARE(ui->text(QStringLiteral("pay_balance")), QStringLiteral("Ghi nợ: 20,000 ₫"));
        QVERIFY(toggle(QStringLiteral("pay_debt")));
        QTRY_COMPARE(field(QStringLiteral("pay_amount")), QStringLiteral("70,000"));
        QVERIFY(!switchOn(QStringLiteral("pay_debt")));
        QVERIFY(!ui->isShown(QStringLiteral("pay_balance")));

        // The whole bill as debt: the card field goes.
        QVERIFY(toggle(QStringLiteral("pay_debt")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("pay_cardAmount")));
        QVERIFY(!switchOn(QStringLiteral("pay_card")));
        QCOMPARE(field(QStringLiteral("pay_amount")), QStringLiteral("0"));
        QCOMPARE(ui->text(QStringLiteral("pay_balance")), QStringLiteral("Ghi nợ: 100,000 ₫"));
        QVERIFY(confirm());
        QTRY_VERIFY(paying->done);
        QVERIFY(paying->result);
        QCOMPARE(paying->result->amount, 0.0);
        QCOMPARE(paying->result->cardAmount, 0.0);
        QCOMPARE(paying->result->debt, 100000.0);
        QCOMPARE(paying->result->paymentMethod, std::optional<QString>(QStringLiteral("Tiền mặt")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // An "other" means: without a name the confirmation is refused and the sheet stays; the name
    // typed comes back as typed.
    void otherMeans_data() { addPhoneAndDesktopRows(); }
    void otherMeans()
    {
        QFETCH(QSize, size);
        QVERIFY(ui->open(kUnderPage, {}, size));
        auto paying = launch(PaymentSheet::show(argumentOf(45000), QStringLiteral("order_confirmPaymentOrder")));
        QVERIFY(sheetShown());
        QVERIFY(ui->click(QStringLiteral("pay_method_2")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("pay_otherMethod")));
        QQuickItem *editor = PageHarness::inside(ui->item(QStringLiteral("pay_otherMethod")), "inputTextField");
        QVERIFY(editor);
        QTRY_VERIFY(editor->hasActiveFocus());
        QVERIFY(confirm());
        QTRY_COMPARE(UiBus::instance().history().last().kind, QStringLiteral("snackbar"));
        QCOMPARE(UiBus::instance().history().last().text, QStringLiteral("order_paymentMethodValidate"));
        QVERIFY(!paying->done);
        QVERIFY(ui->isShown(QStringLiteral("payBottomSheet")));

        QVERIFY(ui->type(QStringLiteral("pay_otherMethod"), QStringLiteral(" Ví ")));
        QCOMPARE(field(QStringLiteral("pay_otherMethod")), QStringLiteral(" Ví "));
        QVERIFY(confirm());
        QTRY_VERIFY(paying->done);
        QVERIFY(paying->result);
        QCOMPARE(paying->result->paymentMethod, std::optional<QString>(QStringLiteral(" Ví ")));
        QCOMPARE(paying->result->amount, 45000.0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The refund opener: "Hoàn tiền" with the total, not editable, no debt switch.
    void refund_data() { addPhoneAndDesktopRows(); }
    void refund()
    {
        QFETCH(QSize, size);
        QVERIFY(ui->open(kUnderPage, {}, size));
        auto paying
            = launch(PaymentSheet::show(argumentOf(250000, std::nullopt, true), QStringLiteral("bills_confirmRefund")));
        QVERIFY(sheetShown());
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Xác nhận hoàn tiền"));
        QCOMPARE(ui->text(QStringLiteral("inputLabel")), QStringLiteral("Hoàn tiền"));
        QCOMPARE(field(QStringLiteral("pay_amount")), QStringLiteral("250,000"));
        QVERIFY(!ui->isShown(QStringLiteral("pay_debt")));
        QVERIFY(ui->type(QStringLiteral("pay_amount"), QStringLiteral("9")));
        QCOMPARE(field(QStringLiteral("pay_amount")), QStringLiteral("250,000"));
        QVERIFY(confirm());
        QTRY_VERIFY(paying->done);
        QVERIFY(paying->result);
        QCOMPARE(paying->result->amount, 250000.0);
        QCOMPARE(paying->result->refund, 0.0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Opened at its address with plain properties, as the selling logic opens it: its controller
    // is registered while it is open and goes with it; closed by its button it gives nothing.
    void openedByAddress_data() { addPhoneAndDesktopRows(); }
    void openedByAddress()
    {
        QFETCH(QSize, size);
        QVERIFY(ui->open(kUnderPage, {}, size));
        OrderSheetOptions options;
        options.isMiniSize = true;
        const QString title = QStringLiteral("bills_confirmPayment");
        auto closing = launch(OrderComponent::openbottomSheet(UiBus::instance(), AppConfig::instance(),
            PaymentSheet::sheetPage(), PaymentSheet::properties(argumentOf(80000)), title, options));
        QVERIFY(sheetShown());
        PaymentController *c = Registry::instance().find<PaymentController>();
        QVERIFY(c);
        QCOMPARE(c->totalAmount(), 80000.0);
        QVERIFY(ui->click(QStringLiteral("bottomSheet_close")));
        QTRY_VERIFY(closing->done);
        QVERIFY(!closing->result.isValid());
        QTRY_VERIFY(!Registry::instance().isRegistered<PaymentController>());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

private:
    ComponentWindow window;
    PageHarness *ui = nullptr;
    StoreSession store;
};

QTEST_MAIN(TestPaymentSheetPage)
#include "tst_paymentsheetpage.moc"
