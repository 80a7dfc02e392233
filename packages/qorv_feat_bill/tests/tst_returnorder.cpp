// A return sent from the create-order screen in return mode, against the stand-in: the guards
// stop it before any request, the request carries the lines given back and the promotions taken
// back, and a refused or cut request leaves the bill as it was.
#include "createorder/subcontroller/producthandlingctrlimp.h"
#include "createorder/subcontroller/returnhandlingctrl.h"
#include "models/argumentmodel.h"
#include "models/billconversions.h"
#include "orderview/repository/orderrepository.h"
#include "platform/tr/tr.h"
#include "uibusreader.h"

#include "billendpoints.h"

#include <QJsonArray>

#include "createordertesthelpers.h"
#include "savetesthelpers.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Fault;
using backend::Script;

namespace {
// Faults are scripted on this path and sent requests are counted by it, so an empty list for it
// shows that no return went out.
const QString kReturn = QStringLiteral("/api/client/page/bill/complete/return-by-id");
} // namespace

class TestReturnOrder : public QObject, public SaveFixture
{
    Q_OBJECT

    /// A café bill of two products stored and paid, opened again in return mode with every line
    /// loaded at 0 and what may be given back.
    CreateOrderCtrlImp *returning()
    {
        // QVERIFY returns without a value, so it cannot be used in a helper that returns a
        // pointer. Each step that fails gives null instead, and the test checks the result before
        // it uses it.
        CreateOrderCtrlImp *first = opened();
        if (!first)
            return nullptr;
        const OrderModelMB stored = storedCafeBill(first);
        if (!stored.id)
            return nullptr;
        OrderRepository orders(first);
        HandlingOrderRequest done;
        done.billId = *stored.id;
        done.billCode = stored.code.value_or(QString());
        done.paymentMethod = QStringLiteral("Tiền mặt");
        done.paymentTime = QStringLiteral("2024-05-06 09:40:00");
        // The bill is paid in full, so the return starts from a paid bill and not from one with
        // money still owed.
        done.amount = stored.totalAmount;
        const auto paid = finish(orders.updateBillDone(done));
        if (!paid || !paid->status)
            return nullptr;
        // The bill is read again after the payment, because `stored` was taken before it and would
        // open the return with the unpaid state.
        const auto detail = finish(orders.getBillDetail(*stored.id));
        if (!detail || !detail->data)
            return nullptr;
        ArgumentModel argument = argumentOf(mapToOrderModelMB(*detail->data), false);
        argument.isReturn = true;
        CreateOrderCtrlImp *c = opened(101, QVariant::fromValue(argument));
        // A screen that opened in selling mode counts as a failure here; otherwise the tests would
        // go on to type quantities to sell.
        return c && c->isReturn() ? c : nullptr;
    }

    /// Gives back `quantity` of the cart's first line, typed into its field.
    static void giveBack(CreateOrderCtrlImp *c, double quantity)
    {
        giveBack(c, c->state().listProductOrder.first(), quantity);
    }
    // The quantity goes in as text, as from the field, so it passes the same parsing and limits:
    // 0.5 becomes "0.5". finish() waits for the change, and its result is dropped, so a quantity
    // that was cut shows only on the line itself.
    static void giveBack(CreateOrderCtrlImp *c, const Line &line, double quantity)
    {
        finish(c->productHandlingCtrl().setQuantity(QString::number(quantity), line));
    }

    /// A paid café bill at the stand-in: 4 espressos at 25,000 under buy 2 get 1 (voucher 11) with
    /// their 2 free espressos, and a croissant at 30,000.
    QJsonObject storedBuyGetBill()
    {
        // The gifts hang under the espresso's voucherProducts and are no line of the bill's own
        // list. 4 bought at buy 2 get 1 earn 4 / 2 × 1 = 2 gifts. voucherId 11 ties them to the
        // promotion stored with the bill, so the two numbers have to change together.
        QJsonObject espresso = backend::BillEndpoints::blankLine(61, 4, 25000);
        QJsonObject free = freeLine(61, 2, 25000);
        free.insert(QStringLiteral("voucherId"), 11);
        espresso.insert(QStringLiteral("voucherProducts"), QJsonArray{free});
        QJsonObject croissant = backend::BillEndpoints::blankLine(71, 1, 30000);
        croissant.insert(QStringLiteral("position"), 2);
        // The espresso's unit 61 is both what must be bought and what is given, so one line
        // decides how many of its own gifts are still earned.
        const QJsonObject tier{{"buyQuantity", 2}, {"getQuantity", 1}, {"discountPercent", 100},
            {"buyProductProductUnitId", QJsonArray{61}}, {"getProductProductUnitId", QJsonArray{61}}};
        return storedPaid(QJsonArray{espresso, croissant}, QJsonArray{promotion(11, 200, tier)});
    }

