import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One printer of the list: its name in bold over its type and paper size ("Máy in LAN - Khổ in
// 80mm"). In the printer-choice sheet it is outlined, in the accent blue when it is the printer
// the print already holds.
Rectangle {
    id: root
    property string name
    // Translation keys of the type's and the paper size's titles.
    property string typeTitle
    property string pageSizeTitle
    property bool outlined: false
    property bool selected: false
    signal tap()

    implicitHeight: column.implicitHeight + 24
    radius: 8
    color: "white"
    border.width: root.outlined ? (root.selected ? 2 : 1) : 0
    border.color: root.selected ? Theme.primaryDark : Theme.borderLightPrimary

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 4
        Text {
            objectName: root.objectName + "_name"
            Layout.fillWidth: true
            text: root.name
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.bold: true
            elide: Text.ElideRight
        }
        Text {
            objectName: root.objectName + "_kind"
            Layout.fillWidth: true
            text: Tr.t(root.typeTitle) + " - " + Tr.t(root.pageSizeTitle)
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 13
            elide: Text.ElideRight
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.tap()
    }
}
