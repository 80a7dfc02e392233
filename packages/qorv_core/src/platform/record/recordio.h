#pragma once

// Reading and writing records: the kinds of field values, the generic reader and writer over a
// record's field table, and the entry points (fromJson, toJsonText, toVariantMap ...). Include it
// where records are read or written; a record's declaration needs record.h alone.
//
// Every kind reads twice over: from a QJsonValue, and from a JsonNode of a text parsed by
// jsontext.h (fromJsonText, listFromJsonText). Both give the same records and the same messages;
// the second skips building a QJsonDocument. A kind declared elsewhere with the QJsonValue read
// alone still serves both: its node is turned into a QJsonValue first.

#include "platform/record/jsontext.h"
#include "platform/record/jsonwriter.h"
#include "platform/record/record.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVarLengthArray>
#include <QVariant>

#include <array>
#include <cmath>
#include <limits>

namespace qorv::rec {

template<Record T> bool readRecord(const QJsonObject &o, T &out, ReadContext &ctx);
template<Record T> void writeRecord(JsonWriter &w, const T &r);
template<Record T> QVariantMap recordToVariant(const T &r);

/// The state of a read from a JsonText: the read context, and the path as table keys and list
/// places, turned into the context's texts only when a message needs it (a path text per field
/// would cost more than the field).
class TextRead
{
public:
    explicit TextRead(ReadContext &ctx)
        : m_ctx(ctx)
    {
    }
    TextRead(const TextRead &) = delete;
    TextRead &operator=(const TextRead &) = delete;

    [[nodiscard]] ReadContext &context() { return m_ctx; }

    void enter(const char *key) { push({key, -1}); }
    void enter(qsizetype index) { push({nullptr, index}); }
    void leave() { --m_depth; }

    bool fail(const QString &what)
    {
        if (!m_ctx.error.isEmpty())
            return false;
        const QStringList outer = m_ctx.path;
        m_ctx.path = path();
        m_ctx.fail(what);
        m_ctx.path = outer;
        return false;
    }
    bool wrongKind(const char *expected, JsonNode::Type got)
    {
        return fail(QStringLiteral("expected %1, got %2").arg(QLatin1String(expected), kindName(got)));
    }
    static QString kindName(JsonNode::Type t)
    {
        switch (t) {
        case JsonNode::Bool: return QStringLiteral("a truth value");
        case JsonNode::Int:
        case JsonNode::UInt:
        case JsonNode::Double: return QStringLiteral("a number");
        case JsonNode::String: return QStringLiteral("a text");
        case JsonNode::Array: return QStringLiteral("a list");
        case JsonNode::Object: return QStringLiteral("an object");
        case JsonNode::Null: break;
        }
        return QStringLiteral("null");
    }

    /// Runs code written against the read context (a QJsonValue kind, an afterRead hook): its
    /// messages name the path as the plain reader's would. The path stands in the context as one
    /// marker step, replaced by the real path only in a message, so a read that passes writes no
    /// path text.
    template<class F> bool withPath(F &&f)
    {
        static const QStringList marker{QString(PathMarker)};
        const QStringList outer = m_ctx.path;
        const bool hadError = !m_ctx.error.isEmpty();
        m_ctx.path = marker;
        const bool ok = f(m_ctx);
        m_ctx.path = outer;
        if (!hadError && m_ctx.error.startsWith(PathMarker)) {
            // "<marker>: what" or "<marker>.key: what"
            const QString where = path().join(QLatin1Char('.'));
            const QString rest = m_ctx.error.mid(1);
            if (!where.isEmpty())
                m_ctx.error = where + rest;
            else
                m_ctx.error = rest.mid(rest.startsWith(QLatin1Char('.')) ? 1 : 2);
        }
        return ok;
    }

private:
    [[nodiscard]] QStringList path() const
    {
        QStringList p = m_ctx.path;
        for (int i = 0; i < m_depth && i < MaxSteps; ++i) {
            const Step &s = m_steps[std::size_t(i)];
            p.append(s.key ? QString(QLatin1String(s.key)) : QStringLiteral("[%1]").arg(s.index));
        }
        return p;
    }

