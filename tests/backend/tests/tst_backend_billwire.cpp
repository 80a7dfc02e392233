// The stand-in's bill endpoints against the application's own bill records: what the records
// write keeps the stand-in's contract, and every answer reads back as the record it stands for.
// Either side drifting from the other fails here.
#include "backendclient.h"
#include "billendpoints.h"
#include "standinbackend.h"
#include "testjson.h"

#include "models/billconversions.h"
#include "models/invoiceinfo.h"
#include "models/ordermodelbe.h"
#include "models/reservationrequest.h"
#include "models/vaildordermodel.h"
#include "models/vouchererrormodel.h"
#include "orderview/model/orderresponse.h"
#include "platform/record/recordio.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv::backend;
using qorv::OrderModelBE;
using qorv::PaymentBE;
using qorv::ProductBE;

namespace {
const QString kCreate = QStringLiteral("/api/client/page/bill/create");
const QString kUpdate = QStringLiteral("/api/client/page/bill/update");
// The same café id goes into the bill, the login and the seeded data, so what a test stores and
// what its client asks for belong to one café.
constexpr qint64 kCafe = 101;

// Builds one bill line whose money fields all equal quantity times price. The product id is an
// integer division of the unit id, so unit 21 gives product 2 and unit 531 gives product 53.
ProductBE line(qint64 unit, const char *code, const char *name, double quantity, double price, qint64 area)
{
    ProductBE p;
    p.productProductUnitId = unit;
    p.productId = unit / 10;
    p.productCode = QString::fromUtf8(code);
    p.productName = QString::fromUtf8(name);
    p.quantity = quantity;
    p.unitId = 1;
    p.unit = QStringLiteral("Ly");
    p.unitPrice = price;
    // No tax or discount is worked in, even though a VAT rate is set below: two coffees at 29000
    // give 58000 in all four fields.
    p.amount = p.displayAmount = p.totalPreTax = p.totalAmount = quantity * price;
    p.vatRate = 8;
    p.feature = ProductBE::Goods;
    p.groupIds = {1};
    // An area of 0 means the line gets no processing area here. The save test relies on this
    // difference: only the line with an area is expected to come back with a notified quantity.
    if (area > 0) {
        p.processingArea = std::make_shared<qorv::ProcessingAreaModel>();
        p.processingArea->id = area;
        p.processingArea->name = area == 1 ? QStringLiteral("Bếp") : QStringLiteral("Quầy bar");
    }
    return p;
}

// A café bill as a save builds it: status 0, the walk-in customer, an empty payment.
OrderModelBE saveOfTwoLines()
{
    // No bill id, code or creator is set here, so the values the save test finds in the answer
    // must come from the backend.
    OrderModelBE bill;
    bill.comId = kCafe;
    bill.customerId = 1;
    bill.customerName = QStringLiteral("Khách lẻ");
    bill.buyerName = QString();
    bill.deliveryType = 2;
    bill.taxAuthorityCode = QStringLiteral("M1-24-GB001-000321");
    bill.typeInv = 1;
    bill.vatRate = 8;
    bill.billDate = QStringLiteral("2024-05-06 09:15:00");
    ProductBE coffee = line(21, "CF02", "Cà phê sữa đá", 2, 29000, 2);
    coffee.position = 1;
    ProductBE beans = line(531, "HC01", "Cà phê hạt Robusta", 1, 320000, 0);
    beans.position = 2;
    beans.voucherProducts.reset(); // written as null
    // The list takes copies, so the positions and the voucher reset have to be set on the lines
    // before this point.
    bill.products = {coffee, beans};
    bill.quantity = 3;
    bill.amount = bill.totalPreTax = bill.totalAmount = 2 * 29000 + 320000;
    // An empty payment is still a present one, which lets the tests read the payment's bill id and
    // creation time in the answer.
    bill.payment = PaymentBE{};
    return bill;
}
} // namespace

// Requests go through client(), while seeding and some checks reach straight into m_backend. That
// way a test can prepare or inspect stored state without relying on the endpoint it is testing.
class TestBackendBillWire : public QObject
{
    Q_OBJECT

    std::unique_ptr<BackendClient> client()
    {
        auto c = std::make_unique<BackendClient>(m_backend.baseUrl());
        // Each call of client() logs in again, so the token is issued after the reset that init()
        // does.
        c->setToken(m_backend.login(QStringLiteral("thungan.giobien"), kCafe));
        return c;
    }