    /// A gift line as a bill keeps it: a promotion line, free.
    static QJsonObject freeLine(qint64 unitId, double quantity, double price)
    {
        // The discount equals the full price, which brings the totals to 0: 2 gifts at 25,000 have
        // a discount of 50,000 and add nothing to the bill.
        QJsonObject free = backend::BillEndpoints::blankLine(unitId, quantity, price);
        free.insert(QStringLiteral("feature"), 2);
        free.insert(QStringLiteral("discountAmount"), quantity * price);
        free.insert(QStringLiteral("totalPreTax"), 0);
        free.insert(QStringLiteral("totalAmount"), 0);
        return free;
    }

    /// A paid bill of `lines` (`quantity` goods worth `amount`) with `vouchers`, stored at the
    /// stand-in.
    QJsonObject storedPaid(
        const QJsonArray &lines, const QJsonArray &vouchers, double amount = 130000, double quantity = 5)
    {
        // The amount and the quantity are not summed from the lines, so a caller with other lines
        // must pass matching figures. The defaults fit 4 × 25,000 + 30,000 = 130,000 and 4 + 1 = 5
        // goods; free lines are left out of both.
        return server.seedBill(101,
            {{"status", 1}, {"quantity", quantity}, {"amount", amount}, {"totalPreTax", amount},
                {"totalAmount", amount}, {"products", lines}, {"vouchers", vouchers}});
    }
    static QJsonObject promotion(qint64 id, int type, const QJsonObject &tier)
    {
        // Each promotion has a single tier. The tests pair type 200 with a buy and a get quantity,
        // type 100 with a minimum value and a discount, and type 102 with a minimum value and a
        // gift kept as a line of its own.
        return {{"id", id}, {"code", QStringLiteral("KM%1").arg(id)}, {"name", QStringLiteral("Khuyến mại %1").arg(id)},
            {"type", type}, {"conditions", QJsonArray{tier}}};
    }
    /// 4 espressos at 25,000 and a croissant at 30,000, paid, with `vouchers`; `twice` sells the
    /// croissant on two lines (with other toppings).
    QJsonObject storedPlain(const QJsonArray &vouchers, bool twice = false)
    {
        QJsonArray lines{backend::BillEndpoints::blankLine(61, 4, 25000)};
        // Sold on two lines, the croissant is split into halves, so 0.5 + 0.5 still makes 1 and
        // the bill's default amount and quantity hold in both shapes.
        QJsonObject croissant = backend::BillEndpoints::blankLine(71, twice ? 0.5 : 1, 30000);
        croissant.insert(QStringLiteral("position"), 2);
        lines.append(croissant);
        if (twice) {
            // append() stored a copy, so changing the position here leaves the line already in the
            // array at 2.
            croissant.insert(QStringLiteral("position"), 3);
            lines.append(croissant);
        }
        return storedPaid(lines, vouchers);
    }

    /// The stored bill `id` as the bills screen reads it, opened in return mode.
    CreateOrderCtrlImp *returningStored(qint64 id)
    {
        // An id that is not among the bills of 101 leaves the object empty and ends in null, so a
        // wrong id fails at the test's first check.
        QJsonObject json;
        for (const QJsonObject &b : server.bills(101)) {
            if (b.value(QLatin1String("id")).toInteger() == id)
                json = b;
        }
        if (json.isEmpty())
            return nullptr;
        ArgumentModel argument = argumentOf(storedBill(json), false);
        argument.isReturn = true;
        CreateOrderCtrlImp *c = opened(101, QVariant::fromValue(argument));
        return c && c->isReturn() ? c : nullptr;
    }

    // Finds a line among the goods only, so a gift line is never taken for the product it came
    // with. The first match wins: for a croissant sold on two lines it gives the first, and null
    // when the unit is not in the cart. The handle shares the cart's line, so tests read later
    // changes through it.
    static Line cartLine(CreateOrderCtrlImp *c, qint64 unitId)
    {
        for (const Line &l : std::as_const(c->state().listProductOrder)) {
            if (l->feature == OrderProductMB::Goods && l->productProductUnitId == unitId)
                return l;
        }
        return nullptr;
    }

