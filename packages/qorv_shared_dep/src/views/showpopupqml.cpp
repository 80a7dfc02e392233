/*
 * Forwards popup calls from QML to ShowPopup, wrapping JavaScript functions as C++ actions on the
 * way. One process-wide object, created at first use, serves these calls and keeps no state of its
 * own.
 */
#include "showpopupqml.h"

#include "popup/showpopup.h"

namespace qorv {

namespace {
ShowPopup::Action actionOf(const QJSValue &function)
{
    // An omitted or non-function argument becomes an empty action instead of one that fails when
    // called.
    if (!function.isCallable())
        return {};
    return [function]() mutable { function.call(); };
}
} // namespace

ShowPopupQml &ShowPopupQml::instance()
{
    static ShowPopupQml *p = new ShowPopupQml;
    return *p;
}

ShowPopupQml *ShowPopupQml::create(QQmlEngine *, QJSEngine *)
{
    // QML would otherwise own the object returned from create and delete it with the engine,
    // leaving instance() with a dangling pointer.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void ShowPopupQml::showErrorMessage(const QString &message)
{
    ShowPopup::showErrorMessage(message);
}

double ShowPopupQml::showDialogNotification(const QString &message, const QJSValue &function, bool isActiveBack)
{
    return double(ShowPopup::showDialogNotification(message, actionOf(function), isActiveBack));
}

double ShowPopupQml::showDialogConfirm(const QString &message, const QString &confirmText, const QJSValue &confirm,
    const QJSValue &cancelFunc, const QString &exitTitle, const QString &title)
{
    return double(
        ShowPopup::showDialogConfirm(message, confirmText, actionOf(confirm), actionOf(cancelFunc), exitTitle, title));
}

void ShowPopupQml::dismissDialog()
{
    ShowPopup::dismissDialog();
}

} // namespace qorv