    struct Step
    {
        const char *key;
        qsizetype index;
    };
    void push(Step s)
    {
        // The nesting bound stops a read long before the steps run out; past them the path is cut.
        if (m_depth < MaxSteps)
            m_steps[std::size_t(m_depth)] = s;
        ++m_depth;
    }
    static constexpr QChar PathMarker = QChar(0x1);
    // A key and a list place at each level of nesting, and the level that fails.
    static constexpr int MaxSteps = 2 * MaxNestingDepth + 4;
    ReadContext &m_ctx;
    std::array<Step, MaxSteps> m_steps;
    int m_depth = 0;
};

template<Record T> bool readRecord(const JsonNode &node, T &out, TextRead &t);

namespace detail {
inline QString kindName(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Bool: return QStringLiteral("a truth value");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a text");
    case QJsonValue::Array: return QStringLiteral("a list");
    case QJsonValue::Object: return QStringLiteral("an object");
    default: return QStringLiteral("null");
    }
}
inline bool wrongKind(ReadContext &ctx, const char *expected, const QJsonValue &v)
{
    return ctx.fail(QStringLiteral("expected %1, got %2").arg(QLatin1String(expected), kindName(v)));
}

/// One more list or object open while it lives; past MaxNestingDepth the read fails (a record
/// that holds records of its own kind would otherwise follow any depth down the stack).
class Nesting
{
public:
    explicit Nesting(ReadContext &ctx)
        : m_ctx(ctx)
        , m_ok(++ctx.depth <= MaxNestingDepth)
    {
        if (!m_ok)
            ctx.fail(QStringLiteral("nested deeper than %1 levels").arg(MaxNestingDepth));
    }
    ~Nesting() { --m_ctx.depth; }
    Nesting(const Nesting &) = delete;
    Nesting &operator=(const Nesting &) = delete;
    [[nodiscard]] bool ok() const { return m_ok; }

private:
    ReadContext &m_ctx;
    bool m_ok;
};

/// Nesting for a read from a JsonText (the same bound and message).
class TextNesting
{
public:
    explicit TextNesting(TextRead &t)
        : m_ctx(t.context())
        , m_ok(++m_ctx.depth <= MaxNestingDepth)
    {
        if (!m_ok)
            t.fail(QStringLiteral("nested deeper than %1 levels").arg(MaxNestingDepth));
    }
    ~TextNesting() { --m_ctx.depth; }
    TextNesting(const TextNesting &) = delete;
    TextNesting &operator=(const TextNesting &) = delete;
    [[nodiscard]] bool ok() const { return m_ok; }

private:
    ReadContext &m_ctx;
    bool m_ok;
};

/// Reads a node by its kind: a kind without a node read gets the node as a QJsonValue.
template<class X> bool readNode(const JsonNode &v, X &out, TextRead &t);

/// A number as QJsonValue::toInteger gives it: the whole value when it fits 64 bits, else 0.
inline qint64 wholeOf(double d)
{
    return d >= -9223372036854775808.0 && d < 9223372036854775808.0 ? qint64(d) : 0;
}
} // namespace detail

template<> struct Kind<QString>
{
    static QString empty() { return {}; }
    static bool read(const QJsonValue &v, QString &out, ReadContext &ctx)
    {
        if (!v.isString())
            return detail::wrongKind(ctx, "a text", v);
        out = v.toString();
        return true;
    }
    static bool read(const JsonNode &v, QString &out, TextRead &t)
    {
        const JsonNode::Scalar s = v.scalar();
        if (s.type != JsonNode::String)
            return t.wrongKind("a text", s.type);
        out = QString::fromUtf8(s.text.data(), qsizetype(s.text.size()));
        return true;
    }
    static void write(JsonWriter &w, const QString &v) { w.value(v); }
    static QVariant toVariant(const QString &v) { return v; }
};

template<> struct Kind<bool>
{
    static bool empty() { return false; }
    static bool read(const QJsonValue &v, bool &out, ReadContext &ctx)
    {
        if (!v.isBool())
            return detail::wrongKind(ctx, "a truth value", v);
        out = v.toBool();
        return true;
    }
    static bool read(const JsonNode &v, bool &out, TextRead &t)
    {
        const JsonNode::Scalar s = v.scalar();
        if (s.type != JsonNode::Bool)
            return t.wrongKind("a truth value", s.type);
        out = s.boolean;
        return true;
    }
    static void write(JsonWriter &w, bool v) { w.value(v); }
    static QVariant toVariant(bool v) { return v; }
};

