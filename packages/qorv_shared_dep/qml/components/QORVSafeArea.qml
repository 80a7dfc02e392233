import QtQuick

// The window's safe area around its content (buildSafeArea), on `color`: at least `miniumBottom`
// stays free at the bottom even where the system reserves nothing, and the system's own bottom
// reserve is kept while an on-screen keyboard covers it. Qt 6.4 reports no reserve on the desktop
// platforms, so there the content keeps `miniumBottom` free.
Rectangle {
    id: root
    objectName: "safeArea"
    default property alias content: holder.data
    property real miniumBottom: 12
    // The system's bottom reserve (home indicator, navigation bar); none on the desktop.
    property real systemBottom: 0

    color: "white"
    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height + holder.anchors.bottomMargin

    Item {
        id: holder
        anchors.fill: parent
        anchors.bottomMargin: Math.max(root.miniumBottom, root.systemBottom)
    }
}
