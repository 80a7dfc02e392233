import QtQuick
import QtQuick.Layouts
import Qorv.Core

// One line of a vertical list of choices: optional icon, the translated label and a forward
// arrow, blue when selected. A tap runs `tap` directly (no guard, no splash).
Item {
    id: root
    objectName: "filterBtnWithIcon"
    property string text
    property url icon
    property bool isSelected: false
    signal tap()

    implicitWidth: parent ? parent.width : 240
    implicitHeight: row.implicitHeight + 24

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        QORVIcon {
            visible: root.icon.toString().length > 0
            source: root.icon
            color: root.isSelected ? Theme.appPrimaryColor : "black"
            size: 20
        }
        Text {
            Layout.fillWidth: true
            text: Tr.t(root.text)
            color: root.isSelected ? Theme.appPrimaryColor : "black"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        QORVIcon {
            glyph: "chevron_right"
            color: root.isSelected ? Theme.appPrimaryColor : "black"
            size: 20
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.tap()
    }
}
