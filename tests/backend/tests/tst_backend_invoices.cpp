// The electronic invoices of the stand-in: made from the store's paid bills, listed by tax check,
// period and buyer with paging, read by id, re-dated, published all-or-none (never an invoice
// dated before today), mailed, and their PDF as Base64.
#include "backendclient.h"
#include "billendpoints.h"
#include "invoiceendpoints.h"
#include "standinbackend.h"
#include "testjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace qorv::backend;

namespace {
using Query = QList<QPair<QString, QString>>;
// Ends with a slash, so each call appends the bare endpoint name, and the id after it where there
// is one.
const QString kBase = QStringLiteral("/api/client/page/invoice/");
const QDateTime kNow(QDate(2026, 5, 12), QTime(9, 30));
} // namespace

class TestBackendInvoices : public QObject
{
    Q_OBJECT

    std::unique_ptr<BackendClient> client(qint64 company = 101)
    {
        // A new client logs in for each call, so no token is carried over from before a reset.
        auto c = std::make_unique<BackendClient>(m_backend.baseUrl());
        c->setToken(m_backend.login(
            company == 102 ? QStringLiteral("thungan.baichay") : QStringLiteral("thungan.giobien"), company));
        return c;
    }
    // Returns the whole envelope, not just the rows, so that callers can check `status` and
    // `count` as well. An empty list sends no parameters at all and so exercises the endpoint's
    // defaults.
    QJsonObject list(const Query &items, qint64 company = 101)
    {
        QUrlQuery q;
        for (const auto &[k, v] : items)
            q.addQueryItem(k, v);
        return client(company)->get(kBase + QStringLiteral("get-with-paging"), q).json();
    }
    // Reads the invoice back over HTTP, which shows what a client would see after a change. An
    // answer without `data` gives an empty object, whose values are undefined rather than null, so
    // an isNull() check on it fails instead of passing by accident.
    QJsonObject invoice(qint64 id)
    {
        return client()->get(kBase + QStringLiteral("by-id/") + QString::number(id)).json().value("data").toObject();
    }
    // Puts an unpublished invoice of store 101 straight into the store and returns the record with
    // its `id` and `ikey`, which the endpoints ask for. `day` is written dd/MM/yyyy, as the
    // invoices themselves hold it.
    QJsonObject seed(const QString &name, const QString &day, const QJsonObject &more = {})
    {
        QJsonObject fields{{"customerName", name}, {"arisingDate", day}, {"totalAmount", 110000.0}};
        // insert() replaces a key that is already there, so `more` wins over the defaults above
        // and can also add fields such as `no` or `taxCheckStatus`.
        for (auto it = more.begin(); it != more.end(); ++it)
            fields.insert(it.key(), it.value());
        return InvoiceEndpoints::seed(m_backend.store(), 101, fields);
    }
    // Keeps the order of the page, so comparing the result checks the sorting as well as the
    // filtering.
    static QList<qint64> ids(const QJsonObject &page)
    {
        QList<qint64> out;
        for (const QJsonValue &v : page.value("data").toArray())
            out << v.toObject().value("id").toInteger();
        return out;
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row. A failed check
    // here keeps that test from running.
    void init()
    {
        QVERIFY(m_backend.reset());
        m_backend.setTimeSource([] { return kNow; });
        // The server keeps listening between tests, so it is started for the first one only. A
        // start() that returns 0 counts as a failure.
        if (!m_backend.isListening())
            QVERIFY(m_backend.start() != 0);
    }

    void paidBillBecomesInvoice()
    {
        // Two pieces at 25000 make the 50000 that both the line and the bill carry.
        QJsonObject line = BillEndpoints::blankLine(1, 2, 25000);
        line.insert("productName", QStringLiteral("Cà phê sữa"));
        line.insert("totalAmount", 50000.0);
        // Status 1 is the paid bill. Its `billDate` of 2026-05-11 18:00:00 must come out as the
        // invoice's day, 11/05/2026, with the time dropped.
        m_backend.seedBill(101,
            QJsonObject{{"status", 1}, {"customerName", QStringLiteral("Nguyễn Văn An")}, {"totalAmount", 50000.0},
                {"amount", 50000.0}, {"billDate", QStringLiteral("2026-05-11 18:00:00")},
                {"products", QJsonArray{line}}});
        // An unpaid bill beside the paid one: the count of 1 below shows that it makes no invoice.
        m_backend.seedBill(101, QJsonObject{{"status", 0}, {"customerName", QStringLiteral("Đơn đang làm")}});

        const QJsonObject page = list({{"taxCheckStatus", ""}, {"page", "0"}, {"size", "10"}});
        QVERIFY(page.value("status").toBool());
        QCOMPARE(page.value("count").toInteger(), 1);
        const QJsonObject made = page.value("data").toArray().at(0).toObject();
        QCOMPARE(made.value("customerName").toString(), QStringLiteral("Nguyễn Văn An"));
        QCOMPARE(made.value("arisingDate").toString(), QStringLiteral("11/05/2026"));
        QCOMPARE(made.value("pattern").toString(), InvoiceEndpoints::demoPattern);
        // isNull() is true for an explicit JSON null but not for a missing key, so these three
        // checks also require the fields to be present in the answer.
        QVERIFY(made.value("no").isNull());
        QVERIFY(made.value("status").isNull());
        QVERIFY(made.value("taxCheckStatus").isNull());
        QVERIFY(!made.value("ikey").toString().isEmpty());
        const QJsonArray lines = made.value("invoiceProducts").toArray();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.at(0).toObject().value("name").toString(), QStringLiteral("Cà phê sữa"));
        QCOMPARE(lines.at(0).toObject().value("quantity").toDouble(), 2.0);

        // Asked again, the bill is not invoiced twice.
        QCOMPARE(list({}).value("count").toInteger(), 1);
    }

