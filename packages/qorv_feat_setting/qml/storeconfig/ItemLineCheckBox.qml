import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One choice of a picker: its translated label (two lines at most) and, when it is the current
// value, the label in blue and a check mark at the right. A tap emits `tap`.
Item {
    id: root
    objectName: "itemLineCheckBox"
    property string label
    property bool selected: false
    signal tap()

    implicitWidth: parent ? parent.width : 320
    implicitHeight: Math.max(48, text.implicitHeight + 16)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8
        Text {
            id: text
            objectName: root.objectName + "_label"
            Layout.fillWidth: true
            text: Tr.t(root.label)
            color: root.selected ? Theme.appPrimaryColor : "black"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        QORVIcon {
            objectName: root.objectName + "_check"
            visible: root.selected
            glyph: "check"
            color: Theme.appPrimaryColor
            size: 22
        }
    }
    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.tap()
    }
}
