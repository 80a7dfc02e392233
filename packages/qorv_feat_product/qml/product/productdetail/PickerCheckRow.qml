import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One entry of a picker: the tick and the name, bold and dark when ticked, regular and grey
// otherwise; a tap anywhere on the row flips the tick.
Item {
    id: root
    objectName: "pickerCheckRow"
    property string name
    property bool checked: false
    signal toggled(bool on)

    implicitHeight: 48
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 16
        spacing: 10
        Rectangle {
            objectName: root.objectName + "_box"
            implicitWidth: 20
            implicitHeight: 20
            radius: 4
            color: root.checked ? Theme.appPrimaryColor : "white"
            border.width: 2
            border.color: root.checked ? Theme.appPrimaryColor : Theme.controlBorder
            QORVIcon {
                anchors.centerIn: parent
                visible: root.checked
                glyph: "check"
                color: "white"
                size: 16
            }
        }
        Text {
            objectName: root.objectName + "_name"
            Layout.fillWidth: true
            text: root.name
            elide: Text.ElideRight
            color: root.checked ? Theme.textPrimary : Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: root.checked ? Font.Bold : Font.Normal
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.toggled(!root.checked)
    }
}