    // The expected ids follow the order in which listFilters() seeds: 1 is An on 09/05, 2 Bình on
    // 11/05, 3 Cường on 10/05 and 4 Dung on 12/05. Changing that order means changing the rows
    // here.
    void listFilters_data()
    {
        QTest::addColumn<Query>("query");
        QTest::addColumn<QList<qint64>>("expected"); // seeded ids 1..4, see below
        using Q = Query;
        // By day the four run 12/05, 11/05, 10/05, 09/05, which gives 4, 2, 3, 1. The empty tax
        // check status filters nothing out.
        QTest::newRow("all, newest day first") << Q{{"taxCheckStatus", ""}} << QList<qint64>{4, 2, 3, 1};
        QTest::newRow("being checked") << Q{{"taxCheckStatus", "-1"}} << QList<qint64>{2};
        QTest::newRow("valid") << Q{{"taxCheckStatus", "1"}} << QList<qint64>{3};
        QTest::newRow("not valid") << Q{{"taxCheckStatus", "-2"}} << QList<qint64>{};
        // The text matches regardless of case and accents, so "nguyen" finds both buyers named
        // Nguyễn, again newest first.
        QTest::newRow("buyer without accents") << Q{{"customerName", "nguyen"}} << QList<qint64>{4, 1};
        // The same parameter also searches the invoice number: 7 is the `no` of invoice 3.
        QTest::newRow("by number") << Q{{"customerName", "7"}} << QList<qint64>{3};
        // Both ends of the period count, so 10/05 and 11/05 are both found. The query writes its
        // days yyyy-MM-dd, unlike the invoices.
        QTest::newRow("period") << Q{{"fromDate", "2026-05-10"}, {"toDate", "2026-05-11"}} << QList<qint64>{2, 3};
        QTest::newRow("from only") << Q{{"fromDate", "2026-05-11"}} << QList<qint64>{4, 2};
        // Pages count from 0. Of 4, 2, 3, 1 in pages of two, page 1 holds the last two, 3 and 1.
        QTest::newRow("second page of two") << Q{{"page", "1"}, {"size", "2"}} << QList<qint64>{3, 1};
    }
    void listFilters()
    {
        QFETCH(Query, query);
        QFETCH(QList<qint64>, expected);
        // The store is reset before each data row, so these four get ids 1 to 4 every time.
        seed(QStringLiteral("Nguyễn Văn An"), QStringLiteral("09/05/2026"));
        seed(QStringLiteral("Trần Thị Bình"), QStringLiteral("11/05/2026"),
            QJsonObject{{"taxCheckStatus", -1}, {"no", 6}});
        seed(QStringLiteral("Lê Văn Cường"), QStringLiteral("10/05/2026"),
            QJsonObject{{"taxCheckStatus", 1}, {"no", 7}});
        seed(QStringLiteral("Nguyễn Thị Dung"), QStringLiteral("12/05/2026"));
        // Another store's invoice is never listed.
        InvoiceEndpoints::seed(m_backend.store(), 102, QJsonObject{{"arisingDate", QStringLiteral("12/05/2026")}});
        QCOMPARE(ids(list(query)), expected);
    }

