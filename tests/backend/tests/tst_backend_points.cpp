// The exchange of member-card points: what the stand-in accepts (type 3, a card holder of the
// token's store, no more points than held, the money exactly points × the card's rate), the
// balances a later customer read shows, and every refusal leaving them as they were.
#include "backendclient.h"
#include "standinbackend.h"
#include "testjson.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv::backend;

namespace {
const QString kSavePoint = QStringLiteral("/api/client/page/card/save-point");
// Ends in a slash, as the customer's id is appended to it.
const QString kCustomer = QStringLiteral("/api/client/page/customer/by-id/");
} // namespace

class TestBackendPoints : public QObject
{
    Q_OBJECT

    std::unique_ptr<BackendClient> client(qint64 company = 101)
    {
        // Each call logs in anew, so the token comes from after the latest reset().
        auto c = std::make_unique<BackendClient>(m_backend.baseUrl());
        c->setToken(m_backend.login(
            company == 102 ? QStringLiteral("thungan.baichay") : QStringLiteral("thungan.giobien"), company));
        return c;
    }
    // An answer without data gives an empty object, whose balances read as 0; the tests therefore
    // compare with concrete seeded numbers.
    QJsonObject customer(qint64 id)
    {
        return client()->get(kCustomer + QString::number(id)).json().value("data").toObject();
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_backend.reset());
        // The server is started by the first init() and left running; later rounds only reset its
        // data.
        if (!m_backend.isListening())
            QVERIFY(m_backend.start() != 0);
    }

    // The seed has card holders at 100 ₫ a point and one card kind without a rate.
    void seededCards_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("points");
        QTest::addColumn<qint64>("rate");
        QTest::newRow("KH5 Trần Thu Trang") << qint64(18) << qint64(150) << qint64(100);
        QTest::newRow("KH6 Lê Minh Tuấn") << qint64(19) << qint64(40) << qint64(100);
        // A rate of 0 stands for a card that cannot be exchanged; the refusals below use this
        // customer for that case.
        QTest::newRow("KH7 Đặng Thị Hoa, no rate") << qint64(20) << qint64(60) << qint64(0);
    }
    void seededCards()
    {
        QFETCH(qint64, id);
        QFETCH(qint64, points);
        QFETCH(qint64, rate);
        const QJsonObject c = customer(id);
        // The balance is answered twice, on the customer and inside cardInformation, and both must
        // agree. The exchange test checks the pair again after a change.
        QCOMPARE(c.value("pointBalance").toInteger(), points);
        QCOMPARE(c.value("cardInformation").toObject().value("point").toInteger(), points);
        QCOMPARE(c.value("cardInformation").toObject().value("redeemValue").toInteger(), rate);
    }

    // 40 of KH5's 150 points at 100 ₫ become 4,000 ₫ of card money: the answer has no data, and
    // the customer then reads 110 points and 24,000 ₫, on the card too.
    void anExchangeMovesTheBalances()
    {
        // The money must fit the rate: 40 × 100 = 4,000. The customer is left with 150 − 40 = 110
        // points.
        const Answer a
            = client()->post(kSavePoint, J("{'comId':101,'customerIds':[18],'type':3,'amount':4000,'point':40}"));
        QCOMPARE(a.status, 200);
        const QJsonObject o = a.json();
        QVERIFY(o.value("status").toBool());
        QVERIFY(!o.contains("data"));
        const QJsonObject c = customer(18);
        QCOMPARE(c.value("pointBalance").toInteger(), 110);
        // 24,000 less the 4,000 gained means 20,000 ₫ were on the card before: the money is added
        // to the balance and does not replace it.
        QCOMPARE(c.value("moneyBalance").toDouble(), 24000.0);
        QCOMPARE(c.value("cardInformation").toObject().value("point").toInteger(), 110);
        QCOMPARE(c.value("cardInformation").toObject().value("amount").toDouble(), 24000.0);

        // all of what is left, then nothing more
        QVERIFY(client()
                    ->post(kSavePoint, J("{'comId':101,'customerIds':[18],'type':3,'amount':11000,'point':110}"))
                    .json()
                    .value("status")
                    .toBool());
        // The upper limit is inclusive: 110 points of 110 held, for 110 × 100 = 11,000 ₫, pass and
        // leave 0.
        QCOMPARE(customer(18).value("pointBalance").toInteger(), 0);
        // One point for 100 ₫ fits the rate, so the empty balance is what refuses it.
        QVERIFY(!client()
                     ->post(kSavePoint, J("{'comId':101,'customerIds':[18],'type':3,'amount':100,'point':1}"))
                     .json()
                     .value("status")
                     .toBool());
    }

    void refusalsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // 50 × 100 = 5,000 fits the rate, so the refusal comes from holding 40 points and not from
        // the money.
        QTest::newRow("more points than held")
            << J("{'comId':101,'customerIds':[19],'type':3,'amount':5000,'point':50}")
            << QStringLiteral("Khách hàng Lê Minh Tuấn không đủ điểm để quy đổi");
        // 40 points give 4,000 ₫. This row asks for more and the next for less, as the sum has to
        // match exactly in both directions.
        QTest::newRow("more money than the points give")
            << J("{'comId':101,'customerIds':[19],'type':3,'amount':5000,'point':40}")
            << QStringLiteral("Số tiền quy đổi không khớp với mức quy đổi của thẻ");
        QTest::newRow("less money than the points give")
            << J("{'comId':101,'customerIds':[19],'type':3,'amount':100,'point':40}")
            << QStringLiteral("Số tiền quy đổi không khớp với mức quy đổi của thẻ");
        // An amount of 0 does not fit 40 points either, yet the answer is the one about zero: that
        // check comes before the comparison with the rate.
        QTest::newRow("an amount of 0") << J("{'comId':101,'customerIds':[19],'type':3,'amount':0,'point':40}")
                                        << QStringLiteral("Số điểm và số tiền quy đổi phải lớn hơn 0");
        QTest::newRow("no points") << J("{'comId':101,'customerIds':[19],'type':3,'amount':0,'point':0}")
                                   << QStringLiteral("Số điểm và số tiền quy đổi phải lớn hơn 0");
        // With a rate of 0 the product 10 × 0 = 0 would equal the amount, so a bare comparison
        // would let it through; the check for zero stops it.
        QTest::newRow("a card without a rate") << J("{'comId':101,'customerIds':[20],'type':3,'amount':0,'point':10}")
                                               << QStringLiteral("Số điểm và số tiền quy đổi phải lớn hơn 0");
        // An amount above 0 gets past the check for zero, and the missing rate is then reported
        // under the card's own name.
        QTest::newRow("a card without a rate, money typed")
            << J("{'comId':101,'customerIds':[20],'type':3,'amount':1000,'point':10}")
            << QStringLiteral("Thẻ Thẻ Đồng không có chính sách quy đổi điểm");
        QTest::newRow("a customer without a card")
            << J("{'comId':101,'customerIds':[4],'type':3,'amount':100,'point':1}")
            << QStringLiteral("Khách hàng Vũ Thị Hồng Nhung chưa có thẻ thành viên");
        // Points and money are right for this customer (40 × 100 = 4,000, all he holds), which
        // leaves the type as the cause.
        QTest::newRow("an unknown kind of change")
            << J("{'comId':101,'customerIds':[19],'type':4,'amount':4000,'point':40}")
            << QStringLiteral("Loại giao dịch điểm không hợp lệ");
        // The body names store 102 while the token is for 101; the numbers would be valid
        // otherwise.
        QTest::newRow("another store") << J("{'comId':102,'customerIds':[19],'type':3,'amount':4000,'point':40}")
                                       << QStringLiteral("Cửa hàng không hợp lệ");
        // The answer is that the customer was not found, so the caller does not learn that the id
        // exists in another store.
        QTest::newRow("another store's customer")
            << J("{'comId':101,'customerIds':[8],'type':3,'amount':100,'point':1}")
            << QStringLiteral("Không tìm thấy khách hàng");
        QTest::newRow("no customer") << J("{'comId':101,'customerIds':[],'type':3,'amount':4000,'point':40}")
                                     << QStringLiteral("Chưa chọn khách hàng");
        // Customer 19 could pay 10 points for 1,000 ₫, but 20 has no rate. The request must fail
        // as a whole: 19, though first in the list, keeps his 40 points.
        QTest::newRow("one of two cannot") << J("{'comId':101,'customerIds':[19,20],'type':3,'amount':1000,'point':10}")
                                           << QStringLiteral("Thẻ Thẻ Đồng không có chính sách quy đổi điểm");
    }
    void refusalsChangeNothing()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        // Whole customer objects are kept and compared, so a change in a field the test does not
        // name would show as well.
        const QJsonObject before19 = customer(19);
        const QJsonObject before20 = customer(20);
        const QJsonObject o = client()->post(kSavePoint, body).json();
        QCOMPARE(o.value("status").toBool(), false);
        // The text is compared and not just the status, since a request refused for another reason
        // would otherwise pass.
        QCOMPARE(o.value("message").toArray().first().toObject().value("message").toString(), message);
        QCOMPARE(customer(19), before19);
        QCOMPARE(customer(20), before20);
    }

    void aBodyOfTheWrongKind()
    {
        // A body of the wrong shape is answered with HTTP 400, unlike the refusals above, which
        // are read from the body's status and message. Here an array stands where an object is
        // expected.
        QCOMPARE(client()->post(kSavePoint, "[]").status, 400);
        // The right shape, but text in place of the amount: it must not be read as 0 and refused
        // by the check for zero.
        QCOMPARE(
            client()->post(kSavePoint, J("{'comId':101,'customerIds':[19],'type':3,'amount':'x','point':40}")).status,
            400);
        QCOMPARE(customer(19).value("pointBalance").toInteger(), 40);
    }

private:
    // Declared after the methods that use it, which is allowed inside a class, and under private
    // so as to stay out of the slots section.
    StandInBackend m_backend;
};

QTEST_GUILESS_MAIN(TestBackendPoints)
#include "tst_backend_points.moc"
