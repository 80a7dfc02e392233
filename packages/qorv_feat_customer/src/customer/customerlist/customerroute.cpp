/*
 * Builds the controllers behind the customer route: the list alone on a narrow device, else the
 * detail controller first, because the list takes its pane when it is obtained, and then the
 * signal that leads from the detail back to the list.
 */
#include "customerroute.h"

#include "customerctrlimp.h"
#include "customerdetail/customerdetailctrlimp.h"

#include "utils/appconfig.h"

#include <QPointer>

namespace qorv::customer {

QObject *CustomerRoute::controllers(const Services &services)
{
    if (!services.appConfig->isTabletDevice())
        return CustomerCtrlImp::obtain(services);
    auto *detail = qobject_cast<CustomerDetailCtrlImp *>(CustomerDetailCtrlImp::obtain({}, services));
    CustomerDetailPane pane;
    pane.controller = detail;
    // The guarded pointer makes a choice do nothing once the detail controller is destroyed,
    // however long the list keeps this function.
    pane.show = [target = QPointer<CustomerDetailCtrlImp>(detail)](const CustomerResponse &customer) {
        if (target)
            target->openCustomer(QVariant::fromValue(customer));
    };
    CustomerCtrl *list = CustomerCtrlImp::obtain(services, std::move(pane));
    if (detail)
        QObject::connect(detail, &CustomerDetailCtrlImp::customersChanged, list, &CustomerCtrl::onRefresh);
    return list;
}

} // namespace qorv::customer
