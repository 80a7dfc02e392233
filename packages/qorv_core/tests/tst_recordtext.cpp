// The text reader (fromJsonText, listFromJsonText) against the reader over a QJsonDocument: for
// every text both give the same outcome, the same record (compared by its JSON text) and the same
// message, and the background read gives what the direct read gives.
#include "platform/record/recordinbackground.h"
#include "platform/record/recordio.h"

#include <QTest>
#include <QThread>

#include <atomic>

#include "testjson.h"

using namespace qorv;

namespace {

// A two-field record that serves below as a direct member, a list element, an element behind a
// shared pointer and the element type of the top-level list tests, so one small shape covers those
// ways of nesting.
struct Part
{
    qint64 id = 0;
    QString name;
    static constexpr auto fields() { return std::tuple{rec::field("id", &Part::id), rec::field("name", &Part::name)}; }
};

/// A kind declared outside the record layer with a QJsonValue read alone: a code of one letter.
struct Letter
{
    // A default-made Letter holds the null character U+0000, not a space.
    QChar c;
    friend bool operator==(const Letter &, const Letter &) = default;
};

} // namespace

namespace qorv::rec {
// The specialization has to stand in the namespace of the primary template, which is why the
// unnamed namespace is closed above and opened again below. It must also be seen before
// Everything, whose field table uses Letter, is read.
template<> struct Kind<Letter>
{
    static Letter empty() { return {}; }
    // Sets `out` only once the value has passed, so a refused value leaves it as it was. The size
    // counts UTF-16 units: 'x' has one and passes, 'xy' has two and fails, and a character outside
    // the basic plane, such as an emoji, also counts as two and fails.
    static bool read(const QJsonValue &v, Letter &out, ReadContext &ctx)
    {
        if (!v.isString() || v.toString().size() != 1)
            return ctx.fail(QStringLiteral("expected one letter"));
        out.c = v.toString().at(0);
        return true;
    }
    // A default Letter is written as a text of one null character, not as an empty text, since
    // QString built from a QChar has length one.
    static void write(JsonWriter &w, const Letter &v) { w.value(QString(v.c)); }
    static QVariant toVariant(const Letter &v) { return QString(v.c); }
};
} // namespace qorv::rec

namespace {

/// Every kind of the record layer, in one table.
struct Everything
{
    // The initialisers here and the fallbacks in fields() differ on purpose of comparison: 7
    // against 5 for `id`, 0 against -1 for `small`. If one reader applied the fallback and the
    // other left the member alone, the written texts would differ.
    qint64 id = 7;
    int small = 0;
    quint8 tiny = 0;
    double amount = 0;
    bool active = true;
    QString name;
    QString alias; ///< the same key as `name`: both read it
    QDateTime when;
    QDateTime maybeWhen;
    std::optional<qint64> parentId;
    std::optional<QString> unit;
    QList<qint64> ids;
    QList<Part> parts;
    QList<std::shared_ptr<Part>> shared;
    std::shared_ptr<Part> area;
    Part main;
    QJsonValue extra;
    std::optional<QList<Part>> gifts;
    Letter letter;
    QList<Letter> letters;
    QString code; ///< written, never read
    // Filled from the key `discount_percent`, so here the key and the member name are not the
    // same.
    double percent = 0;

    static constexpr auto fields()
    {
        using T = Everything;
        // The key `name` stands twice, for `name` and for `alias`. A reader that stopped at the
        // first field matching a key would leave `alias` without the value.
        return std::tuple{
            rec::field("id", &T::id, 5),
            rec::field("small", &T::small, -1),
            rec::field("tiny", &T::tiny),
            rec::field("amount", &T::amount, 1.5),
            rec::field("active", &T::active),
            rec::field("name", &T::name, "Khách lẻ"),
            rec::field("name", &T::alias),
            rec::field("when", &T::when),
            rec::field("maybeWhen", &T::maybeWhen).lenient(),
            rec::field("parentId", &T::parentId),
            rec::field("unit", &T::unit),
            rec::field("ids", &T::ids),
            rec::field("parts", &T::parts),
            rec::field("shared", &T::shared),
            rec::field("area", &T::area),
            rec::field("main", &T::main),
            rec::field("extra", &T::extra),
            rec::field("gifts", &T::gifts, rec::emptyValue),
            rec::field("letter", &T::letter),
            rec::field("letters", &T::letters),
            rec::field("code", &T::code).writeOnly(),
            rec::field("discount_percent", &T::percent).readOnly(),
        };
    }
};

/// A record with a required key, strict lists and a hook that reads the JSON (a fallback key)
/// and fails at a key of its own.
struct Hooked
{
    // Applies to the lists of this record, `ids` and `parts`. Everything has no such flag, so the
    // same null elements can be fed to a record with it and to one without it.
    static constexpr bool strictListElements = true;
    QString name;
    double price = 0;
    QList<qint64> ids;
    QList<Part> parts;

