import QtQuick
import QtQuick.Controls as QQC2

// A report body that gives way to a spinner (radius 22) while its controller loads, and comes
// back when the load ends.
Item {
    id: root
    objectName: "loadingCircle"

    property bool loading: false
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: Math.max(holder.childrenRect.height, 44)

    Item {
        id: holder
        anchors.fill: parent
        visible: !root.loading
    }
    QQC2.BusyIndicator {
        objectName: root.objectName + "_spinner"
        anchors.centerIn: parent
        width: 44
        height: 44
        visible: root.loading
        running: root.loading
    }
}
