// The cash-book endpoints of the stand-in: entries typed in (numbers, by-id, update, delete),
// the list by period (its to-date covers its whole day), type, keyword and page with the totals of
// the whole query, the entries linked to paid bills and paid warehouse documents (kept in step,
// never changed by hand), the refusals, and the business types with their multipart writes.
#include "backendclient.h"
#include "billendpoints.h"
#include "businesstypeendpoints.h"
#include "receiptpaymentendpoints.h"
#include "standinbackend.h"
#include "warehouseendpoints.h"

#include <QHttpMultiPart>
#include <QJsonArray>
#include <QTest>

using namespace qorv::backend;

namespace {
// Query strings and forms spell this store out as "101", so a change of the value has to be made
// in those literals too.
constexpr qint64 kCafe = 101;
// The second store the same user can log in to. Tests switch to it to show that the answers follow
// the store of the token.
constexpr qint64 kFuel = 102;
/// The fields of a multipart form, in order.
using FormFields = QList<QPair<QString, QString>>;

QByteArray body(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Items go in as given and in order, and one with an empty value still adds its key. That lets a
// test send an empty `type` or `keyword` instead of leaving the key out.
QUrlQuery query(const QList<QPair<QString, QString>> &items)
{
    QUrlQuery q;
    for (const auto &[key, value] : items)
        q.addQueryItem(key, value);
    return q;
}

/// An entry as the form sends it for a create (every key, nulls included).
QJsonObject entry(
    int type, double amount, const QString &date, const QString &note = {}, QJsonValue businessType = QJsonValue::Null)
{
    // The store is fixed to the café. A test that needs an `id` or a link inserts it into the
    // returned object afterwards. A note left at its default travels as an empty string, not as
    // null, because QJsonValue turns a null QString into an empty string.
    return QJsonObject{{"comId", kCafe}, {"billId", QJsonValue::Null}, {"type", type}, {"businessType", businessType},
        {"businessTypeName", QJsonValue::Null}, {"typeDesc", QJsonValue::Null}, {"date", date},
        {"customerName", QJsonValue::Null}, {"customerId", QJsonValue::Null}, {"amount", amount}, {"note", note},
        {"rsInOutWardId", QJsonValue::Null}, {"no", QJsonValue::Null}};
}

// Tests tell entries apart by their notes. The answer's order is kept, so comparing this list with
// an expected one checks which entries came back and how they were sorted.
QStringList notes(const QJsonArray &entries)
{
    QStringList out;
    for (const QJsonValue &v : entries)
        out << v.toObject().value("note").toString();
    return out;
}

// QJsonObject returns its keys sorted, so an expected list must be sorted before it is compared
// with this one.
QStringList keysOf(const QJsonObject &o)
{
    return o.keys();
}
} // namespace

// One server and one client serve all the tests, and init() brings them back to a known state
// before each test and each data row. The helpers below wrap the requests and return parsed
// answers without asserting, so a test can examine a refusal as easily as a success.
class TestBackendReceiptPayments : public QObject
{
    Q_OBJECT

    StandInBackend server;
    // Built in initTestCase(), since it takes the base URL of the started server. Being declared
    // after `server`, it is destroyed before it.
    std::unique_ptr<BackendClient> client;