template<class I> struct Kind<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>>
{
    static I empty() { return 0; }
    static bool read(const QJsonValue &v, I &out, ReadContext &ctx)
    {
        if (!v.isDouble())
            return detail::wrongKind(ctx, "a whole number", v);
        // The JSON parser keeps integral literals as 64-bit integers; anything with a fraction
        // (or beyond the 64-bit range) is not a whole number.
        const double d = v.toDouble();
        if (std::trunc(d) != d || std::fabs(d) > 9.3e18)
            return ctx.fail(QStringLiteral("expected a whole number, got %1").arg(d));
        const qint64 n = v.toInteger();
        if constexpr (sizeof(I) < sizeof(qint64)) {
            if (n < qint64(std::numeric_limits<I>::min()) || n > qint64(std::numeric_limits<I>::max()))
                return ctx.fail(QStringLiteral("whole number out of range"));
        }
        out = static_cast<I>(n);
        return true;
    }
    static bool read(const JsonNode &v, I &out, TextRead &t)
    {
        const JsonNode::Scalar s = v.scalar();
        if (s.type != JsonNode::Int && s.type != JsonNode::UInt && s.type != JsonNode::Double)
            return t.wrongKind("a whole number", s.type);
        const double d = s.number;
        if (std::trunc(d) != d || std::fabs(d) > 9.3e18)
            return t.fail(QStringLiteral("expected a whole number, got %1").arg(d));
        // QJsonDocument keeps a literal beyond the signed range as a double.
        const qint64 n = s.type == JsonNode::Int ? s.integer : detail::wholeOf(d);
        if constexpr (sizeof(I) < sizeof(qint64)) {
            if (n < qint64(std::numeric_limits<I>::min()) || n > qint64(std::numeric_limits<I>::max()))
                return t.fail(QStringLiteral("whole number out of range"));
        }
        out = static_cast<I>(n);
        return true;
    }
    static void write(JsonWriter &w, I v) { w.value(qint64(v)); }
    static QVariant toVariant(I v) { return QVariant::fromValue(qint64(v)); }
};

template<> struct Kind<double>
{
    static double empty() { return 0.0; }
    static bool read(const QJsonValue &v, double &out, ReadContext &ctx)
    {
        if (!v.isDouble())
            return detail::wrongKind(ctx, "a number", v);
        out = v.toDouble();
        return true;
    }
    static bool read(const JsonNode &v, double &out, TextRead &t)
    {
        const JsonNode::Scalar s = v.scalar();
        if (s.type != JsonNode::Int && s.type != JsonNode::UInt && s.type != JsonNode::Double)
            return t.wrongKind("a number", s.type);
        // QJsonDocument keeps a whole double as an integer, so "-0.0" reads as 0.
        out = s.number == 0 ? 0.0 : s.number;
        return true;
    }
    static void write(JsonWriter &w, double v) { w.value(v); }
    static QVariant toVariant(double v) { return v; }
};

/// Date and time as ISO-8601 text; an invalid value is written as null.
template<> struct Kind<QDateTime>
{
    static QDateTime empty() { return {}; }
    static bool read(const QJsonValue &v, QDateTime &out, ReadContext &ctx)
    {
        if (!v.isString())
            return detail::wrongKind(ctx, "a date text", v);
        out = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
        if (!out.isValid()) {
            if (ctx.fieldFlags & Lenient)
                return true;
            return ctx.fail(QStringLiteral("not a date: %1").arg(v.toString()));
        }
        return true;
    }
    static bool read(const JsonNode &v, QDateTime &out, TextRead &t)
    {
        const JsonNode::Scalar s = v.scalar();
        if (s.type != JsonNode::String)
            return t.wrongKind("a date text", s.type);
        const QString text = QString::fromUtf8(s.text.data(), qsizetype(s.text.size()));
        out = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!out.isValid()) {
            if (t.context().fieldFlags & Lenient)
                return true;
            return t.fail(QStringLiteral("not a date: %1").arg(text));
        }
        return true;
    }
    static void write(JsonWriter &w, const QDateTime &v)
    {
        if (v.isValid())
            w.value(v.toString(Qt::ISODateWithMs));
        else
            w.null();
    }
    static QVariant toVariant(const QDateTime &v) { return v; }
};

