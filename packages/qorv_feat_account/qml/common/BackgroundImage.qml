import QtQuick

// The phone frame of the account screens: a white page holding the body.
Rectangle {
    id: root
    objectName: "backgroundImage"
    default property alias body: holder.data
    color: "white"

    Item {
        id: holder
        anchors.fill: parent
    }
}
