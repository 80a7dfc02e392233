// The bill calls against the stand-in's own bill endpoints, which check every key of the body
// (names, order, kinds) and answer with the stored bill: a café bill saved from the cart, read
// back, changed, paid, listed and cancelled; a line returned in two goes; the voucher check and
// the reservation update; the fuel store's pumps and hoses.
#include "createorder/repository/arearepository.h"
#include "createorder/repository/createorderrepository.h"
#include "orderview/repository/orderrepository.h"

#include "env/envswitcher.h"
#include "platform/record/recordio.h"
#include "request/baserequest.h"
#include "session/appbox/sessionkeys.h"
#include "standinbackend.h"

#include <QTest>

#include "demologin.h"
#include "sessionfixture.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;

namespace {
constexpr qint64 kCafe = 101;
const QString kTaxCode = QStringLiteral("M1-24-GB001-000777");

/// A cart line of the café's menu: Cà phê sữa đá (unit 21, the bar) or Bánh tiramisu (unit 331,
/// the kitchen).
std::shared_ptr<OrderProductMB> cartLine(qint64 unit, double quantity, int position)
{
    auto l = std::make_shared<OrderProductMB>();
    const bool coffee = unit == 21;
    l->productProductUnitId = unit;
    l->productId = coffee ? 2 : 33;
    l->productCode = coffee ? QStringLiteral("CF02") : QStringLiteral("BN01");
    l->productName = coffee ? QStringLiteral("Cà phê sữa đá") : QStringLiteral("Bánh tiramisu");
    l->salePrice = coffee ? 29000 : 38000;
    l->quantity = quantity;
    l->vatRate = 8;
    l->amount = quantity * l->salePrice;
    l->totalPreTax = l->amount;
    l->totalAmount = l->amount;
    l->totalAmountMax = l->amount;
    l->position = position;
    l->feature = OrderProductMB::Goods;
    l->processingArea = std::make_shared<ProcessingAreaModel>(
        coffee ? ProcessingAreaModel{2, QStringLiteral("Quầy bar")} : ProcessingAreaModel{1, QStringLiteral("Bếp")});
    return l;
}

/// A save of a new bill: status 0, the walk-in customer, an empty payment, the cart's lines.
OrderModelBE newBill(const QList<std::shared_ptr<OrderProductMB>> &cart)
{
    OrderModelBE bill;
    bill.comId = kCafe;
    bill.customerId = 1;
    bill.customerName = QStringLiteral("Khách lẻ");
    bill.deliveryType = 2;
    bill.vatRate = 8;
    bill.typeInv = 1;
    bill.taxAuthorityCode = kTaxCode;
    bill.billDate = QStringLiteral("2024-05-06 09:15:00");
    bill.payment = PaymentBE{};
    for (const auto &line : cart) {
        bill.products.append(mapToOrderProductRequest(*line));
        bill.quantity += line->quantity;
        bill.amount += line->amount;
    }
    bill.totalPreTax = bill.amount;
    bill.totalAmount = bill.amount;
    return bill;
}
} // namespace