/// Any JSON value, kept as it came.
template<> struct Kind<QJsonValue>
{
    static QJsonValue empty() { return QJsonValue(QJsonValue::Null); }
    static bool read(const QJsonValue &v, QJsonValue &out, ReadContext &)
    {
        out = v;
        return true;
    }
    static bool read(const JsonNode &v, QJsonValue &out, TextRead &)
    {
        out = v.toJsonValue();
        return true;
    }
    static void write(JsonWriter &w, const QJsonValue &v) { w.value(v); }
    static QVariant toVariant(const QJsonValue &v) { return v.toVariant(); }
};

template<class X> struct Kind<std::optional<X>>
{
    static std::optional<X> empty() { return std::nullopt; }
    static bool read(const QJsonValue &v, std::optional<X> &out, ReadContext &ctx)
    {
        X x = Kind<X>::empty();
        if (!Kind<X>::read(v, x, ctx))
            return false;
        out = std::move(x);
        return true;
    }
    static bool read(const JsonNode &v, std::optional<X> &out, TextRead &t)
    {
        X x = Kind<X>::empty();
        if (!detail::readNode(v, x, t))
            return false;
        out = std::move(x);
        return true;
    }
    static void write(JsonWriter &w, const std::optional<X> &v)
    {
        if (v)
            Kind<X>::write(w, *v);
        else
            w.null();
    }
    static QVariant toVariant(const std::optional<X> &v) { return v ? Kind<X>::toVariant(*v) : QVariant(); }
};

namespace detail {
template<class X> struct HoldsNull : std::false_type
{
};
template<> struct HoldsNull<QJsonValue> : std::true_type
{
};
template<class X> struct HoldsNull<std::optional<X>> : std::true_type
{
};
template<class X> struct IsShared : std::false_type
{
};
template<class X> struct IsShared<std::shared_ptr<X>> : std::true_type
{
};
} // namespace detail

template<class X> struct Kind<QList<X>>
{
    static QList<X> empty() { return {}; }
    static bool read(const QJsonValue &v, QList<X> &out, ReadContext &ctx)
    {
        if (!v.isArray())
            return detail::wrongKind(ctx, "a list", v);
        const detail::Nesting level(ctx);
        if (!level.ok())
            return false;
        const QJsonArray a = v.toArray();
        out.clear();
        out.reserve(a.size());
        for (qsizetype i = 0; i < a.size(); ++i) {
            const QJsonValue e = a.at(i);
            const bool isNull = e.isNull() || e.isUndefined();
            // A null element keeps the empty value, unless nulls are refused here; then reading it
            // fails with the expected kind's message (every kind that cannot hold null refuses it).
            const bool refuse
                = isNull && !detail::HoldsNull<X>::value && (ctx.strictListElements || detail::IsShared<X>::value);
            if (!isNull || refuse) {
                X x{}; // every kind's read sets the whole value
                ctx.path.append(QStringLiteral("[%1]").arg(i));
                const bool ok = Kind<X>::read(e, x, ctx);
                ctx.path.removeLast();
                if (!ok)
                    return false;
                out.append(std::move(x));
            } else {
                out.append(Kind<X>::empty());
            }
        }
        return true;
    }
    static bool read(const JsonNode &v, QList<X> &out, TextRead &t)
    {
        if (v.type() != JsonNode::Array)
            return t.wrongKind("a list", v.type());
        const detail::TextNesting level(t);
        if (!level.ok())
            return false;
        QVarLengthArray<JsonNode, 32> items(qsizetype(v.size()));
        v.elements(items.data());
        const ReadContext &ctx = t.context();
        out.clear();
        out.reserve(items.size());
        for (qsizetype i = 0; i < items.size(); ++i) {
            const bool isNull = items[i].type() == JsonNode::Null;
            const bool refuse
                = isNull && !detail::HoldsNull<X>::value && (ctx.strictListElements || detail::IsShared<X>::value);
            if (!isNull || refuse) {
                X x{};
                t.enter(i);
                const bool ok = detail::readNode(items[i], x, t);
                t.leave();
                if (!ok)
                    return false;
                out.append(std::move(x));
            } else {
                out.append(Kind<X>::empty());
            }
        }
        return true;
    }
    static void write(JsonWriter &w, const QList<X> &v)
    {
        w.beginArray();
        for (const auto &x : v)
            Kind<X>::write(w, x);
        w.endArray();
    }
    static QVariant toVariant(const QList<X> &v)
    {
        QVariantList l;
        l.reserve(v.size());
        for (const auto &x : v)
            l.append(Kind<X>::toVariant(x));
        return l;
    }
};

