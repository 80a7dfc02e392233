// A saved bill opened again from the create-order route, against the stand-in: the cart and the
// snapshots filled from it, its update closing the screen with its id, its table's reservation,
// its completion with a payment, its cancel (with the kitchen's cancel ticket), and the order
// handed back to the table page.
#include "createorder/subcontroller/orderhandlingctrlimp.h"
#include "createorder/subcontroller/producthandlingctrlimp.h"
#include "models/argumentmodel.h"
#include "models/listorderproductmb.h"
#include "models/quantitymap.h"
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

class TestReopenBill : public QObject, public SaveFixture
{
    Q_OBJECT

private Q_SLOTS:
    // A failed QVERIFY in initTestCase makes Qt Test skip the test functions, so no case runs
    // without its session and server.
    void initTestCase() { QVERIFY(startCase()); }
    // Qt Test calls this before each test function and again before each data row, so a row of a
    // data-driven case does not inherit the bills or requests of the row before it.
    void init() { startTest(); }
    void cleanup() { endTest(); }

    // ---- a saved bill opened again ----

    void reopeningFillsTheCartAndTheSnapshots()
    {
        // GIVEN a stored bill with a voucher line, an order-discount line and a transfer payment
        OrderModelMB bill;
        // The id is what marks a bill as already stored; the update, completion and cancel
        // requests in the later cases are checked against it.
        bill.id = 7001;
        bill.code = QStringLiteral("HD7001");
        bill.status = 0;
        bill.customerId = 0;
        bill.deliveryType = 1;
        bill.billDate = QStringLiteral("2024-05-07 09:15:00");
        bill.amount = 120000;
        // The totals follow from the three lines below: 120000 of goods less 10000 of voucher and
        // 5000 of order discount leaves 105000.
        bill.totalPreTax = 105000;
        bill.totalAmount = 105000;
        PaymentMB payment;
        payment.paymentMethod = QStringLiteral("Chuyển khoản");
        payment.amount = 105000;
        bill.payment = payment;
        auto goods = product(21, QStringLiteral("Cà phê sữa đá"), 40000);
        // Three at 40000 give the 120000 that the line and the bill's amount both carry.
        goods->quantity = 3;
        goods->amount = 120000;
        goods->totalPreTax = 120000;
        goods->isSelected = true;
        auto voucherLine = product(901, QStringLiteral("Khuyến mại"), 0);
        // The two discount lines differ from goods by isDefault and feature 3, and from each other
        // by productCode: SP1 for the voucher, SPCK for the order discount.
        voucherLine->productCode = QStringLiteral("SP1");
        voucherLine->isDefault = true;
        voucherLine->feature = 3;
        voucherLine->totalPreTax = 10000;
        voucherLine->amount = 10000;
        auto discountLine = product(902, QStringLiteral("Chiết khấu đơn hàng"), 0);
        discountLine->productCode = QStringLiteral("SPCK");
        discountLine->isDefault = true;
        discountLine->feature = 3;
        discountLine->totalPreTax = 5000;
        discountLine->amount = 5000;
        // Goods and discounts travel in one list, so opening the bill has to sort them apart
        // again.
        bill.products = {goods, voucherLine, discountLine};

        // WHEN it is opened from its table
        CreateOrderCtrlImp *c = opened(101, QVariant::fromValue(argumentOf(bill)));

        // THEN the cart holds the goods only, the discounts come from their lines
        QVERIFY(c->isUpdate());
        // Three lines went in and one remains, the goods line with unit id 21; neither discount
        // line may show up as something sold.
        QCOMPARE(c->state().listProductOrder.size(), 1);
        QCOMPARE(c->state().listProductOrder.first()->productProductUnitId, qint64(21));
        // The bill's own discountAmountOrder was left unset, so this 5000 can only have been read
        // from the SPCK line.
        QCOMPARE(c->state().orderModel.discountAmountOrder, std::optional<double>(5000));
        QCOMPARE(c->deliveryType(), 1);
        QCOMPARE(c->billDate(), QStringLiteral("2024-05-07 09:15:00"));
        // AND the payment is the bill's, by transfer
        QCOMPARE(c->paymentRecord().paymentMethod, std::optional<QString>(QStringLiteral("Chuyển khoản")));
        // Transfer maps to index 1; the next case covers cash, which maps to 0.
        QCOMPARE(c->paymentRecord().methodIndex, 1);
        // AND the snapshots: nothing changed yet, the kitchen quantities of the cart
        QVERIFY(c->orderJsonOld() && !c->orderJsonOld()->isEmpty());
        // The comparison with the snapshot is run explicitly, so the false below is a computed
        // result and not just the flag's starting value.
        c->checkUpdate();
        QVERIFY(!c->isChanged());
        // The old kitchen quantities must equal those of the cart as opened, so a later comparison
        // starts with no difference.
        QCOMPARE(c->kitchenQuantityOld(), ListOrderProductMB::toMapQuantity(c->state().listProductOrder));
        // One edited field is enough to differ from the snapshot, and the setter alone updates the
        // flag, without another checkUpdate.
        c->setBuyerName(QStringLiteral("Anh Tú"));
        QVERIFY(c->isChanged());
    }

