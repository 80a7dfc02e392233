import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One staff member: his name in bold ("Nhân viên" when he has none), a divider, then his phone
// number and his e-mail address, each only when he has one. The member shown in the wide
// layout's detail pane has a blue border.
Rectangle {
    id: root
    property string name
    property string phone
    property string email
    property bool selected: false
    signal tap()

    implicitHeight: column.implicitHeight + 16
    radius: 8
    color: Theme.cardThemeColor
    border.width: root.selected ? 1.5 : 0
    border.color: Theme.appPrimaryColor

    ColumnLayout {
        id: column
        x: 12
        y: 8
        width: parent.width - 24
        spacing: 6

        RowLayout {
            spacing: 8
            QORVIcon {
                source: QORVAssets.url("packages/qorv_assets/icons/ui/person.svg")
                color: Theme.appPrimaryColor
                size: 18
            }
            Text {
                objectName: "staffCard_name"
                Layout.fillWidth: true
                text: root.name.length > 0 ? root.name : Tr.t("staff_staff")
                elide: Text.ElideRight
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
            }
        }
        QORVDivider {
            Layout.fillWidth: true
        }
        RowLayout {
            objectName: "staffCard_phoneRow"
            visible: root.phone.length > 0
            spacing: 8
            QORVIcon {
                source: QORVAssets.url("packages/qorv_assets/icons/ui/phone.svg")
                color: Theme.textSecondary
                size: 16
            }
            Text {
                objectName: "staffCard_phone"
                Layout.fillWidth: true
                text: root.phone
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
        RowLayout {
            objectName: "staffCard_emailRow"
            visible: root.email.length > 0
            spacing: 8
            QORVIcon {
                source: Qt.resolvedUrl("icons/mail.svg")
                color: Theme.textSecondary
                size: 16
            }
            Text {
                objectName: "staffCard_email"
                Layout.fillWidth: true
                text: root.email
                elide: Text.ElideRight
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.tap()
    }
}
