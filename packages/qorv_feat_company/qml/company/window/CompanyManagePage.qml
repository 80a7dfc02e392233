import QtQuick
import Qorv.Core
import Qorv.CompanyManage

// "/company_manage": the store list alone on a phone, the list beside the form on a tablet or
// desktop. Both layouts share the route's controller.
AdaptivePage {
    id: root
    objectName: "companyManagePage"
    required property CompanyCtrl controller
    property var routeEntry: null

    phone: Component {
        CompanyPage {
            controller: root.controller
        }
    }
    wide: Component {
        CompanyManageWindowPage {
            controller: root.controller
        }
    }
}
