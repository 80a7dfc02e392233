#pragma once

#include "platform/clock/clock.h"

#include <QObject>

#include <functional>

namespace qorv {

/// Runs an action one second after the last request. The search fields of the whole application
/// share one (`shared()`), so a keystroke in any search field cancels the pending search of any
/// other. Time comes from the process clock.
class Debouncer
{
public:
    static constexpr int kDelayMs = 1000;

    /// The debouncer of the run.
    static Debouncer &shared();

    /// Cancels the pending action, if any, and runs `action` one second from now. With a
    /// `context`, the action is dropped when the context is destroyed first (a page that closed).
    void run(std::function<void()> action, QObject *context = nullptr);
    void cancel() { m_timer.stop(); }
    [[nodiscard]] bool isPending() const { return m_timer.isActive(); }

private:
    ClockTimer m_timer;
};

/// A search field's change: through the shared debouncer when `isOnline`, otherwise at once.
void onTextChange(std::function<void()> action, bool isOnline = true, QObject *context = nullptr);

} // namespace qorv
