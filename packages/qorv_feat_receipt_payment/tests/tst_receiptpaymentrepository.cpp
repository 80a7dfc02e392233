// The cash-book repository over the in-process stand-in: each call's path and method, the list
// query with its nulls as empty values, the bodies byte for byte (create without id, update
// without bill, delete with its four keys), the business-type writes as multipart forms, what
// the answers read as, a refusal as it came and an unreadable answer as none.
#include "repository/receiptpaymentrepository.h"

#include "billendpoints.h"
#include "businesstypeendpoints.h"
#include "controller/basegetxcontroller.h"
#include "multipartform.h"
#include "receiptpaymentendpoints.h"
#include "script.h"
#include "storetestsession.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv;
using namespace qorv::receiptpayment;
using namespace qorv::test;
using backend::BusinessTypeEndpoints;
using backend::MultipartForm;
using backend::ReceiptPaymentEndpoints;
using backend::Script;

namespace {
// The store of every request and seeded record here, which is why 101 turns up in the expected
// bodies, queries and forms.
constexpr qint64 kCafe = 101;

/// A new entry as the form completes it before a save.
CreateReceiptPaymentModel newEntry(int type, double amount, const QString &date, const QString &note)
{
    // Only these five fields are set. The id, the bill, the business type and the customer keep
    // their defaults, and the create test below shows the optional ones going out as null.
    CreateReceiptPaymentModel e;
    e.comId = kCafe;
    e.type = type;
    e.amount = amount;
    e.date = date;
    e.note = note;
    return e;
}

// Both ends carry 00:00, yet the list test expects an entry of 31 May at 18:00 to count, so the
// last day is taken whole. Type and keyword stay unset, which stands for all types and no search.
ReceiptPaymentRequest mayQuery()
{
    ReceiptPaymentRequest r;
    r.comId = kCafe;
    r.fromDate = QStringLiteral("2024-05-01 00:00");
    r.toDate = QStringLiteral("2024-05-31 00:00");
    r.size = 40;
    return r;
}
} // namespace