    static constexpr auto fields()
    {
        return std::tuple{rec::field("name", &Hooked::name).required(), rec::field("price", &Hooked::price),
            rec::field("ids", &Hooked::ids), rec::field("parts", &Hooked::parts)};
    }
    // The fallback comes before the range check, so a negative `salePrice` is refused as well.
    // With no price and a `salePrice` of 4, `price` is still 0 and becomes 4. The test is on the
    // value, not on the key, so a price given as 0 is replaced too.
    static bool afterRead(Hooked &h, const QJsonObject &o, rec::ReadContext &ctx)
    {
        if (h.price == 0 && o.value(QLatin1String("salePrice")).isDouble())
            h.price = o.value(QLatin1String("salePrice")).toDouble();
        if (h.price < 0) {
            // The key is on the path while fail() runs, so the failure is reported at `price`, and
            // it is taken off again so that the caller gets the path back as it was. That is why
            // the result of fail() is not returned directly here.
            ctx.path.append(QStringLiteral("price"));
            ctx.fail(QStringLiteral("negative"));
            ctx.path.removeLast();
            return false;
        }
        // Nothing is added to the path, so this failure belongs to the record itself and not to
        // its `name`.
        if (h.name == QLatin1String("!"))
            return ctx.fail(QStringLiteral("refused"));
        return true;
    }
};

/// A hook that looks at the fields alone.
struct FieldHook
{
    // Optional, so an absent price can be told from a price of 0: the hook fills it from
    // `salePrice` when it is absent and leaves a given 0 alone, unlike Hooked, which treats 0 as
    // missing.
    std::optional<double> unitPrice;
    double salePrice = 0;
    // Declares that the hook does not look at the JSON object, and its object parameter is unnamed
    // to match. The flag holds only as long as the hook works from the fields; Hooked, which looks
    // up a key in the object, does not set it.
    static constexpr bool afterReadReadsJson = false;
    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("unitPrice", &FieldHook::unitPrice), rec::field("salePrice", &FieldHook::salePrice)};
    }
    static bool afterRead(FieldHook &r, const QJsonObject &, rec::ReadContext &)
    {
        if (!r.unitPrice)
            r.unitPrice = r.salePrice;
        return true;
    }
};

// Brings the hooked records in as list elements, behind shared pointers and as a direct member.
// Because Hooked requires `name`, the rows meant to pass also supply `one` with a name.
struct Holder
{
    QList<Hooked> items;
    QList<std::shared_ptr<FieldHook>> lines;
    Hooked one;
    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("items", &Holder::items), rec::field("lines", &Holder::lines), rec::field("one", &Holder::one)};
    }
};

// Refers to itself through shared pointers, so a text can nest records to any depth; nested()
// builds such texts.
struct Tree
{
    QString name;
    QList<std::shared_ptr<Tree>> children;
    static constexpr auto fields()
    {
        return std::tuple{rec::field("name", &Tree::name), rec::field("children", &Tree::children)};
    }
};

/// Notes the thread that read it.
struct ThreadProbe
{
    qint64 id = 0;
    // Static, because the read makes its own record on another thread and the test needs a place
    // to look that does not depend on it. Atomic, because the pool's thread writes it and the
    // test's thread reads it.
    static inline std::atomic<QThread *> readOn = nullptr;
    static constexpr bool afterReadReadsJson = false;
    static constexpr auto fields() { return std::tuple{rec::field("id", &ThreadProbe::id)}; }
    static bool afterRead(ThreadProbe &, const QJsonObject &, rec::ReadContext &)
    {
        readOn = QThread::currentThread();
        return true;
    }
};

