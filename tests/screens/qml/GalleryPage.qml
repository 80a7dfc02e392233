import QtQuick

// A scrolling gallery page: its sections in one column, 12 from the edges.
Flickable {
    id: root
    default property alias sections: column.data
    anchors.fill: parent
    contentHeight: column.implicitHeight + 24
    clip: true
    Column {
        id: column
        x: 12
        y: 12
        width: root.width - 24
        spacing: 16
    }
}
