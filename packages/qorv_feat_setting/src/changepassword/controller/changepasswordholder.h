#pragma once

#include "changepasswordctr.h"

#include "platform/registry/registrylease.h"

#include <QObject>
#include <QQmlEngine>

namespace qorv {

/// The controller of a password change page shown without a route (the settings' detail pane):
/// the one registered (by the route) when there is one, else a new one registered while this
/// holder lives.
class ChangePasswordHolder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qorv::ChangePasswordCtr *controller READ controller CONSTANT)

public:
    explicit ChangePasswordHolder(QObject *parent = nullptr);

    [[nodiscard]] ChangePasswordCtr *controller() const { return m_lease.get(); }

private:
    RegistryLease<ChangePasswordCtr> m_lease;
};

} // namespace qorv
