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

#include <QJsonArray>

#include "createordertesthelpers.h"
#include "savetesthelpers.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Fault;
using backend::Script;

namespace {
const QString kReturn = QStringLiteral("/api/client/page/bill/complete/return-by-id");
} // namespace

class TestReturnOrder : public QObject, public SaveFixture
{
    Q_OBJECT

    /// A café bill of two products stored and paid, opened again in return mode with every line
    /// loaded at 0 and what may be given back.
    CreateOrderCtrlImp *returning()
    {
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
        done.amount = stored.totalAmount;
        const auto paid = finish(orders.updateBillDone(done));
        if (!paid || !paid->status)
            return nullptr;
        const auto detail = finish(orders.getBillDetail(*stored.id));
        if (!detail || !detail->data)
            return nullptr;
        ArgumentModel argument = argumentOf(mapToOrderModelMB(*detail->data), false);
        argument.isReturn = true;
        CreateOrderCtrlImp *c = opened(101, QVariant::fromValue(argument));
        if (!c || !c->isReturn())
            return nullptr;
        for (const Line &l : std::as_const(c->state().listProductOrder)) {
            updateProdReturn(c->state(), *l);
            updateProdVoucherReturn(c->state(), *l);
        }
        return c;
    }

    /// Gives back `quantity` of the cart's first line.
    static void giveBack(CreateOrderCtrlImp *c, double quantity)
    {
        const Line l = c->state().listProductOrder.first();
        l->quantity = quantity;
        c->productHandlingCtrl().updateAmountProduct(l);
        c->returnHandlingCtrl().quantityChanged(*l);
        c->orderChanged();
    }

    [[nodiscard]] QJsonObject storedBill101()
    {
        const auto bills = server.bills(101);
        return bills.isEmpty() ? QJsonObject() : bills.last();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startCase()); }
    void init() { startTest(); }
    void cleanup() { endTest(); }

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
        QVERIFY(body.value(QLatin1String("vouchers")).toArray().isEmpty());

        // The stand-in recorded it; the screen closed with the bill's id and said so.
        QCOMPARE(storedBill101().value(QLatin1String("productReturns")).toArray().size(), 1);
        QTRY_VERIFY(closedWith->has_value());
        QCOMPARE(closedWith->value().toLongLong(), id);
        QCOMPARE(snackBars().last().first, QStringLiteral("bills_returnOrderSuccess"));
        QCOMPARE(snackBars().last().second, QVariant(true));
    }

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
        BaseRequest::setTimeoutMs(700);
        Script script = Script::on("PUT", kReturn);
        if (Fault(fault) == Fault::None)
            script = script.json(
                J("{'status':false,'reason':'','message':[{'code':'X','message':'Đơn hàng đã trả hàng'}]}"));
        else
            script = script.fault(Fault(fault));
        server.addScript(script);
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
            while (UiBus::instance().topDialog())
                QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        }
    }
};

QTEST_MAIN(TestReturnOrder)
#include "tst_returnorder.moc"