class TestBillStandIn : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    std::shared_ptr<BaseGetxController> controller;

    OrderModelBE saved(const QList<std::shared_ptr<OrderProductMB>> &cart)
    {
        CreateOrderRepository repo(controller.get());
        const auto answer = finish(repo.createUpdateOrder(newBill(cart), false));
        if (!answer || !answer->status || !answer->data) {
            qWarning() << "the save failed:" << (answer ? answer->reason : QStringLiteral("no answer"));
            return {};
        }
        return *answer->data;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }
    void init()
    {
        server.reset();
        server.setTimeSource([] { return QDateTime(QDate(2024, 5, 6), QTime(9, 30)); });
        fx = std::make_unique<SessionFixture>();
        controller = std::make_shared<BaseGetxController>();
        const QString token = server.login(cafeOwner().user, kCafe);
        QVERIFY(!token.isEmpty());
        QVERIFY(fx->box->put(SessionKeys::token, token));
    }
    void cleanup()
    {
        controller.reset();
        fx.reset();
    }

    void saveChangePayListCancel()
    {
        // GIVEN a cart of two iced coffees and a tiramisu
        const QList<std::shared_ptr<OrderProductMB>> cart{cartLine(21, 2, 1), cartLine(331, 1, 2)};

        // WHEN it is saved, THEN the stand-in takes the body and answers with the stored bill
        const OrderModelBE stored = saved(cart);
        QVERIFY(stored.id);
        QCOMPARE(stored.code, QStringLiteral("HD1"));
        QCOMPARE(stored.status, 0);
        QCOMPARE(stored.createTime, QDateTime(QDate(2024, 5, 6), QTime(9, 30)));
        QCOMPARE(stored.totalAmount, 2 * 29000.0 + 38000);
        QVERIFY(stored.payment);
        QCOMPARE(stored.payment->billId, *stored.id);
        QCOMPARE(stored.products.size(), 2);
        QVERIFY(stored.products[0].id && stored.products[1].id);
        QCOMPARE(stored.products[0].notifiedQuantity, 2.0); // told to the bar
        const auto sent = server.requestsTo(QStringLiteral("/api/client/page/bill/create"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body, rec::toJsonText(newBill(cart)));

        // AND the bill read by id is the one the save answered, and fills the cart
        OrderRepository orders(controller.get());
        const auto detail = finish(orders.getBillDetail(*stored.id));
        QVERIFY(detail && detail->status && detail->data);
        QCOMPARE(rec::toJsonText(*detail->data), rec::toJsonText(stored));
        const OrderModelMB inCart = mapToOrderModelMB(*detail->data);
        QCOMPARE(inCart.products.size(), 2);
        QCOMPARE(inCart.products[0]->quantity, 2.0);
        QCOMPARE(inCart.products[0]->salePrice, 29000.0);
        QCOMPARE(inCart.products[0]->processingArea->name, QStringLiteral("Quầy bar"));

        // WHEN a coffee is added and the bill saved again as an update
        OrderModelBE changed = stored;
        const auto lines = inCart.products;
        lines[0]->quantity = 3;
        lines[0]->amount = 3 * 29000.0;
        lines[0]->totalAmount = lines[0]->amount;
        changed.products.clear();
        for (const auto &line : lines)
            changed.products.append(mapToOrderProductRequest(*line));
        changed.totalAmount = 3 * 29000.0 + 38000;
        CreateOrderRepository repo(controller.get());
        const auto update = finish(repo.createUpdateOrder(changed, true));
        QVERIFY2(update && update->status && update->data, update ? qPrintable(update->reason) : "no answer");
        QCOMPARE(update->data->id, stored.id);
        QCOMPARE(update->data->products[0].quantity, 3.0);
        QCOMPARE(update->data->products[0].id, stored.products[0].id);

        // THEN it may still change, and completing it pays it
        CancelUpdateOrderRequest which;
        which.billId = *stored.id;
        which.comId = kCafe;
        which.billCode = stored.code;
        const auto mayChange = finish(orders.checkUpdateOrder(which));
        QVERIFY(mayChange && mayChange->status);
        HandlingOrderRequest done;
        done.billId = *stored.id;
        done.billCode = stored.code;
        done.paymentMethod = QStringLiteral("Chuyển khoản");
        done.paymentTime = QStringLiteral("2024-05-06 09:40:00");
        done.amount = 125000;
        const auto paid = finish(orders.updateBillDone(done));
        QVERIFY2(paid && paid->status, paid ? qPrintable(paid->reason) : "no answer");
        const auto afterPay = finish(orders.getBillDetail(*stored.id));
        QCOMPARE(afterPay->data->status, 1);
        QCOMPARE(afterPay->data->payment->paymentMethod, std::optional<QString>(QStringLiteral("Chuyển khoản")));
        QCOMPARE(afterPay->data->payment->amount, 125000.0);
        // Paying twice is refused, and the refusal says why.
        const auto twice = finish(orders.updateBillDone(done));
        QVERIFY(twice && !twice->status);
        QVERIFY(!twice->reason.isEmpty());

        // AND the bills list shows it completed
        OrderRequest completed;
        completed.status = 1;
        const auto page = finish(orders.getListOrderFromBE(completed));
        QVERIFY(page && page->status);
        QCOMPARE(page->data.size(), 1);
        QCOMPARE(page->data.first().id, *stored.id);
        QCOMPARE(page->data.first().code, QStringLiteral("HD1"));
        QCOMPARE(page->data.first().status, 1);
        QCOMPARE(page->data.first().active, -1);
        OrderRequest processing;
        processing.status = 0;
        QVERIFY(finish(orders.getListOrderFromBE(processing))->data.isEmpty());

        // AND its e-invoice state is read
        const auto invoice = finish(orders.checkInvoiceStatus(*stored.id));
        QVERIFY(invoice && invoice->status);

        // WHEN the paid bill is cancelled with a refund in cash, THEN it is cancelled
        which.paymentMethod = QStringLiteral("Tiền mặt");
        const auto cancelled = finish(orders.cancelCompletedBill(which));
        QVERIFY2(cancelled && cancelled->status, cancelled ? qPrintable(cancelled->reason) : "no answer");
        QCOMPARE(finish(orders.getBillDetail(*stored.id))->data->status, 2);
    }

    void cancelASavedBill()
    {
        const OrderModelBE stored = saved({cartLine(331, 1, 1)});
        QVERIFY(stored.id);
        OrderRepository orders(controller.get());
        CancelUpdateOrderRequest which;
        which.billId = *stored.id;
        which.comId = kCafe;
        which.billCode = stored.code;
        const auto cancelled = finish(orders.updateBillCancel(which));
        QVERIFY2(cancelled && cancelled->status, cancelled ? qPrintable(cancelled->reason) : "no answer");
        QCOMPARE(finish(orders.getBillDetail(*stored.id))->data->status, 2);
    }

    // GIVEN a paid bill of three coffees, WHEN one coffee comes back and later another, THEN the
    // bill holds both returns and the cart made from it has one coffee left, not two.
    void aLineReturnedInTwoGoes()
    {
        const OrderModelBE stored = saved({cartLine(21, 3, 1), cartLine(331, 1, 2)});
        QVERIFY(stored.id);
        OrderRepository orders(controller.get());
        HandlingOrderRequest done;
        done.billId = *stored.id;
        done.billCode = stored.code;
        done.paymentMethod = QStringLiteral("Tiền mặt");
        done.paymentTime = QStringLiteral("2024-05-06 09:40:00");
        done.amount = 125000;
        QVERIFY(finish(orders.updateBillDone(done))->status);

        CreateOrderRepository repo(controller.get());
        for (int round = 0; round < 2; ++round) {
            OrderModelBE back = *finish(orders.getBillDetail(*stored.id))->data;
            back.products[0].quantity = 1; // one coffee given back
            back.products[0].totalAmount = 29000;
            back.products[1].quantity = 0;
            const auto answer = finish(repo.returnOrder(back, {}));
            QVERIFY2(answer && answer->status, answer ? qPrintable(answer->reason) : "no answer");
        }
        const auto sent = server.requestsTo(QStringLiteral("/api/client/page/bill/complete/return-by-id"));
        QCOMPARE(sent.size(), 2);
        QVERIFY(sent.first().body.startsWith(J("{'billId':")));

        const OrderModelBE after = *finish(orders.getBillDetail(*stored.id))->data;
        QCOMPARE(after.productReturns.size(), 2);
        const OrderModelMB inCart = mapToOrderModelMB(after);
        QCOMPARE(inCart.products[0]->originalQuantity, 3.0);
        QCOMPARE(inCart.products[0]->quantity, 1.0);
        QCOMPARE(inCart.products[1]->quantity, 1.0);
        QCOMPARE(inCart.returnedAmount, 58000.0);
    }

    // A save whose body was resent (same tax-authority code) gets the stored bill, not a second.
    void aResentSaveGetsTheStoredBill()
    {
        const QList<std::shared_ptr<OrderProductMB>> cart{cartLine(21, 1, 1)};
        const OrderModelBE first = saved(cart);
        const OrderModelBE again = saved(cart);
        QCOMPARE(again.id, first.id);
        QCOMPARE(server.bills(kCafe).size(), 1);
    }

    void voucherCheck_data()
    {
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QStringList>("refusals");
        QTest::newRow("valid") << QList<qint64>{1, 2} << QStringList{};
        QTest::newRow("expired and unknown") << QList<qint64>{1, 3, 99}
                                             << QStringList{QStringLiteral("Khuyến mãi Tết Giáp Thìn đã hết hạn"),
                                                    QStringLiteral("Khuyến mại không tồn tại")};
    }
    void voucherCheck()
    {
        QFETCH(QList<qint64>, ids);
        QFETCH(QStringList, refusals);
        CreateOrderRepository repo(controller.get());
        const auto answer = finish(repo.checkVaid(VaildOrderModel{1, ids}));
        QVERIFY(answer && answer->status);
        QStringList got;
        for (const auto &e : answer->data)
            got << e.errorMessage;
        QCOMPARE(got, refusals);
    }

    void reservationUpdate_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("status");
        QTest::newRow("known") << qint64(31) << true;
        QTest::newRow("unknown") << qint64(999) << false;
    }
    void reservationUpdate()
    {
        QFETCH(qint64, id);
        QFETCH(bool, status);
        ReservationRequest r;
        r.id = id;
        r.comId = kCafe;
        r.status = 2;
        CreateOrderRepository repo(controller.get());
        const auto answer = finish(repo.updateReservation(r));
        QVERIFY(answer);
        QCOMPARE(answer->status, status);
    }

    // The fuel store's pump island with its hoses, and one hose with the fuel it sells.
    void fuelAreas_data()
    {
        QTest::addColumn<qint64>("areaId");
        QTest::addColumn<bool>("found");
        QTest::newRow("island 1") << qint64(9002) << true;
        QTest::newRow("unknown") << qint64(1) << false;
    }
    void fuelAreas()
    {
        QFETCH(qint64, areaId);
        QFETCH(bool, found);
        const QString token = server.login(fuelCashier().user, 102);
        QVERIFY(fx->box->put(SessionKeys::token, token));
        AreaRepository repo(controller.get());
        const auto area = finish(repo.getAreaDetail(areaId));
        QCOMPARE(server.lastRequest()->path, AreaRepository::urlAreaDetail(areaId));
        QVERIFY(area);
        QCOMPARE(area->status, found);
        if (!found)
            return;
        QVERIFY(area->data);
        QVERIFY(!area->data->units.isEmpty());
        const auto first = area->data->units.first();
        QVERIFY(first.areaUnitId);
        const auto unit = finish(repo.getAreaUnitDetail(*first.areaUnitId));
        QCOMPARE(server.lastRequest()->path, AreaRepository::urlAreaUnitDetail(*first.areaUnitId));
        QVERIFY(unit && unit->status && unit->data);
        QCOMPARE(unit->data->areaUnitName, first.areaUnitName);
        QCOMPARE(unit->data->productProductUnitId, first.productProductUnitId);
        QCOMPARE(unit->data->areaId, std::optional<qint64>(areaId));
    }
};

QTEST_GUILESS_MAIN(TestBillStandIn)
#include "tst_billstandin.moc"
