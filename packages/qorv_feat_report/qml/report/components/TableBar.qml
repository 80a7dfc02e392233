pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core

// The header or footer bar of a report table: the primary colour, rounded at the top (header) or
// the bottom (footer), one cell per column in its shares with its text in white bold.
Item {
    id: root
    objectName: "tableBar"

    property var columns: []
    property var texts: []
    property bool atTop: true
    property bool tappable: false

    implicitHeight: 44

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Theme.appPrimaryColor
    }
    // Squares off the corners that are not rounded.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        height: 4
        y: root.atTop ? parent.height - 4 : 0
        color: Theme.appPrimaryColor
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 4
        Repeater {
            model: (root.columns ?? []).length
            delegate: Item {
                id: cell
                required property int index
                readonly property var modelData: root.columns[index] ?? ({})
                objectName: root.objectName + "_cell_" + index
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: Math.max(1, cell.modelData.flex ?? 1)
                readonly property bool alignLeft: (cell.modelData.alignment ?? Qt.AlignHCenter) & Qt.AlignLeft
                RowLayout {
                    height: parent.height
                    width: Math.min(implicitWidth, parent.width)
                    x: cell.alignLeft ? 0 : (parent.width - width) / 2
                    spacing: 2
                    Text {
                        objectName: cell.objectName + "_text"
                        Layout.maximumWidth: cell.width - (trailing.item ? trailing.item.implicitWidth : 0)
                        text: root.texts[cell.index] ?? ""
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        font.bold: true
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                    }
                    Loader {
                        id: trailing
                        active: root.tappable && !!cell.modelData.trailing
                        sourceComponent: cell.modelData.trailing ?? null
                    }
                }
                MouseArea {
                    objectName: cell.objectName + "_tap"
                    anchors.fill: parent
                    enabled: root.tappable && typeof cell.modelData.onTap === "function"
                    onClicked: cell.modelData.onTap()
                }
            }
        }
    }
}
