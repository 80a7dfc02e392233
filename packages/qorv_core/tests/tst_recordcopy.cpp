// rec::copyOf against the copy through JSON text: for every record, the same text, the same
// values the text does not show (memory-only and read-only fields, null against empty strings,
// date time specs) and the same failure (T{}).
#include "platform/record/recordio.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

#include <cstring>
#include <limits>
#include <random>

using namespace qorv;

namespace {

/// A value with its own kind, which the copy does not know: it goes through the text. Zero is
/// written as null, and even a refused null reads (as zero).
struct Gauge
{
    int width = 0;
    int height = 0;
};

// A small record used on its own and inside lists, pointers and optionals of the larger records,
// so nested copies meet a number, a text, a date and a field outside the table.
struct Part
{
    qint64 id = 0;
    double price = 0;
    QString name;
    QDateTime at;
    int memory = 7; // memory only
    // The table pairs each JSON key with its member. `memory` is left out, so a copy gets 7 back
    // whatever the source held; part() sets 70 to make that visible.
    static constexpr auto fields()
    {
        return std::tuple{rec::field("id", &Part::id), rec::field("price", &Part::price),
            rec::field("name", &Part::name), rec::field("at", &Part::at)};
    }
};

} // namespace

namespace qorv::rec {
// The specialization has to stand before the tables of Every and Strict are used, because those
// hold Gauge fields and would otherwise pick the general Kind.
template<> struct Kind<Gauge>
{
    static Gauge empty() { return {}; }
    static bool read(const QJsonValue &v, Gauge &out, ReadContext &ctx)
    {
        // Null is tested before the string check, since a null is not a string and would fail
        // there. It is the counterpart of write(): {0, 0} goes out as null and comes back as {0,
        // 0}.
        if (v.isNull()) {
            out = {};
            return true;
        }
        if (!v.isString())
            return ctx.fail(QStringLiteral("expected a gauge"));
        // "3x4" splits into "3" and "4" and gives {3, 4}. "3" yields one part and "1x2x3" three,
        // and both are refused.
        const QStringList parts = v.toString().split(QLatin1Char('x'));
        if (parts.size() != 2)
            return ctx.fail(QStringLiteral("not a gauge"));
        out = {parts[0].toInt(), parts[1].toInt()};
        return true;
    }
    // Both sides must be zero for a null: {0, 5} is still written as "0x5".
    static void write(JsonWriter &w, const Gauge &v)
    {
        if (v.width == 0 && v.height == 0)
            w.null();
        else
            w.value(QStringLiteral("%1x%2").arg(v.width).arg(v.height));
    }
    // Unlike write(), this has no special case for zero: {0, 0} becomes the text "0x0", not null.
    static QVariant toVariant(const Gauge &v) { return QStringLiteral("%1x%2").arg(v.width).arg(v.height); }
};
} // namespace qorv::rec

namespace {

/// Every kind of field, with read defaults that differ from the constructor values.
struct Every
{
    qint64 big = 0;
    quint64 ubig = 0;
    // The constructor gives -1 while the table gives 3 as read default, so the result tells which
    // of the two a copy took.
    int small = -1;
    qint8 tiny = 0;
    unsigned short us = 0;
    // A NaN is written as null and then read as the table's 2.5. A copy that left the constructor
    // value in place would show 1 instead.
    double d = 1;
    // `od` has a read default in the table and `on` has none, so a null is tried on an optional
    // both ways.
    std::optional<double> od;
    std::optional<double> on;
    QString text;
    QString named;
    std::optional<QString> otext;
    bool flag = true;
    QDateTime when;
    QDateTime lenientWhen;
    QJsonValue any;
    QList<QJsonValue> anys;
    QList<double> ds;
    QList<std::optional<double>> ods;
    QStringList texts;
    QList<QDateTime> whens;
    QList<Part> parts;
    QList<std::shared_ptr<Part>> sharedParts;
    std::shared_ptr<Part> onePart;
    std::optional<Part> maybePart;
    std::optional<QList<Part>> listOpt;
    QList<QList<qint64>> grid;
    Gauge gauge;
    QList<Gauge> gauges;
    // Three values keep the sources apart: 4 from the constructor, 9 from the table and 44 set by
    // the tests. A right copy holds 9, because the key is not in the text.
    double readOnlyValue = 4;
    // The value is written but not read, so a copy falls back to "w" even when the source says
    // "changed". The text of the copy then differs from the text of the source.
    QString writeOnlyText = QStringLiteral("w");
    // memory only
    int memory = 5;
    QString memoryText = QStringLiteral("m");

