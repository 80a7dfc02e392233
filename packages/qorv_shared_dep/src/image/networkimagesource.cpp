/*
 * Turns an address set by a view into a state and a local file URL. setUrl() settles empty,
 * unfetchable and cached addresses at once; otherwise it reports Loading and a coroutine sets the
 * final state when the fetch ends.
 */
#include "networkimagesource.h"

#include "networkimagecache.h"

#include <QPointer>

namespace qorv {

namespace {
NetworkImageCache *s_cache = nullptr;
}

NetworkImageSource::NetworkImageSource(QObject *parent)
    : QObject(parent)
{
}

void NetworkImageSource::setCache(NetworkImageCache *c)
{
    s_cache = c;
}

NetworkImageCache &NetworkImageSource::cache()
{
    return s_cache ? *s_cache : NetworkImageCache::instance();
}

void NetworkImageSource::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    Q_EMIT urlChanged();
    // Raised for each new address, also those settled at once. If A starts as 1 and B follows as
    // 2, A's late result still carries 1 and is ignored.
    const quint64 generation = ++m_generation;
    const QUrl address(url.trimmed());
    if (url.trimmed().isEmpty()) {
        setState(Status::Null, {});
        return;
    }
    if (!NetworkImageCache::isFetchable(address)) {
        setState(Status::Error, {});
        return;
    }
    if (auto hit = cache().cachedFile(address)) {
        setState(Status::Ready, QUrl::fromLocalFile(*hit));
        return;
    }
    setState(Status::Loading, {});
    // Everything is passed as a parameter, not captured: the lambda object dies with this
    // statement, while parameters live on in the coroutine frame.
    [](QPointer<NetworkImageSource> self, NetworkImageCache *c, QUrl a, quint64 gen) -> QCoro::Task<> {
        const std::optional<QString> file = co_await c->fetch(a);
        // The view may be gone, or showing another address by now.
        if (!self || self->m_generation != gen)
            co_return;
        if (file)
            self->setState(Status::Ready, QUrl::fromLocalFile(*file));
        else
            self->setState(Status::Error, {});
    }(QPointer<NetworkImageSource>(this), &cache(), address, generation);
}

void NetworkImageSource::setState(Status status, const QUrl &source)
{
    if (status == m_status && source == m_source)
        return;
    m_status = status;
    m_source = source;
    Q_EMIT stateChanged();
}

} // namespace qorv
