#pragma once

#include "devicenamectrl.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <memory>

namespace qorv {

/// The controller of a device-name page shown in a sheet (the home screen's, the store
/// configuration's): the one registered when there is one (the sheet's opener, or the route),
/// else a new one registered while this holder lives.
class DeviceNameHolder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qorv::DeviceNameCtrl *controller READ controller CONSTANT)

public:
    explicit DeviceNameHolder(QObject *parent = nullptr);
    ~DeviceNameHolder() override;

    [[nodiscard]] DeviceNameCtrl *controller() const { return m_controller; }

private:
    QPointer<DeviceNameCtrl> m_controller;
    std::shared_ptr<DeviceNameCtrl> m_owned;
};

} // namespace qorv