    void cashPaymentOpensWithMethodIndexZero()
    {
        OrderModelMB bill;
        bill.id = 7002;
        bill.status = 1;
        PaymentMB payment;
        payment.paymentMethod = QStringLiteral("Tiền mặt");
        bill.payment = payment;
        CreateOrderCtrlImp *c = opened(101, QVariant::fromValue(argumentOf(bill, false)));
        QVERIFY(!c->isUpdate()); // a paid bill
        QCOMPARE(c->paymentRecord().methodIndex, 0);
        // The payment is removed before argumentOf runs again, so the second controller receives a
        // bill with no payment at all.
        bill.payment.reset();
        // A fresh controller is used here and the argument is given straight to the order handling
        // step, so the cash record of the first screen cannot leak into the result.
        auto again = s->controller();
        finish(again->orderHandlingCtrl().getDataArgument(argumentOf(bill)));
        QCOMPARE(again->paymentRecord(), PaymentBE()); // no payment: an empty one
    }

    void anUpdateClosesWithTheBillId()
    {
        // GIVEN a bill stored by this screen, opened again for editing
        CreateOrderCtrlImp *first = opened();
        // The helper saves a bill through the first screen, which accounts for the single create
        // request counted at the end.
        const OrderModelMB stored = storedCafeBill(first);
        // Checked here because the assertions below dereference the optional id.
        QVERIFY(stored.id);
        Router::instance().back();
        // Leaving the route does not drop the controller at once. The case waits until its
        // registration is gone, so that the next opening is served by a new controller and not the
        // first one.
        QTRY_VERIFY(!Registry::instance().isRegistered<CreateOrderCtrl>());
        CreateOrderCtrlImp *c = opened(101, QVariant::fromValue(argumentOf(stored)));
        QVERIFY(c->isUpdate());
        QCOMPARE(c->state().listProductOrder.size(), 2);

        // WHEN a line changes and the bill is updated
        c->setLineQuantity(0, QStringLiteral("3"));
        // The change may be noticed only after the event loop has run, hence the retrying check
        // before saving.
        QTRY_VERIFY(c->isChanged());
        c->save();

        // THEN the update path carries the bill's id, the screen closes with it and says so
        QTRY_VERIFY(closedWith->has_value());
        const auto updates = server.requestsTo(kUpdate);
        // Exactly one request: a repeated update would fail here even if both carried the right
        // id.
        QCOMPARE(updates.size(), 1);
        QCOMPARE(updates.first().jsonObject().value(QStringLiteral("id")).toInteger(), *stored.id);
        // Updating leaves the bill at status 0; the completion case further down is the one that
        // moves it to 1.
        QCOMPARE(updates.first().jsonObject().value(QStringLiteral("status")).toInt(), 0);
        // Compares the keys as written in the raw body, which a parsed JSON object could not show
        // in their original order.
        QCOMPARE(writtenKeys(updates.first().body), kBillKeys);
        QCOMPARE(closedWith->value().toLongLong(), *stored.id);
        QCOMPARE(snackBars().last().first, QStringLiteral("bills_updateOrderSuccess"));
        // The one create belongs to the first screen; a second would mean the edited bill had been
        // stored as a new one.
        QCOMPARE(creates().size(), 1);
    }

