#pragma once

#include "notifier.h"

#include <QDBusConnection>
#include <QHash>

namespace qorv {

/// The freedesktop notification service (org.freedesktop.Notifications) on the session bus.
/// Calls are asynchronous with a short time-out. When no service answers (no session bus, no
/// notification daemon) the backend logs it once and shows nothing for the rest of the run.
class DbusNotifier final : public Notifier
{
    Q_OBJECT
public:
    static constexpr const char *Service = "org.freedesktop.Notifications";
    static constexpr const char *Path = "/org/freedesktop/Notifications";
    static constexpr const char *Interface = "org.freedesktop.Notifications";
    static constexpr int CallTimeoutMs = 5000;

    /// `bus` is the session bus unless a test gives another.
    explicit DbusNotifier(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    void setup(const QString &appName) override;
    /// The title goes as the summary (plain text by the protocol), the body with its markup
    /// characters escaped, and the "default" action so that a click is reported.
    QCoro::Task<bool> show(DesktopNotification notification) override;

    /// False once the service was found missing.
    [[nodiscard]] bool isAvailable() const { return !m_unavailable; }

private Q_SLOTS:
    void onActionInvoked(uint serverId, const QString &actionKey);
    void onClosed(uint serverId, uint reason);

private:
    void markUnavailable(const QString &why);

    QDBusConnection m_bus;
    QString m_appName;
    bool m_unavailable = false;
    QHash<uint, QString> m_ids; // the server's id -> ours, for the notifications still open
};

} // namespace qorv
