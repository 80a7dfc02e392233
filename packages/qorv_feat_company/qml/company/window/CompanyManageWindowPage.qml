// No bound-component pragma: on Qt 6.4 a Loader cannot make the components of such a file.
import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.CompanyManage

// The company-management window of a tablet or desktop: the store list (7 parts of 10 of the
// width) beside the store form (3 parts), under the list's loading overlay.
Item {
    id: root
    objectName: "companyManageWindowPage"
    required property CompanyCtrl controller

    BaseGetWidget {
        anchors.fill: parent
        controller: root.controller
        loadingStyle: BaseGetWidget.LoadingStyle.None

        Row {
            anchors.fill: parent
            spacing: 0

            CompanyPage {
                objectName: "companyManageWindow_list"
                width: Math.round(root.width * 7 / 10)
                height: parent.height
                controller: root.controller
            }
            Rectangle {
                width: 1
                height: parent.height
                color: Theme.divider
            }
            Loader {
                objectName: "companyManageWindow_detail"
                width: root.width - Math.round(root.width * 7 / 10) - 1
                height: parent.height
                active: root.controller.detailsCtrl !== null
                sourceComponent: detail
            }
        }
    }

    Component {
        id: detail
        DetailCompanyPage {
            controller: root.controller.detailsCtrl
            showForm: root.controller.hasAdding
        }
    }
}
