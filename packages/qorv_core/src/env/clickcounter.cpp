/*
 * Counts taps inside a timed window that the first tap opens; reaching the target or a reset stops
 * the window, so an old timer cannot clear a later count.
 */
#include "clickcounter.h"

namespace qorv {

ClickCounter::ClickCounter(QObject *parent)
    : QObject(parent)
{
}

void ClickCounter::setTargetCount(int count)
{
    if (m_targetCount == count)
        return;
    m_targetCount = count;
    Q_EMIT targetCountChanged();
}

void ClickCounter::setCount(int count)
{
    if (m_count == count)
        return;
    m_count = count;
    Q_EMIT countChanged();
}

void ClickCounter::tap()
{
    setCount(m_count + 1);
    if (m_count == 1) {
        m_window.start(WindowMs, false, this, [this] { setCount(0); });
        // A target of 1 is reached by the first tap.
        if (m_targetCount > 1)
            return;
    }
    if (m_count >= m_targetCount) {
        m_window.stop();
        // Cleared before the signal, so a listener of countReached already sees 0.
        setCount(0);
        Q_EMIT countReached();
    }
}

void ClickCounter::reset()
{
    m_window.stop();
    setCount(0);
}

} // namespace qorv
