// Saving and paying a bill from the create-order screen against the in-process stand-in back-end:
// the request of a new bill key by key, a fuel sale, paying through the payment sheet, the voucher
// check, one save at a time and the answers that carry no bill.
#include "createorder/subcontroller/orderhandlingctrlimp.h"
#include "createorder/subcontroller/producthandlingctrlimp.h"
#include "models/argumentmodel.h"
#include "models/listorderproductmb.h"
#include "print/printentry.h"
#include "utils/orderutils.h"
#include "utils/routepageorder.h"

#include "platform/record/recordio.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>

#include "createordertesthelpers.h"
#include "savetesthelpers.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Fault;
using backend::Script;

// Drives the create-order controller through save() and pay(), then reads what came out: the
// requests recorded by the server, the snack bars, the sheets, the dialogs and the cart. The
// fixture supplies the server, the session `s` and the recorded UI calls. Tests that need another
// kind of company change `s->company` before opened(), so the screen starts with those settings,
// and only then pick goods and save.
class TestCreateOrderSave : public QObject, public SaveFixture
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs no test function when initTestCase() fails, so a back-end that doesn't start is
    // reported once here and not by every test.
    void initTestCase() { QVERIFY(startCase()); }
    void init() { startTest(); }
    void cleanup() { endTest(); }

    // ---- the request of a new bill ----

    void aNewBillIsSentKeyByKey()
    {
        // GIVEN a café cashier with two products in the cart, no customer and no table
        CreateOrderCtrlImp *c = opened();
        // The test keeps its own handles to the lines, because the cart has been emptied by the
        // time their units and prices are compared with the request.
        const QList<Line> picked = pick(c, 2);
        QCOMPARE(picked.size(), 2);
        // Total, date and sum are read before saving. A stored bill empties the screen, so reading
        // them afterwards would compare the request with reset values.
        const double total = c->totalAmount();
        QVERIFY(total > 0);
        const QString billDate = c->billDate();
        const double amountSum = c->amountSum();

        // WHEN the bill is saved
        c->save();
        // The flag must be up as soon as save() returns, before the event loop has run; the guard
        // against a second tap depends on that.
        QVERIFY(c->isSaving());
        QTRY_VERIFY(!c->isSaving());

        // THEN one create request carries the bill's 37 keys in order
        QCOMPARE(creates().size(), 1);
        // The raw bytes are kept because QJsonObject sorts its keys. The order in which they were
        // written can only be checked on the text.
        const QByteArray text = creates().first().body;
        QCOMPARE(writtenKeys(text), kBillKeys);
        const QJsonObject bill = lastCreate();
        const CustomerResponse walkIn = c->customerDefault();
        QCOMPARE(walkIn.code, QStringLiteral("KH1"));
        // Expected values are JSON text, so null, an empty string and 0 stay distinct; toInt() or
        // toString() would turn a null into 0 or an empty string and hide the difference. The
        // amount, the payment and the lines are checked separately below.
        const QList<std::pair<const char *, QByteArray>> expected{
            {"id", "null"},
            {"code", "\"\""},
            {"code2", "\"\""},
            {"comId", "101"},
            {"status", "0"},
            {"customerId", QByteArray::number(walkIn.id)},
            {"customerName", "\"" + walkIn.name.toUtf8() + "\""},
            {"buyerName", "\"\""},
            {"creatorId", "0"},
            {"creatorName", "\"\""},
            {"createTime", "null"},
            {"deliveryType", "2"},
            {"quantity", "2"},
            {"discountAmount", "0"},
            {"vatRate", "-1"},
            {"vatAmount", "0"},
            {"totalAmount", QByteArray::number(total, 'g', 12)},
            {"areaUnitId", "null"},
            {"areaName", "\"\""},
            {"areaUnitName", "\"\""},
            {"taxAuthorityCode", "\"" + kDefaultTaxAuthorityCode.toUtf8() + "\""},
            {"reservationId", "null"},
            {"typeInv", "0"},
            {"productDiscountAmount", "0"},
            {"description", "\"\""},
            {"billDate", "\"" + billDate.toUtf8() + "\""},
            {"statusInvoice", "null"},
            {"discountVatAmount", "null"},
            {"vouchers", "[]"},
            {"customerCard", "null"},
            {"productReturns", "[]"},
        };
        // The key is the failure message, so a mismatch names the field that caused it.
        for (const auto &[key, value] : expected)
            QVERIFY2(valueText(bill, key) == value, key);
        QCOMPARE(bill.value(QStringLiteral("amount")).toDouble(), amountSum);

        // AND a save carries an empty payment: every amount 0 and no method
        const QJsonObject payment = bill.value(QStringLiteral("payment")).toObject();
        // Comparing whole objects also catches a missing or an extra key, but it ignores order.
        // That is why the key order is checked on the text next.
        QCOMPARE(payment,
            QJsonDocument::fromJson(
                J("{'creator':0,'createTime':null,'updater':0,'updateTime':null,'id':0,'billId':0,'paymentMethod':null,"
                  "'amount':0,'cardAmount':0,'refund':0,'debtType':0,'debt':0}"))
                .object());
        // The search text includes the quotes and the colon, so it can't match "paymentMethod". It
        // is 10 characters long, which makes paymentAt + 10 the opening brace of the payment
        // object.
        const qsizetype paymentAt = text.indexOf("\"payment\":");
        QCOMPARE(writtenKeys(text.mid(paymentAt + 10)), kPaymentKeys);

        // AND the lines: the cart's, numbered 1 and 2, with the 38 keys of a bill line
        const QJsonArray lines = bill.value(QStringLiteral("products")).toArray();
        QCOMPARE(lines.size(), 2);
        // The search text is 12 characters long and ends with the array's bracket, so the offset
        // lands on the opening brace of the first line.
        const qsizetype firstLine = text.indexOf("\"products\":[") + 12;
        QCOMPARE(writtenKeys(text.mid(firstLine)), kLineKeys);
        for (int i = 0; i < 2; ++i) {
            const QJsonObject line = lines[i].toObject();
            // Positions count from 1, while the array index counts from 0.
            QCOMPARE(line.value(QStringLiteral("position")).toInt(), i + 1);
            QCOMPARE(line.value(QStringLiteral("productProductUnitId")).toInteger(), picked[i]->productProductUnitId);
            QCOMPARE(line.value(QStringLiteral("quantity")).toDouble(), 1.0);
            QCOMPARE(line.value(QStringLiteral("unitPrice")).toDouble(), picked[i]->salePrice);
            QCOMPARE(line.value(QStringLiteral("feature")).toInt(), 1);
            QCOMPARE(line.value(QStringLiteral("imageUrl")).toString(), QString());
        }

        // AND the voucher check went first, for the walk-in customer and no voucher
        const auto checks = server.requestsTo(kCheckValid);
        // The check is sent even when the bill has no voucher; its list of ids is then empty.
        QCOMPARE(checks.size(), 1);
        QCOMPARE(checks.first().body, J("{'customerId':") + QByteArray::number(walkIn.id) + J(",'ids':[]}"));

        // AND the stored bill leaves an empty screen: a second tap stores nothing
        QTRY_VERIFY(c->state().listProductOrder.isEmpty());
        // With an empty cart save() stops at the product note and sends nothing, so both the
        // request count and the bills stored for company 101 stay at 1.
        c->save();
        QCOMPARE(snackBars().last().first, QStringLiteral("order_noteListProd"));
        QCOMPARE(creates().size(), 1);
        QCOMPARE(server.bills(101).size(), 1);
    }

    // An order discount and a tax reduction each add a line of their own after the goods. With one
    // product picked, the goods take position 1 with feature 1, SPCK position 2 with feature 3,
    // and SPGC position 3 with feature 4.
    void carrierLinesFollowTheGoods()
    {
        // GIVEN a bill with an order discount and a tax reduction note
        s->company->invoiceType = 1;
        CreateOrderCtrlImp *c = opened();
        pick(c, 1, 2);
        c->state().orderModel.discountAmountOrder = 5000;
        c->state().orderModel.haveDiscountVat = true;
        c->state().orderModel.discountVatRate = 5;
        c->state().orderModel.discountVatAmount = -1250;

        c->save();
        // Waiting for the recorded request as well as the end of saving makes a save that sent
        // nothing fail here, before lastCreate() is read.
        QTRY_VERIFY(!creates().isEmpty() && !c->isSaving());

        const QJsonArray lines = lastCreate().value(QStringLiteral("products")).toArray();
        QStringList codes;
        QList<int> positions;
        QList<int> features;
        for (const auto &v : lines) {
            codes << v.toObject().value(QStringLiteral("productCode")).toString();
            positions << v.toObject().value(QStringLiteral("position")).toInt();
            features << v.toObject().value(QStringLiteral("feature")).toInt();
        }
        // The first code belongs to whichever product was picked, so only the two added lines are
        // compared.
        QCOMPARE(codes.mid(1), (QStringList{"SPCK", "SPGC"}));
        QCOMPARE(positions, (QList<int>{1, 2, 3}));
        QCOMPARE(features, (QList<int>{1, 3, 4}));
        QCOMPARE(lines[1].toObject().value(QStringLiteral("quantity")).toDouble(), 0.0);
        // The reduction of -1250 appears in the product name with a thousands separator.
        QVERIFY(lines[2].toObject().value(QStringLiteral("productName")).toString().contains(QStringLiteral("1,250")));
        // The bill carries the reduction as a magnitude.
        QCOMPARE(lastCreate().value(QStringLiteral("discountVatAmount")).toDouble(), 1250.0);
        QCOMPARE(lastCreate().value(QStringLiteral("discountAmount")).toDouble(),
            c->state().orderModel.discountAmount + 5000);
    }

    // With a prefix and a device code set, the bill gets a composed code in place of the default
    // one that the first test expects.
    void taxAuthorityCodeOfAStore()
    {
        s->company->taxAuthCodePrefix = QStringLiteral("C24TAA");
        s->company->deviceCode = QStringLiteral("017");
        s->company->invoicePattern = QStringLiteral("1C24TAA | mẫu");
        CreateOrderCtrlImp *c = opened();
        pick(c, 1);
        c->save();
        QTRY_VERIFY(!creates().isEmpty() && !c->isSaving());
        const QString code = lastCreate().value(QStringLiteral("taxAuthorityCode")).toString();
        // The device code and the nine digits after it run together, so the last part has twelve
        // digits: 017 followed by, for example, 000000001. The anchors reject anything before or
        // after the code.
        QVERIFY2(QRegularExpression(QStringLiteral("^M1-\\d{2}-C24TAA-017\\d{9}$")).match(code).hasMatch(),
            qPrintable(code));
    }

    void aFuelSaleGoesStraightThrough_data()
    {
        // The slot runs once per row, with init() and cleanup() around each run, so the owed sale
        // starts from a fresh session.
        QTest::addColumn<bool>("owed");
        QTest::newRow("paid in cash") << false;
        QTest::newRow("owed") << true;
    }
    void aFuelSaleGoesStraightThrough()
    {
        // GIVEN a fuel cashier whose panel sold 200 000 of the first fuel
        QFETCH(bool, owed);
        s->company->businessType = 4;
        s->company->invoiceType = 1;
        s->company->id = 102;
        // The company number passed here matches the id set on the session just above; the other
        // tests use the default company.
        CreateOrderCtrlImp *c = opened(102);
        QVERIFY(c->isGas());
        c->selectProduct(1);
        c->gas()->selectMoney(200000);
        c->gas()->setDebt(owed);
        const double total = c->totalAmount();
        QVERIFY(total > 0);
        // The total equals the money picked on the panel, so the VAT rate of 10 that the bill
        // carries is not added on top.
        QCOMPARE(total, 200000.0);
        const int pagesBefore
            = int(server.requestsTo(QStringLiteral("/api/client/page/product/get-with-paging")).size());

        // WHEN it is saved: no check, no payment sheet
        c->save();
        QTRY_VERIFY(!creates().isEmpty() && !c->isSaving());
        // The list of sheets may be empty, and last() must not be called on an empty list, so
        // isEmpty() is tested first.
        QVERIFY(sheets().isEmpty() || sheets().last() != QStringLiteral("PayBottomSheet.qml"));

        // THEN it goes as a fuel bill with the panel's payment
        const QJsonObject bill = lastCreate();
        QCOMPARE(bill.value(QStringLiteral("deliveryType")).toInt(), 2);
        QCOMPARE(bill.value(QStringLiteral("vatRate")).toInt(), 10);
        QCOMPARE(bill.value(QStringLiteral("status")).toInt(), 0);
        const QJsonObject payment = bill.value(QStringLiteral("payment")).toObject();
        QCOMPARE(payment.value(QStringLiteral("paymentMethod")).toString(), QStringLiteral("Tiền mặt"));
        // Owing moves the whole total from one field to the other: 200 000 paid and 0 owed, or 0
        // paid and 200 000 owed. The payment method stays cash in both rows.
        QCOMPARE(payment.value(QStringLiteral("amount")).toDouble(), owed ? 0.0 : total);
        QCOMPARE(payment.value(QStringLiteral("debt")).toDouble(), owed ? total : 0.0);
        // AND the screen is ready for the next sale: told, emptied, the products reloaded
        QCOMPARE(snackBars().last().second, QVariant(true));
        QVERIFY(c->state().listProductOrder.isEmpty());
        // The payment must be back at its defaults, or an owed sale would pass its debt on to the
        // next one.
        QCOMPARE(c->paymentRecord(), PaymentBE());
        // The reload is waited for, as its request may arrive after saving has ended. The count
        // taken before the save tells it from the loads made when the screen opened.
        QTRY_VERIFY(server.requestsTo(QStringLiteral("/api/client/page/product/get-with-paging")).size() > pagesBefore);
    }

    // ---- paying through the payment sheet ----

    void payThroughTheSheet_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<double>("cardAmount");
        QTest::addColumn<bool>("owed");

        QTest::newRow("cash") << QStringLiteral("Tiền mặt") << 0.0 << false;
        QTest::newRow("transfer") << QStringLiteral("Chuyển khoản") << 0.0 << false;
        // The only row with two means of payment: 20 000 goes on the card and the rest of the
        // total is the cash amount.
        QTest::newRow("card and cash") << QStringLiteral("Tiền mặt") << 20000.0 << false;
        QTest::newRow("owed") << QStringLiteral("Tiền mặt") << 0.0 << true;
    }
    void payThroughTheSheet()
    {
        QFETCH(QString, method);
        QFETCH(double, cardAmount);
        QFETCH(bool, owed);
        CreateOrderCtrlImp *c = opened();
        pick(c, 2, 2);
        const double total = c->totalAmount();

        // WHEN Pay is tapped, the payment sheet opens: small, titled, with the bill's total
        c->pay();
        QCOMPARE(sheets().last(), QStringLiteral("PayBottomSheet.qml"));
        const auto *shown = lastShown(QStringLiteral("sheet"));
        QVERIFY(shown);
        QCOMPARE(shown->text, QStringLiteral("order_confirmPaymentOrder"));
        const QVariantMap properties = openSheetProperties();
        QCOMPARE(properties.value(QStringLiteral("isMiniSize")).toBool(), true);
        const QVariantMap argument = properties.value(QStringLiteral("argument")).toMap();
        QCOMPARE(argument.value(QStringLiteral("totalAmount")).toDouble(), total);
        QCOMPARE(argument.value(QStringLiteral("isPayOff")).toBool(), false);
        QCOMPARE(argument.value(QStringLiteral("haveCard")).toBool(), false);
        QCOMPARE(argument.value(QStringLiteral("isReturn")).toBool(), false);
        QCOMPARE(argument.value(QStringLiteral("isRefund")).toBool(), false);
        // Opening the sheet sends no bill; the request waits for the payment the sheet returns.
        QVERIFY(creates().isEmpty());

        // AND it closes with the payment confirmed
        const double amount = owed ? 0 : total - cardAmount;
        // Amount, card amount and debt add up to the total in each row. With a card, the amount is
        // the total less 20 000; when owed, the amount is 0 and the debt is the total.
        QVERIFY(closeSheet(sheetPayment(method, amount, cardAmount, owed ? total : 0)));
        QTRY_VERIFY(!creates().isEmpty() && !c->isSaving());

        // THEN the bill is sent paid with the sheet's payment
        const QJsonObject bill = lastCreate();
        // A bill paid through the sheet goes out with status 1, whereas a plain save and a fuel
        // sale send status 0.
        QCOMPARE(bill.value(QStringLiteral("status")).toInt(), 1);
        const QJsonObject payment = bill.value(QStringLiteral("payment")).toObject();
        QCOMPARE(payment.value(QStringLiteral("paymentMethod")).toString(), method);
        QCOMPARE(payment.value(QStringLiteral("amount")).toDouble(), amount);
        QCOMPARE(payment.value(QStringLiteral("cardAmount")).toDouble(), cardAmount);
        QCOMPARE(payment.value(QStringLiteral("debt")).toDouble(), owed ? total : 0.0);
        QCOMPARE(creates().size(), 1);
    }

    void aSheetClosedWithoutPaymentSendsNothing()
    {
        CreateOrderCtrlImp *c = opened();
        // The comma operator picks the product first and then takes the snapshot, so `before`
        // already holds the picked line.
        const QByteArrayList before = (pick(c, 1), cartTexts(*c));
        c->pay();
        QVERIFY(closeSheet());
        // QTRY_VERIFY would pass at once on an empty list. The fixed wait gives a request sent by
        // mistake time to arrive.
        QTest::qWait(100);
        QVERIFY(creates().isEmpty());
        // The voucher check is missing too, so it belongs to the save that follows a confirmed
        // payment and not to opening the sheet.
        QVERIFY(server.requestsTo(kCheckValid).isEmpty());
        QVERIFY(!c->isSaving());
        QCOMPARE(cartTexts(*c), before);
    }

    // A total of 0 is not refused outright: save() asks first, and cancelling the dialog must end
    // the save before a bill is sent.
    void aBillWorthNothingRefusedSendsNothing()
    {
        CreateOrderCtrlImp *c = opened();
        pick(c, 1);
        c->state().orderModel.totalAmount = 0; // as a full discount leaves it
        c->save();
        QVERIFY(UiBus::instance().topDialog());
        QCOMPARE(UiBus::instance().topDialog()->message,
            QStringLiteral("Đơn hàng chưa có giá trị [Tổng tiền hàng]. Bạn có muốn tiếp tục lưu đơn không?"));
        QVERIFY(pressDialogButton(QStringLiteral("cancel")));
        QTest::qWait(100);
        QVERIFY(creates().isEmpty());
    }

    // ---- the voucher check ----

    void voucherCheckBlocksTheSave_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");

        // The check itself succeeds here, with status true, yet entries in its data still block
        // the save. The two messages share the ending "đã hết hạn", so they merge into one: the
        // differing beginnings joined by a comma, then the ending once.
        QTest::newRow("refused vouchers")
            << J("{'status':true,'message':[],'data':[{'id':3,'errorMessage':'Mã KM10 đã hết hạn'},"
                 "{'id':4,'errorMessage':'Mã KM20 đã hết hạn'}]}")
            << QStringLiteral("Mã KM10,Mã KM20 đã hết hạn");
        // Here the check as a whole fails, and the server's own message is shown unchanged.
        QTest::newRow("a refused check") << J(
            "{'status':false,'message':[{'code':'VOUCHER','message':'Không kiểm tra được mã'}],'data':[]}")
                                         << QStringLiteral("Không kiểm tra được mã");
    }
    void voucherCheckBlocksTheSave()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        CreateOrderCtrlImp *c = opened();
        pick(c, 1);
        const QByteArrayList before = cartTexts(*c);
        // Filled beforehand so that the last check of this test can tell a list that was cleared
        // from one that was empty all along.
        c->listTypePrint() = {3};
        server.addScript(Script::on("POST", kCheckValid).json(answer));

        c->save();
        QTRY_VERIFY(!c->isSaving());

        QVERIFY(creates().isEmpty());
        QCOMPARE(snackBars().last().first, message);
        QCOMPARE(snackBars().last().second, QVariant(false));
        // A blocked save keeps the cart, unlike a stored bill, so the cashier can correct the
        // vouchers and save again.
        QCOMPARE(cartTexts(*c), before);
        QVERIFY(c->listTypePrint().isEmpty());
    }

    void oneSaveAtATime()
    {
        CreateOrderCtrlImp *c = opened();
        pick(c, 1);
        // The delay of 400 ms keeps the first save in flight while the other actions are tried.
        server.addScript(Script::on("POST", kCreate).delay(400).json(J("{'status':false,'message':[]}")));
        // The spy has to be attached before save(), because the flag already changes during that
        // call.
        QSignalSpy savingChanged(c, &CreateOrderCtrl::isSavingChanged);

        c->save();
        QVERIFY(c->isSaving());
        // A second tap, a pay and the menu's actions send nothing while the first is in flight.
        c->save();
        c->pay();
        c->handlingOrder();
        c->cancelOrder();
        // Nor does a back request leave the screen under the bill being stored.
        const int depth = Router::instance().depth();
        c->checkBackButton();
        QCOMPARE(Router::instance().depth(), depth);
        QVERIFY(sheets().isEmpty() || sheets().last() != QStringLiteral("PayBottomSheet.qml"));
        QVERIFY(!UiBus::instance().topDialog());
        QTRY_VERIFY(!c->isSaving());

        QCOMPARE(creates().size(), 1);
        // The voucher check comes before the create request, so a single check shows that the
        // second tap and the pay were stopped before sending anything.
        QCOMPARE(server.requestsTo(kCheckValid).size(), 1);
        // One change when saving starts and one when it ends; more would mean that another save
        // had begun.
        QCOMPARE(savingChanged.size(), 2);
    }

    // Status true is enough to count the bill as stored, even with null data. The screen must be
    // reset then, because a cart left in place could be saved a second time.
    void aStoredBillWithoutBillInTheAnswerResetsTheScreen()
    {
        CreateOrderCtrlImp *c = opened();
        pick(c, 2);
        server.addScript(Script::on("POST", kCreate)
                             .json(J("{'status':true,'message':[{'code':'OK','message':'Đã lưu'}],'data':null}")));

        c->save();
        QTRY_VERIFY(!c->isSaving());

        // The success text is the app's own, not the "Đã lưu" that came with the answer.
        QCOMPARE(snackBars().last().first, QStringLiteral("Lưu đơn hàng thành công"));
        QCOMPARE(snackBars().last().second, QVariant(true));
        QVERIFY(c->state().listProductOrder.isEmpty());
        QCOMPARE(c->totalAmount(), 0.0);
        // A second tap has nothing to store twice.
        c->save();
        QCOMPARE(snackBars().last().first, QStringLiteral("order_noteListProd"));
        QTest::qWait(50);
        QCOMPARE(creates().size(), 1);
    }
};

// This main creates a QCoreApplication, so the tests need no display; sheets and dialogs are
// checked through their recorded calls. The moc file is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_GUILESS_MAIN(TestCreateOrderSave)
#include "tst_createordersave.moc"
