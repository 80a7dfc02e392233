import QtQuick
import QtQuick.Layouts
import Qorv.Core

// A radio row: the radio mark (blue when selected) and the translated label; tap guarded.
Item {
    id: root
    objectName: "radioButton"
    property bool selected: false
    property string label
    property real padding: 8
    property var actionKey: root
    signal tap()
    implicitWidth: row.implicitWidth + 2 * padding
    implicitHeight: row.implicitHeight + 2 * padding
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: root.padding
        spacing: 8
        QORVIcon {
            glyph: root.selected ? "radio_checked" : "radio_unchecked"
            color: root.selected ? Theme.appPrimaryColor : "grey"
        }
        Text {
            Layout.fillWidth: true
            text: Tr.t(root.label)
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: {
            if (TapGuard.accept(root.actionKey))
                root.tap()
        }
    }
}
