#pragma once

#include "devicenamectrl.h"

#include "platform/registry/registrylease.h"

#include <QObject>
#include <QQmlEngine>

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

    [[nodiscard]] DeviceNameCtrl *controller() const { return m_lease.get(); }

private:
    RegistryLease<DeviceNameCtrl> m_lease;
};

} // namespace qorv
