#pragma once

#include <QJSValue>
#include <QObject>
#include <QQmlEngine>

namespace qorv {

/// QML's door to ShowPopup (QML name `ShowPopup`), for views that ask by themselves (the leave
/// confirmation of QORVBackButton). Actions are QML functions, called after the dialog closed.
class ShowPopupQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ShowPopup)
    QML_SINGLETON

public:
    static ShowPopupQml &instance();
    static ShowPopupQml *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void showErrorMessage(const QString &message);
    Q_INVOKABLE double showDialogNotification(
        const QString &message, const QJSValue &function = {}, bool isActiveBack = true);
    Q_INVOKABLE double showDialogConfirm(const QString &message, const QString &confirmText, const QJSValue &confirm,
        const QJSValue &cancelFunc = {}, const QString &exitTitle = QStringLiteral("label_cancel"),
        const QString &title = QStringLiteral("label_notification"));
    Q_INVOKABLE void dismissDialog();

private:
    ShowPopupQml() = default; // one per process; QML gets it through create()
};

} // namespace qorv
