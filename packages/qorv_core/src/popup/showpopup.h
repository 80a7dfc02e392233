#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>

namespace qorv {

class UiBus;

/// The application's one family of modal dialogs, asked through UiBus. Texts are translation
/// keys (or texts), translated when shown. An error message never stacks on an open dialog.
class ShowPopup
{
public:
    using Action = std::function<void()>;

    /// Each dialog opens on `bus`; a controller passes its own. The forms without a bus use the
    /// process's (for code that is not a controller).
    /// Shows the notification dialog (back cannot close it) only when no dialog is open.
    static void showErrorMessage(UiBus &bus, const QString &message);
    static void showErrorMessage(const QString &message);
    static quint64 showDialogNotification(
        UiBus &bus, const QString &message, Action function = {}, bool isActiveBack = true);
    static quint64 showDialogNotification(const QString &message, Action function = {}, bool isActiveBack = true);
    static quint64 showDialogConfirm(UiBus &bus, const QString &message, const QString &confirmText, Action confirm,
        Action cancelFunc = {}, const QString &exitTitle = QStringLiteral("label_cancel"),
        const QString &title = QStringLiteral("label_notification"));
    static quint64 showDialogConfirm(const QString &message, const QString &confirmText, Action confirm,
        Action cancelFunc = {}, const QString &exitTitle = QStringLiteral("label_cancel"),
        const QString &title = QStringLiteral("label_notification"));
    /// The confirmation dialog around a body component of the caller's.
    static quint64 showDialogCustom(UiBus &bus, const QUrl &body, const QVariantMap &bodyProperties,
        const QString &confirmText, Action confirm, Action cancelFunc = {},
        const QString &exitTitle = QStringLiteral("label_cancel"),
        const QString &title = QStringLiteral("label_notification"), const QString &titleColor = {});
    static quint64 showDialogCustom(const QUrl &body, const QVariantMap &bodyProperties, const QString &confirmText,
        Action confirm, Action cancelFunc = {}, const QString &exitTitle = QStringLiteral("label_cancel"),
        const QString &title = QStringLiteral("label_notification"), const QString &titleColor = {});
    /// Offers offline mode; the back action cannot close it.
    static quint64 showDialogOfflineMode(UiBus &bus, Action action);
    static quint64 showDialogOfflineMode(Action action);
    /// The no-internet dialog; its button creates an order (selling works offline).
    static quint64 showDialogNoInternet(UiBus &bus, Action createOrder);
    static quint64 showDialogNoInternet(Action createOrder);
    /// Asks the user to grant the application a permission in the system settings.
    static quint64 openAppSetting(UiBus &bus);
    static quint64 openAppSetting();
    /// Closes the top dialog; does nothing (and never closes a page) when none is open.
    static void dismissDialog(UiBus &bus);
    static void dismissDialog();

    /// The notification icon for a message key: "timeout", "warning", "noWifi" or "bell".
    static QString iconFor(const QString &messageKey);
};

} // namespace qorv
