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

#include "binaryreader.h"
#include "binarywriter.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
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
/// another kind fails the read (the bytes are not what this record wrote).
template<class M, class = void> struct Kind;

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
};

template<class I> struct Kind<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>>
{
    static I empty() { return 0; }
    static void write(BinaryWriter &w, I v) { w.writeInt(qint64(v)); }
    static bool take(const QVariant &v, I &out)
    {
        if (v.metaType().id() != QMetaType::LongLong)
            return false;
        const qint64 n = v.toLongLong();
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

/// Reads a record written by writeRecord into `out`; every field of the table is assigned.
template<Record T> bool readRecord(BinaryReader &r, T &out)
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
