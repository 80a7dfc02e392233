#pragma once

#include "platform/registry/registry.h"

#include <QJSEngine>

#include <memory>

namespace qorv {

/// The controller a sheet's page makes for itself when it is first built, for sheets that are
/// opened by their address with plain properties: registered as T while the page lives (a new
/// one for each opening, never one left from before), and its entry removed with the page unless
/// another has taken its place meanwhile.
template<class T> class SheetControllerLease
{
public:
    explicit SheetControllerLease(Registry &registry)
        : m_registry(registry)
    {
    }
    SheetControllerLease(const SheetControllerLease &) = delete;
    SheetControllerLease &operator=(const SheetControllerLease &) = delete;

    ~SheetControllerLease()
    {
        if (m_owned && m_registry.find<T>() == m_owned.get())
            m_registry.remove<T>();
    }

    /// Registers `owned` (which runs its onInit) and keeps it for the page.
    T *take(std::shared_ptr<T> owned)
    {
        m_owned = std::move(owned);
        m_registry.put<T>(m_owned);
        QJSEngine::setObjectOwnership(m_owned.get(), QJSEngine::CppOwnership);
        return m_owned.get();
    }

    [[nodiscard]] T *get() const { return m_owned.get(); }

private:
    Registry &m_registry;
    std::shared_ptr<T> m_owned;
};

} // namespace qorv
