// The kitchen-cancel sheet as the cashier uses it: opened at its address in a window with the
// overlay, at phone and desktop sizes, driven through its objectNames; what it closes with is
// what the opener gets. No QML warning is allowed.
#include "cancelkitchensheet.h"
#include "controller/cancelkitchenctrl.h"
#include "ordercomponent.h"
#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "utils/appconfig.h"
#include "utils/tapguard.h"

#include "componentfixture.h"
#include "componentwindow.h"

#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// Runs the kitchen-cancel sheet in a QML window and checks what is on it and what it hands back. A
// test sets a store session, opens a plain page underneath, launches the sheet and waits until it
// can be clicked; it then types and clicks by objectName and polls the launched handle, whose done
// flag tells that the sheet has closed and whose result holds the line, or nothing. The window
// lives for the whole run, while the page and the store session are renewed around each data row,
// so no row may rely on what an earlier one left.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)

using namespace qorv;
using namespace qorv::comptest;
using namespace qorv::test;

namespace {
const QString kUnderPage = QStringLiteral("qrc:/Qorv/Bill/qml/order/component/OrderDivider.qml");

// The ordered quantity equals the sent one, so the whole line is at the kitchen; only the served
// part varies apart from it.
OrderProductMB sentLine(double notified, double delivered)
{
    OrderProductMB l;
    l.id = 12;
    l.productName = QStringLiteral("Cà phê sữa đá");
    l.quantity = notified;
    l.notifiedQuantity = notified;
    l.deliveredQuantity = delivered;
    return l;
}
} // namespace

class TestCancelKitchenPage : public QObject
{
    Q_OBJECT

    bool sheetShown()
    {
        // Being shown is not enough: the confirm button must also have a width, so that the click
        // that follows meets a laid-out button. On a timeout this gives false, hence the QVERIFY
        // around each call.
        return QTest::qWaitFor([this] {
            QQuickItem *sure = ui->item(QStringLiteral("backConfirmButton_apply"));
            return ui->isShown(QStringLiteral("cancelKitchen")) && sure && sure->width() > 0;
        });
    }
    bool retypeQuantity(const QString &text) { return window.retype(QStringLiteral("quantityInput"), text); }
    QString question() const
    {
        // A missing item reads as an empty text, so a polled comparison goes on trying instead of
        // following a null pointer.
        QQuickItem *q = ui->item(QStringLiteral("cancelKitchen_question"));
        return q ? q->property("text").toString() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The window must have started before its harness is borrowed. If this fails, Qt Test runs
        // none of the tests, so they never meet a null ui.
        QVERIFY(window.start());
        ui = window.ui.get();
    }
    void init()
    {
        window.clear();
        // The guard is one shared object that outlives a test, so what the last click of the
        // previous row left in it is cleared here.
        TapGuard::shared().reset();
    }
    void cleanup()
    {
        window.close();
        store.reset();
    }
    void cleanupTestCase() { window.stop(); }

