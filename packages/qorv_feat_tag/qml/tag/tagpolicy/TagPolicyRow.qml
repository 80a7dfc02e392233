import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One kind of the policy: tinted while its values were edited here; the kind icon, its name in
// bold and the default mark, and at the right the tick box (always ticked and not tappable on the
// default kind); under it, for a kind with an upgrade value and for the default kind,
// "Giá trị nâng hạng" and the value. A tap anywhere but on the box opens the kind's edit sheet.
Rectangle {
    id: root
    objectName: "tagPolicyRow"

    property string name
    property bool isDefault: false
    property bool ticked: false
    property bool edited: false
    property bool showUpgradeValue: false
    property string upgradeValueText: "0"

    signal toggle()
    signal edit()

    implicitHeight: column.implicitHeight + 16
    radius: 8
    color: root.edited ? Theme.surfaceAccentSoft : "white"
    border.width: 1
    border.color: Theme.border

    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.edit()
    }
    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 12
        anchors.rightMargin: 4
        spacing: 2

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Rectangle {
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                radius: 18
                color: Theme.iconSurface
                Image {
                    anchors.centerIn: parent
                    source: QORVAssets.url("packages/qorv_assets/icon_figma/fluent_card-ui-20-filled.svg")
                    sourceSize: Qt.size(24, 24)
                }
            }
            Text {
                objectName: root.objectName + "_name"
                Layout.fillWidth: true
                text: root.name + (root.isDefault ? " (" + Tr.t("tag_default") + ")" : "")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            QQC2.CheckBox {
                objectName: root.objectName + "_check"
                checked: root.isDefault || root.ticked
                enabled: !root.isDefault
                // The tick shows the controller's flag: a click asks for the change, never sets it.
                nextCheckState: () => checkState
                onClicked: root.toggle()
            }
        }
        RowLayout {
            visible: root.showUpgradeValue
            Layout.fillWidth: true
            Layout.leftMargin: 44
            Layout.rightMargin: 12
            Layout.bottomMargin: 4
            Text {
                text: Tr.t("tag_listOfApplyCard_upgradeValue")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Bold
            }
            Text {
                objectName: root.objectName + "_upgradeValue"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: root.upgradeValueText
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
    }
}