    void theTableReservationIsTaken()
    {
        // Only a table is passed, with no bill, so the screen starts a new order that inherits the
        // table's ids.
        ArgumentModel argument;
        argument.table = std::make_shared<AreaTableModel>();
        argument.table->areaUnitId = 12;
        argument.table->reservationId = 31;
        CreateOrderCtrlImp *c = opened(101, QVariant::fromValue(argument));
        // Having a table with an id is enough to choose delivery type 1, before any product is
        // picked.
        QCOMPARE(c->deliveryType(), 1);
        pick(c, 1);
        c->save();
        QTRY_VERIFY(!server.requestsTo(kReservation).isEmpty());
        // The reservation request can arrive while the save is still running, so the case also
        // waits for the save to end before it reads the requests.
        QTRY_VERIFY(!c->isSaving());
        QCOMPARE(lastCreate().value(QStringLiteral("areaUnitId")).toInteger(), qint64(12));
        QCOMPARE(lastCreate().value(QStringLiteral("reservationId")).toInteger(), qint64(31));
        // Compares the whole body: only the id, the store and status 2 have values, and the other
        // fields are sent as explicit nulls, not left out.
        QCOMPARE(server.requestsTo(kReservation).first().body,
            J("{'id':31,'comId':101,'customerName':null,'customerPhone':null,'orderDate':null,'orderTime':null,"
              "'status':2,'arrivalTime':null,'peopleCount':null,'note':null}"));
    }

    void theBillAndItsReservationNameTheSessionsStore()
    {
        // GIVEN the owner moved from the café to the fuel store: the session's store record is the
        // new one, while the box's "key_com_id" still names the café
        auto moved = std::make_shared<LastCompany>(*s->company);
        // The company record is copied before its id is changed, so the fixture's own record keeps
        // naming the first store.
        moved->id = 102;
        s->fx->box->put(SessionKeys::lastCompany, QVariant::fromValue(moved));
        // AppInfor has to load the session again after the box is written, otherwise it would
        // still work with the company it read earlier.
        QVERIFY(finish(AppInfor::instance().initData()));
        ArgumentModel argument;
        argument.table = std::make_shared<AreaTableModel>();
        argument.table->areaUnitId = 12;
        argument.table->reservationId = 41;
        CreateOrderCtrlImp *c = opened(102, QVariant::fromValue(argument));
        QVERIFY(c);
        // Written after the screen has opened, so the box names 101 at the moment of saving while
        // the session names 102. If both held 102, the checks below could not tell which one was
        // used.
        s->fx->box->put(SessionKeys::comId, 101);
        // WHEN a bill is saved at the table chosen for the reservation
        QVERIFY(!pick(c, 1).isEmpty());
        c->save();
        QTRY_VERIFY(!server.requestsTo(kReservation).isEmpty());
        QTRY_VERIFY(!c->isSaving());
        // THEN the bill and the reservation's update carry the session's store
        QCOMPARE(lastCreate().value(QStringLiteral("comId")).toInteger(), qint64(102));
        QCOMPARE(server.requestsTo(kReservation).first().jsonObject().value(QStringLiteral("comId")).toInteger(),
            qint64(102));
        // Confirms the result on the server's side too: the bill lies under store 102 and none was
        // filed under 101.
        QCOMPARE(server.bills(102).size(), 1);
        QVERIFY(server.bills(101).isEmpty());
    }

