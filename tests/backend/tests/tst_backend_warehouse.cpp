// The warehouse document endpoints of the stand-in: creating, reading, updating and deleting
// receipts and issues, their numbers and codes, the list by type and period (its to-date covers
// its whole day), search and paging with the period's totals, the refusals, and the stock each
// document moves on its product units, as the selling catalogue then answers it.
#include "backendclient.h"
#include "productendpoints.h"
#include "standinbackend.h"
#include "warehouseendpoints.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv::backend;

namespace {
// Ends in a slash because callers append the document id directly.
const QString kById = QStringLiteral("/api/page/rs-inoutward/by-id/");
const QString kCatalogue = QStringLiteral("/api/client/page/product/get-with-paging");

QByteArray body(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

/// A line of product unit `unit` (of the demo store 101).
QJsonObject line(qint64 unit, double quantity, double unitPrice)
{
    // The amounts follow from the arguments: 3 units at 18000 give 54000. The name, the code,
    // productId and the inventoryCount of 0 are the same for every unit, so a test cannot learn
    // from them which product a line belongs to.
    return QJsonObject{{"productProductUnitId", unit}, {"position", 0}, {"quantity", quantity},
        {"unitId", QJsonValue::Null}, {"unitPrice", unitPrice}, {"amount", unitPrice * quantity}, {"discountAmount", 0},
        {"totalAmount", unitPrice * quantity}, {"productName", "x"}, {"productCode", "x"},
        {"unitName", QJsonValue::Null}, {"lotNo", ""}, {"productId", 0}, {"inventoryCount", 0}, {"isSelect", true}};
}

/// A document body as the form sends it.
QJsonObject document(int type, const QJsonArray &lines, const QString &date = QStringLiteral("2024-05-07 10:30:00"),
    std::optional<qint64> id = std::nullopt)
{
    // The money fields are fixed and do not follow the lines: 50000 less 5000 discount plus 2000
    // costs is 47000. The list test builds on this, as its totals are multiples of 47000. A
    // document without an id is sent with id null.
    return QJsonObject{{"comId", 101}, {"type", type}, {"typeDesc", type == 1 ? "Nhập kho" : "Xuất kho"},
        {"id", id ? QJsonValue(*id) : QJsonValue(QJsonValue::Null)}, {"date", date},
        {"customerName", "Công ty Cà phê Tây Nguyên"}, {"customerId", 7}, {"quantity", 5}, {"amount", 50000},
        {"discountAmount", 5000}, {"costAmount", 2000}, {"totalAmount", 47000}, {"description", "Nhập đầu tuần"},
        {"paymentMethod", "Tiền mặt"}, {"detail", lines}};
}

QUrlQuery query(const QList<QPair<QString, QString>> &items)
{
    QUrlQuery q;
    for (const auto &[key, value] : items)
        q.addQueryItem(key, value);
    return q;
}

QStringList numbers(const QJsonArray &entries)
{
    QStringList out;
    for (const QJsonValue &v : entries)
        out << v.toObject().value("no").toString();
    return out;
}
} // namespace

// Every test starts from the demo store's data after a reset, where unit 341 has a stock of 10 and
// unit 342 has 2. The expected stocks below are worked out from these two numbers.
class TestBackendWarehouse : public QObject
{
    Q_OBJECT

    StandInBackend server;
    std::unique_ptr<BackendClient> client;

    // Reads the stored product directly, past the HTTP answers. The unit must exist in store 101,
    // because the result of the lookup is used without a check.
    double stock(qint64 unit)
    {
        return server.collection(ProductEndpoints::productCollection)
            ->get(101, unit)
            ->value("inventoryCount")
            .toDouble();
    }
    /// The product unit as the selling catalogue answers it.
    QJsonObject sellingLine(qint64 unit)
    {
        // Only the first 100 products are searched. A unit that is not among them gives an empty
        // object, whose fields then read as 0 or false in the comparisons.
        const QJsonArray lines
            = client->get(kCatalogue, query({{"page", "0"}, {"size", "100"}})).json().value("data").toArray();
        for (const QJsonValue &v : lines) {
            if (v.toObject().value("productProductUnitId").toInteger() == unit)
                return v.toObject();
        }
        return {};
    }
    // Returns the whole answer, so a test can check the status and reason or take the new id from
    // data.
    QJsonObject create(const QJsonObject &doc)
    {
        return client->post(WarehouseEndpoints::createPath, body(doc)).json();
    }
    // Keeps only the data object. A refused read becomes an empty object here, so tests that
    // expect a refusal call the client themselves.
    QJsonObject detail(qint64 id) { return client->get(kById + QString::number(id)).json().value("data").toObject(); }
    QJsonObject list(const QUrlQuery &q) { return client->get(WarehouseEndpoints::listPath, q).json(); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(server.start()); }
    void init()
    {
        QVERIFY(server.reset());
        // Fixes the server's clock at 15:00 on 7 May 2024, the day of the default date in
        // document(), so results do not shift with the day the tests are run.
        server.setTimeSource([] { return QDateTime(QDate(2024, 5, 7), QTime(15, 0)); });
        client = std::make_unique<BackendClient>(server.baseUrl());
        client->setToken(server.login(QStringLiteral("minhkhoa"), 101));
    }

