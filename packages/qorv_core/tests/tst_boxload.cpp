// How a box comes into memory: the typed record read gives what the checked read gives (the same
// record, or the same failure, message and position) for well-formed and damaged bytes alike; the
// open reads the rows and decodes them at the first use of the box, whatever that use is, with
// the unreadable entries still found, reported and quarantined before anything else happens.
#include "platform/store/adapterregistry.h"
#include "platform/store/box.h"
#include "platform/store/localstore.h"
#include "platform/store/recordadapter.h"
#include "platform/store/valuetag.h"
#include "storetesthelpers.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace qorv;

namespace {

// A small record that is nested in Shelf, singly and in lists, to exercise records inside records.
struct Area
{
    qint64 id = 0;
    QString name;
    // Ties each member to the field number written before its value. The test bytes below use
    // these numbers directly, so a change here must be followed there.
    static constexpr auto storedFields()
    {
        return std::tuple{stored::field(0, &Area::id), stored::field(1, &Area::name)};
    }
};

/// Every stored kind once.
struct Shelf
{
    qint64 id = 0;
    // Narrower than the 64-bit whole numbers in the bytes, like the quint8 after it, so a stored
    // number can be out of range for the member.
    int small = 0;
    quint8 tiny = 0;
    double price = 0;
    bool active = false;
    QString name;
    QDateTime when;
    QByteArray blob;
    std::optional<qint64> parent;
    std::optional<QString> unit;
    QList<qint64> ids;
    QList<QString> tags;
    // The elements are optional, so a null may stand inside this list, while in the list of texts
    // above it may not.
    QList<std::optional<double>> maybe;
    std::shared_ptr<Area> area;
    QList<std::shared_ptr<Area>> areas;
    QList<QList<qint64>> grid;

