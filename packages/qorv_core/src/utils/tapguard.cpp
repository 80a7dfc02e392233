#include "tapguard.h"

#include "platform/clock/clock.h"

namespace qorv {

TapGuard &TapGuard::shared()
{
    static TapGuard guard;
    return guard;
}

bool TapGuard::accept(ActionKey action)
{
    const qint64 now = Clock::instance().nowMs();
    if (m_lastAcceptedMs && action == m_lastAction) {
        const qint64 elapsed = now - *m_lastAcceptedMs;
        // A clock set back (elapsed < 0) must not block the button until it catches up.
        if (elapsed >= 0 && elapsed <= kWindowMs)
            return false; // dropped; the window is not extended
    }
    m_lastAcceptedMs = now;
    m_lastAction = action;
    return true;
}

bool TapGuard::run(ActionKey key, const std::function<void()> &action)
{
    if (!accept(key))
        return false;
    if (action)
        action();
    return true;
}

void TapGuard::reset()
{
    m_lastAcceptedMs.reset();
    m_lastAction = 0;
}

} // namespace qorv