    void aReceiptIsNumberedAndRaisesTheStock()
    {
        QCOMPARE(stock(341), 10.0);
        // Unit 341 appears in two lines, and both must count: 10 + 3 + 1 = 14. Unit 342 goes from
        // 2 to 4.
        const QJsonObject answer
            = create(document(1, {line(341, 3, 18000), line(342, 2, 200000), line(341, 1, 18000)}));
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(answer.value("reason").toString(), QStringLiteral("Tạo mới chứng từ thành công"));
        const qint64 id = answer.value("data").toObject().value("id").toInteger();
        QCOMPARE(stock(341), 14.0);
        QCOMPARE(stock(342), 4.0);
        // The selling catalogue shows the new stock, with the cost price the picker uses.
        QCOMPARE(sellingLine(341).value("inventoryCount").toDouble(), 14.0);
        QVERIFY(sellingLine(341).value("inventoryTracking").toBool());

        const QJsonObject doc = detail(id);
        // The number is the prefix NK and the id padded with zeros to six digits, so id 1 gives
        // NK000001.
        QCOMPARE(doc.value("no").toString(), QStringLiteral("NK%1").arg(id, 6, 10, QLatin1Char('0')));
        QCOMPARE(doc.value("type").toInteger(), 1);
        QCOMPARE(doc.value("typeDesc").toString(), QStringLiteral("Nhập kho"));
        // The form sends the date with a space between day and time; the answer gives it back with
        // a T.
        QCOMPARE(doc.value("date").toString(), QStringLiteral("2024-05-07T10:30:00"));
        // The request names the other party in customerName and customerId for both types. For a
        // receipt it comes back as the supplier.
        QCOMPARE(doc.value("supplierName").toString(), QStringLiteral("Công ty Cà phê Tây Nguyên"));
        QCOMPARE(doc.value("supplierId").toInteger(), 7);
        QCOMPARE(doc.value("discountAmount").toDouble(), 5000.0);
        QCOMPARE(doc.value("costAmount").toDouble(), 2000.0);
        QCOMPARE(doc.value("description").toString(), QStringLiteral("Nhập đầu tuần"));
        const QJsonArray lines = doc.value("detail").toArray();
        QCOMPARE(lines.size(), 3);
        // Each line carries its product unit's stock of now.
        QCOMPARE(lines.at(0).toObject().value("inventoryCount").toDouble(), 14.0);
        QCOMPARE(lines.at(1).toObject().value("inventoryCount").toDouble(), 4.0);
        // The list counts two kinds of product and names the document's code.
        const QJsonObject entry
            = list(query({{"type", "1"}})).value("data").toObject().value("inOutWardList").toArray().first().toObject();
        // The document has three lines but only two different units, 341 and 342, so the count is
        // of distinct products and not of lines.
        QCOMPARE(entry.value("productTypes").toInteger(), 2);
        QCOMPARE(entry.value("businessTypeCode").toString(), QStringLiteral("N5"));
    }

