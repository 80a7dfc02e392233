pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Account

// The store choice: back to the login (or, from the settings, a blank space), the logo, the
// title, the drop-down of the account's stores and Continue.
Column {
    id: root
    objectName: "selectCompanyBody"
    required property SelectCompanyCtrl controller
    property color dropdownColor: "white"
    spacing: 16

    BuildBackButton {
        visible: !root.controller.changeCompanyFromProfilePage
    }
    Item {
        objectName: "selectCompanySpacer"
        visible: root.controller.changeCompanyFromProfilePage
        width: 1
        height: 200
    }
    QORVLogo {
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Text {
        objectName: "selectCompanyTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        text: Tr.t("login_selectCompany")
        color: Theme.textHeading
        font.family: Theme.fontFamily
        font.pixelSize: 20
        font.weight: Font.DemiBold
    }
    Rectangle {
        width: parent.width
        height: 48
        radius: 8
        color: root.dropdownColor
        border.width: 1
        border.color: Theme.border
        DropdownButtonHideUnderlineCustom {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 8
            DropdownButtonCustom {
                objectName: "selectCompanyDropdown"
                width: parent.width
                height: parent.height
                color: root.dropdownColor
                items: root.controller.companies.map(c => ({ value: c.id, text: c.name }))
                value: root.controller.selectedCompanyId
                onChanged: (v) => root.controller.selectCompany(v)
            }
        }
    }
    QORVElevatedButton {
        objectName: "selectCompanyContinue"
        width: parent.width
        height: 48
        text: "login_continueLogin"
        isLoading: root.controller.isLoading
        onPressed: root.controller.continuePressed()
    }
}
