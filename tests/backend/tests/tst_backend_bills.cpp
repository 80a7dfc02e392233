// The bill endpoints: the strict body of create and update (keys, order, kinds), the bill as
// stored (ids, code per store, creator, payment, kitchen counters), the resent create, the
// state changes (pay, cancel, cancel a paid bill, pay off a debt, return) and their refusals,
// the bills list and the small look-ups.
#include "backendclient.h"
#include "billbodies.h"
#include "jsonshape.h"
#include "standinbackend.h"
#include "testjson.h"

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTest>

#include <cstring>

using namespace qorv::backend;

namespace {
const QString kCreate = QStringLiteral("/api/client/page/bill/create");
const QString kUpdate = QStringLiteral("/api/client/page/bill/update");
// Ends in a slash because the bill's id is appended to it, as with kInvoice below.
const QString kById = QStringLiteral("/api/client/page/bill/by-id/");
const QString kPage = QStringLiteral("/api/client/page/bill/get-with-paging");
const QString kCheckUpdate = QStringLiteral("/api/client/page/bill/check-bill-update");
const QString kDone = QStringLiteral("/api/client/page/bill/done-by-id");
const QString kCancel = QStringLiteral("/api/client/page/bill/cancel-by-id");
const QString kCancelPaid = QStringLiteral("/api/client/page/bill/complete/cancel-by-id");
const QString kPayOff = QStringLiteral("/api/client/page/bill/pay-off-debt");
const QString kReturn = QStringLiteral("/api/client/page/bill/complete/return-by-id");
const QString kInvoice = QStringLiteral("/api/client/page/invoice/check-status-by-bill-id/");
// The two stores the tests log in to. They are qint64 because QCOMPARE wants the same type on both
// sides and toInteger() returns qint64.
constexpr qint64 kCafe = 101;
constexpr qint64 kFuel = 102;

// QJsonObject writes its keys sorted, so this serves the endpoints that take keys in any order,
// such as pay, cancel and return. Bodies for create and update must go through billText(), which
// writes the contract's order.
QByteArray compact(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Returns the texts in the answer's order. A missing "message" gives an empty list, so comparing
// with a list of one text also proves that there is exactly one message.
QStringList messagesOf(const QJsonObject &answer)
{
    QStringList out;
    for (const QJsonValue &m : answer.value("message").toArray())
        out << m.toObject().value("message").toString();
    return out;
}

// Finds a line by its product unit, not by the line's own id, and returns the first match; the
// tests therefore use a unit once per bill. With no match the result is an empty object, whose
// numbers read as 0.
QJsonObject lineOf(const QJsonObject &bill, qint64 unit)
{
    for (const QJsonValue &line : bill.value("products").toArray()) {
        if (line.toObject().value("productProductUnitId").toInteger() == unit)
            return line.toObject();
    }
    return {};
}

// Takes the list by value, so the caller's key order stays whole and can be used for the next row.
QStringList without(QStringList keys, const QString &key)
{
    keys.removeAll(key);
    return keys;
}

// For comparing which keys an object has when their order does not matter or was already lost in
// parsing.
QSet<QString> keySet(const QJsonObject &o)
{
    const QStringList keys = o.keys();
    return QSet<QString>(keys.begin(), keys.end());
}

// A body that cannot be rewound, as the application's uploads (the network layer would rewind
// a QBuffer and send the request again).
class OneWayBody : public QIODevice
{
public:
    // Opened here because the network layer needs a device that is already open for reading.
    explicit OneWayBody(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly);
    }
    // A sequential device has no position to seek back to, and together with reset() returning
    // false this leaves the network layer no way to start the body over.
    [[nodiscard]] bool isSequential() const override { return true; }
    bool reset() override { return false; }
    // Adds what QIODevice holds in its own buffer to what has not been handed out yet. For a body
    // of 10 bytes with 4 already taken by readData(), that is 6 plus the buffered ones.
    [[nodiscard]] qint64 bytesAvailable() const override
    {
        return m_bytes.size() - m_done + QIODevice::bytesAvailable();
    }
    // Both conditions are needed: QIODevice may read ahead, so m_done can reach the end while the
    // last bytes still wait in its buffer.
    [[nodiscard]] bool atEnd() const override { return m_done == m_bytes.size() && QIODevice::atEnd(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // Capped to the bytes left, so the copy stays inside m_bytes. With 3 bytes left and room
        // for 100, n is 3; on the next call it is 0 and nothing is copied.
        const qint64 n = qMin(maxSize, m_bytes.size() - m_done);
        std::memcpy(data, m_bytes.constData() + m_done, size_t(n));
        m_done += n;
        return n;
    }
    // QIODevice requires this override; -1 reports an error, as the body is there to be read.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    // Bytes already handed to QIODevice, from 0 to the size of m_bytes. It only grows, since the
    // body cannot be rewound.
    qint64 m_done = 0;
};

// A POST as the application sends it: the body not buffered, so a connection closed before the
// answer is never followed by a second copy of the request.
Answer postOnce(const QString &url, const QString &token, const QByteArray &body)
{
    QNetworkAccessManager nam;
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    // Without this attribute Qt would first copy a sequential body into memory, and that copy
    // could be rewound and sent again.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    // Qt needs the length set by hand when a sequential body is not buffered, as it cannot ask the
    // device for its size.
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    auto *upload = new OneWayBody(body);
    QNetworkReply *reply = nam.post(request, upload);
    // The body must live as long as the transfer reads from it; as a child of the reply it is
    // deleted together with it.
    upload->setParent(reply);
    // Waits before returning because the access manager is local and the reply cannot outlive it.
    return BackendClient::wait(reply);
}

// Both keys must be in the list: indexOf() gives -1 for a missing one, and swapItemsAt() needs
// valid positions.
QStringList swapped(QStringList keys, const QString &a, const QString &b)
{
    keys.swapItemsAt(keys.indexOf(a), keys.indexOf(b));
    return keys;
}
} // namespace

class TestBackendBills : public QObject
{
    Q_OBJECT

    std::unique_ptr<BackendClient> client(
        qint64 company = kCafe, const QString &user = QStringLiteral("thungan.giobien"))
    {
        auto c = std::make_unique<BackendClient>(m_backend.baseUrl());
        // For the fuel store the user argument is ignored, because the default café cashier cannot
        // log in there. The token fixes both the user and the store that the back-end sees, so
        // tests choose a store by choosing a client.
        c->setToken(m_backend.login(company == kFuel ? QStringLiteral("thungan.baichay") : user, company));
        return c;
    }

    // A saved café bill of one bar line (2 × Cà phê sữa đá) made through create.
    QJsonObject createdBill(const QString &taxCode = QStringLiteral("TAX-1"))
    {
        // The bill comes to 58000 (2 × 29000). Calling this twice in one test with the default tax
        // code would send the same body twice and be answered with the first bill, so a test that
        // wants two bills passes two codes.
        const QJsonObject a = client()->post(kCreate, billText(newCafeBill(taxCode, {cafeLine(21, 2, 1)}))).json();
        return a.value("data").toObject();
    }

private Q_SLOTS:
    void init()
    {
        // Empties the back-end before each test and each data row. Tests rely on it when they
        // expect the first bill to have the code HD1, or the id 1.
        QVERIFY(m_backend.reset());
        if (!m_backend.isListening())
            QVERIFY(m_backend.start() != 0);
        // Fixes the back-end's clock so that createTime and updateTime can be compared as text. A
        // bill's billDate does not follow it: createStoresTheBill() expects 09:15, not 09:30.
        m_backend.setTimeSource([] { return QDateTime(QDate(2024, 5, 6), QTime(9, 30)); });
    }