    // Everything but `memory` and `memoryText` is listed. A field added to the struct needs an
    // entry here, and a line in hidden() when the text would not show its value.
    static constexpr auto fields()
    {
        using T = Every;
        return std::tuple{
            rec::field("big", &T::big),
            rec::field("ubig", &T::ubig),
            rec::field("small", &T::small, 3),
            rec::field("tiny", &T::tiny),
            rec::field("us", &T::us),
            rec::field("d", &T::d, 2.5),
            rec::field("od", &T::od, 0.0),
            rec::field("on", &T::on),
            rec::field("text", &T::text),
            rec::field("named", &T::named, "Khách lẻ"),
            rec::field("otext", &T::otext, ""),
            rec::field("flag", &T::flag),
            rec::field("when", &T::when),
            rec::field("lenientWhen", &T::lenientWhen).lenient(),
            rec::field("any", &T::any),
            rec::field("anys", &T::anys),
            rec::field("ds", &T::ds),
            rec::field("ods", &T::ods),
            rec::field("texts", &T::texts),
            rec::field("whens", &T::whens).lenient(),
            rec::field("parts", &T::parts),
            rec::field("sharedParts", &T::sharedParts),
            rec::field("onePart", &T::onePart),
            rec::field("maybePart", &T::maybePart),
            rec::field("listOpt", &T::listOpt, rec::emptyValue),
            rec::field("grid", &T::grid),
            rec::field("gauge", &T::gauge),
            rec::field("gauges", &T::gauges),
            rec::field("readOnlyValue", &T::readOnlyValue, 9.0).readOnly(),
            rec::field("writeOnlyText", &T::writeOnlyText).writeOnly(),
        };
    }
};

/// Nulls in lists fail here, a required name fails when written null (never: a text is never
/// null), and a hook derives a value from the fields only.
struct Strict
{
    // Every does not set this, and a NaN in its `ds` still reads back; the same list makes a
    // Strict fail.
    static constexpr bool strictListElements = true;
    // This declares that afterRead() does not look at the object. Strict thereby stays among the
    // records copied by field, as asserted below, though it has a hook. A hook that starts to use
    // its object argument must drop the flag.
    static constexpr bool afterReadReadsJson = false;
    QString name;
    QList<double> ds;
    QList<std::shared_ptr<Part>> parts;
    QList<QDateTime> whens;
    QList<QJsonValue> anys;
    QList<std::optional<qint64>> maybe;
    QList<Gauge> gauges;
    // Absent or NaN, this makes the read fail. The read default of 1.0 in the table does not
    // rescue a required field.
    std::optional<double> required;
    int derived = 0; // memory only, set by the hook
    // `derived` follows from `ds` alone, so three numbers give 3 whatever the source held.
    // ctx.fail() runs just for the name "refuse", and its result becomes that of the hook, which
    // turns the whole copy into Strict{}.
    static bool afterRead(Strict &s, const QJsonObject &, rec::ReadContext &ctx)
    {
        s.derived = int(s.ds.size());
        return s.name != QLatin1String("refuse") || ctx.fail(QStringLiteral("refused"));
    }
    static constexpr auto fields()
    {
        using T = Strict;
        return std::tuple{
            rec::field("name", &T::name).required(),
            rec::field("ds", &T::ds),
            rec::field("parts", &T::parts),
            rec::field("whens", &T::whens),
            rec::field("anys", &T::anys),
            rec::field("maybe", &T::maybe),
            rec::field("gauges", &T::gauges),
            rec::field("required", &T::required, 1.0).required(),
        };
    }
};

/// Read, never written, and required: the text never reads back.
struct ReadOnlyRequired
{
    // The test sets 8. The key is missing from the text, the required read fails, and the copy
    // comes back with the constructor's 3.
    qint64 id = 3;
    static constexpr auto fields() { return std::tuple{rec::field("id", &ReadOnlyRequired::id).readOnly().required()}; }
};

/// Two fields share a key: the reader sees the written one under both.
struct SharedKey
{
    qint64 shown = 0;
    qint64 hidden = 0;
    // With `shown` 4 and `hidden` 5 the text holds x as 4, and reading puts 4 into both members.
    // Copying member by member would miss this, hence the assertion below that this record is not
    // copied by field.
    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("x", &SharedKey::hidden).readOnly(),
            rec::field("x", &SharedKey::shown),
        };
    }
};

/// A hook that reads a key of the object the table does not have.
struct ReadsObject
{
    QString code;
    QString seen;
    // The value comes from the object and not from `r.code`, so the hook needs real JSON in its
    // hands. There is no afterReadReadsJson flag here, and the record is therefore not copied by
    // field. Code "B1" gives "B1!".
    static bool afterRead(ReadsObject &r, const QJsonObject &o, rec::ReadContext &)
    {
        r.seen = o.value(QLatin1String("code")).toString() + QLatin1Char('!');
        return true;
    }
    static constexpr auto fields() { return std::tuple{rec::field("code", &ReadsObject::code)}; }
};

