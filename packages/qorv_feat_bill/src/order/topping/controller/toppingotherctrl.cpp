#include "toppingotherctrl.h"

namespace qorv {

ToppingOtherCtrl::ToppingOtherCtrl(const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
{
}

QORVInputTextModel *ToppingOtherCtrl::quantityField(int row) const
{
    if (row < 0 || row >= m_lines.count())
        return nullptr;
    return m_fields.value(m_lines.at(row).get(), nullptr);
}

bool ToppingOtherCtrl::isKitchenLocked(int row) const
{
    return row >= 0 && row < m_lines.count() && m_lines.at(row)->isKitchen;
}

} // namespace qorv
