/*
 * Indexes adapters twice, by type id and by value type. m_byId shares ownership while m_byMetaType
 * holds plain pointers, which stay valid because entries are neither removed nor replaced.
 */
#include "adapterregistry.h"

namespace qorv {

bool AdapterRegistry::add(std::shared_ptr<const TypeAdapter> adapter, QString *error)
{
    auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // Every check comes before the first insert, so a refused adapter leaves both indexes as they
    // were.
    if (!adapter)
        return failed(QStringLiteral("Bộ chuyển đổi rỗng"));
    const int id = adapter->typeId();
    if (id < 0 || id > TypeAdapter::MaxTypeId)
        return failed(QStringLiteral("Mã kiểu %1 nằm ngoài khoảng 0..%2").arg(id).arg(TypeAdapter::MaxTypeId));
    if (m_byId.contains(id))
        return failed(QStringLiteral("Mã kiểu %1 đã được đăng ký").arg(id));
    const QMetaType type = adapter->metaType();
    if (!type.isValid())
        return failed(QStringLiteral("Bộ chuyển đổi mã %1 không có kiểu giá trị").arg(id));
    if (m_byMetaType.contains(type.id()))
        return failed(QStringLiteral("Kiểu %1 đã có bộ chuyển đổi").arg(QLatin1String(type.name())));
    // This insert must come first: the move below empties adapter, and get() would then give null.
    m_byMetaType.insert(type.id(), adapter.get());
    m_byId.insert(id, std::move(adapter));
    return true;
}

const TypeAdapter *AdapterRegistry::byTypeId(int typeId) const
{
    const auto it = m_byId.constFind(typeId);
    return it == m_byId.constEnd() ? nullptr : it->get();
}

const TypeAdapter *AdapterRegistry::byMetaType(QMetaType type) const
{
    return m_byMetaType.value(type.id(), nullptr);
}

} // namespace qorv