    // The answer's data read as the bill record; fails the test when it does not read.
    std::optional<OrderModelBE> storedBill(const Answer &a)
    {
        // A refusal and an unreadable record both log a warning and return nullopt. The test
        // itself fails at the caller's QVERIFY, which therefore has to come before the result is
        // dereferenced.
        const QJsonObject o = a.json();
        // A missing status reads as false, so an answer without one counts as refused.
        if (!o.value("status").toBool()) {
            qWarning() << "refused:" << o.value("reason").toString();
            return std::nullopt;
        }
        QString error;
        std::optional<OrderModelBE> bill = qorv::rec::fromJson<OrderModelBE>(o.value("data"), &error);
        if (!bill)
            qWarning() << "unreadable:" << error;
        return bill;
    }

private Q_SLOTS:
    // Qt Test runs this before each test function. The expected code HD1 and the count of one
    // stored bill depend on starting from a reset backend.
    void init()
    {
        QVERIFY(m_backend.reset());
        // The backend outlives the single test, so it is started only if it is not already
        // listening.
        if (!m_backend.isListening())
            QVERIFY(m_backend.start() != 0);
        // A fixed clock makes creation times exact. It differs from the bill date of 09:15, so
        // mixing up the two times would show.
        m_backend.setTimeSource([] { return QDateTime(QDate(2024, 5, 6), QTime(9, 30)); });
    }

    void theRecordsSaveIsStoredAndReadsBack()
    {
        const Answer a = client()->post(kCreate, qorv::rec::toJsonText(saveOfTwoLines()));
        const std::optional<OrderModelBE> bill = storedBill(a);
        QVERIFY(bill);
        QVERIFY(bill->id && *bill->id > 0);
        QCOMPARE(bill->code, QStringLiteral("HD1"));
        QCOMPARE(bill->creatorName, QStringLiteral("Nguyễn Thị Thu Hà"));
        QCOMPARE(bill->createTime, QDateTime(QDate(2024, 5, 6), QTime(9, 30)));
        QVERIFY(bill->payment);
        QCOMPARE(bill->payment->billId, *bill->id);
        QCOMPARE(bill->payment->createTime, QDateTime(QDate(2024, 5, 6), QTime(9, 30)));
        QCOMPARE(bill->products.size(), 2);
        // Both ids are tested for presence first, because the comparison dereferences them.
        QVERIFY(bill->products[0].id && bill->products[1].id && *bill->products[0].id != *bill->products[1].id);
        // The coffee has an area and is notified in full, 2 of 2; the beans have none and stay at
        // 0.
        QCOMPARE(bill->products[0].notifiedQuantity, 2.0);
        QCOMPARE(bill->products[0].processingArea->name, QStringLiteral("Quầy bar"));
        QCOMPARE(bill->products[1].notifiedQuantity, 0.0);
        QCOMPARE(bill->totalAmount, 378000.0);

        // The cart reads it too.
        const qorv::OrderModelMB cart = qorv::mapToOrderModelMB(*bill);
        QCOMPARE(cart.code, QStringLiteral("HD1"));
        QCOMPARE(cart.products.size(), 2);
    }

    void theStoredBillGoesBackThroughUpdate()
    {
        std::optional<OrderModelBE> bill = storedBill(client()->post(kCreate, qorv::rec::toJsonText(saveOfTwoLines())));
        QVERIFY(bill);
        bill->products[0].quantity = 3;
        bill->status = 1;
        bill->payment->paymentMethod = QStringLiteral("Tiền mặt");
        // Matches the raised quantity: 3 × 29000 + 320000 = 407000.
        bill->payment->amount = 407000;
        const std::optional<OrderModelBE> paid = storedBill(client()->post(kUpdate, qorv::rec::toJsonText(*bill)));
        QVERIFY(paid);
        QCOMPARE(paid->id, bill->id);
        QCOMPARE(paid->status, 1);
        QCOMPARE(paid->products[0].id, bill->products[0].id);
        QCOMPARE(paid->products[0].notifiedQuantity, 3.0);
        QCOMPARE(paid->payment->amount, 407000.0);
        QCOMPARE(paid->payment->id, bill->payment->id);
        // Still one bill, so the update changed the stored one and did not add a second.
        QCOMPARE(m_backend.bills().size(), 1);
    }

