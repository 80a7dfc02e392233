#pragma once

// Copying records. The selling logic copies a line or a bill by writing it to JSON text and
// reading it back: memory-only fields start again from their constructor values, every value
// takes the form its JSON gives it, and a copy whose text would not read back is T{}. copyOf gives
// that same result field by field, without the text:
//  - it starts from T{} and copies each field of the table as the reader would read what the
//    writer wrote (read-only fields take their read default, write-only ones keep T{}'s value, a
//    value written as null takes the read default or fails a required field);
//  - per value it applies what the text does: NaN and infinities are written as null, -0.0 reads
//    back as 0.0, a date keeps only what its ISO text says (a zone becomes its offset, a date the
//    text cannot hold fails unless lenient), a lone UTF-16 surrogate becomes '?' (through the text
//    path), an empty text reads back as an empty, not a null, string;
//  - list nulls, nesting depth and strictListElements fail or default as in the reader;
//  - kinds it does not know (a record's own Kind, a JSON value holding a list or an object) go
//    through the text for that value only, nested in as many lists as are open around it so the
//    parser's own depth limit applies as in the whole text;
//  - a record whose afterRead may look at the JSON object, or whose table repeats a key, goes
//    through the text as a whole (a record whose afterRead reads its fields only says so with
//    `static constexpr bool afterReadReadsJson = false;`).
// copyByJsonText is the copy through the text itself, the reference the tests hold copyOf to.
//
// recordio.h includes this header at its end, so copyOf is where the reader is.

#include "platform/record/recordio.h"

#include <algorithm>
#include <array>

