#pragma once

#include "platform/record/jsonwriter.h"
#include "platform/record/record.h"

#include <QVariant>

#include <array>
#include <cmath>
#include <utility>

namespace qorv {

/// The JSON codes and printed names of an enumeration; specialised next to each enumeration as
///   static constexpr const char *typeName;
///   static constexpr std::array<std::pair<E, int>, N> codes; // in member order
///   static constexpr std::array<const char *, N> names;      // in the same order
template<class E> struct EnumCodes;

template<class E> std::optional<E> enumFromCode(qint64 code)
{
    for (const auto &[member, c] : EnumCodes<E>::codes) {
        if (c == code)
            return member;
    }
    return std::nullopt;
}

template<class E> int enumCode(E member)
{
    for (const auto &[m, c] : EnumCodes<E>::codes) {
        if (m == member)
            return c;
    }
    return 0;
}

/// "TypeName.member", the way enumerations print.
template<class E> QString enumName(E member)
{
    const auto &codes = EnumCodes<E>::codes;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i].first == member)
            return QString::fromLatin1(EnumCodes<E>::typeName) + QLatin1Char('.')
                + QString::fromLatin1(EnumCodes<E>::names[i]);
    }
    return QString::fromLatin1(EnumCodes<E>::typeName);
}

/// JSON kind of an optional coded member: a code it does not know, or a value that is not a
/// whole number, reads as no member instead of failing.
template<class E> struct LenientEnumKind
{
    static std::optional<E> empty() { return std::nullopt; }
    static bool read(const QJsonValue &v, std::optional<E> &out, rec::ReadContext &)
    {
        out = std::nullopt;
        if (v.isDouble() && std::trunc(v.toDouble()) == v.toDouble())
            out = enumFromCode<E>(v.toInteger());
        return true;
    }
    static void write(JsonWriter &w, const std::optional<E> &v)
    {
        if (v)
            w.value(enumCode(*v));
        else
            w.null();
    }
    static QVariant toVariant(const std::optional<E> &v) { return v ? QVariant(enumCode(*v)) : QVariant(); }
};

/// JSON kind of a coded member that must be one of its codes.
template<class E> struct StrictEnumKind
{
    static E empty() { return EnumCodes<E>::codes[0].first; }
    static bool read(const QJsonValue &v, E &out, rec::ReadContext &ctx)
    {
        std::optional<E> m;
        if (v.isDouble() && std::trunc(v.toDouble()) == v.toDouble())
            m = enumFromCode<E>(v.toInteger());
        if (!m)
            return ctx.fail(QStringLiteral("not a code of %1").arg(QLatin1String(EnumCodes<E>::typeName)));
        out = *m;
        return true;
    }
    static void write(JsonWriter &w, E v) { w.value(enumCode(v)); }
    static QVariant toVariant(E v) { return enumCode(v); }
};

} // namespace qorv
