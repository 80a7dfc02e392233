import QtQuick

// A line across the ticket, 1 point thick.
Item {
    id: root

    required property var piece
    required property color ink
    required property int minimumSize

    implicitHeight: 1

    Rectangle {
        width: root.width
        height: 1
        color: root.ink
        opacity: root.piece.opacity
    }
}