// The holder itself is copied by field while the records inside it are not, so one copy has to
// change over from one way to the other in a list, a shared pointer and an optional.
struct HoldsOthers
{
    QList<SharedKey> keys;
    std::shared_ptr<ReadsObject> reads;
    std::optional<ReadsObject> maybeReads;
    static constexpr auto fields()
    {
        return std::tuple{rec::field("keys", &HoldsOthers::keys), rec::field("reads", &HoldsOthers::reads),
            rec::field("maybeReads", &HoldsOthers::maybeReads)};
    }
};

// A record that contains itself, for reaching the nesting limits. `payload` adds the levels of a
// plain JSON value to those of the records around it.
struct Node
{
    QString name;
    QJsonValue payload;
    QList<std::shared_ptr<Node>> children;
    static constexpr auto fields()
    {
        return std::tuple{rec::field("name", &Node::name), rec::field("payload", &Node::payload),
            rec::field("children", &Node::children)};
    }
};

// These pin at compile time which records are copied by field. If Every or Strict stopped
// qualifying, the comparisons below would lose their point without any test failing, so the build
// breaks instead.
static_assert(rec::detail::copiesByField<Every>);
static_assert(rec::detail::copiesByField<Strict>);
static_assert(rec::detail::copiesByField<HoldsOthers>);
// The last two must stay out: their result depends on the JSON object itself, through a shared key
// or through a hook that reads it.
static_assert(!rec::detail::copiesByField<SharedKey>);
static_assert(!rec::detail::copiesByField<ReadsObject>);

// What the JSON text does not show: the UTF-16 units of a text (a lone surrogate is written as
// '?' whether it is kept or not), null against empty, whether a date is local, UTC, an offset or a zone.
QString units(const QString &s)
{
    // Two bytes per UTF-16 unit go out as four hex digits, so a kept lone surrogate and a '?' look
    // different. A null text gives "/null" and an empty one gives nothing.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(s.constData()), s.size() * 2).toHex())
        + (s.isNull() ? QStringLiteral("/null") : QString());
}

// This overload must come before those for Every and Strict: they are plain functions, so their
// calls for nested parts find just what is declared above them.
QString hidden(const Part &p)
{
    return QStringLiteral("part(%1 %2 %3)").arg(p.memory).arg(units(p.name)).arg(int(p.at.timeSpec()));
}

QString hidden(const Every &e)
{
    // The number and text of `any` can be asked for whatever its type: a value of another type
    // gives 0 and a null text. Its type is listed too, which separates null from undefined, and
    // the sign bit separates -0.0 from 0.0.
    QStringList out{QString::number(e.memory), e.memoryText, QString::number(e.readOnlyValue), e.writeOnlyText,
        units(e.text), units(e.named), e.otext ? units(*e.otext) : QStringLiteral("none"),
        QString::number(int(e.when.timeSpec())), QString::number(int(e.lenientWhen.timeSpec())),
        QString::number(std::signbit(e.d)), QString::number(int(e.any.type())),
        QString::number(int(std::signbit(e.any.toDouble()))), units(e.any.toString())};
    for (const auto &t : e.texts)
        out << units(t);
    for (const auto &w : e.whens)
        out << QString::number(int(w.timeSpec()));
    for (const auto &a : e.anys)
        out << QString::number(int(a.type())) + units(a.toString());
    for (const auto &p : e.parts)
        out << hidden(p);
    // A null pointer gets a word of its own, so the position of each element stays visible and
    // nothing is dereferenced.
    for (const auto &p : e.sharedParts)
        out << (p ? hidden(*p) : QStringLiteral("none"));
    if (e.onePart)
        out << hidden(*e.onePart);
    if (e.maybePart)
        out << hidden(*e.maybePart);
    return out.join(QLatin1Char(' '));
}

QString hidden(const Strict &s)
{
    QStringList out{QString::number(s.derived)};
    // The pointers are used without a check. That holds because compareCopies() passes copies and
    // T{} here, not the source, and a strict list with a null record fails to read and leaves an
    // empty list.
    for (const auto &p : s.parts)
        out << hidden(*p);
    return out.join(QLatin1Char(' '));
}

QString hidden(const HoldsOthers &h)
{
    QStringList out;
    for (const auto &k : h.keys)
        out << QString::number(k.hidden);
    out << (h.reads ? h.reads->seen : QStringLiteral("none")) << (h.maybeReads ? h.maybeReads->seen : QString());
    return out.join(QLatin1Char(' '));
}

// Each child follows its parent in brackets, so both payload types and shape are compared. A chain
// of two nodes without payload gives "0(0)". Children must not be null.
QString hidden(const Node &n)
{
    QString out = QString::number(int(n.payload.type()));
    for (const auto &c : n.children)
        out += QLatin1Char('(') + hidden(*c) + QLatin1Char(')');
    return out;
}