    // The lists are written out by hand so that BillContract is held against a separate copy. A
    // key added, dropped or moved there fails here first, before the endpoint tests that build
    // their bodies in that order.
    void theContractIsTheRecordsKeysInOrder()
    {
        // The bill record, its line and its payment, key by key as the application writes them.
        const QStringList bill{"id", "code", "code2", "comId", "status", "customerId", "customerName", "buyerName",
            "creatorId", "creatorName", "createTime", "deliveryType", "quantity", "amount", "discountAmount",
            "totalPreTax", "vatRate", "vatAmount", "totalAmount", "areaUnitId", "areaName", "areaUnitName",
            "taxAuthorityCode", "reservationId", "typeInv", "productDiscountAmount", "description", "billDate",
            "statusInvoice", "haveDiscountVat", "discountVatRate", "discountVatAmount", "payment", "products",
            "vouchers", "customerCard", "productReturns"};
        const QStringList line{"id", "productProductUnitId", "productId", "productName", "productCode", "quantity",
            "unitId", "unit", "unitPrice", "amount", "displayAmount", "discountAmount", "discountVatRate",
            "totalDiscount", "displayTotalDiscount", "totalPreTax", "vatRate", "vatAmount", "totalAmount", "feature",
            "position", "imageUrl", "isTopping", "parentProductId", "haveTopping", "inventoryTracking",
            "inventoryCount", "toppings", "groupIds", "notifiedQuantity", "processingQuantity", "processedQuantity",
            "canceledQuantity", "deliveredQuantity", "processingArea", "voucherProducts", "isDefault", "voucherId"};
        const QStringList payment{"creator", "createTime", "updater", "updateTime", "id", "billId", "paymentMethod",
            "amount", "cardAmount", "refund", "debtType", "debt"};
        // Compared as lists, so the position of a key counts as much as its name.
        QCOMPARE(BillContract::names(BillContract::billKeys()), bill);
        QCOMPARE(BillContract::names(BillContract::lineKeys()), line);
        QCOMPARE(BillContract::names(BillContract::paymentKeys()), payment);
    }

    // Sends three lines that differ in where they are prepared, then checks the stored bill from
    // several sides: the parsed answer, the raw text of the answer, the test hooks and a read
    // through the by-id endpoint must agree.
    void createStoresTheBill()
    {
        // GIVEN a save of a new bill: a bar line, a kitchen line and a line without processing area
        const QJsonObject sent = newCafeBill(
            QStringLiteral("M1-24-GB001-000123"), {cafeLine(21, 2, 1), cafeLine(331, 1, 2), cafeLine(531, 1, 3)});
        const Answer a = client()->post(kCreate, billText(sent));

        // THEN it is stored and answered with the back-end's own values
        QCOMPARE(a.status, 200);
        const QJsonObject o = a.json();
        QVERIFY(o.value("status").toBool());
        QCOMPARE(messagesOf(o), QStringList{QStringLiteral("Tạo đơn hàng thành công")});
        const QJsonObject bill = o.value("data").toObject();
        const QStringList billKeys = BillOrder().bill;
        // A parsed QJsonObject has lost the written order, so here it is a matter of which keys
        // exist; the order is checked further down on the raw body.
        QCOMPARE(keySet(bill), QSet<QString>(billKeys.begin(), billKeys.end()));
        const qint64 id = bill.value("id").toInteger();
        QVERIFY(id > 0);
        // Codes are given by the back-end, counted from 1 in each store, and this is the café's
        // first bill after the reset.
        QCOMPARE(bill.value("code").toString(), QStringLiteral("HD1"));
        QCOMPARE(bill.value("comId").toInteger(), kCafe);
        QCOMPARE(bill.value("status").toInt(), 0);
        // The id is looked up in the back-end's store instead of written as a number, so the
        // seeded users may be renumbered without touching the test.
        QCOMPARE(bill.value("creatorId").toInteger(), m_backend.store().user("thungan.giobien")->id);
        QCOMPARE(bill.value("creatorName").toString(), QStringLiteral("Nguyễn Thị Thu Hà"));
        QCOMPARE(bill.value("createTime").toString(), QStringLiteral("2024-05-06T09:30:00"));
        QCOMPARE(bill.value("billDate").toString(), QStringLiteral("2024-05-06 09:15:00"));
        QCOMPARE(bill.value("taxAuthorityCode").toString(), QStringLiteral("M1-24-GB001-000123"));
        // 58000 for the two coffees, 38000 and 320000 for the other lines: 416000. Whole amounts
        // of this size are exact in a double, so a plain comparison will do.
        QCOMPARE(bill.value("totalAmount").toDouble(), 2 * 29000.0 + 38000 + 320000);
        // Comparing with an explicit null tells a key that holds null from one that is missing,
        // which would be Undefined.
        QCOMPARE(bill.value("customerCard"), QJsonValue(QJsonValue::Null)); // the walk-in customer has none

        // the payment belongs to the bill and keeps a save's zero amounts
        const QJsonObject payment = bill.value("payment").toObject();
        QCOMPARE(payment.value("billId").toInteger(), id);
        QVERIFY(payment.value("id").toInteger() > 0);
        QCOMPARE(payment.value("creator").toInteger(), bill.value("creatorId").toInteger());
        QCOMPARE(payment.value("amount").toDouble(), 0.0);
        QCOMPARE(payment.value("paymentMethod"), QJsonValue(QJsonValue::Null));

        // each line has an id; the kitchen and the bar were told their lines' quantities
        QSet<qint64> lineIds;
        for (const QJsonValue &line : bill.value("products").toArray())
            lineIds.insert(line.toObject().value("id").toInteger());
        // A set of three means that the three ids differ from one another; the next check excludes
        // 0, which is what a missing id would read as.
        QCOMPARE(lineIds.size(), 3);
        QVERIFY(!lineIds.contains(0));
        // A line with a processing area starts with its whole quantity notified, here 2 and 1. The
        // third line has no such area, so its counter stays 0.
        QCOMPARE(lineOf(bill, 21).value("notifiedQuantity").toDouble(), 2.0);
        QCOMPARE(lineOf(bill, 331).value("notifiedQuantity").toDouble(), 1.0);
        QCOMPARE(lineOf(bill, 531).value("notifiedQuantity").toDouble(), 0.0);

        // AND the answer writes the records' keys in their order, as the back-end does
        const std::optional<JsonShape> shape = JsonShape::read(a.body);
        // JsonShape reads the raw bytes because QJsonObject would hand the keys back sorted and
        // hide a wrong order.
        QVERIFY(shape);
        const JsonShape *data = shape->member("data");
        QVERIFY(data);
        QCOMPARE(data->keys(), BillOrder().bill);
        QCOMPARE(data->member("payment")->keys(), BillOrder().payment);
        for (const JsonShape &line : data->member("products")->elements())
            QCOMPARE(line.keys(), BillOrder().line);

        // AND the test hooks see what the answer said
        QCOMPARE(m_backend.bills(kCafe).size(), 1);
        // The other store must not see the bill.
        QCOMPARE(m_backend.bills(kFuel).size(), 0);
        // The hook and the by-id endpoint must both give the very object that create answered, so
        // a value changed on the way to storage would show.
        QCOMPARE(m_backend.bill(id).value(), bill);
        QCOMPARE(client()->get(kById + QString::number(id)).json().value("data").toObject(), bill);
    }

    void aPaidCreateKeepsThePayment()
    {
        QJsonObject sent = newCafeBill(QStringLiteral("TAX-PAID"), {cafeLine(21, 1, 1)});
        // Status 1 makes this a sale paid at once, without a saved bill first. The payment method
        // and amount from the body must then be kept.
        sent.insert("status", 1);
        QJsonObject payment = blankPayment();
        payment.insert("paymentMethod", QStringLiteral("Chuyển khoản"));
        payment.insert("amount", 29000.0);
        sent.insert("payment", payment);
        const QJsonObject bill = client()->post(kCreate, billText(sent)).json().value("data").toObject();
        QCOMPARE(bill.value("status").toInt(), 1);
        QCOMPARE(bill.value("payment").toObject().value("paymentMethod").toString(), QStringLiteral("Chuyển khoản"));
        QCOMPARE(bill.value("payment").toObject().value("amount").toDouble(), 29000.0);
    }

