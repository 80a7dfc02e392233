import QtQuick
import Qorv.Core

// The add button of the list screens: a 40 × 40 accent-blue rounded square with a white plus,
// beside their search field; the tap runs the action at once, with no tap guard.
QORVSquareIconButton {
    id: root
    objectName: "createButton"
    width: 40
    height: 40
    QORVIcon {
        anchors.centerIn: parent
        source: Qt.resolvedUrl("icons/add.svg")
        color: "white"
        size: 24
    }
}
