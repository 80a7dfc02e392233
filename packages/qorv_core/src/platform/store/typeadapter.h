#pragma once

#include <QHashFunctions>
#include <QMetaType>
#include <QVariant>

#include <typeinfo>

namespace qorv {

class BinaryReader;
class BinaryWriter;

/// Writes and reads one record type of the local store under a fixed type id. The value travels in
/// a QVariant of `metaType()` (records as std::shared_ptr<T>). Two adapters of the same class are
/// equal and hash alike.
class TypeAdapter
{
public:
    /// Type ids 224..255 are kept for the store itself.
    static constexpr int MaxTypeId = 223;

    virtual ~TypeAdapter() = default;

    [[nodiscard]] virtual int typeId() const = 0;
    [[nodiscard]] virtual QMetaType metaType() const = 0;
    /// Writes the payload of `value` (which holds metaType()); false after `w.fail(...)`.
    virtual bool write(BinaryWriter &w, const QVariant &value) const = 0;
    /// Reads one payload into `out`; false (with the reader's error) on malformed bytes.
    virtual bool read(BinaryReader &r, QVariant &out) const = 0;

    friend bool operator==(const TypeAdapter &a, const TypeAdapter &b)
    {
        return typeid(a) == typeid(b) && a.typeId() == b.typeId();
    }
    friend size_t qHash(const TypeAdapter &a, size_t seed = 0) { return ::qHash(a.typeId(), seed); }
};

} // namespace qorv