/// A nested record by value: absent or null reads as the record read from an empty object.
template<Record R> struct Kind<R>
{
    static R empty()
    {
        R r{};
        ReadContext ctx;
        readRecord(QJsonObject(), r, ctx);
        return r;
    }
    static bool read(const QJsonValue &v, R &out, ReadContext &ctx)
    {
        if (!v.isObject())
            return detail::wrongKind(ctx, "an object", v);
        out = R{};
        return readRecord(v.toObject(), out, ctx);
    }
    static bool read(const JsonNode &v, R &out, TextRead &t)
    {
        if (v.type() != JsonNode::Object)
            return t.wrongKind("an object", v.type());
        out = R{};
        return readRecord(v, out, t);
    }
    static void write(JsonWriter &w, const R &v) { writeRecord(w, v); }
    static QVariant toVariant(const R &v) { return recordToVariant(v); }
};

/// A shared record: absent or null reads as no object, written as null. Lists of shared records
/// let several holders (a product grid and a cart) see one line object.
template<Record R> struct Kind<std::shared_ptr<R>>
{
    static std::shared_ptr<R> empty() { return nullptr; }
    static bool read(const QJsonValue &v, std::shared_ptr<R> &out, ReadContext &ctx)
    {
        if (!v.isObject())
            return detail::wrongKind(ctx, "an object", v);
        auto r = std::make_shared<R>();
        if (!readRecord(v.toObject(), *r, ctx))
            return false;
        out = std::move(r);
        return true;
    }
    static bool read(const JsonNode &v, std::shared_ptr<R> &out, TextRead &t)
    {
        if (v.type() != JsonNode::Object)
            return t.wrongKind("an object", v.type());
        auto r = std::make_shared<R>();
        if (!readRecord(v, *r, t))
            return false;
        out = std::move(r);
        return true;
    }
    static void write(JsonWriter &w, const std::shared_ptr<R> &v)
    {
        if (v)
            writeRecord(w, *v);
        else
            w.null();
    }
    static QVariant toVariant(const std::shared_ptr<R> &v) { return v ? QVariant(recordToVariant(*v)) : QVariant(); }
};

namespace detail {
template<class M, class D> M readDefaultOf(const D &d)
{
    if constexpr (std::is_same_v<D, NoDefault>)
        return Kind<M>::empty();
    else if constexpr (std::is_same_v<D, const char *>)
        return M(QString::fromUtf8(d));
    else if constexpr (std::is_same_v<D, std::nullptr_t>)
        return Kind<M>::empty();
    else if constexpr (std::is_same_v<D, EmptyValue>)
        return M(Kind<typename M::value_type>::empty());
    else
        return M(d);
}

template<class T, class F> bool readField(const QJsonObject &o, T &out, const F &f, ReadContext &ctx)
{
    using M = std::remove_cvref_t<decltype(out.*(f.member))>;
    if (f.flags & WriteOnly)
        return true;
    const QJsonValue v = o.value(QLatin1String(f.key));
    if (v.isUndefined() || v.isNull()) {
        if (f.flags & Required) {
            ctx.path.append(QLatin1String(f.key));
            ctx.fail(QStringLiteral("required, got %1")
                         .arg(v.isNull() ? QStringLiteral("null") : QStringLiteral("nothing")));
            ctx.path.removeLast();
            return false;
        }
        out.*(f.member) = readDefaultOf<M>(f.readDefault);
        return true;
    }
    ctx.path.append(QLatin1String(f.key));
    const unsigned outerFlags = ctx.fieldFlags;
    ctx.fieldFlags = f.flags;
    const bool ok = Kind<M>::read(v, out.*(f.member), ctx);
    ctx.fieldFlags = outerFlags;
    ctx.path.removeLast();
    return ok;
}

template<class X> bool readNode(const JsonNode &v, X &out, TextRead &t)
{
    if constexpr (requires { Kind<X>::read(v, out, t); })
        return Kind<X>::read(v, out, t);
    else
        return t.withPath([&](ReadContext &ctx) { return Kind<X>::read(v.toJsonValue(), out, ctx); });
}

/// readField over the values a KeyIndex collected: `value` is null when the key is absent.
template<class T, class F> bool readField(const JsonNode *value, T &out, const F &f, TextRead &t)
{
    using M = std::remove_cvref_t<decltype(out.*(f.member))>;
    if (f.flags & WriteOnly)
        return true;
    if (!value || value->type() == JsonNode::Null) {
        if (f.flags & Required) {
            t.enter(f.key);
            t.fail(QStringLiteral("required, got %1").arg(value ? QStringLiteral("null") : QStringLiteral("nothing")));
            t.leave();
            return false;
        }
        out.*(f.member) = readDefaultOf<M>(f.readDefault);
        return true;
    }
    ReadContext &ctx = t.context();
    t.enter(f.key);
    const unsigned outerFlags = ctx.fieldFlags;
    ctx.fieldFlags = f.flags;
    const bool ok = readNode(*value, out.*(f.member), t);
    ctx.fieldFlags = outerFlags;
    t.leave();
    return ok;
}

template<Record T> const KeyIndex &keyIndexOf()
{
    static const KeyIndex index
        = std::apply([](const auto &...f) { return KeyIndex(std::vector<const char *>{f.key...}); }, T::fields());
    return index;
}
} // namespace detail

