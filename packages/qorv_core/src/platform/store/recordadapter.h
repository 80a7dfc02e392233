#pragma once

#include "storedfield.h"
#include "typeadapter.h"

#include <memory>

namespace qorv {

/// The adapter of a record that declares `storedFields()`: values travel as std::shared_ptr<T>, so
/// the object a box returns is the object that was put. A feature names its adapter with one line:
/// `class LastUserAdapter final : public RecordAdapter<LastUser, 50> {};`
template<stored::Record T, int Id> class RecordAdapter : public TypeAdapter
{
    static_assert(Id >= 0 && Id <= TypeAdapter::MaxTypeId, "type ids 224..255 are the store's own");

public:
    [[nodiscard]] int typeId() const override { return Id; }
    [[nodiscard]] QMetaType metaType() const override { return QMetaType::fromType<std::shared_ptr<T>>(); }

    bool write(BinaryWriter &w, const QVariant &value) const override
    {
        const auto record = value.value<std::shared_ptr<T>>();
        if (!record)
            return w.fail(QStringLiteral("an empty record of type %1").arg(Id));
        stored::writeRecord(w, *record);
        return true;
    }

    bool read(BinaryReader &r, QVariant &out) const override
    {
        auto record = std::make_shared<T>();
        if (!stored::readRecord(r, *record))
            return false;
        out = QVariant::fromValue(std::move(record));
        return true;
    }
};

} // namespace qorv