    // A parameter that cannot be read is an HTTP 400, not an envelope with a false `status`. The
    // day form used inside the invoices, dd/MM/yyyy, is not accepted in the query.
    void badQueryIsRefused()
    {
        QCOMPARE(
            client()->get(kBase + QStringLiteral("get-with-paging"), QUrlQuery("fromDate=12/05/2026")).status, 400);
        QCOMPARE(client()->get(kBase + QStringLiteral("get-with-paging"), QUrlQuery("page=x")).status, 400);
    }

    void byIdAndModify()
    {
        const qint64 id = seed(QStringLiteral("Khách lẻ"), QStringLiteral("11/05/2026")).value("id").toInteger();
        // The amounts agree with each other: 10 percent of 100000 is 10000, and together they make
        // 110000.
        const Answer a = client()->put(kBase + QStringLiteral("modify/") + QString::number(id),
            J("{'id':%1,'customerId':0,'arisingDate':'12/05/2026','paymentMethod':'Chuyển khoản',"
              "'discountAmount':0.0,'totalPreTax':100000.0,'vatRate':10,'vatAmount':10000.0,'totalAmount':110000.0,"
              "'amount':100000.0}")
                .replace("%1", QByteArray::number(id)));
        QVERIFY(a.json().value("status").toBool());
        // The change is checked on a fresh read, not on the answer to the PUT.
        const QJsonObject after = invoice(id);
        QCOMPARE(after.value("arisingDate").toString(), QStringLiteral("12/05/2026"));
        QCOMPARE(after.value("paymentMethod").toString(), QStringLiteral("Chuyển khoản"));
        QCOMPARE(after.value("vatRate").toInteger(), 10);

        // A date that does not read, and a published invoice, are refused.
        const Answer badDate
            = client()->put(kBase + QStringLiteral("modify/") + QString::number(id), J("{'arisingDate':'2026-05-12'}"));
        // Here it is the yyyy-MM-dd form that is refused, the opposite of the list's period
        // filter.
        QVERIFY(!badDate.json().value("status").toBool());
        // Having a `no` is what makes the invoice published. Its day is today and the change sends
        // today as well, so the date cannot be the cause of the refusal.
        const qint64 done
            = seed(QStringLiteral("A"), QStringLiteral("12/05/2026"), QJsonObject{{"no", 3}}).value("id").toInteger();
        const Answer published = client()->put(
            kBase + QStringLiteral("modify/") + QString::number(done), J("{'arisingDate':'12/05/2026'}"));
        QVERIFY(!published.json().value("status").toBool());
        // An unknown id still answers with an envelope, whose `status` is false.
        QCOMPARE(client()->get(kBase + QStringLiteral("by-id/999")).json().value("status").toBool(), false);
    }

    void publishAllOrNone()
    {
        const QJsonObject today = seed(QStringLiteral("A"), QStringLiteral("12/05/2026"));
        const QJsonObject old = seed(QStringLiteral("B"), QStringLiteral("11/05/2026"));
        // Pairs each invoice's id with its key, the two things publishing asks for. It takes
        // records from seed() as well as from invoice().
        const auto body = [](const QList<QJsonObject> &invoices) {
            QJsonArray a;
            for (const QJsonObject &i : invoices)
                a.append(QJsonObject{{"invoiceId", i.value("id")}, {"invoiceIKey", i.value("ikey")}});
            return QJsonDocument(a).toJson(QJsonDocument::Compact);
        };
        // The valid invoice comes first in the batch, so publishing one by one would already have
        // numbered it before reaching the old one.
        const Answer refused = client()->post(kBase + QStringLiteral("publish"), body({today, old}));
        QVERIFY(!refused.json().value("status").toBool());
        // The reason says that the date is earlier than the current date.
        QVERIFY(refused.json().value("reason").toString().contains(QStringLiteral("nhỏ hơn ngày hiện tại")));
        QVERIFY(invoice(today.value("id").toInteger()).value("no").isNull());

        // The id is right and only the key is wrong, which is enough to be refused.
        const Answer wrongKey = client()->post(kBase + QStringLiteral("publish"),
            QJsonDocument(QJsonArray{QJsonObject{{"invoiceId", today.value("id")}, {"invoiceIKey", "x"}}})
                .toJson(QJsonDocument::Compact));
        QVERIFY(!wrongKey.json().value("status").toBool());

        // The same invoice goes through now, so the two refusals left it publishable.
        const Answer ok = client()->post(kBase + QStringLiteral("publish"), body({today}));
        QVERIFY(ok.json().value("status").toBool());
        QCOMPARE(ok.json().value("data").toBool(), true);
        const QJsonObject after = invoice(today.value("id").toInteger());
        // The first number given is 1, so the refused attempts used none up. The tax check then
        // starts at -1, the state that the list filter calls being checked.
        QCOMPARE(after.value("no").toInteger(), 1);
        QCOMPARE(after.value("status").toInteger(), 1);
        QCOMPARE(after.value("taxCheckStatus").toInteger(), -1);
        // Published once, never twice.
        QVERIFY(!client()->post(kBase + QStringLiteral("publish"), body({after})).json().value("status").toBool());
    }

