pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.CompanyManage

// The store form: the owner company (a drop-down of the user's owner companies when adding, the
// store's own when editing), then name, address, phone and description, and "Xác nhận" / "Lưu"
// below. "/detail_company" on a phone; the right part of the window on a tablet or desktop,
// where `showForm` follows the list's adding flag and the empty view shows "Chi tiết cửa hàng"
// until a store or the plus button is tapped.
FocusScope {
    id: root
    objectName: "detailCompanyPage"
    required property DetailsCompanyCtrl controller
    property var routeEntry: null
    property bool showForm: true

    focus: true
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    Rectangle {
        anchors.fill: parent
        color: root.showForm ? Theme.scaffoldBackgroundColor : Theme.cardThemeColor
    }

    ColumnLayout {
        objectName: "detailCompany_empty"
        anchors.fill: parent
        visible: !root.showForm
        spacing: 0
        QORVBackgroundAppBar {
            Layout.fillWidth: true
            title: ""
            backButton: false
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Text {
                anchors.centerIn: parent
                text: Tr.t("companyManage_detailStore")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 16
            }
        }
    }

    ColumnLayout {
        objectName: "detailCompany_form"
        anchors.fill: parent
        visible: root.showForm
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "detailCompany_appBar"
            Layout.fillWidth: true
            title: root.controller.title
            backButton: !root.controller.isTabletLayout
        }
        BaseGetWidget {
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: root.controller
            loadingStyle: BaseGetWidget.LoadingStyle.None

            Flickable {
                objectName: "detailCompany_scroll"
                anchors.fill: parent
                clip: true
                contentWidth: width
                contentHeight: body.implicitHeight + 20
                boundsBehavior: Flickable.StopAtBounds

                ColumnLayout {
                    id: body
                    x: 10
                    y: 10
                    width: parent.width - 20
                    spacing: 10

                    QORVCardBase {
                        objectName: "detailCompany_owner"
                        Layout.fillWidth: true
                        implicitHeight: owner.implicitHeight + 24
                        getShadow: false
                        colorBorder: Theme.border
                        ColumnLayout {
                            id: owner
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 10
                            visible: !root.controller.isLoadingOverlay

                            ItemInform {
                                objectName: "detailCompany_ownerName"
                                visible: !root.controller.isAdding
                                Layout.fillWidth: true
                                label: "companyManage_comOwnerName"
                                content: root.controller.editedOwnerName
                            }
                            ItemInform {
                                objectName: "detailCompany_ownerTaxCode"
                                visible: !root.controller.isAdding
                                Layout.fillWidth: true
                                label: "companyManage_taxCode"
                                content: root.controller.editedOwnerTaxCode
                            }
                            QORVDropdown {
                                objectName: "detailCompany_ownerPicker"
                                visible: root.controller.isAdding
                                Layout.fillWidth: true
                                Layout.preferredHeight: 44
                                color: Theme.fieldSurface
                                // A list from C++ is not a script array: the drop-down wants one.
                                items: Array.from(root.controller.ownerChoices)
                                selectedKey: root.controller.chosenOwnerId
                                onChanged: (key) => root.controller.changeCompanyOwner(key)
                            }
                            Text {
                                objectName: "detailCompany_chosenTaxCode"
                                visible: root.controller.isAdding
                                Layout.fillWidth: true
                                wrapMode: Text.WordWrap
                                text: Tr.t("companyManage_taxCode") + root.controller.chosenOwnerTaxCode
                                color: Theme.textBody
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                            }
                            Text {
                                objectName: "detailCompany_ownerError"
                                visible: root.controller.isAdding && text.length > 0
                                Layout.fillWidth: true
                                wrapMode: Text.WordWrap
                                text: root.controller.ownerError
                                color: Theme.error
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                            }
                        }
                    }
                    QORVCardBase {
                        Layout.fillWidth: true
                        implicitHeight: form.implicitHeight + 24
                        getShadow: false
                        colorBorder: Theme.border
                        ColumnLayout {
                            id: form
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 12

                            CompanyTextField {
                                objectName: "detailCompany_name"
                                Layout.fillWidth: true
                                label: "companyManage_nameStore"
                                required: true
                                value: root.controller.nameText
                                error: root.controller.nameError
                                onValueEdited: (text) => root.controller.nameText = text
                            }
                            CompanyTextField {
                                objectName: "detailCompany_address"
                                Layout.fillWidth: true
                                label: "companyManage_address"
                                value: root.controller.addressText
                                onValueEdited: (text) => root.controller.addressText = text
                            }
                            CompanyTextField {
                                objectName: "detailCompany_phone"
                                Layout.fillWidth: true
                                label: "companyManage_phoneNumber"
                                inputCode: 8
                                maxLength: 14
                                keyboard: QORVInputTextModel.Phone
                                value: root.controller.phoneText
                                error: root.controller.phoneError
                                onValueEdited: (text) => root.controller.phoneText = text
                            }
                            CompanyTextField {
                                objectName: "detailCompany_description"
                                Layout.fillWidth: true
                                label: "companyManage_description"
                                value: root.controller.descriptionText
                                onValueEdited: (text) => root.controller.descriptionText = text
                            }
                        }
                    }
                }
            }
        }
        QORVElevatedButton {
            objectName: "ConfirmBtn"
            Layout.fillWidth: true
            Layout.margins: 10
            Layout.preferredHeight: 48
            text: Tr.t(root.controller.buttonText)
            isLoading: root.controller.isSaving
            onPressed: root.controller.confirm()
        }
    }
}