    // Three tax codes keep the café's creates apart from one another, since an identical body
    // could be taken for a resend. The café counts HD1, HD2 while the fuel store starts again at
    // HD1.
    void codesAreCountedPerStore()
    {
        QCOMPARE(createdBill(QStringLiteral("A")).value("code").toString(), QStringLiteral("HD1"));
        QCOMPARE(createdBill(QStringLiteral("B")).value("code").toString(), QStringLiteral("HD2"));
        QJsonObject fuel = newCafeBill(QStringLiteral("C"), {cafeLine(531, 1, 1)});
        fuel.insert("comId", kFuel);
        const QJsonObject bill = client(kFuel)->post(kCreate, billText(fuel)).json().value("data").toObject();
        QCOMPARE(bill.value("code").toString(), QStringLiteral("HD1"));
        QCOMPARE(bill.value("comId").toInteger(), kFuel);
        // The store is the token's, whatever the body says.
        QJsonObject elsewhere = newCafeBill(QStringLiteral("D"), {cafeLine(21, 1, 1)});
        elsewhere.insert("comId", kFuel);
        QCOMPARE(
            client()->post(kCreate, billText(elsewhere)).json().value("data").toObject().value("comId").toInteger(),
            kCafe);
    }

    // The first rows keep the values right and break the keys; the rows from "a status as text" on
    // keep the keys right and break the values. The second column is text that the reason must
    // contain, so a refusal for some other cause fails the row.
    void aBodyThatBreaksTheContractIsRefused_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("named"); ///< a part of the reason

        // Two lines, so that a reason can be checked to point at the right one.
        const QJsonObject bill = newCafeBill(QStringLiteral("TAX-X"), {cafeLine(21, 2, 1), cafeLine(331, 1, 2)});
        // keys stays untouched, and order is set back to it before each change; otherwise the
        // faults of earlier rows would pile up and an earlier one would be named.
        const BillOrder keys;
        BillOrder order;

        order = keys;
        order.bill = without(keys.bill, "vatRate");
        QTest::newRow("a bill key missing") << billText(bill, order) << "\"vatRate\"";
        order = keys;
        // The reason names the key found at the first wrong place. With the two swapped, "amount"
        // stands where "quantity" is due, so "amount" is the one named.
        order.bill = swapped(keys.bill, "quantity", "amount");
        QTest::newRow("two bill keys swapped") << billText(bill, order) << "\"amount\"";
        order = keys;
        // With the id moved to the end, the body begins with "code" where "id" is expected, and
        // "code" is named.
        order.bill.move(order.bill.indexOf("id"), order.bill.size() - 1);
        QTest::newRow("the id last") << billText(bill, order) << "\"code\"";
        order = keys;
        order.bill << "voucherIdReturns";
        QTest::newRow("a key the record does not write") << billText(bill, order) << "\"voucherIdReturns\"";
        order = keys;
        // A QJsonObject cannot hold a key twice. The repeat can only be made in the key order that
        // billText() writes from.
        order.bill << "status";
        QTest::newRow("a key twice") << billText(bill, order) << "\"status\"";
        order = keys;
        order.line = without(keys.line, "displayAmount");
        // The reason counts lines from 1, so the first line is "thứ 1". This order applies to both
        // lines, and the first one is reported.
        QTest::newRow("a line key missing") << billText(bill, order) << "dòng hàng thứ 1";
        order = keys;
        order.line = swapped(keys.line, "processingArea", "voucherProducts");
        QTest::newRow("two line keys swapped") << billText(bill, order) << "\"voucherProducts\"";
        order = keys;
        order.payment = without(keys.payment, "debtType");
        QTest::newRow("a payment key missing") << billText(bill, order) << "thanh toán";
        order = keys;
        order.payment = swapped(keys.payment, "id", "billId");
        QTest::newRow("two payment keys swapped") << billText(bill, order) << "\"billId\"";

        // From here on the key order is the default one and a fresh copy of the bill gets one
        // wrong value.
        QJsonObject kinds = bill;
        kinds.insert("status", "0");
        QTest::newRow("a status as text") << billText(kinds) << "\"status\"";
        kinds = bill;
        kinds.insert("quantity", QJsonValue::Null);
        QTest::newRow("a total quantity of null") << billText(kinds) << "\"quantity\"";
        kinds = bill;
        // The rate must be a whole number: 8.5 is a JSON number like 8, so checking that it is a
        // number would not be enough.
        kinds.insert("vatRate", 8.5);
        QTest::newRow("a VAT rate with a fraction") << billText(kinds) << "\"vatRate\"";
        kinds = bill;
        // Qt's JSON types are values, so the change has to be carried back step by step: the line
        // into the array, then the array into the bill. Leaving out either step would send the
        // bill unchanged.
        QJsonArray lines = kinds.value("products").toArray();
        QJsonObject second = lines[1].toObject();
        second.insert("unitPrice", QJsonValue::Null);
        lines[1] = second;
        kinds.insert("products", lines);
        QTest::newRow("a line without a unit price") << billText(kinds) << "dòng hàng thứ 2";
        kinds = bill;
        kinds.insert("products", QJsonObject());
        QTest::newRow("lines as an object") << billText(kinds) << "\"products\"";
        kinds = bill;
        kinds.insert("payment", QJsonArray());
        QTest::newRow("a payment as a list") << billText(kinds) << "\"payment\"";
        kinds = bill;
        // Right in kind but not allowed in value: 2 is the status of a cancelled bill, which can
        // be reached through the cancel endpoints and not by saving.
        kinds.insert("status", 2);
        QTest::newRow("a create of a cancelled bill") << billText(kinds) << "Trạng thái";
        kinds = bill;
        // An empty array has the right kind, yet a bill needs at least one line.
        kinds.insert("products", QJsonArray());
        QTest::newRow("no lines") << billText(kinds) << "sản phẩm";
    }

