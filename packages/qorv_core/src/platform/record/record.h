#pragma once

// Records are plain structs that declare one field table:
//
//   struct Message {
//       QString code;
//       QString message;
//       static constexpr auto fields() {
//           return std::tuple{rec::field("code", &Message::code), rec::field("message", &Message::message)};
//       }
//   };
//
// The member initialisers are the record's constructor defaults; a field's third argument is its
// read default (what an absent or null JSON value gives), which is the kind's empty value when not
// given. One generic reader and writer serve every record:
//  - reading is strict about kinds: a whole number where a double is expected is accepted, any other
//    mismatch fails the whole read with a message naming the field;
//  - writing emits the keys in the table's order, so equal records give equal texts.
// A record may add `static bool afterRead(T&, const QJsonObject&, rec::ReadContext&)` for a rule
// the table cannot say (a fallback key, a derived value). rec::copyOf copies such a record through
// its JSON text unless it declares `static constexpr bool afterReadReadsJson = false;` (the hook
// looks at the record's fields only).
//
// Field flags: `.readOnly()` (read, never written), `.writeOnly()` (written, never read),
// `.required()` (absent or null fails the read) and `.lenient()` (a date text that does not parse
// reads as no date instead of failing). A read default of `rec::emptyValue` on an optional field
// gives the inner kind's empty value (an empty list) rather than absence.
//
// This header is all a record's declaration needs. Reading and writing (fromJson, toJsonText,
// toVariantMap and the kinds behind them) live in recordio.h, which only the code that reads or
// writes records includes, so an edit of the reader does not rebuild every record's user.
// Nesting is bounded: input whose lists and objects go deeper than MaxNestingDepth fails the
// read, as in the store's binary reader.
//
// A list element that is null reads as the element kind's empty value, except in records that
// declare `static constexpr bool strictListElements = true;`: there a null element fails the read
// unless the element kind holds null itself (any JSON value, an optional). A null element of a list
// of shared records always fails, so such lists never hold an empty pointer.

#include "platform/record/nestinglimit.h"

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

class QJsonObject; // afterRead hooks take the object by reference

namespace qorv::rec {

struct NoDefault
{
};

/// Read default of an optional field that reads an absent key as a present empty value.
struct EmptyValue
{
};
inline constexpr EmptyValue emptyValue{};

enum FieldFlag : unsigned {
    ReadAndWrite = 0,
    ReadOnly = 1,  ///< read from JSON, never written
    WriteOnly = 2, ///< written, never read back (the reader leaves the constructor value)
    Required = 4,  ///< an absent or null value fails the read
    Lenient = 8,   ///< a date text that does not parse reads as no date
};

template<class T, class M, class D = NoDefault> struct Field
{
    const char *key;
    M T::*member;
    D readDefault{};
    unsigned flags = ReadAndWrite;

    [[nodiscard]] constexpr Field readOnly() const
    {
        Field f = *this;
        f.flags |= ReadOnly;
        return f;
    }
    [[nodiscard]] constexpr Field writeOnly() const
    {
        Field f = *this;
        f.flags |= WriteOnly;
        return f;
    }
    [[nodiscard]] constexpr Field required() const
    {
        Field f = *this;
        f.flags |= Required;
        return f;
    }
    [[nodiscard]] constexpr Field lenient() const
    {
        Field f = *this;
        f.flags |= Lenient;
        return f;
    }
};

template<class T, class M> constexpr Field<T, M> field(const char *key, M T::*member)
{
    return {key, member};
}

template<class T, class M, class D> constexpr Field<T, M, D> field(const char *key, M T::*member, D readDefault)
{
    return {key, member, readDefault};
}

template<class T>
concept Record = requires
{
    T::fields();
};

/// Collects the first failure of a read, with the path of the field that caused it.
struct ReadContext
{
    QString error;
    QStringList path;
    /// Flags of the field being read (FieldFlag), for kinds whose reading depends on them.
    unsigned fieldFlags = ReadAndWrite;
    /// Set while reading a record that declares strictListElements.
    bool strictListElements = false;
    /// Lists and objects open around the value being read.
    int depth = 0;

    bool fail(const QString &what)
    {
        if (error.isEmpty())
            error = (path.isEmpty() ? QString() : path.join(QLatin1Char('.')) + QStringLiteral(": ")) + what;
        return false;
    }
};

template<class T, class = void> struct Kind;

} // namespace qorv::rec