    // GIVEN a line of which 5 went to the kitchen and 2 were served, removed from the bill, THEN
    // the sheet proposes 5; confirming that is refused (it closes with nothing and says why);
    // opened again, 3 typed give a quantity of 2 and 3 cancelled.
    void servedDishes_data() { addPhoneAndDesktopRows(); }
    void servedDishes()
    {
        QFETCH(QSize, size);
        QVERIFY(store.set(std::optional<int>(0)));
        QVERIFY(ui->open(kUnderPage, {}, size));
        // launch returns while the sheet is still open; the handle is filled in later. With 2 of 5
        // served, 3 are left to cancel, so the proposed 5 must be refused.
        auto refused = launch(CancelKitchenSheet::show(sentLine(5, 2), 5));
        QVERIFY(sheetShown());
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Xác nhận huỷ"));
        QCOMPARE(question(), QStringLiteral("Bạn có chắc muốn huỷ 5/<b>5</b> <b>Cà phê sữa đá</b>"));
        QCOMPARE(ui->text(QStringLiteral("cancelKitchen_quantityLabel")), QStringLiteral("Số lượng muốn huỷ"));
        QCOMPARE(ui->fieldText(QStringLiteral("quantityInput")), QStringLiteral("5"));
        QQuickItem *image = ui->item(QStringLiteral("cancelKitchen_image"));
        QVERIFY(image);
        QCOMPARE(image->width(), 80.0);
        QCOMPARE(image->height(), 80.0);
        QVERIFY(!image->property("isGas").toBool());
        // The field already stands at the 5 that were sent, so there is nothing to step up to.
        QVERIFY(!ui->item(QStringLiteral("quantityPlus"))->isEnabled());
        QCOMPARE(ui->text(QStringLiteral("backConfirmButton_skip")), QStringLiteral("order_back"));
        QCOMPARE(ui->text(QStringLiteral("backConfirmButton_apply")), QStringLiteral("order_sure"));
        QVERIFY(ui->click(QStringLiteral("backConfirmButton_apply")));
        QTRY_VERIFY(refused->done);
        // done alone only says that the sheet closed; the empty result is what tells a refusal
        // from an accepted cancel.
        QVERIFY(!refused->result);
        QCOMPARE(UiBus::instance().history().last().text, QStringLiteral("order_cannot_cancel_delivered"));
        // The result can arrive before the sheet has left the screen. Without this wait the next
        // sheetShown() could be satisfied by the first sheet.
        QTRY_VERIFY(!ui->isShown(QStringLiteral("cancelKitchen")));

        // The same button is clicked again within this test, so the guard is cleared by hand as
        // init() does between rows.
        TapGuard::shared().reset();
        auto accepted = launch(CancelKitchenSheet::show(sentLine(5, 2), 5));
        QVERIFY(sheetShown());
        QVERIFY(retypeQuantity(QStringLiteral("3")));
        QCOMPARE(ui->fieldText(QStringLiteral("quantityInput")), QStringLiteral("3"));
        QTRY_COMPARE(question(), QStringLiteral("Bạn có chắc muốn huỷ 3/<b>5</b> <b>Cà phê sữa đá</b>"));
        QVERIFY(ui->item(QStringLiteral("quantityPlus"))->isEnabled());
        QVERIFY(ui->click(QStringLiteral("backConfirmButton_apply")));
        QTRY_VERIFY(accepted->done);
        QVERIFY(accepted->result);
        // The line comes back with what stays: 5 sent less 3 cancelled is 2.
        QCOMPARE(accepted->result->quantity, 2.0);
        QCOMPARE(accepted->result->canceledQuantity, 3.0);
        QCOMPARE(accepted->result->id, std::optional<qint64>(12));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // More than was sent typed: the field shows what was sent; minus and plus step by 1 up to it.
    void heldToWhatWasSent_data() { addPhoneAndDesktopRows(); }
    void heldToWhatWasSent()
    {
        QFETCH(QSize, size);
        QVERIFY(store.set(std::optional<int>(0)));
        QVERIFY(ui->open(kUnderPage, {}, size));
        // The proposal of 2 differs from the 5 sent on purpose: the field starts at 2 but may rise
        // to 5, so the ceiling is the notified quantity and not the proposal.
        auto cancelling = launch(CancelKitchenSheet::show(sentLine(5, 0), 2));
        QVERIFY(sheetShown());
        QCOMPARE(ui->fieldText(QStringLiteral("quantityInput")), QStringLiteral("2"));
        QVERIFY(retypeQuantity(QStringLiteral("9")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("quantityInput")), QStringLiteral("5"));
        QTRY_VERIFY(!ui->item(QStringLiteral("quantityPlus"))->isEnabled());
        QVERIFY(ui->click(QStringLiteral("quantityMinus")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("quantityInput")), QStringLiteral("4"));
        QTRY_COMPARE(question(), QStringLiteral("Bạn có chắc muốn huỷ 4/<b>5</b> <b>Cà phê sữa đá</b>"));
        QVERIFY(ui->item(QStringLiteral("quantityPlus"))->isEnabled());
        QVERIFY(ui->click(QStringLiteral("quantityPlus")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("quantityInput")), QStringLiteral("5"));
        QVERIFY(ui->click(QStringLiteral("backConfirmButton_apply")));
        QTRY_VERIFY(cancelling->done);
        QVERIFY(cancelling->result);
        // Nothing was served, so all 5 may go. The line still comes back, with quantity 0, which
        // is not the same as the empty result of a refusal.
        QCOMPARE(cancelling->result->quantity, 0.0);
        QCOMPARE(cancelling->result->canceledQuantity, 5.0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // "Quay lại" closes with nothing; the controller goes with the sheet. A fuel store shows the
    // gas cylinder in place of a missing picture.
    void back_data() { addPhoneAndDesktopRows(); }
    void back()
    {
        QFETCH(QSize, size);
        // The two extra arguments set this store apart from the other tests; with them isGas below
        // is true, where servedDishes finds it false.
        QVERIFY(store.set(std::optional<int>(0), 0, 4));
        QVERIFY(ui->open(kUnderPage, {}, size));
        auto cancelling = launch(CancelKitchenSheet::show(sentLine(3, 0), 3));
        QVERIFY(sheetShown());
        // Checked while the sheet is open, so that the controller's absence at the end proves it
        // was removed and not that it was never there.
        QVERIFY(Registry::instance().isRegistered<CancelKitchenCtrl>());
        QVERIFY(ui->item(QStringLiteral("cancelKitchen_image"))->property("isGas").toBool());
        QVERIFY(ui->click(QStringLiteral("backConfirmButton_skip")));
        QTRY_VERIFY(cancelling->done);
        QVERIFY(!cancelling->result);
        // Entries other than a snackbar are allowed in the history. The empty case is tested first
        // because last() needs at least one entry.
        QVERIFY(UiBus::instance().history().isEmpty()
            || UiBus::instance().history().last().kind != QStringLiteral("snackbar"));
        QTRY_VERIFY(!Registry::instance().isRegistered<CancelKitchenCtrl>());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Opened at its address with the line's fields as the selling logic hands them (the record's
    // variant map, toppings included): the line it closes with reads back whole.
    void openedByAddress_data() { addPhoneAndDesktopRows(); }
    void openedByAddress()
    {
        QFETCH(QSize, size);
        QVERIFY(store.set(std::optional<int>(0)));
        QVERIFY(ui->open(kUnderPage, {}, size));
        // 4 sent and 1 served leave 3 to cancel, exactly the quantity proposed below, so
        // confirming without typing is accepted and 4 - 3 = 1 stays.
        OrderProductMB line = sentLine(4, 1);
        ProductToppingMB pearl;
        pearl.productName = QStringLiteral("Trân châu");
        pearl.quantity = 2;
        line.toppings = {pearl};
        OrderSheetOptions options;
        options.miniSizeHeight = size.height() / 2.0;
        QVariantMap properties{{QStringLiteral("line"), rec::toVariantMap(line)}, {QStringLiteral("quantity"), 3.0}};
        const QString title = QStringLiteral("order_confirmCancel");
        auto closing = launch(OrderComponent::openbottomSheet(UiBus::instance(), AppConfig::instance(),
            CancelKitchenSheet::sheetPage(), std::move(properties), title, options));
        QVERIFY(sheetShown());
        QCOMPARE(ui->fieldText(QStringLiteral("quantityInput")), QStringLiteral("3"));
        QVERIFY(ui->click(QStringLiteral("backConfirmButton_apply")));
        QTRY_VERIFY(closing->done);
        // The general sheet opener knows nothing of order lines, so its result has to be turned
        // back into a record before it can be read.
        const std::optional<OrderProductMB> back = CancelKitchenSheet::resultOf(closing->result);
        QVERIFY(back);
        QCOMPARE(back->quantity, 1.0);
        QCOMPARE(back->canceledQuantity, 3.0);
        QCOMPARE(back->toppings.size(), 1);
        QCOMPARE(back->toppings.first().productName, QStringLiteral("Trân châu"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

private:
    ComponentWindow window;
    // Borrowed from window, which owns it; set in initTestCase() and not to be used after
    // window.stop().
    PageHarness *ui = nullptr;
    StoreSession store;
};

// Windows need a GUI application object, which this main creates. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestCancelKitchenPage)
#include "tst_cancelkitchenpage.moc"