    void whatAnArgumentCarries_data()
    {
        // The first three columns shape the argument, the last two state the outcome. taken says
        // whether the screen accepted what it was given.
        QTest::addColumn<bool>("withBill");
        QTest::addColumn<bool>("withTable");
        QTest::addColumn<bool>("tableHasId");
        QTest::addColumn<int>("deliveryType");
        QTest::addColumn<bool>("taken");

        // The bill asks for delivery type 3, yet the screen stays at 2: without a table the
        // argument is ignored, bill included.
        QTest::newRow("a bill without a table: nothing") << true << false << false << 2 << false;
        QTest::newRow("a table with an id: at the table") << false << true << true << 1 << true;
        // A table with no id still counts as a table, so the argument is taken, but hasTable stays
        // false and the order is take away.
        QTest::newRow("a table without an id: take away") << false << true << false << 2 << true;
        // Bill and table disagree here: the table alone would give 1, the bill says 3, and the
        // bill wins.
        QTest::newRow("a bill at its table: its own way") << true << true << true << 3 << true;
    }
    void whatAnArgumentCarries()
    {
        QFETCH(bool, withBill);
        QFETCH(bool, withTable);
        QFETCH(bool, tableHasId);
        QFETCH(int, deliveryType);
        QFETCH(bool, taken);
        // Opened without an argument, so the controller holds its starting values and any change
        // comes from the direct call below.
        CreateOrderCtrlImp *c = opened();
        ArgumentModel argument;
        if (withTable) {
            argument.table = std::make_shared<AreaTableModel>();
            if (tableHasId)
                argument.table->areaUnitId = 12;
        }
        if (withBill) {
            argument.item = std::make_shared<OrderModelMB>();
            argument.item->id = 7003;
            argument.item->deliveryType = 3;
            auto line = product(21, QStringLiteral("Cà phê sữa đá"), 29000);
            line->isSelected = true;
            argument.item->products = {line};
        }

        finish(c->orderHandlingCtrl().getDataArgument(argument));

        QCOMPARE(c->deliveryType(), deliveryType);
        // Only the last row has both a bill and an accepted argument, so it alone opens for
        // update, with one cart line and a JSON snapshot.
        QCOMPARE(c->isUpdate(), withBill && taken);
        QCOMPARE(c->state().listProductOrder.size(), withBill && taken ? 1 : 0);
        QCOMPARE(c->orderJsonOld().has_value(), withBill && taken);
        QCOMPARE(c->hasTable(), taken && tableHasId);
    }

    void theSnapshotsAreTakenOnce()
    {
        CreateOrderCtrlImp *c = opened();
        OrderModelMB first;
        first.id = 7004;
        auto a = product(21, QStringLiteral("Cà phê sữa đá"), 29000);
        a->isSelected = true;
        first.products = {a};
        finish(c->orderHandlingCtrl().getDataArgument(argumentOf(first)));
        // Copies of both snapshots are kept so that they can be compared after the second bill has
        // gone through the same controller.
        const auto json = c->orderJsonOld();
        const QuantityMap kitchen = c->kitchenQuantityOld();
        QVERIFY(json);

        // A second bill on the same screen keeps the first bill's snapshots.
        OrderModelMB second;
        // Id, product and name all differ from the first bill, so a snapshot taken again would not
        // pass the equality checks.
        second.id = 7005;
        auto b = product(22, QStringLiteral("Trà đào"), 35000);
        b->isSelected = true;
        second.products = {b};
        finish(c->orderHandlingCtrl().getDataArgument(argumentOf(second)));
        QCOMPARE(c->orderJsonOld(), json);
        QCOMPARE(c->kitchenQuantityOld(), kitchen);

        // Cleared first (as the dish cancellation does), they are taken again.
        c->setOrderJsonOld(std::nullopt, {});
        OrderModelMB third;
        third.id = 7007;
        // Product lines are held by shared pointer, so the third bill gets its own copy and does
        // not share a line object with the second.
        third.products = {std::make_shared<OrderProductMB>(rec::copyOf(*b))};
        finish(c->orderHandlingCtrl().getDataArgument(argumentOf(third)));
        QVERIFY(c->orderJsonOld() != json);
        // Looking for 7007 proves that the new snapshot describes the third bill; being different
        // from the first would also be true of a snapshot of 7005.
        QVERIFY(c->orderJsonOld()->contains(QStringLiteral("7007")));
    }

