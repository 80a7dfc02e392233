import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// One topping group of the list: its name in bold, under it the number of its toppings and the
// number of products linked to it, each after its small icon, and a chevron at the right.
Rectangle {
    id: root
    objectName: "toppingGroupCard"
    property string name
    property string optionText
    property string linkText
    signal tapped()

    implicitHeight: column.implicitHeight + 24
    radius: 8
    color: "white"
    border.color: Theme.border
    border.width: 1

    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.tapped()
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 8
        spacing: 8
        ColumnLayout {
            id: column
            Layout.fillWidth: true
            spacing: 6
            Text {
                objectName: root.objectName + "_name"
                Layout.fillWidth: true
                text: root.name
                elide: Text.ElideRight
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
            }
            RowLayout {
                spacing: 16
                ToppingCount {
                    objectName: root.objectName + "_options"
                    icon: Qt.resolvedUrl("icons/ic_topping_util.svg")
                    text: root.optionText
                }
                ToppingCount {
                    objectName: root.objectName + "_links"
                    icon: Qt.resolvedUrl("icons/ic_topping_link.svg")
                    text: root.linkText
                }
            }
        }
        QORVIcon {
            glyph: "chevron_right"
            color: Theme.textSecondary
        }
    }
}