namespace qorv::rec {

/// The copy through JSON text: written and read back, T{} when the text does not read back.
template<Record T> T copyByJsonText(const T &r)
{
    auto c = fromJsonText<T>(toJsonText(r));
    return c ? std::move(*c) : T{};
}

namespace detail {

/// What a copied value came to: a value read back, a value written as null (the holder decides
/// what null reads as), or a read that fails the whole copy.
enum class Copied { Value, Null, Failed };

/// The value through JSON text, for kinds without a field-by-field copy. It sits inside ctx.depth
/// lists, as many containers as the whole text would have open around it.
template<class M> Copied copyValueThroughText(const M &in, M &out, ReadContext &ctx)
{
    const int levels = std::max(ctx.depth, 1);
    JsonWriter w;
    for (int i = 0; i < levels; ++i)
        w.beginArray();
    Kind<M>::write(w, in);
    for (int i = 0; i < levels; ++i)
        w.endArray();
    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(w.text(), &pe);
    if (pe.error != QJsonParseError::NoError) {
        ctx.fail(pe.errorString());
        return Copied::Failed;
    }
    QJsonValue v = doc.array();
    for (int i = 0; i < levels; ++i)
        v = v.toArray().at(0);
    if (v.isNull() || v.isUndefined())
        return Copied::Null;
    return Kind<M>::read(v, out, ctx) ? Copied::Value : Copied::Failed;
}

/// A record's fields go one by one unless its afterRead may read the JSON object or two fields
/// share a key (the reader would then see one field's value under the other).
template<Record T> constexpr bool uniqueKeys()
{
    return std::apply(
        [](const auto &...f) {
            const std::array<const char *, sizeof...(f)> keys{f.key...};
            const auto same = [](const char *a, const char *b) {
                while (*a && *a == *b) {
                    ++a;
                    ++b;
                }
                return *a == *b;
            };
            for (std::size_t i = 0; i < keys.size(); ++i) {
                for (std::size_t j = i + 1; j < keys.size(); ++j) {
                    if (same(keys[i], keys[j]))
                        return false;
                }
            }
            return true;
        },
        T::fields());
}

template<Record T> constexpr bool afterReadReadsJson()
{
    if constexpr (!requires(T & t, const QJsonObject &o, ReadContext &c) { T::afterRead(t, o, c); })
        return false;
    else if constexpr (requires { T::afterReadReadsJson; })
        return T::afterReadReadsJson;
    else
        return true;
}

template<Record T> inline constexpr bool copiesByField = uniqueKeys<T>() && !afterReadReadsJson<T>();

template<Record T> bool copyFields(const T &in, T &out, ReadContext &ctx);

/// An empty text as the parser gives it back (empty, not null).
inline const QString &emptyTextRead()
{
    static const QString e = QJsonDocument::fromJson("[\"\"]").array().at(0).toString();
    return e;
}

template<class M, class = void> struct Copy
{
    static Copied copy(const M &in, M &out, ReadContext &ctx) { return copyValueThroughText(in, out, ctx); }
};

template<> struct Copy<QString>
{
    static Copied copy(const QString &in, QString &out, ReadContext &ctx)
    {
        if (in.isEmpty()) {
            out = emptyTextRead();
            return Copied::Value;
        }
        // A lone surrogate has no UTF-8 form; the writer puts '?' in its place.
        if (!in.isValidUtf16())
            return copyValueThroughText(in, out, ctx);
        out = in;
        return Copied::Value;
    }
};

template<> struct Copy<bool>
{
    static Copied copy(bool in, bool &out, ReadContext &)
    {
        out = in;
        return Copied::Value;
    }
};

// Whole numbers are written as 64-bit decimal text and read back to the same value (unsigned
// 64-bit ones beyond the signed range as their two's complement), so they copy as they are.
template<class I> struct Copy<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>>
{
    static Copied copy(I in, I &out, ReadContext &)
    {
        out = in;
        return Copied::Value;
    }
};

// The writer's shortest text reads back to the same double, except that the parser reads "-0.0"
// as 0; NaN and infinities are written as null.
template<> struct Copy<double>
{
    static Copied copy(double in, double &out, ReadContext &)
    {
        if (!std::isfinite(in))
            return Copied::Null;
        out = in == 0 ? 0.0 : in;
        return Copied::Value;
    }
};

template<> struct Copy<QDateTime>
{
    static Copied copy(const QDateTime &in, QDateTime &out, ReadContext &ctx)
    {
        if (!in.isValid())
            return Copied::Null;
        // The ISO text is plain ASCII, so it passes the JSON text unchanged: what it keeps is what
        // reading it back gives.
        const QString text = in.toString(Qt::ISODateWithMs);
        out = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!out.isValid() && !(ctx.fieldFlags & Lenient)) {
            ctx.fail(QStringLiteral("not a date: %1").arg(text));
            return Copied::Failed;
        }
        return Copied::Value;
    }
};

template<> struct Copy<QJsonValue>
{
    static Copied copy(const QJsonValue &in, QJsonValue &out, ReadContext &ctx)
    {
        switch (in.type()) {
        case QJsonValue::Null:
        case QJsonValue::Undefined: return Copied::Null;
        case QJsonValue::Bool: out = in; return Copied::Value;
        default: return copyValueThroughText(in, out, ctx); // numbers change form, lists and objects nest
        }
    }
};

template<class X> struct Copy<std::optional<X>>
{
    static Copied copy(const std::optional<X> &in, std::optional<X> &out, ReadContext &ctx)
    {
        if (!in)
            return Copied::Null;
        // The reader starts from the kind's empty value; a record's read starts again from R{}.
        X x = [] {
            if constexpr (Record<X>)
                return X{};
            else
                return Kind<X>::empty();
        }();
        const Copied c = Copy<X>::copy(*in, x, ctx);
        if (c == Copied::Value)
            out = std::move(x);
        return c;
    }
};

template<class X> struct Copy<QList<X>>
{
    static Copied copy(const QList<X> &in, QList<X> &out, ReadContext &ctx)
    {
        const Nesting level(ctx);
        if (!level.ok())
            return Copied::Failed;
        QList<X> result;
        result.reserve(in.size());
        for (const X &e : in) {
            X x{};
            const Copied c = Copy<X>::copy(e, x, ctx);
            if (c == Copied::Failed)
                return Copied::Failed;
            if (c == Copied::Value) {
                result.append(std::move(x));
                continue;
            }
            // Written as null: as in the reader, kept as the empty value or refused.
            const bool refuse = !HoldsNull<X>::value && (ctx.strictListElements || IsShared<X>::value);
            if (!refuse) {
                result.append(Kind<X>::empty());
                continue;
            }
            X y{};
            if (!Kind<X>::read(QJsonValue(QJsonValue::Null), y, ctx))
                return Copied::Failed;
            result.append(std::move(y));
        }
        out = std::move(result);
        return Copied::Value;
    }
};

template<Record R> struct Copy<R>
{
    static Copied copy(const R &in, R &out, ReadContext &ctx)
    {
        if constexpr (copiesByField<R>) {
            out = R{};
            return copyFields(in, out, ctx) ? Copied::Value : Copied::Failed;
        } else {
            return copyValueThroughText(in, out, ctx);
        }
    }
};

template<Record R> struct Copy<std::shared_ptr<R>>
{
    static Copied copy(const std::shared_ptr<R> &in, std::shared_ptr<R> &out, ReadContext &ctx)
    {
        if (!in)
            return Copied::Null;
        if constexpr (copiesByField<R>) {
            auto r = std::make_shared<R>();
            if (!copyFields(*in, *r, ctx))
                return Copied::Failed;
            out = std::move(r);
            return Copied::Value;
        } else {
            return copyValueThroughText(in, out, ctx);
        }
    }
};

template<class T, class F> bool copyField(const T &in, T &out, const F &f, ReadContext &ctx)
{
    using M = std::remove_cvref_t<decltype(out.*(f.member))>;
    if (f.flags & WriteOnly)
        return true;
    Copied c = Copied::Null; // a read-only field is not written: the reader finds no key
    if (!(f.flags & ReadOnly)) {
        const unsigned outerFlags = ctx.fieldFlags;
        ctx.fieldFlags = f.flags;
        c = Copy<M>::copy(in.*(f.member), out.*(f.member), ctx);
        ctx.fieldFlags = outerFlags;
    }
    if (c == Copied::Failed)
        return false;
    if (c == Copied::Null) {
        if (f.flags & Required)
            return ctx.fail(QStringLiteral("%1: required").arg(QLatin1String(f.key)));
        out.*(f.member) = readDefaultOf<M>(f.readDefault);
    }
    return true;
}

template<Record T> bool copyFields(const T &in, T &out, ReadContext &ctx)
{
    const Nesting level(ctx);
    if (!level.ok())
        return false;
    const bool outerStrict = ctx.strictListElements;
    const unsigned outerFlags = ctx.fieldFlags;
    if constexpr (requires { T::strictListElements; })
        ctx.strictListElements = T::strictListElements;
    else
        ctx.strictListElements = false;
    ctx.fieldFlags = ReadAndWrite;
    const bool ok = std::apply([&](const auto &...f) { return (copyField(in, out, f, ctx) && ...); }, T::fields());
    ctx.strictListElements = outerStrict;
    ctx.fieldFlags = outerFlags;
    if (!ok)
        return false;
    if constexpr (requires(T & t, const QJsonObject &o, ReadContext &c) { T::afterRead(t, o, c); }) {
        static const QJsonObject none; // the hook says it reads the fields only
        return T::afterRead(out, none, ctx);
    }
    return true;
}

} // namespace detail

/// A copy made the way the selling logic copies: exactly what writing the record to JSON and
/// reading it back gives (memory-only fields start again from their constructor values; T{} when
/// the text would not read back), without the text where the record allows.
template<Record T> T copyOf(const T &r)
{
    if constexpr (detail::copiesByField<T>) {
        T out{};
        ReadContext ctx;
        if (!detail::copyFields(r, out, ctx))
            return T{};
        return out;
    } else {
        return copyByJsonText(r);
    }
}

} // namespace qorv::rec