    void aReturnDropsTheOrderDiscount()
    {
        CreateOrderCtrlImp *c = opened();
        OrderModelMB bill;
        bill.id = 7006;
        bill.status = 1;
        auto goods = product(21, QStringLiteral("Cà phê sữa đá"), 40000);
        goods->isSelected = true;
        auto discountLine = product(902, QStringLiteral("Chiết khấu đơn hàng"), 0);
        discountLine->productCode = QStringLiteral("SPCK");
        discountLine->isDefault = true;
        discountLine->amount = 5000;
        bill.products = {goods, discountLine};
        // The discount is given twice, as the SPCK line and as the bill's own fields, so a return
        // has to drop it from both sources.
        bill.discountAmountOrder = 5000;
        bill.discountPercentOrder = 10;
        ArgumentModel argument = argumentOf(bill);
        // Set on the finished argument; the bill itself does not say that it is being returned.
        argument.isReturn = true;

        finish(c->orderHandlingCtrl().getDataArgument(argument));

        QVERIFY(c->isReturn());
        // The expected value is an empty optional, not zero: the discount is absent from the
        // return.
        QCOMPARE(c->state().orderModel.discountAmountOrder, std::optional<double>());
        QCOMPARE(c->state().orderModel.discountPercentOrder, std::optional<int>());
        // The bill being returned stays available as orderModelOld with its id 7006. The pointer
        // is checked before it is read.
        QVERIFY(c->state().orderModelOld);
        QCOMPARE(c->state().orderModelOld->id, std::optional<qint64>(7006));
    }

    // ---- a saved bill: completed later, cancelled ----

    void aSavedBillIsCompletedWithItsPayment()
    {
        CreateOrderCtrlImp *first = opened();
        const OrderModelMB stored = storedCafeBill(first);
        Router::instance().back();
        QTRY_VERIFY(!Registry::instance().isRegistered<CreateOrderCtrl>());
        CreateOrderCtrlImp *c = opened(101, QVariant::fromValue(argumentOf(stored)));

        // On a saved bill this opens the payment sheet and waits for its answer; the completion
        // request follows only once the sheet is closed with a payment.
        c->handlingOrder();
        const auto *shown = lastShown(QStringLiteral("sheet"));
        QVERIFY(shown);
        QCOMPARE(sheets().last(), QStringLiteral("PayBottomSheet.qml"));
        QCOMPARE(shown->text, QStringLiteral("bills_confirmPayment"));
        QCOMPARE(openSheetProperties().value(QStringLiteral("isMiniSize")).toBool(), true);
        const QVariantMap argument = openSheetProperties().value(QStringLiteral("argument")).toMap();
        // The sheet must ask for the total the screen shows, which is also the amount the
        // cashier's answer pays below.
        QCOMPARE(argument.value(QStringLiteral("totalAmount")).toDouble(), c->totalAmount());
        QCOMPARE(argument.value(QStringLiteral("cardMoney")).toDouble(), 0.0);
        // Closing the sheet with a transfer for the full total stands for the cashier's
        // confirmation and lets the completion go on.
        QVERIFY(closeSheet(sheetPayment(QStringLiteral("Chuyển khoản"), c->totalAmount())));

        QTRY_VERIFY(closedWith->has_value());
        const auto done = server.requestsTo(kDone);
        QCOMPARE(done.size(), 1);
        const QJsonObject body = done.first().jsonObject();
        QCOMPARE(writtenKeys(done.first().body),
            splitKeys("billId,billCode,paymentMethod,paymentTime,amount,cardAmount,refund,debt"));
        QCOMPARE(body.value(QStringLiteral("billId")).toInteger(), *stored.id);
        QCOMPARE(body.value(QStringLiteral("billCode")).toString(), stored.code.value_or(QString()));
        QCOMPARE(body.value(QStringLiteral("paymentMethod")).toString(), QStringLiteral("Chuyển khoản"));
        // The time depends on when the case runs, so only its format is checked.
        QVERIFY(
            QDateTime::fromString(body.value(QStringLiteral("paymentTime")).toString(), kBillDatePattern).isValid());
        QCOMPARE(closedWith->value().toLongLong(), *stored.id);
        QCOMPARE(snackBars().last().first, QStringLiteral("order_updateStatusSuccess"));
        // The server's own copy must have moved to status 1, beyond what the screen reports.
        QCOMPARE(storedBill(server.bills(101).last()).status, 1);
    }

