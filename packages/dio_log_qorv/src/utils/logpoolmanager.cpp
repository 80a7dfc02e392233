/*
 * Keeps recent exchanges in a hash for lookup and a key list for order; both must change together.
 * A request creates the entry, and a later response or error finds it by id and fills it in.
 */
#include "logpoolmanager.h"

namespace qorv {

Q_GLOBAL_STATIC(LogPoolManager, g_pool)

LogPoolManager::LogPoolManager(QObject *parent)
    : QObject(parent)
{
}

LogPoolManager *LogPoolManager::getInstance()
{
    return g_pool();
}

void LogPoolManager::onRequest(const ReqOptions &request)
{
    const QString key = QString::number(request.id);
    if (m_logMap.contains(key))
        return;
    if (m_logMap.size() >= MaxEntries && !m_keys.isEmpty()) {
        // New keys go in front, so the last is the oldest: the 51st request drops the first.
        m_logMap.remove(m_keys.last());
        m_keys.removeLast();
    }
    m_keys.prepend(key); // QList keeps room at its front: constant time
    auto entry = std::make_shared<NetOptions>();
    entry->reqOptions = request;
    m_logMap.insert(key, std::move(entry));
    Q_EMIT changed();
}

void LogPoolManager::onResponse(ResOptions response)
{
    const auto it = m_logMap.constFind(QString::number(response.id));
    // The exchange may have been dropped or cleared while its answer was under way.
    if (it == m_logMap.constEnd())
        return;
    // Changed in place, so holders of the shared entry see the response too.
    NetOptions &entry = **it;
    // Both times cut to whole milliseconds before subtracting.
    response.duration = response.responseTime.toMSecsSinceEpoch() - entry.reqOptions.requestTime.toMSecsSinceEpoch();
    entry.resOptions = std::move(response);
    Q_EMIT changed();
}

void LogPoolManager::onError(const ErrOptions &error)
{
    const auto it = m_logMap.constFind(QString::number(error.id));
    if (it == m_logMap.constEnd())
        return;
    (*it)->errOptions = error;
    Q_EMIT changed();
}

void LogPoolManager::clear()
{
    m_logMap.clear();
    m_keys.clear();
    Q_EMIT changed();
}

} // namespace qorv
