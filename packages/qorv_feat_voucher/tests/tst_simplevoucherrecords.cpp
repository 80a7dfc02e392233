// The simple-voucher records: a condition read with its defaults and kinds (a fraction cut, an
// unknown kind code a simple voucher, the kind as 0/1 or the server's truth value), which kind a
// voucher is (by its discountType; by its amounts only when it names none), the voucher's
// lenient read, the key order of the condition and of the create request, and the coupon
// outline.
#include "voucher/management/vouchercomponent.h"
#include "voucher/model/createvoucherrequest.h"
#include "voucher/model/vouchermodel.h"
#include "voucher/model/voucherrequest.h"

#include "platform/record/recordio.h"
#include "testjson.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

using namespace qorv;
using namespace qorv::voucher;

namespace {
// A refused read logs its reason and hands back a default voucher, so callers compare fields
// without unwrapping an optional. Text that does not parse to a JSON object becomes an empty
// object in Qt and is read as if it were {}.
VoucherModel voucherOf(const QByteArray &json)
{
    QString error;
    auto read = VoucherModel::fromJson(QJsonDocument::fromJson(json).object(), &error);
    if (!read)
        qWarning("unreadable: %s", qPrintable(error));
    return read.value_or(VoucherModel());
}
// Reads one condition outside any voucher, through the same record reader but with a context of
// its own. On refusal the partly filled condition is dropped and nullopt returned; the error text
// is written only then, and only if the caller passed a pointer.
std::optional<VoucherConditionModel> conditionOf(const QByteArray &json, QString *error = nullptr)
{
    rec::ReadContext ctx;
    VoucherConditionModel c;
    if (!rec::Kind<VoucherConditionModel>::read(QJsonDocument::fromJson(json).object(), c, ctx)) {
        if (error)
            *error = ctx.error;
        return std::nullopt;
    }
    return c;
}

// Writes one condition alone, so its exact bytes, key order included, can be compared.
QByteArray textOf(const VoucherConditionModel &c)
{
    JsonWriter w;
    rec::Kind<VoucherConditionModel>::write(w, c);
    return w.take();
}
} // namespace