    // Returns the whole answer, refusals included, so that refusals() can read the reason. Tests
    // that only need the new entry use createId().
    QJsonObject create(const QJsonObject &e)
    {
        return client->post(ReceiptPaymentEndpoints::createPath, body(e)).json();
    }
    // For creates that should succeed. A refused one is only logged here. If its answer carries no
    // id the result is 0, and the failure then shows in the caller's own checks.
    qint64 createId(const QJsonObject &e)
    {
        const QJsonObject answer = create(e);
        if (!answer.value("status").toBool())
            qWarning() << answer;
        return answer.value("data").toObject().value("id").toInteger();
    }
    // `items` may be empty: the request then names neither store nor period, and the tests expect
    // the book of the store the token was issued for. An HTTP error is logged with its body but
    // does not stop the test.
    QJsonObject list(const QList<QPair<QString, QString>> &items)
    {
        const Answer a = client->get(ReceiptPaymentEndpoints::listPath, query(items));
        if (a.status != 200)
            qWarning() << a.status << a.body;
        return a.json();
    }
    // An answer without `data` gives an empty object, in which a missing number reads as 0 and a
    // missing list as empty.
    QJsonObject listData(const QList<QPair<QString, QString>> &items) { return list(items).value("data").toObject(); }
    // The query names store 101 whatever token the client holds. eachStoreHasItsOwnBook() relies
    // on this: it asks for the café's entry with the fuel store's token and expects a refusal.
    // `type` defaults to 0, a receipt, so payments pass 1.
    QJsonObject byId(qint64 id, int type = 0)
    {
        return client
            ->get(ReceiptPaymentEndpoints::byIdPath,
                query({{"comId", "101"}, {"type", QString::number(type)}, {"id", QString::number(id)}}))
            .json();
    }
    // Deletion is a PUT with the id in the body. As in byId(), the body names the café whatever
    // the token, and `type` has to be given for a payment.
    QJsonObject remove(qint64 id, int type = 0)
    {
        return client
            ->put(ReceiptPaymentEndpoints::deletePath,
                body(QJsonObject{{"comId", kCafe}, {"id", id}, {"type", type}, {"no", QJsonValue::Null}}))
            .json();
    }
    /// A bill of the café in `status` with its total, on `billDate`; returns its id.
    qint64 bill(int status, double total, const QString &billDate, double debt = 0)
    {
        // Starts from a complete blank bill and overwrites only what the cash book tests depend
        // on; insert() replaces the value of a key that already exists.
        QJsonObject fields = BillEndpoints::blankBill();
        fields.insert(QStringLiteral("products"), QJsonArray{BillEndpoints::blankLine(11, 1, total)});
        fields.insert(QStringLiteral("totalAmount"), total);
        fields.insert(QStringLiteral("status"), status);
        fields.insert(QStringLiteral("billDate"), billDate);
        // The amount paid is the total less the debt: a bill of 100000 with 30000 owed carries a
        // payment of 70000, and that is the figure aPaidBillIsALinkedReceipt() expects in the cash
        // book.
        fields.insert(QStringLiteral("payment"),
            QJsonObject{{"paymentMethod", "Tiền mặt"}, {"amount", total - debt}, {"debt", debt}, {"refund", 0}});
        // The bill is put straight into the server's store, without an HTTP request, so these
        // tests do not depend on the steps of a sale.
        return BillEndpoints::seed(server.store(), kCafe, 1, fields).value("id").toInteger();
    }
    /// Sends `fields` as a multipart form, as the application's business-type writes do.
    Answer sendForm(const QByteArray &method, const QString &path, const QList<QPair<QString, QString>> &fields,
        qint64 company = kCafe)
    {
        auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const auto &[name, value] : fields) {
            QHttpPart part;
            // The field's name travels in the part's own Content-Disposition header. The
            // Content-Type of the whole request, with its boundary, is filled in by
            // QNetworkAccessManager.
            part.setHeader(
                QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
            part.setBody(value.toUtf8());
            multi->append(part);
        }
        QNetworkRequest request(QUrl(server.baseUrl() + path));
        // This request goes through the network manager directly and not through the client's get,
        // post or put, so it sets the bearer token itself. It logs in anew for `company`, which
        // means a token set on the client has no effect on forms.
        request.setRawHeader("Authorization", "Bearer " + server.login(QStringLiteral("minhkhoa"), company).toUtf8());
        // sendCustomRequest() takes the verb as a parameter, so one helper serves both the POST of
        // a create and the PUT of an update.
        QNetworkReply *reply = client->nam().sendCustomRequest(request, method, multi);
        // The parts are read while the request is being sent, so they must outlive this call. As a
        // child of the reply, the multipart object lives as long as the reply does and is deleted
        // with it.
        multi->setParent(reply);
        return BackendClient::wait(reply);
    }
    // Keeps the order of the answer, so the comparisons also check how the types are sorted. It
    // uses the client's current token, unlike sendForm().
    QStringList typeNames(const QList<QPair<QString, QString>> &items)
    {
        QStringList out;
        const QJsonArray data
            = client->get(BusinessTypeEndpoints::listPath, query(items)).json().value("data").toArray();
        for (const QJsonValue &v : data)
            out << v.toObject().value("businessTypeName").toString();
        return out;
    }

private Q_SLOTS:
    // Runs once, before the first test. The server has to be started before its base URL is handed
    // to the client, and a failure here keeps the tests from running at all.
    void initTestCase()
    {
        QVERIFY(server.start());
        client = std::make_unique<BackendClient>(server.baseUrl());
    }
    // Qt Test calls this before each test function and before each row of a data-driven one. The
    // tests can therefore count on a fresh book and need not clean up the entries, bills and
    // business types they add.
    void init()
    {
        QVERIFY(server.reset());
        // The server's clock stands still in the month most test entries are dated in, so whatever
        // it takes from this source is the same on every run.
        server.setTimeSource([] { return QDateTime(QDate(2024, 5, 20), QTime(15, 0)); });
        // Some tests leave the client with the fuel store's token. Logging in again here gives the
        // next one the café's.
        client->setToken(server.login(QStringLiteral("minhkhoa"), kCafe));
    }

