#pragma once

#include "notifier.h"

class QSystemTrayIcon;

namespace qorv {

/// Notifications as balloon messages of a system-tray icon, for platforms without the
/// freedesktop service. Without a tray (or without a widgets application) it shows nothing and
/// says so once in the log.
class TrayNotifier final : public Notifier
{
    Q_OBJECT
public:
    explicit TrayNotifier(QObject *parent = nullptr);

    void setup(const QString &appName) override;
    QCoro::Task<bool> show(DesktopNotification notification) override;

private:
    QSystemTrayIcon *m_tray = nullptr;
    QString m_lastId; // the tray reports a click on the latest message only
    bool m_toldMissing = false;
};

} // namespace qorv