// QtTest runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. The helper at the end stays outside the slots section so that it is not run as a
// test. With Q_OBJECT in a .cpp file, the moc include at the bottom is required.
class TestSimpleVoucherRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void conditionRead_data()
    {
        // The cells of a row must follow this column order and match the column types exactly,
        // which is why amounts are wrapped as qint64: a bare 0 is an int and fails the type check.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("discountType");
        QTest::addColumn<bool>("isPercent");
        QTest::newRow("empty: money, 0") << J("{}") << 300 << qint64(0) << 0 << 1 << false;
        // The cut is toward zero, not to the nearest: 15000.7 gives 15000, where rounding would
        // give 15001.
        QTest::newRow("a fraction cut") << J("{'discountValue':15000.7}") << 300 << qint64(15000) << 0 << 1 << false;
        QTest::newRow("no percent reads 0")
            << J("{'type':300,'discountValue':50000,'discountType':1}") << 300 << qint64(50000) << 0 << 1 << false;
        QTest::newRow("kind 0 is a percentage")
            << J("{'discountValue':20,'discountPercent':20,'discountType':0}") << 300 << qint64(20) << 20 << 0 << true;
        // The named kind wins over a non-zero percent, and the percent is kept as read, 100000.
        // The limit of 100 shows only in the voucher's discountAmount.
        QTest::newRow("100,000 đồng stays money")
            << J("{'discountValue':100000,'discountPercent':100000,'discountType':1}") << 300 << qint64(100000)
            << 100000 << 1 << false;
        // The truth value is turned round, not cast: true is stored as 0 (percentage) and false as
        // 1 (money), the opposite of C++'s own bool to int conversion.
        QTest::newRow("the server's true is a percentage")
            << J("{'discountValue':0,'discountPercent':15,'discountType':true}") << 300 << qint64(0) << 15 << 0 << true;
        QTest::newRow("the server's false is money")
            << J("{'discountValue':30000,'discountPercent':0,'discountType':false}") << 300 << qint64(30000) << 0 << 1
            << false;
        // discountType still holds its default 1 here, yet isPercent() is true. The field alone
        // therefore cannot tell an absent kind from an explicit 1; ask isPercent() instead.
        QTest::newRow("no kind, a percent: a percentage")
            << J("{'discountPercent':10}") << 300 << qint64(0) << 10 << 1 << true;
        QTest::newRow("kind 999 is a simple voucher") << J("{'type':999}") << 300 << qint64(0) << 0 << 1 << false;
        QTest::newRow("kind 100 kept") << J("{'type':100,'desc':null}") << 100 << qint64(0) << 0 << 1 << false;
    }
    void conditionRead()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, type);
        QFETCH(qint64, value);
        QFETCH(int, percent);
        QFETCH(int, discountType);
        QFETCH(bool, isPercent);
        QString error;
        const auto c = conditionOf(json, &error);
        // This check returns from the test on failure, so the dereferences below never touch an
        // empty optional.
        QVERIFY2(c, qPrintable(error));
        QCOMPARE(promotionTypeCodeOf(c->type), type);
        QCOMPARE(c->discountValue, value);
        QCOMPARE(c->discountPercent, percent);
        QCOMPARE(c->discountType, discountType);
        QCOMPARE(c->isPercent(), isPercent);
        // No row gives desc a text, so absent and null must both read as a present but empty
        // string, not as nullopt.
        QCOMPARE(c->desc, std::optional<QString>(QString()));
    }

    // Leniency ends here: an unknown type code falls back to 300, but a discountType outside its
    // two kinds or a value of the wrong JSON type refuses the whole condition.
    void conditionRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("a kind of 2") << J("{'discountType':2}");
        QTest::newRow("a value that is a list") << J("{'discountValue':[1]}");
        QTest::newRow("a desc that is a number") << J("{'desc':5}");
    }
    void conditionRefused()
    {
        QFETCH(QByteArray, json);
        QVERIFY(!conditionOf(json));
    }

    void conditionWrittenInOrder()
    {
        VoucherConditionModel c;
        c.discountValue = 100000;
        c.discountType = VoucherConditionModel::ByAmount;
        // The comparison is on bytes, so reordering the written keys fails it. An untouched desc
        // is written as null, not left out.
        QCOMPARE(textOf(c), J("{'type':300,'discountValue':100000,'discountPercent':0,'desc':null,'discountType':1}"));
    }

    void createRequestWrittenInOrder()
    {
        CreateVoucherRequest r;
        r.code = QStringLiteral("KHAITRUONG");
        r.name = u"Giảm 20%"_qs;
        r.startTime = QStringLiteral("2024-05-07");
        r.endTime = QStringLiteral("2024-05-31");
        r.comId = 101;
        VoucherConditionModel c;
        c.discountPercent = 20;
        c.discountType = VoucherConditionModel::ByPercent;
        r.conditions = {c};
        // type 300 and status 1 are never set above; they are the request's defaults. An unset id
        // is still written, as null.
        QCOMPARE(QString::fromUtf8(rec::toJsonText(r)),
            QString::fromUtf8(J("{'code':'KHAITRUONG','name':'Giảm 20%','id':null,'startTime':'2024-05-07',"
                                "'endTime':'2024-05-31','type':300,'status':1,'comId':101,'conditions':[{'type':300,"
                                "'discountValue':0,'discountPercent':20,'desc':null,'discountType':0}]}")));
        r.id = 57;
        // The trailing comma ends the number, so 570 would not match, and the opening quote keeps
        // comId from matching.
        QVERIFY(rec::toJsonText(r).contains("\"id\":57,"));
    }

    void listQueryInOrder()
    {
        VoucherRequest q;
        q.comId = 101;
        // Unset fields differ in form: keyword is written as null, but the two dates as empty
        // strings.
        QCOMPARE(rec::toJsonText(q),
            J("{'comId':101,'page':0,'size':20,'keyword':null,'fromDate':'','toDate':'','type':1}"));
    }

    void voucherRead_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // A date without a time gains midnight, while a full date and time passes unchanged.
        QTest::newRow("kind 999") << J("{'type':999,'startTime':'2024-05-01','endTime':'2024-05-31 23:59:59'}") << 300
                                  << "2024-05-01 00:00:00"
                                  << "2024-05-31 23:59:59";
        QTest::newRow("kind null, start empty") << J("{'type':null,'startTime':''}") << 300 << ""
                                                << "";
        // Unlike a condition's wrongly typed fields, a bad date does not refuse the voucher: both
        // the day-first text and the number 5 become empty.
        QTest::newRow("kind absent, dates unreadable") << J("{'startTime':'31/05/2024','endTime':5}") << 300 << ""
                                                       << "";
        // The T separator comes out as a space, and the absent end as empty text.
        QTest::newRow("kind 102") << J("{'type':102,'startTime':'2024-05-01T08:30:00'}") << 102 << "2024-05-01 08:30:00"
                                  << "";
    }
    void voucherRead()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, type);
        QFETCH(QString, start);
        QFETCH(QString, end);
        const VoucherModel v = voucherOf(json);
        QCOMPARE(promotionTypeCodeOf(v.type), type);
        QCOMPARE(v.toVariantMap().value("startTime").toString(), start);
        QCOMPARE(v.toVariantMap().value("endTime").toString(), end);
        QCOMPARE(v.id, 0);
        QCOMPARE(v.code, QString());
        QCOMPARE(v.status, 0);
        QVERIFY(v.conditions.isEmpty());
        // With no conditions there is no first one to ask, so the amount must be 0 and the kind
        // money.
        QCOMPARE(v.discountAmount(), 0);
        QVERIFY(!v.isPercent());
    }

    void voucherAmountByItsKind_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("isPercent");
        QTest::addColumn<qint64>("amount");
        QTest::newRow("10 %") << J("{'conditions':[{'discountPercent':10,'discountType':0}]}") << true << qint64(10);
        QTest::newRow("50,000 đồng") << J("{'conditions':[{'discountValue':50000,'discountType':1}]}") << false
                                     << qint64(50000);
        // Since the kind is money, the limit of 100 is not applied and the amount stays 100000.
        QTest::newRow("both 100,000, money") << J("{'conditions':[{'discountValue':100000,'discountPercent':100000,"
                                                  "'discountType':1}]}")
                                             << false << qint64(100000);
        // The limit applies to percentages: 150 comes back as 100.
        QTest::newRow("a percentage over 100 is 100")
            << J("{'conditions':[{'discountPercent':150,'discountType':0}]}") << true << qint64(100);
        // The second condition's 5 % changes neither the kind nor the amount; both come from the
        // 7000 of the first.
        QTest::newRow("the first condition decides")
            << J("{'conditions':[{'discountValue':7000,'discountType':1},{'discountPercent':5,'discountType':0}]}")
            << false << qint64(7000);
    }
    void voucherAmountByItsKind()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, isPercent);
        QFETCH(qint64, amount);
        const VoucherModel v = voucherOf(json);
        QCOMPARE(v.isPercent(), isPercent);
        QCOMPARE(v.discountAmount(), amount);
    }

    void voucherRefusesATextForItsConditions()
    {
        QString error;
        QVERIFY(!VoucherModel::fromJson(QJsonDocument::fromJson(J("{'conditions':'x'}")).object(), &error));
        QVERIFY(!error.isEmpty());
        // The error pointer may be omitted; the refusal is still seen in the empty result.
        QVERIFY(!VoucherModel::fromJson(QJsonDocument::fromJson(J("{'applyType':3}")).object()));
    }

    void cuponOutline()
    {
        // 300 by 100, notch 12 ending 200 from the right: the top notch from x 88 to 100.
        const QString path = VoucherComponent::cuponPath(300, 100, 12, 200);
        QVERIFY(path.startsWith(QStringLiteral("M 0 0 L 88.00 0 A 6.00 6.00 0 0 0 100.00 0 ")));
        QVERIFY(path.contains(QStringLiteral("A 6.00 6.00 0 0 1 88.00 100.00")));
        // Four bites of 10 across in each side edge, at 20, 40, 60 and 80.
        QCOMPARE(path.count(QStringLiteral("A 5.00 5.00")), 8);
        // A bite reaches 5 either side of its centre, so the one at 20 runs from 15 to 25 down the
        // right edge.
        QVERIFY(path.contains(QStringLiteral("L 300.00 15.00 A 5.00 5.00 0 0 0 300.00 25.00")));
        // The left edge is walked upwards, so its first bite, centred at 80, starts at 85 and ends
        // at 75.
        QVERIFY(path.contains(QStringLiteral("L 0 85.00 A 5.00 5.00 0 0 0 0 75.00")));
        QVERIFY(path.endsWith(QLatin1Char('Z')));
        // Without a position the notches sit in the middle.
        QVERIFY(VoucherComponent::cuponPath(300, 100, 12).startsWith(QStringLiteral("M 0 0 L 138.00 0 ")));
        // A width of zero gives no outline at all rather than a degenerate path.
        QVERIFY(VoucherComponent::cuponPath(0, 100, 12).isEmpty());
    }

private:
    // Maps the enumerators by name, so the tests do not depend on their underlying numbers. A
    // value outside the four gives 0, which no row expects, so the comparison fails.
    static int promotionTypeCodeOf(PromotionTypeEnum::Value v)
    {
        switch (v) {
        case PromotionTypeEnum::t300: return 300;
        case PromotionTypeEnum::t100: return 100;
        case PromotionTypeEnum::t102: return 102;
        case PromotionTypeEnum::t200: return 200;
        }
        return 0;
    }
};

// The guiless main starts only a core application, so this test needs no display.
QTEST_GUILESS_MAIN(TestSimpleVoucherRecords)
#include "tst_simplevoucherrecords.moc"
