// The simple vouchers of the stand-in: the body the simple-voucher form sends is stored so the
// list of type 1 shows it back (each kind in its own field), the counter takes it by its code at
// once (get-for-bill and the voucher check), update and delete, and the refusals of a percentage
// over 100 and of an end before the start.
#include "backendclient.h"
#include "standinbackend.h"
#include "voucherendpoints.h"

#include "models/voucher.h"
#include "platform/record/recordio.h"
#include "testjson.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv;
using namespace qorv::backend;

namespace {
// Ends in a slash, so the tests append the endpoint's name directly.
const QString kBase = QStringLiteral("/api/client/page/voucher/");
constexpr qint64 kCafe = 101;

QByteArray body(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Adds the pairs in the order given and keeps those with an empty value, so the back-end sees each
// key the caller lists.
QUrlQuery query(const QList<QPair<QString, QString>> &items)
{
    QUrlQuery q;
    for (const auto &[key, value] : items)
        q.addQueryItem(key, value);
    return q;
}

// Gives an empty string when the answer has no message, so a comparison with a code fails instead
// of crashing.
QString firstCode(const QJsonObject &answer)
{
    return answer.value(QLatin1String("message")).toArray().first().toObject().value(QLatin1String("code")).toString();
}

// A simple voucher as the form sends it: kind 0 (percentage) or 1 (money), its value in the
// kind's own field.
QJsonObject simpleVoucher(
    const QString &code, int kind, qint64 value, const QString &end = QStringLiteral("2024-12-31"))
{
    // The marks are filled in before parsing, because a bare @V or @P is not valid JSON. Kind 1
    // with 100000 gives discountValue 100000, discountPercent 0 and discountType 1; kind 0 with 20
    // gives 0, 20 and 0. The number is not checked here, so refusals() can build a voucher of 150
    // %.
    return QJsonDocument::fromJson(J("{'code':'@C','name':'Voucher khai trương','id':null,'startTime':'2024-03-01',"
                                     "'endTime':'@E','type':300,'status':1,'comId':101,'conditions':[{'type':300,"
                                     "'discountValue':@V,'discountPercent':@P,'desc':null,'discountType':@K}]}")
                                       .replace("@C", code.toUtf8())
                                       .replace("@E", end.toUtf8())
                                       .replace("@V", QByteArray::number(kind == 1 ? value : 0))
                                       .replace("@P", QByteArray::number(kind == 0 ? value : 0))
                                       .replace("@K", QByteArray::number(kind)))
        .object();
}
} // namespace

// Each test sends a voucher through the create endpoint and then looks at it from the other side:
// in the list, at the counter, or in the store's record count. The server lives through the whole
// run, while its data and the client are made new before each test and each row.
class TestBackendSimpleVouchers : public QObject
{
    Q_OBJECT

    StandInBackend server;
    // Made anew by init() with a fresh login, so no token outlives the reset of the server's data.
    std::unique_ptr<BackendClient> client;

    // Returns the whole answer, not just the voucher, since callers need the status and the
    // refusal code too.
    QJsonObject create(const QJsonObject &v) { return client->post(kBase + "create", body(v)).json(); }
    // Relies on the list putting the voucher just created first. The type asked for, 1, is that of
    // the list; the vouchers in it carry type 300. An empty list gives an empty object, because
    // first() must not be called on an empty array.
    QJsonObject firstOfList()
    {
        const QJsonArray rows = client
                                    ->get(kBase + "get-with-paging",
                                        query({{"comId", "101"}, {"page", "0"}, {"size", "20"}, {"keyword", ""},
                                            {"fromDate", ""}, {"toDate", ""}, {"type", "1"}}))
                                    .json()
                                    .value("data")
                                    .toArray();
        return rows.isEmpty() ? QJsonObject() : rows.first().toObject();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(server.start());
        // The time is fixed at 9 March 2024, inside the default period of 1 March to 31 December,
        // so the vouchers are valid whatever the real date is.
        server.setTimeSource([] { return QDateTime(QDate(2024, 3, 9), QTime(10, 0)); });
    }
    void init()
    {
        // Every row of storedListedAndOffered creates the same code, KHAITRUONG, and expects
        // exactly one offer, so earlier vouchers have to be gone.
        QVERIFY(server.reset());
        client = std::make_unique<BackendClient>(server.baseUrl());
        client->setToken(server.login(QStringLiteral("minhkhoa"), kCafe));
    }