// The backend object lives for the whole run, while session and controller are made anew around
// each test. The tests need an empty cash book and request log at their start: some expect exactly
// one record, and the keyword test reads the first list request as its own.
class TestReceiptPaymentRepository : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Declared after the server it is built on, so it is also destroyed before it.
    std::unique_ptr<StoreTestSession> session;
    ClosingPtr<BaseGetxController> owner;

    // Writes straight into the backend's store, so a seeded entry adds nothing to the requests
    // that the tests count. Returns the id the record was given, for use in later calls.
    qint64 seed(int type, double amount, const QString &date, const QString &note)
    {
        return ReceiptPaymentEndpoints::seed(
            server.store(), kCafe, QJsonObject{{"type", type}, {"amount", amount}, {"date", date}, {"note", note}})
            .value("id")
            .toInteger();
    }

    // Gives nothing unless the path got exactly one request, so a write sent twice fails the
    // caller's check just as a missing one does. The Content-Type header is needed for parsing
    // because it names the boundary between the parts.
    std::optional<MultipartForm> formSentTo(const QString &path)
    {
        const auto sent = server.requestsTo(path);
        if (sent.size() != 1)
            return std::nullopt;
        return MultipartForm::parse(sent.first().header("Content-Type"), sent.first().body);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    void init()
    {
        // The order matters: the session comes first, then the store is entered, and only then is
        // the controller created that the repositories take as owner. The test creates that
        // controller itself, so it also calls onInit itself.
        session = std::make_unique<StoreTestSession>(server, StoreTestSession::Time::Real);
        session->enterStore(kCafe, QStringLiteral("minhkhoa"));
        owner.reset(new BaseGetxController());
        owner->onInit();
    }
    void cleanup()
    {
        // The reverse of init: the controller goes while the session it was created under still
        // exists.
        owner.reset();
        session.reset();
    }

    void theListSendsItsQueryAndReadsTheTotals()
    {
        // Two receipts and one payment: 1,500,000 + 300,000 = 1,800,000 received, 2,000,000 paid,
        // so the balance is -200,000.
        seed(0, 1500000, "2024-05-02 08:00:00", "Thu 1");
        seed(1, 2000000, "2024-05-03 08:00:00", "Chi 1");
        seed(0, 300000, "2024-05-31 18:00:00", "Cuối tháng");
        ReceiptPaymentRepository repo(owner.get());
        ReceiptPaymentRequest request = mayQuery();
        // One less than the three entries, so totals added up from the page alone would differ
        // from the expected ones.
        request.size = 2;
        const auto answer = finish(repo.getAllTransactions(request));
        QVERIFY(answer);
        QVERIFY(answer->status);
        QVERIFY(answer->data);
        // The totals are the whole period's, the page holds two.
        QCOMPARE(answer->data->receiptAmount, 1800000.0);
        QCOMPARE(answer->data->paymentAmount, 2000000.0);
        QCOMPARE(answer->data->balance(), -200000.0);
        QCOMPARE(answer->data->receiptPaymentList.size(), 2);
        // The entry seeded without a business type or bill reads back with both absent, not as an
        // empty name or a zero id.
        QCOMPARE(answer->data->receiptPaymentList.first().note, QStringLiteral("Cuối tháng"));
        QCOMPARE(answer->data->receiptPaymentList.first().businessTypeName, std::nullopt);
        QCOMPARE(answer->data->receiptPaymentList.first().billId, std::nullopt);

        const auto sent = server.requestsTo(ReceiptPaymentEndpoints::listPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("GET"));
        const QUrlQuery q = sent.first().query;
        // Every key of the query, nulls included (the order of query parameters carries nothing).
        QStringList keys{"comId", "fromDate", "toDate", "type", "keyword", "page", "size"};
        keys.sort();
        QStringList sentKeys;
        // Comparing the whole list of keys also catches an extra or a repeated one, which looking
        // up single keys would not.
        for (const auto &item : q.queryItems())
            sentKeys << item.first;
        sentKeys.sort();
        QCOMPARE(sentKeys, keys);
        QCOMPARE(q.queryItemValue("fromDate", QUrl::FullyDecoded), QStringLiteral("2024-05-01 00:00"));
        // The all tab and no search: both go as empty values.
        QCOMPARE(q.queryItemValue("type"), QString());
        // An absent key would also read as an empty string here. It is the key list compared above
        // that proves the parameter was sent.
        QCOMPARE(q.queryItemValue("keyword"), QString());
        QCOMPARE(q.queryItemValue("size"), QStringLiteral("2"));
    }

    void aKeywordStaysOneValue()
    {
        // The note holds "điện & nước" but not the full search text below. Were the keyword cut at
        // its ampersand, the remaining "điện " would match this entry and the list would not be
        // empty.
        seed(1, 250000, "2024-05-03 08:00:00", "Hoá đơn điện & nước");
        ReceiptPaymentRepository repo(owner.get());
        ReceiptPaymentRequest request = mayQuery();
        request.type = 1;
        request.keyword = QStringLiteral("điện &type=0");
        const auto answer = finish(repo.getAllTransactions(request));
        QVERIFY(answer && answer->data);
        const QUrlQuery q = server.requestsTo(ReceiptPaymentEndpoints::listPath).first().query;
        QCOMPARE(q.queryItemValue("keyword", QUrl::FullyDecoded), QStringLiteral("điện &type=0"));
        // Asks for all values of the key: an unescaped ampersand in the keyword would have added a
        // second type, 0, beside the 1.
        QCOMPARE(q.allQueryItemValues("type"), QStringList{"1"});
        QVERIFY(answer->data->receiptPaymentList.isEmpty());
    }

    void anUnreadableListIsNoAnswer()
    {
        // The script answers in place of the usual list, with status true but a word where the
        // amount should be a number. One such field makes the whole answer count as none, rather
        // than giving a partly read list.
        server.addScript(
            Script::on("GET", ReceiptPaymentEndpoints::listPath)
                .json(QJsonObject{{"status", true},
                    {"data", QJsonObject{{"receiptPaymentList", QJsonArray{QJsonObject{{"amount", "lớn"}}}}}}}));
        ReceiptPaymentRepository repo(owner.get());
        QVERIFY(!finish(repo.getAllTransactions(mayQuery())));
    }

    void theByIdReadsTheFormRecord()
    {
        // The odd 27 seconds show that the time comes back in full and is not cut to the minute.
        const qint64 id = seed(1, 90000, "2024-05-04 09:15:27", "Điện tháng 4");
        ReceiptPaymentRepository repo(owner.get());
        // The values stand for store, type and id, in that order, as the query checks below
        // confirm.
        const auto answer = finish(repo.getReceiptPaymentById({kCafe, 1, id}));
        QVERIFY(answer && answer->status && answer->data);
        QCOMPARE(answer->data->id, id);
        QCOMPARE(answer->data->amount, 90000.0);
        QCOMPARE(answer->data->date, QStringLiteral("2024-05-04 09:15:27"));
        QCOMPARE(answer->data->billId, std::nullopt);
        QVERIFY(!answer->data->isLinked());
        const auto sent = server.requestsTo(ReceiptPaymentEndpoints::byIdPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("GET"));
        QCOMPARE(sent.first().query.queryItemValue("id"), QString::number(id));
        QCOMPARE(sent.first().query.queryItemValue("type"), QStringLiteral("1"));
        QCOMPARE(sent.first().query.queryItemValue("comId"), QStringLiteral("101"));

        // No entry has this id. The call still yields an answer, with status false and a reason.
        // It comes after the checks above because it is a second request to the same path.
        const auto missing = finish(repo.getReceiptPaymentById({kCafe, 0, 999}));
        QVERIFY(missing);
        QVERIFY(!missing->status);
        QCOMPARE(missing->reason, QStringLiteral("Không tìm thấy khoản thu/chi"));
    }

    void aCreateSendsItsBodyAndTheReason()
    {
        // A new receipt of 150,000 with no business type and an empty note.
        ReceiptPaymentRepository repo(owner.get());
        const auto answer = finish(repo.createReceiptPayment(newEntry(0, 150000, "2024-05-04 09:15:00", "")));
        QVERIFY(answer);
        QVERIFY(answer->status);
        QCOMPARE(answer->reason, QStringLiteral("Tạo khoản thu thành công"));
        const auto sent = server.requestsTo(ReceiptPaymentEndpoints::createPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("POST"));
        // Compared as bytes, so the order of the keys, the nulls written out and the decimal in
        // 150000.0 are all fixed. There is no id key, as the entry has none yet.
        QCOMPARE(sent.first().body,
            QByteArray("{\"comId\":101,\"billId\":null,\"type\":0,\"businessType\":null,\"businessTypeName\":null,"
                       "\"typeDesc\":null,\"date\":\"2024-05-04 09:15:00\",\"customerName\":null,\"customerId\":null,"
                       "\"amount\":150000.0,\"note\":\"\",\"rsInOutWardId\":null,\"no\":null}"));
        QCOMPARE(server.collection(ReceiptPaymentEndpoints::collectionName)->records(kCafe).size(), 1);
    }

    void aRefusedSaveKeepsItsReason()
    {
        ReceiptPaymentRepository repo(owner.get());
        // Zero is the edge of the rule, since the reason asks for more than 0. A refusal is an
        // answer with status false, unlike an unreadable one, which gives no answer at all.
        const auto answer = finish(repo.createReceiptPayment(newEntry(1, 0, "2024-05-04 09:15:00", "")));
        QVERIFY(answer);
        QVERIFY(!answer->status);
        QCOMPARE(answer->reason, QStringLiteral("Số tiền phải lớn hơn 0"));
    }

    void anUpdateSendsItsBodyWithoutTheBill()
    {
        const qint64 id = seed(1, 90000, "2024-05-04 09:15:00", "Điện");
        ReceiptPaymentRepository repo(owner.get());
        CreateReceiptPaymentModel e = newEntry(1, 95000, "2024-05-04 09:15:00", "Điện tháng 4");
        e.id = id;
        e.businessType = 3;
        e.businessTypeName = QStringLiteral("Tiền điện");
        // Pads the id with zeros to six digits, so id 7 would give PC000007. A longer id is not
        // cut.
        e.no = QStringLiteral("PC%1").arg(id, 6, 10, QLatin1Char('0'));
        const auto answer = finish(repo.updateReceiptPayment(e));
        QVERIFY(answer && answer->status);
        QCOMPARE(answer->reason, QStringLiteral("Cập nhật khoản chi thành công"));
        const auto sent = server.requestsTo(ReceiptPaymentEndpoints::updatePath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("PUT"));
        // The expected bytes come from the model itself, so this checks that the repository sends
        // them unchanged. The missing bill key is checked separately below.
        QCOMPARE(sent.first().body, e.toJsonUpdate());
        QVERIFY(!sent.first().body.contains("billId"));
        // Read from the store, not from the answer, to show that the amount really went from
        // 90,000 to 95,000.
        QCOMPARE(server.collection(ReceiptPaymentEndpoints::collectionName)->get(kCafe, id)->value("amount").toDouble(),
            95000.0);
    }

    void aDeleteIsAPutWithFourKeys()
    {
        const qint64 id = seed(1, 90000, "2024-05-04 09:15:00", "Điện");
        ReceiptPaymentRepository repo(owner.get());
        ReceiptPaymentRequest request;
        request.comId = kCafe;
        request.id = id;
        request.type = 1;
        request.no = QStringLiteral("PC1");
        // Set on purpose: the request type also carries search fields, and the delete body must
        // leave them out.
        request.keyword = QStringLiteral("not sent");
        const auto answer = finish(repo.deleteReceiptPayment(request));
        QVERIFY(answer && answer->status);
        QCOMPARE(answer->reason, QStringLiteral("Xoá khoản chi thành công"));
        const auto sent = server.requestsTo(ReceiptPaymentEndpoints::deletePath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("PUT"));
        QCOMPARE(sent.first().body,
            QByteArray("{\"comId\":101,\"id\":") + QByteArray::number(id) + QByteArray(",\"type\":1,\"no\":\"PC1\"}"));
        QVERIFY(!server.collection(ReceiptPaymentEndpoints::collectionName)->get(kCafe, id));
    }

    void aLinkedEntryIsRefusedAsItCame()
    {
        // No cash-book entry is seeded here, only a bill. The backend makes the linked entry from
        // it, which the list then returns with the bill's id. The bill's date lies within the
        // period that mayQuery asks for.
        QJsonObject bill = backend::BillEndpoints::blankBill();
        bill.insert(QStringLiteral("status"), 1);
        bill.insert(QStringLiteral("totalAmount"), 85000);
        bill.insert(QStringLiteral("billDate"), QStringLiteral("2024-05-06 12:30:00"));
        const qint64 billId = backend::BillEndpoints::seed(server.store(), kCafe, 1, bill).value("id").toInteger();
        ReceiptPaymentRepository repo(owner.get());
        const auto page = finish(repo.getAllTransactions(mayQuery()));
        QVERIFY(page && page->data);
        QCOMPARE(page->data->receiptPaymentList.size(), 1);
        const ReceiptPaymentItem linked = page->data->receiptPaymentList.first();
        QCOMPARE(linked.billId, billId);
        // The list item gives the type and id needed to open the full record, and that record must
        // know of its bill too.
        const auto opened = finish(repo.getReceiptPaymentById({kCafe, linked.type, linked.id}));
        QVERIFY(opened && opened->data);
        QVERIFY(opened->data->isLinked());
        ReceiptPaymentRequest request;
        request.comId = kCafe;
        request.id = linked.id;
        request.type = 0;
        const auto refused = finish(repo.deleteReceiptPayment(request));
        QVERIFY(refused);
        QVERIFY(!refused->status);
        QCOMPARE(refused->reason, QStringLiteral("Không thể xoá khoản thu/chi của đơn hàng"));
    }

    void theBusinessTypeList()
    {
        ReceiptPaymentRepository repo(owner.get());
        // The values are store, type and keyword. A missing keyword must still go out as an empty
        // parameter, as the key check below shows.
        const auto answer = finish(repo.getAllBusinessType({kCafe, 1, std::nullopt}));
        QVERIFY(answer && answer->status);
        QStringList names;
        for (const BusinessTypeModelResponse &t : answer->data)
            names << t.displayName();
        QCOMPARE(names, (QStringList{"Tiền điện", "Tiền nước", "Thuê mặt bằng", "Lương nhân viên"}));
        // Id 3 is "Tiền điện", the same pair that the update and renaming tests rely on.
        QCOMPARE(answer->data.first().id, 3);
        QCOMPARE(answer->data.first().comId, kCafe);
        QCOMPARE(answer->data.first().businessTypeCode, QStringLiteral("TD"));
        QVERIFY(!answer->data.first().isSelected);
        const auto sent = server.requestsTo(BusinessTypeEndpoints::listPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("GET"));
        QStringList sentKeys;
        for (const auto &item : sent.first().query.queryItems())
            sentKeys << item.first;
        sentKeys.sort();
        QCOMPARE(sentKeys, (QStringList{"comId", "keyword", "type"}));
        QCOMPARE(sent.first().query.queryItemValue("keyword"), QString());

        // The plain "lai" finds "Lãi tiền gửi", so the search ignores both case and accents. Type
        // 0 holds the receipt types, so none of the four names above can appear.
        const auto searched = finish(repo.getAllBusinessType({kCafe, 0, QStringLiteral("lai")}));
        QVERIFY(searched && searched->status);
        QCOMPARE(searched->data.size(), 1);
        QCOMPARE(searched->data.first().businessTypeName, QStringLiteral("Lãi tiền gửi"));
    }

    void anAdditionIsAMultipartForm()
    {
        ReceiptPaymentRepository repo(owner.get());
        // The spaces around the name are deliberate: the form must carry them as given, without
        // trimming.
        const auto answer = finish(repo.createBusinessType({kCafe, 1, QStringLiteral(" Phí gửi xe ")}));
        QVERIFY(answer && answer->status);
        // Business-type writes answer with a list of messages, where the cash-book writes answer
        // with a single reason.
        QCOMPARE(answer->message.first().message, QStringLiteral("Tạo phân loại thành công"));
        const auto sent = server.requestsTo(BusinessTypeEndpoints::createPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("POST"));
        // Only the start is compared, because the boundary follows it.
        QVERIFY(sent.first().header("Content-Type").startsWith("multipart/form-data"));
        const auto form = formSentTo(BusinessTypeEndpoints::createPath);
        QVERIFY(form);
        QCOMPARE(form->names(), (QStringList{"comId", "type", "name"}));
        QCOMPARE(form->text("comId"), QStringLiteral("101"));
        QCOMPARE(form->text("type"), QStringLiteral("1"));
        QCOMPARE(form->text("name"), QStringLiteral(" Phí gửi xe "));
    }

    void aRenamingIsAMultipartForm()
    {
        ReceiptPaymentRepository repo(owner.get());
        // The values are store, id, new name and type, the same order in which the form's parts
        // are expected.
        const auto answer = finish(repo.editBusinessType({kCafe, 3, QStringLiteral("Tiền điện nước"), 1}));
        QVERIFY(answer && answer->status);
        QCOMPARE(answer->message.first().message, QStringLiteral("Cập nhật phân loại thành công"));
        const auto sent = server.requestsTo(BusinessTypeEndpoints::updatePath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("PUT"));
        const auto form = formSentTo(BusinessTypeEndpoints::updatePath);
        QVERIFY(form);
        QCOMPARE(form->names(), (QStringList{"comId", "id", "name", "type"}));
        QCOMPARE(form->text("id"), QStringLiteral("3"));
        QCOMPARE(form->text("name"), QStringLiteral("Tiền điện nước"));
        QCOMPARE(server.collection(BusinessTypeEndpoints::collectionName)->get(kCafe, 3)->value("businessTypeName"),
            QJsonValue(QStringLiteral("Tiền điện nước")));
    }

    void aRefusedAdditionCarriesItsMessage()
    {
        ReceiptPaymentRepository repo(owner.get());
        // This name already exists among the payment types, as the list test shows, so the backend
        // refuses a second one.
        const auto answer = finish(repo.createBusinessType({kCafe, 1, QStringLiteral("Tiền điện")}));
        QVERIFY(answer);
        QVERIFY(!answer->status);
        QCOMPARE(answer->message.size(), 1);
        QCOMPARE(answer->message.first().message, QStringLiteral("Tên phân loại đã tồn tại"));
    }
};

// Supplies the main function that runs the slots. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestReceiptPaymentRepository)
#include "tst_receiptpaymentrepository.moc"
