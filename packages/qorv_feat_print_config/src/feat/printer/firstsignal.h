#pragma once

#include <QCoroSignal>
#include <QCoroTask>
#include <QObject>

#include <chrono>

namespace qorv {

/// Waits for the first of several signals (connected or failed, written or failed). Tie the
/// signals before starting the operation: a socket may fail inside the call that starts it, and a
/// signal that fired before the wait still counts.
class FirstSignal : public QObject
{
    Q_OBJECT

public:
    template<typename Sender, typename Signal> void tie(const Sender *sender, Signal signal)
    {
        connect(sender, signal, this, [this] { fire(); });
    }

    /// Forgets an earlier firing, for the next step of the same operation.
    void rearm() { m_fired = false; }

    /// True when one of the signals fired within `timeout`.
    QCoro::Task<bool> wait(std::chrono::milliseconds timeout)
    {
        if (m_fired)
            co_return true;
        const auto fired = co_await qCoro(this, &FirstSignal::settled, timeout);
        co_return fired.has_value();
    }

Q_SIGNALS:
    void settled();

private:
    void fire()
    {
        if (m_fired)
            return;
        m_fired = true;
        Q_EMIT settled();
    }

    bool m_fired = false;
};

} // namespace qorv
