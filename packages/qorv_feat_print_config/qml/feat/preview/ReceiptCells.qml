pragma ComponentBehavior: Bound
import QtQuick

// Texts side by side, each taking its share of the width.
Item {
    id: root

    required property var piece
    required property color ink
    required property int minimumSize

    readonly property real flexTotal: {
        let total = 0
        for (let i = 0; i < root.piece.cells.length; ++i)
            total += root.piece.cells[i].flex
        return Math.max(1, total)
    }
    readonly property real free: root.width - root.piece.cellSpacing * Math.max(0, root.piece.cells.length - 1)

    implicitHeight: row.implicitHeight

    Row {
        id: row
        spacing: root.piece.cellSpacing
        Repeater {
            model: root.piece.cells
            delegate: ReceiptText {
                required property var modelData
                cell: modelData
                ink: root.ink
                minimumSize: root.minimumSize
                width: root.free * modelData.flex / root.flexTotal
            }
        }
    }
}
