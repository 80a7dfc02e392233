#pragma once

// The stored (binary) form of a record, declared once per record next to its JSON field table:
//
//   static constexpr auto storedFields() {
//       return std::tuple{stored::field(0, &LastUser::id), stored::field(1, &LastUser::comId), ...};
//   }
//
// The table's order is the write order. A record is written as one byte with the number of
// fields, then per field one byte with its field number and the value in the store's encoding
// (an empty std::optional as null). Reading collects the values by number: unknown numbers are
// read and dropped, and a number that is absent leaves its field empty (the kind's empty value),
// not at the constructor default, so a record stored before a field existed reads it empty.
//
// A box decodes every record when it opens, so reading is done twice over: typed reads straight
// into the members (Kind::read), and where they meet anything unexpected (a value of another
// kind, malformed bytes, deep nesting) the record is read again from its start by the checked
// reader, which decodes every value first and then takes them (Kind::take). The checked reader
// decides every failure and its message; the typed one only makes the common case fast.

#include "binaryreader.h"
#include "binarywriter.h"
#include "valuetag.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

namespace qorv::stored {

template<class T, class M> struct Field
{
    quint8 number;
    M T::*member;
};

template<class T, class M> constexpr Field<T, M> field(quint8 number, M T::*member)
{
    return {number, member};
}

template<class T>
concept Record = requires
{
    T::storedFields();
};

/// How one member kind is written and taken back from a decoded value. Strict: a value of
/// another kind fails the read (the bytes are not what this record wrote). `read` is the typed
/// read: false means "not read here" (the record is then read again by the checked reader).
template<class M, class = void> struct Kind;

namespace detail {
/// Reads the next value's tag when it is `want`; false, reading nothing, otherwise.
inline bool takeTag(BinaryReader &r, ValueTag want)
{
    quint8 tag = 0;
    return r.peekTag(tag) && tag == quint8(want) && r.readU8(tag);
}
} // namespace detail

template<> struct Kind<QString>
{
    static QString empty() { return {}; }
    static void write(BinaryWriter &w, const QString &v) { w.writeText(v); }
    static bool take(const QVariant &v, QString &out)
    {
        if (v.metaType().id() != QMetaType::QString)
            return false;
        out = v.toString();
        return true;
    }
    static bool read(BinaryReader &r, QString &out)
    {
        return detail::takeTag(r, ValueTag::Text) && r.readTextPayload(out);
    }
};

template<> struct Kind<bool>
{
    static bool empty() { return false; }
    static void write(BinaryWriter &w, bool v) { w.writeBool(v); }
    static bool take(const QVariant &v, bool &out)
    {
        if (v.metaType().id() != QMetaType::Bool)
            return false;
        out = v.toBool();
        return true;
    }
    static bool read(BinaryReader &r, bool &out)
    {
        quint8 b = 0;
        if (!detail::takeTag(r, ValueTag::Bool) || !r.readU8(b) || b > 1)
            return false;
        out = b == 1;
        return true;
    }
};

template<class I> struct Kind<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>>
{
    static I empty() { return 0; }
    static void write(BinaryWriter &w, I v) { w.writeInt(qint64(v)); }
    static bool take(const QVariant &v, I &out)
    {
        if (v.metaType().id() != QMetaType::LongLong)
            return false;
        return fits(v.toLongLong(), out);
    }
    static bool read(BinaryReader &r, I &out)
    {
        qint64 n = 0;
        return detail::takeTag(r, ValueTag::Int) && r.readI64(n) && fits(n, out);
    }

private:
    static bool fits(qint64 n, I &out)
    {
        if constexpr (sizeof(I) < sizeof(qint64) || std::is_unsigned_v<I>) {
            if (n < qint64(std::numeric_limits<I>::min())
                || (sizeof(I) < sizeof(qint64) && n > qint64(std::numeric_limits<I>::max())))
                return false;
        }
        out = static_cast<I>(n);
        return true;
    }
};

template<> struct Kind<double>
{
    static double empty() { return 0; }
    static void write(BinaryWriter &w, double v) { w.writeDouble(v); }
    static bool take(const QVariant &v, double &out)
    {
        const int id = v.metaType().id();
        if (id != QMetaType::Double && id != QMetaType::LongLong)
            return false;
        out = v.toDouble();
        return true;
    }
    static bool read(BinaryReader &r, double &out)
    {
        // A whole number is taken as its double, as QVariant::toDouble gives it.
        qint64 n = 0;
        if (detail::takeTag(r, ValueTag::Double)) {
            if (!r.readI64(n))
                return false;
            std::memcpy(&out, &n, sizeof(out));
            return true;
        }
        if (!detail::takeTag(r, ValueTag::Int) || !r.readI64(n))
            return false;
        out = double(n);
        return true;
    }
};

template<> struct Kind<QDateTime>
{
    static QDateTime empty() { return {}; }
    static void write(BinaryWriter &w, const QDateTime &v) { w.writeDateTime(v); }
    static bool take(const QVariant &v, QDateTime &out)
    {
        if (v.metaType().id() != QMetaType::QDateTime)
            return false;
        out = v.toDateTime();
        return true;
    }
    static bool read(BinaryReader &r, QDateTime &out)
    {
        return detail::takeTag(r, ValueTag::DateTime) && r.readDateTimePayload(out);
    }
};

template<> struct Kind<QByteArray>
{
    static QByteArray empty() { return {}; }
    static void write(BinaryWriter &w, const QByteArray &v) { w.writeBytes(v); }
    static bool take(const QVariant &v, QByteArray &out)
    {
        if (v.metaType().id() != QMetaType::QByteArray)
            return false;
        out = v.toByteArray();
        return true;
    }
    static bool read(BinaryReader &r, QByteArray &out)
    {
        QByteArrayView b;
        if (!detail::takeTag(r, ValueTag::Bytes) || !r.readBytesPayload(b))
            return false;
        out = b.toByteArray();
        return true;
    }
};

template<class X> struct Kind<std::optional<X>>
{
    static std::optional<X> empty() { return std::nullopt; }
    static void write(BinaryWriter &w, const std::optional<X> &v)
    {
        if (v)
            Kind<X>::write(w, *v);
        else
            w.writeNull();
    }
    static bool take(const QVariant &v, std::optional<X> &out)
    {
        if (!v.isValid()) {
            out.reset();
            return true;
        }
        X x = Kind<X>::empty();
        if (!Kind<X>::take(v, x))
            return false;
        out = std::move(x);
        return true;
    }
    static bool read(BinaryReader &r, std::optional<X> &out)
    {
        if (detail::takeTag(r, ValueTag::Null)) {
            out.reset();
            return true;
        }
        X x = Kind<X>::empty();
        if (!Kind<X>::read(r, x))
            return false;
        out = std::move(x);
        return true;
    }
};

template<class X> struct Kind<QList<X>>
{
    static QList<X> empty() { return {}; }
    static void write(BinaryWriter &w, const QList<X> &v)
    {
        w.beginList(quint32(v.size()));
        for (const auto &x : v)
            Kind<X>::write(w, x);
    }
    static bool take(const QVariant &v, QList<X> &out)
    {
        if (v.metaType().id() != QMetaType::QVariantList)
            return false;
        const QVariantList list = v.toList();
        out.clear();
        out.reserve(list.size());
        for (const auto &e : list) {
            X x = Kind<X>::empty();
            if (!Kind<X>::take(e, x))
                return false;
            out.append(std::move(x));
        }
        return true;
    }
    static bool read(BinaryReader &r, QList<X> &out)
    {
        // Elements are read one level deeper; element kinds that open levels of their own (lists,
        // optional records) are left to the checked reader, which counts them.
        if constexpr (!ReadsAsElement<X>::value) {
            return false;
        } else {
            quint32 count = 0;
            if (r.depth() + 1 >= BinaryReader::MaxDepth || !detail::takeTag(r, ValueTag::List) || !r.readU32(count)
                || qsizetype(count) > r.remaining())
                return false;
            out.clear();
            out.reserve(count);
            for (quint32 i = 0; i < count; ++i) {
                X x = Kind<X>::empty();
                if (!ReadsAsElement<X>::read(r, x))
                    return false;
                out.append(std::move(x));
            }
            return true;
        }
    }

private:
    template<class E>
    static constexpr bool IsScalar
        = std::is_arithmetic_v<
              E> || std::is_same_v<E, QString> || std::is_same_v<E, QDateTime> || std::is_same_v<E, QByteArray>;
    template<class E> struct ReadsAsElement : std::bool_constant<IsScalar<E>>
    {
        static bool read(BinaryReader &r, E &e) { return Kind<E>::read(r, e); }
    };
    template<class E> struct ReadsAsElement<std::optional<E>> : std::bool_constant<IsScalar<E>>
    {
        static bool read(BinaryReader &r, std::optional<E> &e) { return Kind<std::optional<E>>::read(r, e); }
    };
    template<class R> struct ReadsAsElement<std::shared_ptr<R>> : std::true_type
    {
        static bool read(BinaryReader &r, std::shared_ptr<R> &e) { return Kind<std::shared_ptr<R>>::readElement(r, e); }
    };
};

/// A nested record, written through its own adapter (a registered type) and shared on reading.
template<class R> struct Kind<std::shared_ptr<R>>
{
    static std::shared_ptr<R> empty() { return nullptr; }
    static void write(BinaryWriter &w, const std::shared_ptr<R> &v)
    {
        if (v)
            w.writeValue(QVariant::fromValue(v));
        else
            w.writeNull();
    }
    static bool take(const QVariant &v, std::shared_ptr<R> &out)
    {
        if (!v.isValid()) {
            out.reset();
            return true;
        }
        if (v.metaType() != QMetaType::fromType<std::shared_ptr<R>>())
            return false;
        out = v.value<std::shared_ptr<R>>();
        return true;
    }
    /// A field's record, read through its adapter.
    static bool read(BinaryReader &r, std::shared_ptr<R> &out) { return readThrough(r, out, false); }
    /// A list element's record (one level deeper).
    static bool readElement(BinaryReader &r, std::shared_ptr<R> &out) { return readThrough(r, out, true); }

private:
    static bool readThrough(BinaryReader &r, std::shared_ptr<R> &out, bool element)
    {
        quint8 tag = 0;
        if (!r.peekTag(tag) || (tag != quint8(ValueTag::Null) && tag != quint8(ValueTag::Record)))
            return false;
        QVariant v;
        if (!(element ? r.readElement(v) : r.readValue(v)))
            return false;
        return take(v, out);
    }
};

template<Record T> constexpr std::size_t fieldCount()
{
    return std::tuple_size_v<decltype(T::storedFields())>;
}

template<Record T> void writeRecord(BinaryWriter &w, const T &r)
{
    static_assert(fieldCount<T>() <= 255, "a record stores at most 255 fields");
    w.writeU8(quint8(fieldCount<T>()));
    std::apply(
        [&](const auto &...f) {
            (
                [&] {
                    using M = std::remove_cvref_t<decltype(r.*(f.member))>;
                    w.writeU8(f.number);
                    Kind<M>::write(w, r.*(f.member));
                }(),
                ...);
        },
        T::storedFields());
}

template<Record T> bool readRecordChecked(BinaryReader &r, T &out);

namespace detail {
/// The table slot of each field number; -1 for numbers the table does not hold.
template<Record T> constexpr std::array<int, 256> slotsOf()
{
    std::array<int, 256> slot{};
    for (int &s : slot)
        s = -1;
    int next = 0;
    std::apply([&](const auto &...f) { ((slot[f.number] = next++), ...); }, T::storedFields());
    return slot;
}

template<Record T, std::size_t I> bool readSlot(BinaryReader &r, T &out)
{
    constexpr auto f = std::get<I>(T::storedFields());
    using M = std::remove_cvref_t<decltype(out.*(f.member))>;
    if constexpr (requires(M & m) { Kind<M>::read(r, m); }) {
        return Kind<M>::read(r, out.*(f.member));
    } else {
        QVariant v;
        return r.readValue(v) && Kind<M>::take(v, out.*(f.member));
    }
}

template<Record T, std::size_t I> void emptySlot(T &out)
{
    constexpr auto f = std::get<I>(T::storedFields());
    using M = std::remove_cvref_t<decltype(out.*(f.member))>;
    out.*(f.member) = Kind<M>::empty();
}

/// The typed read of a record: true when every value was of its field's kind and well formed.
template<Record T> bool readTyped(BinaryReader &r, T &out)
{
    constexpr std::size_t N = fieldCount<T>();
    static constexpr std::array<int, 256> slot = slotsOf<T>();
    using Reader = bool (*)(BinaryReader &, T &);
    using Emptier = void (*)(T &);
    static constexpr auto readers = []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<Reader, N>{&readSlot<T, I>...};
    }
    (std::make_index_sequence<N>());
    static constexpr auto emptiers = []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<Emptier, N>{&emptySlot<T, I>...};
    }
    (std::make_index_sequence<N>());

