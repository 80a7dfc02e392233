import QtQuick
import Qorv.Core

// The printed ticket: 375 points wide on a white ground, as high as its pieces.
Rectangle {
    id: root
    objectName: "receiptView"

    property var model: null

    width: 375
    implicitHeight: 1
    color: "white"
}
