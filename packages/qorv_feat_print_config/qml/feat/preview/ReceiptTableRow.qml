pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core

// One order line of a kitchen ticket as a table row (the header row above the first line). The
// stacked rows draw one grid: lines on top, left, right and between cells; the bottom line only
// under the last.
Item {
    id: root

    required property var piece
    required property color ink
    required property int minimumSize

    implicitHeight: rows.implicitHeight

    component GridRow: Item {
        id: gridRow
        required property var cells
        property bool closed: false
        readonly property real flexTotal: {
            let total = 0
            for (let i = 0; i < gridRow.cells.length; ++i)
                total += gridRow.cells[i].flex
            return Math.max(1, total)
        }
        readonly property real contentHeight: {
            let h = 0
            for (let i = 0; i < cellRepeater.count; ++i) {
                const c = cellRepeater.itemAt(i)
                if (c)
                    h = Math.max(h, c.contentHeight)
            }
            return h
        }
        width: root.width
        implicitHeight: gridRow.contentHeight + 16 + 1

        Row {
            Repeater {
                id: cellRepeater
                model: gridRow.cells
                delegate: Item {
                    id: cellBox
                    required property var modelData
                    required property int index
                    readonly property real contentHeight: content.implicitHeight
                    width: root.width * cellBox.modelData.flex / gridRow.flexTotal
                    height: gridRow.height

                    Column {
                        id: content
                        x: 8
                        y: 9
                        width: cellBox.width - 16
                        ReceiptText {
                            width: parent.width
                            cell: cellBox.modelData
                            ink: root.ink
                            minimumSize: root.minimumSize
                        }
                        Repeater {
                            model: cellBox.modelData.extraLines
                            delegate: Text {
                                required property string modelData
                                width: content.width
                                text: modelData
                                color: root.ink
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                    // The line between this cell and the next, or the right edge.
                    Rectangle {
                        x: cellBox.width - 1
                        width: 1
                        height: cellBox.height
                        color: root.ink
                    }
                }
            }
        }
        Rectangle {
            width: gridRow.width
            height: 1
            color: root.ink
        }
        Rectangle {
            width: 1
            height: gridRow.height
            color: root.ink
        }
        Rectangle {
            visible: gridRow.closed
            y: gridRow.height - 1
            width: gridRow.width
            height: 1
            color: root.ink
        }
    }

    Column {
        id: rows
        GridRow {
            visible: root.piece.headerCells.length > 0
            height: visible ? implicitHeight : 0
            cells: root.piece.headerCells
        }
        GridRow {
            height: implicitHeight + (closed ? 1 : 0)
            cells: root.piece.cells
            closed: root.piece.bottomBorder
        }
    }
}
