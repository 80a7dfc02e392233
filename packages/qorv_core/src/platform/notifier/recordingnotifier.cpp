/*
 * Stores each notification before emitting recorded(), so a listener already finds it in the list.
 */
#include "recordingnotifier.h"

namespace qorv {

void RecordingNotifier::setup(const QString &appName)
{
    m_appName = appName;
    ++m_setupCount;
}

QCoro::Task<bool> RecordingNotifier::show(DesktopNotification notification)
{
    m_shown.append(std::move(notification));
    Q_EMIT recorded();
    co_return m_accepting;
}

} // namespace qorv
