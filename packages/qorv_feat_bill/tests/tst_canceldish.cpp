// Cancelling dishes the kitchen was told about while a saved bill is edited with the kitchen on:
// when the kitchen-cancel sheet opens (removing a notified line, lowering it below what the
// kitchen was told, from the cart or from the line editor) and what it proposes, what a confirmed
// cancellation changes and queues for printing, the whole-bill cancel of the only line, and the
// report and reload after the cancel ticket printed. The sheet is closed by the test with what the
// sheet closes with; the reload's requests go to the in-process stand-in back-end.

#include "billendpoints.h"
#include "createorder/subcontroller/canceldishhanlingctrl.h"
#include "createorder/subcontroller/orderhandlingctrlimp.h"
#include "linedetail/controller/orderproductdetailctrl.h"
#include "models/billconversions.h"
#include "models/listorderproductmb.h"
#include "utils/routepageorder.h"

#include "platform/record/recordio.h"

#include <QJsonArray>

#include "kitchentesthelpers.h"

using namespace qorv;
using namespace qorv::test;

namespace {
using Line = CreateOrderState::Line;

/// What the kitchen-cancel sheet closes with when `canceled` is confirmed: the line's keys with
/// its quantity and canceledQuantity set.
QVariant confirmed(const OrderProductMB &line, double canceled)
{
    OrderProductMB after = rec::copyOf(line);
    after.quantity = line.notifiedQuantity - canceled;
    after.canceledQuantity = canceled;
    return rec::toVariantMap(after);
}

/// The open kitchen-cancel sheet (the top one), or an empty map.
QVariantMap cancelSheet()
{
    const QVariantList sheets = UiBus::instance().sheets();
    if (sheets.isEmpty())
        return {};
    const QVariantMap top = sheets.last().toMap();
    return top.value(QStringLiteral("component")).toUrl() == OrderSheets::cancelKitchen() ? top : QVariantMap();
}

const QString kUpdate = QStringLiteral("/api/client/page/bill/update");

/// A line of a bill stored at the stand-in that goes to the kitchen.
QJsonObject storedKitchenLine(qint64 unitId, const QString &name, double quantity)
{
    QJsonObject line = backend::BillEndpoints::blankLine(unitId, quantity, 10000);
    line.insert(QStringLiteral("productName"), name);
    line.insert(QStringLiteral("processingArea"), QJsonObject{{"id", 1}, {"name", "Bếp"}});
    return line;
}

/// The line of `unitId` in a bill body.
QJsonObject lineOf(const QJsonObject &bill, qint64 unitId)
{
    for (const QJsonValue &v : bill.value(QLatin1String("products")).toArray()) {
        if (v.toObject().value(QLatin1String("productProductUnitId")).toInteger() == unitId)
            return v.toObject();
    }
    return {};
}

double proposed()
{
    return cancelSheet().value(QStringLiteral("properties")).toMap().value(QStringLiteral("quantity")).toDouble();
}
} // namespace