    void theRecordsReturnBodyIsKept()
    {
        QJsonObject fields{{"status", 1}};
        QJsonArray lines;
        // The loop's reference to the products member keeps the whole temporary bill alive until
        // the loop ends.
        for (const ProductBE &p : saveOfTwoLines().products)
            lines.append(qorv::rec::toJsonObject(p));
        fields.insert("products", lines);
        std::optional<OrderModelBE> bill = qorv::rec::fromJson<OrderModelBE>(m_backend.seedBill(kCafe, fields));
        QVERIFY(bill);
        // From here the quantities mean what is being returned, not what was sold. The zero on the
        // beans keeps them out, so one return line is expected later.
        bill->products[0].quantity = 1; // one coffee back
        bill->products[1].quantity = 0;
        QList<qorv::ReturnLine> extra;
        const QByteArray body = qorv::toReturnJson(*bill, extra);
        // Checked on the raw bytes, since a parsed object would not show that billId is written
        // first.
        QVERIFY(body.startsWith("{\"billId\":"));
        const QJsonObject o = client()->put(QStringLiteral("/api/client/page/bill/complete/return-by-id"), body).json();
        QVERIFY2(o.value("status").toBool(), qPrintable(o.value("reason").toString()));
        // Read from the backend's store, because the answer was only checked for its status.
        const std::optional<OrderModelBE> after = qorv::rec::fromJson<OrderModelBE>(*m_backend.bill(*bill->id));
        QVERIFY(after);
        QCOMPARE(after->productReturns.size(), 1);
        QCOMPARE(after->productReturns[0].quantity, 1.0);
        // the cart takes the return off the line
        QCOMPARE(qorv::mapToOrderModelMB(*after).products.first()->quantity, 1.0);
    }

    void theListAndTheLookUpsRead()
    {
        m_backend.seedBill(kCafe, QJsonObject{{"status", 1}, {"billDate", "2024-05-06 08:00:00"}});
        m_backend.seedBill(kCafe, QJsonObject{{"customerId", 2}, {"customerName", "Nguyễn Thị Lan"}});
        const QJsonObject page = client()->get(QStringLiteral("/api/client/page/bill/get-with-paging")).json();
        // Without this count, an empty page would skip the loop below and pass.
        QCOMPARE(page.value("data").toArray().size(), 2);
        for (const QJsonValue &row : page.value("data").toArray()) {
            QString error;
            const auto read = qorv::rec::fromJson<qorv::OrderResponse>(row, &error);
            QVERIFY2(read, qPrintable(error));
            // The second bill was seeded without a billDate and neither with a createTime, yet
            // both rows must carry valid ones.
            QVERIFY(read->billDate.isValid());
            QVERIFY(read->createTime.isValid());
            QCOMPARE(read->active, -1);
            // Only the row of customer 2 must bring a card with its information; the other row was
            // seeded without a customer and is not checked for one.
            if (read->customerId == 2)
                QVERIFY(read->customerCard && read->customerCard->cardInformation);
        }

        const QJsonObject invoice
            = client()->get(QStringLiteral("/api/client/page/invoice/check-status-by-bill-id/1")).json();
        QVERIFY(qorv::rec::fromJson<qorv::InvoiceInfo>(invoice.value("data")));

        qorv::VaildOrderModel check;
        check.customerId = 1;
        // Two vouchers are asked about and one error is expected, for id 3, so a voucher that
        // passes adds no entry to the answer.
        check.ids = {1, 3};
        const QJsonObject errors
            = client()
                  ->post(QStringLiteral("/api/client/page/voucher/check-valid"), qorv::rec::toJsonText(check))
                  .json();
        QCOMPARE(errors.value("data").toArray().size(), 1);
        const auto error = qorv::rec::fromJson<qorv::VoucherErrorModel>(errors.value("data").toArray().first());
        QVERIFY(error);
        QCOMPARE(error->id, 3);
        // Only the ending is compared, which leaves the start of the message free to vary.
        QVERIFY(error->errorMessage.endsWith(QStringLiteral("đã hết hạn")));

        qorv::ReservationRequest reservation;
        reservation.id = 31;
        reservation.comId = kCafe;
        reservation.status = 2;
        QVERIFY(client()
                    ->put(QStringLiteral("/api/client/page/reservation/update"), qorv::rec::toJsonText(reservation))
                    .json()
                    .value("status")
                    .toBool());
        // Looks the reservation up by café and id to show that the new status was stored, not
        // merely accepted.
        QCOMPARE(m_backend.collection(QStringLiteral("reservation"))->get(kCafe, 31)->value("status").toInt(), 2);
    }

private:
    StandInBackend m_backend;
};

// The GUI-less main still provides a core application for the event loop, so the test runs without
// a display.
QTEST_GUILESS_MAIN(TestBackendBillWire)
#include "tst_backend_billwire.moc"
