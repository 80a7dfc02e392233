import QtQuick
import Qorv.Core
import Qorv.Shared

// The square add button of the list screens (40 × 40, accent blue, a white plus); the tap runs
// the action at once, with no tap guard.
QORVSquareIconButton {
    id: root
    objectName: "createPrinterButton"
    width: 40
    height: 40
    QORVIcon {
        anchors.centerIn: parent
        source: Qt.resolvedUrl("icons/add.svg")
        color: "white"
        size: 24
    }
}
