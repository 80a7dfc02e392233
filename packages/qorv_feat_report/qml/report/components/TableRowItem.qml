pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core

// One row of a report table: the i-th cell takes the i-th column's shares and alignment and shows
// its value, dark, on up to two lines.
Item {
    id: root
    objectName: "tableRowItem"

    property var row: ({ cells: [] })
    property var columns: []

    implicitHeight: Math.max(44, line.implicitHeight + 12)

    RowLayout {
        id: line
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 4
        Repeater {
            model: root.row && root.row.cells ? root.row.cells.length : 0
            delegate: Text {
                id: cell
                required property int index
                readonly property var modelData: root.row.cells[index] ?? ({})
                readonly property var column: (root.columns ?? [])[index] ?? ({})
                objectName: root.objectName + "_cell_" + index
                Layout.fillWidth: true
                Layout.preferredWidth: Math.max(1, cell.column.flex ?? 1)
                text: cell.modelData.value ?? ""
                color: Theme.textHeading
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Medium
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                horizontalAlignment: (cell.column.alignment ?? Qt.AlignHCenter) & Qt.AlignLeft ? Text.AlignLeft
                                                                                             : Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