class TestCancelDish : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<CartSession> s;

    /// A saved bill with `lines` in its cart, opened for editing; the kitchen on or off.
    std::unique_ptr<CreateOrderCtrlImp> editing(const QList<Line> &lines, bool update = true, bool kitchen = true)
    {
        auto c = loggedInController(*s, server);
        setKitchen(*c, kitchen);
        c->state().listProduct = lines;
        c->productHandlingCtrl().updateListProductCreateOrder();
        c->setModes(update, false, false);
        c->setOrderJsonOld(QString(), ListOrderProductMB::toMapQuantity(lines));
        UiBus::instance().clearHistory();
        return c;
    }

    static int row(CreateOrderCtrlImp &c, const Line &line) { return c.listProductOrderModel()->rowOf(line.get()); }

    /// A bill of a soup (4) and spring rolls (1), saved and told to the kitchen at the stand-in,
    /// opened for editing on the screen with the kitchen on.
    CreateOrderCtrlImp *reopened(qint64 *billId)
    {
        return reopened(billId,
            QJsonArray{storedKitchenLine(301, QStringLiteral("Lẩu thái"), 4),
                storedKitchenLine(302, QStringLiteral("Nem rán"), 1)});
    }
    /// The same with the bill's `lines`.
    CreateOrderCtrlImp *reopened(qint64 *billId, const QJsonArray &lines)
    {
        const QJsonObject stored = server.seedBill(101, {{"products", lines}});
        *billId = stored.value(QLatin1String("id")).toInteger();
        const auto record = rec::fromJson<OrderModelBE>(stored);
        if (!record)
            return nullptr;
        s->fx->box->put(SessionKeys::token, server.login(QStringLiteral("minhkhoa"), 101));
        DisplayConfigModel kitchen;
        kitchen.code = QStringLiteral("KITCHEN");
        kitchen.active = true;
        AppInfor::instance().updateDisplayConfig({kitchen});
        ArgumentModel argument;
        argument.item = std::make_shared<OrderModelMB>(mapToOrderModelMB(*record));
        argument.table = std::make_shared<AreaTableModel>();
        auto *c = static_cast<CreateOrderCtrlImp *>(CreateOrderCtrlImp::obtain(QVariant::fromValue(argument)));
        c->setPageCheck([](const QUrl &) { return true; });
        if (!tryVerify([&] { return !c->isLoading(); }, "the bill opened"))
            return nullptr;
        UiBus::instance().clearHistory();
        return c;
    }

    static Line cartLine(CreateOrderCtrlImp &c, qint64 unitId)
    {
        for (const Line &l : std::as_const(c.state().listProductOrder)) {
            if (l->productProductUnitId == unitId)
                return l;
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startStandIn(server)); }
    void init()
    {
        server.reset();
        s = std::make_unique<CartSession>();
    }
    void cleanup() { s.reset(); }

    void proposedQuantity_data()
    {
        QTest::addColumn<double>("notified");
        QTest::addColumn<double>("quantityTemp");
        QTest::addColumn<double>("proposed");
        QTest::newRow("5 with 4 notified lowered to 2") << 4.0 << 2.0 << 2.0;
        QTest::newRow("a removal of 3 with 3 notified") << 3.0 << 3.0 << 3.0;
        QTest::newRow("a removal of 5 with 4 notified") << 4.0 << 5.0 << 4.0;
        QTest::newRow("a removal of 2 with 4 notified") << 4.0 << 2.0 << 2.0;
        QTest::newRow("from the editor") << 4.0 << 0.0 << 4.0;
        QTest::newRow("lowered to 0.5 of 1.5") << 1.5 << 0.5 << 1.0;
    }
    void proposedQuantity()
    {
        QFETCH(double, notified);
        QFETCH(double, quantityTemp);
        QFETCH(double, proposed);
        OrderProductMB line;
        line.notifiedQuantity = notified;
        QCOMPARE(CancelDishHanlingCtrl::proposedQuantity(line, quantityTemp), proposed);
    }

    // GIVEN a line of 5 of which 4 were notified
    // WHEN it is lowered to 2 and the sheet's proposal is confirmed
    // THEN quantity 2, 2 cancelled, the cancel ticket queued and the line still in the cart
    void loweringProposesWhatItTakesOff()
    {
        const Line soup = kitchenLine(111, QStringLiteral("Lẩu"), 5, 4);
        auto c = editing({soup, kitchenLine(112, QStringLiteral("Nem"), 1, 1)});
        c->setLineQuantity(row(*c, soup), QStringLiteral("2"));

        const QVariantMap sheet = cancelSheet();
        QVERIFY(!sheet.isEmpty());
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("order_confirmCancel"));
        const QVariantMap properties = sheet.value(QStringLiteral("properties")).toMap();
        QCOMPARE(properties.value(QStringLiteral("quantity")).toDouble(), 2.0);
        QCOMPARE(properties.value(QStringLiteral("line")).toMap().value(QStringLiteral("productProductUnitId")),
            QVariant(qint64(111)));
        QCOMPARE(properties.value(QStringLiteral("isMiniSize")), QVariant(true));
        QCOMPARE(properties.value(QStringLiteral("miniSizeHeight")).toDouble(), 844.0 / 2);
        QCOMPARE(soup->quantity, 5.0); // nothing changes before the sheet answers

        QVERIFY(closeSheet(confirmed(*soup, 2)));
        QCOMPARE(soup->quantity, 2.0);
        QCOMPARE(soup->canceledQuantity, 2.0);
        QCOMPARE(soup->amount, 20000.0);
        QCOMPARE(c->state().listProductOrder.size(), 2);
        QCOMPARE(c->listTypePrint(), QList<int>({3}));
        QCOMPARE(c->cancelDishHanlingCtrl().requests(), 1);
    }

    // GIVEN a line of 3, all notified, 1 served
    // WHEN it is removed: cancelling 3 is refused, cancelling 2 leaves 1
    void aServedDishCannotBeCancelled()
    {
        const Line tea = kitchenLine(121, QStringLiteral("Trà đào"), 3, 3);
        tea->deliveredQuantity = 1;
        auto c = editing({tea, kitchenLine(122, QStringLiteral("Bánh"), 1, 1)});

        c->removeLine(row(*c, tea));
        QCOMPARE(proposed(), 3.0);
        QVERIFY(closeSheet(confirmed(*tea, 3)));
        QCOMPARE(snackBars().last(), std::make_pair(QStringLiteral("order_cannot_cancel_delivered"), QVariant(false)));
        QCOMPARE(tea->quantity, 3.0);
        QCOMPARE(tea->canceledQuantity, 0.0);
        QVERIFY(c->listTypePrint().isEmpty());
        QVERIFY(c->state().listProductOrder.contains(tea));

        c->removeLine(row(*c, tea));
        QCOMPARE(proposed(), 3.0);
        QVERIFY(closeSheet(confirmed(*tea, 2)));
        QCOMPARE(tea->quantity, 1.0);
        QCOMPARE(tea->canceledQuantity, 2.0);
        QCOMPARE(c->listTypePrint(), QList<int>({3}));
    }

    void aSheetResultIsCheckedAgain_data()
    {
        QTest::addColumn<QVariant>("result");
        OrderProductMB line;
        line.productProductUnitId = 131;
        line.notifiedQuantity = 4;
        QTest::newRow("more than was notified") << confirmed(line, 5);
        QTest::newRow("nothing cancelled") << confirmed(line, 0);
        QTest::newRow("not a line") << QVariant(42);
        QTest::newRow("dismissed") << QVariant();
    }
    // A sheet closing with nothing usable leaves the line as it was, recomputed, and queues
    // nothing.
    void aSheetResultIsCheckedAgain()
    {
        QFETCH(QVariant, result);
        const Line dish = kitchenLine(131, QStringLiteral("Cơm rang"), 4, 4);
        auto c = editing({dish, kitchenLine(132, QStringLiteral("Canh"), 1, 1)});
        c->removeLine(row(*c, dish));
        QVERIFY(!cancelSheet().isEmpty());
        dish->amount = 0; // recomputed from its quantity when the sheet closes
        QVERIFY(closeSheet(result));
        QCOMPARE(dish->quantity, 4.0);
        QCOMPARE(dish->canceledQuantity, 0.0);
        QCOMPARE(dish->amount, 40000.0);
        QVERIFY(c->listTypePrint().isEmpty());
        QVERIFY(c->state().listProductOrder.contains(dish));
    }

    // GIVEN the only line of the bill, all of it notified
    // WHEN all of it is cancelled
    // THEN the bill is cancelled instead of saved: no ticket stays queued for the next save
    void theOnlyLineCancelsTheWholeBill()
    {
        const Line dish = kitchenLine(141, QStringLiteral("Bún chả"), 2, 2);
        auto c = editing({dish});
        c->removeLine(row(*c, dish));
        QCOMPARE(proposed(), 2.0);
        QVERIFY(closeSheet(confirmed(*dish, 2)));
        QCOMPARE(dish->quantity, 0.0);
        QVERIFY(c->listTypePrint().isEmpty());
        QVERIFY(c->state().listProductOrder.isEmpty());
    }

    void anotherDishWaitsForTheKitchen_data()
    {
        QTest::addColumn<double>("quantity"); // of the other dish, 2 of it notified
        QTest::addColumn<qint64>("idUpdateTopping");
        QTest::addColumn<bool>("forKitchen");
        QTest::addColumn<QString>("queued");
        QTest::newRow("more than was notified") << 3.0 << qint64(99) << true << "3,2";
        QTest::newRow("picked since the bill was opened") << 2.0 << qint64(0) << true << "3,2";
        QTest::newRow("all of it notified") << 2.0 << qint64(99) << true << "3";
        QTest::newRow("not for the kitchen") << 3.0 << qint64(0) << false << "3";
    }
    void anotherDishWaitsForTheKitchen()
    {
        QFETCH(double, quantity);
        QFETCH(qint64, idUpdateTopping);
        QFETCH(bool, forKitchen);
        QFETCH(QString, queued);
        const Line soup = kitchenLine(151, QStringLiteral("Lẩu"), 5, 4);
        const Line other = kitchenLine(152, QStringLiteral("Gà nướng"), 2, 2);
        auto c = editing({soup, other});
        other->quantity = quantity;
        other->idUpdateTopping = idUpdateTopping;
        if (!forKitchen)
            other->processingArea.reset();

        c->setLineQuantity(row(*c, soup), QStringLiteral("2"));
        QVERIFY(closeSheet(confirmed(*soup, 2)));
        QList<int> expected;
        for (const QString &t : queued.split(QLatin1Char(',')))
            expected << t.toInt();
        QCOMPARE(c->listTypePrint(), expected);
        // The kitchen ticket prints first.
        c->sortListTypePrints();
        if (expected.size() == 2)
            QCOMPARE(c->listTypePrint(), QList<int>({2, 3}));
    }

    void ordinaryChanges_data()
    {
        QTest::addColumn<bool>("update");
        QTest::addColumn<bool>("kitchen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("quantity");
        QTest::newRow("5 to 4 with 4 notified") << true << true << "4" << 4.0;
        QTest::newRow("5 to 6") << true << true << "6" << 6.0;
        QTest::newRow("a new bill") << false << true << "1" << 1.0;
        QTest::newRow("no kitchen") << true << false << "1" << 1.0;
        QTest::newRow("a new bill, no kitchen") << false << false << "1" << 1.0;
    }
    // Lowering that stays at or above what the kitchen was told, and any change outside editing
    // with the kitchen, is an ordinary quantity change: no sheet.
    void ordinaryChanges()
    {
        QFETCH(bool, update);
        QFETCH(bool, kitchen);
        QFETCH(QString, typed);
        QFETCH(double, quantity);
        const Line soup = kitchenLine(161, QStringLiteral("Lẩu"), 5, 4);
        auto c = editing({soup, kitchenLine(162, QStringLiteral("Nem"), 1, 1)}, update, kitchen);
        c->setLineQuantity(row(*c, soup), typed);
        QVERIFY(cancelSheet().isEmpty());
        QCOMPARE(soup->quantity, quantity);
        QCOMPARE(c->cancelDishHanlingCtrl().requests(), 0);
    }

    void removingOutsideEditingOrKitchen_data()
    {
        QTest::addColumn<bool>("update");
        QTest::addColumn<bool>("kitchen");
        QTest::newRow("a new bill") << false << true;
        QTest::newRow("no kitchen") << true << false;
        QTest::newRow("neither") << false << false;
    }
    void removingOutsideEditingOrKitchen()
    {
        QFETCH(bool, update);
        QFETCH(bool, kitchen);
        const Line dish = kitchenLine(171, QStringLiteral("Phở"), 2, 2);
        auto c = editing({dish, kitchenLine(172, QStringLiteral("Quẩy"), 1, 1)}, update, kitchen);
        c->removeLine(row(*c, dish));
        QVERIFY(cancelSheet().isEmpty());
        QVERIFY(!c->state().listProductOrder.contains(dish));
    }

    void removingALineTheKitchenWasNotToldOf()
    {
        const Line dish = kitchenLine(181, QStringLiteral("Phở"), 2, 0);
        auto c = editing({dish, kitchenLine(182, QStringLiteral("Quẩy"), 1, 1)});
        c->removeLine(row(*c, dish));
        QVERIFY(cancelSheet().isEmpty());
        QVERIFY(!c->state().listProductOrder.contains(dish));
    }

    // GIVEN a copy of a cart line in the line editor, 4 of it notified
    // WHEN the editor hands it over and 3 are cancelled
    // THEN the editor gets its copy back first, then the cart's line takes the cancellation
    void fromTheLineEditor()
    {
        const Line soup = kitchenLine(191, QStringLiteral("Lẩu"), 4, 4);
        auto c = editing({soup, kitchenLine(192, QStringLiteral("Nem"), 1, 1)});
        const auto copy = std::make_shared<OrderProductMB>(rec::copyOf(*soup));
        auto task = CancelDishHanlingCtrl::cancelFromEditor(c.get(), copy);
        QCOMPARE(proposed(), 4.0);
        QVERIFY(closeSheet(confirmed(*copy, 3)));
        QVERIFY(task.isReady());
        const Line result = QCoro::waitFor(task);
        QCOMPARE(result, copy);
        QCOMPARE(copy->quantity, 1.0);
        QCOMPARE(soup->quantity, 4.0); // not yet: the editor hears first
        QTRY_COMPARE(soup->quantity, 1.0);
        QCOMPARE(soup->canceledQuantity, 3.0);
        QCOMPARE(c->listTypePrint(), QList<int>({3}));
    }

    void fromTheLineEditorDismissed()
    {
        const Line soup = kitchenLine(201, QStringLiteral("Lẩu"), 4, 4);
        auto c = editing({soup, kitchenLine(202, QStringLiteral("Nem"), 1, 1)});
        auto task
            = CancelDishHanlingCtrl::cancelFromEditor(c.get(), std::make_shared<OrderProductMB>(rec::copyOf(*soup)));
        QVERIFY(closeSheet());
        QVERIFY(!QCoro::waitFor(task));
        QTest::qWait(0);
        QCOMPARE(soup->quantity, 4.0);
        QVERIFY(c->listTypePrint().isEmpty());
    }

    // The line editor of a notified dish: typing 1 into a line of 4 with 3 notified proposes 3.
    void theLineEditorOpensTheSheet()
    {
        const Line soup = kitchenLine(211, QStringLiteral("Lẩu"), 4, 3);
        auto c = editing({soup, kitchenLine(212, QStringLiteral("Nem"), 1, 1)});
        c->productDetail(row(*c, soup));
        auto *editor = Registry::instance().find<OrderProductDetailCtrl>();
        QVERIFY(editor);
        editor->quantityController()->setText(QStringLiteral("1"));
        editor->updateQuantity();
        QCOMPARE(proposed(), 3.0);
        QVERIFY(closeSheet(confirmed(*soup, 2)));
        QCOMPARE(editor->product()->quantity, 1.0);
        QCOMPARE(editor->quantityController()->text(), QStringLiteral("1"));
        // The one the kitchen was not told of goes with the cancellation.
        QTRY_COMPARE(soup->quantity, 1.0);
        QCOMPARE(soup->canceledQuantity, 2.0);
        QCOMPARE(c->listTypePrint(), QList<int>({3}));
    }

    // GIVEN the cancel ticket printed for a cancelled line of a bill at a table
    // WHEN the cancel step runs
    // THEN it reports the line, empties the screen and opens the bill again as the back-end has it
    void theCancelStepReportsAndReloads()
    {
        const Line soup = kitchenLine(221, QStringLiteral("Lẩu thái"), 2, 4);
        soup->canceledQuantity = 2;
        auto c = editing({soup});
        OrderModelMB bill = OrderModelMB::withId(77);
        bill.status = 0;
        bill.areaUnitId = 12;
        bill.areaName = QStringLiteral("Tầng 1");
        bill.areaUnitName = QStringLiteral("Bàn 3");
        bill.deliveryType = 1;
        const Line stored = kitchenLine(221, QStringLiteral("Lẩu thái"), 2, 2);
        bill.products = {stored};

        auto task = c->cancelDishHanlingCtrl().cancelDish(soup, bill);
        QCOMPARE(
            snackBars().first(), std::make_pair(QStringLiteral("Đã huỷ số lượng 2 sản phẩm Lẩu thái"), QVariant(true)));
        QTRY_VERIFY(task.isReady());
        QVERIFY(c->isUpdate());
        QVERIFY(!c->isFromTable());
        QCOMPARE(c->state().orderModel.id, std::optional<qint64>(77));
        QCOMPARE(c->state().listProductOrder, QList<Line>({stored}));
        QCOMPARE(c->kitchenQuantityOld(), ListOrderProductMB::toMapQuantity({stored}));
        QCOMPARE(c->table().areaUnitId, std::optional<qint64>(12));
        QCOMPARE(c->table().areaUnitName, std::optional<QString>(QStringLiteral("Bàn 3")));
        QVERIFY(!c->isChanged());
    }

    // GIVEN a saved bill reopened, its soup of 4 told to the kitchen, raised to 5 on screen
    // WHEN it is lowered to 2 and the proposed 2 are cancelled
    // THEN the bill is saved at once with 2, the cancel ticket prints, the cancellation is
    // reported and the bill comes back as the back-end now has it
    void aCancellationThroughTheBackEnd()
    {
        qint64 billId = 0;
        CreateOrderCtrlImp *c = reopened(&billId);
        QVERIFY(c);
        QVERIFY(c->isUpdate());
        const Line soup = cartLine(*c, 301);
        QVERIFY(soup);
        QCOMPARE(soup->notifiedQuantity, 4.0);
        c->setLineQuantity(row(*c, soup), QStringLiteral("5"));
        QVERIFY(cancelSheet().isEmpty());
        c->setLineQuantity(row(*c, soup), QStringLiteral("2"));
        QCOMPARE(proposed(), 2.0);
        QVERIFY(closeSheet(confirmed(*soup, 2)));

        QTRY_COMPARE(server.requestsTo(kUpdate).size(), 1);
        const QJsonObject sent = server.requestsTo(kUpdate).first().json().toObject();
        QCOMPARE(sent.value(QLatin1String("id")).toInteger(), billId);
        QCOMPARE(lineOf(sent, 301).value(QLatin1String("quantity")).toDouble(), 2.0);
        QCOMPARE(lineOf(sent, 302).value(QLatin1String("quantity")).toDouble(), 1.0);
        QTRY_VERIFY(snackTexts().contains(QStringLiteral("Đã huỷ số lượng 2 sản phẩm Lẩu thái")));
        QCOMPARE(printRecord(*c)->types(), QList<int>({3}));
        QCOMPARE(printRecord(*c)->calls().first().billId, std::optional<qint64>(billId));

        // The bill again, as stored: 2 of the soup, 2 cancelled, nothing left to tell the kitchen.
        QTRY_VERIFY(cartLine(*c, 301) && cartLine(*c, 301) != soup);
        const Line again = cartLine(*c, 301);
        QCOMPARE(again->quantity, 2.0);
        QCOMPARE(again->canceledQuantity, 2.0);
        QCOMPARE(again->notifiedQuantity, 2.0);
        QVERIFY(c->isUpdate());
        QCOMPARE(c->kitchenQuantityOld().value(301), 2.0);
        // The queue empties as the print selection ends, just after the bill came back.
        QTRY_VERIFY(c->listTypePrint().isEmpty());
        QCOMPARE(server.bill(billId)->value(QLatin1String("products")).toArray().size(), 2);
    }

    // GIVEN a dish cancellation whose save the back-end refuses
    // WHEN the cashier puts the soup back, adds a spring roll and saves
    // THEN only the kitchen ticket prints: the failed cancellation left no cancel ticket queued
    void aFailedCancellationLeavesNoStaleTicket()
    {
        qint64 billId = 0;
        CreateOrderCtrlImp *c = reopened(&billId);
        QVERIFY(c);
        const Line soup = cartLine(*c, 301);
        QVERIFY(soup);
        server.addScript(backend::Script::on("POST", kUpdate).status(500));
        c->setLineQuantity(row(*c, soup), QStringLiteral("2"));
        QVERIFY(closeSheet(confirmed(*soup, 2)));
        QTRY_COMPARE(server.requestsTo(kUpdate).size(), 1);
        QTRY_VERIFY(c->listTypePrint().isEmpty());
        QVERIFY(printRecord(*c)->types().isEmpty());

        c->setLineQuantity(row(*c, soup), QStringLiteral("4"));
        const Line rolls = cartLine(*c, 302);
        QVERIFY(rolls);
        c->setLineQuantity(row(*c, rolls), QStringLiteral("2"));
        c->save();
        QTRY_COMPARE(server.requestsTo(kUpdate).size(), 2);
        QTRY_VERIFY(!printRecord(*c)->types().isEmpty());
        QTRY_VERIFY(snackTexts().contains(QStringLiteral("bills_notifyKitchenSuccess")));
        QCOMPARE(printRecord(*c)->types(), QList<int>({2}));
        QVERIFY(!snackTexts().contains(QStringLiteral("configPrint_cancelSuccessMessageSimple")));
    }

    // GIVEN a saved bill whose only line is a soup of 2, told to the kitchen
    // WHEN the line is removed and both are cancelled
    // THEN the whole bill is cancelled at the back-end (once confirmed), not saved: the cancel
    // ticket of the bill prints and the screen closes
    void cancellingTheOnlyLineCancelsTheBillAtTheBackEnd()
    {
        qint64 billId = 0;
        const QPointer<CreateOrderCtrlImp> c
            = reopened(&billId, QJsonArray{storedKitchenLine(311, QStringLiteral("Lẩu thái"), 2)});
        QVERIFY(c);
        const std::shared_ptr<PrintEntry> entry = Registry::instance().findShared<PrintEntry>();
        const auto *record = dynamic_cast<const RecordingPrintEntry *>(entry.get());
        QVERIFY(record);
        const Line soup = cartLine(*c, 311);
        c->removeLine(row(*c, soup));
        QCOMPARE(proposed(), 2.0);
        QVERIFY(closeSheet(confirmed(*soup, 2)));
        QCOMPARE(dialogs().last(), QStringLiteral("order_showPopupCancelBill"));
        QVERIFY(c->listTypePrint().isEmpty());
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));

        QTRY_VERIFY(snackTexts().contains(QStringLiteral("order_cancelSuccess")));
        QCOMPARE(record->types(), QList<int>({3}));
        QCOMPARE(record->calls().first().billId, std::optional<qint64>(billId));
        QCOMPARE(server.requestsTo(QStringLiteral("/api/client/page/bill/cancel-by-id")).size(), 1);
        QVERIFY(server.requestsTo(kUpdate).isEmpty());
        QCOMPARE(server.bill(billId)->value(QLatin1String("status")).toInteger(), 2);
    }

    void theCancelStepWithoutALine()
    {
        auto c = editing({kitchenLine(231, QStringLiteral("Lẩu"), 2, 2)});
        auto task = c->cancelDishHanlingCtrl().cancelDish(nullptr, OrderModelMB::withId(78));
        QCOMPARE(snackBars().first(),
            std::make_pair(QStringLiteral("configPrint_cancelSuccessMessageSimple"), QVariant(true)));
        QTRY_VERIFY(task.isReady());
        QCOMPARE(c->state().orderModel.id, std::optional<qint64>(78));
    }
};

QTEST_GUILESS_MAIN(TestCancelDish)
#include "tst_canceldish.moc"