    void aSavedBillIsCancelled_data()
    {
        // The rows cross both flags. The last matters most: with the kitchen on, a refused cancel
        // must still print nothing.
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("kitchen");
        QTest::newRow("cancelled") << false << false;
        QTest::newRow("cancelled, the kitchen told") << false << true;
        QTest::newRow("refused") << true << false;
        QTest::newRow("refused, the kitchen on") << true << true;
    }
    void aSavedBillIsCancelled()
    {
        QFETCH(bool, refused);
        QFETCH(bool, kitchen);
        CreateOrderCtrlImp *first = opened();
        const OrderModelMB stored = storedCafeBill(first);
        Router::instance().back();
        QTRY_VERIFY(!Registry::instance().isRegistered<CreateOrderCtrl>());
        DisplayConfigModel kitchenEntry;
        kitchenEntry.code = QStringLiteral("KITCHEN");
        kitchenEntry.active = kitchen;
        // The display settings are replaced before the bill is reopened, so the new controller
        // starts with the kitchen switch this row asks for.
        AppInfor::instance().updateDisplayConfig({kitchenEntry});
        CreateOrderCtrlImp *c = opened(101, QVariant::fromValue(argumentOf(stored)));
        QCOMPARE(c->isKitchen(), kitchen);
        // The cast is made on a pointer, so a different print entry gives null and fails the next
        // check, where a reference cast would throw.
        auto *record = dynamic_cast<RecordingPrintEntry *>(&c->printEntry());
        QVERIFY(record);
        // Clears what was recorded before the cancel, so the tickets listed below can only come
        // from it.
        record->clear();
        // The refusal is scripted before the cancel starts; it comes as a JSON answer with status
        // false and a reason, which the screen is expected to show word for word.
        if (refused)
            server.addScript(
                Script::on("PUT", kCancel).json(J("{'status':false,'reason':'Hóa đơn đã thanh toán','message':[]}")));

        c->cancelOrder();
        QCOMPARE(UiBus::instance().topDialog()->message, QStringLiteral("order_showPopupCancelBill"));
        QVERIFY(server.requestsTo(kCancel).isEmpty()); // nothing before the cashier confirms
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTRY_COMPARE(server.requestsTo(kCancel).size(), 1);
        // The cancel names the bill by id and code and sends comId as 0, although the bill belongs
        // to store 101.
        QCOMPARE(server.requestsTo(kCancel).first().body,
            J("{'billId':") + QByteArray::number(*stored.id) + J(",'comId':0,'billCode':'")
                + stored.code.value_or(QString()).toUtf8() + J("'}"));

        if (refused) {
            QTRY_COMPARE(snackBars().last().first, QStringLiteral("Hóa đơn đã thanh toán"));
            // The second member of the pair is false for this refusal message.
            QCOMPARE(snackBars().last().second, QVariant(false));
            QCOMPARE(Router::instance().currentRoute(), kScreen);
            QVERIFY(!c->isSaving());
            QVERIFY(record->calls().isEmpty()); // no cancel ticket for a bill still standing
            // A refused bill leaves the screen open, so the closing checks below do not apply to
            // these rows.
            return;
        }
        QTRY_VERIFY(closedWith->has_value());
        // With the kitchen on, the kitchen gets the cancel ticket of the bill, known by its id.
        QCOMPARE(record->types(), kitchen ? QList<int>{3} : QList<int>{});
        if (kitchen)
            QCOMPARE(record->calls().first().billId, stored.id);
        QCOMPARE(closedWith->value().toLongLong(), *stored.id);
        QCOMPARE(snackBars().last().first, QStringLiteral("order_cancelSuccess"));
        // The stored bill stays on the server with status 2; cancelling does not remove it.
        QCOMPARE(storedBill(server.bills(101).last()).status, 2);
    }

    // ---- the table button ----

