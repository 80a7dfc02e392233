/*
 * Delays online text changes through one process-wide timer and runs offline ones directly, within
 * the call.
 */
#include "debouncer.h"

namespace qorv {

Debouncer &Debouncer::shared()
{
    static Debouncer debouncer;
    return debouncer;
}

void Debouncer::run(std::function<void()> action, QObject *context)
{
    m_timer.start(kDelayMs, false, context, std::move(action));
}

void onTextChange(std::function<void()> action, bool isOnline, QObject *context)
{
    if (isOnline) {
        Debouncer::shared().run(std::move(action), context);
        return;
    }
    // An empty std::function throws when called, so it is skipped.
    if (action)
        action();
}

} // namespace qorv
