#pragma once

#include "displayconfigctrl.h"
#include "displayconfigdetailctrl.h"

#include "platform/registry/registrylease.h"

#include <QObject>
#include <QQmlEngine>

namespace qorv {

/// The controllers of the display configuration shown without a route of their own (the tablet
/// page with the list and the detail side by side, the settings' detail pane): those registered
/// when there are some, else new ones registered while this holder lives.
class DisplayConfigHolder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qorv::DisplayConfigCtrl *listController READ listController CONSTANT)
    Q_PROPERTY(qorv::DisplayConfigDetailCtrl *detailController READ detailController CONSTANT)

public:
    explicit DisplayConfigHolder(QObject *parent = nullptr);

    [[nodiscard]] DisplayConfigCtrl *listController() const { return m_list.get(); }
    [[nodiscard]] DisplayConfigDetailCtrl *detailController() const { return m_detail.get(); }

private:
    // The list goes first (members go in reverse order): it may still hand the detail a function.
    RegistryLease<DisplayConfigDetailCtrl> m_detail;
    RegistryLease<DisplayConfigCtrl> m_list;
};

} // namespace qorv
