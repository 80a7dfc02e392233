/*
 * Shows notifications as messages of one tray icon that setup() creates, so show() answers false
 * until setup() has succeeded; a click is reported with the id of the message shown last.
 */
#include "traynotifier.h"

#include "notifierlog.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QSystemTrayIcon>

namespace qorv {

TrayNotifier::TrayNotifier(QObject *parent)
    : Notifier(parent)
{
}

void TrayNotifier::setup(const QString &appName)
{
    if (m_tray) {
        m_tray->setToolTip(appName);
        return;
    }
    // The tray icon belongs to Qt Widgets and needs a QApplication; with a plain core or GUI
    // application the cast gives null and no icon is made.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app || !QSystemTrayIcon::isSystemTrayAvailable()) {
        if (!m_toldMissing)
            qCWarning(lcNotifier) << "no system tray, notifications are off for this run";
        m_toldMissing = true;
        return;
    }
    QIcon icon = QApplication::windowIcon();
    // A tray icon without an image would not be visible, so a standard one stands in.
    if (icon.isNull())
        icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    m_tray = new QSystemTrayIcon(icon, this);
    m_tray->setToolTip(appName);
    QObject::connect(m_tray, &QSystemTrayIcon::messageClicked, this, [this] {
        if (!m_lastId.isEmpty())
            Q_EMIT clicked(m_lastId);
    });
    m_tray->show();
}

QCoro::Task<bool> TrayNotifier::show(DesktopNotification notification)
{
    if (!m_tray) {
        if (!m_toldMissing)
            qCWarning(lcNotifier) << "notification not shown: the tray notifier was not set up";
        m_toldMissing = true;
        co_return false;
    }
    // Replaced by each message, even with an empty id, which makes the click handler stay silent.
    m_lastId = notification.id;
    m_tray->showMessage(notification.title, notification.body, QSystemTrayIcon::Information);
    co_return true;
}

} // namespace qorv