    // The last bill in the list, which is the one under test as long as a test stores a single
    // bill. With no bill it gives an empty object, whose productReturns reads as an empty array.
    [[nodiscard]] QJsonObject storedBill101()
    {
        const auto bills = server.bills(101);
        return bills.isEmpty() ? QJsonObject() : bills.last();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startCase()); }
    // Qt Test calls init() and cleanup() around every data row, not just around every test
    // function, so rows share no cart, script or snack bar through this class.
    void init() { startTest(); }
    void cleanup() { endTest(); }

    // In return mode the lines load at 0, so calling returnOrder() right away is a return of
    // nothing. The snack bar holds the translation key; the text the cashier reads comes from
    // tr_().
    void nothingGivenBackIsNotSent()
    {
        CreateOrderCtrlImp *c = returning();
        QVERIFY(c);
        QVERIFY(!finish(c->returnHandlingCtrl().returnOrder(PaymentMB())));
        QVERIFY(server.requestsTo(kReturn).isEmpty());
        QCOMPARE(snackBars().last().first, QStringLiteral("bills_listProductCannotEmpty"));
        QCOMPARE(snackBars().last().second, QVariant(false));
        QCOMPARE(tr_(snackBars().last().first), QStringLiteral("Vui lòng chọn ít nhất một sản phẩm để trả hàng"));
        QVERIFY(!closedWith->has_value());
    }

    void aReturnIsSentAndStored()
    {
        CreateOrderCtrlImp *c = returning();
        QVERIFY(c);
        const qint64 id = c->state().orderModel.id.value_or(0);
        // A bill without an id would read as 0, and a missing billId in the request reads as 0
        // too. This check keeps the later comparison from passing on two missing values.
        QVERIFY(id > 0);
        giveBack(c, 1);
        QVERIFY(finish(c->returnHandlingCtrl().returnOrder(PaymentMB())));

        const auto sent = server.requestsTo(kReturn);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("PUT"));
        // The bill is named billId first; only the line given back travels.
        QVERIFY(sent.first().body.startsWith(J("{'billId':")));
        const QJsonObject body = sent.first().jsonObject();
        QCOMPARE(body.value(QLatin1String("billId")).toInteger(), id);
        const QJsonArray lines = body.value(QLatin1String("products")).toArray();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().toObject().value(QLatin1String("quantity")).toDouble(), 1.0);
        QCOMPARE(lines.first().toObject().value(QLatin1String("position")).toInteger(), 1);
        // toArray() gives an empty array for a missing key as well, so this holds whether the list
        // is sent empty or left out.
        QVERIFY(body.value(QLatin1String("vouchers")).toArray().isEmpty());

        // The stand-in recorded it; the screen closed with the bill's id and said so.
        QCOMPARE(storedBill101().value(QLatin1String("productReturns")).toArray().size(), 1);
        QTRY_VERIFY(closedWith->has_value());
        QCOMPARE(closedWith->value().toLongLong(), id);
        QCOMPARE(snackBars().last().first, QStringLiteral("bills_returnOrderSuccess"));
        QCOMPARE(snackBars().last().second, QVariant(true));
    }

    // An empty `said` marks the row where no answer arrives and a dialog is expected; a filled one
    // is the text of the refusal, expected in the snack bar.
    void aRefusedOrCutReturnLeavesTheBill_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("said");
        QTest::newRow("refused") << int(Fault::None) << QStringLiteral("Đơn hàng đã trả hàng");
        QTest::newRow("cut") << int(Fault::DropConnection) << QString();
    }
    void aRefusedOrCutReturnLeavesTheBill()
    {
        QFETCH(int, fault);
        QFETCH(QString, said);
        CreateOrderCtrlImp *c = returning();
        QVERIFY(c);
        const QJsonArray before = storedBill101().value(QLatin1String("productReturns")).toArray();
        giveBack(c, 1);
        // A short limit, so that a request without an answer ends soon and does not hold up the
        // test.
        BaseRequest::setTimeoutMs(700);
        Script script = Script::on("PUT", kReturn);
        if (Fault(fault) == Fault::None)
            script = script.json(
                J("{'status':false,'reason':'','message':[{'code':'X','message':'Đơn hàng đã trả hàng'}]}"));
        else
            script = script.fault(Fault(fault));
        // The script is added after returning(), whose own save and payment must succeed, and
        // before the return it is meant for.
        server.addScript(script);
        // The list of dialogs keeps growing, so the check is on one more than before and not on a
        // total.
        const int dialogsBefore = int(dialogs().size());
        QVERIFY(!finish(c->returnHandlingCtrl().returnOrder(PaymentMB())));
        // Nothing stored, the screen stays with the cashier's quantity.
        QCOMPARE(storedBill101().value(QLatin1String("productReturns")).toArray(), before);
        QVERIFY(!closedWith->has_value());
        QCOMPARE(c->state().listProductOrder.first()->quantity, 1.0);
        if (!said.isEmpty()) {
            QCOMPARE(snackBars().last().first, said);
            QCOMPARE(snackBars().last().second, QVariant(false));
        } else {
            // The request service tells the cashier, once.
            QCOMPARE(int(dialogs().size()), dialogsBefore + 1);
            QVERIFY(tr_(dialogs().last()).startsWith(QStringLiteral("Không thể kết nối tới máy chủ")));
            while (UiBus::instance().topDialog())
                QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        }
    }

    // Each shape is stopped by a different rule: 0 gives nothing back, 1 gives back part of a
    // product that is on two lines, and 2 takes back so much that two discounts are lost at once.
    void theGuardsStopAReturnOverTheStandIn_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("said");
        QTest::newRow("nothing given back") << 0 << QStringLiteral("Vui lòng chọn ít nhất một sản phẩm để trả hàng");
        QTest::newRow("a product sold on two lines")
            << 1 << QStringLiteral("Sản phẩm có topping không được phép trả hàng");
        QTest::newRow("two tiered discounts fall out") << 2 << QStringLiteral("Không thể trả hàng");
    }
    void theGuardsStopAReturnOverTheStandIn()
    {
        QFETCH(int, shape);
        QFETCH(QString, said);
        // Two tiered discounts of the bill of 130,000: from 100,000 (10,000 off) and from
        // 120,000 (5 %). Two espressos back leave 80,000: both fall out.
        const QJsonArray tiered{promotion(21, 100, {{"minValue", 100000}, {"discountValue", 10000}}),
            promotion(22, 100, {{"minValue", 120000}, {"discountPercent", 5}})};
        // Shape 2 alone stores the discounts and shape 1 alone splits the croissant, so each row
        // can trip just the rule it is about.
        CreateOrderCtrlImp *c
            = returningStored(storedPlain(shape == 2 ? tiered : QJsonArray(), shape == 1).value("id").toInteger());
        QVERIFY(c);
        if (shape == 1) {
            // The loop has no break, so it ends on the last croissant line; cartLine() would stop
            // at the first.
            Line second;
            for (const Line &l : std::as_const(c->state().listProductOrder)) {
                if (l->productProductUnitId == 71)
                    second = l;
            }
            giveBack(c, second, 0.5);
        } else if (shape == 2) {
            // 2 × 25,000 = 50,000 leaves 130,000 - 50,000 = 80,000, which is below both minimums.
            giveBack(c, cartLine(c, 61), 2);
        }
        const QByteArrayList before = cartTexts(*c);
        // The payment sheet opens even for a return that will be refused, with nothing given back
        // too. The rules are checked once the sheet closes with a payment, so the test has to go
        // through it to reach them.
        c->pay();
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("bills_confirmGiveBackProduct"));
        QVERIFY(closeSheet(sheetPayment(QStringLiteral("Tiền mặt"), c->totalAmount())));
        // Closing the sheet starts the return without waiting for it, so the message is polled
        // for.
        QTRY_VERIFY(!snackBars().isEmpty());
        QCOMPARE(tr_(snackBars().last().first), said);
        QCOMPARE(snackBars().last().second, QVariant(false));
        QVERIFY(server.requestsTo(kReturn).isEmpty());
        QVERIFY(server.requestsTo(kCreate).isEmpty());
        QCOMPARE(cartTexts(*c), before);
        QVERIFY(!closedWith->has_value());
    }

    void theMainButtonSendsTheReturn_data()
    {
        QTest::addColumn<QString>("method");
        QTest::newRow("cash") << QStringLiteral("Tiền mặt");
        QTest::newRow("transfer") << QStringLiteral("Chuyển khoản");
    }
    // Follows the whole way of the main button: the quantity typed, the payment sheet, the request
    // and the stored return. The sheet is checked before it closes, because opening it must not
    // send anything yet.
    void theMainButtonSendsTheReturn()
    {
        QFETCH(QString, method);
        const QJsonObject stored = storedPlain({});
        CreateOrderCtrlImp *c = returningStored(stored.value("id").toInteger());
        QVERIFY(c);
        giveBack(c, cartLine(c, 61), 2);
        const double back = c->totalAmount();
        // Only the 2 espressos count, 2 × 25,000; the croissant stays at 0 and adds nothing.
        QCOMPARE(back, 50000.0);

        // The payment sheet of the bill on screen, small, titled for a return.
        c->pay();
        QCOMPARE(sheets().last(), QStringLiteral("PayBottomSheet.qml"));
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("bills_confirmGiveBackProduct"));
        QCOMPARE(tr_(QStringLiteral("bills_confirmGiveBackProduct")), QStringLiteral("Xác nhận trả hàng"));
        QCOMPARE(openSheetProperties().value(QStringLiteral("isMiniSize")).toBool(), true);
        const QVariantMap argument = openSheetProperties().value(QStringLiteral("argument")).toMap();
        QCOMPARE(argument.value(QStringLiteral("totalAmount")).toDouble(), back);
        QCOMPARE(argument.value(QStringLiteral("isReturn")).toBool(), true);
        QVERIFY(server.requestsTo(kReturn).isEmpty());

        QVERIFY(closeSheet(sheetPayment(method, back)));
        QTRY_VERIFY(closedWith->has_value());
        QCOMPARE(closedWith->value().toLongLong(), stored.value("id").toInteger());
        QCOMPARE(tr_(snackBars().last().first), QStringLiteral("Trả hàng thành công"));

        // One request, the bill's keys in their order with billId first and no returns list.
        const auto sent = server.requestsTo(kReturn);
        QCOMPARE(sent.size(), 1);
        QVERIFY(server.requestsTo(kCreate).isEmpty());
        // The expected keys are derived from those of a normal bill, so a key added to the bill is
        // expected in a return too. Only the first key's name and the missing returns list differ.
        QList<QByteArray> keys = kBillKeys;
        keys.first() = "billId";
        keys.removeAll("productReturns");
        QCOMPARE(writtenKeys(sent.first().body), keys);
        const QJsonObject body = sent.first().jsonObject();
        QCOMPARE(body.value("billId").toInteger(), stored.value("id").toInteger());
        const QByteArray &text = sent.first().body;
        // The order of keys is read from the raw bytes, because QJsonObject sorts its keys and
        // would lose it. The offset is one less than the text searched for, so the cut starts on
        // the opening brace: `"payment":{` has 11 characters and 10 are skipped, and for the
        // products 12 of 13.
        QCOMPARE(writtenKeys(text.mid(text.indexOf("\"payment\":{") + 10)), kPaymentKeys);
        QCOMPARE(writtenKeys(text.mid(text.indexOf("\"products\":[{") + 12)), kLineKeys);
        QCOMPARE(body.value("payment").toObject().value("paymentMethod").toString(), method);
        const QJsonArray lines = body.value("products").toArray();
        // The croissant was left at 0, and a line at 0 is not part of the request.
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().toObject().value("productProductUnitId").toInteger(), 61);
        QCOMPARE(lines.first().toObject().value("quantity").toDouble(), 2.0);
        QCOMPARE(lines.first().toObject().value("position").toInteger(), 1);

        // The stand-in keeps it: 2 of the 4 espressos are back, the bill still paid.
        const QJsonArray returns = storedBill101().value("productReturns").toArray();
        QCOMPARE(returns.size(), 1);
        QCOMPARE(returns.first().toObject().value("quantity").toDouble(), 2.0);
        QCOMPARE(storedBill101().value("status").toInteger(), 1);
    }

    void aSheetClosedWithoutPaymentSendsNoReturn()
    {
        CreateOrderCtrlImp *c = returningStored(storedPlain({}).value("id").toInteger());
        QVERIFY(c);
        giveBack(c, cartLine(c, 61), 1);
        const QByteArrayList before = cartTexts(*c);
        c->pay();
        QVERIFY(closeSheet());
        // Nothing can be polled for when nothing should happen, so the event loop runs a moment to
        // let a wrong request go out and be counted.
        QTest::qWait(100);
        QVERIFY(server.requestsTo(kReturn).isEmpty());
        QCOMPARE(cartTexts(*c), before);
        // Saving makes no bill of a return either.
        c->save();
        QTest::qWait(100);
        QVERIFY(server.requestsTo(kCreate).isEmpty());
        QVERIFY(server.requestsTo(kReturn).isEmpty());
        QVERIFY(UiBus::instance().sheets().isEmpty());
    }

    void aReturnOnItsWayIsNotSentTwice()
    {
        CreateOrderCtrlImp *c = returningStored(storedPlain({}).value("id").toInteger());
        QVERIFY(c);
        giveBack(c, cartLine(c, 61), 1);
        ReturnHandlingCtrl &ret = c->returnHandlingCtrl();
        // The first return is left unfinished on purpose. isSending() is already true when the
        // call comes back, before the event loop runs, which is what closes the gap for a second
        // tap.
        auto first = ret.returnOrder(PaymentMB());
        QVERIFY(ret.isSending());
        QVERIFY(!finish(ret.returnOrder(PaymentMB())));
        // The way through the sheet is blocked as well: confirmReturnOrder() ends with false and
        // opens no sheet while a return is under way.
        QVERIFY(!finish(ret.confirmReturnOrder()));
        QVERIFY(UiBus::instance().sheets().isEmpty());
        // The refused calls must not disturb the first one, which still succeeds and stays the
        // only request.
        QVERIFY(finish(std::move(first)));
        QCOMPARE(server.requestsTo(kReturn).size(), 1);
    }

    // 1 of 4 back keeps 3, which still earn one gift, so 2 - 1 = 1 gift has to come back. That is
    // the lower bound, and the 2 gifts given are the upper one. A value outside is not taken, so a
    // confirm after it leaves the rule's 1.
    void theGiftSheetRaisesWithinItsBounds_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<double>("gifts");
        // 1 espresso back: 1 gift comes back by the rule, 2 may.
        QTest::newRow("raised to both") << 2.0 << true << true << 2.0;
        QTest::newRow("the rule's own") << 1.0 << true << true << 1.0;
        QTest::newRow("below the rule") << 0.0 << false << true << 1.0;
        QTest::newRow("more than was given") << 3.0 << false << true << 1.0;
        QTest::newRow("raised, then closed") << 2.0 << true << false << 1.0;
    }
    void theGiftSheetRaisesWithinItsBounds()
    {
        QFETCH(double, typed);
        QFETCH(bool, taken);
        QFETCH(bool, confirmed);
        QFETCH(double, gifts);
        CreateOrderCtrlImp *c = returningStored(storedBuyGetBill().value("id").toInteger());
        QVERIFY(c);
        const Line espresso = cartLine(c, 61);
        giveBack(c, espresso, 1);
        // The sheet works on a quantity of its own: setQuantity() answers whether the value is
        // within the bounds, and confirm() writes it to the gift line. Closing without a confirm
        // drops it, as the last row shows.
        ReturnProductController sheet = c->returnHandlingCtrl().returnVoucherProd(*espresso);
        QCOMPARE(tr_(ReturnProductController::title), QStringLiteral("Trả hàng khuyến mại"));
        QCOMPARE(sheet.count(), 1);
        QCOMPARE(sheet.minQuantity(0), 1.0);
        QCOMPARE(sheet.maxQuantity(0), 2.0);
        QCOMPARE(sheet.setQuantity(0, typed), taken);
        // Nothing changes on the line before the confirm.
        QCOMPARE(espresso->voucherProducts.first()->quantity, 1.0);
        if (confirmed)
            sheet.confirm();
        // Called after a confirm as well as after a plain close, since the sheet goes away in both
        // cases.
        c->returnHandlingCtrl().returnVoucherProdClosed();
        const OrderProductMB &free = *espresso->voucherProducts.first();
        QCOMPARE(free.quantity, gifts);
        QCOMPARE(free.amount, gifts * 25000);
        QCOMPARE(free.discountAmount, gifts * 25000);
        QCOMPARE(free.totalPreTax, 0.0);
        // One espresso at 25,000 is all the money that goes back; raising the gifts from 1 to 2
        // does not change it.
        QCOMPARE(c->state().amountSum, 25000.0);
        // Both gifts back take the promotion back.
        QCOMPARE(c->returnHandlingCtrl().voucherReturns().size(), gifts == 2 ? 1 : 0);
    }

    void aReturnShowsNoMoneyFigureThatSellingDoes()
    {
        CreateOrderCtrlImp *c = returningStored(storedPlain({}).value("id").toInteger());
        QVERIFY(c);
        // The same call gives 0 in return mode and the value itself when selling, so the second
        // half of the test opens a selling screen to compare.
        QCOMPARE(c->returnHandlingCtrl().getValue(12000), 0.0);
        Router::instance().back();
        // The first screen's controller has to leave the registry before another screen opens, so
        // that the one checked next is new. `c` is not used after this.
        QTRY_VERIFY(!Registry::instance().isRegistered<CreateOrderCtrl>());
        CreateOrderCtrlImp *selling = opened();
        QVERIFY(selling);
        QCOMPARE(selling->returnHandlingCtrl().getValue(12000), 12000.0);
    }

    // To the client a lost answer looks like a failed return, although the back-end has stored it.
    // The cart therefore stays, the cashier may try again, and the second try has to end as a
    // success without a second return.
    void aReturnWhoseAnswerWasLostIsStoredOnce()
    {
        const QJsonObject stored = storedPlain({});
        CreateOrderCtrlImp *c = returningStored(stored.value("id").toInteger());
        QVERIFY(c);
        giveBack(c, cartLine(c, 61), 1);
        // The stand-in takes the return, then the connection closes before the answer.
        server.addScript(Script::on("PUT", kReturn).fault(Fault::HandleThenDrop));
        const int dialogsBefore = int(dialogs().size());
        QVERIFY(!finish(c->returnHandlingCtrl().returnOrder(PaymentMB())));
        QCOMPARE(int(dialogs().size()), dialogsBefore + 1);
        QVERIFY(tr_(dialogs().last()).startsWith(QStringLiteral("Không thể kết nối tới máy chủ")));
        while (UiBus::instance().topDialog())
            QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QVERIFY(!closedWith->has_value());
        QCOMPARE(cartLine(c, 61)->quantity, 1.0);
        // The return is stored although returnOrder() gave false: the two sides disagree until the
        // next try.
        QCOMPARE(storedBill101().value("productReturns").toArray().size(), 1);

        // The cashier confirms again: the back-end knows it, the bill keeps one return.
        QVERIFY(finish(c->returnHandlingCtrl().returnOrder(PaymentMB())));
        // Two requests and one stored return show that the repeat was recognised and not added.
        // The script served the first request only, so the second got a normal answer.
        QCOMPARE(server.requestsTo(kReturn).size(), 2);
        QCOMPARE(storedBill101().value("productReturns").toArray().size(), 1);
        QTRY_VERIFY(closedWith->has_value());
        QCOMPARE(closedWith->value().toLongLong(), stored.value("id").toInteger());
    }

    // The gifts follow the quantity set in the editor, not the 2 typed before it: 3 back keeps 1
    // espresso, which earns none, so both gifts return; 1 back keeps 3, which earn one; 0 back
    // returns none.
    void theLineEditorGivesBackToo_data()
    {
        QTest::addColumn<double>("back");
        QTest::addColumn<double>("gifts");
        QTest::newRow("3 back: both gifts") << 3.0 << 2.0;
        QTest::newRow("1 back: one gift") << 1.0 << 1.0;
        QTest::newRow("0: the line stays to be given back later") << 0.0 << 0.0;
    }
    void theLineEditorGivesBackToo()
    {
        QFETCH(double, back);
        QFETCH(double, gifts);
        CreateOrderCtrlImp *c = returningStored(storedBuyGetBill().value("id").toInteger());
        QVERIFY(c);
        const Line espresso = cartLine(c, 61);
        giveBack(c, espresso, 2);
        c->productDetail(c->listProductOrderModel()->rowOf(espresso.get()));
        QVERIFY(sheets().last().contains(QStringLiteral("QuickCreateProductOrder")));
        // The editor's result is a copy, so the cart's line keeps its 2 until the sheet closes
        // with the new quantity.
        auto edited = std::make_shared<OrderProductMB>(rec::copyOf(*espresso));
        edited->quantity = back;
        QVERIFY(closeSheet(QVariant::fromValue(edited)));
        // The line is looked up again, because the edited object may have taken the place of the
        // one held in `espresso`.
        const Line now = cartLine(c, 61);
        QVERIFY(now);
        QCOMPARE(now->quantity, back);
        // What may be given back stays at the 4 bought, whatever is typed. value_or(-1) makes a
        // missing limit fail, as no row expects -1.
        QCOMPARE(now->returnQuantity.value_or(-1), 4.0);
        QCOMPARE(now->voucherProducts.first()->quantity, gifts);
        QCOMPARE(c->returnHandlingCtrl().minReturnQuantity(*now->voucherProducts.first()), gifts);
        QCOMPARE(c->state().amountSum, back * 25000);
        QCOMPARE(c->filteredListProduct().size(), 2);
    }

    // What counts is the money left after this return and the earlier ones, and exactly 500,000
    // still earns the gift. 600,000 - 2 × 50,000 = 500,000 keeps it and 3 back leaves 450,000,
    // which does not. After 50,000 earlier, 550,000 - 100,000 = 450,000 loses it and 550,000 -
    // 50,000 = 500,000 keeps it.
    void theBillGiftIsJudgedOnWhatIsLeft_data()
    {
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<double>("back");
        QTest::addColumn<double>("gift");
        // 12 teas at 50,000 (600,000) earned a gift from 500,000.
        QTest::newRow("100,000 back: the gift stays") << false << 2.0 << 0.0;
        QTest::newRow("150,000 back: the gift comes back") << false << 3.0 << 1.0;
        QTest::newRow("after 50,000 earlier, 100,000 back: the gift comes back") << true << 2.0 << 1.0;
        QTest::newRow("after 50,000 earlier, 50,000 back: the gift stays") << true << 1.0 << 0.0;
    }
    void theBillGiftIsJudgedOnWhatIsLeft()
    {
        QFETCH(bool, earlier);
        QFETCH(double, back);
        QFETCH(double, gift);
        // This gift is earned by the whole bill, so it is a line beside the teas and not under one
        // of them. It is free, so the bill is stored with the 600,000 and the 12 of the teas
        // alone.
        QJsonObject present = freeLine(81, 1, 30000);
        present.insert(QStringLiteral("position"), 2);
        const qint64 id = storedPaid(QJsonArray{backend::BillEndpoints::blankLine(61, 12, 50000), present},
            QJsonArray{promotion(31, 102, {{"minValue", 500000}})}, 600000, 12)
                              .value("id")
                              .toInteger();
        CreateOrderCtrlImp *c = returningStored(id);
        QVERIFY(c);
        if (earlier) {
            giveBack(c, cartLine(c, 61), 1);
            QVERIFY(finish(c->returnHandlingCtrl().returnOrder(PaymentMB())));
            QTRY_VERIFY(closedWith->has_value());
            c = returningStored(id);
            QVERIFY(c);
            QCOMPARE(c->state().amountRemain, 550000.0);
        }
        // The amount once sold stays at 600,000 after an earlier return too; only amountRemain
        // goes down, to 550,000.
        QCOMPARE(c->state().amountOld, 600000.0);
        // cartLine() finds goods only, so the gift is picked by its promotion flag. The handle is
        // taken before the teas are given back and shows the gift's quantity change afterwards.
        Line present102;
        for (const Line &l : std::as_const(c->state().listProductOrder)) {
            if (l->isPromotion)
                present102 = l;
        }
        QVERIFY(present102);
        QCOMPARE(present102->returnQuantity.value_or(-1), 1.0);
        giveBack(c, cartLine(c, 61), back);
        QCOMPARE(present102->quantity, gift);
        QCOMPARE(present102->totalAmountMax, gift * 30000);
        if (gift > 0)
            QCOMPARE(present102->amount, 30000.0);
        // The promotion goes back with its gift.
        const QList<Voucher> taken = c->returnHandlingCtrl().voucherReturns();
        QCOMPARE(taken.size(), gift > 0 ? 1 : 0);
        if (gift > 0)
            QCOMPARE(taken.first().id, qint64(31));
    }

    // Three sums are kept apart: amountSum is what goes back now and starts at 0, amountOld is the
    // bill as sold, and amountRemain is what earlier returns have left, here still the full
    // 130,000.
    void aStoredBillLoadsForAReturn()
    {
        CreateOrderCtrlImp *c = returningStored(storedBuyGetBill().value(QLatin1String("id")).toInteger());
        QVERIFY(c);
        const Line espresso = cartLine(c, 61);
        const Line croissant = cartLine(c, 71);
        QVERIFY(espresso && croissant);
        // Every line starts at 0 with what was bought as what may be given back.
        QCOMPARE(espresso->quantity, 0.0);
        QCOMPARE(espresso->returnQuantity.value_or(-1), 4.0);
        QCOMPARE(espresso->totalPreTax, 0.0);
        QCOMPARE(croissant->quantity, 0.0);
        QCOMPARE(croissant->returnQuantity.value_or(-1), 1.0);
        QCOMPARE(espresso->voucherProducts.size(), 1);
        const OrderProductMB &free = *espresso->voucherProducts.first();
        QCOMPARE(free.quantity, 0.0);
        QCOMPARE(free.returnQuantity.value_or(-1), 2.0);
        QCOMPARE(free.amount, 0.0);
        QCOMPARE(espresso->conditions.value_or(Conditions()).buyQuantity, 2);
        QCOMPARE(c->state().amountSum, 0.0);
        QCOMPARE(c->state().amountOld, 130000.0);
        QCOMPARE(c->state().amountRemain, 130000.0);
        QCOMPARE(c->filteredListProduct().size(), 2);
    }

    // The gifts to give back are those given less those still earned by what is kept: 2 - (4 -
    // back) / 2, with the division rounded down. 1 back gives 2 - 1 = 1, 3 back gives 2 - 0 = 2,
    // and 9 typed is first cut to 4.
    void giftsFollowTheCart_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("back");
        QTest::addColumn<double>("gifts");
        // Buy 2 get 1, 4 bought with 2 gifts.
        QTest::newRow("nothing") << 0.0 << 0.0 << 0.0;
        QTest::newRow("1 back keeps 3: one gift still earned") << 1.0 << 1.0 << 1.0;
        QTest::newRow("2 back keeps 2: one gift still earned") << 2.0 << 2.0 << 1.0;
        QTest::newRow("3 back keeps 1: both gifts") << 3.0 << 3.0 << 2.0;
        QTest::newRow("all back") << 4.0 << 4.0 << 2.0;
        QTest::newRow("more than was bought is cut") << 9.0 << 4.0 << 2.0;
    }
    void giftsFollowTheCart()
    {
        QFETCH(double, typed);
        QFETCH(double, back);
        QFETCH(double, gifts);
        CreateOrderCtrlImp *c = returningStored(storedBuyGetBill().value(QLatin1String("id")).toInteger());
        QVERIFY(c);
        const Line espresso = cartLine(c, 61);
        QVERIFY(espresso);
        giveBack(c, espresso, typed);
        QCOMPARE(espresso->quantity, back);
        const OrderProductMB &free = *espresso->voucherProducts.first();
        QCOMPARE(free.quantity, gifts);
        QCOMPARE(c->returnHandlingCtrl().minReturnQuantity(free), gifts);
        // The gifts come back free: the bill gives back the espressos' money only.
        QCOMPARE(free.amount, gifts * 25000);
        QCOMPARE(free.totalPreTax, 0.0);
        QCOMPARE(c->state().amountSum, back * 25000);
        // The promotion goes back when every gift does.
        const QList<Voucher> taken = c->returnHandlingCtrl().voucherReturns();
        QCOMPARE(taken.size(), gifts == 2 ? 1 : 0);
        // The gifts travel as lines of their own; nothing of the croissant does.
        c->productHandlingCtrl().convertListProductRequest();
        // listRequestLines() is read after convertListProductRequest() has built it from the cart.
        // A line at 0 is left out and a gift comes after its product: 1 back gives the quantities
        // 1, 1, then 9 typed gives 4, 2, and nothing typed gives an empty list.
        QList<double> sent;
        for (const Line &l : c->productHandlingCtrl().listRequestLines()) {
            sent << l->quantity;
            // A gift names its line.
            QCOMPARE(
                l->parentProductId, l->feature == OrderProductMB::Goods ? std::nullopt : std::optional<qint64>(61));
        }
        QList<double> expected;
        if (back > 0)
            expected << back;
        if (gifts > 0)
            expected << gifts;
        QCOMPARE(sent, expected);
    }

    // The rule is applied to what the first return left, not to the 4 bought: keeping 2 of the 3
    // still earns the one gift left, while keeping 1 earns none and brings it back.
    void aSecondReturnStartsFromWhatIsLeft_data()
    {
        QTest::addColumn<double>("back");
        QTest::addColumn<double>("gifts");
        // 1 espresso and 1 gift went back first: 3 espressos and 1 gift are left.
        QTest::newRow("1 back keeps 2: the gift is still earned") << 1.0 << 0.0;
        QTest::newRow("2 back keeps 1: the gift comes back") << 2.0 << 1.0;
    }
    void aSecondReturnStartsFromWhatIsLeft()
    {
        QFETCH(double, back);
        QFETCH(double, gifts);
        const qint64 id = storedBuyGetBill().value(QLatin1String("id")).toInteger();
        CreateOrderCtrlImp *c = returningStored(id);
        QVERIFY(c);
        giveBack(c, cartLine(c, 61), 1);
        QCOMPARE(cartLine(c, 61)->voucherProducts.first()->quantity, 1.0);
        QVERIFY(finish(c->returnHandlingCtrl().returnOrder(PaymentMB())));
        QTRY_VERIFY(closedWith->has_value());

        c = returningStored(id);
        QVERIFY(c);
        const Line espresso = cartLine(c, 61);
        QCOMPARE(espresso->returnQuantity.value_or(-1), 3.0);
        QCOMPARE(espresso->voucherProducts.first()->returnQuantity.value_or(-1), 1.0);
        // 130,000 - 25,000 for the first espresso; the gift that went back with it was free and
        // takes nothing off.
        QCOMPARE(c->state().amountRemain, 105000.0);
        giveBack(c, espresso, back);
        QCOMPARE(espresso->voucherProducts.first()->quantity, gifts);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below it for its
// slots to be found and linked.
QTEST_MAIN(TestReturnOrder)
#include "tst_returnorder.moc"
