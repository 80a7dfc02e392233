pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// "Chọn chức vụ *" with a chevron, then one line per store of the member with his roles there
// (the store's name only when `showCompanyName`), or the red "Chức vụ của nhân viên là bắt
// buộc" (with "!" once a save found the form valid). A tap anywhere opens the role picker.
Item {
    id: root
    required property var companies
    property bool showCompanyName: true
    property bool validated: false
    signal tap()

    implicitHeight: column.implicitHeight + 8

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                Layout.fillWidth: true
                text: Tr.t("staff_selectRole") + "<font color=\"red\"> *</font>"
                textFormat: Text.StyledText
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Bold
            }
            QORVIcon {
                source: QORVAssets.url("packages/qorv_assets/icons/ui/chevron_right.svg")
                color: Theme.textSecondary
                size: 20
            }
        }
        Repeater {
            model: root.companies
            delegate: ColumnLayout {
                id: line
                required property var record
                required property int index
                Layout.fillWidth: true
                spacing: 4
                QORVDivider {
                    visible: line.index > 0
                    Layout.fillWidth: true
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Text {
                        objectName: "staffRole_company_" + line.index
                        visible: root.showCompanyName
                        Layout.maximumWidth: root.width / 2
                        text: line.record.companyName ?? ""
                        elide: Text.ElideRight
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.Bold
                    }
                    Text {
                        objectName: "staffRole_roles_" + line.index
                        Layout.fillWidth: true
                        text: line.record.rolesText ?? ""
                        wrapMode: Text.WordWrap
                        horizontalAlignment: root.showCompanyName ? Text.AlignRight : Text.AlignLeft
                        color: Theme.textBody
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                    }
                }
            }
        }
        Text {
            objectName: "staffRole_required"
            visible: root.companies.count === 0
            Layout.fillWidth: true
            text: Tr.t("staffDetail_pleaseSelectedRole") + (root.validated ? "!" : "")
            color: Theme.error
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
    }
    MouseArea {
        objectName: "staffDetail_pickRole"
        anchors.fill: parent
        onClicked: {
            if (TapGuard.accept(root))
                root.tap()
        }
    }
}
