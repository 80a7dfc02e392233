#pragma once

#include "typeadapter.h"

#include <QHash>
#include <QString>

#include <memory>

namespace qorv {

/// The adapters a store knows, by type id and by the QVariant type they handle.
class AdapterRegistry
{
public:
    /// Adds an adapter; false with `error` for an id out of range or already taken, or a value
    /// type that another adapter already handles.
    bool add(std::shared_ptr<const TypeAdapter> adapter, QString *error = nullptr);

    [[nodiscard]] const TypeAdapter *byTypeId(int typeId) const;
    [[nodiscard]] const TypeAdapter *byMetaType(QMetaType type) const;
    [[nodiscard]] bool contains(int typeId) const { return m_byId.contains(typeId); }

private:
    QHash<int, std::shared_ptr<const TypeAdapter>> m_byId;
    QHash<int, const TypeAdapter *> m_byMetaType; // QMetaType::id() -> adapter
};

} // namespace qorv