// Builds a chain of `records` Tree records, each the single child of the one before. The leaf is
// itself a record, so the loops start at 1: for 3 there are two openings, the leaf and two
// closings. Every record but the leaf adds an object and a list, so the JSON itself nests 2 *
// records - 1 levels, 65 for 33 records.
QByteArray nested(int records)
{
    QByteArray text;
    for (int i = 1; i < records; ++i)
        text += J("{'name':'n','children':[");
    text += J("{'name':'leaf'}");
    for (int i = 1; i < records; ++i)
        text += "]}";
    return text;
}

/// The record read through a QJsonDocument, as fromJsonText read before the text parser.
template<class T> std::optional<T> throughDocument(const QByteArray &text, QString *error)
{
    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &pe);
    // A parse error takes precedence over the wrong top-level kind. The wording is part of the
    // check: compareReaders compares it letter by letter with what the text reader reports.
    if (pe.error != QJsonParseError::NoError || !doc.isObject()) {
        *error = pe.error != QJsonParseError::NoError ? pe.errorString() : QStringLiteral("expected an object");
        return std::nullopt;
    }
    return rec::fromJson<T>(doc.object(), error);
}

// The rows carry no expected outcome; what is checked is that the two readers agree. The outcomes
// are compared first, and a failed QCOMPARE returns from here, so `*fast` is read only when both
// hold a record. The callers have this as their last statement, so nothing runs on after a
// failure.
template<class T> void compareReaders(const QByteArray &text)
{
    QString plainError;
    QString textError;
    const auto plain = throughDocument<T>(text, &plainError);
    const auto fast = rec::fromJsonText<T>(text, &textError);
    QCOMPARE(bool(fast), bool(plain));
    QCOMPARE(textError, plainError);
    // The records have no comparison of their own, so they are compared as written JSON. For a
    // text that both refuse, the equal messages are the whole check.
    if (plain)
        QCOMPARE(rec::toJsonText(*fast), rec::toJsonText(*plain));
}

} // namespace

