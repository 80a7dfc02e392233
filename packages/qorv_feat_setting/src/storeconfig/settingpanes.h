#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace qorv {

/// For a screen that embeds the store-configuration or the e-invoice link page in its own
/// detail pane (the tablet settings screen): the registered controller of that page, or a new one
/// registered in the holding screen's scope, so it closes with that screen. One instance.
class SettingPanes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static SettingPanes &instance();
    static SettingPanes *create(QQmlEngine *, QJSEngine *);

    /// `holder` is the RouteEntry of the screen that holds the pane.
    Q_INVOKABLE QObject *configController(QObject *holder);
    Q_INVOKABLE QObject *configAccountController(QObject *holder);

private:
    SettingPanes() = default;
};

} // namespace qorv
