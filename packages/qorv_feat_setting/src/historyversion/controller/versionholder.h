#pragma once

#include "versionctrl.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <memory>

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
    ~VersionHolder() override;

    [[nodiscard]] VersionCtrl *controller() const { return m_controller; }

private:
    QPointer<VersionCtrl> m_controller;
    std::shared_ptr<VersionCtrl> m_owned;
};

} // namespace qorv
