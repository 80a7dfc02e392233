import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core

// One figure of the phone stock summary: its title with an information mark, the short value in
// the figure's colour, and on a tap a tooltip with the full value.
Item {
    id: root
    property string title
    property string value
    property string fullValue
    property color valueColor: "green"
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 4
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 4
            Text {
                text: root.title
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 13
                elide: Text.ElideRight
            }
            Text {
                text: "ⓘ"
                color: Theme.appPrimaryColor
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
        }
        Text {
            objectName: root.objectName + "_value"
            Layout.alignment: Qt.AlignHCenter
            text: root.value
            color: root.valueColor
            font.family: Theme.fontFamily
            font.pixelSize: 24
            font.weight: Font.Bold
        }
    }
    QQC2.ToolTip {
        id: tip
        objectName: root.objectName + "_tooltip"
        text: root.fullValue
        timeout: 3000
    }
    TapHandler {
        objectName: root.objectName + "_tap"
        onTapped: tip.open()
    }
}
