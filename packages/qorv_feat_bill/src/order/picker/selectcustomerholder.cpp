#include "selectcustomerholder.h"

namespace qorv {

SelectCustomerHolder::SelectCustomerHolder(QObject *parent)
    : SheetHolder(parent)
{
}

void SelectCustomerHolder::build()
{
    m_controller = keep(makeShared<SelectCustomerCtrl>(m_services));
    connect(m_controller, &SelectCustomerCtrl::closeRequested, this, &SelectCustomerHolder::close);
}

} // namespace qorv
