pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Employee

// One staff member, or the empty form of a new one: name, roles per store, phone number (his
// user name, fixed once he exists) and e-mail, with "Thêm" / "Cập nhật" at the bottom; the app
// bar's bin deletes a member other than oneself. "/staff_detail" on a phone; the pane beside
// the list on a tablet or desktop.
FocusScope {
    id: root
    objectName: "staffDetailPage"
    required property StaffDetailCtrl controller
    property var routeEntry: null

    focus: true
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "staffDetail_appBar"
            Layout.fillWidth: true
            title: root.controller.title
            backButton: !root.controller.isTabletLayout
            Item {
                objectName: "staffDetail_delete"
                visible: root.controller.showDelete
                implicitWidth: 44
                implicitHeight: 40
                Rectangle {
                    anchors.centerIn: parent
                    width: 35
                    height: 35
                    radius: 17.5
                    color: Theme.cardThemeColor
                    QORVIcon {
                        anchors.centerIn: parent
                        source: Qt.resolvedUrl("icons/delete.svg")
                        color: Theme.error
                        size: 20
                    }
                }
                MouseArea {
                    objectName: "staffDetail_delete_tap"
                    anchors.fill: parent
                    onClicked: {
                        if (TapGuard.accept(parent))
                            root.controller.deleteStaff()
                    }
                }
            }
        }

        Flickable {
            objectName: "staffDetail_scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: card.height + 16
            boundsBehavior: Flickable.StopAtBounds

            QORVCardBase {
                id: card
                x: 8
                y: 8
                width: parent.width - 16
                height: form.implicitHeight + 24
                getShadow: false
                colorBorder: Theme.border
                ColumnLayout {
                    id: form
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 12

                    StaffTextField {
                        objectName: "staffDetail_name"
                        Layout.fillWidth: true
                        label: "staffDetail_staffNameLabel"
                        hint: "staffDetail_hintStaffName"
                        required: true
                        value: root.controller.nameText
                        error: root.controller.nameError
                        onValueEdited: (text) => root.controller.nameText = text
                    }
                    StaffRoleBlock {
                        objectName: "staffDetail_roles"
                        Layout.fillWidth: true
                        // In line with the labels and boxes of the fields around it.
                        Layout.leftMargin: 8
                        Layout.rightMargin: 8
                        companies: root.controller.companies
                        showCompanyName: root.controller.showCompanyName
                        validated: root.controller.isValidated
                        onTap: root.controller.goToPickRole()
                    }
                    QORVDivider {
                        Layout.fillWidth: true
                    }
                    StaffTextField {
                        objectName: "staffDetail_phone"
                        Layout.fillWidth: true
                        label: "staffDetail_phoneNumber"
                        hint: "customerDetail_hintCusPhone"
                        required: true
                        inputCode: 8
                        maxLength: 14
                        keyboard: QORVInputTextModel.Phone
                        readOnly: !root.controller.isNew
                        value: root.controller.phoneText
                        error: root.controller.phoneError
                        onValueEdited: (text) => root.controller.phoneText = text
                    }
                    StaffTextField {
                        objectName: "staffDetail_email"
                        Layout.fillWidth: true
                        label: "staffDetail_email"
                        hint: "Ví dụ: nhanvien@cuahang.vn"
                        inputCode: 9
                        keyboard: QORVInputTextModel.Email
                        value: root.controller.emailText
                        error: root.controller.emailError
                        onValueEdited: (text) => root.controller.emailText = text
                    }
                }
            }
        }
        QORVElevatedButton {
            objectName: "staffDetail_save"
            Layout.fillWidth: true
            Layout.margins: 8
            Layout.preferredHeight: 48
            text: Tr.t(root.controller.buttonText)
            color: Theme.appPrimaryColor
            isLoading: root.controller.isSaving
            onPressed: root.controller.actionStaff()
        }
    }
}
