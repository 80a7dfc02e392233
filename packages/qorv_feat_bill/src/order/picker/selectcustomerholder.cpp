/*
 * Makes the customer picker's controller once the page's properties are set, and sends its result
 * through PickerHolder::close.
 */
#include "selectcustomerholder.h"

namespace qorv {

SelectCustomerHolder::SelectCustomerHolder(QObject *parent)
    : PickerHolder(Services::process(), parent)
    , m_lease(*m_services.registry)
{
}

void SelectCustomerHolder::componentComplete()
{
    // A repeated call keeps the controller already held.
    if (m_lease.get())
        return;
    m_lease.take(makeShared<SelectCustomerCtrl>(m_services));
    connect(m_lease.get(), &SelectCustomerCtrl::closeRequested, this, &SelectCustomerHolder::close);
    Q_EMIT controllerChanged();
}

} // namespace qorv