    void anEntryIsNumberedAndReadBackWithEveryKey()
    {
        const QJsonObject answer = create(entry(1, 90000, "2024-05-04 09:15:00", "Điện tháng 4", 3));
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(answer.value("reason").toString(), QStringLiteral("Tạo khoản chi thành công"));
        const qint64 id = answer.value("data").toObject().value("id").toInteger();
        const QJsonObject e = byId(id, 1).value("data").toObject();
        // The number is the prefix followed by the id, padded with zeros to six digits: a payment
        // with id 42 is expected to be PC000042. The id is only known after the create, so the
        // expected text is built from it.
        QCOMPARE(e.value("no").toString(), QStringLiteral("PC%1").arg(id, 6, 10, QLatin1Char('0')));
        QCOMPARE(e.value("type").toInteger(), 1);
        QCOMPARE(e.value("typeDesc").toString(), QStringLiteral("Phiếu chi"));
        QCOMPARE(e.value("date").toString(), QStringLiteral("2024-05-04 09:15:00"));
        QCOMPARE(e.value("amount").toDouble(), 90000.0);
        QCOMPARE(e.value("businessType").toInteger(), 3);
        // The entry was sent with a null name, so this one was filled in by the server from
        // business type 3. The same goes for `typeDesc` above.
        QCOMPARE(e.value("businessTypeName").toString(), QStringLiteral("Tiền điện"));
        QCOMPARE(e.value("note").toString(), QStringLiteral("Điện tháng 4"));
        QVERIFY(e.value("billId").isNull());
        QVERIFY(e.value("rsInOutWardId").isNull());
        // The full set of keys is compared, so an extra key fails the test just as a missing one
        // does.
        QStringList keys{"id", "comId", "billId", "type", "businessType", "businessTypeName", "typeDesc", "date",
            "customerName", "customerId", "amount", "note", "rsInOutWardId", "no"};
        keys.sort();
        QCOMPARE(keysOf(e), keys);
        // A receipt is numbered as one.
        const qint64 receipt = createId(entry(0, 150000, "2024-05-04 10:00:00"));
        QVERIFY(byId(receipt).value("data").toObject().value("no").toString().startsWith(QStringLiteral("PT")));
        // Without a business type both its keys stay null.
        QVERIFY(byId(receipt).value("data").toObject().value("businessType").isNull());
        QVERIFY(byId(receipt).value("data").toObject().value("businessTypeName").isNull());
        // The picker's "none chosen" (0) is no business type either.
        const qint64 none = createId(entry(0, 1000, "2024-05-04 10:00:00", {}, 0));
        QVERIFY(byId(none).value("data").toObject().value("businessType").isNull());
    }

    void theTotalsCoverTheWholeQueryNotThePage()
    {
        // Two receipts of May add up to 1500000 + 300000 = 1800000 and its one payment is 2000000.
        // The April payment of 50000 lies a minute before the period and would show up in the
        // payment total if the lower bound were not kept.
        createId(entry(0, 1500000, "2024-05-02 08:00:00", "Thu 1"));
        createId(entry(1, 2000000, "2024-05-03 08:00:00", "Chi 1"));
        createId(entry(0, 300000, "2024-05-05 08:00:00", "Thu 2"));
        createId(entry(1, 50000, "2024-04-30 23:59:00", "Tháng trước"));
        // The empty `type` and `keyword` stand for no filter. The page and size are added for each
        // request, so all three ask for the same query and must report the same totals.
        const QList<QPair<QString, QString>> may{{"comId", "101"}, {"fromDate", "2024-05-01 00:00"},
            {"toDate", "2024-05-31 00:00"}, {"type", ""}, {"keyword", ""}};
        QJsonObject data = listData(may + QList<QPair<QString, QString>>{{"page", "0"}, {"size", "2"}});
        QCOMPARE(data.value("receiptAmount").toDouble(), 1800000.0);
        QCOMPARE(data.value("paymentAmount").toDouble(), 2000000.0);
        QCOMPARE(data.value("fromDate").toString(), QStringLiteral("2024-05-01 00:00"));
        QCOMPARE(data.value("comId").toInteger(), kCafe);
        // Newest first, two a page.
        QCOMPARE(notes(data.value("receiptPaymentList").toArray()), (QStringList{"Thu 2", "Chi 1"}));
        data = listData(may + QList<QPair<QString, QString>>{{"page", "1"}, {"size", "2"}});
        // Pages count from 0, so page 1 of size 2 holds the third and oldest entry of May. The
        // list is in parentheses because the preprocessor would otherwise split the macro's
        // arguments at commas inside braces.
        QCOMPARE(notes(data.value("receiptPaymentList").toArray()), (QStringList{"Thu 1"}));
        QCOMPARE(data.value("receiptAmount").toDouble(), 1800000.0);
        // A page past the end is empty, its totals still the query's.
        data = listData(may + QList<QPair<QString, QString>>{{"page", "5"}, {"size", "2"}});
        QVERIFY(data.value("receiptPaymentList").toArray().isEmpty());
        QCOMPARE(data.value("paymentAmount").toDouble(), 2000000.0);
    }