    if (r.depth() >= BinaryReader::MaxDepth)
        return false;
    quint8 count = 0;
    if (!r.readU8(count))
        return false;
    std::array<bool, N> present{};
    for (int i = 0; i < count; ++i) {
        quint8 number = 0;
        if (!r.readU8(number))
            return false;
        const int k = slot[number];
        if (k < 0) {
            if (!r.skipValue())
                return false;
            continue;
        }
        if (!readers[std::size_t(k)](r, out))
            return false;
        present[std::size_t(k)] = true;
    }
    for (std::size_t k = 0; k < N; ++k) {
        if (!present[k])
            emptiers[k](out);
    }
    return r.ok();
}
} // namespace detail

/// Reads a record written by writeRecord into `out`; every field of the table is assigned.
template<Record T> bool readRecord(BinaryReader &r, T &out)
{
    // The typed read first; anything it does not expect is read again by the checked reader below,
    // which gives the same record, or the failure and its message.
    const BinaryReader start = r;
    if (detail::readTyped(r, out))
        return true;
    r = start;
    return readRecordChecked(r, out);
}

/// The checked read: every value decoded first, then taken by its field's kind.
template<Record T> bool readRecordChecked(BinaryReader &r, T &out)
{
    constexpr std::size_t N = fieldCount<T>();
    quint8 count = 0;
    if (!r.readU8(count))
        return false;

    // The table slot of each field number; unknown numbers (-1) are skipped without decoding.
    std::array<int, 256> slot;
    slot.fill(-1);
    int next = 0;
    std::apply([&](const auto &...f) { ((slot[f.number] = next++), ...); }, T::storedFields());

    std::array<QVariant, N> values;
    std::array<bool, N> present{};
    for (int i = 0; i < count; ++i) {
        quint8 number = 0;
        if (!r.readU8(number))
            return false;
        const int k = slot[number];
        if (k < 0) {
            if (!r.skipValue())
                return false;
            continue;
        }
        if (!r.readValue(values[k]))
            return false;
        present[k] = true;
    }

    int k = 0;
    return std::apply(
        [&](const auto &...f) {
            return ([&] {
                using M = std::remove_cvref_t<decltype(out.*(f.member))>;
                const int at = k++;
                if (!present[at]) {
                    out.*(f.member) = Kind<M>::empty();
                    return true;
                }
                if (!Kind<M>::take(values[at], out.*(f.member)))
                    return r.fail(QStringLiteral("field %1 holds a value of another kind (%2)")
                                      .arg(f.number)
                                      .arg(QLatin1String(values[at].metaType().name())));
                return true;
            }() && ...);
        },
        T::storedFields());
}

} // namespace qorv::stored
