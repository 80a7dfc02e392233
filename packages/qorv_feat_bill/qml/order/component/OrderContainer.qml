import QtQuick
import Qorv.Core

// A box of the order panel (buildContainer): white unless told, with the given border and
// corners; its padding applies on the tablet-and-desktop layout only.
Rectangle {
    id: root
    objectName: "orderContainer"
    default property alias content: inner.data
    property real padding: 0
    readonly property real usedPadding: AppConfig.isTabletDevice ? root.padding : 0

    color: "white"
    implicitWidth: parent ? parent.width : 0
    implicitHeight: inner.childrenRect.height + 2 * root.usedPadding

    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: root.usedPadding
    }
}