template<Record T> bool readRecord(const QJsonObject &o, T &out, ReadContext &ctx)
{
    const detail::Nesting level(ctx);
    if (!level.ok())
        return false;
    const bool outerStrict = ctx.strictListElements;
    const unsigned outerFlags = ctx.fieldFlags;
    if constexpr (requires { T::strictListElements; })
        ctx.strictListElements = T::strictListElements;
    else
        ctx.strictListElements = false;
    ctx.fieldFlags = ReadAndWrite; // a nested record's fields do not inherit the holder's flags
    const bool ok
        = std::apply([&](const auto &...f) { return (detail::readField(o, out, f, ctx) && ...); }, T::fields());
    ctx.strictListElements = outerStrict;
    ctx.fieldFlags = outerFlags;
    if (!ok)
        return false;
    if constexpr (requires { T::afterRead(out, o, ctx); })
        return T::afterRead(out, o, ctx);
    return true;
}

/// readRecord from a node of a JsonText: the same fields, defaults, hooks and messages.
template<Record T> bool readRecord(const JsonNode &node, T &out, TextRead &t)
{
    const detail::TextNesting level(t);
    if (!level.ok())
        return false;
    constexpr std::size_t N = std::tuple_size_v<decltype(T::fields())>;
    std::array<JsonNode, N> values;
    std::array<bool, N> present{};
    detail::keyIndexOf<T>().collect(node, values.data(), present.data());
    ReadContext &ctx = t.context();
    const bool outerStrict = ctx.strictListElements;
    const unsigned outerFlags = ctx.fieldFlags;
    if constexpr (requires { T::strictListElements; })
        ctx.strictListElements = T::strictListElements;
    else
        ctx.strictListElements = false;
    ctx.fieldFlags = ReadAndWrite;
    std::size_t i = 0;
    const bool ok = std::apply(
        [&](const auto &...f) {
            return ([&] {
                const std::size_t at = i++;
                return detail::readField(present[at] ? &values[at] : nullptr, out, f, t);
            }() && ...);
        },
        T::fields());
    ctx.strictListElements = outerStrict;
    ctx.fieldFlags = outerFlags;
    if (!ok)
        return false;
    if constexpr (requires { T::afterRead(out, QJsonObject(), ctx); }) {
        // A hook that looks at the record's fields alone needs no JSON object.
        QJsonObject o;
        if constexpr (!requires { requires !T::afterReadReadsJson; })
            o = node.toJsonValue().toObject();
        return t.withPath([&](ReadContext &c) { return T::afterRead(out, o, c); });
    }
    return true;
}

template<Record T> void writeRecord(JsonWriter &w, const T &r)
{
    w.beginObject();
    std::apply(
        [&](const auto &...f) {
            (
                [&] {
                    if (f.flags & ReadOnly)
                        return;
                    using M = std::remove_cvref_t<decltype(r.*(f.member))>;
                    w.key(QLatin1String(f.key));
                    Kind<M>::write(w, r.*(f.member));
                }(),
                ...);
        },
        T::fields());
    w.endObject();
}

