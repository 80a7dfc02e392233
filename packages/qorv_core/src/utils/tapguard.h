#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariant>

#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>

namespace qorv {

/// The guard against a second tap on the same action: a tap on the action that was accepted last
/// is dropped while at most 2 seconds have passed since that acceptance; taps on other actions
/// always pass. One memory for the whole process (`shared()`), not one per control. Time comes
/// from the process clock. QML reaches the same memory as the singleton `TapGuard`. An action
/// named by an object is that object only while it lives: once it is destroyed, a new object at
/// its address is another action.
class TapGuard : public QObject
{
    Q_OBJECT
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
    template<class T, class M> static ActionKey keyOf(const T *object, M method)
    {
        return std::hash<const void *>()(object) * 31 + methodHash(method);
    }

    /// QML's door: applies the rule to a tap on `action`, which names the action by an object
    /// (a control, a controller) or a text (a stable name such as "dialog/3/confirm"); null or
    /// undefined is the absent callback. True when the tap is accepted.
    Q_INVOKABLE bool accept(const QVariant &action);
    /// The key QML's `accept` uses for `action`.
    [[nodiscard]] static ActionKey keyOfValue(const QVariant &action);

    void reset();

private:
    /// `owner`: the object the key was made from, or null.
    bool acceptFrom(ActionKey action, QObject *owner);

    template<class M> static std::size_t methodHash(M method)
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
    /// The object the last accepted key was made from: its key is its address, which a new
    /// object may take once it is gone.
    QPointer<QObject> m_lastOwner;
    bool m_lastOwned = false;
};

/// Registers the process's TapGuard as the QML singleton `TapGuard` (Qt 6.4 would otherwise build
/// a second guard of its own for QML, and the two would not share the memory).
struct TapGuardForeign
{
    Q_GADGET
    QML_FOREIGN(qorv::TapGuard)
    QML_NAMED_ELEMENT(TapGuard)
    QML_SINGLETON
public:
    static TapGuard *create(QQmlEngine *, QJSEngine *);
};

} // namespace qorv
