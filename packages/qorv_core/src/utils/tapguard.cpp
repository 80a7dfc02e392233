#include "tapguard.h"

#include "platform/clock/clock.h"

#include <QHash>
#include <QJSEngine>
#include <QQmlEngine>

namespace qorv {

TapGuard &TapGuard::shared()
{
    static TapGuard *guard = new TapGuard; // lives for the run; QML gets it with C++ ownership
    return *guard;
}

TapGuard *TapGuardForeign::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&TapGuard::shared(), QJSEngine::CppOwnership);
    return &TapGuard::shared();
}

bool TapGuard::accept(ActionKey action)
{
    return acceptFrom(action, nullptr);
}

bool TapGuard::acceptFrom(ActionKey action, QObject *owner)
{
    const qint64 now = Clock::instance().nowMs();
    const bool ownerGone = m_lastOwned && !m_lastOwner;
    if (m_lastAcceptedMs && action == m_lastAction && !ownerGone) {
        const qint64 elapsed = now - *m_lastAcceptedMs;
        // A clock set back (elapsed < 0) must not block the button until it catches up.
        if (elapsed >= 0 && elapsed <= kWindowMs)
            return false; // dropped; the window is not extended
    }
    m_lastAcceptedMs = now;
    m_lastAction = action;
    m_lastOwner = owner;
    m_lastOwned = owner != nullptr;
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

TapGuard::ActionKey TapGuard::keyOfValue(const QVariant &action)
{
    if (!action.isValid() || action.isNull())
        return 0;
    if (QObject *object = action.value<QObject *>())
        return std::hash<const void *>()(object);
    // Texts and numbers name an action by their value; the tag keeps them apart from objects.
    const std::size_t h = qHash(action.toString());
    return h == 0 ? 1 : h ^ 0x9e3779b97f4a7c15ULL;
}

bool TapGuard::accept(const QVariant &action)
{
    return acceptFrom(keyOfValue(action), action.value<QObject *>());
}

void TapGuard::reset()
{
    m_lastAcceptedMs.reset();
    m_lastAction = 0;
    m_lastOwner.clear();
    m_lastOwned = false;
}

} // namespace qorv