    void anIssueLowersTheStock()
    {
        const QJsonObject answer = create(document(2, {line(341, 4, 25000)}));
        QVERIFY(answer.value("status").toBool());
        const QJsonObject doc = detail(answer.value("data").toObject().value("id").toInteger());
        QVERIFY(doc.value("no").toString().startsWith(QLatin1String("XK")));
        // For an issue the same request fields come back as the customer, and the supplier name
        // reads as empty.
        QCOMPARE(doc.value("customerName").toString(), QStringLiteral("Công ty Cà phê Tây Nguyên"));
        QCOMPARE(doc.value("supplierName").toString(), QString());
        // The issue takes 4 from the opening stock of 10.
        QCOMPARE(stock(341), 6.0);
        // An issue beyond the stock is the store's choice (its over-stock setting); the stock
        // then goes below 0.
        QVERIFY(create(document(2, {line(342, 5, 1)})).value("status").toBool());
        // The stock was 2 and the issue takes 5, which leaves -3. The stock must not be held at 0.
        QCOMPARE(stock(342), -3.0);
    }

    void anUpdateMovesTheOldLinesBackAndKeepsItsOwnDate()
    {
        const qint64 id = create(document(1, {line(341, 3, 18000)})).value("data").toObject().value("id").toInteger();
        // Read before the update, so the number can be compared with the one the document has
        // afterwards.
        const QString number = detail(id).value("no").toString();
        QCOMPARE(stock(341), 13.0);
        // The request deliberately asks for another type and another date along with new lines.
        // Lines and description are taken over, while type, number and date must stay as they
        // were.
        QJsonObject changed = document(2, {line(341, 1, 18000), line(342, 5, 200000)}, "2024-06-01 08:00:00", id);
        changed.insert("description", "Sửa lại");
        const QJsonObject answer = client->put(WarehouseEndpoints::updatePath, body(changed)).json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(answer.value("reason").toString(), QStringLiteral("Cập nhật chứng từ thành công"));
        // 10 + 3 back to 10, then the receipt's new line: 11. The type stays a receipt.
        QCOMPARE(stock(341), 11.0);
        // Unit 342 was not in the old lines, so nothing is moved back for it: 2 + 5 = 7. Had the
        // type changed to an issue, it would be 2 - 5 = -3.
        QCOMPARE(stock(342), 7.0);
        const QJsonObject doc = detail(id);
        QCOMPARE(doc.value("type").toInteger(), 1);
        QCOMPARE(doc.value("no").toString(), number);
        QCOMPARE(doc.value("date").toString(), QStringLiteral("2024-05-07T10:30:00"));
        QCOMPARE(doc.value("description").toString(), QStringLiteral("Sửa lại"));
        QCOMPARE(doc.value("detail").toArray().size(), 2);
    }

    void aDeletionMovesTheStockBack()
    {
        const qint64 id = create(document(2, {line(341, 4, 1)})).value("data").toObject().value("id").toInteger();
        QCOMPARE(stock(341), 6.0);
        // A deletion is a PUT with the id in the body, under a key of its own, rsInoutwardId.
        const QJsonObject answer
            = client->put(WarehouseEndpoints::deletePath, body({{"comId", 101}, {"rsInoutwardId", id}})).json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(answer.value("reason").toString(), QStringLiteral("Xoá chứng từ thành công"));
        // Deleting an issue gives back what it took: 6 + 4 = 10.
        QCOMPARE(stock(341), 10.0);
        QVERIFY(!client->get(kById + QString::number(id)).json().value("status").toBool());
    }

