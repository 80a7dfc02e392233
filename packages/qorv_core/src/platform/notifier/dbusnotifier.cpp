/*
 * Sends notifications to the desktop's notification server over D-Bus and turns the server's
 * signals back into clicks. A successful show() stores the server's number with the application's
 * own id; the action signal looks that number up, and the closing signal removes it. An error that
 * means no service is there sets a flag that is not cleared again, and from then on show() answers
 * false without a call. The wait for the reply may outlast the notifier, so show() checks for that
 * before it touches a member.
 */
#include "dbusnotifier.h"

#include "notificationtext.h"
#include "notifierlog.h"
#include "platform/async/promise.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QPointer>
#include <QVariantMap>

namespace qorv {

namespace {
// Tells errors that switch the backend off for the run from those that fail one notification only.
// NoReply and TimedOut are among them, so a single unanswered call is enough to switch it off.
bool meansNoService(const QString &errorName)
{
    static const QStringList names{
        QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
        QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
        QStringLiteral("org.freedesktop.DBus.Error.NoReply"),
        QStringLiteral("org.freedesktop.DBus.Error.TimedOut"),
        QStringLiteral("org.freedesktop.DBus.Error.Disconnected"),
        QStringLiteral("org.freedesktop.DBus.Error.NoServer"),
        QStringLiteral("org.freedesktop.DBus.Error.Spawn.ChildExited"),
        QStringLiteral("org.freedesktop.DBus.Error.Spawn.ExecFailed"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
    };
    return names.contains(errorName);
}
} // namespace

DbusNotifier::DbusNotifier(QDBusConnection bus, QObject *parent)
    : Notifier(parent)
    , m_bus(std::move(bus))
{
    // Nothing is logged here: the first show() finds the bus missing, warns and marks the backend
    // unavailable.
    if (!m_bus.isConnected())
        return;
    // The server broadcasts these for every application's notifications; ours are told apart by id.
    m_bus.connect(QString(), QLatin1String(Path), QLatin1String(Interface), QStringLiteral("ActionInvoked"), this,
        SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(QString(), QLatin1String(Path), QLatin1String(Interface), QStringLiteral("NotificationClosed"), this,
        SLOT(onClosed(uint, uint)));
}

void DbusNotifier::setup(const QString &appName)
{
    m_appName = appName;
}

QCoro::Task<bool> DbusNotifier::show(DesktopNotification notification)
{
    if (m_unavailable)
        co_return false;
    if (!m_bus.isConnected()) {
        markUnavailable(QStringLiteral("no session bus: %1").arg(m_bus.lastError().message()));
        co_return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(Service), QLatin1String(Path), QLatin1String(Interface), QStringLiteral("Notify"));
    // The order is fixed by the protocol: application name, id to replace (0 makes a new
    // notification), icon, summary, body, actions as key and label pairs, hints, and the expiry,
    // where -1 leaves it to the server.
    call << m_appName << uint(0) << QString() << notification.title << NotificationText::escapeMarkup(notification.body)
         << QStringList{QStringLiteral("default"), QString()} << QVariantMap() << int(-1);

    // The watcher is nobody's child: the call always ends (answer, error or time-out), and so
    // does the wait, even when this notifier goes first.
    const Promise<QDBusMessage> replied;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, CallTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [replied](QDBusPendingCallWatcher *w) {
        replied.resolve(w->reply());
        w->deleteLater();
    });
    // Taken before the wait, because the notifier can be destroyed while the coroutine is
    // suspended; after that no member may be used.
    QPointer<DbusNotifier> self(this);
    const QDBusMessage reply = co_await replied;
    if (!self)
        co_return false;
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (meansNoService(reply.errorName()))
            markUnavailable(reply.errorName() + QStringLiteral(": ") + reply.errorMessage());
        else
            qCWarning(lcNotifier).noquote() << "notification not shown:" << reply.errorName() << reply.errorMessage();
        co_return false;
    }
    // A reply without arguments gives 0 here and is not stored. Without an application id there is
    // nothing to report, so clicks on such a notification are ignored.
    const uint serverId = reply.arguments().value(0).toUInt();
    if (serverId != 0 && !notification.id.isEmpty())
        m_ids.insert(serverId, notification.id);
    co_return true;
}

void DbusNotifier::onActionInvoked(uint serverId, const QString &actionKey)
{
    const auto it = m_ids.constFind(serverId);
    if (it == m_ids.constEnd())
        return;
    const QString id = it.value();
    if (actionKey == QLatin1String("default")) {
        Q_EMIT clicked(id);
        return;
    }
    bool isIndex = false;
    // Other keys count only when they are whole numbers: "2" emits index 2, "reply" emits nothing.
    const int index = actionKey.toInt(&isIndex);
    if (isIndex)
        Q_EMIT actionClicked(id, index);
}

void DbusNotifier::onClosed(uint serverId, uint reason)
{
    Q_UNUSED(reason)
    m_ids.remove(serverId);
}

void DbusNotifier::markUnavailable(const QString &why)
{
    // Several show() calls can be waiting at once and all fail; only the first one writes the
    // warning.
    if (m_unavailable)
        return;
    m_unavailable = true;
    qCWarning(lcNotifier).noquote() << "no desktop notification service, notifications are off for this run:" << why;
}

} // namespace qorv
