// The document form, the product picker and the line sheet against the in-process stand-in: the
// line's amount and stock rules, the worked totals with a percentage or an amount discount, the
// exact create body, an update that keeps its id and its own date, the picker's groups, pages,
// search and chosen lines, the save's permission and its single run.
#include "warehouseformtesthelpers.h"

#include "script.h"
#include "utils/basicfunction.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace qorv;
using namespace qorv::warehouse;
using namespace qorv::test;
using backend::Script;

namespace {

// One id serves as product, unit and code suffix: 11 gives "SP11". The sale price is twice the
// purchase price, so a test can tell which of the two was used; a purchase price of 180,000 comes
// with a sale price of 360,000.
QJsonObject product(qint64 unitId, const QString &name, double purchase, bool isDefault = false, double stock = 4)
{
    return QJsonObject{{"productProductUnitId", unitId}, {"productId", unitId}, {"productName", name},
        {"productCode", QStringLiteral("SP%1").arg(unitId)}, {"unit", "Cái"}, {"unitId", 1},
        {"purchasePrice", purchase}, {"salePrice", purchase * 2}, {"inventoryTracking", true},
        {"inventoryCount", stock}, {"isPrimary", true}, {"isDefault", isDefault}};
}

// The count is the number of rows given, so an answer built here describes itself as complete.
QJsonObject pageOf(const QJsonArray &rows)
{
    return QJsonObject{{"message", QJsonArray()}, {"status", true}, {"data", rows}, {"count", rows.size()}};
}

// The default-constructed QJsonValue is null, so a successful save answers without any document
// data and the form has to manage without it.
QJsonObject ok()
{
    return QJsonObject{{"message", QJsonArray()}, {"status", true}, {"reason", ""}, {"data", QJsonValue()}};
}

// The single supplier has id 5, the id receiptOf() puts in the arguments. A form opened with that
// id finds its supplier; any other id stays unresolved.
QJsonObject supplierPage()
{
    return pageOf(QJsonArray{QJsonObject{{"id", 5}, {"comId", 101}, {"code", "NCC1"}, {"name", "Tây Nguyên Xanh"},
        {"phoneNumber", "0262 3855 123"}, {"type", 3}}});
}

// The lines are shared pointers, so the arguments refer to the very objects the test made. Passing
// false turns the same arguments into an issue. Neither a document id nor a document is set, which
// makes this a new document unless the test fills them in.
WarehouseArguments receiptOf(QList<std::shared_ptr<ProductWarehouseModel>> lines, bool receipt = true)
{
    WarehouseArguments a;
    a.isImportGoods = receipt;
    a.inOutWardList = std::move(lines);
    a.customerId = 5;
    return a;
}

} // namespace

