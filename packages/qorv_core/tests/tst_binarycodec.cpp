/*
 * Checks the tagged binary encoding of QVariant values in memory, with BinaryWriter on one side
 * and BinaryReader on the other, joined by an AdapterRegistry that ties record types to type ids.
 * Good values go through encode() and back or are compared with hand-written hex, while damaged
 * input has to end in an error text with the read position inside the data. The registry is filled
 * once in initTestCase(), and the later tests use it without adding to it.
 */
#include "platform/store/adapterregistry.h"
#include "platform/store/binaryreader.h"
#include "platform/store/binarywriter.h"
#include "platform/store/recordadapter.h"

#include <QRandomGenerator>
#include <QSize>
#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <limits>

using namespace qorv;

namespace {

struct Note
{
    std::optional<qint64> id;
    std::optional<QString> text;
    QStringList tags;
    double amount = 0;

    // Records travel as shared pointers, and comparing those would compare addresses; the tests
    // compare the records themselves with this.
    friend bool operator==(const Note &, const Note &) = default;

    static constexpr auto storedFields()
    {
        // The number of a field is written in front of its value, so the bytes in malformed_data()
        // that name field 0 mean the id.
        return std::tuple{stored::field(0, &Note::id), stored::field(1, &Note::text), stored::field(2, &Note::tags),
            stored::field(3, &Note::amount)};
    }
};

// Type id 7 is the second byte of an encoded Note, after the record tag, and it is the number
// named in the errors about unknown types.
class NoteAdapter final : public RecordAdapter<Note, 7>
{
};

// A failed write is only logged here; the test notices it when it compares or decodes the bytes.
// Without a registry, values that contain no record can still be encoded.
QByteArray encode(const QVariant &v, const AdapterRegistry *adapters = nullptr)
{
    BinaryWriter w(adapters);
    if (!w.writeValue(v))
        qWarning() << "encode failed:" << w.error();
    return w.take();
}

} // namespace

Q_DECLARE_METATYPE(std::shared_ptr<Note>)

class TestBinaryCodec : public QObject
{
    Q_OBJECT

    AdapterRegistry m_adapters;

