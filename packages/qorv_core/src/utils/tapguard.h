#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>

namespace qorv {

/// The guard against a second tap on the same action: a tap on the action that was accepted last
/// is dropped while at most 2 seconds have passed since that acceptance; taps on other actions
/// always pass. One memory for the whole process (`shared()`), not one per control. Time comes
/// from the process clock.
class TapGuard
{
public:
    /// Identity of an action: equal keys are the same action. 0 stands for an absent callback.
    using ActionKey = std::size_t;
    static constexpr qint64 kWindowMs = 2000;

    /// The memory of the process, used by every button.
    static TapGuard &shared();

    /// Applies the rule: true (and remembers this tap) when the tap is accepted.
    bool accept(ActionKey action);

    /// Runs `action` when the tap on `key` is accepted (baseOnTap); an absent action is only
    /// remembered. Returns whether the tap was accepted.
    bool run(ActionKey key, const std::function<void()> &action);

    /// The key of a method of an object, the same every time that method of that object is taken.
    template<class T, class M>
    static ActionKey keyOf(const T *object, M method)
    {
        return std::hash<const void *>()(object) * 31 + methodHash(method);
    }

    void reset();

private:
    template<class M>
    static std::size_t methodHash(M method)
    {
        unsigned char bytes[sizeof(M)];
        std::memcpy(bytes, &method, sizeof(M));
        std::size_t h = 1469598103934665603ULL;
        for (unsigned char b : bytes)
            h = (h ^ b) * 1099511628211ULL;
        return h;
    }

    std::optional<qint64> m_lastAcceptedMs;
    ActionKey m_lastAction = 0;
};

} // namespace qorv
