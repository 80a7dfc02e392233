/*
 * Builds a DialogRequest for each kind of dialog and hands it to UiBus::openDialog, whose id it
 * returns. The forms that take a bus do the work; those without one forward to them with the
 * process's bus. Texts go into the request as given and are translated only when the bus lists its
 * dialogs, which lets iconFor compare raw message keys. Callbacks travel inside the buttons and
 * run when UiBus::pressDialogButton gets the matching button id.
 */
#include "showpopup.h"

#include "platform/uibus/uibus.h"

#include <QDesktopServices>

namespace qorv {

void ShowPopup::showErrorMessage(UiBus &bus, const QString &message)
{
    // A message that arrives while a dialog of whatever kind is open is dropped, not queued.
    // Pressing a button removes its dialog before the action runs, so an error reported by the
    // action of the only open dialog finds a count of 0 and is shown.
    if (bus.openDialogCount() == 0)
        showDialogNotification(bus, message, {}, false);
}

void ShowPopup::showErrorMessage(const QString &message)
{
    showErrorMessage(UiBus::instance(), message);
}

quint64 ShowPopup::showDialogNotification(UiBus &bus, const QString &message, Action function, bool isActiveBack)
{
    DialogRequest r;
    r.kind = QStringLiteral("notification");
    r.message = message;
    // The icon depends on the untranslated key: a message passed as plain text gets the bell.
    r.icon = iconFor(message);
    r.backCloses = isActiveBack;
    // An empty `function` is fine: the bus closes the dialog and runs an action only when there is
    // one.
    r.buttons = {
        {QStringLiteral("close"), QStringLiteral("label_close"), QStringLiteral("close"), true, std::move(function)}};
    return bus.openDialog(std::move(r));
}

quint64 ShowPopup::showDialogNotification(const QString &message, Action function, bool isActiveBack)
{
    return showDialogNotification(UiBus::instance(), message, std::move(function), isActiveBack);
}

quint64 ShowPopup::showDialogConfirm(UiBus &bus, const QString &message, const QString &confirmText, Action confirm,
    Action cancelFunc, const QString &exitTitle, const QString &title)
{
    DialogRequest r;
    r.kind = QStringLiteral("confirm");
    r.title = title;
    r.message = message;
    // Confirm takes the focus. The back action stays allowed by default and closes the dialog
    // without running `cancelFunc`, which belongs to the cancel button alone.
    r.buttons = {{QStringLiteral("cancel"), exitTitle, QStringLiteral("cancel"), false, std::move(cancelFunc)},
        {QStringLiteral("confirm"), confirmText, QStringLiteral("confirm"), true, std::move(confirm)}};
    return bus.openDialog(std::move(r));
}

// The header repeats the defaults of `exitTitle` and `title` on both forms, so a change to one
// needs the same change to the other.
quint64 ShowPopup::showDialogConfirm(const QString &message, const QString &confirmText, Action confirm,
    Action cancelFunc, const QString &exitTitle, const QString &title)
{
    return showDialogConfirm(
        UiBus::instance(), message, confirmText, std::move(confirm), std::move(cancelFunc), exitTitle, title);
}

quint64 ShowPopup::showDialogCustom(UiBus &bus, const QUrl &body, const QVariantMap &bodyProperties,
    const QString &confirmText, Action confirm, Action cancelFunc, const QString &exitTitle, const QString &title,
    const QString &titleColor)
{
    DialogRequest r;
    r.kind = QStringLiteral("custom");
    r.title = title;
    r.titleColor = titleColor;
    r.body = body;
    r.bodyProperties = bodyProperties;
    // Unlike the plain confirmation, neither button asks for the focus here.
    r.buttons = {{QStringLiteral("cancel"), exitTitle, QStringLiteral("cancel"), false, std::move(cancelFunc)},
        {QStringLiteral("confirm"), confirmText, QStringLiteral("confirm"), false, std::move(confirm)}};
    return bus.openDialog(std::move(r));
}

quint64 ShowPopup::showDialogCustom(const QUrl &body, const QVariantMap &bodyProperties, const QString &confirmText,
    Action confirm, Action cancelFunc, const QString &exitTitle, const QString &title, const QString &titleColor)
{
    return showDialogCustom(UiBus::instance(), body, bodyProperties, confirmText, std::move(confirm),
        std::move(cancelFunc), exitTitle, title, titleColor);
}

quint64 ShowPopup::showDialogOfflineMode(UiBus &bus, Action action)
{
    DialogRequest r;
    r.kind = QStringLiteral("offline");
    r.title = QStringLiteral("connectInternet_messageUseNoInternet");
    r.message = QStringLiteral("connectInternet_offlineContent");
    // With back refused, the single button is the user's way out, so `action` runs whenever the
    // user leaves the dialog through it.
    r.backCloses = false;
    // The button's id is "offline" although its role is "close"; pressDialogButton matches the id,
    // not the role.
    r.buttons = {{QStringLiteral("offline"), QStringLiteral("connectInternet_offlineMode"), QStringLiteral("close"),
        true, std::move(action)}};
    return bus.openDialog(std::move(r));
}

quint64 ShowPopup::showDialogOfflineMode(Action action)
{
    return showDialogOfflineMode(UiBus::instance(), std::move(action));
}

quint64 ShowPopup::showDialogNoInternet(UiBus &bus, Action createOrder)
{
    DialogRequest r;
    r.kind = QStringLiteral("noInternet");
    r.title = QStringLiteral("connectInternet_messageUseNoInternet");
    r.message = QStringLiteral("connectInternet_modeNoInternetRecommend");
    // "back" carries no action and just closes the dialog. The ids differ from the usual "cancel"
    // and "confirm", so code that presses these buttons must use "back" and "createOrder".
    r.buttons
        = {{QStringLiteral("back"), QStringLiteral("productDetail_backButton"), QStringLiteral("cancel"), false, {}},
            {QStringLiteral("createOrder"), QStringLiteral("home_createBill"), QStringLiteral("confirm"), false,
                std::move(createOrder)}};
    return bus.openDialog(std::move(r));
}

quint64 ShowPopup::showDialogNoInternet(Action createOrder)
{
    return showDialogNoInternet(UiBus::instance(), std::move(createOrder));
}

quint64 ShowPopup::openAppSetting(UiBus &bus)
{
    // The lambda captures nothing, so it can safely run long after this call has returned. It runs
    // only on confirm; cancel just closes the dialog.
    return showDialogConfirm(bus, QStringLiteral("label_permissionHelper"), QStringLiteral("label_openSettings"), [] {
        // The desktop has no per-application settings page; the system settings are the closest.
        QDesktopServices::openUrl(QUrl(QStringLiteral("settings:")));
    });
}

quint64 ShowPopup::openAppSetting()
{
    return openAppSetting(UiBus::instance());
}

void ShowPopup::dismissDialog(UiBus &bus)
{
    // The result is ignored, as having no open dialog is a normal case. The closed dialog's button
    // actions do not run.
    bus.dismissTopDialog();
}

void ShowPopup::dismissDialog()
{
    dismissDialog(UiBus::instance());
}

QString ShowPopup::iconFor(const QString &messageKey)
{
    if (messageKey == QLatin1String("error_errorConnectTimeOut"))
        return QStringLiteral("timeout");
    // Built once, on the first call that gets this far. Keys must match exactly, including case:
    // "error_error404" gives "warning", while "error_error500" is not listed and falls through to
    // "bell".
    static const QStringList warnings{QStringLiteral("error_error400"), QStringLiteral("error_error401"),
        QStringLiteral("error_error404"), QStringLiteral("error_error502"), QStringLiteral("error_error503"),
        QStringLiteral("error_errorInternalServer")};
    if (warnings.contains(messageKey))
        return QStringLiteral("warning");
    if (messageKey == QLatin1String("error_errorConnectFailedStr"))
        return QStringLiteral("noWifi");
    return QStringLiteral("bell");
}

} // namespace qorv