// Sheet tests build an EditProductController directly on a line, form tests go through openForm(),
// and picker tests obtain the picker and reach the sheet through it. The backend is shared by the
// run, while the session and the refusals start fresh for each test. Scripts go in before the
// action that sends the request, and login() comes first because it sets the rounding scale, the
// over-stock setting and the refused rights.
class TestWarehouseFormCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<WarehouseFormSession> s;
    // Filled by the presenter set in init(). It shows that a missing right was reported to the
    // user, which the absence of a request alone would not prove.
    QStringList refusals;

    // The supplier answer is scripted before the controller is obtained, since the form asks for
    // it on opening. Waiting until idle lets the customer id turn into a supplier first; a
    // submit() any earlier could be refused for a missing supplier.
    CreateImportWarehouseCtrl *openForm(const WarehouseArguments &arguments)
    {
        server.addScript(Script::on("GET", WarehouseFormSession::kSuppliers).json(supplierPage()));
        auto *c = CreateImportWarehouseCtrlImp::obtain(QVariant::fromValue(arguments));
        s->waitIdle();
        return c;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(WarehouseFormSession::startCase(server)); }
    void init()
    {
        s = std::make_unique<WarehouseFormSession>(server);
        refusals.clear();
        // The second callback collects the refusal messages. It captures this test object, so
        // cleanup() has to take the presenter away again.
        BasicFunction::setPresenter({[] {}, [this](const QString &m) { refusals << m; }});
    }
    void cleanup()
    {
        // Removed before the session goes, so that nothing happening while it is torn down still
        // reaches the callback.
        BasicFunction::setPresenter({});
        s.reset();
    }

    // ---- the line sheet ----

    void theLineAmount_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<double>("total");
        QTest::newRow("whole units") << 0 << "1,234.5"
                                     << "3"
                                     << "3,704" << 3704.0;
        QTest::newRow("two decimals") << 2 << "1,234.5"
                                      << "3"
                                      << "3,703.5" << 3703.5;
        QTest::newRow("a thousand") << 0 << "2,500"
                                    << "1,000"
                                    << "2,500,000" << 2500000.0;
    }
    void theLineAmount()
    {
        QFETCH(int, scale);
        QFETCH(QString, price);
        QFETCH(QString, quantity);
        QFETCH(QString, amount);
        QFETCH(double, total);
        s->login(WarehouseFormSession::kPhone, {}, scale);
        auto l = line(1, QStringLiteral("Hạt cà phê"), 0, 5000);
        // A small discount already on the line makes its amount and its total differ, so the two
        // checks at the end cannot pass by mixing them up.
        l->discountAmount = 4;
        EditProductController editor(l, true);
        editor.updateQuantity(quantity);
        editor.updatePrice(price);
        QCOMPARE(editor.amountText(), amount);
        // The price changed after a quantity of a thousand or more: the amount still follows.
        editor.updateQuantity(quantity);
        QCOMPARE(editor.amountText(), amount);
        editor.selectProduct();
        // The line's amount is the price times the quantity, its total that less its discount.
        QCOMPARE(l->amount, total);
        // In the first row this is 3,704 - 4 = 3,700: the discount comes off the rounded amount,
        // not off 3,703.5.
        QCOMPARE(l->totalAmount, total - 4);
        QVERIFY(l->isSelect);
    }

    // The rows show a starting quantity of 1, lowered to the stock when there is less and never
    // below 0: stock 7 gives 1, 0.5 gives 0.5 and -2 gives 0. An issue with no stock is blocked,
    // while a receipt is not, since it is what brings the stock in. An unchosen line starts with
    // its price on a receipt but with 0 on an issue.
    void theStartingQuantity_data()
    {
        QTest::addColumn<bool>("receipt");
        QTest::addColumn<double>("stock");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("receipt, stock 0") << true << 0.0 << "0"
                                          << "12,000" << false;
        QTest::newRow("receipt, stock 0.5") << true << 0.5 << "0.5"
                                            << "12,000" << false;
        QTest::newRow("receipt, stock 7") << true << 7.0 << "1"
                                          << "12,000" << false;
        QTest::newRow("receipt, stock below 0") << true << -2.0 << "0"
                                                << "12,000" << false;
        QTest::newRow("issue, stock 0: blocked") << false << 0.0 << "0"
                                                 << "0" << true;
        QTest::newRow("issue, stock -1: blocked") << false << -1.0 << "0"
                                                  << "0" << true;
        QTest::newRow("issue, stock 7") << false << 7.0 << "1"
                                        << "0" << false;
    }
    void theStartingQuantity()
    {
        QFETCH(bool, receipt);
        QFETCH(double, stock);
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(bool, blocked);
        s->login();
        auto l = line(1, QStringLiteral("Sữa đặc"), 12000, stock);
        EditProductController editor(l, receipt);
        QCOMPARE(editor.quantityText(), quantity);
        QCOMPARE(editor.priceText(), price);
        QCOMPARE(editor.isBlockUp(), blocked);
        if (blocked) {
            // Nothing moves a blocked box, and confirming leaves the line unchosen.
            editor.updateQuantity(QStringLiteral("3"));
            QCOMPARE(editor.quantityText(), QStringLiteral("0"));
            editor.selectProduct();
            QVERIFY(!l->isSelect);
            QCOMPARE(l->quantity, 0.0);
        }
    }

    // The line is already chosen, with a quantity of 3. Even on an issue it then opens with its
    // own price, not with the 0 of an unchosen line, and the amount is 15,000 x 3 = 45,000.
    void aChosenLineShowsItsOwnFigures()
    {
        s->login();
        auto l = line(1, QStringLiteral("Sữa đặc"), 15000, 9, true, 3, true);
        EditProductController editor(l, false);
        QCOMPARE(editor.quantityText(), QStringLiteral("3"));
        QCOMPARE(editor.priceText(), QStringLiteral("15,000"));
        QCOMPARE(editor.amountText(), QStringLiteral("45,000"));
    }

    void theStockCapAndWarningOnAnIssue()
    {
        // The last two arguments are the scale and the over-stock setting; the final 0 forbids
        // issuing more than the stock.
        s->login(WarehouseFormSession::kPhone, {}, 0, 0);
        auto l = line(1, QStringLiteral("Sữa đặc"), 15000, 5);
        EditProductController editor(l, false);
        QVERIFY(editor.isOverStockAndExport());
        QCOMPARE(editor.getMaxValue(), 5.0);
        // Clears whatever login left behind, so the dialog counts below belong to the quantity
        // changes.
        UiBus::instance().clearHistory();
        editor.updateQuantity(QStringLiteral("4"));
        editor.updateQuantity(QStringLiteral("5"));
        // Reaching the stock exactly is allowed. The warning is for the step beyond it.
        QCOMPARE(countShown(QStringLiteral("dialog")), 0);
        // Plus again: the box holds 5 and the dialog names the product and its stock.
        editor.updateQuantity(QStringLiteral("6"));
        QCOMPARE(editor.quantityText(), QStringLiteral("5"));
        QCOMPARE(countShown(QStringLiteral("dialog")), 1);
        QCOMPARE(lastShown(QStringLiteral("dialog"))->text,
            QStringLiteral("Sản phẩm Sữa đặc vượt quá số lượng tồn kho (Tồn kho: 5)"));
        UiBus::instance().reset();
        // Down to 4 and up to 5 again: the count starts over, no dialog.
        editor.updateQuantity(QStringLiteral("4"));
        editor.updateQuantity(QStringLiteral("5"));
        QCOMPARE(countShown(QStringLiteral("dialog")), 0);
        // A typed quantity beyond the stock is confirmed as the stock.
        editor.updateQuantity(QStringLiteral("9"));
        editor.selectProduct();
        QCOMPARE(l->quantity, 5.0);
    }

    // Two separate reasons lift the cap: the store's setting on an issue, and the document being a
    // receipt. The receipt row keeps the setting at 0, so it passes on its type alone.
    void noCapWhenTheStoreAllowsIt_data()
    {
        QTest::addColumn<bool>("receipt");
        QTest::addColumn<int>("overStock");
        QTest::newRow("issue, over-stock 1") << false << 1;
        QTest::newRow("receipt") << true << 0;
    }
    void noCapWhenTheStoreAllowsIt()
    {
        QFETCH(bool, receipt);
        QFETCH(int, overStock);
        s->login(WarehouseFormSession::kPhone, {}, 0, overStock);
        auto l = line(1, QStringLiteral("Sữa đặc"), 15000, 5);
        EditProductController editor(l, receipt);
        QVERIFY(!editor.isOverStockAndExport());
        // Tests for a practically unlimited maximum without tying the check to one exact value.
        QVERIFY(editor.getMaxValue() > 1e300);
        UiBus::instance().clearHistory();
        // The same steps past a stock of 5 that bring up the dialog when the cap applies.
        for (const char *q : {"5", "6", "7"})
            editor.updateQuantity(QString::fromLatin1(q));
        QCOMPARE(editor.quantityText(), QStringLiteral("7"));
        QCOMPARE(countShown(QStringLiteral("dialog")), 0);
    }

    // The right is asked when the change is sent, not when the sheet opens. The refused row
    // therefore fills in the same values and differs only at updateInventory().
    void trackingNeedsTheProductRight_data()
    {
        QTest::addColumn<bool>("granted");
        QTest::newRow("granted: sent") << true;
        QTest::newRow("refused: nothing sent") << false;
    }
    void trackingNeedsTheProductRight()
    {
        QFETCH(bool, granted);
        s->login(WarehouseFormSession::kPhone, granted ? QStringList{} : QStringList{QStringLiteral("0603")});
        server.addScript(Script::on("PUT", WarehouseFormSession::kTracking).json(ok()));
        // The last argument turns stock tracking off, the state in which the sheet offers to
        // switch it on.
        auto l = line(11, QStringLiteral("Cà phê đen đá"), 9000, 0, false);
        EditProductController editor(l, true);
        QCOMPARE(editor.priceText(), QStringLiteral("9,000"));
        QCOMPARE(editor.inventoryText(), QStringLiteral("0"));
        editor.setIsShowInventory(true);
        editor.updatePrice(QStringLiteral("8500"));
        editor.setInventoryText(QStringLiteral("20"));
        editor.updateInventory();
        s->waitIdle();
        // Read after the session is idle, because a refused change gives no request to wait for.
        const auto sent = server.requestsTo(WarehouseFormSession::kTracking);
        if (!granted) {
            QCOMPARE(sent.size(), 0);
            QCOMPARE(refusals, QStringList{BasicFunction::kRefusedMessage});
            return;
        }
        QCOMPARE(sent.size(), 1);
        // Compared as bytes because a parsed object would lose the field order and the difference
        // between 20 and 20.0. The price typed as "8500" replaces the line's 9,000.
        QCOMPARE(sent.first().body,
            QByteArray(
                R"({"comId":101,"productProductUnitId":11,"inventoryTracking":true,"inventoryCount":20.0,"purchasePrice":8500.0})"));
        QCOMPARE(lastSnack(), QStringLiteral("Chỉnh sửa sản phẩm thành công!"));
        // The line itself does not change.
        QVERIFY(!l->inventoryTracking);
    }

    // ---- the form ----

    void theWorkedTotals()
    {
        s->login();
        auto a = line(1, QStringLiteral("Sữa đặc"), 10000, 10, true, 2, true);
        // Amount and total are set by hand to price times quantity, here 10,000 x 2, because the
        // form adds up what the lines carry.
        a->amount = a->totalAmount = 20000;
        auto b = line(2, QStringLiteral("Đường"), 10000, 10, true, 3, true);
        b->amount = b->totalAmount = 30000;
        auto *c = openForm(receiptOf({a, b}));
        QAbstractItemModelTester tester(c->linesModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The first argument is a percentage, the second an amount; the caller fills one and
        // leaves the other empty.
        c->updateDiscount(10.0, std::nullopt);
        c->setOtherPriceText(QStringLiteral("5,000"));
        c->calculatorTotal();
        QCOMPARE(c->totalQuantity(), 5.0);
        QCOMPARE(c->totalPrice(), 50000.0);
        QCOMPARE(c->discount(), 5000.0);
        QCOMPARE(c->otherPrice(), 5000.0);
        // 50,000 of goods less 10% (5,000) plus 5,000 other costs comes back to 50,000. The
        // discount and the costs are checked separately above because here they cancel out.
        QCOMPARE(c->finalPrice(), 50000.0);
        // A percentage follows the lines: a third line of 10,000 makes the discount 6,000.
        auto d = line(3, QStringLiteral("Bột cacao"), 10000, 10, true, 1, true);
        d->amount = d->totalAmount = 10000;
        c->selectProduct(d);
        QCOMPARE(c->totalPrice(), 60000.0);
        QCOMPARE(c->discount(), 6000.0);
        // 60,000 - 6,000 + 5,000 = 59,000. selectProduct() recalculates by itself, with no call to
        // calculatorTotal().
        QCOMPARE(c->finalPrice(), 59000.0);
    }

    void anAmountDiscountNeverExceedsTheGoods()
    {
        s->login();
        auto a = line(1, QStringLiteral("Sữa đặc"), 10000, 10, true, 2, true);
        a->amount = a->totalAmount = 20000;
        auto *c = openForm(receiptOf({a}));
        c->updateDiscount(std::nullopt, 15000.0);
        QCOMPARE(c->discount(), 15000.0);
        // The line goes down to 10,000: the discount follows it down, never below zero to pay.
        a->quantity = 1;
        a->amount = a->totalAmount = 10000;
        // The line is already in the form, so handing it over again must refresh it rather than
        // add it twice. Counted twice it would make 20,000 of goods, and the discount would stay
        // at 15,000 instead of dropping to 10,000.
        c->selectProduct(a);
        QCOMPARE(c->discount(), 10000.0);
        QCOMPARE(c->finalPrice(), 0.0);
    }

    // A discount or other costs make no sense without goods, so both buttons answer with the same
    // message and open no sheet. The history is cleared first because opening the form may have
    // left messages of its own.
    void theEmptyListRefusals()
    {
        s->login();
        auto *c = openForm(receiptOf({}));
        UiBus::instance().clearHistory();
        c->openDiscount();
        c->openOtherPrice();
        QCOMPARE(shownTexts(QStringLiteral("snackbar")),
            (QStringList{QStringLiteral("rsInoutward_errorAddPrice"), QStringLiteral("rsInoutward_errorAddPrice")}));
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
    }

    // With both missing, the supplier is reported first and alone, so the order of the checks is
    // part of what the first row tests. An empty message stands for a form that is ready.
    void validation_data()
    {
        QTest::addColumn<bool>("withSupplier");
        QTest::addColumn<bool>("withLines");
        QTest::addColumn<QString>("message");
        QTest::newRow("no supplier, no lines") << false << false << "rsInoutward_errorEmptySupplier";
        QTest::newRow("no lines") << true << false << "rsInoutward_errorEmptyProd";
        QTest::newRow("ready") << true << true << "";
    }
    void validation()
    {
        QFETCH(bool, withSupplier);
        QFETCH(bool, withLines);
        QFETCH(QString, message);
        s->login();
        QList<std::shared_ptr<ProductWarehouseModel>> lines;
        if (withLines)
            lines << line(1, QStringLiteral("Sữa đặc"), 10000, 10, true, 1, true);
        WarehouseArguments args = receiptOf(lines);
        // No supplier has id 999 in the scripted page, so the form opens with an id it cannot
        // resolve, and that counts as having no supplier.
        if (!withSupplier)
            args.customerId = 999;
        auto *c = openForm(args);
        UiBus::instance().clearHistory();
        c->submit();
        if (message.isEmpty()) {
            // submit() does not save yet. When the checks pass it opens the payment sheet, and the
            // request waits for confirmPayment().
            QCOMPARE(UiBus::instance().openSheetCount(), 1);
            QVERIFY(sheets().last().endsWith("PaymentSheet.qml"));
            return;
        }
        QCOMPARE(lastSnack(), message);
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
    }

    void theCreateBody()
    {
        s->login();
        server.addScript(Script::on("POST", WarehouseFormSession::kCreate).json(ok()));
        auto a = line(1, QStringLiteral("Sữa đặc"), 10000, 10, true, 2, true);
        a->amount = a->totalAmount = 20000;
        auto *c = openForm(receiptOf({a}));
        QCOMPARE(c->supplierText(), QStringLiteral("Tây Nguyên Xanh"));
        // The worked figures of the body: 20,000 of goods - 2,000 + 1,000 = 19,000 to pay.
        c->updateDiscount(std::nullopt, 2000.0);
        c->setOtherPriceText(QStringLiteral("1,000"));
        c->calculatorTotal();
        c->setNote(QStringLiteral("  Giao sáng thứ hai  "));
        c->submit();
        // Entry 2 is the free-text method, so the name typed next is what goes into the body.
        c->choosePayment(2);
        c->setOtherPayment(QStringLiteral(" Ví điện tử "));
        c->confirmPayment(WarehouseFormSession::topSheetId());
        QTRY_COMPARE(server.requestsTo(WarehouseFormSession::kCreate).size(), 1);
        const QByteArray body = server.requestsTo(WarehouseFormSession::kCreate).first().body;
        // The id is null because the document is new, and the date is the fake clock's noon. The
        // note goes out trimmed, while the payment method goes out as typed, spaces included.
        // Whole numbers keep their ".0", which is why the bytes are compared and not a parsed
        // object.
        QCOMPARE(body,
            QByteArray(R"({"comId":101,"type":1,"typeDesc":"Nhập kho","id":null,"date":"2024-05-07 12:00:00",)"
                       R"("customerName":"Tây Nguyên Xanh","customerId":5,"quantity":2.0,"amount":20000.0,)"
                       R"("discountAmount":2000.0,"costAmount":1000.0,"totalAmount":19000.0,)"
                       R"("description":"Giao sáng thứ hai","paymentMethod":" Ví điện tử ","detail":[)"
                       R"({"productProductUnitId":1,"position":0,"quantity":2.0,"unitId":1,"unitPrice":10000.0,)"
                       R"("amount":20000.0,"discountAmount":0.0,"totalAmount":20000.0,"productName":"Sữa đặc",)"
                       R"("productCode":"SP1","unitName":"Cái","lotNo":"","productId":1,"inventoryCount":10.0,)"
                       R"("isSelect":true}]})"));
        QTRY_COMPARE(lastSnack(), QStringLiteral("rsInoutward_inWardMsg"));
        // After a successful save the form is emptied, ready for the next document. It is checked
        // once the message has shown, since the answer arrives later than the request.
        QVERIFY(!c->hasLines());
    }

    void anEmptyOtherMethodIsRefused()
    {
        s->login();
        auto *c = openForm(receiptOf({line(1, QStringLiteral("Sữa đặc"), 10000, 10, true, 1, true)}));
        c->submit();
        c->choosePayment(2);
        // Confirmed with the free-text method chosen but nothing typed. The sheet has to stay open
        // so the user can still fill it in.
        c->confirmPayment(WarehouseFormSession::topSheetId());
        QCOMPARE(lastSnack(), QStringLiteral("rsInoutward_paymentMethodValidate"));
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        // A request sent by mistake would leave after the call returns, so the count is taken once
        // things are quiet.
        s->waitIdle();
        QCOMPARE(server.requestsTo(WarehouseFormSession::kCreate).size(), 0);
    }

    void anUpdateKeepsItsIdAndItsOwnDate()
    {
        s->login();
        server.addScript(Script::on("PUT", WarehouseFormSession::kUpdate).json(ok()));
        auto a = line(1, QStringLiteral("Sữa đặc"), 10000, 10, true, 2, true);
        a->amount = a->totalAmount = 20000;
        WarehouseArguments args = receiptOf({a}, false);
        // A set id turns the save into an update: it goes out as PUT to the update path and not as
        // POST to the create path.
        args.idWard = 27;
        WarehouseDetailModel document;
        document.id = 27;
        document.type = 2;
        // Far from the fake clock's date and with seconds that are not zero, so neither a date of
        // now nor a dropped part can pass unnoticed.
        document.date = QDateTime(QDate(2024, 3, 2), QTime(9, 15, 30));
        document.customerId = 5;
        document.discountAmount = 5000;
        document.costAmount = 3000;
        document.description = QStringLiteral("Xuất cho chi nhánh");
        args.document = document;
        auto *c = openForm(args);
        // The document's own discount, costs and note come with it.
        QCOMPARE(c->discount(), 5000.0);
        QCOMPARE(c->otherPrice(), 3000.0);
        QCOMPARE(c->note(), QStringLiteral("Xuất cho chi nhánh"));
        // 20,000 - 5,000 + 3,000 = 18,000. The arguments' own discount and costs were left unset,
        // so these figures come from the document.
        QCOMPARE(c->finalPrice(), 18000.0);
        c->submit();
        c->confirmPayment(WarehouseFormSession::topSheetId());
        QTRY_COMPARE(server.requestsTo(WarehouseFormSession::kUpdate).size(), 1);
        const QJsonObject sent = server.requestsTo(WarehouseFormSession::kUpdate).first().jsonObject();
        QCOMPARE(sent.value("id").toInteger(), 27);
        QCOMPARE(sent.value("type").toInt(), 2);
        QCOMPARE(sent.value("typeDesc").toString(), QStringLiteral("Xuất kho"));
        QCOMPARE(sent.value("date").toString(), QStringLiteral("2024-03-02 09:15:30"));
        // No method was chosen in this test, so this is the one the sheet starts with.
        QCOMPARE(sent.value("paymentMethod").toString(), QStringLiteral("Tiền mặt"));
        QCOMPARE(server.requestsTo(WarehouseFormSession::kCreate).size(), 0);
        QTRY_COMPARE(lastSnack(), QStringLiteral("rsInoutward_outWardUpdateMsg"));
    }

    // The arguments carry the id but no document. The form has to load it for the date, or the
    // update would stamp the document with the present time.
    void anUpdateWithoutTheDocumentReadsItsDate()
    {
        s->login();
        // The answer holds little more than the date, given with a T between date and time. The
        // update sends it back with a space instead.
        server.addScript(Script::on("GET", QStringLiteral("/api/page/rs-inoutward/by-id/27"))
                             .json(QJsonObject{{"status", true}, {"message", QJsonArray()},
                                 {"data", QJsonObject{{"id", 27}, {"type", 1}, {"date", "2024-01-15T08:30:00"}}}}));
        server.addScript(Script::on("PUT", WarehouseFormSession::kUpdate).json(ok()));
        WarehouseArguments args = receiptOf({line(1, QStringLiteral("Sữa đặc"), 10000, 10, true, 1, true)});
        args.idWard = 27;
        auto *c = openForm(args);
        c->submit();
        c->confirmPayment(WarehouseFormSession::topSheetId());
        QTRY_COMPARE(server.requestsTo(WarehouseFormSession::kUpdate).size(), 1);
        QCOMPARE(server.requestsTo(WarehouseFormSession::kUpdate).first().jsonObject().value("date").toString(),
            QStringLiteral("2024-01-15 08:30:00"));
    }

    // Each right is refused once for the type that needs it and once for the other type. The
    // crossed rows catch a save that asks for both rights or for the wrong one.
    void theSaveNeedsTheRightOfItsType_data()
    {
        QTest::addColumn<bool>("receipt");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<bool>("sent");
        QTest::newRow("receipt without 2202") << true << "2202" << false;
        QTest::newRow("receipt without 2302") << true << "2302" << true;
        QTest::newRow("issue without 2302") << false << "2302" << false;
        QTest::newRow("issue without 2202") << false << "2202" << true;
    }
    void theSaveNeedsTheRightOfItsType()
    {
        QFETCH(bool, receipt);
        QFETCH(QString, refused);
        QFETCH(bool, sent);
        s->login(WarehouseFormSession::kPhone, {refused});
        server.addScript(Script::on("POST", WarehouseFormSession::kCreate).json(ok()));
        auto *c = openForm(receiptOf({line(1, QStringLiteral("Sữa đặc"), 10000, 10, true, 1, true)}, receipt));
        c->submit();
        c->confirmPayment(WarehouseFormSession::topSheetId());
        s->waitIdle();
        QCOMPARE(server.requestsTo(WarehouseFormSession::kCreate).size(), sent ? 1 : 0);
        // The two outcomes exclude each other: either the request went out and nothing was
        // refused, or the user was told and nothing was sent.
        QCOMPARE(refusals.isEmpty(), sent);
    }

    void aSecondTapWhileSavingDoesNothing()
    {
        s->login();
        // The delay keeps the first save unanswered while the second tap is made, so isSaving() is
        // still true at that point.
        server.addScript(Script::on("POST", WarehouseFormSession::kCreate).json(ok()).delay(300));
        auto *c = openForm(receiptOf({line(1, QStringLiteral("Sữa đặc"), 10000, 10, true, 1, true)}));
        c->submit();
        c->confirmPayment(WarehouseFormSession::topSheetId());
        QVERIFY(c->isSaving());
        c->submit();
        // Confirms directly, without relying on submit() to open a sheet again, so the guard is
        // tried in confirmPayment() as well as in submit().
        c->confirmPayment(0);
        QTRY_VERIFY(!server.requestsTo(WarehouseFormSession::kCreate).isEmpty());
        // Leaves time for a second request to show up before the count; checking right after the
        // first one arrived could miss it.
        s->waitIdle(120);
        QCOMPARE(server.requestsTo(WarehouseFormSession::kCreate).size(), 1);
    }

    void aRefusedSaveKeepsTheForm()
    {
        s->login();
        // The answer carries both a general reason and a specific message. The check below expects
        // the text from the message list, so that one wins over the reason.
        server.addScript(Script::on("POST", WarehouseFormSession::kCreate)
                             .json(QJsonObject{{"status", false}, {"reason", "Lỗi"},
                                 {"message", QJsonArray{QJsonObject{{"code", "E1"}, {"message", "Kho đã khoá sổ"}}}}}));
        auto *c = openForm(receiptOf({line(1, QStringLiteral("Sữa đặc"), 10000, 10, true, 1, true)}));
        c->submit();
        c->confirmPayment(WarehouseFormSession::topSheetId());
        QTRY_COMPARE(lastSnack(), QStringLiteral("Kho đã khoá sổ"));
        QVERIFY(c->hasLines());
        // The saving flag has to be released on a refusal too. If it stayed set, the form would
        // keep its lines but ignore every further attempt to save.
        QVERIFY(!c->isSaving());
    }

    // ---- the picker ----

    void thePickerGroupsPagesAndPrices()
    {
        s->login();
        // Three rows, of which the second carries the default flag; the picker should show two of
        // them.
        server.addScript(Script::on("GET", WarehouseFormSession::kProducts)
                             .json(pageOf(QJsonArray{product(11, "Hạt cà phê Robusta", 180000),
                                 product(12, "Sản phẩm mặc định", 0, true), product(13, "Sữa tươi", 32000)})));
        auto *p = SelectProductWarehouseCtrlImp::obtain(QVariant::fromValue(receiptOf({})));
        QAbstractItemModelTester tester(p->productsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTRY_VERIFY(!p->isLoading());
        QCOMPARE(p->groupNames().first(), QStringLiteral("Tất cả"));
        // The tab with index 1 is used below, so there must be at least one group after the first
        // entry, which stands for all products.
        QVERIFY(p->groupNames().size() > 1);
        const auto asked = server.requestsTo(WarehouseFormSession::kProducts);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().queryValue("size"), QStringLiteral("40"));
        QCOMPARE(asked.first().queryValue("page"), QStringLiteral("0"));
        // The default product never shows; a receipt's tiles carry the purchase price.
        QCOMPARE(p->products().count(), 2);
        QCOMPARE(p->products().at(0)->productName, QStringLiteral("Hạt cà phê Robusta"));
        // The purchase price; the sale price in the same record is 360,000, so a mix-up would
        // show.
        QCOMPARE(p->products().at(0)->unitPrice, 180000.0);
        QCOMPARE(p->productsModel()->get(1).value("unitPriceText").toString(), QStringLiteral("32,000"));
        // The next page asks page 1; a group tab starts at page 0 with its group.
        p->loadMore();
        s->waitIdle();
        QCOMPARE(server.requestsTo(WarehouseFormSession::kProducts).last().queryValue("page"), QStringLiteral("1"));
        p->selectGroup(1);
        s->waitIdle();
        const auto group = server.requestsTo(WarehouseFormSession::kProducts).last();
        QCOMPARE(group.queryValue("page"), QStringLiteral("0"));
        // Tabs and groups share their indexes, so tab 1 is the group at position 1. Its id is an
        // optional, dereferenced here because a real group has one.
        QCOMPARE(group.queryValue("groupId"), QString::number(*p->productGroups().at(1).id));
        // A search looks in every group, with the keyword trimmed.
        p->search(QStringLiteral("  sữa "));
        s->waitIdle();
        const auto searched = server.requestsTo(WarehouseFormSession::kProducts).last();
        QCOMPARE(searched.queryValue("keyword"), QStringLiteral("sữa"));
        // The group chosen just before must not narrow the search, so no group id is sent and the
        // tab goes back to the first one.
        QVERIFY(searched.queryValue("groupId").isEmpty());
        QCOMPARE(p->groupIndex(), 0);
    }

    void choosingInThePickerAndKeepingTheChoice()
    {
        s->login();
        // Switching tabs loads the products again, so the script has to keep answering after its
        // first use.
        server.addScript(Script::on("GET", WarehouseFormSession::kProducts)
                             .json(pageOf(QJsonArray{product(11, "Hạt cà phê Robusta", 180000)}))
                             .always());
        auto *p = SelectProductWarehouseCtrlImp::obtain(QVariant::fromValue(receiptOf({})));
        QTRY_VERIFY(!p->isLoading());
        p->openEditProd(0);
        EditProductController *editor = WarehouseFormSession::openEditor();
        QVERIFY(editor);
        editor->updateQuantity(QStringLiteral("3"));
        editor->selectProduct(WarehouseFormSession::topSheetId());
        QTRY_COMPARE(p->selectedCount(), 1);
        // 180,000 x 3 = 540,000. The count is awaited first, as the choice reaches the picker
        // after the sheet has closed.
        QCOMPARE(p->totalAmount(), 540000.0);
        // Another tab and back: the fresh record shows the choice and stands in the chosen list.
        p->selectGroup(1);
        s->waitIdle();
        p->selectGroup(0);
        s->waitIdle();
        QVERIFY(p->products().at(0)->isSelect);
        QCOMPARE(p->products().at(0)->quantity, 3.0);
        // Compares the pointers, not the values. The reload makes a new record for the product,
        // and the chosen list must switch to it; otherwise a later edit of the tile would change
        // one object while the totals read another.
        QCOMPARE(p->selectedProducts().first().get(), p->products().at(0).get());
        // Back from the sheet with quantity 0: the product leaves the chosen lines.
        p->openEditProd(0);
        editor = WarehouseFormSession::openEditor();
        // On a product already chosen, a quantity of 0 is how the user takes it out again.
        editor->updateQuantity(QStringLiteral("0"));
        editor->selectProduct(WarehouseFormSession::topSheetId());
        QTRY_COMPARE(p->selectedCount(), 0);
        QVERIFY(!p->products().at(0)->isSelect);
    }

    void theWidePickerKeepsTheFormBesideIt()
    {
        s->login(WarehouseFormSession::kTablet);
        // Both lists are scripted, because on a tablet the picker brings the form along and the
        // form asks for its suppliers.
        server.addScript(Script::on("GET", WarehouseFormSession::kSuppliers).json(supplierPage()));
        server.addScript(Script::on("GET", WarehouseFormSession::kProducts)
                             .json(pageOf(QJsonArray{product(11, "Hạt cà phê Robusta", 180000)}))
                             .always());
        auto *p = SelectProductWarehouseCtrlImp::obtain(QVariant::fromValue(receiptOf({})));
        QTRY_VERIFY(!p->isLoading());
        CreateImportWarehouseCtrl *form = p->formCtrl();
        QVERIFY(form);
        p->openEditProd(0);
        EditProductController *editor = WarehouseFormSession::openEditor();
        editor->updateQuantity(QStringLiteral("2"));
        editor->selectProduct(WarehouseFormSession::topSheetId());
        QTRY_COMPARE(form->listProduct().size(), 1);
        // The form and the picker hold the same object, so a change made through the sheet shows
        // in both without copying.
        QCOMPARE(form->listProduct().first().get(), p->products().at(0).get());
        QCOMPARE(form->totalPrice(), 360000.0);
        // Its cancel icon takes it out of both.
        form->removeProduct(0);
        QCOMPARE(form->listProduct().size(), 0);
        QCOMPARE(p->selectedCount(), 0);
    }
};

// Creates the application object and runs the private slots as tests, pairing those that have a
// "_data" twin with its rows.
QTEST_MAIN(TestWarehouseFormCtrl)
#include "tst_warehouseformctrl.moc"
