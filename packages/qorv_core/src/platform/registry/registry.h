#pragma once

#include "lifecycle.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace qorv {

/// Controllers and services by type and optional tag. An entry is permanent (lives for the run)
/// or belongs to the page scope that was current when it was put; the router removes a page's
/// entries when the page goes. Objects that implement Lifecycle get onInit/onReady/onClose.
/// Makes a shared object for the registry. QObjects are deleted with deleteLater, so a page that
/// is still animating out never sees its controller vanish under it.
template<class T, class... Args> std::shared_ptr<T> makeShared(Args &&...args)
{
    if constexpr (std::is_base_of_v<QObject, T>)
        return std::shared_ptr<T>(new T(std::forward<Args>(args)...), [](T *p) { p->deleteLater(); });
    else
        return std::make_shared<T>(std::forward<Args>(args)...);
}

class Registry
{
public:
    using ScopeId = quint64;
    static constexpr ScopeId NoScope = 0;

    /// The registry of the process.
    static Registry &instance();

    /// Registers `object` as type T under `tag`. An existing entry of the same type and tag is
    /// closed and replaced (kept alive until its own page scope closes). Calls onInit. Returns the
    /// object.
    template<class T> T *put(std::shared_ptr<T> object, const QString &tag = {}, bool permanent = false)
    {
        T *raw = object.get();
        Lifecycle *life = nullptr;
        if constexpr (std::is_base_of_v<Lifecycle, T>)
            life = raw;
        else if constexpr (std::is_polymorphic_v<T>)
            life = dynamic_cast<Lifecycle *>(raw);
        insert(Key{std::type_index(typeid(T)), tag}, std::shared_ptr<void>(object, raw), life, permanent);
        return raw;
    }

    template<class T> T *find(const QString &tag = {}) const
    {
        return static_cast<T *>(lookup(Key{std::type_index(typeid(T)), tag}));
    }

    template<class T> std::shared_ptr<T> findShared(const QString &tag = {}) const
    {
        return std::static_pointer_cast<T>(lookupShared(Key{std::type_index(typeid(T)), tag}));
    }

    template<class T> [[nodiscard]] bool isRegistered(const QString &tag = {}) const
    {
        return lookup(Key{std::type_index(typeid(T)), tag}) != nullptr;
    }

    /// Removes (and closes) the entry; a permanent entry stays unless `force`.
    template<class T> bool remove(const QString &tag = {}, bool force = false)
    {
        return erase(Key{std::type_index(typeid(T)), tag}, force);
    }

    /// Page scopes: entries put while a scope is current belong to it.
    ScopeId beginScope();
    void setCurrentScope(ScopeId scope) { m_currentScope = scope; }
    [[nodiscard]] ScopeId currentScope() const { return m_currentScope; }
    /// Calls onReady on the scope's entries (after the page's first frame).
    void readyScope(ScopeId scope);
    /// Removes and closes every non-permanent entry of the scope, newest first.
    void closeScope(ScopeId scope);

    /// Test hook: closes and drops every entry, permanent ones included.
    void reset();

    [[nodiscard]] int size() const { return int(m_entries.size()); }

private:
    struct Key
    {
        std::type_index type;
        QString tag;
        bool operator<(const Key &o) const { return type != o.type ? type < o.type : tag < o.tag; }
    };
    struct Entry
    {
        std::shared_ptr<void> object;
        Lifecycle *life = nullptr;
        bool permanent = false;
        ScopeId scope = NoScope;
        quint64 order = 0;
        bool ready = false;
    };

    void insert(Key key, std::shared_ptr<void> object, Lifecycle *life, bool permanent);
    void *lookup(const Key &key) const;
    std::shared_ptr<void> lookupShared(const Key &key) const;
    bool erase(const Key &key, bool force);

    std::map<Key, Entry> m_entries;
    /// Objects replaced by a put while their page stands: closed, and kept until that page goes,
    /// so the page never sees its controller vanish under it.
    std::vector<std::pair<ScopeId, std::shared_ptr<void>>> m_retired;
    ScopeId m_currentScope = NoScope;
    ScopeId m_nextScope = 1;
    quint64 m_nextOrder = 1;
};

} // namespace qorv