    static constexpr auto storedFields()
    {
        using S = Shelf;
        // Sixteen fields, numbered 0 to 15. The payloads below spell these numbers out: 0 for id,
        // 5 for the name, 13 for the nested area.
        return std::tuple{stored::field(0, &S::id), stored::field(1, &S::small), stored::field(2, &S::tiny),
            stored::field(3, &S::price), stored::field(4, &S::active), stored::field(5, &S::name),
            stored::field(6, &S::when), stored::field(7, &S::blob), stored::field(8, &S::parent),
            stored::field(9, &S::unit), stored::field(10, &S::ids), stored::field(11, &S::tags),
            stored::field(12, &S::maybe), stored::field(13, &S::area), stored::field(14, &S::areas),
            stored::field(15, &S::grid)};
    }
};

// The type number 201 is also written by hand in the row with a damaged nested record, so the two
// must stay equal.
class AreaAdapter final : public RecordAdapter<Area, 201>
{
};
class ShelfAdapter final : public RecordAdapter<Shelf, 202>
{
};

/// A record whose adapter counts its reads: the test of when a box decodes.
struct Counted
{
    qint64 n = 0;
    static constexpr auto storedFields() { return std::tuple{stored::field(0, &Counted::n)}; }
};
class CountedAdapter final : public RecordAdapter<Counted, 203>
{
public:
    // Static because each opened store registers an adapter object of its own, and the tests want
    // one total. It carries over from test to test, so a test sets it to 0 before it counts.
    static inline int reads = 0;
    bool read(BinaryReader &r, QVariant &out) const override
    {
        // Counted before the actual read, so a read that fails would count as well.
        ++reads;
        return RecordAdapter::read(r, out);
    }
};

// The registry given to the readers and writers that work without a store. It is built once and
// lives until the program ends, so the pointers taken to it stay valid. Counted is not in it, as
// that record is used through a store only.
const AdapterRegistry &adapters()
{
    static const AdapterRegistry registry = [] {
        AdapterRegistry r;
        r.add(std::make_shared<AreaAdapter>());
        r.add(std::make_shared<ShelfAdapter>());
        return r;
    }();
    return registry;
}

using Fields = std::function<void(BinaryWriter &)>;

/// A record payload: the field count byte, then the fields as `write` puts them.
QByteArray payload(quint8 count, const Fields &write)
{
    BinaryWriter w(&adapters());
    // The count is written as given and not compared with what follows, which lets a row claim
    // three fields and supply one.
    w.writeU8(count);
    write(w);
    return w.take();
}

// Wraps the record in a shared pointer inside a QVariant, the form in which writeValue() is handed
// a nested record.
QVariant area(qint64 id, const QString &name)
{
    return QVariant::fromValue(std::make_shared<Area>(Area{id, name}));
}

/// A well-formed record with every field set.
void everyField(BinaryWriter &w)
{
    // This is 2^53 + 1, the first whole number that a double cannot hold. Had it passed through a
    // double on the way, it would come back as 9007199254740992.
    w.writeU8(0), w.writeInt(9007199254740993);
    w.writeU8(1), w.writeInt(-7);
    w.writeU8(2), w.writeInt(255);
    w.writeU8(3), w.writeDouble(25000.5);
    w.writeU8(4), w.writeBool(true);
    w.writeU8(5), w.writeText(QStringLiteral("Cà phê sữa đá"));
    w.writeU8(6), w.writeDateTime(QDateTime(QDate(2026, 12, 1), QTime(8, 30), Qt::OffsetFromUTC, 7 * 3600));
    // The length is given because the first byte is zero.
    w.writeU8(7), w.writeBytes(QByteArray("\x00\x01\xFF", 3));
    w.writeU8(8), w.writeInt(4);
    w.writeU8(9), w.writeText(QStringLiteral("Ly"));
    w.writeU8(10), w.beginList(3), w.writeInt(1), w.writeInt(2), w.writeInt(3);
    w.writeU8(11), w.beginList(2), w.writeText(QStringLiteral("đá")), w.writeText(QString());
    // A list of doubles with a null and a whole number in it: the 2 is expected back as 2.0.
    w.writeU8(12), w.beginList(3), w.writeDouble(1.5), w.writeNull(), w.writeInt(2);
    w.writeU8(13), w.writeValue(area(3, QStringLiteral("Quầy pha chế")));
    w.writeU8(14), w.beginList(2), w.writeValue(area(1, QStringLiteral("Bếp"))), w.writeNull();
    // A list of lists, one holding 5 and one empty, which reads back as {{5}, {}}.
    w.writeU8(15), w.beginList(2), w.beginList(1), w.writeInt(5), w.beginList(0);
}

// Builds the value by hand, because writeText() takes a QString and so cannot be given broken
// UTF-8. The layout is the tag, the length in four bytes, then the text.
QByteArray textBytes(const QByteArray &utf8)
{
    // A text value whose bytes are given as they are, valid UTF-8 or not.
    QByteArray out;
    out.append(char(ValueTag::Text));
    const auto n = quint32(utf8.size());
    // Lowest byte first: a length of 4 becomes 04 00 00 00, and 300 would become 2C 01 00 00.
    for (int i = 0; i < 4; ++i)
        out.append(char((n >> (8 * i)) & 0xFF));
    return out + utf8;
}

} // namespace

class TestBoxLoad : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // Opens a store on the folder of the current test, with the counting adapter added. The caller
    // owns it and must let it go before opening another on that folder, which is why the tests
    // below write inside a block of their own.
    std::unique_ptr<LocalStore> openStore()
    {
        auto store = qorvtest::openStore(m_dir->path());
        store->registerAdapter(std::make_shared<CountedAdapter>());
        return store;
    }