QString hidden(const SharedKey &k)
{
    return QString::number(k.hidden);
}

QString hidden(const ReadOnlyRequired &r)
{
    return QString::number(r.id);
}

/// Both copies give the same text and the same hidden values; `readsBack` pins whether the text
/// of `r` reads back at all (when it does not, both copies are T{}).
template<class T> void compareCopies(const T &r, bool readsBack)
{
    // A failing QCOMPARE leaves just this helper and not the test that called it. Callers that go
    // on afterwards have to ask whether the test has failed.
    QCOMPARE(bool(rec::fromJsonText<T>(rec::toJsonText(r))), readsBack);
    // The copy through the text is the reference, and copyOf() has to agree with it even where the
    // text loses something.
    const T slow = rec::copyByJsonText(r);
    const T fast = rec::copyOf(r);
    // The texts are compared as QString so that a mismatch is printed in readable form.
    QCOMPARE(QString::fromUtf8(rec::toJsonText(fast)), QString::fromUtf8(rec::toJsonText(slow)));
    QCOMPARE(hidden(fast), hidden(slow));
    // Agreement alone would also be met by two copies that went wrong in the same way. When the
    // text does not read back, the result is therefore also held against a fresh T{}; `slow` needs
    // no second check, being equal to `fast` already.
    if (!readsBack) {
        QCOMPARE(rec::toJsonText(fast), rec::toJsonText(T{}));
        QCOMPARE(hidden(fast), hidden(T{}));
    }
}

// JSON has no form for NaN or the infinities; they are written as null and test what a null does
// to each kind of number field.
const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

// Date and time are fixed apart from the year, with 250 ms so that lost milliseconds would show.
// `offset` is in seconds and matters for the offset and time zone kinds alone: 7 * 3600 is seven
// hours ahead of UTC.
QDateTime at(int year, Qt::TimeSpec zoneKind = Qt::LocalTime, int offset = 0)
{
    const QDate date(year, 5, 17);
    const QTime time(9, 30, 15, 250);
    if (zoneKind == Qt::OffsetFromUTC)
        return QDateTime(date, time, Qt::OffsetFromUTC, offset);
    // A zone built from an offset needs no named zone on the machine, yet its time spec is still
    // TimeZone and not OffsetFromUTC.
    if (zoneKind == Qt::TimeZone)
        return QDateTime(date, time, QTimeZone(offset));
    return QDateTime(date, time, zoneKind);
}

QString loneSurrogate()
{
    // 0xD800 is the first half of a surrogate pair. With "b" after it instead of a second half,
    // the text is not valid UTF-16.
    return QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
}

/// `levels` lists, each the only element of the one around it.
QJsonValue nestedLists(int levels)
{
    // The innermost list is level one, so the loop adds `levels` - 1 more: 3 gives [[[1]]].
    QJsonValue v = QJsonArray{1};
    for (int i = 1; i < levels; ++i)
        v = QJsonArray{v};
    return v;
}

std::shared_ptr<Node> chain(int records, QJsonValue leafPayload = {})
{
    // The chain is built from the leaf upwards. `records` counts the leaf, so 1 gives the leaf
    // alone, and `leafPayload` ends up in the deepest node.
    auto leaf = std::make_shared<Node>();
    leaf->name = QStringLiteral("leaf");
    leaf->payload = leafPayload;
    for (int i = 1; i < records; ++i) {
        auto up = std::make_shared<Node>();
        up->name = QStringLiteral("n");
        up->children = {leaf};
        leaf = up;
    }
    return leaf;
}

Part part(qint64 id, double price, const QString &name = QStringLiteral("Trân châu"), const QDateTime &when = {})
{
    Part p;
    p.id = id;
    p.price = price;
    p.name = name;
    p.at = when;
    // Every part made here carries a value other than the constructor's 7, so a copy that takes
    // over the memory-only field is caught.
    p.memory = 70;
    return p;
}