    // Each row holds the HTTP method, the path, the request and the exact reason expected. Ids 777
    // and 500 matter here: nothing is stored under 777, while the test stores a bill's document
    // under 500 before sending.
    void theRefusals_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("request");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no lines") << QByteArray("POST") << WarehouseEndpoints::createPath << document(1, {})
                                  << QStringLiteral("Danh sách sản phẩm không được để trống");
        QTest::newRow("an unknown product unit")
            << QByteArray("POST") << WarehouseEndpoints::createPath << document(1, {line(99999, 1, 1)})
            << QStringLiteral("Không tìm thấy sản phẩm");
        // The quantity must be above 0, so exactly 0 is already refused.
        QTest::newRow("a quantity of 0") << QByteArray("POST") << WarehouseEndpoints::createPath
                                         << document(1, {line(341, 0, 1)})
                                         << QStringLiteral("Số lượng sản phẩm phải lớn hơn 0");
        QTest::newRow("type 3") << QByteArray("POST") << WarehouseEndpoints::createPath
                                << document(3, {line(341, 1, 1)}) << QStringLiteral("Loại chứng từ không hợp lệ");
        // The date is empty as well, but the reason expected is about the document that cannot be
        // found.
        QTest::newRow("an unknown document")
            << QByteArray("PUT") << WarehouseEndpoints::updatePath << document(1, {line(341, 1, 1)}, {}, 777)
            << QStringLiteral("Không tìm thấy chứng từ");
        QTest::newRow("a bill's document, updated")
            << QByteArray("PUT") << WarehouseEndpoints::updatePath << document(2, {line(341, 1, 1)}, {}, 500)
            << QStringLiteral("Không thể sửa chứng từ này");
        // Updating and deleting a bill's document are both refused, each with its own reason text.
        QTest::newRow("a bill's document, deleted")
            << QByteArray("PUT") << WarehouseEndpoints::deletePath
            << QJsonObject{{"comId", 101}, {"rsInoutwardId", 500}} << QStringLiteral("Không thể xoá chứng từ này");
    }
    void theRefusals()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QJsonObject, request);
        QFETCH(QString, reason);
        // A document a bill made (code "X1"): it cannot be changed here.
        server.collection(WarehouseEndpoints::documentCollection)
            ->insert(QJsonObject{{"id", 500}, {"comId", 101}, {"type", 2}, {"businessTypeCode", "X1"},
                {"no", "XK000500"}, {"date", "2024-05-07T09:00:00"}, {"detail", QJsonArray{line(341, 2, 1)}}});
        const QJsonObject answer = client->send(method, path, body(request)).json();
        QVERIFY(!answer.value("status").toBool());
        QCOMPARE(answer.value("reason").toString(), reason);
        QCOMPARE(stock(341), 10.0);
        // The one record is the document inserted above. A refused creation must not add a second,
        // and a refused deletion must not remove it.
        QCOMPARE(server.collection(WarehouseEndpoints::documentCollection)->records(101).size(), 1);
    }

    // The list follows type, keyword and page, while the two totals follow only the period and
    // cover both types. May has three receipts and one issue of 47000 each, hence 141000 and 47000
    // in most rows.
    void theListByTypeAndPeriod_data()
    {
        QTest::addColumn<QUrlQuery>("q");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<double>("inWard");
        QTest::addColumn<double>("outWard");
        // Receipts NK000001 (1 May 08:00), NK000002 (7 May 23:30), NK000004 (31 May 23:59),
        // issue XK000003 (7 May 12:00); newest first.
        QTest::newRow("May's receipts, to-date at its day's start")
            << query({{"type", "1"}, {"fromDate", "2024-05-01 00:00"}, {"toDate", "2024-05-31 00:00"}})
            << QStringList{"NK000004", "NK000002", "NK000001"} << 141000.0 << 47000.0;
        // With both dates at midnight of 7 May, the receipt from 23:30 must still be found. That
        // day has one receipt and one issue, so both totals are 47000.
        QTest::newRow("one day, both dates at 00:00")
            << query({{"type", "1"}, {"fromDate", "2024-05-07 00:00"}, {"toDate", "2024-05-07 00:00"}})
            << QStringList{"NK000002"} << 47000.0 << 47000.0;
        // Only the issue is listed, yet the total of the receipts is still given in full.
        QTest::newRow("the issues") << query(
            {{"type", "2"}, {"fromDate", "2024-05-01 00:00"}, {"toDate", "2024-05-31 00:00"}})
                                    << QStringList{"XK000003"} << 141000.0 << 47000.0;
        // The keyword matches the other party's name, "Công ty Cà phê Tây Nguyên", regardless of
        // accents and capitals.
        QTest::newRow("a keyword without accents")
            << query({{"type", "1"}, {"keyword", "tay nguyen"}}) << QStringList{"NK000004", "NK000002", "NK000001"}
            << 141000.0 << 47000.0;
        // A document number is matched without regard to case. One receipt is listed, but the
        // totals remain those of the whole period.
        QTest::newRow("a number") << query({{"type", "1"}, {"keyword", "nk000002"}}) << QStringList{"NK000002"}
                                  << 141000.0 << 47000.0;
        // Pages count from 0: page 1 of size 2 skips NK000004 and NK000002 and leaves the oldest
        // receipt.
        QTest::newRow("second page of two")
            << query({{"type", "1"}, {"page", "1"}, {"size", "2"}}) << QStringList{"NK000001"} << 141000.0 << 47000.0;
        // A page beyond the last is a successful answer with an empty list, and the totals are
        // still filled in.
        QTest::newRow("a page past the end")
            << query({{"type", "1"}, {"page", "5"}, {"size", "2"}}) << QStringList{} << 141000.0 << 47000.0;
    }
    void theListByTypeAndPeriod()
    {
        QFETCH(QUrlQuery, q);
        QFETCH(QStringList, expected);
        QFETCH(double, inWard);
        QFETCH(double, outWard);
        // The order of these calls fixes the numbers, because receipts and issues share one
        // sequence: 1 and 2 are receipts, 3 is the issue, 4 is a receipt again. Moving a call
        // would change the expected numbers.
        QVERIFY(create(document(1, {line(341, 1, 1)}, "2024-05-01 08:00:00")).value("status").toBool());
        QVERIFY(create(document(1, {line(341, 1, 1)}, "2024-05-07 23:30:00")).value("status").toBool());
        QVERIFY(create(document(2, {line(341, 1, 1)}, "2024-05-07 12:00:00")).value("status").toBool());
        QVERIFY(create(document(1, {line(341, 1, 1)}, "2024-05-31 23:59:00")).value("status").toBool());
        // Outside May: in no total of May.
        QVERIFY(create(document(1, {line(341, 1, 1)}, "2024-06-01 00:00:00")).value("status").toBool());
        // Rows that test a keyword or paging name no period and get the whole of May here, so
        // their totals can be compared with the same amounts.
        if (!q.hasQueryItem("fromDate")) {
            q.addQueryItem("fromDate", "2024-05-01 00:00");
            q.addQueryItem("toDate", "2024-05-31 00:00");
        }
        const QJsonObject answer = list(q);
        QVERIFY(answer.value("status").toBool());
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(numbers(data.value("inOutWardList").toArray()), expected);
        QCOMPARE(data.value("inWardAmount").toDouble(), inWard);
        QCOMPARE(data.value("outWardAmount").toDouble(), outWard);
        QCOMPARE(data.value("comId").toInteger(), 101);
    }

    void aBadQueryIsABadRequest()
    {
        // A date in another format and a page that is not a number end in HTTP status 400, unlike
        // the refusals, which are JSON answers with a reason.
        QCOMPARE(client->get(WarehouseEndpoints::listPath, query({{"fromDate", "7/5/2024"}})).status, 400);
        QCOMPARE(client->get(WarehouseEndpoints::listPath, query({{"page", "x"}})).status, 400);
    }

    void anotherStoresDocumentsStayItsOwn()
    {
        const qint64 id = create(document(1, {line(341, 1, 1)})).value("data").toObject().value("id").toInteger();
        // The same client goes on with a token for store 102. The document of store 101 must then
        // be refused by its id and missing from the list.
        client->setToken(server.login(QStringLiteral("minhkhoa"), 102));
        QVERIFY(!client->get(kById + QString::number(id)).json().value("status").toBool());
        QVERIFY(list(query({{"type", "1"}})).value("data").toObject().value("inOutWardList").toArray().isEmpty());
    }

    void trackingStartsFromTheOpeningCount()
    {
        // Confirms that unit 11 starts untracked, so the true value read at the end can only come
        // from the request in between.
        QVERIFY(
            !server.collection(ProductEndpoints::productCollection)->get(101, 11)->value("inventoryTracking").toBool());
        const QJsonObject answer
            = client
                  ->put(WarehouseEndpoints::trackingPath,
                      body({{"comId", 101}, {"productProductUnitId", 11}, {"inventoryTracking", true},
                          {"inventoryCount", 12}, {"purchasePrice", 9000}}))
                  .json();
        QVERIFY(answer.value("status").toBool());
        // Read through the selling catalogue, so the test shows that the opening count of 12 and
        // the purchase price of 9000 reach the seller's view and not just the stored record.
        const QJsonObject line11 = sellingLine(11);
        QVERIFY(line11.value("inventoryTracking").toBool());
        QCOMPARE(line11.value("inventoryCount").toDouble(), 12.0);
        QCOMPARE(line11.value("purchasePrice").toDouble(), 9000.0);
    }
};

// Runs with a QCoreApplication and no display. The .moc include that follows supplies the
// meta-object code for the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(TestBackendWarehouse)
#include "tst_backend_warehouse.moc"