    void fromTheTablePageTheOrderGoesBack()
    {
        ArgumentModel argument;
        argument.table = std::make_shared<AreaTableModel>();
        argument.table->areaUnitId = 12;
        argument.table->areaUnitName = QStringLiteral("Bàn 12");
        argument.isFromTable = true;
        CreateOrderCtrlImp *c = opened(101, QVariant::fromValue(argument));
        // Switched on before products are picked, so the order is built in the product selection
        // mode.
        c->setIsSelectProduct(true);
        const QList<Line> picked = pick(c, 2);

        c->gotoTablePage();

        QTRY_VERIFY(closedWith->has_value());
        // The order goes back through the route's result alone; nothing has been stored on the
        // server at this point.
        QVERIFY(creates().isEmpty());
        const auto order = closedWith->value().value<OrderModelMB>();
        QCOMPARE(order.areaUnitId, std::optional<qint64>(12));
        // An order that was never saved goes back with status 1, while the saved bill in the next
        // case keeps its 0.
        QCOMPARE(order.status, 1);
        QCOMPARE(order.billDate, std::optional<QString>(c->billDate()));
        QCOMPARE(order.products.size(), 2);
        // Compares addresses, not contents: the returned order shares its line objects with the
        // cart, so changing one changes the other.
        QCOMPARE(order.products.first().get(), c->state().listProductOrder.first().get());
    }

    void aSavedBillCarriedToAnotherTableMovesThere()
    {
        // GIVEN a saved bill at Bàn 12, continued from the table page
        CreateOrderCtrlImp *first = opened();
        const OrderModelMB stored = storedCafeBill(first);
        QVERIFY(stored.id);
        Router::instance().back();
        QTRY_VERIFY(!Registry::instance().isRegistered<CreateOrderCtrl>());
        ArgumentModel atTwelve = argumentOf(stored);
        // The table is written into the bill itself, so the screen opens with 12 as the bill's own
        // place.
        atTwelve.item->areaUnitId = 12;
        atTwelve.item->deliveryType = 1;
        CreateOrderCtrlImp *c = opened(101, QVariant::fromValue(atTwelve));
        QVERIFY(c->isUpdate());

        // WHEN it asks for another table
        c->gotoTablePage();

        // THEN it goes back as that saved bill, not as a new one to store
        QTRY_VERIFY(closedWith->has_value());
        OrderModelMB carried = closedWith->value().value<OrderModelMB>();
        // The id has to survive the trip through the route's result, because the later save relies
        // on it to update and not to create.
        QCOMPARE(carried.id, stored.id);
        QCOMPARE(carried.status, 0);
        QCOMPARE(carried.areaUnitId, std::optional<qint64>(12));

        // AND placed on Bàn 14 by the table page, it opens as that bill changed by its new table
        carried.keyFromTablePage = true;
        // The argument now names table 14 while the bill inside it still says 12; that mismatch is
        // the only change made to the bill.
        ArgumentModel atFourteen;
        atFourteen.table = std::make_shared<AreaTableModel>();
        atFourteen.table->areaUnitId = 14;
        atFourteen.table->areaUnitName = QStringLiteral("Bàn 14");
        atFourteen.isFromTable = true;
        atFourteen.item = std::make_shared<OrderModelMB>(carried);
        QTRY_VERIFY(!Registry::instance().isRegistered<CreateOrderCtrl>());
        CreateOrderCtrlImp *moved = opened(101, QVariant::fromValue(atFourteen));
        QVERIFY(moved->isUpdate());
        // True straight after opening, with no edit by the cashier: the move from 12 to 14 counts
        // as a change by itself.
        QVERIFY(moved->isChanged());
        moved->save();
        QTRY_VERIFY(closedWith->has_value());
        QCOMPARE(server.requestsTo(kUpdate).size(), 1);
        QCOMPARE(server.requestsTo(kUpdate).first().jsonObject().value(QStringLiteral("id")).toInteger(), *stored.id);
        // One create, one update and one stored bill together show that the move changed the
        // existing bill and left no duplicate at the old table.
        QCOMPARE(creates().size(), 1);
        QCOMPARE(server.bills(101).size(), 1);
        QCOMPARE(server.bills(101).first().value(QStringLiteral("areaUnitId")).toInteger(), 14);
    }
};

// Runs the cases under a QCoreApplication, with no GUI application. The moc file is included below
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_GUILESS_MAIN(TestReopenBill)
#include "tst_reopenbill.moc"
