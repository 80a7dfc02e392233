/*
 * Provides the process clock and two timer engines behind it. Clock::instance() gives the
 * installed clock or a static system one; SystemClock maps ids to QTimers, while FakeClock stores
 * due times and runs callbacks only inside advance(). ClockTimer holds one timer id at a time on
 * top of either.
 */
#include "clock.h"

#include <QTimer>

namespace qorv {

namespace {
Clock *g_clock = nullptr;
} // namespace

Clock &Clock::instance()
{
    static SystemClock system;
    return g_clock ? *g_clock : system;
}

void Clock::setInstance(Clock *clock)
{
    g_clock = clock;
}

QCoro::Task<> Clock::sleep(int ms)
{
    // A one-shot timer whose callback resumes this coroutine.
    struct Awaiter
    {
        Clock *clock;
        int ms;
        bool await_ready() const noexcept { return ms <= 0; }
        void await_suspend(std::coroutine_handle<> h)
        {
            clock->startTimer(ms, false, nullptr, [h] { h.resume(); });
        }
        void await_resume() const noexcept { }
    };
    co_await Awaiter{this, ms};
}

void ClockTimer::start(int ms, bool repeat, QObject *context, std::function<void()> callback)
{
    // Must come before m_clock changes: the old id belongs to the clock that issued it, which may
    // not be the current instance.
    stop();
    m_clock = &Clock::instance();
    m_id = m_clock->startTimer(ms, repeat, context, [this, repeat, cb = std::move(callback)] {
        // Cleared before the callback runs, so isActive() is already false there and the callback
        // may start this timer again without its new id being overwritten.
        if (!repeat)
            m_id = 0;
        cb();
    });
}

void ClockTimer::stop()
{
    if (m_id && m_clock)
        m_clock->stopTimer(m_id);
    m_id = 0;
}

Clock::TimerId SystemClock::startTimer(int ms, bool repeat, QObject *context, std::function<void()> callback)
{
    const TimerId id = m_next++;
    auto *timer = new QTimer;
    timer->setSingleShot(!repeat);
    timer->setInterval(ms);
    // A null guard alone could mean either no context was given or it was destroyed; only the
    // second cancels the timer.
    const bool hasContext = context != nullptr;
    QPointer<QObject> guard(context);
    QObject::connect(timer, &QTimer::timeout, [this, id, repeat, hasContext, guard, cb = std::move(callback)] {
        if (hasContext && !guard) {
            stopTimer(id);
            return;
        }
        const auto keep = cb; // stopTimer below releases the lambda that owns cb
        if (!repeat)
            stopTimer(id);
        keep();
    });
    timer->start();
    m_timers.emplace(id, timer);
    return id;
}

void SystemClock::stopTimer(TimerId id)
{
    auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    // The timer may be the one whose timeout is running: delete it once control returns.
    it->second->stop();
    it->second->deleteLater();
    m_timers.erase(it);
}

FakeClock::FakeClock(QDateTime start)
    : m_now(std::move(start))
{
}

Clock::TimerId FakeClock::startTimer(int ms, bool repeat, QObject *context, std::function<void()> callback)
{
    const TimerId id = m_next++;
    // The interval is at least 1 ms, or a repeating timer of 0 would stay due and advance() would
    // never end. With 0 it fires at once and then each millisecond: advance(3) runs it four times.
    m_timers.emplace(id,
        Entry{m_now.toMSecsSinceEpoch() + qMax(ms, 0), qMax(ms, 1), repeat, context, context != nullptr,
            std::move(callback)});
    return id;
}

void FakeClock::stopTimer(TimerId id)
{
    m_timers.erase(id);
}

void FakeClock::advance(qint64 ms)
{
    const qint64 target = m_now.toMSecsSinceEpoch() + ms;
    for (;;) {
        // The earliest timer due by the target, first started first on ties.
        auto next = m_timers.end();
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
            if (it->second.due <= target && (next == m_timers.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == m_timers.end())
            break;
        const TimerId id = next->first;
        Entry &e = next->second;
        m_now = QDateTime::fromMSecsSinceEpoch(e.due);
        if (e.hasContext && !e.context) {
            m_timers.erase(next);
            continue;
        }
        // The copy outlives the entry, which is erased below for a one-shot or by a callback that
        // stops its own timer.
        const auto cb = e.callback;
        if (e.repeat)
            e.due += e.interval;
        else
            m_timers.erase(next);
        cb();
        (void)id;
    }
    // Time stops at each due moment on the way: advance(1000) runs a 300 ms repeating timer at
    // 300, 600 and 900, then lands on 1000.
    m_now = QDateTime::fromMSecsSinceEpoch(target);
}

} // namespace qorv