    void mailAndPdf()
    {
        const QJsonObject i = seed(QStringLiteral("A"), QStringLiteral("12/05/2026"));
        const Answer mail = client()->post(kBase + QStringLiteral("send-mail"),
            QJsonDocument(QJsonObject{{"invoiceId", i.value("id")}, {"ikey", i.value("ikey")},
                              {"emails", "an@example.vn,binh@example.vn"}})
                .toJson(QJsonDocument::Compact));
        QVERIFY(mail.json().value("status").toBool());
        // Looks into the store directly for what was mailed. Two addresses separated by a comma
        // make one record that keeps the text as it was sent.
        const QList<QJsonObject> sent = m_backend.collection(InvoiceEndpoints::mailCollection)->records(101);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).value("emails").toString(), QStringLiteral("an@example.vn,binh@example.vn"));
        // The id and key are the ones just accepted, so the empty address is the sole reason for
        // the refusal.
        const Answer noAddress = client()->post(kBase + QStringLiteral("send-mail"),
            QJsonDocument(QJsonObject{{"invoiceId", i.value("id")}, {"ikey", i.value("ikey")}, {"emails", ""}})
                .toJson(QJsonDocument::Compact));
        QVERIFY(!noAddress.json().value("status").toBool());

        QUrlQuery q;
        q.addQueryItem("invoiceId", QString::number(i.value("id").toInteger()));
        q.addQueryItem("ikey", i.value("ikey").toString());
        const QJsonObject pdf = client()->get(kBase + QStringLiteral("view-pdf"), q).json();
        QVERIFY(pdf.value("status").toBool());
        // The PDF travels as Base64 text inside the JSON and must decode to exactly the sample's
        // bytes.
        const QByteArray bytes = QByteArray::fromBase64(pdf.value("data").toString().toLatin1());
        QVERIFY(bytes.startsWith("%PDF-"));
        QCOMPARE(bytes, InvoiceEndpoints::samplePdf());
        // addQueryItem() adds a second `ikey` rather than replacing the first, so the valid one
        // has to be removed before.
        q.removeAllQueryItems("ikey");
        q.addQueryItem("ikey", "other");
        // With a wrong key `data` must be present and null.
        QVERIFY(client()->get(kBase + QStringLiteral("view-pdf"), q).json().value("data").isNull());
    }

    // A script answers in place of the endpoint for this method and path. The date sent is one
    // that byIdAndModify() gets accepted, so the refusal comes from the script, and the unchanged
    // day at the end shows that the request never reached the store.
    void scriptedRedateRefusal()
    {
        const qint64 id = seed(QStringLiteral("A"), QStringLiteral("11/05/2026")).value("id").toInteger();
        const QString path = kBase + QStringLiteral("modify/") + QString::number(id);
        m_backend.addScript(
            Script::on("PUT", path).json(J("{'status':false,'reason':'Không thể đổi ngày','message':[]}")));
        const Answer a = client()->put(path, J("{'arisingDate':'12/05/2026'}"));
        QCOMPARE(a.json().value("reason").toString(), QStringLiteral("Không thể đổi ngày"));
        QCOMPARE(invoice(id).value("arisingDate").toString(), QStringLiteral("11/05/2026"));
    }

private:
    // One instance serves all the tests of the class, which is why init() has to reset it.
    StandInBackend m_backend;
};

// Runs the tests on a QCoreApplication, which gives the networking its event loop without needing
// a display.
QTEST_GUILESS_MAIN(TestBackendInvoices)
#include "tst_backend_invoices.moc"
