/*
 * Counts down on a repeating timer, whose own activity is the running state.
 */
#include "countdown.h"

#include "otpformat.h"

namespace qorv {

Countdown::Countdown(QObject *parent)
    : QObject(parent)
{
}

void Countdown::start(int lengthSeconds, int stepSeconds)
{
    // Read before the timer starts, so restarting a running countdown does not signal
    // runningChanged.
    const bool wasRunning = running();
    m_step = qMax(stepSeconds, 1);
    if (m_remaining != lengthSeconds) {
        m_remaining = lengthSeconds;
        Q_EMIT remainingChanged();
    }
    m_timer.start(m_step * 1000, true, this, [this] { onTick(); });
    if (!wasRunning)
        Q_EMIT runningChanged();
}

void Countdown::stop()
{
    if (!running())
        return;
    m_timer.stop();
    Q_EMIT runningChanged();
}

QString Countdown::text() const
{
    return OtpFormat::formatByMinutes(m_remaining);
}

void Countdown::onTick()
{
    if (m_remaining > 0) {
        // Stops at zero when the step does not divide the length: 10 by 4 gives 6, 2, 0.
        m_remaining = qMax(m_remaining - m_step, 0);
        Q_EMIT remainingChanged();
        return;
    }
    // Stopping first lets a slot of finished start the countdown again without being stopped
    // afterwards.
    stop();
    Q_EMIT finished();
}

} // namespace qorv
