#pragma once

#include "orderviewctrlimp.h"

#include "platform/registry/registrylease.h"

#include <QObject>
#include <QQmlEngine>

namespace qorv {

/// The controller of the bills page where no route hands it one (the main frame's bills tab): the
/// bills list registered under OrderViewCtrl (the frame registers it when the tab is tapped), else
/// a new OrderViewCtrlImp registered while this holder lives.
class OrderViewHolder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qorv::OrderViewCtrlImp *controller READ controller CONSTANT)

public:
    explicit OrderViewHolder(QObject *parent = nullptr);

    /// The list as the page binds to it; null when the registered one is of another kind.
    [[nodiscard]] OrderViewCtrlImp *controller() const { return qobject_cast<OrderViewCtrlImp *>(m_lease.get()); }

private:
    RegistryLease<OrderViewCtrl> m_lease;
};

} // namespace qorv
