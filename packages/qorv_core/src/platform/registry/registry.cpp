#include "registry.h"

#include <algorithm>

namespace qorv {

Registry &Registry::instance()
{
    static Registry registry;
    return registry;
}

void Registry::insert(Key key, std::shared_ptr<void> object, Lifecycle *life, bool permanent)
{
    if (const auto it = m_entries.find(key); it != m_entries.end()) {
        Entry old = std::move(it->second);
        m_entries.erase(it);
        if (old.life)
            old.life->onClose();
        // A new page's controller replacing one of a page still shown (another store's frame
        // while the old frame stands): the old page keeps its object until it goes itself. A
        // replacement within the same page lets the old one go at once.
        const ScopeId newScope = permanent ? NoScope : m_currentScope;
        if (old.scope != NoScope && old.scope != newScope)
            m_retired.emplace_back(old.scope, std::move(old.object));
    }
    Entry e;
    e.object = std::move(object);
    e.life = life;
    e.permanent = permanent;
    e.scope = permanent ? NoScope : m_currentScope;
    e.order = m_nextOrder++;
    m_entries.emplace(key, e);
    if (life)
        life->onInit();
}

void *Registry::lookup(const Key &key) const
{
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : it->second.object.get();
}

std::shared_ptr<void> Registry::lookupShared(const Key &key) const
{
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : it->second.object;
}

bool Registry::erase(const Key &key, bool force)
{
    const auto it = m_entries.find(key);
    if (it == m_entries.end() || (it->second.permanent && !force))
        return false;
    // Take the entry out before onClose, so a close hook that looks itself up finds nothing and
    // one that puts a replacement is not erased with it.
    Entry e = std::move(it->second);
    m_entries.erase(it);
    if (e.life)
        e.life->onClose();
    return true;
}

Registry::ScopeId Registry::beginScope()
{
    return m_nextScope++;
}

void Registry::readyScope(ScopeId scope)
{
    std::vector<Lifecycle *> ready;
    for (auto &[key, e] : m_entries) {
        if (e.scope == scope && !e.ready) {
            e.ready = true;
            if (e.life)
                ready.push_back(e.life);
        }
    }
    for (auto *l : ready)
        l->onReady();
}

void Registry::closeScope(ScopeId scope)
{
    if (scope == NoScope)
        return;
    std::vector<std::pair<quint64, Key>> keys;
    for (const auto &[key, e] : m_entries) {
        if (e.scope == scope && !e.permanent)
            keys.emplace_back(e.order, key);
    }
    std::sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &k : keys)
        erase(k.second, false);
    std::erase_if(m_retired, [scope](const auto &r) { return r.first == scope; });
}

void Registry::reset()
{
    while (!m_entries.empty()) {
        // Newest first, like a scope.
        auto newest = std::max_element(m_entries.begin(), m_entries.end(),
            [](const auto &a, const auto &b) { return a.second.order < b.second.order; });
        erase(newest->first, true);
    }
    m_retired.clear();
    m_currentScope = NoScope;
}

} // namespace qorv