private Q_SLOTS:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void typedReadGivesTheCheckedRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("depth");
        const auto row = [](const char *name, const QByteArray &bytes) {
            // Each set of bytes runs at four starting depths. Near the limit a nested list or
            // record can go too deep, and both reads have to agree on where that happens.
            for (const int depth : {0, BinaryReader::MaxDepth - 2, BinaryReader::MaxDepth - 1, BinaryReader::MaxDepth})
                QTest::newRow(qPrintable(QStringLiteral("%1 at depth %2").arg(QLatin1String(name)).arg(depth)))
                    << bytes << depth;
        };
        const QByteArray full = payload(16, everyField);
        row("every field", full);
        row("no field", payload(0, [](BinaryWriter &) {}));
        // Fields out of order, with a whole number given for the price, which is a double.
        row("some fields", payload(2, [](BinaryWriter &w) {
            w.writeU8(5), w.writeText(QStringLiteral("Trà đào"));
            w.writeU8(3), w.writeInt(12);
        }));
        // Nothing in Shelf has the number 99. To reach field 0 behind it, a reader has to step
        // over the whole list and the record inside.
        row("unknown field number", payload(2, [](BinaryWriter &w) {
            w.writeU8(99), w.beginList(1), w.writeValue(area(1, QStringLiteral("x")));
            w.writeU8(0), w.writeInt(1);
        }));
        row("number repeated, last counts", payload(2, [](BinaryWriter &w) {
            w.writeU8(0), w.writeInt(1);
            w.writeU8(0), w.writeInt(2);
        }));
        // A wrong kind followed by a right one for the same field, and in the next row the other
        // way round: the two reads must treat the early and the late mistake alike.
        row("number repeated, first of another kind", payload(2, [](BinaryWriter &w) {
            w.writeU8(0), w.writeText(QStringLiteral("một"));
            w.writeU8(0), w.writeInt(2);
        }));
        row("number repeated, last of another kind", payload(2, [](BinaryWriter &w) {
            w.writeU8(0), w.writeInt(2);
            w.writeU8(0), w.writeText(QStringLiteral("một"));
        }));
        row("text where whole number",
            payload(1, [](BinaryWriter &w) { w.writeU8(0), w.writeText(QStringLiteral("7")); }));
        row("whole number where text", payload(1, [](BinaryWriter &w) { w.writeU8(5), w.writeInt(7); }));
        row("null where text", payload(1, [](BinaryWriter &w) { w.writeU8(5), w.writeNull(); }));
        row("null where optional", payload(2, [](BinaryWriter &w) {
            w.writeU8(8), w.writeNull();
            w.writeU8(9), w.writeNull();
        }));
        row("double where whole number", payload(1, [](BinaryWriter &w) { w.writeU8(0), w.writeDouble(1); }));
        row("text where double", payload(1, [](BinaryWriter &w) { w.writeU8(3), w.writeText(QStringLiteral("1")); }));
        // Tag and value are written as raw bytes, since writeBool() takes a bool and cannot
        // produce a 2.
        row("truth value 2",
            payload(1, [](BinaryWriter &w) { w.writeU8(4), w.writeU8(quint8(ValueTag::Bool)), w.writeU8(2); }));
        row("int out of int range", payload(1, [](BinaryWriter &w) { w.writeU8(1), w.writeInt(Q_INT64_C(1) << 40); }));
        row("negative where unsigned", payload(1, [](BinaryWriter &w) { w.writeU8(2), w.writeInt(-1); }));
        // One more than the 255 that a quint8 can hold.
        row("beyond unsigned byte", payload(1, [](BinaryWriter &w) { w.writeU8(2), w.writeInt(256); }));
        // Claims 1000 elements and supplies one, so the count cannot be met from the bytes that
        // are left.
        row("list count beyond the bytes",
            payload(1, [](BinaryWriter &w) { w.writeU8(10), w.beginList(1000), w.writeInt(1); }));
        row("list element of another kind", payload(1, [](BinaryWriter &w) {
            w.writeU8(10), w.beginList(2), w.writeInt(1), w.writeText(QStringLiteral("2"));
        }));
        row("null element where none may be",
            payload(1, [](BinaryWriter &w) { w.writeU8(11), w.beginList(1), w.writeNull(); }));
        row("list where record", payload(1, [](BinaryWriter &w) { w.writeU8(13), w.beginList(0); }));
        row("record of another type", payload(1, [](BinaryWriter &w) {
            w.writeU8(13), w.writeValue(QVariant::fromValue(std::make_shared<Shelf>()));
        }));
        // By hand: the record tag, type number 7, which the registry does not have, a length of
        // one byte, and that byte, a field count of 0.
        row("record of an unknown type", payload(1, [](BinaryWriter &w) {
            w.writeU8(13), w.writeU8(quint8(ValueTag::Record)), w.writeU8(7), w.writeU32(1), w.writeU8(0);
        }));
        row("record with a damaged field", payload(1, [](BinaryWriter &w) {
            BinaryWriter inner;
            // One field, number 1, holding the whole number 3. The length written outside matches
            // these bytes, so only the content of the nested record is wrong.
            inner.writeU8(1), inner.writeU8(1), inner.writeInt(3); // a whole number where the name is a text
            w.writeU8(13), w.writeU8(quint8(ValueTag::Record)), w.writeU8(201),
                w.writeU32(quint32(inner.data().size()));
            for (const char c : inner.data())
                w.writeU8(quint8(c));
        }));
        row("nested lists of another kind",
            payload(1, [](BinaryWriter &w) { w.writeU8(15), w.beginList(1), w.beginList(1), w.writeDouble(1.5); }));
        row("unknown tag", payload(1, [](BinaryWriter &w) { w.writeU8(0), w.writeU8(77); }));
        row("date times of every kind", payload(2, [](BinaryWriter &w) {
            w.writeU8(6), w.writeDateTime(QDateTime());
            w.writeU8(6), w.writeDateTime(QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::UTC));
        }));
        // The count promises three fields, but the bytes end after the first.
        row("count beyond the fields", payload(3, [](BinaryWriter &w) { w.writeU8(0), w.writeInt(1); }));
        row("truncated", full.first(full.size() - 1));
        row("cut in the middle", full.first(full.size() / 2));
        row("empty", QByteArray());
        // The first text holds a valid U+FFFD, the character that decoders also put in place of
        // broken bytes, so finding it in the result does not prove damage. The next two are
        // invalid: C3 needs a continuation byte and 28 is none, and ED A0 80 encodes a surrogate.
        // The last starts with a byte order mark, which both reads must treat alike. Its literal
        // is split because the letters abc would otherwise be read as part of the hex escape.
        for (const auto &[name, utf8] : {std::pair{"text with a replacement character", QByteArray("a\xEF\xBF\xBDz")},
                 std::pair{"text that is not UTF-8", QByteArray("a\xC3\x28")},
                 std::pair{"text with a surrogate", QByteArray("x\xED\xA0\x80y")},
                 std::pair{"text with a byte order mark",
                     QByteArray("\xEF\xBB\xBF"
                                "abc")}}) {
            // Writes only the count and field number 5; the value made by hand is appended to it.
            QByteArray bytes = payload(1, [](BinaryWriter &w) { w.writeU8(5); });
            row(name, bytes + textBytes(utf8));
        }
    }
    void typedReadGivesTheCheckedRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, depth);
        // Each read gets a reader of its own over the same bytes and depth, because a reader moves
        // on and keeps its error.
        BinaryReader typed(bytes, &adapters(), depth);
        Shelf fromTyped;
        const bool typedOk = stored::readRecord(typed, fromTyped);
        BinaryReader checked(bytes, &adapters(), depth);
        Shelf fromChecked;
        const bool checkedOk = stored::readRecordChecked(checked, fromChecked);
        QCOMPARE(typedOk, checkedOk);
        QCOMPARE(typed.error(), checked.error());
        // The position matters after a failure too: both reads must stop at the same byte.
        QCOMPARE(typed.position(), checked.position());
        QCOMPARE(typed.failedOnUnknownType(), checked.failedOnUnknownType());
        if (checkedOk) {
            BinaryWriter a(&adapters());
            BinaryWriter b(&adapters());
            // The records are compared by writing them out again, which covers all sixteen fields,
            // nested ones included, without an equality operator on Shelf. After a failed read the
            // contents are not compared.
            stored::writeRecord(a, fromTyped);
            stored::writeRecord(b, fromChecked);
            QCOMPARE(a.data(), b.data());
            // Compared directly as well, in case two different texts are written as the same
            // bytes.
            QCOMPARE(fromTyped.name, fromChecked.name);
        }
    }

    void everyFieldReadsBack()
    {
        // The comparison of the two reads cannot show a mistake they share, so the values here are
        // checked against what was written.
        const QByteArray bytes = payload(16, everyField);
        BinaryReader r(bytes, &adapters());
        Shelf s;
        QVERIFY2(stored::readRecord(r, s), qPrintable(r.error()));
        QVERIFY(r.atEnd());
        QCOMPARE(s.id, Q_INT64_C(9007199254740993));
        QCOMPARE(s.small, -7);
        QCOMPARE(s.tiny, quint8(255));
        QCOMPARE(s.price, 25000.5);
        QCOMPARE(s.name, QStringLiteral("Cà phê sữa đá"));
        QCOMPARE(s.when.offsetFromUtc(), 7 * 3600);
        QCOMPARE(s.blob, QByteArray("\x00\x01\xFF", 3));
        QCOMPARE(s.unit, std::optional<QString>(QStringLiteral("Ly")));
        QCOMPARE(s.ids, (QList<qint64>{1, 2, 3}));
        QCOMPARE(s.maybe, (QList<std::optional<double>>{1.5, std::nullopt, 2.0}));
        QVERIFY(s.area);
        QCOMPARE(s.area->name, QStringLiteral("Quầy pha chế"));
        QCOMPARE(s.areas.size(), 2);
        // A null in the list keeps its place as an empty pointer and is not skipped.
        QVERIFY(s.areas[0] && !s.areas[1]);
        QCOMPARE(s.grid, (QList<QList<qint64>>{{5}, {}}));
    }

    void openDecodesAtTheFirstUse_data()
    {
        QTest::addColumn<QString>("use");
        // Each name is matched by a branch in the test. A name without a branch would use nothing,
        // leave the count at 0 and fail the later check for 3.
        for (const char *use :
            {"get", "length", "keys", "values", "containsKey", "unreadable", "put", "remove", "clear", "quarantined"})
            QTest::newRow(use) << QString::fromLatin1(use);
    }
    void openDecodesAtTheFirstUse()
    {
        QFETCH(QString, use);
        {
            // The block ends with the store destroyed, so the row can be changed from outside and
            // the folder opened again.
            auto store = openStore();
            auto box = store->openBox(QStringLiteral("Counted"));
            for (qint64 i = 0; i < 4; ++i)
                QVERIFY(box->put(i, QVariant::fromValue(std::make_shared<Counted>(Counted{i * 10}))));
        }
        // Overwrites the value of key 3 with the single byte FF. That never gets as far as the
        // record adapter, which is why three reads are expected for four entries.
        QVERIFY(qorvtest::tamper(m_dir->path(), "UPDATE entries SET value = X'FF' WHERE box = 'Counted' AND key = 3"));

        // GIVEN a box opened and not used yet
        auto store = openStore();
        // Reset after opening the store and before opening the box, so that the 0 checked below
        // speaks for openBox() alone.
        CountedAdapter::reads = 0;
        auto box = store->openBox(QStringLiteral("Counted"));
        QVERIFY(box);
        QCOMPARE(CountedAdapter::reads, 0);

        // WHEN it is first used
        if (use == QLatin1String("get"))
            QCOMPARE(box->getRecord<Counted>(1)->n, 10);
        else if (use == QLatin1String("length"))
            QCOMPARE(box->length(), 3);
        else if (use == QLatin1String("keys"))
            QCOMPARE(box->keys(), (QList<BoxKey>{0, 1, 2}));
        else if (use == QLatin1String("values"))
            QCOMPARE(box->values().size(), 3);
        else if (use == QLatin1String("containsKey"))
            QVERIFY(!box->containsKey(3));
        else if (use == QLatin1String("unreadable"))
            QCOMPARE(box->unreadable().size(), 1);
        else if (use == QLatin1String("put")) // over the damaged entry: its bytes are kept first
            QVERIFY(box->put(3, QVariant::fromValue(std::make_shared<Counted>(Counted{33}))));
        else if (use == QLatin1String("remove"))
            QVERIFY(box->remove(3));
        else if (use == QLatin1String("clear"))
            QVERIFY(box->clear());
        else if (use == QLatin1String("quarantined"))
            QCOMPARE(store->quarantined(QStringLiteral("Counted")).size(), 1);

        // THEN every entry was decoded once, and the damaged one reported and kept aside
        QCOMPARE(CountedAdapter::reads, 3);
        // Holds for every use, even when put, remove or clear has just dealt with key 3: the
        // report made while decoding stays.
        QCOMPARE(box->unreadable().size(), 1);
        QCOMPARE(box->unreadable().first().key, BoxKey(3));
        const auto kept = store->quarantined(QStringLiteral("Counted"));
        QCOMPARE(kept.size(), 1);
        // The damaged bytes are kept exactly as they were, also after the entry was overwritten or
        // removed.
        QCOMPARE(kept.first().bytes, QByteArray("\xFF"));
        // Checked again because unreadable() and quarantined() are uses as well, and they must not
        // decode a second time.
        QCOMPARE(CountedAdapter::reads, 3);
    }

    void boxClosedBeforeItsFirstUseDecodesNothing()
    {
        {
            auto store = openStore();
            auto box = store->openBox(QStringLiteral("Counted"));
            QVERIFY(box->put(1, QVariant::fromValue(std::make_shared<Counted>(Counted{5}))));
        }
        auto store = openStore();
        CountedAdapter::reads = 0;
        auto box = store->openBox(QStringLiteral("Counted"));
        // Closing is not a use: the rows read at opening are dropped without being decoded, and
        // later calls on the closed box find nothing.
        box->close();
        QVERIFY(box->unreadable().isEmpty());
        QCOMPARE(box->length(), 0);
        QCOMPARE(CountedAdapter::reads, 0);
        auto again = store->openBox(QStringLiteral("Counted"));
        // The entry was not lost by the early close; a new box decodes it at this first use, which
        // makes the count 1.
        QCOMPARE(again->getRecord<Counted>(1)->n, 5);
        QCOMPARE(CountedAdapter::reads, 1);
    }

    void encryptedBoxOpensItsValuesAtTheFirstUse()
    {
        const QByteArray key(32, '\x33');
        {
            auto store = openStore();
            auto box = store->openBox(QStringLiteral("Sealed"), key);
            QVERIFY(box->put("a", QVariant::fromValue(std::make_shared<Counted>(Counted{7}))));
        }
        auto store = openStore();
        CountedAdapter::reads = 0;
        auto box = store->openBox(QStringLiteral("Sealed"), key);
        QVERIFY(box && box->isEncrypted());
        // The counter sees record reads only, so this shows that opening with the key has not yet
        // turned any value into a record.
        QCOMPARE(CountedAdapter::reads, 0);
        QCOMPARE(box->getRecord<Counted>("a")->n, 7);
        QCOMPARE(CountedAdapter::reads, 1);
    }
};

// No test here needs a display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestBoxLoad)
#include "tst_boxload.moc"
