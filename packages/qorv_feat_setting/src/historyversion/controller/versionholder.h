#pragma once

#include "versionctrl.h"

#include "platform/registry/registrylease.h"

#include <QObject>
#include <QQmlEngine>

namespace qorv {

/// The controller of a version history page shown without a route (the settings' detail pane):
/// the one registered when there is one, else a new one (with an empty list) registered while
/// this holder lives.
class VersionHolder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qorv::VersionCtrl *controller READ controller CONSTANT)

public:
    explicit VersionHolder(QObject *parent = nullptr);

    [[nodiscard]] VersionCtrl *controller() const { return m_lease.get(); }

private:
    RegistryLease<VersionCtrl> m_lease;
};

} // namespace qorv
