/*
 * Checks how records travel between JSON and C++ structs through the table that each struct
 * returns from fields(). That table decides the key names, the write order, the read defaults and
 * the rules for single fields, while member initialisers apply only to objects built in code. The
 * tests read with rec::fromJsonText, which gives an empty result and an error starting with the
 * path on failure, and compare the output of rec::toJsonText exactly. The last tests cover the
 * nesting limit, the recognition of integer types and the text form of doubles.
 */
#include "platform/record/recordio.h"
#include "platform/record/varianttypes.h"

#include <QTest>

#include "testjson.h"

using namespace qorv;

namespace {

struct Topping
{
    qint64 id = 0;
    double price = 0;
    // The table pairs each key with a member pointer. With no read default given, an absent key
    // reads as the type's zero value.
    static constexpr auto fields()
    {
        return std::tuple{rec::field("id", &Topping::id), rec::field("price", &Topping::price)};
    }
};

// Has fields of many supported kinds, with several initialisers chosen to differ from what an
// absent key reads as, so a test can tell the two sources apart.
struct Line
{
    qint64 comId = 1; // constructor default differs from the read default
    int vatRate = -4; // read default below is also -4
    QString name;
    // Starts at 1 in code but has no read default in the table, so an absent key reads as 0.
    double quantity = 1;
    std::optional<double> returnQuantity;
    // True in code, false when the key is absent, for the same reason as quantity.
    bool kitchen = true;
    QList<Topping> toppings;
    QList<std::shared_ptr<Topping>> shared;
    QStringList tags;
    QJsonValue extra;
    double discountPercent = 0; // read, never written
    bool selected = false;      // memory only: not in the table

    // The optional third argument is the value for an absent or null key. The order of entries is
    // the order of keys in the output, so moving a line changes the written text.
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

struct Strict
{
    // Makes a null inside a list an error for the lists of this record. Without the flag, a null
    // number in a list reads as 0.
    static constexpr bool strictListElements = true;
    QString name;                       // required
    QDateTime when;                     // a text that is not a date reads as no date
    std::optional<QList<qint64>> ids;   // absent reads as a present empty list
    QList<QJsonValue> anything;         // null elements stay null even here
    QList<std::optional<qint64>> maybe; // null elements stay absent even here
    QList<Topping> toppings;
    // required() rejects an absent or null key, lenient() turns unreadable text into no value, and
    // rec::emptyValue makes an absent optional read as present but empty.
    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("name", &Strict::name).required(),
            rec::field("when", &Strict::when).lenient(),
            rec::field("ids", &Strict::ids, rec::emptyValue),
            rec::field("anything", &Strict::anything),
            rec::field("maybe", &Strict::maybe),
            rec::field("toppings", &Strict::toppings),
        };
    }
};

// Has no strict flag of its own, so it shows on which side of the boundary between two records
// each rule applies.
struct HoldsStrict
{
    QList<Strict> inner; // the inner record's rule holds inside a lenient holder
    QList<qint64> ids;   // lenient here: null gives 0
    static constexpr auto fields()
    {
        return std::tuple{rec::field("inner", &HoldsStrict::inner), rec::field("ids", &HoldsStrict::ids)};
    }
};

/// A record that holds records of its own kind: a document decides how deep it goes.
struct Node
{
    // Holds its own kind through shared pointers in a list, so the depth of the data comes from
    // the document and not from the type.
    QString name;
    QList<std::shared_ptr<Node>> children;
    static constexpr auto fields()
    {
        return std::tuple{rec::field("name", &Node::name), rec::field("children", &Node::children)};
    }
};

