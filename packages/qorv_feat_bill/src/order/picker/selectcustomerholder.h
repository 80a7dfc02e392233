#pragma once

#include "component/sheetholder.h"
#include "picker/controller/selectcustomerctrl.h"

namespace qorv {

/// The customer picker's controller.
class SelectCustomerHolder : public SheetHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qorv::SelectCustomerCtrl *controller READ controller NOTIFY controllerChanged)

public:
    explicit SelectCustomerHolder(QObject *parent = nullptr);

    [[nodiscard]] SelectCustomerCtrl *controller() const { return m_controller; }

protected:
    void build() override;

private:
    SelectCustomerCtrl *m_controller = nullptr;
};

} // namespace qorv