// Qt Test runs each private slot as a test and calls it once per row of the slot named alike with
// `_data`. The column names must match the names given to QFETCH.
class TestRecordText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameAsThroughDocument_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty object") << J("{}");
        QTest::newRow("all null") << J("{'id':null,'name':null,'parts':null,'area':null,'main':null,'gifts':null,"
                                       "'extra':null,'letter':null,'unit':null}");
        QTest::newRow("every kind") << J(
            "{'id':12,'small':-3,'tiny':255,'amount':2.5,'active':false,'name':'Cà phê sữa đá',"
            "'when':'2026-12-01T08:30:00.000+07:00','maybeWhen':'2026-12-01T08:30:00Z','parentId':4,"
            "'unit':'Ly','ids':[1,2,3],'parts':[{'id':1,'name':'Đá'}],'shared':[{'id':2}],"
            "'area':{'id':3,'name':'Quầy'},'main':{'id':9},'extra':{'a':[1,'b',null,true,2.5]},"
            "'gifts':[{'id':5}],'letter':'x','letters':['a','b'],'code':'not read','discount_percent':10}");
        QTest::newRow("keys in another order, unknown keys")
            << J("{'zz':1,'parts':[],'unknownList':[1,{'a':2}],'id':3,'name':'a','x':{'id':'no'}}");
        // The five elements have `id` first, `name` first, one key alone and an unknown key in
        // front, so a reader that counted on the key order of the previous element would go wrong
        // here.
        QTest::newRow("elements with their keys in changing orders")
            << J("{'parts':[{'id':1,'name':'a'},{'name':'b','id':2},{'id':3},{'x':0,'name':'d'},{'name':'e','id':5}]}");
        QTest::newRow("repeated key: the last counts") << J("{'id':1,'id':2,'name':'a','name':'b'}");
        // A document keeps just the last value of a repeated key, so the wrong kind in front must
        // not make the text reader fail before it has seen the 2.
        QTest::newRow("repeated key, first of a wrong kind") << J("{'id':'text','id':2}");
        // The other way round: the good 2 comes first, but the text after it is the value that
        // counts.
        QTest::newRow("repeated key, last of a wrong kind") << J("{'id':2,'id':'text'}");
        QTest::newRow("whole number as double") << J("{'id':5.0,'small':-0,'amount':3}");
        // As numbers -0.0 and 0 compare equal, so a lost sign could show only in the written text.
        QTest::newRow("negative zero") << J("{'amount':-0.0,'id':-0.0,'extra':[-0.0,5.0,-0],'main':{'id':-0}}");
        // The smallest positive double, the largest finite one, and 2.0999999999999996, the
        // neighbour just below 2.1, which a reader rounding carelessly would turn into 2.1.
        QTest::newRow("doubles at the edges")
            << J("{'amount':1e300,'extra':[4.9e-324,1.7976931348623157e308,0.1,2.0999999999999996]}");
        // 1e2 is the whole number 100 despite its exponent, while 25E-1 is 2.5 and is read into an
        // int.
        QTest::newRow("exponent whole number") << J("{'id':1e2,'small':25E-1}");
        QTest::newRow("fraction where whole") << J("{'id':1.5}");
        QTest::newRow("text where whole") << J("{'id':'7'}");
        QTest::newRow("text where number") << J("{'amount':'7.5'}");
        QTest::newRow("number where text") << J("{'name':7}");
        QTest::newRow("number where truth") << J("{'active':1}");
        QTest::newRow("truth where number") << J("{'amount':true}");
        QTest::newRow("list where text") << J("{'name':[]}");
        QTest::newRow("object where list") << J("{'ids':{}}");
        QTest::newRow("list where object") << J("{'main':[]}");
        QTest::newRow("text where shared") << J("{'area':'x'}");
        // The value fits a qint64 but not an int, whose largest value is 2147483647.
        QTest::newRow("int out of int range") << J("{'small':9999999999}");
        QTest::newRow("negative out of unsigned byte") << J("{'tiny':-1}");
        QTest::newRow("beyond unsigned byte") << J("{'tiny':256}");
        QTest::newRow("largest signed") << J("{'id':9223372036854775807}");
        QTest::newRow("smallest signed") << J("{'id':-9223372036854775808}");
        // This is 2^63, one more than a qint64 can hold; the row after it is 2^64 - 1, the largest
        // unsigned value.
        QTest::newRow("just past signed") << J("{'id':9223372036854775808}");
        QTest::newRow("unsigned beyond bound") << J("{'id':18446744073709551615}");
        // Both this value and the 9.25e18 below lie above 2^63, about 9.223e18, so neither fits a
        // qint64 and the readers must agree on how they treat each.
        QTest::newRow("double beyond bound") << J("{'id':9.4e18}");
        QTest::newRow("double inside bound past signed") << J("{'id':9.25e18}");
        // This is 2^53 + 1, the first whole number a double cannot hold. Read by way of a double
        // it would come out as 9007199254740992.
        QTest::newRow("big exact id") << J("{'id':9007199254740993}");
        // A double has no exact form for 2^64 - 1; the nearest one is 2^64.
        QTest::newRow("big integer where double") << J("{'amount':18446744073709551615}");
        QTest::newRow("not a date") << J("{'when':'yesterday'}");
        QTest::newRow("not a date, lenient") << J("{'maybeWhen':'yesterday'}");
        QTest::newRow("date of another kind") << J("{'when':5}");
        QTest::newRow("bad element of a list") << J("{'parts':[{'id':1},{'id':'x'}]}");
        QTest::newRow("null elements, lenient") << J("{'ids':[null,3],'parts':[null]}");
        QTest::newRow("null shared element") << J("{'shared':[{'id':1},null]}");
        QTest::newRow("bad element of an optional list") << J("{'gifts':[{'name':3}]}");
        // Letter has a read from QJsonValue alone, so the text reader has to hand it a value made
        // from the text and still report the same message as the document reader.
        QTest::newRow("fallback kind refuses") << J("{'letter':'xy'}");
        QTest::newRow("fallback kind in a list refuses") << J("{'letters':['a','bc']}");
        QTest::newRow("fallback kind in a list null") << J("{'letters':[null,'b']}");
        QTest::newRow("escapes and Vietnamese")
            << J("{'name':'Tr\\u00e0 \\\"\\u0111\\u00e1\\\"\\n\\t\\/ \\ud83d\\ude00'}");
        // A reader that treated the text as a C string would stop after the `a`.
        QTest::newRow("nul inside a text") << J("{'name':'a\\u0000b'}");
        // Half of a surrogate pair stands for no character and has no valid UTF-8 form, so both
        // readers must treat it alike when the text is read and written back.
        QTest::newRow("lone surrogate") << J("{'name':'\\ud800'}");
        QTest::newRow("not JSON") << QByteArray("{'id':");
        QTest::newRow("trailing comma") << J("{'ids':[1,],'id':1}");
        QTest::newRow("garbage after") << J("{'id':1} x");
        // The largest double is about 1.8e308. The row below is past 64 bits as a whole number but
        // well within the range of a double.
        QTest::newRow("number too large for a double") << J("{'amount':1e400}");
        QTest::newRow("whole number beyond 64 bits") << J("{'amount':100000000000000000000}");
        // Valid JSON, so throughDocument gets past the parse check and gives "expected an object"
        // instead of a parser message.
        QTest::newRow("list at the top") << J("[{'id':1}]");
        QTest::newRow("text at the top") << J("'a'");
        QTest::newRow("number at the top") << QByteArray("5");
        QTest::newRow("empty text") << QByteArray();
        QTest::newRow("spaces around") << QByteArray(" \n\t{\"id\":1}\r\n ");
        // 0xC3 opens a two-byte sequence, and 0x28, an opening bracket, cannot continue one.
        QTest::newRow("invalid UTF-8") << QByteArray("{\"name\":\"\xC3\x28\"}");
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF{\"id\":1}");
    }
    void sameAsThroughDocument()
    {
        QFETCH(QByteArray, text);
        compareReaders<Everything>(text);
    }

    void hooksAndStrictness_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("hook passes") << J("{'items':[{'name':'a','price':2}],'one':{'name':'b'}}");
        QTest::newRow("hook reads a fallback key") << J("{'items':[{'name':'a','salePrice':4}],'one':{'name':'b'}}");
        // The second item fails in its hook, so the key the hook adds must end up behind the path
        // of list and element. The message comparison covers this.
        QTest::newRow("hook fails at its key") << J("{'items':[{'name':'a'},{'name':'b','price':-1}]}");
        QTest::newRow("hook fails at the record") << J("{'one':{'name':'!'}}");
        QTest::newRow("required absent") << J("{'items':[{'price':1}]}");
        QTest::newRow("required null") << J("{'items':[{'name':null}]}");
        QTest::newRow("required, the holder absent") << J("{}");
        // `ids` belongs to Hooked, which sets strictListElements; the row with null elements for
        // Everything is the counterpart without the flag.
        QTest::newRow("strict list null element") << J("{'items':[{'name':'a','ids':[1,null]}],'one':{'name':'b'}}");
        QTest::newRow("strict nested record null") << J("{'items':[{'name':'a','parts':[null]}],'one':{'name':'b'}}");
        // In the first line `unitPrice` is absent and the hook sets it to 3; in the second the
        // given 2 stays.
        QTest::newRow("field hook") << J(
            "{'lines':[{'salePrice':3},{'unitPrice':2,'salePrice':3}],'one':{'name':'b'}}");
        QTest::newRow("field hook, bad kind") << J("{'lines':[{'salePrice':'3'}],'one':{'name':'b'}}");
        QTest::newRow("null shared line") << J("{'lines':[null],'one':{'name':'b'}}");
    }
    void hooksAndStrictness()
    {
        QFETCH(QByteArray, text);
        compareReaders<Holder>(text);
    }

    // The same hooks with Hooked as the outermost record, where no holder or list has put anything
    // on the path before the hook runs.
    void hookOfTheOuterRecord_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("passes") << J("{'name':'a','salePrice':2}");
        QTest::newRow("fails at its key") << J("{'name':'a','price':-1}");
        QTest::newRow("fails at the record") << J("{'name':'!'}");
        QTest::newRow("required absent") << J("{'price':1}");
    }
    void hookOfTheOuterRecord()
    {
        QFETCH(QByteArray, text);
        compareReaders<Hooked>(text);
    }

    // The counts are records, not JSON levels. 32 and 33 sit on either side of the bound, so a
    // reader counting one level more or fewer than the other fails one of these rows.
    void nestingBound_data()
    {
        QTest::addColumn<int>("records");
        QTest::newRow("well inside") << 8;
        QTest::newRow("at the bound") << 32;
        QTest::newRow("one past") << 33;
        QTest::newRow("far past") << 400;
    }
    void nestingBound()
    {
        QFETCH(int, records);
        compareReaders<Tree>(nested(records));
    }

    // Unlike the record tests, these rows state the outcome and the exact message. In "[1].id" the
    // index counts from 0, so it names the second element.
    void lists_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error");
        QTest::newRow("records") << J("[{'id':1,'name':'a'},{'id':2}]") << true << QString();
        QTest::newRow("empty") << J("[]") << true << QString();
        QTest::newRow("bad element") << J("[{'id':1},{'id':'x'}]") << false
                                     << QStringLiteral("[1].id: expected a whole number, got a text");
        QTest::newRow("object at the top")
            << J("{'id':1}") << false << QStringLiteral("expected a list, got an object");
    }
    void lists()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        QString why;
        const auto read = rec::listFromJsonText<Part>(text, &why);
        QCOMPARE(bool(read), ok);
        QCOMPARE(why, error);
        // `read` has been found equal to `ok`, so it holds a list here; the same text read through
        // a document must write back alike.
        if (ok) {
            const auto plain = rec::listFromJson<Part>(QJsonDocument::fromJson(text).array());
            QCOMPARE(rec::listToJsonText(*read), rec::listToJsonText(*plain));
        }
    }

    // The wording for broken JSON is not fixed here, only that the read fails and says something.
    void listNotJson()
    {
        QString why;
        QVERIFY(!rec::listFromJsonText<Part>("[{", &why));
        QVERIFY(!why.isEmpty());
    }

    void backgroundReadGivesTheDirectRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("reads") << J("{'items':[{'name':'a','price':2}],'one':{'name':'b'}}");
        QTest::newRow("fails") << J("{'items':[{'price':2}]}");
        QTest::newRow("not JSON") << QByteArray("{");
    }
    void backgroundReadGivesTheDirectRead()
    {
        QFETCH(QByteArray, text);
        // The pool is local, and its destructor waits for its running work, so no read outlives
        // the test.
        QThreadPool pool;
        auto future = rec::fromJsonTextInBackground<Holder>(text, &pool);
        future.waitForFinished();
        QVERIFY(future.isFinished());
        // A failed read still delivers one result: the failure travels inside it, as an empty
        // value with an error text, so callers need not treat a future without a result as the
        // sign of a failure.
        QCOMPARE(future.resultCount(), 1);
        const rec::TextReadResult<Holder> result = future.result();
        QString error;
        const auto direct = rec::fromJsonText<Holder>(text, &error);
        QCOMPARE(bool(result.value), bool(direct));
        QCOMPARE(result.error, error);
        if (direct)
            QCOMPARE(rec::toJsonText(*result.value), rec::toJsonText(*direct));
    }

    void backgroundReadLeavesTheCallingThread()
    {
        QThreadPool pool;
        // The field is static and keeps its value between reads, so it is cleared first; otherwise
        // a pointer from an earlier read could pass for this one.
        ThreadProbe::readOn = nullptr;
        auto future = rec::fromJsonTextInBackground<ThreadProbe>(J("{'id':1}"), &pool);
        future.waitForFinished();
        QCOMPARE(future.result().value->id, 1);
        // Checked before the comparison below, since a null pointer would also differ from the
        // current thread and hide a hook that never ran.
        QVERIFY(ThreadProbe::readOn.load() != nullptr);
        QVERIFY(ThreadProbe::readOn.load() != QThread::currentThread());
    }
};

// Starts a QCoreApplication without a GUI. The class with Q_OBJECT stands in this .cpp file, so
// its moc output has to be included here.
QTEST_GUILESS_MAIN(TestRecordText)
#include "tst_recordtext.moc"
