#include "platform/record/record.h"

#include <QTest>

#include "testjson.h"

using namespace qorv;

namespace {

struct Topping
{
    qint64 id = 0;
    double price = 0;
    static constexpr auto fields()
    {
        return std::tuple{rec::field("id", &Topping::id), rec::field("price", &Topping::price)};
    }
};

struct Line
{
    qint64 comId = 1;            // constructor default differs from the read default
    int vatRate = -4;            // read default below is also -4
    QString name;
    double quantity = 1;
    std::optional<double> returnQuantity;
    bool kitchen = true;
    QList<Topping> toppings;
    QList<std::shared_ptr<Topping>> shared;
    QStringList tags;
    QJsonValue extra;
    double discountPercent = 0;  // read, never written
    bool selected = false;       // memory only: not in the table

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("comId", &Line::comId, 0),
            rec::field("vatRate", &Line::vatRate, -4),
            rec::field("name", &Line::name, "Khách lẻ"),
            rec::field("quantity", &Line::quantity),
            rec::field("returnQuantity", &Line::returnQuantity),
            rec::field("kitchen", &Line::kitchen),
            rec::field("toppings", &Line::toppings),
            rec::field("shared", &Line::shared),
            rec::field("tags", &Line::tags),
            rec::field("extra", &Line::extra),
            rec::field("discount_percent", &Line::discountPercent).readOnly(),
        };
    }
};

} // namespace

class TestRecord : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readDefaultsDifferFromConstructor()
    {
        const Line constructed;
        QCOMPARE(constructed.comId, 1);
        const auto read = rec::fromJsonText<Line>("{}");
        QVERIFY(read);
        QCOMPARE(read->comId, 0);
        QCOMPARE(read->vatRate, -4);
        QCOMPARE(read->name, QStringLiteral("Khách lẻ"));
        QCOMPARE(read->quantity, 0.0);
        QVERIFY(!read->returnQuantity);
        QCOMPARE(read->kitchen, false);
        QVERIFY(read->toppings.isEmpty());
    }

    void nullIsAbsent()
    {
        const auto read = rec::fromJsonText<Line>(J("{'comId':null,'name':null,'toppings':null,'returnQuantity':null}"));
        QVERIFY(read);
        QCOMPARE(read->comId, 0);
        QCOMPARE(read->name, QStringLiteral("Khách lẻ"));
        QVERIFY(!read->returnQuantity);
    }

    void kinds_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("errorPart");
        QTest::newRow("int where double") << J("{'quantity':3}") << true << QString();
        QTest::newRow("double where int") << J("{'comId':1.5}") << false << QStringLiteral("comId");
        QTest::newRow("text where int") << J("{'comId':'7'}") << false << QStringLiteral("comId");
        QTest::newRow("int where text") << J("{'name':7}") << false << QStringLiteral("name");
        QTest::newRow("int where bool") << J("{'kitchen':1}") << false << QStringLiteral("kitchen");
        QTest::newRow("object where list") << J("{'toppings':{}}") << false << QStringLiteral("toppings");
        QTest::newRow("bad element") << J("{'toppings':[{'id':1},{'id':'x'}]}") << false
                                     << QStringLiteral("toppings.[1].id");
        QTest::newRow("int out of int range") << J("{'vatRate':9999999999}") << false << QStringLiteral("vatRate");
        QTest::newRow("any value") << J("{'extra':{'a':[1,'b']}}") << true << QString();
        QTest::newRow("big id") << J("{'comId':9007199254740993}") << true << QString();
    }
    void kinds()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QFETCH(QString, errorPart);
        QString error;
        const auto read = rec::fromJsonText<Line>(json, &error);
        QCOMPARE(bool(read), ok);
        if (!ok)
            QVERIFY2(error.startsWith(errorPart), qPrintable(error));
    }

    void bigIdIsExact()
    {
        const auto read = rec::fromJsonText<Line>(J("{'comId':9007199254740993}"));
        QCOMPARE(read->comId, Q_INT64_C(9007199254740993));
    }

    void writeKeepsTableOrderAndFractions()
    {
        Line l;
        l.name = QStringLiteral("Trà \"đá\"\n");
        l.quantity = 50000;
        l.returnQuantity = 2.0999999999999996;
        l.toppings = {Topping{3, 5000}};
        l.shared = {std::make_shared<Topping>(Topping{4, 0.5})};
        l.tags = {QStringLiteral("a")};
        l.discountPercent = 10;
        QCOMPARE(rec::toJsonText(l),
                 J("{'comId':1,'vatRate':-4,'name':'Trà \\\"đá\\\"\\n','quantity':50000.0,"
                   "'returnQuantity':2.0999999999999996,'kitchen':true,'toppings':[{'id':3,'price':5000.0}],"
                   "'shared':[{'id':4,'price':0.5}],'tags':['a'],'extra':null}"));
    }

    void roundTripAndCopy()
    {
        Line l;
        l.name = QStringLiteral("Cà phê sữa");
        l.selected = true;
        l.discountPercent = 5;
        const Line c = rec::copyOf(l);
        QVERIFY(rec::sameJson(l, c));
        QCOMPARE(c.selected, false); // memory-only field starts again
        QCOMPARE(c.discountPercent, 0.0); // read-only field is not written, so not copied
        QCOMPARE(rec::toJsonText(c), rec::toJsonText(l));
    }

    void formatDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("whole") << 2.0 << QByteArray("2.0");
        QTest::newRow("half") << 0.5 << QByteArray("0.5");
        QTest::newRow("negative zero") << -0.0 << QByteArray("-0.0");
        QTest::newRow("shortest") << 0.1 + 0.2 << QByteArray("0.30000000000000004");
        QTest::newRow("exponent") << 1e21 << QByteArray("1e+21");
        QTest::newRow("nan") << std::nan("") << QByteArray("null");
    }
    void formatDouble()
    {
        QFETCH(double, value);
        QFETCH(QByteArray, text);
        QCOMPARE(JsonWriter::formatDouble(value), text);
    }
};

QTEST_GUILESS_MAIN(TestRecord)
#include "tst_record.moc"