/// A record of random values drawn from the edge values of each kind.
Every randomEvery(std::mt19937_64 &rng)
{
    // The pools are plain arrays, which std::size needs to see whole, and a pool must not be empty
    // because its size is the divisor.
    const auto pick = [&rng](const auto &pool) { return pool[rng() % std::size(pool)]; };
    const double doubles[] = {0.0, -0.0, 1.0, -1.0, 0.1, 2.0999999999999996, 1e21, 1e-7, 9.99e-8, 5e-324,
        std::numeric_limits<double>::max(), notANumber, infinity, -infinity, 12345.678, -50000.0};
    // The extremes and the values just past 2^53 would be rounded if a copy took integers through
    // a double.
    const qint64 ints[] = {0, -1, 1, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(),
        (qint64(1) << 53) + 1, -(qint64(1) << 53) - 1, 250000};
    const QString texts[] = {QString(), QStringLiteral(""), QStringLiteral("Cà phê sữa đá"), QString(QChar(0)),
        loneSurrogate(), QStringLiteral("😀 \"\\\n\t\x01"), QString(QChar(0xFFFF))};
    // at(0) is an invalid date, as QDate knows no year 0. It belongs with the good ones because an
    // invalid date still reads back.
    const QDateTime goodDates[] = {QDateTime(), at(2024), at(2024, Qt::UTC), at(2024, Qt::OffsetFromUTC, 7 * 3600),
        at(2024, Qt::TimeZone, 7 * 3600), at(0)};
    const QDateTime badDates[] = {at(10000), at(-5)}; // no ISO text: a strict read fails
    // About one draw in 16 is a bad date. One strict bad date fails the whole record, so a higher
    // rate would leave few records that test more than the T{} result.
    const auto date = [&] { return rng() % 16 ? pick(goodDates) : pick(badDates); };
    const QJsonValue anys[]
        = {QJsonValue(), QJsonValue(QJsonValue::Undefined), QJsonValue(true), QJsonValue(2.0), QJsonValue(qint64(2)),
            QJsonValue(-0.0), QJsonValue(1.5), QJsonValue(notANumber), QJsonValue(QStringLiteral("s")),
            QJsonArray{1, QJsonArray{2, QJsonValue()}}, QJsonObject{{"b", 1}, {"a", QJsonArray{QJsonValue()}}},
            QJsonValue(std::numeric_limits<qint64>::max()), QJsonValue(1e300), QJsonValue(loneSurrogate())};
    const Gauge gauges[] = {Gauge{}, Gauge{3, 4}};

    Every e;
    e.big = pick(ints);
    e.ubig = rng();
    e.small = int(rng());
    e.tiny = qint8(rng());
    e.us = static_cast<unsigned short>(rng());
    // A third of the records take any 64 bits as a double, which reaches subnormals, odd exponents
    // and NaNs that the pool does not list. memcpy moves the bits without converting the number.
    if (rng() % 3 == 0) {
        const quint64 bits = rng();
        std::memcpy(&e.d, &bits, sizeof bits);
    } else {
        e.d = pick(doubles);
    }
    if (rng() % 2)
        e.od = pick(doubles);
    if (rng() % 2)
        e.on = pick(doubles);
    e.text = pick(texts);
    e.named = pick(texts);
    if (rng() % 2)
        e.otext = pick(texts);
    e.flag = rng() % 2;
    e.when = date();
    e.lenientWhen = date();
    e.any = pick(anys);
    // Zero to two rounds, each adding one element to every list touched here.
    for (int i = int(rng() % 3); i > 0; --i) {
        e.anys.append(pick(anys));
        e.ds.append(pick(doubles));
        e.ods.append(rng() % 2 ? std::optional<double>(pick(doubles)) : std::nullopt);
        e.texts.append(pick(texts));
        e.whens.append(date());
        e.parts.append(part(pick(ints), pick(doubles), pick(texts), date()));
        // Null is kept rare because a null shared record fails the read of the whole record.
        e.sharedParts.append(rng() % 16 ? std::make_shared<Part>(part(i, pick(doubles))) : nullptr);
        e.grid.append({pick(ints), pick(ints)});
        e.gauges.append(pick(gauges));
    }
    if (rng() % 2)
        e.onePart = std::make_shared<Part>(part(1, pick(doubles), pick(texts), date()));
    if (rng() % 2)
        e.maybePart = part(2, pick(doubles));
    if (rng() % 2)
        e.listOpt = QList<Part>{part(3, pick(doubles))};
    e.gauge = pick(gauges);
    // From here on the values differ from both the constructor values and the read defaults, so a
    // copy that carries them over is noticed.
    e.readOnlyValue = 44;
    e.writeOnlyText = QStringLiteral("changed");
    e.memory = 55;
    e.memoryText = QStringLiteral("changed");
    return e;
}

Strict randomStrict(std::mt19937_64 &rng)
{
    const double doubles[] = {0.0, -0.0, 7.5, notANumber, infinity};
    Strict s;
    // About one record in eight is refused by the hook, after all its fields have been read.
    s.name = rng() % 8 ? QStringLiteral("Bàn 1") : QStringLiteral("refuse");
    for (int i = int(rng() % 3); i > 0; --i) {
        s.ds.append(doubles[rng() % std::size(doubles)]);
        s.parts.append(rng() % 6 ? std::make_shared<Part>(part(i, 1000)) : nullptr);
        s.whens.append(rng() % 6 ? at(2024) : QDateTime());
        s.anys.append(rng() % 2 ? QJsonValue() : QJsonValue(i));
        s.maybe.append(rng() % 2 ? std::optional<qint64>(i) : std::nullopt);
        s.gauges.append(rng() % 2 ? Gauge{} : Gauge{1, 2});
    }
    // A quarter of the records leave the required number absent, and a NaN or infinity from the
    // pool fails in the same way.
    if (rng() % 4)
        s.required = doubles[rng() % std::size(doubles)];
    // `ds` has at most two elements here, so 99 cannot be a right result: the hook has to replace
    // it, or the copy is Strict{} with 0.
    s.derived = 99;
    return s;
}

} // namespace