    // Create and update must refuse the same bodies. No bill is stored here, so an update that
    // looked for its bill first would answer that it was not found; the expected reasons show that
    // the body is checked before that.
    void aBodyThatBreaksTheContractIsRefused()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, named);
        for (const QString &path : {kCreate, kUpdate}) {
            m_backend.clearRequests();
            const Answer a = client()->post(path, body);
            // A body that is an object but breaks the contract is refused in the envelope with
            // HTTP 200. A body that is no object at all gets 400, as
            // aBodyThatIsNoObjectIsABadRequest() shows.
            QCOMPARE(a.status, 200);
            const QJsonObject o = a.json();
            QCOMPARE(o.value("status").toBool(), false);
            const QString reason = o.value("reason").toString();
            QVERIFY2(reason.contains(named), qPrintable(reason));
            QCOMPARE(messagesOf(o), QStringList{reason});
            QVERIFY(m_backend.bills().isEmpty());
            // The refused body is kept for the test to read.
            QCOMPARE(m_backend.requestsTo(path).size(), 1);
            // Compared byte by byte, so the recorded request still shows the order and the repeats
            // that parsing would lose.
            QCOMPARE(m_backend.requestsTo(path).first().body, body);
        }
    }

    // Three ways to have no object: no bytes at all, JSON cut off after a key, and valid JSON
    // whose top level is a list.
    void aBodyThatIsNoObjectIsABadRequest_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("{\"id\":");
        QTest::newRow("a list") << QByteArray("[]");
    }

    void aBodyThatIsNoObjectIsABadRequest()
    {
        QFETCH(QByteArray, body);
        const Answer a = client()->post(kCreate, body);
        QCOMPARE(a.status, 400);
        QCOMPARE(a.json().value("path").toString(), kCreate);
    }

    void aResentCreateAnswersTheStoredBill()
    {
        // GIVEN a create whose answer was lost after the bill was stored
        const QByteArray body = billText(newCafeBill(QStringLiteral("M1-24-GB001-000777"), {cafeLine(21, 2, 1)}));
        // The back-end carries out the request and stores the bill, then closes the connection
        // without an answer, as a network failure at the worst moment would.
        m_backend.addScript(Script::on("POST", kCreate).fault(Fault::HandleThenDrop));
        // Sent with postOnce() because the ordinary client's body can be rewound, and Qt might
        // then repeat the request by itself and hide the lost answer.
        const Answer lost
            = postOnce(m_backend.baseUrl() + kCreate, m_backend.login(QStringLiteral("thungan.giobien"), kCafe), body);
        // One request seen and one bill stored: the loss reached the caller, who reads status 0
        // because no HTTP status arrived.
        QCOMPARE(m_backend.requestsTo(kCreate).size(), 1);
        QCOMPARE(lost.status, 0);
        QCOMPARE(m_backend.bills().size(), 1);

        // WHEN the same request comes again THEN it is answered with that bill, nothing new stored
        const QJsonObject again = client()->post(kCreate, body).json();
        QVERIFY(again.value("status").toBool());
        // The resend gets the stored bill with its id and code, so the sender cannot tell it from
        // the lost answer and carries on with the same bill.
        QCOMPARE(again.value("data").toObject(), m_backend.bills().first());
        QCOMPARE(m_backend.bills().size(), 1);

        // AND another bill (its own tax-authority code) is a new one
        createdBill(QStringLiteral("M1-24-GB001-000778"));
        QCOMPARE(m_backend.bills().size(), 2);
    }

    // The other side of aResentCreateAnswersTheStoredBill(): cases in which a second create must
    // be stored as a bill of its own, although it looks like the first in its code, in its content
    // or in both.
    void twoSalesAreNeverTakenForOneAnother_data()
    {
        QTest::addColumn<QString>("firstCode");
        QTest::addColumn<QString>("secondCode");
        QTest::addColumn<double>("secondQuantity");
        QTest::newRow("no code") << QString() << QString() << 2.0;
        QTest::newRow("the code of a store without a real one") << "00-00-00000-00000000000"
                                                                << "00-00-00000-00000000000" << 2.0;
        // The same code on both, but 3 coffees against 2. A repeated code alone does not make a
        // resend; the content has to match as well.
        QTest::newRow("a code repeated by the clock, another sale") << "M1-24-GB001-1"
                                                                    << "M1-24-GB001-1" << 3.0;
        // The same content with different codes: two customers may well buy the same thing.
        QTest::newRow("their own codes") << "M1-24-GB001-1"
                                         << "M1-24-GB001-2" << 2.0;
    }

    void twoSalesAreNeverTakenForOneAnother()
    {
        QFETCH(QString, firstCode);
        QFETCH(QString, secondCode);
        QFETCH(double, secondQuantity);
        const QJsonObject first
            = client()->post(kCreate, billText(newCafeBill(firstCode, {cafeLine(21, 2, 1)}))).json();
        const QJsonObject second
            = client()->post(kCreate, billText(newCafeBill(secondCode, {cafeLine(21, secondQuantity, 1)}))).json();
        QVERIFY(first.value("status").toBool() && second.value("status").toBool());
        QCOMPARE(m_backend.bills().size(), 2);
        // HD2 shows that the second sale received its own number and was not answered with the
        // first bill.
        QCOMPARE(second.value("data").toObject().value("code").toString(), QStringLiteral("HD2"));
    }

    // A bill of another store is answered as not found, in the same way as an id that does not
    // exist, and not as forbidden.
    void anotherStoresBillIsNotFound()
    {
        const qint64 id = createdBill().value("id").toInteger();
        const QJsonObject o = client(kFuel)->get(kById + QString::number(id)).json();
        QCOMPARE(o.value("status").toBool(), false);
        QCOMPARE(
            o.value("message").toArray().first().toObject().value("code").toString(), QStringLiteral("BILL_NOT_FOUND"));
        QCOMPARE(client()->get(kById + QStringLiteral("999")).json().value("status").toBool(), false);
    }

    void anUpdateMergesTheLinesByIdAndKeepsTheKitchensCounters()
    {
        // GIVEN a saved bill: 2 coffees and a cake, the bar has served one coffee
        const QJsonObject created = newCafeBill(QStringLiteral("TAX-U"), {cafeLine(21, 2, 1), cafeLine(331, 2, 2)});
        QJsonObject stored = client()->post(kCreate, billText(created)).json().value("data").toObject();
        const qint64 id = stored.value("id").toInteger();
        QJsonArray lines = stored.value("products").toArray();
        // The lines keep the order in which they were sent, so index 0 is the coffee, unit 21.
        QJsonObject coffee = lines[0].toObject();
        coffee.insert("deliveredQuantity", 1.0);
        coffee.insert("processedQuantity", 1.0);
        lines[0] = coffee;
        stored.insert("products", lines);
        // Writes the served coffee straight into the stored bill to play the part of the bar. The
        // update below therefore meets counters that changed after the bill was created.
        m_backend.collection(BillEndpoints::billCollection)->update(kCafe, stored, QDateTime());

        // WHEN the cashier raises the coffees to 3, takes one cake off and adds a bean bag; the
        // application sends the counters it loaded, zero for the new line
        QJsonObject sent = stored;
        QJsonObject moreCoffee = lineOf(stored, 21);
        // Both lines are copied from the stored bill and so carry their ids, by which the back-end
        // matches them to what it has.
        moreCoffee.insert("quantity", 3.0);
        moreCoffee.insert("deliveredQuantity", 0.0); // what an old copy would say
        QJsonObject lessCake = lineOf(stored, 331);
        lessCake.insert("quantity", 1.0);
        sent.insert("products", QJsonArray{moreCoffee, lessCake, cafeLine(531, 1, 3)});
        // The contract wants these keys present, but their values belong to the back-end. They are
        // sent blank to prove that the stored ones survive and are not overwritten.
        sent.insert("code", QString());
        sent.insert("creatorId", 0);
        sent.insert("creatorName", QString());
        sent.insert("createTime", QJsonValue::Null);
        sent.insert("description", QStringLiteral("Ít đá"));
        // Another user of the same store sends the update, so that the creator and the updater can
        // be told apart afterwards.
        const Answer a = client(kCafe, QStringLiteral("minhkhoa"))->post(kUpdate, billText(sent));

        // THEN the stored bill is the update with the back-end's values kept
        const QJsonObject o = a.json();
        QVERIFY2(o.value("status").toBool(), qPrintable(o.value("reason").toString()));
        QCOMPARE(messagesOf(o), QStringList{QStringLiteral("Cập nhật đơn hàng thành công")});
        const QJsonObject bill = o.value("data").toObject();
        QCOMPARE(bill.value("id").toInteger(), id);
        QCOMPARE(bill.value("code").toString(), QStringLiteral("HD1"));
        QCOMPARE(bill.value("creatorName").toString(), QStringLiteral("Nguyễn Thị Thu Hà"));
        QCOMPARE(bill.value("createTime").toString(), QStringLiteral("2024-05-06T09:30:00"));
        QCOMPARE(bill.value("description").toString(), QStringLiteral("Ít đá"));
        QCOMPARE(bill.value("products").toArray().size(), 3);

        const QJsonObject coffeeNow = lineOf(bill, 21);
        QCOMPARE(coffeeNow.value("id"), coffee.value("id"));
        // The notified quantity follows the new one, from 2 to 3, while the served and processed
        // counts keep the stored 1, even though the body said 0 delivered.
        QCOMPARE(coffeeNow.value("notifiedQuantity").toDouble(), 3.0);
        QCOMPARE(coffeeNow.value("deliveredQuantity").toDouble(), 1.0);
        QCOMPARE(coffeeNow.value("processedQuantity").toDouble(), 1.0);
        const QJsonObject cakeNow = lineOf(bill, 331);
        // Lowering the cake from 2 to 1 moves the difference into the cancelled count: 1 still
        // notified, 1 cancelled.
        QCOMPARE(cakeNow.value("notifiedQuantity").toDouble(), 1.0);
        QCOMPARE(cakeNow.value("canceledQuantity").toDouble(), 1.0); // told 2, now 1
        const QJsonObject beans = lineOf(bill, 531);
        // The new line receives an id above both existing ones, so an old id is not given out
        // again within the bill.
        QVERIFY(beans.value("id").toInteger() > qMax(coffee.value("id").toInteger(), cakeNow.value("id").toInteger()));
        QCOMPARE(beans.value("notifiedQuantity").toDouble(), 0.0);

        const QJsonObject payment = bill.value("payment").toObject();
        // The payment record is updated and not replaced: it keeps its id and its bill, and notes
        // the second user as the updater.
        QCOMPARE(payment.value("id"), stored.value("payment").toObject().value("id"));
        QCOMPARE(payment.value("billId").toInteger(), id);
        QCOMPARE(payment.value("updater").toInteger(), m_backend.store().user("minhkhoa")->id);
        QCOMPARE(m_backend.bills().size(), 1);
        QCOMPARE(m_backend.bill(id).value(), bill);
    }

    // Paying through update sets status 1 and closes the bill to further updates. Unlike a
    // repeated create, the same update sent a second time is refused, because by then the bill is
    // paid.
    void anUpdateThatPaysEndsTheEditing()
    {
        QJsonObject bill = createdBill();
        bill.insert("status", 1);
        QJsonObject payment = blankPayment();
        payment.insert("paymentMethod", QStringLiteral("Tiền mặt"));
        // The full price of the two coffees, 2 × 29000.
        payment.insert("amount", 58000.0);
        bill.insert("payment", payment);
        const QJsonObject paid = client()->post(kUpdate, billText(bill)).json();
        QVERIFY(paid.value("status").toBool());
        QCOMPARE(paid.value("data").toObject().value("status").toInt(), 1);
        QCOMPARE(paid.value("data").toObject().value("payment").toObject().value("amount").toDouble(), 58000.0);

        const QJsonObject again = client()->post(kUpdate, billText(bill)).json();
        QCOMPARE(again.value("status").toBool(), false);
        QCOMPARE(again.value("reason").toString(), QStringLiteral("Đơn hàng đã hoàn thành, không thể cập nhật"));
    }

    // Stored statuses as the tests use them: 0 saved, 1 paid, 2 cancelled, 3 returned. Only 0 may
    // be updated; the other three share one code and differ in the reason.
    void anUpdateIsRefused_data()
    {
        QTest::addColumn<int>("status");   ///< the stored bill's; -1: none stored
        QTest::addColumn<QString>("code"); ///< the first message's code
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown bill") << -1 << "BILL_NOT_FOUND"
                                      << "Không tìm thấy đơn hàng";
        QTest::newRow("paid") << 1 << "BILL_NOT_PROCESSING"
                              << "Đơn hàng đã hoàn thành, không thể cập nhật";
        QTest::newRow("cancelled") << 2 << "BILL_NOT_PROCESSING"
                                   << "Đơn hàng đã bị huỷ, không thể cập nhật";
        QTest::newRow("returned") << 3 << "BILL_NOT_PROCESSING"
                                  << "Đơn hàng đã trả hàng, không thể cập nhật";
    }

    void anUpdateIsRefused()
    {
        QFETCH(int, status);
        QFETCH(QString, code);
        QFETCH(QString, reason);
        QJsonObject bill = newCafeBill(QStringLiteral("TAX-R"), {cafeLine(21, 1, 1)});
        // An id that no stored bill has, used by the row with status -1; the other rows replace it
        // with the id of the bill they seed.
        bill.insert("id", 4242);
        if (status >= 0)
            bill.insert("id", m_backend.seedBill(kCafe, QJsonObject{{"status", status}}).value("id"));
        // Taken before the request, so the last comparison can show that a refused update left the
        // bill as it was. Without a seeded bill there is nothing to take.
        const QJsonObject before = status >= 0 ? m_backend.bills().first() : QJsonObject();
        const QJsonObject o = client()->post(kUpdate, billText(bill)).json();
        QCOMPARE(o.value("status").toBool(), false);
        QCOMPARE(o.value("reason").toString(), reason);
        QCOMPARE(o.value("message").toArray().first().toObject().value("code").toString(), code);
        QCOMPARE(m_backend.bills().size(), status >= 0 ? 1 : 0);
        if (status >= 0)
            QCOMPARE(m_backend.bills().first(), before);
    }

    // seedBill() is given a few fields and fills in the rest. The other tests lean on the result
    // having a code, a creator, line ids and kitchen counters like a bill made through create.
    void aSeededBillIsStoredAsACreateWould()
    {
        const QJsonObject bill = m_backend.seedBill(kCafe,
            QJsonObject{{"customerId", 2}, {"customerName", "Nguyễn Thị Lan"}, {"totalAmount", 76000.0},
                {"products", QJsonArray{cafeLine(331, 2, 1)}}});
        QCOMPARE(bill.value("code").toString(), QStringLiteral("HD1"));
        QCOMPARE(bill.value("status").toInt(), 0);
        QCOMPARE(bill.value("creatorName").toString(), QStringLiteral("Nguyễn Thị Thu Hà"));
        QCOMPARE(bill.value("payment").toObject().value("billId"), bill.value("id"));
        // Two cakes ordered, two notified, as create would do for a line with a processing area.
        QCOMPARE(lineOf(bill, 331).value("notifiedQuantity").toDouble(), 2.0);
        // the customer's member card travels with the bill
        QCOMPARE(bill.value("customerCard").toObject().value("pointBalance").toInt(), 120);
        QCOMPARE(bill.value("customerCard").toObject().value("cardInformation").toObject().value("cardName").toString(),
            QStringLiteral("Thẻ Vàng"));
        // and it keeps the contract: it goes back through update as it is
        const QJsonObject o = client()->post(kUpdate, billText(bill)).json();
        // The seeded bill is sent back unchanged. An accepted update proves that seedBill() wrote
        // the keys and kinds the contract asks for.
        QVERIFY2(o.value("status").toBool(), qPrintable(o.value("reason").toString()));
    }

    void payingASavedBill()
    {
        const QJsonObject bill = createdBill();
        const qint64 id = bill.value("id").toInteger();
        // 50000 by transfer and 8000 by card make up the 58000 of the bill.
        const QByteArray body = compact(QJsonObject{{"billId", id}, {"billCode", "HD1"},
            {"paymentMethod", "Chuyển khoản"}, {"paymentTime", "2024-05-06 09:40:00"}, {"amount", 50000.0},
            {"cardAmount", 8000.0}, {"refund", 0.0}, {"debt", 0.0}});
        const QJsonObject o = client()->put(kDone, body).json();
        QVERIFY(o.value("status").toBool());
        // The answer has no bill in it, so the result is read through the test hook.
        QVERIFY(!o.contains("data"));
        const QJsonObject paid = m_backend.bill(id).value();
        QCOMPARE(paid.value("status").toInt(), 1);
        const QJsonObject payment = paid.value("payment").toObject();
        QCOMPARE(payment.value("paymentMethod").toString(), QStringLiteral("Chuyển khoản"));
        QCOMPARE(payment.value("amount").toDouble(), 50000.0);
        QCOMPARE(payment.value("cardAmount").toDouble(), 8000.0);
        // The update time is the back-end's clock, 09:30, and not the 09:40 sent as "paymentTime".
        QCOMPARE(payment.value("updateTime").toString(), QStringLiteral("2024-05-06T09:30:00"));

        const QJsonObject twice = client()->put(kDone, body).json();
        QCOMPARE(twice.value("status").toBool(), false);
        QCOMPARE(twice.value("reason").toString(), QStringLiteral("Đơn hàng đã được thanh toán"));
        // A second payment is refused and changes nothing, so the amounts are not added twice.
        QCOMPARE(m_backend.bill(id).value(), paid);
    }

    // Two kinds of refusal: a well-formed request that does not fit a bill gets 200 and a reason,
    // while a missing bill id, an amount as text or an empty body gets 400.
    void payingIsRefused_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown bill") << J("{'billId':999,'billCode':'','amount':1.0}") << 200
                                      << "Không tìm thấy đơn hàng";
        // The id and the code must belong to the same bill. Bill 1 is HD1, so HD9 is refused
        // although the id exists.
        QTest::newRow("another bill's code")
            << J("{'billId':1,'billCode':'HD9','amount':1.0}") << 200 << "Mã đơn hàng không khớp";
        QTest::newRow("no bill id") << J("{'billCode':'HD1'}") << 400 << QString();
        QTest::newRow("an amount as text") << J("{'billId':1,'amount':'58000'}") << 400 << QString();
        QTest::newRow("no body") << QByteArray() << 400 << QString();
    }

    void payingIsRefused()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, http);
        QFETCH(QString, reason);
        const QJsonObject bill = createdBill();
        // The rows have the bill id 1 written into their bodies, so this must hold for them to
        // test what their names say.
        QCOMPARE(bill.value("id").toInteger(), 1);
        const Answer a = client()->put(kDone, body);
        QCOMPARE(a.status, http);
        if (http == 200) {
            QCOMPARE(a.json().value("status").toBool(), false);
            QCOMPARE(a.json().value("reason").toString(), reason);
        }
        // Checked for both kinds of refusal: the bill must stay as created.
        QCOMPARE(m_backend.bill(1).value(), bill);
    }

    // The two cancel endpoints divide the work: one accepts a saved bill (0), the other a paid one
    // (1), and both lead to 2. A bill already cancelled or returned is refused by both and keeps
    // its status.
    void cancelling_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");      ///< the stored status afterwards
        QTest::addColumn<QString>("reason"); ///< empty: accepted
        QTest::newRow("a saved bill") << kCancel << 0 << 2 << QString();
        QTest::newRow("a paid bill, not this way") << kCancel << 1 << 1 << "Đơn hàng đã hoàn thành, không thể huỷ";
        QTest::newRow("a cancelled bill") << kCancel << 2 << 2 << "Đơn hàng đã bị huỷ";
        QTest::newRow("a returned bill") << kCancel << 3 << 3 << "Đơn hàng đã trả hàng, không thể huỷ";
        QTest::newRow("a paid bill with its refund") << kCancelPaid << 1 << 2 << QString();
        QTest::newRow("a saved bill, not that way") << kCancelPaid << 0 << 0 << "Đơn hàng chưa hoàn thành";
        QTest::newRow("a cancelled bill again") << kCancelPaid << 2 << 2 << "Đơn hàng đã bị huỷ";
        QTest::newRow("a returned bill") << kCancelPaid << 3 << 3 << "Đơn hàng đã trả hàng, không thể huỷ";
    }

    void cancelling()
    {
        QFETCH(QString, path);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, reason);
        const qint64 id = m_backend.seedBill(kCafe, QJsonObject{{"status", before}}).value("id").toInteger();
        // The paths take different bodies: the plain cancel names the bill's code, the cancel of a
        // paid bill names how the money is given back. In both "comId" is 0, and the bill is still
        // found.
        const QJsonObject body = path == kCancel
            ? QJsonObject{{"billId", id}, {"comId", 0}, {"billCode", "HD1"}}
            : QJsonObject{{"billId", id}, {"comId", 0}, {"paymentMethod", "Tiền mặt"}};
        const QJsonObject o = client()->put(path, compact(body)).json();
        QCOMPARE(o.value("status").toBool(), reason.isEmpty());
        if (reason.isEmpty())
            QCOMPARE(messagesOf(o), QStringList{QStringLiteral("Huỷ đơn hàng thành công")});
        else
            QCOMPARE(o.value("reason").toString(), reason);
        // Read from storage, not from the answer, so a refusal that changed the status anyway
        // would be caught.
        QCOMPARE(m_backend.bill(id)->value("status").toInt(), after);
    }

    // Cash and card both count against the debt: 50000 − 20000 leaves 30000, and 30000 + 20000
    // settles it. Paying 60000 on 50000 is refused whole and not cut down to the debt.
    void payingOffADebt_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("debt");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("cardAmount");
        QTest::addColumn<double>("left"); ///< the debt afterwards
        QTest::addColumn<QString>("reason");
        QTest::newRow("part of it") << 1 << 50000.0 << 20000.0 << 0.0 << 30000.0 << QString();
        QTest::newRow("all of it, partly by card") << 1 << 50000.0 << 30000.0 << 20000.0 << 0.0 << QString();
        QTest::newRow("more than owed") << 1 << 50000.0 << 60000.0 << 0.0 << 50000.0
                                        << "Số tiền trả vượt quá số tiền nợ";
        QTest::newRow("nothing") << 1 << 50000.0 << 0.0 << 0.0 << 50000.0 << "Số tiền trả nợ phải lớn hơn 0";
        QTest::newRow("a bill without debt") << 1 << 0.0 << 10000.0 << 0.0 << 0.0 << "Đơn hàng không còn nợ";
        QTest::newRow("a saved bill") << 0 << 0.0 << 10000.0 << 0.0 << 0.0 << "Đơn hàng không còn nợ";
    }

    void payingOffADebt()
    {
        QFETCH(int, status);
        QFETCH(double, debt);
        QFETCH(double, amount);
        QFETCH(double, cardAmount);
        QFETCH(double, left);
        QFETCH(QString, reason);
        QJsonObject payment = blankPayment();
        payment.insert("debt", debt);
        // Splits a total of 100000 into a paid and an owed part; with a debt of 50000, the other
        // 50000 has been paid already.
        payment.insert("amount", 100000.0 - debt);
        const qint64 id
            = m_backend
                  .seedBill(kCafe, QJsonObject{{"status", status}, {"totalAmount", 100000.0}, {"payment", payment}})
                  .value("id")
                  .toInteger();
        const QJsonObject o = client()
                                  ->post(kPayOff,
                                      compact(QJsonObject{{"id", id}, {"amount", amount}, {"cardAmount", cardAmount},
                                          {"paymentMethod", "Tiền mặt"}}))
                                  .json();
        QCOMPARE(o.value("status").toBool(), reason.isEmpty());
        if (!reason.isEmpty())
            QCOMPARE(o.value("reason").toString(), reason);
        const QJsonObject now = m_backend.bill(id)->value("payment").toObject();
        // Checked for refusals too, where "left" equals the debt at the start.
        QCOMPARE(now.value("debt").toDouble(), left);
        if (reason.isEmpty()) {
            // The new money is added to the old: 50000 + 20000 gives 70000 in the first row, and
            // 50000 + 30000 gives 80000 in the second, where the 20000 by card is kept in its own
            // field.
            QCOMPARE(now.value("amount").toDouble(), 100000.0 - debt + amount);
            QCOMPARE(now.value("cardAmount").toDouble(), cardAmount);
        }
    }

    // A check that changes nothing. It follows the rule of anUpdateIsRefused(): a saved bill may
    // be edited, a paid or cancelled one may not.
    void checkingWhetherABillMayChange_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("may");
        QTest::newRow("saved") << 0 << true;
        QTest::newRow("paid") << 1 << false;
        QTest::newRow("cancelled") << 2 << false;
    }

    void checkingWhetherABillMayChange()
    {
        QFETCH(int, status);
        QFETCH(bool, may);
        const qint64 id = m_backend.seedBill(kCafe, QJsonObject{{"status", status}}).value("id").toInteger();
        const QUrlQuery query(QStringLiteral("billId=%1&comId=101&billCode=HD1").arg(id));
        const QJsonObject o = client()->get(kCheckUpdate, query).json();
        QCOMPARE(o.value("status").toBool(), may);
        // Messages come with the refusal alone, so the list is empty exactly when the bill may
        // change.
        QCOMPARE(o.value("message").toArray().isEmpty(), may);
        QVERIFY(!o.contains("data"));
        QCOMPARE(client()->get(kCheckUpdate, QUrlQuery("billId=999")).json().value("status").toBool(), false);
        // An unknown bill is answered in the envelope, but a query without "billId" is a bad
        // request.
        QCOMPARE(client()->get(kCheckUpdate, QUrlQuery("comId=101")).status, 400);
    }

    // Gives the goods back in two steps, to show that a return is kept next to the sold lines and
    // that the bill turns to status 3 only when nothing is left to return.
    void aReturnIsKeptAsTheBillsReturns()
    {
        // GIVEN a paid bill of 2 coffees and a cake
        const QJsonObject bill = m_backend.seedBill(
            kCafe, QJsonObject{{"status", 1}, {"products", QJsonArray{cafeLine(21, 2, 1), cafeLine(331, 1, 2)}}});
        const qint64 id = bill.value("id").toInteger();

        // WHEN one coffee is given back (the return form: "billId" first, quantities given back)
        QJsonObject back = bill;
        // The return form is the bill with "billId" in place of "id"; the other fields are sent
        // along unchanged.
        back.remove("id");
        back.insert("billId", id);
        QJsonObject coffee = lineOf(bill, 21);
        // In a return the quantity is what comes back, not what remains: 1 of the 2 coffees.
        coffee.insert("quantity", 1.0);
        coffee.insert("totalAmount", 29000.0);
        QJsonObject cake = lineOf(bill, 331);
        // A line with quantity 0 is sent but not returned, which is why a single entry is expected
        // below.
        cake.insert("quantity", 0.0);
        back.insert("products", QJsonArray{coffee, cake});
        QJsonObject o = client()->put(kReturn, compact(back)).json();
        QVERIFY2(o.value("status").toBool(), qPrintable(o.value("reason").toString()));

        // THEN the bill holds one return of that line and stays paid
        QJsonObject now = m_backend.bill(id).value();
        QCOMPARE(now.value("status").toInt(), 1);
        QJsonArray returns = now.value("productReturns").toArray();
        QCOMPARE(returns.size(), 1);
        QCOMPARE(returns[0].toObject().value("productProductUnitId").toInteger(), 21);
        QCOMPARE(returns[0].toObject().value("quantity").toDouble(), 1.0);
        QCOMPARE(returns[0].toObject().value("totalAmount").toDouble(), 29000.0);
        QCOMPARE(returns[0].toObject().value("parentProductId"), QJsonValue(QJsonValue::Null));
        // The sold lines keep their quantities. What has been returned must be worked out from
        // "productReturns", not from "products".
        QCOMPARE(now.value("products"), bill.value("products"));

        // AND when the rest comes back the bill is returned
        cake.insert("quantity", 1.0);
        // This body differs from the first in the cake's quantity, so it counts as a new return
        // and not as a resend.
        back.insert("products", QJsonArray{coffee, cake});
        o = client()->put(kReturn, compact(back)).json();
        QVERIFY(o.value("status").toBool());
        now = m_backend.bill(id).value();
        // One entry from the first return and two from the second. Coffee is now 1 + 1 of 2 and
        // cake 1 of 1, so nothing is left and the status becomes 3.
        QCOMPARE(now.value("productReturns").toArray().size(), 3);
        QCOMPARE(now.value("status").toInt(), 3);
    }

    // Either the bill is not paid yet, or the quantities come to nothing. The second row uses a
    // paid bill so that the status cannot be the cause.
    void aReturnIsRefused_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("reason");
        QTest::newRow("of a saved bill") << 0 << 1.0 << "Chỉ trả hàng cho đơn hàng đã hoàn thành";
        QTest::newRow("of nothing") << 1 << 0.0 << "Vui lòng chọn ít nhất một sản phẩm để trả hàng";
    }

    void aReturnIsRefused()
    {
        QFETCH(int, status);
        QFETCH(double, quantity);
        QFETCH(QString, reason);
        const QJsonObject bill
            = m_backend.seedBill(kCafe, QJsonObject{{"status", status}, {"products", QJsonArray{cafeLine(21, 2, 1)}}});
        QJsonObject line = lineOf(bill, 21);
        line.insert("quantity", quantity);
        const QJsonObject o
            = client()
                  ->put(kReturn, compact(QJsonObject{{"billId", bill.value("id")}, {"products", QJsonArray{line}}}))
                  .json();
        QCOMPARE(o.value("status").toBool(), false);
        QCOMPARE(o.value("reason").toString(), reason);
        // A refused return leaves no trace: the whole bill is compared, not just its returns.
        QCOMPARE(m_backend.bills().first(), bill);
    }

    // The limit is what was bought less what has come back. With 2 bought and 1 returned, 1 more
    // is taken and 2 more are refused, although 2 would have been fine at first.
    void aReturnOfMoreThanIsLeftIsRefused_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("then");
        QTest::addColumn<bool>("taken");
        // 2 coffees bought.
        QTest::newRow("all at once") << 0.0 << 2.0 << true;
        QTest::newRow("more than was bought") << 0.0 << 3.0 << false;
        QTest::newRow("the rest after one") << 1.0 << 1.0 << true;
        QTest::newRow("more than is left after one") << 1.0 << 2.0 << false;
    }
    void aReturnOfMoreThanIsLeftIsRefused()
    {
        QFETCH(double, first);
        QFETCH(double, then);
        QFETCH(bool, taken);
        const QJsonObject bill
            = m_backend.seedBill(kCafe, QJsonObject{{"status", 1}, {"products", QJsonArray{cafeLine(21, 2, 1)}}});
        // Starts from the line as sold and sets the quantity each time, so two calls with the same
        // quantity send the same body.
        const auto giveBack = [&](double quantity) {
            QJsonObject line = lineOf(bill, 21);
            line.insert("quantity", quantity);
            return client()
                ->put(kReturn, compact(QJsonObject{{"billId", bill.value("id")}, {"products", QJsonArray{line}}}))
                .json();
        };
        // The row "the rest after one" returns 1 and then 1 again. Without reading the bill in
        // between, the second request would look like a resend of the first, be answered as taken
        // and add no entry.
        if (first > 0) {
            QVERIFY(giveBack(first).value("status").toBool());
            // The cashier opens the bill again before the next return.
            QVERIFY(
                client()->get(kById + QString::number(bill.value("id").toInteger())).json().value("status").toBool());
        }
        const QJsonArray before = m_backend.bill(bill.value("id").toInteger())->value("productReturns").toArray();
        const QJsonObject o = giveBack(then);
        QCOMPARE(o.value("status").toBool(), taken);
        const QJsonArray after = m_backend.bill(bill.value("id").toInteger())->value("productReturns").toArray();
        // An accepted return adds one entry for its one line; a refused one adds none.
        QCOMPARE(after.size(), before.size() + (taken ? 1 : 0));
        if (!taken)
            QCOMPARE(o.value("reason").toString(), QStringLiteral("Số lượng trả vượt quá số lượng còn lại"));
    }

    // Identical returns in a row count as one until the bill is read again. The read marks that
    // the cashier has seen the result, so the same body afterwards is a wish for one more.
    void aResentReturnIsStoredOnce()
    {
        // GIVEN a paid bill of 4 coffees, 1 given back and the answer lost
        const QJsonObject bill
            = m_backend.seedBill(kCafe, QJsonObject{{"status", 1}, {"products", QJsonArray{cafeLine(21, 4, 1)}}});
        const qint64 id = bill.value("id").toInteger();
        // One coffee out of 4 leaves room for the repeat. With fewer bought, a return stored twice
        // could be stopped by the quantity limit and the test would not show the difference.
        QJsonObject line = lineOf(bill, 21);
        line.insert("quantity", 1.0);
        const QByteArray body = compact(QJsonObject{{"billId", id}, {"products", QJsonArray{line}}});
        // The return is stored and its answer lost. The client uses an ordinary PUT here, so Qt
        // itself sends the second request and the test sees the answer to that one.
        m_backend.addScript(Script::on("PUT", kReturn).fault(Fault::HandleThenDrop));

        // WHEN it comes again (the network layer resends a buffered PUT whose connection closed)
        const QJsonObject again = client()->put(kReturn, body).json();

        // THEN it is answered as taken and stored once
        QCOMPARE(m_backend.requestsTo(kReturn).size(), 2);
        QVERIFY(again.value("status").toBool());
        // One entry although two requests arrived: the resend was recognised and not merely
        // refused.
        QCOMPARE(m_backend.bill(id)->value("productReturns").toArray().size(), 1);

        // AND once the bill was read, the same lines are a new return
        QVERIFY(client()->get(kById + QString::number(id)).json().value("status").toBool());
        QVERIFY(client()->put(kReturn, body).json().value("status").toBool());
        // The same bytes as before, but after a read they are stored as a second return, 2 of the
        // 4 coffees in all.
        QCOMPARE(m_backend.bill(id)->value("productReturns").toArray().size(), 2);
    }

    void theInvoiceStateOfABill()
    {
        const qint64 id = createdBill().value("id").toInteger();
        const QJsonObject o = client()->get(kInvoice + QString::number(id)).json();
        QVERIFY(o.value("status").toBool());
        // The whole object is compared, so a missing key, an extra one or a value other than null
        // fails.
        QCOMPARE(o.value("data").toObject(),
            (QJsonObject{{"status", 0}, {"ikey", QJsonValue::Null}, {"taxCheckStatus", QJsonValue::Null}}));
        QCOMPARE(client()->get(kInvoice + QStringLiteral("999")).json().value("status").toBool(), false);
    }

    // The seeds in theBillsList() get their codes in the order they are listed, HD1 to HD5.
    // "count" is the number of bills that match, while "codes" holds just the rows of the page.
    void theBillsList_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("codes"); ///< the page's codes, in order
        // Empty parameters do not filter: an empty status does not mean status 0.
        const QString all = QStringLiteral("page=0&size=10&keyword=&status=&fromDate=&toDate=");
        // Sorted by bill date and not by code or creation: HD1 at 08:00 comes before HD2 at 07:00
        // of the same day, although HD2 was made later.
        QTest::newRow("newest first") << all << 5 << QStringList{"HD5", "HD4", "HD3", "HD1", "HD2"};
        QTest::newRow("saved") << "status=0" << 2 << QStringList{"HD5", "HD2"};
        QTest::newRow("paid") << "status=1" << 2 << QStringList{"HD4", "HD1"};
        QTest::newRow("cancelled") << "status=2" << 1 << QStringList{"HD3"};
        // Pages count from 0. Page 1 of size 2 skips HD5 and HD4 and gives HD3 and HD1, while the
        // count stays 5.
        QTest::newRow("a page") << "page=1&size=2" << 5 << QStringList{"HD3", "HD1"};
        // Keywords ignore case, and in the next row accents as well.
        QTest::newRow("keyword in the code") << "keyword=hd4" << 1 << QStringList{"HD4"};
        QTest::newRow("keyword in the customer, without accents")
            << "keyword=nguyen thi lan" << 2 << QStringList{"HD4", "HD1"};
        QTest::newRow("from a date") << "fromDate=2024-05-05 00:00:00" << 3 << QStringList{"HD5", "HD4", "HD3"};
        // Both bounds together cut out one day. In the row after it the status narrows the same
        // day further, so filters add up.
        QTest::newRow("a day") << "fromDate=2024-05-04 00:00:00&toDate=2024-05-04 23:59:59" << 2
                               << QStringList{"HD1", "HD2"};
        QTest::newRow("a day and a status")
            << "fromDate=2024-05-04 00:00:00&toDate=2024-05-04 23:59:59&status=1" << 1 << QStringList{"HD1"};
    }

    void theBillsList()
    {
        QFETCH(QString, query);
        QFETCH(int, count);
        QFETCH(QStringList, codes);
        QJsonObject owed = blankPayment();
        owed.insert("paymentMethod", QStringLiteral("Tiền mặt"));
        owed.insert("amount", 50000.0);
        // 50000 paid and 26000 owed make up the 76000 of the bill that uses this payment.
        owed.insert("debt", 26000.0);
        const QList<QJsonObject> seeds{
            QJsonObject{{"status", 1}, {"billDate", "2024-05-04 08:00:00"}, {"customerId", 2},
                {"customerName", "Nguyễn Thị Lan"}, {"totalAmount", 76000.0}, {"payment", owed}},
            QJsonObject{{"status", 0}, {"billDate", "2024-05-04 07:00:00"}},
            QJsonObject{{"status", 2}, {"billDate", "2024-05-05 10:00:00"}},
            QJsonObject{{"status", 1}, {"billDate", "2024-05-06 08:00:00"}, {"customerName", "Nguyễn Thị Lan"}},
            QJsonObject{{"status", 0}, {"billDate", "2024-05-06 09:00:00"}},
        };
        for (const QJsonObject &seed : seeds)
            m_backend.seedBill(kCafe, seed);
        // A paid bill of the other store, dated inside the ranges used above. It must not show up
        // in the café's list or count.
        const QJsonObject fuel
            = m_backend.seedBill(kFuel, QJsonObject{{"status", 1}, {"billDate", "2024-05-06 09:00:00"}});
        QCOMPARE(fuel.value("creatorName").toString(), QStringLiteral("Phạm Quốc Bảo")); // the fuel store's cashier

        const Answer a = client()->get(kPage, QUrlQuery(query));
        QCOMPARE(a.status, 200);
        const QJsonObject o = a.json();
        QVERIFY(o.value("status").toBool());
        QCOMPARE(o.value("count").toInt(), count);
        QStringList got;
        for (const QJsonValue &row : o.value("data").toArray())
            got << row.toObject().value("code").toString();
        QCOMPARE(got, codes);

        // a row is the list's record; the owed bill shows its payment
        for (const QJsonValue &v : o.value("data").toArray()) {
            const QJsonObject row = v.toObject();
            // The exact set of keys: a row is a short record with the payment's values at its top
            // level, not the full bill with lines.
            QCOMPARE(keySet(row),
                (QSet<QString>{"id", "code", "code2", "totalAmount", "customerId", "customerName", "paymentMethod",
                    "status", "refund", "debt", "amount", "createTime", "billDate", "customerCard", "vouchers"}));
            // HD1 is on some pages and not on others, so its values are checked where it appears;
            // the list of codes above already proves where it must.
            if (row.value("code") == QJsonValue("HD1")) {
                QCOMPARE(row.value("debt").toDouble(), 26000.0);
                QCOMPARE(row.value("amount").toDouble(), 50000.0);
                QCOMPARE(row.value("paymentMethod").toString(), QStringLiteral("Tiền mặt"));
                QCOMPARE(row.value("customerCard").toObject().value("pointBalance").toInt(), 120);
            }
        }
    }

    // A filter that cannot be read is a 400 and is not dropped without notice. The date row is
    // written day first with slashes, not in the form of year, month, day and time that the list
    // takes.
    void theBillsListRefusesValuesOfTheWrongKind_data()
    {
        QTest::addColumn<QString>("query");
        QTest::newRow("status") << "status=paid";
        QTest::newRow("date") << "fromDate=06/05/2024";
        QTest::newRow("page") << "page=first";
    }

    void theBillsListRefusesValuesOfTheWrongKind()
    {
        QFETCH(QString, query);
        const Answer a = client()->get(kPage, QUrlQuery(query));
        QCOMPARE(a.status, 400);
        QCOMPARE(a.json().value("path").toString(), kPage);
    }

    // A new bill endpoint needs a row here with its own method, so that both the token and the
    // method check cover it.
    void everyBillEndpointNeedsTheToken_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("create") << QByteArray("POST") << kCreate;
        QTest::newRow("update") << QByteArray("POST") << kUpdate;
        QTest::newRow("by id") << QByteArray("GET") << kById + "1";
        QTest::newRow("list") << QByteArray("GET") << kPage;
        QTest::newRow("check update") << QByteArray("GET") << kCheckUpdate;
        QTest::newRow("done") << QByteArray("PUT") << kDone;
        QTest::newRow("cancel") << QByteArray("PUT") << kCancel;
        QTest::newRow("cancel a paid bill") << QByteArray("PUT") << kCancelPaid;
        QTest::newRow("pay off") << QByteArray("POST") << kPayOff;
        QTest::newRow("return") << QByteArray("PUT") << kReturn;
        QTest::newRow("invoice state") << QByteArray("GET") << kInvoice + "1";
    }

    void everyBillEndpointNeedsTheToken()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        BackendClient anonymous(m_backend.baseUrl());
        // The body is an empty object and the bill 1 does not exist, yet the answer is 401: the
        // token is checked before either of them.
        QCOMPARE(anonymous.send(method, path, "{}").status, 401);
        // and answers only its own method
        const QByteArray other = method == "GET" ? "DELETE" : "GET";
        // Sent with a valid token, since without one the answer would be 401 again and the method
        // would not come into it.
        QCOMPARE(client()->send(other, path).status, 405);
    }

private:
    // Shared by the tests of the class and emptied by init(). client() takes its address and its
    // tokens from here.
    StandInBackend m_backend;
};

QTEST_GUILESS_MAIN(TestBackendBills)
#include "tst_backend_bills.moc"
