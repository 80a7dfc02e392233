import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One area of the picker: the radio mark and the name, bold and dark when it is the choice,
// medium and grey otherwise; a tap anywhere on the row toggles it.
Item {
    id: root
    objectName: "productProcessingAreaRow"
    property string name
    property bool selected: false
    signal toggle()

    implicitHeight: 48
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 16
        spacing: 8
        QORVIcon {
            glyph: root.selected ? "radio_checked" : "radio_unchecked"
            color: root.selected ? Theme.appPrimaryColor : Theme.textSecondary
        }
        Text {
            objectName: root.objectName + "_name"
            Layout.fillWidth: true
            text: root.name
            elide: Text.ElideRight
            color: root.selected ? Theme.textPrimary : Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: root.selected ? Font.Bold : Font.Medium
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.toggle()
    }
}
