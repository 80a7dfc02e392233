#include "unitdetailctrl.h"

namespace qorv::product {

void UnitDetailCtrl::setUnitName(const QString &name)
{
    if (m_unitName == name)
        return;
    m_unitName = name;
    Q_EMIT unitNameChanged();
    // A typed name takes the refusal away; the next press checks again.
    setNameError({});
}

void UnitDetailCtrl::setNameError(const QString &error)
{
    if (m_nameError == error)
        return;
    m_nameError = error;
    Q_EMIT nameErrorChanged();
}

} // namespace qorv::product
