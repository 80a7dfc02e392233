#pragma once

#include "changepasswordctr.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <memory>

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
    ~ChangePasswordHolder() override;

    [[nodiscard]] ChangePasswordCtr *controller() const { return m_controller; }

private:
    QPointer<ChangePasswordCtr> m_controller;
    std::shared_ptr<ChangePasswordCtr> m_owned;
};

} // namespace qorv