// The test columns store these types in a QVariant, which needs them declared as meta types. The
// macro has to be used outside any namespace.
Q_DECLARE_METATYPE(Every)
Q_DECLARE_METATYPE(Strict)
Q_DECLARE_METATYPE(std::shared_ptr<Node>)

class TestRecordCopy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyKind_data()
    {
        // The column names must match the variable names that everyKind() fetches, and the types
        // as well.
        QTest::addColumn<Every>("record");
        QTest::addColumn<bool>("readsBack");
        // Each row starts with the four values a copy must not take over, and `change` then sets
        // what the row is about. everyKind() can so check those four on every row that reads back.
        const auto with = [](auto change) {
            Every e;
            e.memory = 55;
            e.memoryText = QStringLiteral("changed");
            e.readOnlyValue = 44;
            e.writeOnlyText = QStringLiteral("changed");
            change(e);
            return e;
        };
        QTest::newRow("constructed") << Every{} << true;
        QTest::newRow("memory-only and read-only set") << with([](Every &) {}) << true;
        QTest::newRow("NaN takes the read default") << with([](Every &e) { e.d = notANumber; }) << true;
        QTest::newRow("infinity") << with([](Every &e) { e.d = -infinity; }) << true;
        QTest::newRow("optional NaN with a default") << with([](Every &e) { e.od = notANumber; }) << true;
        QTest::newRow("optional NaN without one") << with([](Every &e) { e.on = infinity; }) << true;
        QTest::newRow("negative zero") << with([](Every &e) { e.d = -0.0; }) << true;
        QTest::newRow("smallest subnormal") << with([](Every &e) { e.d = 5e-324; }) << true;
        QTest::newRow("largest double") << with([](Every &e) { e.d = std::numeric_limits<double>::max(); }) << true;
        QTest::newRow("exponent form") << with([](Every &e) { e.d = 1e21; }) << true;
        QTest::newRow("binary noise") << with([](Every &e) { e.d = 0.1 + 0.2; }) << true;
        QTest::newRow("huge integers") << with([](Every &e) {
            e.big = std::numeric_limits<qint64>::min();
            e.ubig = std::numeric_limits<quint64>::max();
            e.small = std::numeric_limits<int>::min();
            e.tiny = -128;
            e.us = 65535;
        }) << true;
        // 2^53 + 1 is 9007199254740993, the first whole number a double cannot hold; through a
        // double it would come back as 9007199254740992.
        QTest::newRow("beyond doubles' whole numbers") << with([](Every &e) { e.big = (qint64(1) << 53) + 1; }) << true;
        QTest::newRow("null text") << with([](Every &e) { e.text = QString(); }) << true;
        QTest::newRow("empty text") << with([](Every &e) { e.named = QStringLiteral(""); }) << true;
        QTest::newRow("empty optional text") << with([](Every &e) { e.otext = QString(); }) << true;
        QTest::newRow("escapes and NUL") << with([](Every &e) {
            e.text = QStringLiteral("\"\\\n\r\t\b\f\x01") + QChar(0) + QStringLiteral("😀");
        }) << true;
        QTest::newRow("lone surrogate") << with([](Every &e) {
            e.text = loneSurrogate();
            e.texts = {loneSurrogate(), QString()};
        }) << true;
        QTest::newRow("date with milliseconds") << with([](Every &e) { e.when = at(2024); }) << true;
        QTest::newRow("date in UTC") << with([](Every &e) { e.when = at(2024, Qt::UTC); }) << true;
        QTest::newRow("date with an offset")
            << with([](Every &e) { e.when = at(2024, Qt::OffsetFromUTC, 7 * 3600); }) << true;
        QTest::newRow("date in a time zone")
            << with([](Every &e) { e.when = at(2024, Qt::TimeZone, 7 * 3600); }) << true;
        // 30 February does not exist, so the date is invalid, and this reads back even in a field
        // that is not lenient.
        QTest::newRow("invalid date") << with([](Every &e) { e.when = QDateTime(QDate(2024, 2, 30), QTime()); })
                                      << true;
        QTest::newRow("date the text cannot hold") << with([](Every &e) { e.when = at(10000); }) << false;
        QTest::newRow("negative year") << with([](Every &e) { e.when = at(-5); }) << false;
        // The value is the one that fails in `when` two rows above; here lenient() on the field
        // lets the record read.
        QTest::newRow("lenient date the text cannot hold") << with([](Every &e) { e.lenientWhen = at(10000); }) << true;
        QTest::newRow("lenient list of dates") << with([](Every &e) {
            e.whens = {at(10000), QDateTime(), at(2024)};
        }) << true;
        QTest::newRow("JSON values") << with([](Every &e) {
            e.any = QJsonObject{{"z", 1}, {"a", QJsonArray{2.0, -0.0, notANumber, QJsonValue(QJsonValue::Undefined)}}};
            e.anys = {QJsonValue(2.0), QJsonValue(), QJsonValue(QJsonValue::Undefined), QJsonValue(qint64(1) << 62),
                QJsonValue(1.5), QJsonValue(true), QJsonValue(loneSurrogate())};
        }) << true;
        QTest::newRow("JSON NaN") << with([](Every &e) { e.any = QJsonValue(notANumber); }) << true;
        // The record's own object is one level, so 1023 lists make 1024, the most the parser
        // takes. One list more makes 1025 and the next row fails.
        QTest::newRow("JSON value at the parser's depth") << with([](Every &e) { e.any = nestedLists(1023); }) << true;
        QTest::newRow("JSON value beyond the parser's depth")
            << with([](Every &e) { e.any = nestedLists(1024); }) << false;
        // This row and the next differ in the null shared record alone. That is what fails; null
        // numbers in a list of Every do not.
        QTest::newRow("null list elements") << with([](Every &e) {
            e.ds = {notANumber, 1.0, -0.0};
            e.ods = {std::nullopt, infinity, 2.0};
            e.sharedParts = {nullptr};
        }) << false;
        QTest::newRow("lenient null elements") << with([](Every &e) {
            e.ds = {notANumber, 1.0, -0.0};
            e.ods = {std::nullopt, infinity, 2.0};
        }) << true;
        QTest::newRow("empty and absent optionals") << with([](Every &e) {
            e.od.reset();
            e.on.reset();
            e.otext.reset();
            e.maybePart.reset();
            e.listOpt.reset();
        }) << true;
        QTest::newRow("present empty optionals") << with([](Every &e) {
            e.od = 0.0;
            e.otext = QStringLiteral("");
            e.listOpt = QList<Part>{};
            e.maybePart = Part{};
        }) << true;
        QTest::newRow("nested records") << with([](Every &e) {
            e.parts = {part(1, 1.5, QString(), at(2024, Qt::TimeZone, 3600)), part(2, notANumber)};
            e.sharedParts = {std::make_shared<Part>(part(3, -0.0)), std::make_shared<Part>(part(4, 1e300))};
            e.onePart = std::make_shared<Part>(part(5, infinity, loneSurrogate()));
            e.maybePart = part(6, 2.0);
            e.listOpt = QList<Part>{part(7, 3.0), Part{}};
            e.grid = {{1, 2}, {}, {std::numeric_limits<qint64>::max()}};
        }) << true;
        // The date in Part is not lenient, and a failure inside one list element fails the record
        // that holds the list.
        QTest::newRow("nested date that fails")
            << with([](Every &e) { e.parts = {part(1, 1, {}, at(10000))}; }) << false;
        QTest::newRow("own kinds") << with([](Every &e) {
            e.gauge = {3, 4};
            e.gauges = {Gauge{}, Gauge{5, 6}};
        }) << true;
        QTest::newRow("own kind written null") << with([](Every &e) { e.gauge = {}; }) << true;
    }
    void everyKind()
    {
        QFETCH(Every, record);
        QFETCH(bool, readsBack);
        compareCopies(record, readsBack);
        // A record that does not read back is a plain Every{}, where `readOnlyValue` is the
        // constructor's 4 and not 9, so these checks hold for the other rows only.
        if (readsBack) {
            const Every c = rec::copyOf(record);
            QCOMPARE(c.memory, 5);
            QCOMPARE(c.memoryText, QStringLiteral("m"));
            QCOMPARE(c.readOnlyValue, 9.0);                 // not written: the read default
            QCOMPARE(c.writeOnlyText, QStringLiteral("w")); // not read: the constructor value
        }
    }

    void strictLists_data()
    {
        QTest::addColumn<Strict>("record");
        QTest::addColumn<bool>("readsBack");
        // The base must read back by itself, or no row could show what its own change does.
        // Strict{} would not, because `required` is absent in it.
        Strict base;
        base.name = QStringLiteral("Bàn 1");
        base.required = 2.0;
        base.derived = 99;
        const auto with = [base](auto change) {
            Strict s = base;
            change(s);
            return s;
        };
        QTest::newRow("plain") << base << true;
        QTest::newRow("required written null") << with([](Strict &s) { s.required = notANumber; }) << false;
        QTest::newRow("required absent") << with([](Strict &s) { s.required.reset(); }) << false;
        QTest::newRow("null double refused") << with([](Strict &s) { s.ds = {1.0, notANumber}; }) << false;
        QTest::newRow("null record refused") << with([](Strict &s) { s.parts = {nullptr}; }) << false;
        QTest::newRow("null date refused") << with([](Strict &s) { s.whens = {QDateTime()}; }) << false;
        // A null is a value in its own right for a JSON field, so the strict rule for list
        // elements does not refuse it.
        QTest::newRow("null JSON values kept") << with([](Strict &s) {
            s.anys = {QJsonValue(), QJsonValue(1)};
        }) << true;
        QTest::newRow("absent optionals kept") << with([](Strict &s) {
            s.maybe = {std::nullopt, std::optional<qint64>(3)};
        }) << true;
        QTest::newRow("own kind reads a refused null") << with([](Strict &s) {
            s.gauges = {Gauge{}, Gauge{1, 2}};
        }) << true;
        // The source says 99, and the hook makes it 3 from the three numbers.
        QTest::newRow("hook derives") << with([](Strict &s) { s.ds = {1.0, -0.0, 3.0}; }) << true;
        QTest::newRow("hook refuses") << with([](Strict &s) { s.name = QStringLiteral("refuse"); }) << false;
    }
    void strictLists()
    {
        QFETCH(Strict, record);
        QFETCH(bool, readsBack);
        compareCopies(record, readsBack);
    }

    void nesting_data()
    {
        QTest::addColumn<std::shared_ptr<Node>>("root");
        QTest::addColumn<bool>("readsBack");
        // Each node and each children list open one level: 32 nodes nest 63 levels, 33 nest 65.
        QTest::newRow("32 records") << chain(32) << true;
        // The limit for records lies between the two rows. Nodes add levels in twos, so a chain of
        // these cannot hit 64 exactly.
        QTest::newRow("33 records") << chain(33) << false;
        // A JSON value in the 20th node, inside 39 levels: the parser takes 1024 levels in all.
        QTest::newRow("deep value within the parser's depth") << chain(20, nestedLists(1024 - 39)) << true;
        // 39 levels plus 986 make 1025, one too many, while the row above ends at 1024. Both go
        // far past the depth at which records are refused, so the levels of a JSON value count
        // towards the parser's limit and not towards that of the records.
        QTest::newRow("deep value beyond the parser's depth") << chain(20, nestedLists(1024 - 38)) << false;
    }
    void nesting()
    {
        QFETCH(std::shared_ptr<Node>, root);
        QFETCH(bool, readsBack);
        compareCopies(*root, readsBack);
    }

    void recordsThroughTheirText()
    {
        // The 8 is not in the text, so both copies must fail and hold 3.
        ReadOnlyRequired never;
        never.id = 8;
        compareCopies(never, false);

        HoldsOthers h;
        SharedKey k;
        k.shown = 4;
        k.hidden = 5;
        h.keys = {k};
        h.reads = std::make_shared<ReadsObject>();
        h.reads->code = QStringLiteral("B1");
        // This text is not in the table and must not survive: the hook sets it anew from the code.
        h.reads->seen = QStringLiteral("lost");
        h.maybeReads = ReadsObject{QStringLiteral("B2"), QString()};
        compareCopies(h, true);
        const HoldsOthers c = rec::copyOf(h);
        QCOMPARE(c.keys.at(0).hidden, 4); // the reader took the written key for both
        QCOMPARE(c.reads->seen, QStringLiteral("B1!"));
        QCOMPARE(c.maybeReads->seen, QStringLiteral("B2!"));
        // The same record is also copied on its own, not just as an element of a list.
        compareCopies(k, true);
    }

    void randomRecords()
    {
        // The fixed seed repeats the same numbers on each run, so a failing record can be found
        // again by its index with the same build.
        std::mt19937_64 rng(20240517);
        for (int i = 0; i < 400; ++i) {
            const Every e = randomEvery(rng);
            const QByteArray text = rec::toJsonText(e);
            // The expectation is taken from the text itself, so what is tested here is that both
            // copies agree, whether or not the record reads back.
            compareCopies(e, bool(rec::fromJsonText<Every>(text)));
            // Without this the loop would go on after a failure inside compareCopies(). The index
            // and text identify the record.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("record %1: %2").arg(i).arg(QString::fromUtf8(text))));
        }
        for (int i = 0; i < 200; ++i) {
            const Strict s = randomStrict(rng);
            compareCopies(s, bool(rec::fromJsonText<Strict>(rec::toJsonText(s))));
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("strict record %1").arg(i)));
        }
    }
};

// This main sets up a core application without a GUI. The moc file is included after it because
// the test class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestRecordCopy)
#include "tst_recordcopy.moc"