    /// A value that uses every tag, nested.
    QVariant richValue() const
    {
        auto note = std::make_shared<Note>(Note{5, QStringLiteral("Cà phê sữa đá"), {QStringLiteral("a")}, 2.5});
        // QVariantMap sorts by key, so the entries are encoded as bytes, list, nested, note, when,
        // whatever their order here, and the result is the same on each call.
        return QVariantMap{
            {QStringLiteral("list"), QVariantList{QVariant(), true, qint64(-3), 1.25, QStringLiteral("Bánh mì")}},
            {QStringLiteral("when"), QDateTime(QDate(2024, 5, 7), QTime(9, 30), Qt::OffsetFromUTC, 7 * 3600)},
            {QStringLiteral("bytes"), QByteArray("\x00\x01\xff", 3)},
            {QStringLiteral("note"), QVariant::fromValue(note)},
            {QStringLiteral("nested"), QVariantMap{{QStringLiteral("x"), QVariantList{QVariantList{}}}}},
        };
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_adapters.add(std::make_shared<NoteAdapter>())); }

    void roundTrip_data()
    {
        QTest::addColumn<QVariant>("value");
        // Kept apart from the input because decoding does not restore every type: an int comes
        // back as qint64, and a string list as a general list.
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("null") << QVariant() << QVariant();
        QTest::newRow("true") << QVariant(true) << QVariant(true);
        QTest::newRow("false") << QVariant(false) << QVariant(false);
        QTest::newRow("int") << QVariant(42) << QVariant(qint64(42));
        QTest::newRow("int64 max") << QVariant(std::numeric_limits<qint64>::max())
                                   << QVariant(std::numeric_limits<qint64>::max());
        QTest::newRow("int64 min") << QVariant(std::numeric_limits<qint64>::min())
                                   << QVariant(std::numeric_limits<qint64>::min());
        QTest::newRow("double") << QVariant(50000.5) << QVariant(50000.5);
        // The smallest positive double, a denormal; it would turn into 0 if the value passed
        // through a narrower type.
        QTest::newRow("double tiny") << QVariant(5e-324) << QVariant(5e-324);
        QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity())
                                  << QVariant(std::numeric_limits<double>::infinity());
        QTest::newRow("text") << QVariant(QStringLiteral("Thanh toán hóa đơn ₫"))
                              << QVariant(QStringLiteral("Thanh toán hóa đơn ₫"));
        QTest::newRow("empty text") << QVariant(QString()) << QVariant(QString());
        // The length is given because the data begins with a zero byte, at which a plain C string
        // would end.
        QTest::newRow("bytes") << QVariant(QByteArray("\x00\x7f\x80", 3)) << QVariant(QByteArray("\x00\x7f\x80", 3));
        QTest::newRow("string list") << QVariant(QStringList{QStringLiteral("1101"), QStringLiteral("1301")})
                                     << QVariant(QVariantList{QStringLiteral("1101"), QStringLiteral("1301")});
        QTest::newRow("list") << QVariant(QVariantList{1, QStringLiteral("a"), QVariant(), QVariantList{false}})
                              << QVariant(
                                     QVariantList{qint64(1), QStringLiteral("a"), QVariant(), QVariantList{false}});
        // The second key is empty, which is a valid key and must not be dropped.
        QTest::newRow("map") << QVariant(QVariantMap{{QStringLiteral("mã"), 1}, {QString(), QStringLiteral("x")}})
                             << QVariant(
                                    QVariantMap{{QStringLiteral("mã"), qint64(1)}, {QString(), QStringLiteral("x")}});
    }
    void roundTrip()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        const QByteArray bytes = encode(value, &m_adapters);
        BinaryReader r(bytes, &m_adapters);
        QVariant back;
        QVERIFY2(r.readValue(back), qPrintable(r.error()));
        // A value may decode correctly and still leave bytes unread; the reader has to stop
        // exactly at the end.
        QVERIFY(r.atEnd());
        // QVariant compares numbers across types, so an int 42 would equal a qint64 42. The type
        // is therefore checked on its own.
        QCOMPARE(back.metaType(), expected.metaType());
        QCOMPARE(back, expected);
    }

    void layoutIsLittleEndianAndTagged()
    {
        QCOMPARE(encode(QVariant()).toHex(), QByteArray("00"));
        QCOMPARE(encode(true).toHex(), QByteArray("0101"));
        // Tag 02, then eight bytes with the lowest first: 0x0102 becomes 02 01 and six zero bytes.
        QCOMPARE(encode(qint64(0x0102)).toHex(), QByteArray("020201000000000000"));
        QCOMPARE(encode(1.0).toHex(), QByteArray("03000000000000f03f"));
        // Tag 04, a four-byte length of 2, then the UTF-8 bytes c4 91. The length counts bytes and
        // not characters.
        QCOMPARE(encode(QStringLiteral("đ")).toHex(), QByteArray("0402000000c491"));
        // Tag 06, a four-byte count of 1, then the element with its own tag: 01 for a boolean and
        // 01 for true.
        QCOMPARE(encode(QVariantList{true}).toHex(), QByteArray("06010000000101"));
    }

    void nanAndNegativeZero()
    {
        QVariant back;
        const QByteArray nan = encode(std::numeric_limits<double>::quiet_NaN());
        QVERIFY(BinaryReader(nan).readValue(back));
        // NaN is not equal to itself and -0.0 is equal to 0.0, so neither can be checked by
        // comparison; isnan() and signbit() look at the property itself.
        QVERIFY(std::isnan(back.toDouble()));
        const QByteArray negZero = encode(-0.0);
        QVERIFY(BinaryReader(negZero).readValue(back));
        QVERIFY(std::signbit(back.toDouble()));
    }

    void dateTimesKeepTheirSpec_data()
    {
        QTest::addColumn<QDateTime>("value");
        const QDate d(2024, 5, 7);
        // The 250 ms are there to show that fractions of a second are kept.
        const QTime t(9, 30, 15, 250);
        QTest::newRow("local") << QDateTime(d, t, Qt::LocalTime);
        QTest::newRow("utc") << QDateTime(d, t, Qt::UTC);
        QTest::newRow("+07:00") << QDateTime(d, t, Qt::OffsetFromUTC, 7 * 3600);
        QTest::newRow("-03:30") << QDateTime(d, t, Qt::OffsetFromUTC, -(3 * 3600 + 1800));
        QTest::newRow("zone") << QDateTime(d, t, QTimeZone("Asia/Ho_Chi_Minh"));
        QTest::newRow("invalid") << QDateTime();
    }
    void dateTimesKeepTheirSpec()
    {
        QFETCH(QDateTime, value);
        const QByteArray bytes = encode(value);
        QVariant back;
        QVERIFY(BinaryReader(bytes).readValue(back));
        // An invalid time must still come back as a date-time and not as a null value.
        QCOMPARE(back.metaType().id(), QMetaType::QDateTime);
        const QDateTime dt = back.toDateTime();
        QCOMPARE(dt.isValid(), value.isValid());
        if (!value.isValid())
            return;
        QCOMPARE(dt, value);
        // Two date-times are equal when they mean the same instant, so 09:30 at +07:00 equals
        // 02:30 UTC. The kind, the offset and the printed text are compared separately for that
        // reason.
        QCOMPARE(dt.timeSpec(), value.timeSpec());
        QCOMPARE(dt.offsetFromUtc(), value.offsetFromUtc());
        QCOMPARE(dt.toString(Qt::ISODateWithMs), value.toString(Qt::ISODateWithMs));
    }

    void aReusedWriterWritesWhatAFreshOneWrites_data()
    {
        QTest::addColumn<QVariantList>("values");
        const QDateTime local(QDate(2024, 5, 7), QTime(9, 30, 15, 250), Qt::LocalTime);
        const QDateTime utc = local.toUTC();
        auto note = std::make_shared<Note>(Note{5, QStringLiteral("Cà phê sữa đá"), {QStringLiteral("a")}, 2.5});
        // Neighbours share the instant but not the kind, so anything the writer carried over from
        // the previous time would show up as different bytes.
        QTest::newRow("one instant, every time kind") << QVariantList{
            local, utc, local.toOffsetFromUtc(7 * 3600), local.toTimeZone(QTimeZone("Asia/Ho_Chi_Minh")), local};
        QTest::newRow("times apart") << QVariantList{local, local.addMSecs(1), local.addDays(-200), local};
        QTest::newRow("invalid between") << QVariantList{local, QDateTime(), local, QDateTime()};
        // Short values after a long one would reveal bytes left over from it in the reused buffer.
        QTest::newRow("a long value, then short ones")
            << QVariantList{richValue(), QStringLiteral("ngắn"), qint64(1), richValue()};
        QTest::newRow("records and times")
            << QVariantList{QVariant::fromValue(note), local, QVariant::fromValue(note), utc};
    }
    void aReusedWriterWritesWhatAFreshOneWrites()
    {
        QFETCH(QVariantList, values);
        BinaryWriter reused(&m_adapters);
        for (const QVariant &v : std::as_const(values)) {
            // Needed before each value: without it the bytes of the previous value would still be
            // in front.
            reused.restart();
            QVERIFY(reused.writeValue(v));
            QCOMPARE(reused.data(), encode(v, &m_adapters));
        }
    }

    void aRestartClearsAFailure()
    {
        BinaryWriter w(&m_adapters);
        QVERIFY(!w.writeValue(QVariant::fromValue(QSize(2, 3)))); // no adapter for QSize
        QVERIFY(w.failedOnUnknownType());
        w.restart();
        QVERIFY(w.ok());
        QVERIFY(!w.failedOnUnknownType());
        QVERIFY(w.writeValue(QStringLiteral("Bánh mì")));
        // Equal to a fresh encoding, so the restart also removed whatever the failed write had
        // left behind.
        QCOMPARE(w.data(), encode(QStringLiteral("Bánh mì")));
    }

    void recordValueIsTaggedWithItsTypeId()
    {
        // A missing text, an empty list and a zero amount must come back as they are and not be
        // confused with one another.
        auto note = std::make_shared<Note>(Note{9, std::nullopt, {}, 0});
        const QByteArray bytes = encode(QVariant::fromValue(note), &m_adapters);
        QCOMPARE(quint8(bytes[0]), quint8(9)); // ValueTag::Record
        QCOMPARE(quint8(bytes[1]), quint8(7)); // NoteAdapter's type id
        QVariant back;
        BinaryReader r(bytes, &m_adapters);
        QVERIFY2(r.readValue(back), qPrintable(r.error()));
        const auto read = back.value<std::shared_ptr<Note>>();
        QVERIFY(read);
        QCOMPARE(*read, *note);
    }

    void unknownTypeFailsBothWays()
    {
        struct Stranger
        {
            int x = 0;
        };
        BinaryWriter w(&m_adapters);
        QVERIFY(!w.writeValue(QVariant::fromValue(std::make_shared<Stranger>())));
        QVERIFY(w.failedOnUnknownType());

        // A record whose adapter is not registered: reading fails, skipping works by its length.
        const QByteArray bytes = encode(QVariantList{QVariant::fromValue(std::make_shared<Note>()), 1}, &m_adapters);
        BinaryReader bare(bytes);
        QVariant v;
        QVERIFY(!bare.readValue(v));
        QVERIFY(bare.failedOnUnknownType());
        QVERIFY2(bare.error().contains(QLatin1String("unknown type id 7")), qPrintable(bare.error()));
        BinaryReader skipper(bytes);
        QVERIFY(skipper.skipValue());
        QVERIFY(skipper.atEnd());
    }

    void everyTruncationFailsCleanly()
    {
        const QByteArray full = encode(richValue(), &m_adapters);
        // Makes sure that the loop below has a good number of cuts to try.
        QVERIFY(full.size() > 100);
        // The count of the outer map stands at the front, so no shorter prefix can pass for a
        // complete value.
        for (qsizetype n = 0; n < full.size(); ++n) {
            const QByteArray cut = full.left(n);
            BinaryReader r(cut, &m_adapters);
            QVariant v;
            QVERIFY2(!r.readValue(v), qPrintable(QStringLiteral("prefix of %1 bytes was accepted").arg(n)));
            QVERIFY(!r.error().isEmpty());
            // The reader may stop before the cut but never claim to have read beyond it.
            QVERIFY(r.position() <= n);
            BinaryReader s(cut, &m_adapters);
            QVERIFY(!s.skipValue());
        }
        // The uncut bytes must decode, which shows that the failures above came from the cuts and
        // not from the value.
        BinaryReader r(full, &m_adapters);
        QVariant v;
        QVERIFY2(r.readValue(v), qPrintable(r.error()));
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("errorPart");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("truncated");
        QTest::newRow("unknown tag") << QByteArray::fromHex("7f") << QStringLiteral("unknown value tag 127");
        QTest::newRow("bool 2") << QByteArray::fromHex("0102") << QStringLiteral("neither 0 nor 1");
        QTest::newRow("text longer than data") << QByteArray::fromHex("04ffffffff41") << QStringLiteral("truncated");
        // The count promises 4294967295 elements while one byte follows. The error names the
        // count, so it is rejected as such.
        QTest::newRow("list count lie") << QByteArray::fromHex("06ffffffff00") << QStringLiteral("list of 4294967295");
        QTest::newRow("map count lie") << QByteArray::fromHex("0710000000") << QStringLiteral("map of 16");
        // c3 opens a two-byte sequence, but 28 is not a continuation byte.
        QTest::newRow("bad utf-8") << QByteArray::fromHex("0402000000c328") << QStringLiteral("not UTF-8");
        QTest::newRow("bad date kind") << QByteArray::fromHex("05000000000000000009")
                                       << QStringLiteral("date-time kind");
        // Kind 02 is followed by an offset in seconds, here 0x7fffffff or 2147483647, far beyond
        // any real offset.
        QTest::newRow("offset out of range")
            << QByteArray::fromHex("05000000000000000002ffffff7f") << QStringLiteral("offset out of range");
        // The length field says 255, but a single byte follows.
        QTest::newRow("record length lie") << QByteArray::fromHex("0907ff00000001") << QStringLiteral("truncated");
        // The length of 2 is correct, but the content ends after one field was announced and its
        // number 0 given, so the value is missing.
        QTest::newRow("record short inside")
            << QByteArray::fromHex("0907020000000100") << QStringLiteral("record of type 7");
        // Well formed as bytes: a length of 9, one field, number 0, holding the text "AB". It
        // fails because field 0 is the id, which is a number.
        QTest::newRow("record wrong kind") << QByteArray::fromHex("09070900000001000402000000"
                                                                  "4142")
                                           << QStringLiteral("record of type 7");
        QByteArray deep;
        // Each round opens a list with one element, and the null at the end closes the innermost.
        // All counts are right, so depth is the one reason to refuse it.
        for (int i = 0; i < 100; ++i)
            deep.append(QByteArray::fromHex("0601000000"));
        deep.append('\0');
        QTest::newRow("nested too deeply") << deep << QStringLiteral("nested too deeply");
    }
    void malformed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, errorPart);
        BinaryReader r(bytes, &m_adapters);
        QVariant v;
        QVERIFY(!r.readValue(v));
        QVERIFY2(r.error().contains(errorPart), qPrintable(r.error()));
    }

    void randomDamageNeverCrashes()
    {
        // Flipped bytes must give a value or a clean failure, never a crash or an over-read.
        const QByteArray full = encode(richValue(), &m_adapters);
        // The fixed seed gives the same damage on each run, so a failure can be repeated.
        QRandomGenerator rng(20240507);
        int failures = 0;
        for (int round = 0; round < 3000; ++round) {
            QByteArray damaged = full;
            // One to four bytes are replaced. A byte may be replaced by itself or hit twice, so a
            // round that still decodes is a valid outcome.
            const int flips = 1 + int(rng.bounded(4));
            for (int i = 0; i < flips; ++i)
                damaged[qsizetype(rng.bounded(int(damaged.size())))] = char(rng.bounded(256));
            BinaryReader r(damaged, &m_adapters);
            QVariant v;
            if (!r.readValue(v)) {
                ++failures;
                QVERIFY(!r.error().isEmpty());
            }
            QVERIFY(r.position() <= damaged.size());
        }
        // Without this the test would also pass if the reader accepted whatever it was given.
        QVERIFY(failures > 0);
    }
};

QTEST_GUILESS_MAIN(TestBinaryCodec)
#include "tst_binarycodec.moc"