    // The first three rows give the same day with different times, or with none, and expect the
    // same entries: the time in `toDate` does not cut the day short.
    void theToDateCoversItsWholeDay_data()
    {
        QTest::addColumn<QString>("toDate");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("the last day at 00:00") << "2024-05-31 00:00" << QStringList{"Cuối tháng", "Đầu tháng"};
        QTest::newRow("the last day at 23:59") << "2024-05-31 23:59" << QStringList{"Cuối tháng", "Đầu tháng"};
        QTest::newRow("a bare day") << "2024-05-31" << QStringList{"Cuối tháng", "Đầu tháng"};
        // The 30th is covered to its end, which still leaves out the entry made at 18:30 on the
        // 31st.
        QTest::newRow("the day before") << "2024-05-30 00:00" << QStringList{"Đầu tháng"};
    }
    void theToDateCoversItsWholeDay()
    {
        QFETCH(QString, toDate);
        QFETCH(QStringList, expected);
        // The entries sit on both edges of the period. Midnight of 1 May is inside and the second
        // before it is outside; 18:30 on 31 May is inside and midnight of 1 June is outside. The
        // list is newest first, so the later note leads in the expected rows.
        createId(entry(0, 1000, "2024-05-01 00:00:00", "Đầu tháng"));
        createId(entry(0, 1000, "2024-05-31 18:30:00", "Cuối tháng"));
        createId(entry(0, 1000, "2024-06-01 00:00:00", "Tháng sau"));
        createId(entry(0, 1000, "2024-04-30 23:59:59", "Tháng trước"));
        const QJsonObject data = listData({{"fromDate", "2024-05-01 00:00"}, {"toDate", toDate}, {"size", "40"}});
        QCOMPARE(notes(data.value("receiptPaymentList").toArray()), expected);
    }

    // Each row gives the notes expected, newest first, and the two totals, which follow the
    // filters as well. Without a filter the receipts are 120000 + 50000 = 170000 and the payments
    // 250000.
    void theTypeAndTheKeywordNarrowTheQuery_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<double>("receipts");
        QTest::addColumn<double>("payments");
        QTest::newRow("every type") << ""
                                    << "" << QStringList{"Lãi tháng 5", "Hoá đơn điện", "Bán phế liệu"} << 170000.0
                                    << 250000.0;
        QTest::newRow("receipts") << "0"
                                  << "" << QStringList{"Lãi tháng 5", "Bán phế liệu"} << 170000.0 << 0.0;
        QTest::newRow("payments") << "1"
                                  << "" << QStringList{"Hoá đơn điện"} << 0.0 << 250000.0;
        QTest::newRow("the note without accents") << ""
                                                  << "hoa don" << QStringList{"Hoá đơn điện"} << 0.0 << 250000.0;
        // These words are in no note. They match the name of business type 1, "Lãi tiền gửi", and
        // the spaces around the keyword must not prevent that.
        QTest::newRow("the business type's name") << ""
                                                  << " lãi tiền " << QStringList{"Lãi tháng 5"} << 50000.0 << 0.0;
        // The amount was sent as 120000, yet the keyword finds it with a thousands separator.
        QTest::newRow("the amount in digits") << ""
                                              << "120,000" << QStringList{"Bán phế liệu"} << 120000.0 << 0.0;
        // Matches by the prefix of the number, which only the payment has.
        QTest::newRow("the number") << ""
                                    << "PC" << QStringList{"Hoá đơn điện"} << 0.0 << 250000.0;
        QTest::newRow("nothing matches") << ""
                                         << "xăng" << QStringList{} << 0.0 << 0.0;
        // The keyword fits the payment alone, so combined with the receipts filter it finds
        // nothing: an entry must pass both filters.
        QTest::newRow("a receipts search") << "0"
                                           << "điện" << QStringList{} << 0.0 << 0.0;
    }
    void theTypeAndTheKeywordNarrowTheQuery()
    {
        QFETCH(QString, type);
        QFETCH(QString, keyword);
        QFETCH(QStringList, expected);
        QFETCH(double, receipts);
        QFETCH(double, payments);
        createId(entry(0, 120000, "2024-05-02 08:00:00", "Bán phế liệu"));
        createId(entry(1, 250000, "2024-05-03 08:00:00", "Hoá đơn điện", 3));
        createId(entry(0, 50000, "2024-05-04 08:00:00", "Lãi tháng 5", 1));
        const QJsonObject data = listData({{"fromDate", "2024-05-01 00:00"}, {"toDate", "2024-05-31 00:00"},
            {"type", type}, {"keyword", keyword}, {"page", "0"}, {"size", "40"}});
        QCOMPARE(notes(data.value("receiptPaymentList").toArray()), expected);
        QCOMPARE(data.value("receiptAmount").toDouble(), receipts);
        QCOMPARE(data.value("paymentAmount").toDouble(), payments);
    }

    void aListEntryHasTheListsKeys()
    {
        createId(entry(1, 250000, "2024-05-03 08:00:00", "Hoá đơn điện", 3));
        const QJsonObject e = listData({}).value("receiptPaymentList").toArray().first().toObject();
        // The list does not use the same keys as the by-id answer: it calls the type's id
        // `businessTypeId` where by-id says `businessType`, and it has no `comId`. Code that reads
        // one shape cannot be pointed at the other unchanged.
        QStringList keys{"id", "type", "typeDesc", "date", "no", "amount", "customerName", "customerId", "note",
            "businessTypeId", "billId", "rsInOutWardId", "businessTypeName"};
        keys.sort();
        QCOMPARE(keysOf(e), keys);
        QCOMPARE(e.value("businessTypeId").toInteger(), 3);
    }

