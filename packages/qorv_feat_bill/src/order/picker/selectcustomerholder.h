/*
 * Offers a QML page its customer picker controller, held through a lease on the registry.
 */
#pragma once

#include "pickerholder.h"

#include "component/sheetcontrollerlease.h"
#include "picker/controller/selectcustomerctrl.h"

namespace qorv {

/// The customer picker's controller.
class SelectCustomerHolder : public PickerHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qorv::SelectCustomerCtrl *controller READ controller NOTIFY controllerChanged)

public:
    explicit SelectCustomerHolder(QObject *parent = nullptr);

    // Null until componentComplete has run; controllerChanged then makes bindings read it again.
    [[nodiscard]] SelectCustomerCtrl *controller() const { return m_lease.get(); }

    void componentComplete() override;

private:
    SheetControllerLease<SelectCustomerCtrl> m_lease;
};

} // namespace qorv
