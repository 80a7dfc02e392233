import QtQuick
import Qorv.Core

// The barcode button of the app bar and of the wide heading: a barcode reader on a desktop
// operating system, a barcode (the camera scans) elsewhere.
CreateOrderIconButton {
    objectName: "createOrder_barcode"
    property bool outlined: false
    source: Qt.platform.os !== "android" && Qt.platform.os !== "ios" ? Qt.resolvedUrl("icons/barcode_reader.svg")
                                                                     : Qt.resolvedUrl("icons/barcode.svg")
    // On a white heading the white circle needs an edge.
    Rectangle {
        visible: parent.outlined
        width: 40
        height: 40
        radius: 20
        color: "transparent"
        border.width: 1
        border.color: Theme.border
    }
}
