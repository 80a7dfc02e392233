#include "deferredstart.h"

#include <QLoggingCategory>

namespace qorv {

Q_LOGGING_CATEGORY(lcDeferredStart, "qorv.startup")

DeferredStart &DeferredStart::instance()
{
    static DeferredStart deferred;
    return deferred;
}

void DeferredStart::defer(const QString &name, std::function<void()> work)
{
    for (auto &item : m_pending) {
        if (item.name == name) {
            item.work = std::move(work);
            return;
        }
    }
    m_pending.push_back({name, std::move(work)});
}

void DeferredStart::runPending()
{
    while (!m_pending.empty()) {
        // Taken out before it runs: the work may put off more, or ask to run what is pending.
        Item item = std::move(m_pending.front());
        m_pending.erase(m_pending.begin());
        qCDebug(lcDeferredStart) << "put off until after the first page:" << item.name;
        item.work();
    }
}

QStringList DeferredStart::pendingNames() const
{
    QStringList names;
    for (const auto &item : m_pending)
        names << item.name;
    return names;
}

} // namespace qorv
