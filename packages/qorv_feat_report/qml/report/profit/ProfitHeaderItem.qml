import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Report

// One phone column header of the profit table: its title (teal while it sorts) and its state's
// mark: the neutral mark when not sorted, an arrow down or up when sorted, nothing for the
// product column. A tap hands the column to the controller.
Item {
    id: root
    property string title
    property int sort: ProfitSort.Unsorted
    property int alignment: Qt.AlignLeft
    property color activeColor: "teal"
    property color idleColor: "black"
    signal tapped()

    readonly property bool sorted: root.sort === ProfitSort.Desc || root.sort === ProfitSort.Asc
    implicitHeight: Math.max(24, row.implicitHeight)

    RowLayout {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        x: root.alignment === Qt.AlignRight ? root.width - width
           : root.alignment === Qt.AlignHCenter ? (root.width - width) / 2 : 0
        width: Math.min(implicitWidth, root.width)
        spacing: 2

        Text {
            objectName: root.objectName + "_title"
            Layout.maximumWidth: root.width - (mark.visible ? 14 : 0)
            text: root.title
            color: root.sorted ? root.activeColor : root.idleColor
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.DemiBold
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        Text {
            id: mark
            objectName: root.objectName + "_mark"
            visible: root.sort !== ProfitSort.Nothing
            // The neutral mark, or the arrow of the sort.
            text: root.sort === ProfitSort.Desc ? "↓" : root.sort === ProfitSort.Asc ? "↑" : "⇅"
            color: root.sorted ? root.activeColor : root.idleColor
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.Bold
        }
    }

    TapHandler {
        objectName: root.objectName + "_tap"
        onTapped: root.tapped()
    }
}
