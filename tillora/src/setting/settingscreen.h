#pragma once

#include "settingctrl.h"

#include <QObject>
#include <QQmlEngine>

namespace qorv {

/// QML's way to the settings screen's controller (SettingScreen.controller()), for a frame that
/// shows the page without passing one.
class SettingScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static SettingScreen *create(QQmlEngine *, QJSEngine *);
    /// SettingCtrl::lookUp().
    Q_INVOKABLE SettingCtrl *controller() const { return SettingCtrl::lookUp(); }

private:
    SettingScreen() = default;
};

} // namespace qorv