    void aPaidBillIsALinkedReceipt()
    {
        // GIVEN a paid bill, a bill still open and a paid bill on debt
        const qint64 paid = bill(1, 85000, "2024-05-06 12:30:00");
        bill(0, 40000, "2024-05-06 12:40:00");
        const qint64 onDebt = bill(1, 100000, "2024-05-06 13:00:00", 30000);
        // WHEN the cash book is listed
        QJsonObject data = listData({{"fromDate", "2024-05-01 00:00"}, {"toDate", "2024-05-31 00:00"}});
        // THEN the paid money is there, linked to its bills
        QCOMPARE(data.value("receiptAmount").toDouble(), 85000.0 + 70000.0);
        // Two entries for three bills, because the open one has brought in no money. The bill on
        // debt comes first, being the later of the two, and shows 70000, not its total of 100000.
        const QJsonArray list = data.value("receiptPaymentList").toArray();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).toObject().value("billId").toInteger(), onDebt);
        QCOMPARE(list.at(0).toObject().value("amount").toDouble(), 70000.0);
        QCOMPARE(list.at(1).toObject().value("billId").toInteger(), paid);
        QCOMPARE(list.at(1).toObject().value("type").toInteger(), 0);
        QCOMPARE(list.at(1).toObject().value("date").toString(), QStringLiteral("2024-05-06 12:30:00"));
        QVERIFY(list.at(1).toObject().value("note").toString().startsWith(QStringLiteral("Thu tiền đơn hàng HD")));
        // Kept for after the cancellation, when the same id must no longer be found. The lookup
        // just below shows that it did resolve while the bill was paid.
        const qint64 entryId = list.at(1).toObject().value("id").toInteger();
        QCOMPARE(byId(entryId).value("data").toObject().value("billId").toInteger(), paid);

        // WHEN the paid bill is cancelled THEN its receipt goes with it, and the balance moves
        const Answer cancel = client->put(QStringLiteral("/api/client/page/bill/complete/cancel-by-id"),
            body(QJsonObject{{"billId", paid}, {"comId", 0}, {"paymentMethod", "Tiền mặt"}}));
        // Prints the server's answer if the cancellation is refused, since the checks that follow
        // make sense only after it has gone through.
        QVERIFY2(cancel.json().value("status").toBool(), cancel.body.constData());
        data = listData({{"fromDate", "2024-05-01 00:00"}, {"toDate", "2024-05-31 00:00"}});
        QCOMPARE(data.value("receiptAmount").toDouble(), 70000.0);
        QCOMPARE(data.value("receiptPaymentList").toArray().size(), 1);
        QCOMPARE(byId(entryId).value("status").toBool(), false);
    }

    void aPaidWarehouseDocumentIsALinkedEntry()
    {
        // Two units at 18000 make the 36000 that the line, the document and the cash book entry
        // must all show.
        const QJsonObject line{{"productProductUnitId", 341}, {"quantity", 2}, {"unitPrice", 18000}, {"amount", 36000},
            {"totalAmount", 36000}};
        const QJsonObject doc{{"comId", kCafe}, {"type", 1}, {"date", "2024-05-07 10:30:00"},
            {"customerName", "Công ty Cà phê Tây Nguyên"}, {"totalAmount", 36000}, {"paymentMethod", "Tiền mặt"},
            {"detail", QJsonArray{line}}};
        const QJsonObject made = client->post(WarehouseEndpoints::createPath, body(doc)).json();
        QVERIFY(made.value("status").toBool());
        const qint64 docId = made.value("data").toObject().value("id").toInteger();
        // The same document without a payment method is accepted too but makes no entry. If it
        // did, the payment total below would be 72000 and the list would hold two entries.
        QJsonObject unpaid = doc;
        unpaid.insert("paymentMethod", "");
        QVERIFY(client->post(WarehouseEndpoints::createPath, body(unpaid)).json().value("status").toBool());

        const QJsonObject data = listData({{"fromDate", "2024-05-01 00:00"}, {"toDate", "2024-05-31 00:00"}});
        QCOMPARE(data.value("paymentAmount").toDouble(), 36000.0);
        const QJsonArray list = data.value("receiptPaymentList").toArray();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).toObject().value("rsInOutWardId").toInteger(), docId);
        QCOMPARE(list.at(0).toObject().value("type").toInteger(), 1);
        QCOMPARE(list.at(0).toObject().value("customerName").toString(), QStringLiteral("Công ty Cà phê Tây Nguyên"));
        QCOMPARE(list.at(0).toObject().value("date").toString(), QStringLiteral("2024-05-07 10:30:00"));
    }

    void aLinkedEntryIsNeverChangedByHand()
    {
        const qint64 paid = bill(1, 85000, "2024-05-06 12:30:00");
        // The book holds only the receipt of the bill just made, so the first entry is the linked
        // one.
        const QJsonObject linked = listData({}).value("receiptPaymentList").toArray().first().toObject();
        const qint64 id = linked.value("id").toInteger();
        QJsonObject change = entry(0, 1, "2024-05-06 12:30:00", "Sửa tay");
        change.insert("id", id);
        change.insert("billId", paid);
        const QJsonObject update = client->put(ReceiptPaymentEndpoints::updatePath, body(change)).json();
        QCOMPARE(update.value("status").toBool(), false);
        QCOMPARE(update.value("reason").toString(), QStringLiteral("Không thể sửa khoản thu/chi của đơn hàng"));
        const QJsonObject removed = remove(id);
        QCOMPARE(removed.value("status").toBool(), false);
        QCOMPARE(removed.value("reason").toString(), QStringLiteral("Không thể xoá khoản thu/chi của đơn hàng"));
        // Nothing changed.
        const QJsonObject after = byId(id).value("data").toObject();
        QCOMPARE(after.value("amount").toDouble(), 85000.0);
        QVERIFY(after.value("note").toString() != QStringLiteral("Sửa tay"));
        // A create cannot make a linked entry either: the links are the back-end's.
        QJsonObject sneaky = entry(0, 5000, "2024-05-06 12:30:00");
        sneaky.insert("billId", paid);
        const qint64 made = createId(sneaky);
        QVERIFY(byId(made).value("data").toObject().value("billId").isNull());
        // The removal succeeds, while that of the linked entry was refused above. This confirms
        // that the new entry is an ordinary one.
        QVERIFY(remove(made).value("status").toBool());
    }

    void anUpdateKeepsTheNumberAndTheType()
    {
        const qint64 id = createId(entry(0, 150000, "2024-05-04 09:15:00", "Thu lãi"));
        const QString no = byId(id).value("data").toObject().value("no").toString();
        // The body claims to be a payment while the stored entry is a receipt. The stored type
        // wins: the answer speaks of a receipt, and business type 1, which belongs to receipts, is
        // accepted.
        QJsonObject change = entry(1, 175000, "2024-05-05 10:00:00", "Thu lãi quý", 1);
        // An update must also work when the `billId` key is missing altogether, not just when it
        // is null.
        change.remove("billId");
        change.insert("id", id);
        const QJsonObject answer = client->put(ReceiptPaymentEndpoints::updatePath, body(change)).json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(answer.value("reason").toString(), QStringLiteral("Cập nhật khoản thu thành công"));
        const QJsonObject after = byId(id).value("data").toObject();
        QCOMPARE(after.value("no").toString(), no);
        QCOMPARE(after.value("type").toInteger(), 0);
        QCOMPARE(after.value("amount").toDouble(), 175000.0);
        QCOMPARE(after.value("date").toString(), QStringLiteral("2024-05-05 10:00:00"));
        QCOMPARE(after.value("businessTypeName").toString(), QStringLiteral("Lãi tiền gửi"));
    }

    void aDeleteTakesTheEntryOnce()
    {
        const qint64 id = createId(entry(1, 20000, "2024-05-04 09:15:00", "Gửi xe"));
        const QJsonObject first = remove(id, 1);
        QVERIFY(first.value("status").toBool());
        QCOMPARE(first.value("reason").toString(), QStringLiteral("Xoá khoản chi thành công"));
        // Repeating the delete is refused as not found, so a caller can tell that the entry was
        // already gone.
        const QJsonObject second = remove(id, 1);
        QCOMPARE(second.value("status").toBool(), false);
        QCOMPARE(second.value("reason").toString(), QStringLiteral("Không tìm thấy khoản thu/chi"));
        QVERIFY(listData({}).value("receiptPaymentList").toArray().isEmpty());
    }

    // The last two rows give the same reason for different causes: type 3 exists in the café but
    // is for payments, and type 8 belongs to another store.
    void refusals_data()
    {
        QTest::addColumn<QJsonObject>("sent");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no amount") << entry(0, 0, "2024-05-04 09:15:00") << "Số tiền phải lớn hơn 0";
        QTest::newRow("a negative amount") << entry(1, -5, "2024-05-04 09:15:00") << "Số tiền phải lớn hơn 0";
        QTest::newRow("an unknown type") << entry(5, 1000, "2024-05-04 09:15:00") << "Loại khoản thu/chi không hợp lệ";
        QTest::newRow("not a date") << entry(0, 1000, "hôm qua") << "Ngày tạo không hợp lệ";
        QTest::newRow("a payment type on a receipt")
            << entry(0, 1000, "2024-05-04 09:15:00", {}, 3) << "Không tìm thấy phân loại";
        QTest::newRow("another store's type")
            << entry(1, 1000, "2024-05-04 09:15:00", {}, 8) << "Không tìm thấy phân loại";
    }
    void refusals()
    {
        QFETCH(QJsonObject, sent);
        QFETCH(QString, reason);
        const QJsonObject answer = create(sent);
        QCOMPARE(answer.value("status").toBool(), false);
        QCOMPARE(answer.value("reason").toString(), reason);
        // The reason is sent twice, at the top level and in the first item of `message`, and the
        // two must agree.
        QCOMPARE(answer.value("message").toArray().first().toObject().value("message").toString(), reason);
        // The book starts empty for each row, so a record found here would be one that the refused
        // create had left behind.
        QVERIFY(server.collection(ReceiptPaymentEndpoints::collectionName)->records().isEmpty());
    }

    // A value that cannot be read as what its field holds gives HTTP 400, with no reason expected
    // in the answer. Unreadable dates differ by endpoint: `fromDate` in a list gives 400, while
    // the `date` of a create is refused with a reason, as refusals() shows.
    void aBodyOfTheWrongKindIsABadRequest()
    {
        QJsonObject sent = entry(0, 1000, "2024-05-04 09:15:00");
        sent.insert("amount", "nhiều");
        QCOMPARE(client->post(ReceiptPaymentEndpoints::createPath, body(sent)).status, 400);
        QCOMPARE(client->get(ReceiptPaymentEndpoints::listPath, query({{"page", "một"}})).status, 400);
        QCOMPARE(client->get(ReceiptPaymentEndpoints::listPath, query({{"fromDate", "đầu tháng"}})).status, 400);
    }

    void eachStoreHasItsOwnBook()
    {
        const qint64 id = createId(entry(0, 1000, "2024-05-04 09:15:00", "Của quán"));
        client->setToken(server.login(QStringLiteral("minhkhoa"), kFuel));
        QVERIFY(listData({}).value("receiptPaymentList").toArray().isEmpty());
        QCOMPARE(byId(id).value("status").toBool(), false);
        QCOMPARE(remove(id).value("status").toBool(), false);
        client->setToken(server.login(QStringLiteral("minhkhoa"), kCafe));
        // Back in the café the entry is still listed, so the delete sent with the fuel store's
        // token was refused without touching it.
        QCOMPARE(notes(listData({}).value("receiptPaymentList").toArray()), (QStringList{"Của quán"}));
    }

    void aTokenIsNeeded()
    {
        // A separate client that is never given a token, as the shared one has been logged in by
        // init().
        BackendClient anonymous(server.baseUrl());
        QCOMPARE(anonymous.get(ReceiptPaymentEndpoints::listPath).status, 401);
        QCOMPARE(anonymous.get(BusinessTypeEndpoints::listPath).status, 401);
    }

    void theOtherReceiptsAndPaymentsLeaveTheSalesOut()
    {
        // The paid bill falls within the period but must not be counted: with it the receipts
        // would be 135000 and not 50000. The payment made at 10:00 on 7 May lies after the end of
        // the period and is left out as well.
        bill(1, 85000, "2024-05-06 12:30:00");
        createId(entry(0, 50000, "2024-05-06 09:00:00", "Thu khác"));
        createId(entry(1, 20000, "2024-05-06 10:00:00", "Chi khác"));
        createId(entry(1, 99000, "2024-05-07 10:00:00", "Hôm sau"));
        // Called directly on the store, since this sum is a function of the endpoints' code and
        // not an answer to a request.
        const auto [receipts, payments] = ReceiptPaymentEndpoints::otherAmounts(server.store(), kCafe,
            QDateTime(QDate(2024, 5, 6), QTime(0, 0)), QDateTime(QDate(2024, 5, 7), QTime(0, 0)));
        QCOMPARE(receipts, 50000.0);
        QCOMPARE(payments, 20000.0);
    }

    void theBusinessTypesOfAKind_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("receipts") << "0"
                                  << "" << QStringList{"Lãi tiền gửi", "Thu khác"};
        QTest::newRow("payments") << "1"
                                  << "" << QStringList{"Tiền điện", "Tiền nước", "Thuê mặt bằng", "Lương nhân viên"};
        // "tien" finds the two names that contain "Tiền", so accents are ignored here as in the
        // cash book's search.
        QTest::newRow("searched without accents") << "1"
                                                  << "tien" << QStringList{"Tiền điện", "Tiền nước"};
        QTest::newRow("a search of the other kind") << "0"
                                                    << "điện" << QStringList{};
    }
    void theBusinessTypesOfAKind()
    {
        QFETCH(QString, type);
        QFETCH(QString, keyword);
        QFETCH(QStringList, expected);
        QCOMPARE(typeNames({{"comId", "101"}, {"type", type}, {"keyword", keyword}}), expected);
    }

    void aBusinessTypeListIsAPageEnvelope()
    {
        const QJsonObject answer
            = client->get(BusinessTypeEndpoints::listPath, query({{"comId", "101"}, {"type", "1"}})).json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(answer.value("count").toInteger(), 4);
        const QJsonObject first = answer.value("data").toArray().first().toObject();
        QCOMPARE(first.value("id").toInteger(), 3);
        QCOMPARE(first.value("comId").toInteger(), kCafe);
        QCOMPARE(first.value("businessTypeCode").toString(), QStringLiteral("TD"));
        // A business type gives its kind as a string, while an entry gives its `type` as a number.
        QCOMPARE(first.value("type").toString(), QStringLiteral("1"));
        // The fuel store has its own.
        client->setToken(server.login(QStringLiteral("minhkhoa"), kFuel));
        // The query names no store, so the result follows the new token. "Tiền điện" is in both
        // lists, so the same name may exist in two stores.
        QCOMPARE(typeNames({{"type", "1"}}), (QStringList{"Tiền điện", "Phí vận chuyển xăng dầu"}));
    }

    void aBusinessTypeIsAddedAndRenamedThroughForms()
    {
        // The name is sent with spaces around it and must be stored without them. The new type
        // then appears at the end of its kind's list.
        Answer a = sendForm("POST", BusinessTypeEndpoints::createPath,
            {{"comId", "101"}, {"type", "0"}, {"name", "  Thu lãi cho vay "}});
        QCOMPARE(a.status, 200);
        QCOMPARE(a.json().value("status").toBool(), true);
        QCOMPARE(a.json().value("message").toArray().first().toObject().value("message").toString(),
            QStringLiteral("Tạo phân loại thành công"));
        const QJsonObject made = a.json().value("data").toObject();
        QCOMPARE(made.value("businessTypeName").toString(), QStringLiteral("Thu lãi cho vay"));
        QCOMPARE(typeNames({{"type", "0"}}), (QStringList{"Lãi tiền gửi", "Thu khác", "Thu lãi cho vay"}));

        // An entry of that type shows the type's new name once renamed.
        const qint64 id = made.value("id").toInteger();
        // The entry is made before the rename. That it shows the new name afterwards means the
        // name is looked up through the type and not frozen when the entry is created.
        createId(entry(0, 40000, "2024-05-04 09:15:00", "Cho vay", id));
        a = sendForm("PUT", BusinessTypeEndpoints::updatePath,
            {{"comId", "101"}, {"id", QString::number(id)}, {"name", "Lãi cho vay"}, {"type", "0"}});
        QVERIFY(a.json().value("status").toBool());
        QCOMPARE(a.json().value("message").toArray().first().toObject().value("message").toString(),
            QStringLiteral("Cập nhật phân loại thành công"));
        QCOMPARE(listData({}).value("receiptPaymentList").toArray().first().toObject().value("businessTypeName"),
            QJsonValue(QStringLiteral("Lãi cho vay")));
    }

    void businessTypeRefusals_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<FormFields>("fields");
        QTest::addColumn<QString>("message");
        const QString create = BusinessTypeEndpoints::createPath;
        const QString update = BusinessTypeEndpoints::updatePath;
        QTest::newRow("a blank name") << QByteArray("POST") << create
                                      << FormFields{{"comId", "101"}, {"type", "1"}, {"name", "  "}}
                                      << "Tên phân loại không được để trống";
        // "tien dien" counts as the existing "Tiền điện": names are compared without regard to
        // accents and case.
        QTest::newRow("a name the kind has")
            << QByteArray("POST") << create << FormFields{{"comId", "101"}, {"type", "1"}, {"name", "tien dien"}}
            << "Tên phân loại đã tồn tại";
        QTest::newRow("an unknown kind") << QByteArray("POST") << create
                                         << FormFields{{"comId", "101"}, {"type", "7"}, {"name", "Khác"}}
                                         << "Loại phân loại không hợp lệ";
        QTest::newRow("an unknown type") << QByteArray("PUT") << update
                                         << FormFields{{"comId", "101"}, {"id", "999"}, {"name", "Khác"}, {"type", "1"}}
                                         << "Không tìm thấy phân loại";
        QTest::newRow("another store's type")
            << QByteArray("PUT") << update << FormFields{{"comId", "101"}, {"id", "8"}, {"name", "Khác"}, {"type", "1"}}
            << "Không tìm thấy phân loại";
        // Type 3 would take the name of another payment type, so the check for duplicates applies
        // to updates as well as to creates.
        QTest::newRow("a rename onto a sibling")
            << QByteArray("PUT") << update
            << FormFields{{"comId", "101"}, {"id", "3"}, {"name", "Tiền nước"}, {"type", "1"}}
            << "Tên phân loại đã tồn tại";
        QTest::newRow("a rename to blank")
            << QByteArray("PUT") << update << FormFields{{"comId", "101"}, {"id", "3"}, {"name", ""}, {"type", "1"}}
            << "Tên phân loại không được để trống";
    }
    void businessTypeRefusals()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        // The alias is needed here: written out, the type has a comma between its template
        // arguments, and the preprocessor would split the macro's arguments there.
        QFETCH(FormFields, fields);
        QFETCH(QString, message);
        // The collection already holds the stores' business types, so a test for emptiness would
        // not do. Comparing all records before and after shows that a refused write neither added
        // nor altered one.
        const QList<QJsonObject> before = server.collection(BusinessTypeEndpoints::collectionName)->records();
        const Answer a = sendForm(method, path, fields);
        QCOMPARE(a.json().value("status").toBool(), false);
        QCOMPARE(a.json().value("message").toArray().first().toObject().value("message").toString(), message);
        QCOMPARE(server.collection(BusinessTypeEndpoints::collectionName)->records(), before);
    }

    // The fields would be valid in a form, so it is the JSON body that is turned down, with HTTP
    // 400 and no new type in the list.
    void aBusinessTypeWriteMustBeAForm()
    {
        const Answer a = client->post(
            BusinessTypeEndpoints::createPath, body(QJsonObject{{"comId", kCafe}, {"type", 0}, {"name", "JSON"}}));
        QCOMPARE(a.status, 400);
        QCOMPARE(typeNames({{"type", "0"}}), (QStringList{"Lãi tiền gửi", "Thu khác"}));
    }
};

// Runs the tests on a QCoreApplication, which gives the network code its event loop without
// needing a display. The moc include after it is required because the Q_OBJECT class is defined in
// a .cpp file.
QTEST_GUILESS_MAIN(TestBackendReceiptPayments)
#include "tst_backend_receiptpayments.moc"