    // GIVEN the form's body of each kind THEN the list of simple vouchers shows it first, the
    // kind kept, the value in the kind's field; the counter offers it by its code and the bill
    // reads the same discount.
    void storedListedAndOffered_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("percent");
        QTest::addColumn<qint64>("amount");
        QTest::newRow("20 %") << 0 << qint64(20) << 20 << qint64(0);
        QTest::newRow("100,000 đồng") << 1 << qint64(100000) << 0 << qint64(100000);
        QTest::newRow("100 đồng, not 100 %") << 1 << qint64(100) << 0 << qint64(100);
    }
    void storedListedAndOffered()
    {
        QFETCH(int, kind);
        QFETCH(qint64, value);
        QFETCH(int, percent);
        QFETCH(qint64, amount);
        const QJsonObject answer = create(simpleVoucher(QStringLiteral("KHAITRUONG"), kind, value));
        // On failure the whole answer is printed, which shows the back-end's refusal code.
        QVERIFY2(answer.value("status").toBool(), qPrintable(QString::fromUtf8(body(answer))));
        const qint64 id = answer.value("data").toObject().value("id").toInteger();

        const QJsonObject listed = firstOfList();
        QCOMPARE(listed.value("id").toInteger(), id);
        QCOMPARE(listed.value("type").toInt(), 300);
        // The form sends only a date; the back-end stretches it to the last second of that day, so
        // the voucher still holds on 31 December.
        QCOMPARE(listed.value("endTime").toString(), QStringLiteral("2024-12-31 23:59:59"));
        const QJsonObject condition = listed.value("conditions").toArray().first().toObject();
        // The form sends 0 or 1 and gets back true for a percentage, false for money. Comparing as
        // QJsonValue also checks the type: a number 0 would not equal false.
        QCOMPARE(condition.value("discountType"), QJsonValue(kind == 0)); // the server's truth value
        QCOMPARE(condition.value("discountPercent").toInteger(), percent);
        QCOMPARE(condition.value("discountValue").toInteger(), amount);

        // The keyword is in lower case while the code was stored in capitals, so the search must
        // ignore case.
        const QJsonArray offered
            = client->get(kBase + "get-for-bill", query({{"customerId", "1"}, {"keyword", "khaitruong"}}))
                  .json()
                  .value("data")
                  .toArray();
        QCOMPARE(offered.size(), 1);
        QString error;
        // Reads the offer with the application's own Voucher model, so a field the model cannot
        // take fails here with the reader's message.
        const auto voucher = rec::fromJson<Voucher>(offered.first(), &error);
        QVERIFY2(voucher, qPrintable(error));
        QCOMPARE(voucher->conditions.first().discountPercent, percent);
        QCOMPARE(voucher->conditions.first().discountValue, amount);
        const QJsonObject check
            = client->post(kBase + "check-valid", body(QJsonObject{{"customerId", 1}, {"ids", QJsonArray{id}}})).json();
        // The check returns the vouchers that can't be used, so an empty list means this one is
        // accepted.
        QCOMPARE(check.value("data").toArray().size(), 0);
    }

    void updateChangesTheKindAndDeleteTakesItOff()
    {
        const qint64 id
            = create(simpleVoucher(QStringLiteral("KT"), 0, 15)).value("data").toObject().value("id").toInteger();
        // The body is built whole again under the same code; the id put in below replaces the null
        // one and says which voucher to change.
        QJsonObject changed = simpleVoucher(QStringLiteral("KT"), 1, 50000);
        changed.insert("id", id);
        changed.insert("status", 2);
        QVERIFY(client->put(kBase + "update", body(changed)).json().value("status").toBool());
        const QJsonObject listed = firstOfList();
        QCOMPARE(listed.value("status").toInt(), 2);
        const QJsonObject condition = listed.value("conditions").toArray().first().toObject();
        // False stands for money, so the kind has changed along with the value.
        QCOMPARE(condition.value("discountType"), QJsonValue(false));
        QCOMPARE(condition.value("discountValue").toInteger(), 50000);
        // Paused: the counter no longer takes it.
        QCOMPARE(client->post(kBase + "check-valid", body(QJsonObject{{"ids", QJsonArray{id}}}))
                     .json()
                     .value("data")
                     .toArray()
                     .size(),
            1);

        // The id goes in the path and the body is empty.
        QVERIFY(client->put(kBase + QStringLiteral("delete/%1").arg(id), {}).json().value("status").toBool());
        // Deleting keeps the record: the voucher is still first in the list, now with status -1.
        QCOMPARE(firstOfList().value("status").toInt(), -1);
    }

    // Each voucher breaks one rule only. In the second row the end, 1 February, lies before the
    // start that simpleVoucher always sets, 1 March.
    void refusals_data()
    {
        QTest::addColumn<QJsonObject>("voucher");
        QTest::addColumn<QString>("code");
        QTest::newRow("150 %") << simpleVoucher(QStringLiteral("X1"), 0, 150) << "DISCOUNT_INVALID";
        QTest::newRow("an end before the start")
            << simpleVoucher(QStringLiteral("X2"), 1, 1000, QStringLiteral("2024-02-01")) << "TIME_INVALID";
    }
    void refusals()
    {
        QFETCH(QJsonObject, voucher);
        QFETCH(QString, code);
        // Counted before and after, so a voucher that is refused but stored all the same would be
        // noticed.
        const auto before = server.collection(VoucherEndpoints::voucherCollection)->records().size();
        const QJsonObject answer = create(voucher);
        QCOMPARE(answer.value("status").toBool(), false);
        QCOMPARE(firstCode(answer), code);
        QCOMPARE(server.collection(VoucherEndpoints::voucherCollection)->records().size(), before);
    }
};

QTEST_GUILESS_MAIN(TestBackendSimpleVouchers)
#include "tst_backend_simplevouchers.moc"
