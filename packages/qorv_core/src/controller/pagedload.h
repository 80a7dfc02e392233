#pragma once

#include "basesearchappbarcontroller.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>
#include <optional>
#include <utility>

namespace qorv {

/// The paged load of a list screen, written once. A search or a refresh starts again at page 0
/// and replaces the list; a load-more asks for the next page and appends it; a load-more that
/// brought nothing gives its page number back, so the next pull asks for it again; an answer that
/// a newer search or refresh overtook is dropped, so a slow page never lands on another search's
/// list; the refresh, load-more and (when asked) loading indicators end whatever the outcome,
/// also when a request finishes with no answer at all.
///
/// A list controller keeps one as a member, built with itself as the owner, its request and its
/// page reader; the page counter stays the owner's `page`, which the request reads.
template<typename Answer> class PagedLoad
{
public:
    /// Sends the request of the owner's current page. None when nothing was sent (no store, say)
    /// or nothing came back; the failure was logged where it happened.
    using Request = std::function<QCoro::Task<std::optional<Answer>>()>;
    /// Puts an answered page into the list (replacing it, or appending with `append`) and says how
    /// many rows the page brought (before any the list hides); 0 gives a load-more's page back.
    using Reader = std::function<qsizetype(const Answer &answer, bool append)>;
    /// Whether a load may start now (online, say); when it may not, the list and the page stay.
    using Gate = std::function<bool()>;

    PagedLoad(BaseRefreshGetxController &owner, Request request, Reader reader, Gate canLoad = {})
        : m_owner(owner)
        , m_request(std::move(request))
        , m_reader(std::move(reader))
        , m_canLoad(std::move(canLoad))
    {
    }

    /// The owner's loading flag is raised while a load of this list runs.
    void setShowsLoading(bool on) { m_showsLoading = on; }

    /// Loads the owner's current page: replaces the list, or appends with `append`. Answers the
    /// rows the page brought; 0 when nothing was sent, nothing came back or the answer was dropped.
    QCoro::Task<qsizetype> load(bool append = false)
    {
        if (m_canLoad && !m_canLoad())
            co_return 0;
        const QPointer<QObject> owner(&m_owner);
        // Only a load that replaces the list overtakes the ones before it.
        if (!append)
            ++m_generation;
        const quint64 generation = m_generation;
        beginLoading();
        const std::optional<Answer> answer = co_await m_request();
        if (!owner)
            co_return 0;
        endLoading();
        if (!answer || generation != m_generation)
            co_return 0;
        co_return m_reader(*answer, append);
    }

    /// Page 0 again, replacing the list (a search, a new filter).
    QCoro::Task<> reload()
    {
        m_owner.page = 0;
        co_await load();
    }

    /// Pull-to-refresh: page 0 again when a load may start; the refresh indicator ends in every case.
    QCoro::Task<> refresh()
    {
        const QPointer<QObject> owner(&m_owner);
        if (!m_canLoad || m_canLoad()) {
            m_owner.page = 0;
            co_await load();
        }
        if (owner)
            m_owner.refreshCompleted();
    }

    /// The next page appended; the load-more indicator ends in every case.
    QCoro::Task<> loadMore()
    {
        const QPointer<QObject> owner(&m_owner);
        ++m_owner.page;
        const quint64 generation = m_generation;
        const qsizetype brought = co_await load(true);
        if (!owner)
            co_return;
        // A page that brought nothing gives its number back, unless a reload has since restarted
        // the counter: the page is then the reload's.
        if (brought == 0 && generation == m_generation)
            --m_owner.page;
        m_owner.loadMoreCompleted(false);
    }

    /// The list was changed by other means: the answer of a load still running is dropped.
    void dropPending() { ++m_generation; }

private:
    void beginLoading()
    {
        ++m_running;
        if (m_showsLoading)
            m_owner.setLoading(true);
    }
    void endLoading()
    {
        if (--m_running == 0 && m_showsLoading)
            m_owner.setLoading(false);
    }

    BaseRefreshGetxController &m_owner;
    const Request m_request;
    const Reader m_reader;
    const Gate m_canLoad;
    bool m_showsLoading = false;
    /// Raised by each load that replaces the list; an older answer is dropped.
    quint64 m_generation = 0;
    int m_running = 0;
};

} // namespace qorv