/// `records` nodes, each the only child of the one above: the outer node and each children list
/// open one level, so the document nests 2 * records - 1 levels.
QByteArray nestedNodes(int records)
{
    // For 3 records each loop runs twice, which gives object, list, object, list, leaf: 5 levels.
    // For 1 record neither loop runs and the leaf stands alone.
    QByteArray text;
    for (int i = 1; i < records; ++i)
        text += J("{'name':'n','children':[");
    text += J("{'name':'leaf'}");
    for (int i = 1; i < records; ++i)
        text += "]}";
    return text;
}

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
        // The constructor gives 1 and the table gives 0, so a reader that kept the member's
        // initial value would fail here.
        QCOMPARE(read->comId, 0);
        QCOMPARE(read->vatRate, -4);
        QCOMPARE(read->name, QStringLiteral("Khách lẻ"));
        QCOMPARE(read->quantity, 0.0);
        QVERIFY(!read->returnQuantity);
        QCOMPARE(read->kitchen, false);
        QVERIFY(read->toppings.isEmpty());
    }

    // A key that is present with null takes the same read default as a missing key, not an error
    // and not the constructor's value: comId reads as 0 and not 1.
    void nullIsAbsent()
    {
        const auto read
            = rec::fromJsonText<Line>(J("{'comId':null,'name':null,'toppings':null,'returnQuantity':null}"));
        QVERIFY(read);
        QCOMPARE(read->comId, 0);
        QCOMPARE(read->name, QStringLiteral("Khách lẻ"));
        QVERIFY(!read->returnQuantity);
    }

    void kinds_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        // The expected start of the error, which is the path to the bad value. List positions
        // count from 0, so toppings.[1].id is the id of the second topping.
        QTest::addColumn<QString>("errorPart");
        // Conversion goes one way: a whole number is accepted for a double, but 1.5 is refused for
        // an integer rather than cut to 1.
        QTest::newRow("int where double") << J("{'quantity':3}") << true << QString();
        QTest::newRow("double where int") << J("{'comId':1.5}") << false << QStringLiteral("comId");
        QTest::newRow("text where int") << J("{'comId':'7'}") << false << QStringLiteral("comId");
        QTest::newRow("int where text") << J("{'name':7}") << false << QStringLiteral("name");
        QTest::newRow("int where bool") << J("{'kitchen':1}") << false << QStringLiteral("kitchen");
        QTest::newRow("object where list") << J("{'toppings':{}}") << false << QStringLiteral("toppings");
        QTest::newRow("bad element") << J("{'toppings':[{'id':1},{'id':'x'}]}") << false
                                     << QStringLiteral("toppings.[1].id");
        // The largest int is 2147483647, so this value is refused instead of wrapping round. The
        // 64-bit comId could hold it.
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
        // The error text is checked only for rows that must fail.
        if (!ok)
            QVERIFY2(error.startsWith(errorPart), qPrintable(error));
    }

    void bigIdIsExact()
    {
        const auto read = rec::fromJsonText<Line>(J("{'comId':9007199254740993}"));
        // This is 2^53 + 1, the first positive whole number that a double cannot hold. A path
        // through double would give a number ending in 992.
        QCOMPARE(read->comId, Q_INT64_C(9007199254740993));
    }

    void writeKeepsTableOrderAndFractions()
    {
        Line l;
        l.name = QStringLiteral("Trà \"đá\"\n");
        // A whole double keeps a fraction in the output, 50000.0, which separates it from an
        // integer field such as comId.
        l.quantity = 50000;
        // Written with the digits needed to read back the same double, not rounded to 2.1.
        l.returnQuantity = 2.0999999999999996;
        l.toppings = {Topping{3, 5000}};
        l.shared = {std::make_shared<Topping>(Topping{4, 0.5})};
        l.tags = {QStringLiteral("a")};
        // Set to a value other than 0 so that the expected text proves the read-only key is left
        // out.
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
        // sameJson sees only what is written. The two records differ in selected and
        // discountPercent and still count as equal.
        QVERIFY(rec::sameJson(l, c));
        QCOMPARE(c.selected, false);      // memory-only field starts again
        QCOMPARE(c.discountPercent, 0.0); // read-only field is not written, so not copied
        QCOMPARE(rec::toJsonText(c), rec::toJsonText(l));
    }

    void extensions_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("errorPart");
        QTest::newRow("required absent") << J("{}") << false << QStringLiteral("name: required");
        QTest::newRow("required null") << J("{'name':null}") << false << QStringLiteral("name: required");
        // required() asks for a value, not for content: an empty text satisfies it.
        QTest::newRow("required given") << J("{'name':''}") << true << QString();
        QTest::newRow("lenient bad date") << J("{'name':'a','when':'hôm qua'}") << true << QString();
        QTest::newRow("lenient empty date") << J("{'name':'a','when':''}") << true << QString();
        // lenient() forgives a text that is not a date, but a number is the wrong kind of value
        // and stays an error.
        QTest::newRow("lenient keeps kind") << J("{'name':'a','when':5}") << false << QStringLiteral("when");
        // The path names the null element: ids.[1] is the second entry, and the valid 1 before it
        // does not save the list.
        QTest::newRow("strict null id") << J("{'name':'a','ids':[1,null]}") << false << QStringLiteral("ids.[1]");
        QTest::newRow("strict null record")
            << J("{'name':'a','toppings':[null]}") << false << QStringLiteral("toppings.[0]");
        // QJsonValue and optional elements can hold a null themselves, so the strict rule has
        // nothing to refuse in these two rows.
        QTest::newRow("null any value") << J("{'name':'a','anything':[null,1]}") << true << QString();
        QTest::newRow("null optional") << J("{'name':'a','maybe':[null,1]}") << true << QString();
    }
    void extensions()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QFETCH(QString, errorPart);
        QString error;
        const auto read = rec::fromJsonText<Strict>(json, &error);
        QCOMPARE(bool(read), ok);
        if (!ok)
            QVERIFY2(error.startsWith(errorPart), qPrintable(error));
    }

    void extensionValues()
    {
        const auto read
            = rec::fromJsonText<Strict>(J("{'name':'a','when':'x','anything':[null,'b'],'maybe':[null,2]}"));
        QVERIFY(read);
        // The text x is not a date, so the field ends up as an invalid QDateTime, and it is
        // written back as null below.
        QVERIFY(!read->when.isValid());
        QVERIFY(read->ids.has_value());
        QVERIFY(read->ids->isEmpty());
        QCOMPARE(read->maybe, (QList<std::optional<qint64>>{std::nullopt, 2}));
        QCOMPARE(rec::toJsonText(*read),
            J("{'name':'a','when':null,'ids':[],'anything':[null,'b'],'maybe':[null,2],'toppings':[]}"));
        // Built in code, ids holds no list and is written as null. Read from JSON without the key,
        // it holds an empty list and is written as []. The two states must not be mixed up.
        const Strict constructed;
        QVERIFY(!constructed.ids.has_value());
        QCOMPARE(rec::toJsonText(constructed),
            J("{'name':'','when':null,'ids':null,'anything':[],'maybe':[],'toppings':[]}"));
    }

    void strictnessBelongsToTheRecord()
    {
        // The holder is lenient, so null becomes 0 and the list keeps its length and positions:
        // [null,3] gives 0 and 3.
        const auto lenient = rec::fromJsonText<HoldsStrict>(J("{'ids':[null,3]}"));
        QVERIFY(lenient);
        QCOMPARE(lenient->ids, (QList<qint64>{0, 3}));
        QString error;
        // The same null one record deeper is refused, because ids there belongs to Strict. The
        // path runs through both records: inner.[0].ids.[0].
        QVERIFY(!rec::fromJsonText<HoldsStrict>(J("{'inner':[{'name':'a','ids':[null]}]}"), &error));
        QVERIFY2(error.startsWith(QStringLiteral("inner.[0].ids.[0]")), qPrintable(error));
        // A list of shared records never holds an empty pointer, strict or not.
        QVERIFY(!rec::fromJsonText<Line>(J("{'shared':[{'id':1},null]}"), &error));
        QVERIFY2(error.startsWith(QStringLiteral("shared.[1]")), qPrintable(error));
    }

    void nestingIsBounded_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("reads");
        QTest::newRow("one record") << 1 << true;
        // 2 * 32 - 1 is 63, just inside the limit of 64, and 2 * 33 - 1 is 65, just outside. This
        // shape has an odd number of levels, so it cannot reach 64 itself.
        QTest::newRow("63 levels") << 32 << true;
        QTest::newRow("65 levels") << 33 << false;
        // Well inside the JSON parser's own limit of 1024 levels: only the reader's bound stops it.
        QTest::newRow("999 levels") << 500 << false;
    }
    void nestingIsBounded()
    {
        QFETCH(int, records);
        QFETCH(bool, reads);
        // The rows are worked out from a limit of 64; if the constant changes, this check fails
        // first and points at them.
        QCOMPARE(MaxNestingDepth, 64);
        QString error;
        const auto node = rec::fromJsonText<Node>(nestedNodes(records), &error);
        QCOMPARE(bool(node), reads);
        if (reads) {
            int depth = 1;
            // Follows the first child down to the leaf. The count starts at 1 for the outer node,
            // so a document that was cut short would give fewer than records.
            for (auto n = std::make_shared<Node>(*node); !n->children.isEmpty(); n = n->children.first())
                ++depth;
            QCOMPARE(depth, records);
        } else {
            // Only the end of the message is compared, which leaves room for the path in front of
            // it.
            QVERIFY2(error.endsWith(QStringLiteral("nested deeper than 64 levels")), qPrintable(error));
        }
        // The outer list of a list read is a level too: 64 levels read, 66 do not.
        QVERIFY(rec::listFromJson<Node>(QJsonDocument::fromJson("[" + nestedNodes(32) + "]").array()));
        // The enclosing list adds one level to each document: 63 + 1 is 64 and reads, 65 + 1 is 66
        // and does not.
        QVERIFY(!rec::listFromJson<Node>(QJsonDocument::fromJson("[" + nestedNodes(33) + "]").array(), &error));
        QVERIFY2(error.endsWith(QStringLiteral("nested deeper than 64 levels")), qPrintable(error));
    }

    // The answer depends on the stored type, not on the value: 2.0 and the text 12 are not
    // whole-number types, and bool is left out although C++ counts it as integral.
    void wholeNumberTypes_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("isUnsigned");
        QTest::newRow("int") << QVariant(int(-3)) << true << false;
        QTest::newRow("qint64") << QVariant(qint64(1) << 40) << true << false;
        // fromValue keeps the narrow type. Passing a short to the QVariant constructor would
        // promote it to int and test the wrong type id.
        QTest::newRow("short") << QVariant::fromValue(short(7)) << true << false;
        QTest::newRow("signed char") << QVariant::fromValue(static_cast<signed char>(-1)) << true << false;
        QTest::newRow("uint") << QVariant(uint(3)) << true << true;
        // 2^63 is one more than a signed 64-bit integer can hold, which is why callers need to
        // know about unsigned types.
        QTest::newRow("quint64") << QVariant(quint64(1) << 63) << true << true;
        QTest::newRow("ushort") << QVariant::fromValue(static_cast<unsigned short>(7)) << true << true;
        QTest::newRow("uchar") << QVariant::fromValue(static_cast<unsigned char>(200)) << true << true;
        QTest::newRow("bool") << QVariant(true) << false << false;
        QTest::newRow("double") << QVariant(2.0) << false << false;
        QTest::newRow("float") << QVariant(2.0f) << false << false;
        QTest::newRow("text of digits") << QVariant(QStringLiteral("12")) << false << false;
        // An empty QVariant has no type, and both functions must answer false for it.
        QTest::newRow("none") << QVariant() << false << false;
    }
    void wholeNumberTypes()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, whole);
        QFETCH(bool, isUnsigned);
        QCOMPARE(isWholeNumberType(value.typeId()), whole);
        QCOMPARE(isUnsignedWholeNumberType(value.typeId()), isUnsigned);
    }

    // The text must read back as the same double and still look like a double, so whole values end
    // in .0. Very large and very small values switch to an exponent.
    void formatDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("whole") << 2.0 << QByteArray("2.0");
        QTest::newRow("half") << 0.5 << QByteArray("0.5");
        // The two zeros compare equal as numbers, so only the text can show that the sign was
        // kept.
        QTest::newRow("negative zero") << -0.0 << QByteArray("-0.0");
        QTest::newRow("shortest") << 0.1 + 0.2 << QByteArray("0.30000000000000004");
        QTest::newRow("money") << 200000.0 << QByteArray("200000.0");
        // 1e20 is still written out in full, while 1e21 below switches to an exponent.
        QTest::newRow("large money") << 1e20 << QByteArray("100000000000000000000.0");
        // The smallest value here without an exponent; 1.5e-8 gets one, with at least two exponent
        // digits.
        QTest::newRow("small") << 0.000001 << QByteArray("0.000001");
        QTest::newRow("negative") << -1512.5 << QByteArray("-1512.5");
        QTest::newRow("exponent") << 1e21 << QByteArray("1e+21");
        QTest::newRow("tiny") << 1.5e-8 << QByteArray("1.5e-08");
        // JSON has no way to write NaN as a number, so it becomes null.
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
