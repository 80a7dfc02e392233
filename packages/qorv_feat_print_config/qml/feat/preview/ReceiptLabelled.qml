import QtQuick

// "name: " at its own width, the value right-aligned in what is left.
Item {
    id: root

    required property var piece
    required property color ink
    required property int minimumSize

    implicitHeight: Math.max(label.implicitHeight, value.implicitHeight)

    ReceiptText {
        id: label
        cell: root.piece.cells[0]
        ink: root.ink
        minimumSize: root.minimumSize
        width: Math.min(implicitWidth, root.width)
    }
    ReceiptText {
        id: value
        cell: root.piece.cells[1]
        ink: root.ink
        minimumSize: root.minimumSize
        x: label.width
        width: root.width - label.width
    }
}
