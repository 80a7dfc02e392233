#pragma once

#include "registry.h"

#include <QJSEngine>
#include <QPointer>

#include <memory>

namespace qorv {

/// The controller of a page shown without its route (in a sheet or a pane): the registered T when
/// there is one (the opener's, or the route's), else one made by `make` and registered for as long
/// as the lease lives. Only the entry the lease made is removed with it.
template<class T> class RegistryLease
{
public:
    RegistryLease() = default;
    RegistryLease(const RegistryLease &) = delete;
    RegistryLease &operator=(const RegistryLease &) = delete;

    template<class Make> T *take(Make make)
    {
        auto &registry = Registry::instance();
        m_object = registry.find<T>();
        if (!m_object) {
            m_owned = make();
            m_object = registry.put<T>(m_owned);
            QJSEngine::setObjectOwnership(m_object, QJSEngine::CppOwnership);
        }
        return m_object;
    }

    ~RegistryLease()
    {
        if (m_owned && Registry::instance().find<T>() == m_owned.get())
            Registry::instance().remove<T>();
    }

    [[nodiscard]] T *get() const { return m_object; }

private:
    QPointer<T> m_object;
    std::shared_ptr<T> m_owned;
};

} // namespace qorv