template<Record T> QVariantMap recordToVariant(const T &r)
{
    QVariantMap m;
    std::apply(
        [&](const auto &...f) {
            (
                [&] {
                    if (f.flags & ReadOnly)
                        return;
                    using M = std::remove_cvref_t<decltype(r.*(f.member))>;
                    m.insert(QLatin1String(f.key), Kind<M>::toVariant(r.*(f.member)));
                }(),
                ...);
        },
        T::fields());
    return m;
}

// ---- The entry points features use ----

/// Reads a record; an empty optional when a value has the wrong kind (`error` says which).
template<Record T> std::optional<T> fromJson(const QJsonObject &o, QString *error = nullptr)
{
    T t{};
    ReadContext ctx;
    if (!readRecord(o, t, ctx)) {
        if (error)
            *error = ctx.error;
        return std::nullopt;
    }
    return t;
}

template<Record T> std::optional<T> fromJson(const QJsonValue &v, QString *error = nullptr)
{
    if (!v.isObject()) {
        if (error)
            *error = QStringLiteral("expected an object, got %1").arg(detail::kindName(v));
        return std::nullopt;
    }
    return fromJson<T>(v.toObject(), error);
}

/// Reads a record from JSON text (an object); fails on text that is not JSON. The text is read
/// without building a QJsonDocument; what the fast parser refuses goes through QJsonDocument, so
/// the outcome and the message are the same either way.
template<Record T> std::optional<T> fromJsonText(const QByteArray &text, QString *error = nullptr)
{
    const JsonText parsed(text);
    if (parsed.ok() && parsed.root().type() == JsonNode::Object) {
        T t{};
        ReadContext ctx;
        TextRead read(ctx);
        if (!readRecord(parsed.root(), t, read)) {
            if (error)
                *error = ctx.error;
            return std::nullopt;
        }
        return t;
    }
    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject()) {
        if (error)
            *error = pe.error != QJsonParseError::NoError ? pe.errorString() : QStringLiteral("expected an object");
        return std::nullopt;
    }
    return fromJson<T>(doc.object(), error);
}

/// The record's JSON text, keys in the table's order.
template<Record T> QByteArray toJsonText(const T &r)
{
    JsonWriter w;
    writeRecord(w, r);
    return w.take();
}

/// The record as a JSON object (keys unordered), for code that needs a map.
template<Record T> QJsonObject toJsonObject(const T &r)
{
    return QJsonDocument::fromJson(toJsonText(r)).object();
}

template<Record T> QVariantMap toVariantMap(const T &r)
{
    return recordToVariant(r);
}

/// Equality by JSON text, the change test of records.
template<Record T> bool sameJson(const T &a, const T &b)
{
    return toJsonText(a) == toJsonText(b);
}

/// Reads every element of a JSON list as a record; fails on the first bad element.
template<Record T> std::optional<QList<T>> listFromJson(const QJsonValue &v, QString *error = nullptr)
{
    QList<T> out;
    ReadContext ctx;
    if (!Kind<QList<T>>::read(v, out, ctx)) {
        if (error)
            *error = ctx.error;
        return std::nullopt;
    }
    return out;
}

/// Reads JSON text holding a list, every element as a record (the fast parser of fromJsonText).
template<Record T> std::optional<QList<T>> listFromJsonText(const QByteArray &text, QString *error = nullptr)
{
    const JsonText parsed(text);
    QList<T> out;
    ReadContext ctx;
    if (parsed.ok()) {
        TextRead read(ctx);
        if (!Kind<QList<T>>::read(parsed.root(), out, read)) {
            if (error)
                *error = ctx.error;
            return std::nullopt;
        }
        return out;
    }
    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &pe);
    if (pe.error != QJsonParseError::NoError) {
        if (error)
            *error = pe.errorString();
        return std::nullopt;
    }
    return listFromJson<T>(doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object()), error);
}

template<class X> QByteArray listToJsonText(const QList<X> &list)
{
    JsonWriter w;
    Kind<QList<X>>::write(w, list);
    return w.take();
}

} // namespace qorv::rec

// copyOf, the copy the selling logic makes, gives the JSON round trip's result without the text.
#include "platform/record/recordcopy.h"
