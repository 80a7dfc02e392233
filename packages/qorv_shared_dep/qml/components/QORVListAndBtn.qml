import QtQuick

// A list filling all the height (buildListAndBtn); the second slot of the column is an empty box
// that is never shown.
Item {
    id: root
    objectName: "listAndBtn"
    // The list view (one child), made to fill the column.
    default property alias list: holder.data

    Item {
        id: holder
        anchors.fill: parent
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i)
                children[i].anchors.fill = holder
        }
    }
}
